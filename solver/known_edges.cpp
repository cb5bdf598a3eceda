#include "known_edges.h"

#include "board/edge_order.h"
#include "board/game.h"

#include <string>

namespace quarvel {

namespace {

std::string Where(const TEdgePos& pos)
{
    return "(" + std::to_string(pos.Row) + ", " + std::to_string(pos.Col) + ")";
}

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
            throw RangeError("No edge of the board at lattice " + Where(k.Edge));
        if (k.State != esLine && k.State != esCrossed)
            throw RangeError("A known edge is neither a line nor crossed at " + Where(k.Edge) + ": "
                + std::to_string(k.State));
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
