#pragma once

#include "search_state.h"

#include <stop_token>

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

private:
    static TOutcome Probe(TSearchState& state, int e);
};

} // namespace quarvel
