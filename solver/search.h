#pragma once

#include "block_check.h"
#include "branching.h"
#include "search_state.h"
#include "solver.h"

#include <stop_token>
#include <vector>

namespace quarvel {

// The search behind CountSolutions: depth first, with every decision followed by the local
// rules and the block check, after the board has first been probed. Undo goes by the
// state's trail and the decisions live on an explicit stack, so no board is copied and a
// search thousands of decisions deep needs no deep recursion.
//
// Runs are restarted with a growing budget of decisions (the Luby sequence), each run
// better informed by the dead ends of the runs before (see TBranching). A run that ends
// within its budget has searched everything, so the count is exact; answers found by
// earlier runs are kept, and found again they are not counted twice.
class TSearch {
public:
    // How far a search may go before it gives up: the author's assistant asks many
    // questions of which any one may be hard, and would rather ask another first.
    struct TLimits {
        uint64_t Nodes = UINT64_MAX; // choices; beyond them the search gives up
        size_t Answers = 2; // it stops once it has found so many
    };

    TSearch(const TClueGrid& clues, std::stop_token stop);
    TSearch(const TClueGrid& clues, std::stop_token stop, TLimits limits);
    // The answers that keep `known` (see CountSolutions). A search that gave up comes back
    // Cancelled, with the answers it found (none or some, never a proof of none).
    TSolveResult Run(const TKnownEdges& known);
    bool GaveUp() const { return gaveUp_; }

private:
    enum TRunEnd : uint8_t { reFinished, reOutOfBudget, reStopped };
    struct TDecision {
        TSearchState::TMark mark;
        TBranching::TBranch branch;
        int next = 0;
    };

    bool SettleRoot();
    bool Settle();
    TRunEnd RunOnce(uint64_t budget);
    bool TryNext(TDecision& decision);
    bool Backtrack();
    bool Record(); // false once the answers wanted are known
    bool Stopped();

    TSearchState state_;
    TBlockCheck blocks_;
    TBranching branching_;
    std::stop_token stop_;
    std::vector<TDecision> decisions_;
    TSolveResult result_;
    TLimits limits_;
    int run_ = 0;
    bool gaveUp_ = false;
    bool blockFailed_ = false;
};

} // namespace quarvel
