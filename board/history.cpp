// The move history: appending, undo and the replay of a saved game's moves.
#include "game.h"

namespace quarvel {

void TGame::AppendMove(int row, int col, uint8_t kind)
{
    HistoryCount = CheckedAdd(HistoryCount, 1, "HistoryCount");
    History[HistoryCount] = {static_cast<int16_t>(row), static_cast<int16_t>(col), kind};
    // The first move of a trial starts a step of its own, even in the middle of a stroke:
    // a step never reaches across the start that Undo stops at.
    JoinsPrevious[HistoryCount] = joining_ && (TrialStarts.empty() || TrialStarts.back() != HistoryCount - 1);
    if (!redoing_) RedoList.clear(); // a new move: what was taken back is gone
}

// The opposite move is applied without an entry of its own and the undone entry dropped:
// the same result as appending the opposite and dropping two, but it also works with a
// full history.
void TGame::UndoLastMove()
{
    if (HistoryCount == 0) return;
    ClearTrace();
    const TMoveRec last = History[HistoryCount];
    undoing_ = true;
    if (last.Kind == mkRaise)
        StepDown(last.Row, last.Col);
    else
        StepUp(last.Row, last.Col);
    undoing_ = false;
    RedoList.push_back({last, JoinsPrevious[HistoryCount]});
    JoinsPrevious[HistoryCount] = false;
    --HistoryCount;
}

void TGame::UndoStep()
{
    while (HistoryCount > UndoFloor()) {
        const bool joined = JoinsPrevious[HistoryCount];
        UndoLastMove();
        if (!joined) break;
    }
}

// The moves are made as the player made them, through the same rules; the board is as it
// was when they were taken back, so the rules allow them again.
void TGame::RedoStep()
{
    struct TFlags { // back to ordinary moves however the step ends
        bool& joining;
        bool& redoing;
        ~TFlags() { joining = redoing = false; }
    } flags {joining_, redoing_};
    redoing_ = true;
    bool first = true;
    while (!RedoList.empty() && (first || RedoList.back().JoinsPrevious)) {
        const TRedoRec next = RedoList.back();
        RedoList.pop_back();
        joining_ = next.JoinsPrevious;
        if (next.OpensTrial) StartTrial();
        if (next.Move.Kind == mkRaise)
            RaiseEdge(next.Move.Row, next.Move.Col);
        else
            LowerEdge(next.Move.Row, next.Move.Col);
        first = false;
    }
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
