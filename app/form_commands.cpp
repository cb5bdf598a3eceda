// The mode selector, new puzzles, the clock's commands and the history.
#include "form_main.h"

#include "error_dispatch.h"

#include <QButtonGroup>
#include <QComboBox>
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
    arrowsScroll_ = false;
    HideKeyCursor();
    ui_.RadioGroupNumber->hide(); // a clue is chosen for the editing panel's puzzle alone
    // The panel left goes first, so that the column never holds both and grows for it.
    (item == 0 ? ui_.PanelPuzzle : ui_.PanelMondai)->hide();
    FollowColumn();
    (item == 0 ? ui_.PanelMondai : ui_.PanelPuzzle)->show();
    FollowColumn();
    if (item == 0) model_.ChooseEditing(leavingPlay);
    if (item == 1) model_.ChoosePlaying();
}

void TFormMain::ButtonNewClick()
{
    SetSelectedIndex(ui_.SizeItems, -1);
    ui_.PanelMondaiMore->hide(); // first, or the column would grow for a moment
    ui_.RadioGroupSize->show();
}

// Any size the Generate dialog offers, an empty board as the size chooser makes one.
void TFormMain::NewSizedClick()
{
    ui_.RadioGroupSize->hide();
    const TGame& game = model_.Game();
    const auto size = dialogs_->AskBoardSize(this, {game.RowCount, game.ColCount, rfNormal});
    if (!size || !MayStartNew()) return;
    PlaceNewPuzzle(TClueGrid(size->Rows, size->Cols), false);
}

void TFormMain::RadioGroupSizeClick(int item)
{
    const TPuzzleSize& size = SizeTable.at(item);
    ui_.RadioGroupSize->hide();
    if (!MayStartNew()) return;
    PlaceNewPuzzle(TClueGrid(size.Rows, size.Cols), false);
}

// From the editing panel a made puzzle stays there to be edited; from anywhere else it is
// a new game, ready for Start.
void TFormMain::GenerateClick()
{
    ui_.RadioGroupSize->hide();
    newGameForPlay_ = !ui_.PanelMondai->isVisible();
    generator_.ButtonGenerateClick();
}

void TFormMain::NewGameClick()
{
    ui_.RadioGroupSize->hide();
    newGameForPlay_ = true;
    generator_.GenerateAgain();
}

// The clock stops while the dialogs are up, as it does for a save.
void TFormMain::SheetClick(TSheetUse use)
{
    ui_.RadioGroupSize->hide();
    if (model_.Mode() == mdPlay) model_.Pause();
    use == TSheetUse::Print ? sheets_.PrintClick() : sheets_.ExportClick();
}

void TFormMain::PlaceGenerated(const TClueGrid& clues)
{
    if (newGameForPlay_ && model_.Mode() == mdPlay) model_.Pause(); // the game given up stops its clock
    PlaceNewPuzzle(clues, true);
    if (!newGameForPlay_) return;
    if (SelectedIndex(ui_.MenuItems) == 1)
        model_.ChoosePlaying();
    else
        ChooseMode(1);
}

bool TFormMain::MayStartNew()
{
    return MayDiscard(tr(kNewQuestion));
}

// An empty board shows its frame alone until its first clue.
void TFormMain::PlaceNewPuzzle(const TClueGrid& clues, bool generated)
{
    model_.NewPuzzle(clues, generated);
    ForgetBoardPlaces();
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

// While editing, Undo and Redo take back and make again a change of the clues, which is
// counted afresh as every change is.
void TFormMain::ButtonUndoClick()
{
    TakeStep(&TPlayModel::Undo, &TPlayModel::UndoClues);
}

void TFormMain::RedoClick()
{
    TakeStep(&TPlayModel::Redo, &TPlayModel::RedoClues);
}

void TFormMain::TrialClick(TCommand command)
{
    hints_.HideHint();
    if (command == TCommand::Trial)
        model_.StartTrial();
    else if (command == TCommand::KeepTrial)
        model_.KeepTrial();
    else
        model_.ThrowAwayTrial();
}

void TFormMain::TakeStep(void (TPlayModel::*inGame)(), void (TPlayModel::*inEditor)())
{
    hints_.HideHint();
    if (model_.Mode() != mdEdit) {
        (model_.*inGame)();
        return;
    }
    ui_.RadioGroupNumber->hide();
    (model_.*inEditor)();
    answers_.CheckAnswers();
}

// The assistant works on every count of the clues, and again when the author chooses
// another answer or level to follow.
void TFormMain::ConnectAssistant()
{
    connect(&answers_, &TAnswerPanel::Checking, this, [this] { Guarded([this] { assist_.Drop(); }); });
    connect(&SolutionWatch(), &TSolutionWatch::Finished, this,
        [this](const TSolveResult& result) { Guarded([&] { assist_.Counted(result); }); });
    connect(&SolutionWatch(), &TSolutionWatch::Graded, this,
        [this](int level) { Guarded([&] { assist_.Graded(level); }); });
    connect(&SolutionWatch(), &TSolutionWatch::GradeFailed, this,
        [this](const QString& reason) { Guarded([&] { assist_.Failed(reason); }); });
    connect(
        ui_.AnswerItems, &QButtonGroup::idClicked, this, [this] { Guarded([this] { assist_.Rerun(); }); });
    connect(ui_.ComboKeepLevel, &QComboBox::activated, this,
        [this](int level) { Guarded([&] { assist_.ChooseLevel(level); }); });
}

// The proposal shown, made as one step that Undo takes back whole.
void TFormMain::AssistClick()
{
    ui_.RadioGroupNumber->hide();
    if (model_.ApplyProposal()) answers_.CheckAnswers();
}

// A hint belongs to the play it was found for; the marks follow the play.
void TFormMain::FollowHistory()
{
    if (model_.Mode() != mdPlay) hints_.HideHint();
    board_.RefreshMarks();
}

} // namespace quarvel
