// The mode selector, new puzzles, the clock's commands and the history.
#include "form_main.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace quarvel {

namespace {
const char* const kRestartQuestion = QT_TRANSLATE_NOOP("quarvel::TFormMain", "最初からやり直しますか ? ");
const char* const kNewQuestion
    = QT_TRANSLATE_NOOP("quarvel::TFormMain", "保存してませんが，新しい問題を作りますか ? ");
} // namespace

void TFormMain::RadioGroupMenuClick()
{
    const int item = SelectedIndex(ui_.MenuItems);
    const bool leavingPlay = ui_.PanelPuzzle->isVisible();
    ui_.PanelMondai->setVisible(item == 0);
    ui_.PanelPuzzle->setVisible(item == 1);
    if (item == 0) model_.ChooseEditing(leavingPlay);
    if (item == 1) model_.ChoosePlaying();
}

void TFormMain::ButtonNewClick()
{
    SetSelectedIndex(ui_.SizeItems, -1);
    ui_.RadioGroupSize->show();
}

void TFormMain::RadioGroupSizeClick(int item)
{
    const TPuzzleSize& size = SizeTable.at(item);
    ui_.RadioGroupSize->hide();
    if (!MayStartNew()) return;
    PlaceNewPuzzle(TClueGrid(size.Rows, size.Cols), false);
}

bool TFormMain::MayStartNew()
{
    return MayDiscard(tr(kNewQuestion));
}

// An empty board shows its frame alone until its first clue.
void TFormMain::PlaceNewPuzzle(const TClueGrid& clues, bool generated)
{
    model_.NewPuzzle(clues, generated);
    ClearCellPanel();
    ResetView();
    if (clues != TClueGrid(clues.Rows(), clues.Cols()))
        DrawBoard();
    else
        board_.Renderer().DrawFrame();
    answers_.CheckAnswers();
}

void TFormMain::ButtonStartClick()
{
    if (model_.Game().HistoryCount > 0 && !MayDiscard(tr(kRestartQuestion))) return;
    model_.Start();
    DrawBoard();
}

void TFormMain::ButtonPauseClick()
{
    model_.Pause();
}

void TFormMain::ButtonContinueClick()
{
    model_.Continue();
}

void TFormMain::ButtonUndoClick()
{
    hints_.HideHint();
    model_.Undo();
}

void TFormMain::ButtonRedoClick()
{
    hints_.HideHint();
    model_.Redo();
}

// Opened by the click rather than as the button's own menu, whose arrow would crowd the
// caption.
void TFormMain::ButtonDisplayClick()
{
    ui_.MenuDisplay->popup(ui_.ButtonDisplay->mapToGlobal(QPoint(0, ui_.ButtonDisplay->height())));
}

// A hint belongs to the play it was found for; the marks follow the play.
void TFormMain::FollowHistory()
{
    if (model_.Mode() != mdPlay) hints_.HideHint();
    board_.RefreshMarks();
}

} // namespace quarvel
