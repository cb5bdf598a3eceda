#include "solution_game.h"

#include "board/game.h"

namespace quarvel {

void PlaceSolution(TGame& game, const TLoopEdges& loop)
{
    game.ResetPlay();
    for (const TEdgePos& edge : loop) {
        if (!game.IsEdgeOfPuzzle(edge.Row, edge.Col) || game.Board(edge.Row, edge.Col).EdgeState() != esBlank)
            throw LatticeError(TErrorKind::AnswerEdgeNotBlank, edge.Row, edge.Col,
                "The answer names the edge ", ", which is not a blank edge of this board");
        const uint16_t before = game.HistoryCount;
        game.RaiseEdge(edge.Row, edge.Col);
        if (game.HistoryCount == before)
            throw LatticeError(TErrorKind::AnswerLineRefused, edge.Row, edge.Col,
                "The move rules refuse a line of the answer at ");
    }
    game.CrossAllBlank();
}

} // namespace quarvel
