#include "clue_history.h"

#include "core/errors.h"

namespace quarvel {

void TClueHistory::Clear()
{
    steps_.clear();
    done_ = 0;
}

void TClueHistory::Add(TStep step)
{
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

const TClueHistory::TStep& TClueHistory::Undo()
{
    CheckRange(static_cast<long long>(done_), 1, static_cast<long long>(steps_.size()), "Clue step undone");
    return steps_[--done_];
}

const TClueHistory::TStep& TClueHistory::Redo()
{
    CheckRange(
        static_cast<long long>(done_), 0, static_cast<long long>(steps_.size()) - 1, "Clue step redone");
    return steps_[done_++];
}

} // namespace quarvel
