#include "play_model.h"

#include "core/checked_math.h"
#include "core/errors.h"
#include "files/puzzle_text.h"

#include <cmath>

namespace quarvel {

TPlayModel::TPlayModel(TPlayListener& listener, const TTimeSource& time, std::function<std::string()> today,
    std::string hintedGames)
    : listener_(listener)
    , time_(time)
    , today_(std::move(today))
    , hintedGames_(std::move(hintedGames))
    , game_(std::make_unique<TGame>(&listener))
{
}

// Whatever else is unsaved (a move of a game, a game resumed) is saved by no step of the
// clues' history.
void TPlayModel::SetModified(bool modified)
{
    if (modified)
        savedAt_.reset();
    else
        savedAt_ = clueHistory_.Depth();
    modified_ = modified;
}

void TPlayModel::MarkSaved()
{
    SetModified(false);
}

void TPlayModel::SetButtons(int mask)
{
    buttons_ = mask;
    saveOffered_ = false;
    listener_.ButtonsChanged();
}

void TPlayModel::ChooseEditing(bool leavingPlay)
{
    if (leavingPlay) {
        if (mode_ == mdPlay) Pause();
        gameAside_ = buttons_ & bbContinue ? buttons_ : 0;
    }
    mode_ = mdEdit;
    SetButtons(kMaskEditing);
}

void TPlayModel::ChoosePlaying()
{
    mode_ = mdIdle;
    SetButtons(gameAside_ != 0 ? gameAside_ : kMaskPlayPanel);
    gameAside_ = 0;
}

// The count of clues is taken afresh, so a puzzle edited and then played is judged by its
// own clues.
void TPlayModel::Start()
{
    game_->ClueCount = game_->CountClues();
    game_->ResetPlay();
    hintUsed_ = false;
    StartClock();
    SetButtons(kMaskPlaying);
}

// The time since the last tick counts too, to the millisecond: a pause just before every
// tick would otherwise stop the clock. What the seconds leave over is carried to Continue.
void TPlayModel::Pause()
{
    if (mode_ == mdPlay) {
        Tick();
        carriedMs_ = time_.NowMs() - startedMs_ - 1000LL * (game_->ElapsedSeconds - game_->BaseSeconds);
    }
    mode_ = mdIdle;
    listener_.ClockRunning(false);
    game_->BaseSeconds = game_->ElapsedSeconds;
    SetButtons(kMaskPaused);
}

void TPlayModel::Continue()
{
    StartClock();
    SetButtons(kMaskPlaying);
}

// Until the first tick the clock reads the time it starts from, so a solve within the
// first second is not judged by the time of an earlier game.
void TPlayModel::StartClock()
{
    mode_ = mdPlay;
    game_->ElapsedSeconds = game_->BaseSeconds;
    startedMs_ = time_.NowMs() - carriedMs_;
    listener_.ClockRunning(true);
}

void TPlayModel::Tick()
{
    const int32_t seconds = RoundToInt32((time_.NowMs() - startedMs_) / 1000.0, "Play time");
    game_->ElapsedSeconds = CheckedAdd<int32_t>(game_->BaseSeconds, seconds, "Play time");
    listener_.ShowTime(game_->ElapsedSeconds);
}

void TPlayModel::Raise(int row, int col)
{
    const int before = game_->HistoryCount;
    game_->RaiseEdge(row, col);
    AfterMove(game_->HistoryCount != before);
}

void TPlayModel::Lower(int row, int col)
{
    const int before = game_->HistoryCount;
    game_->LowerEdge(row, col);
    AfterMove(game_->HistoryCount != before);
}

bool TPlayModel::StrokeMove(int row, int col, bool raise, bool join)
{
    const int before = game_->HistoryCount;
    game_->JoinNextMoves(join);
    try {
        raise ? game_->RaiseEdge(row, col) : game_->LowerEdge(row, col);
    } catch (...) {
        game_->JoinNextMoves(false);
        throw;
    }
    game_->JoinNextMoves(false);
    const bool changed = game_->HistoryCount != before;
    AfterMove(changed);
    return changed;
}

void TPlayModel::CrossAll()
{
    const int before = game_->HistoryCount;
    game_->CrossAllBlank();
    AfterMove(game_->HistoryCount != before);
}

// Undo changes the position as much as Redo does: the position undone to is not the one
// saved.
void TPlayModel::Undo()
{
    if (!game_->CanUndo()) return;
    game_->UndoStep();
    SetModified(true);
    listener_.ButtonsChanged();
}

// The step Undo took back last, made again through the move rules; it may finish the loop.
void TPlayModel::Redo()
{
    if (mode_ != mdPlay || !game_->CanRedo()) return;
    game_->ClearTrace(); // as a click's release does: the solved test traces afresh
    game_->RedoStep();
    AfterMove(true);
}

// A press that changes nothing (a move the rules refuse) leaves the flag as it was: the
// flag is cleared only by a save, an open, a recorded solve or a Yes to discarding.
void TPlayModel::AfterMove(bool changed)
{
    if (changed) SetModified(true);
    listener_.ButtonsChanged();
    CheckSolved();
}

void TPlayModel::PuzzleReplaced()
{
    clueHistory_.Clear();
    ++clueRevision_;
    proposal_.clear();
    savedAt_ = modified_ ? std::nullopt : std::optional<size_t>(0);
    hintUsed_ = false;
    gameAside_ = 0;
    carriedMs_ = 0;
}

void TPlayModel::CluesEdited()
{
    gameAside_ = 0; // another puzzle now: a game set aside is no game of it
    modified_ = true;
    ++clueRevision_;
    proposal_.clear();
}

void TPlayModel::Propose(uint64_t revision, std::vector<TClueEdit> clues)
{
    if (revision != clueRevision_) return;
    proposal_ = std::move(clues);
    listener_.ButtonsChanged();
}

bool TPlayModel::ApplyProposal()
{
    if (proposal_.empty()) return false;
    const std::vector<TClueEdit> proposal = std::move(proposal_);
    proposal_.clear();
    return SetClues(proposal);
}

void TPlayModel::CheckSolved()
{
    if (game_->MetCount < game_->ClueCount) return;
    if (game_->TrialDepth() > 0) {
        if (game_->IsSingleLoop()) listener_.LoopClosedInTrial();
        return;
    }
    if (!game_->IsSingleLoop()) return;
    game_->CrossAllBlank();
    listener_.ClockRunning(false);
    mode_ = mdIdle;
    SetButtons(kMaskSolved);
    TSolveOutcome outcome;
    outcome.HintUsed = hintUsed_;
    if (!hintUsed_) outcome = KeepSolve();
    listener_.Solved(outcome);
}

// The records file where the record goes decides whether the time is a best. A folder that
// cannot take the record or the answer file leaves the game unsaved, so that Save can still
// keep it elsewhere.
TSolveOutcome TPlayModel::KeepSolve()
{
    TSolveOutcome outcome;
    try {
        outcome.Best = records_.RecordSolve(*game_, game_->ElapsedSeconds, today_());
    } catch (const QuarvelError& error) {
        outcome.RecordError = error.SharedInfo();
        return outcome;
    }
    if (!outcome.Best) return outcome;
    try {
        SaveToFile(*game_, records_.AnswerFilePath(), true);
    } catch (const QuarvelError& error) {
        outcome.AnswerError = error.SharedInfo();
        return outcome;
    }
    MarkSaved();
    return outcome;
}

} // namespace quarvel
