#include "solution_game.h"

#include "board/game.h"

namespace quarvel {

void PlaceSolution(TGame& game, const TLoopEdges& loop)
{
    game.ResetPlay();
    for (const TEdgePos& edge : loop) {
        if (!game.IsEdgeOfPuzzle(edge.Row, edge.Col) || game.Board(edge.Row, edge.Col).EdgeState() != esBlank)
            throw QuarvelError("The answer names the edge (" + std::to_string(edge.Row) + ", "
                + std::to_string(edge.Col) + "), which is not a blank edge of this board");
        const uint16_t before = game.HistoryCount;
        game.RaiseEdge(edge.Row, edge.Col);
        if (game.HistoryCount == before)
            throw QuarvelError("The move rules refuse a line of the answer at (" + std::to_string(edge.Row)
                + ", " + std::to_string(edge.Col) + ")");
    }
    game.CrossAllBlank();
}

} // namespace quarvel
