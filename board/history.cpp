// The move history: appending, undo and the replay of a saved game's moves.
#include "game.h"

namespace quarvel {

void TGame::AppendMove(int row, int col, uint8_t kind)
{
    HistoryCount = CheckedAdd(HistoryCount, 1, "HistoryCount");
    History[HistoryCount] = {static_cast<int16_t>(row), static_cast<int16_t>(col), kind};
}

// The opposite move is applied without an entry of its own and the undone entry dropped:
// the same result as appending the opposite and dropping two, but it also works with a
// full history.
void TGame::UndoLastMove()
{
    if (HistoryCount == 0) return;
    ClearTrace();
    const TMoveRec last = History[HistoryCount];
    if (last.Kind == mkRaise)
        StepDown(last.Row, last.Col);
    else
        StepUp(last.Row, last.Col);
    --HistoryCount;
}

// A saved game comes from outside: a move that names no edge of the puzzle, or an edge
// whose state does not fit the move, is skipped without touching anything.
void TGame::ReplayMove(int row, int col, int kind)
{
    if (!IsEdgeOfPuzzle(row, col)) return;
    const int8_t state = Board(row, col).EdgeState();
    switch (static_cast<uint8_t>(kind)) {
    case mkRaise:
        if (state != esLine) RaiseEdge(row, col);
        break;
    case mkLower:
        if (state != esCrossed) LowerEdge(row, col);
        break;
    default:
        break;
    }
}

} // namespace quarvel
