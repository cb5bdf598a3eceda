#include "known_edges.h"

#include "board/edge_order.h"
#include "board/game.h"

#include <string>

namespace quarvel {

namespace {

} // namespace

std::vector<TGivenEdge> GivenEdges(const TSearchState& state, const TKnownEdges& known)
{
    std::vector<TGivenEdge> given;
    given.reserve(known.size());
    for (const TKnownEdge& k : known) {
        const int row = k.Edge.Row;
        const int col = k.Edge.Col;
        if (row < 1 || row > 2 * state.Rows() + 1 || col < 1 || col > 2 * state.Cols() + 1
            || row % 2 == col % 2)
            throw LatticeError(TErrorKind::NoEdgeAt, row, col, "No edge of the board at lattice ");
        if (k.State != esLine && k.State != esCrossed)
            throw LatticeError(TErrorKind::EdgeStateUnknown, row, col,
                "A known edge is neither a line nor crossed at ", ": " + std::to_string(k.State), {k.State});
        given.push_back({state.Pos(row, col), k.State == esLine ? kOn : kOff});
    }
    return given;
}

TKnownEdges KnownEdgesOf(const TGame& game)
{
    TKnownEdges known;
    ForEachEdgeInPlayOrder(game.RowCount, game.ColCount, [&](int row, int col) {
        const int8_t s = game.Board(row, col).EdgeState();
        if (s == esLine || s == esCrossed)
            known.push_back({{static_cast<int16_t>(row), static_cast<int16_t>(col)}, s});
    });
    return known;
}

} // namespace quarvel
