#pragma once

#include "preferences.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QDragEnterEvent;
class QDropEvent;
class QWidget;

namespace quarvel {

class TBoardDisplay;
class TCommandActions;
class TDialogs;
class TPlayModel;

// Whether unsaved work may be given up: at once when there is none, else by the user's Yes.
bool MayDiscard(TDialogs& dialogs, QWidget* window, const TPlayModel& model, const QString& question);

// The puzzle files of both panels: Open and Save through the file dialogs, puzzle codes
// pasted from the clipboard or dropped, and the puzzle given out as a code. A paste or a
// drop does the work of the Open of the panel shown, and only when that Open can be given.
class TFileCommands : public QObject {
    Q_OBJECT

public:
    TFileCommands(QWidget* window, TDialogs& dialogs, TPlayModel& model, TBoardDisplay& board,
        const TCommandActions& commands);

    void ButtonOpenClick(int tag);
    void ButtonSaveClick(int tag);
    void ButtonPasteClick(int tag);
    void ButtonCodeClick();
    void DragEnter(QDragEnterEvent* event);
    void Drop(QDropEvent* event);

private:
    bool MayOpenAnother();
    QString DialogFolder(Preferences::TDialogKind kind) const;
    QString ReservedNameRefusal(const QString& fileName, bool puzzle) const;
    void ReadPuzzle(const QString& path, bool withMoves);
    void OpenCode(const std::string& code, bool withMoves);
    void OpenFileOrCode(const QString& path, bool withMoves);
    std::optional<bool> ShownOpen() const; // with moves or not; none when Open cannot be given

    QWidget* window_;
    TDialogs& dialogs_;
    TPlayModel& model_;
    TBoardDisplay& board_;
    const TCommandActions& commands_;
};

} // namespace quarvel
