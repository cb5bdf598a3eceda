#include "search.h"

#include "known_edges.h"
#include "prober.h"

#include <algorithm>

namespace quarvel {

namespace {

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ...: restarts that are mostly short, with now and then one
// twice as long as any before, so that no fixed budget can be too small for good.
uint64_t Luby(uint64_t i)
{
    for (;;) {
        uint64_t k = 1;
        while ((uint64_t(1) << k) - 1 < i)
            ++k;
        if ((uint64_t(1) << k) - 1 == i) return uint64_t(1) << (k - 1);
        i -= (uint64_t(1) << (k - 1)) - 1;
    }
}

} // namespace

TSearch::TSearch(const TClueGrid& clues, std::stop_token stop)
    : TSearch(clues, std::move(stop), TLimits {})
{
}

TSearch::TSearch(const TClueGrid& clues, std::stop_token stop, TLimits limits)
    : state_(clues)
    , blocks_(state_)
    , branching_(state_)
    , stop_(std::move(stop))
    , limits_(limits)
{
    state_.WatchStop(&stop_);
}

TSolveResult TSearch::Run(const TKnownEdges& known)
{
    if (PlaceGivenEdges(state_, GivenEdges(state_, known)) && SettleRoot()) {
        const TSearchState::TMark root = state_.Mark();
        const auto open = std::count_if(
            state_.Edges().begin(), state_.Edges().end(), [&](int e) { return state_.State(e) == kOpen; });
        // About as many decisions as it takes to reach one answer, so that the first run
        // can get there.
        const uint64_t base = std::max<uint64_t>(100, static_cast<uint64_t>(open) / 2);
        for (run_ = 0; RunOnce(base * Luby(static_cast<uint64_t>(run_) + 1)) == reOutOfBudget; ++run_) {
            state_.UndoTo(root);
            decisions_.clear();
            if (result_.Nodes >= limits_.Nodes) {
                gaveUp_ = result_.Cancelled = true;
                break;
            }
        }
    }
    if (gaveUp_) {
        result_.Count = result_.Solutions.empty() ? scNone : scOne;
    } else if (result_.Cancelled) {
        result_.Solutions.clear();
    } else {
        const size_t found = result_.Solutions.size();
        result_.Count = found == 0 ? scNone : found == 1 ? scOne : scSeveral;
    }
    return result_;
}

bool TSearch::Stopped()
{
    if (state_.Stopped() || stop_.stop_requested()) result_.Cancelled = true;
    return result_.Cancelled;
}

// Before the first decision: the local rules and the block check, and probing on top
// until nothing more is found.
bool TSearch::SettleRoot()
{
    for (;;) {
        if (!Settle()) {
            Stopped(); // a failure for a stop request is no proof of anything
            return false;
        }
        if (state_.Closed()) return true;
        const TProber::TOutcome outcome = TProber::Sweep(state_, stop_);
        if (outcome == TProber::poStopped) {
            result_.Cancelled = true;
            return false;
        }
        if (outcome == TProber::poContradiction) return false;
        if (outcome == TProber::poUnchanged || state_.Closed()) return true;
    }
}

// The local rules and the block check, in turn, until neither finds more.
bool TSearch::Settle()
{
    for (;;) {
        if (!state_.Propagate()) return false;
        if (state_.Closed()) return true;
        const int forced = blocks_.Run(state_);
        if (forced < 0) {
            blockFailed_ = true;
            return false;
        }
        if (forced == 0) return true;
    }
}

// One depth-first run from the root, until `budget` choices have been tried.
TSearch::TRunEnd TSearch::RunOnce(uint64_t budget)
{
    bool alive = true;
    const uint64_t end = result_.Nodes + budget;
    while (!Stopped()) {
        if (!alive) {
            if (!Backtrack()) return result_.Cancelled ? reStopped : reFinished;
        } else if (state_.Closed()) {
            if (!Record() || !Backtrack()) return result_.Cancelled ? reStopped : reFinished;
        } else {
            if (result_.Nodes >= end || result_.Nodes >= limits_.Nodes) return reOutOfBudget;
            TDecision decision;
            if (!branching_.Choose(state_, run_, decision.branch)) {
                alive = false; // every edge decided and no loop: a dead end
                continue;
            }
            decision.mark = state_.Mark();
            decisions_.push_back(decision);
            alive = TryNext(decisions_.back());
            continue;
        }
        alive = true;
    }
    return reStopped;
}

// Applies the decision's next choice; false when that fails at once.
bool TSearch::TryNext(TDecision& decision)
{
    ++result_.Nodes;
    const int taken = decision.next++;
    const TBranching::TChoice choice = decision.branch.choices[taken];
    blockFailed_ = false;
    if (state_.Assign(choice.edge, choice.value) && Settle()) return true;
    // The block check sees the whole board and names no place: charge the decision's edge.
    branching_.NoteConflict(blockFailed_ ? choice.edge : state_.ConflictAt());
    return false;
}

// Back to the latest decision with a choice left, and on with that choice. False when the
// run has searched everything, or on a stop request.
bool TSearch::Backtrack()
{
    while (!decisions_.empty() && !Stopped()) {
        TDecision& decision = decisions_.back();
        state_.UndoTo(decision.mark);
        if (decision.next == decision.branch.count) {
            decisions_.pop_back();
            continue;
        }
        if (TryNext(decision)) return true;
    }
    return false;
}

bool TSearch::Record()
{
    TLoopEdges loop;
    for (const int e : state_.Edges())
        if (state_.State(e) == kOn)
            loop.push_back({static_cast<int16_t>(state_.RowOf(e)), static_cast<int16_t>(state_.ColOf(e))});
    if (std::find(result_.Solutions.begin(), result_.Solutions.end(), loop) == result_.Solutions.end())
        result_.Solutions.push_back(std::move(loop));
    return result_.Solutions.size() < limits_.Answers;
}

} // namespace quarvel
