#include "clue_patterns.h"

#include <algorithm>

namespace quarvel {

namespace {

// Could the loop around the two cells a and b (side by side, `step` apart) be the whole
// answer? Not when a clue or a line elsewhere says otherwise.
bool RectangleMayBeWhole(const TSearchState& state, int a, int step)
{
    const int along = step == 2 ? state.Width() : 1; // from a cell to its edges across the pair
    const int b = a + step;
    const int edges[6] = {a - step / 2, b + step / 2, a - along, a + along, b - along, b + along};
    int lines = 0;
    for (const int e : edges) {
        if (state.State(e) == kOff) return false;
        lines += state.State(e) == kOn;
    }
    if (lines != state.LineCount()) return false;
    for (const int cell : state.ClueCells()) {
        int around = 0;
        for (const int side : {-state.Width(), state.Width(), -1, 1})
            around += static_cast<int>(std::count(std::begin(edges), std::end(edges), cell + side));
        if (around != state.Clue(cell)) return false;
    }
    return true;
}

} // namespace

TPatternEdge ThreesSideBySide(const TSearchState& state)
{
    for (const int a : state.ClueCells()) {
        if (state.Clue(a) != 3) continue;
        for (const int step : {2, 2 * state.Width()}) {
            if (state.Clue(a + step) != 3) continue;
            const int half = step / 2;
            for (const int e : {a - half, a + step + half})
                if (state.State(e) == kOpen) return {e, kOn};
            if (state.State(a + half) == kOpen && !RectangleMayBeWhole(state, a, step))
                return {a + half, kOn};
        }
    }
    return {};
}

} // namespace quarvel
