#pragma once

#include "search_state.h"
#include "solver.h"

#include <vector>

namespace quarvel {

struct TGivenEdge {
    int edge; // a position of the state
    int8_t value;
};

// The known edges as positions of `state`'s board. Throws RangeError for an edge that is
// not one of the board's, or a state that is neither a line nor a cross, before anything
// is decided.
std::vector<TGivenEdge> GivenEdges(const TSearchState& state, const TKnownEdges& known);

// Decides the given edges; false when the board cannot hold them.
template <TLocalRules R = lrAll>
bool PlaceGivenEdges(TSearchState& state, const std::vector<TGivenEdge>& given)
{
    for (const TGivenEdge& g : given) {
        // A line beyond a loop that has closed makes a second loop: Assign does not look
        // for that, as the search never draws on after a loop is closed.
        if (state.Closed() && g.value == kOn && state.State(g.edge) != kOn) return false;
        if (!state.Assign<R>(g.edge, g.value)) return false;
    }
    return true;
}

} // namespace quarvel
