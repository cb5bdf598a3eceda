#pragma once

#include "search_state.h"

#include <stop_token>
#include <vector>

namespace quarvel {

// Failed-literal probing: each open edge is tried as a line and as a cross, with the local
// rules run to their end each time; when one value leads to a contradiction the edge takes
// the other. This finds what the rules see only a few steps ahead (two 3s side by side,
// a line that would have to close too early two cells on), and it is what lets finished
// puzzles be solved without a single decision. It costs a propagation per edge, so the
// search runs it once, before the first decision.
class TProber {
public:
    enum TOutcome : uint8_t { poUnchanged, poChanged, poContradiction, poStopped };

    // One sweep over the open edges.
    static TOutcome Sweep(TSearchState& state, const std::stop_token& stop);
    // One sweep over those of `edges` that are open, in their order; with `telling`, the
    // edges whose probe concluded something are added to it (the last one the contradiction's).
    static TOutcome Sweep(TSearchState& state, const std::stop_token& stop, const std::vector<int>& edges,
        std::vector<int>* telling = nullptr);

private:
    static TOutcome Probe(TSearchState& state, int e);
};

} // namespace quarvel
