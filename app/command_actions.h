#pragma once

#include "play/play_commands.h"

#include <QCoreApplication>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace quarvel {

// Every command of the window as a QAction: its text (the caption of its button), its
// shortcut and its tooltip. The buttons show their actions; which actions are enabled is
// decided once, by EnabledCommands, and applied here.
class TCommandActions {
    Q_DECLARE_TR_FUNCTIONS(TCommandActions)

public:
    explicit TCommandActions(QWidget* form);

    static QString Description(TCommand command); // what it does, without its keys
    QAction* Action(TCommand command) const { return actions_.at(Index(command)); }
    QPushButton* Button(TCommand command) const { return buttons_.at(Index(command)); } // or null

    // `button` shows the command: its caption becomes the action's text, unless the menus
    // name it otherwise, and the action's tooltip and enabled state are the button's. A
    // click triggers the action unless the button does its work itself (the help is shown
    // while its button is held). The command belongs where its button is shown.
    void Show(TCommand command, QPushButton* button, bool clickTriggers = true);
    // The command can be given while `place` is shown: its panel, or the window for a
    // command of every panel. A command may have places in both panels (Undo and Redo:
    // the game's moves, the editor's clues).
    void Place(TCommand command, QWidget* place);
    bool Placed(TCommand command) const; // whether one of its places is shown
    // `handler` runs, guarded, when the command is given.
    void On(TCommand command, std::function<void()> handler);
    void Apply(const TCommandSet& enabled);

    // The command `key` gives in the panel shown: a key belongs to the command whose place
    // is visible. Null for a key that is no command's shortcut.
    std::optional<TCommand> ForKey(const QKeyEvent& key) const;
    // Whether the command can be given now: enabled, and its place shown.
    bool Available(TCommand command) const;
    // Gives the command if it is available.
    void Trigger(TCommand command) const;

private:
    static size_t Index(TCommand command) { return static_cast<size_t>(command); }

    std::array<QAction*, kCommandCount> actions_ {};
    std::array<QPushButton*, kCommandCount> buttons_ {};
    bool PlaceShown(TCommand command) const;

    std::array<std::vector<QWidget*>, kCommandCount> places_ {};
};

} // namespace quarvel
