// Trials and the rewind to the last position that agrees with the answer.
#include "play_model.h"

namespace quarvel {

void TPlayModel::StartTrial()
{
    if (mode_ != mdPlay) return;
    game_->StartTrial();
    listener_.ButtonsChanged();
}

// The trial's moves become moves of the level around it, and so of the saved game once no
// trial is open: a loop the trial closed is solved then.
bool TPlayModel::KeepTrial()
{
    const uint16_t start = game_->UndoFloor();
    if (game_->TrialDepth() == 0) return false;
    game_->ClearTrace(); // as a click's release does: the solved test traces afresh
    game_->KeepTrial();
    AfterMove(game_->HistoryCount > start);
    return true;
}

bool TPlayModel::ThrowAwayTrial()
{
    const uint16_t before = game_->HistoryCount;
    game_->ClearTrace();
    if (!game_->ThrowAwayTrial()) return false;
    if (game_->HistoryCount != before) SetModified(true);
    listener_.ButtonsChanged();
    return true;
}

void TPlayModel::EndTrials(bool keep)
{
    while (keep ? KeepTrial() : ThrowAwayTrial()) { }
}

int TPlayModel::Rewind(const TAnswerLines& answer)
{
    if (mode_ != mdPlay || game_->TrialDepth() > 0) return 0;
    game_->ClearTrace();
    const int taken = game_->TakeBackTo(game_->LastSoundPosition(answer));
    if (taken == 0) return 0;
    HintShown();
    SetModified(true);
    listener_.ButtonsChanged();
    return taken;
}

// The game as a file holds it: the moves of open trials are no moves of it yet.
std::string TPlayModel::OrdinaryGameText() const
{
    if (game_->TrialDepth() == 0) return PuzzleFileText(*game_, true);
    TGame ordinary(*game_);
    ordinary.SetListener(nullptr);
    ordinary.TakeBackTo(ordinary.TrialStarts.front());
    return PuzzleFileText(ordinary, true);
}

} // namespace quarvel
