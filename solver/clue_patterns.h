#pragma once

#include "search_state.h"

namespace quarvel {

struct TPatternEdge {
    int edge = -1; // -1: the pattern decides nothing open
    int8_t value = kOn;
};

// Two 3s side by side: the edge between them and the two beyond them, parallel to it, are
// lines. The corner pairs do not see this, as it takes a loop that would close around the
// two cells; the edge between is left alone when that loop could be the whole answer.
TPatternEdge ThreesSideBySide(const TSearchState& state);

} // namespace quarvel
