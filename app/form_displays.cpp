// What the board shows besides the play: the player's mistakes, the sides of the loop as
// far as the player's edges tell, and the clear palette. None of it touches the game.
#include "form_main.h"

#include "error_dispatch.h"
#include "main_controls.h"

#include <QAction>
#include <QPushButton>

namespace quarvel {

void TFormMain::ConnectDisplays()
{
    for (QAction* action : {ui_.ActionMistakes, ui_.ActionSides})
        connect(action, &QAction::toggled, this, [this] { Guarded([this] { RefreshMarks(); }); });
    connect(ui_.ActionClearColours, &QAction::toggled, this,
        [this](bool clear) { Guarded([this, clear] { ShowClearColours(clear); }); });
}

// Only a game in play shows the displays: a puzzle being edited has no play to judge.
TDisplayChoice TFormMain::DisplayChoice() const
{
    if (model_.Mode() != mdPlay) return {};
    return {ui_.ActionMistakes->isChecked(), ui_.ActionSides->isChecked()};
}

void TFormMain::EdgeChanged(int row, int col)
{
    renderer_.EdgeChanged({row, col});
}

// After every step of play: the marks have followed its edges; a change of the displays
// redraws all.
void TFormMain::RefreshMarks()
{
    const TDisplayChoice choice = DisplayChoice();
    if (!renderer_.Marks().Empty() && renderer_.Marks().Choice() == choice) {
        renderer_.EndStep();
        return;
    }
    renderer_.ShowMarks(TPlayMarks(model_.Game(), choice));
    ShowHintMarks(); // the displays changed: the board was drawn whole
}

void TFormMain::ShowClearColours(bool clear)
{
    renderer_.SetPalette(clear ? kClearPalette : kPlainPalette);
    DrawBoard();
    ShowHintMarks();
}

} // namespace quarvel
