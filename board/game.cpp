#include "game.h"

#include "edge_order.h"

#include <algorithm>

namespace quarvel {

namespace {
// Stands in for a null listener, so ResetPlay can call listener_ without a check. It holds no
// state, so all games can share it.
NullListener nullListener;
}

TGame::TGame(BoardListener* listener)
    : listener_(listener ? listener : &nullListener)
{
}

void TGame::SetListener(BoardListener* listener)
{
    listener_ = listener ? listener : &nullListener;
}

void TGame::InitBoard()
{
    const int R = CheckRange(RowCount, 1, kMaxCells, "Row count");
    const int C = CheckRange(ColCount, 1, kMaxCells, "Column count");
    for (int r = 1; r <= 2 * R + 1; ++r) {
        for (int c = 1; c <= 2 * C + 1; ++c) {
            TGridElem& e = Board(r, c);
            // Parity decides the kind: both odd is a dot, both even a cell, mixed an edge. A 2 x 3
            // board uses rows 1..5 and columns 1..7, with the border at rows 0 and 6 and columns 0
            // and 8.
            const bool oddRow = r % 2 == 1;
            const bool oddCol = c % 2 == 1;
            if (oddRow)
                e.Kind = oddCol ? gkDot : gkYoko;
            else if (oddCol)
                e.Kind = gkTate;
            else {
                e.Kind = gkMasu;
                e.Value = kNoClue;
                e.Rest = 4;
            }
        }
    }
    for (int r = 0; r <= 2 * R + 2; ++r) {
        for (int c : {0, 2 * C + 2}) {
            Board(r, c).Kind = gkBorder;
            Board(r, c).Rest = 4;
        }
    }
    for (int c = 0; c <= 2 * C + 2; ++c) {
        for (int r : {0, 2 * R + 2}) {
            Board(r, c).Kind = gkBorder;
            Board(r, c).Rest = 4;
        }
    }
}

void TGame::ResetPlay()
{
    const int R = CheckRange(RowCount, 1, kMaxCells, "Row count");
    const int C = CheckRange(ColCount, 1, kMaxCells, "Column count");
    ForEachEdgeInPlayOrder(R, C, [this](int row, int col) { Board(row, col).SetEdgeState(esBlank); });
    for (int i = 1; i <= R - 1; ++i)
        for (int j = 1; j <= C - 1; ++j)
            Board(2 * i + 1, 2 * j + 1).Value = dwUp + dwDown + dwLeft + dwRight;
    Board(1, 1).Value = dwDown + dwRight;
    Board(1, 2 * C + 1).Value = dwDown + dwLeft;
    Board(2 * R + 1, 1).Value = dwUp + dwRight;
    Board(2 * R + 1, 2 * C + 1).Value = dwUp + dwLeft;
    for (int j = 1; j <= C - 1; ++j) {
        Board(1, 2 * j + 1).Value = dwDown + dwLeft + dwRight;
        Board(2 * R + 1, 2 * j + 1).Value = dwUp + dwLeft + dwRight;
    }
    for (int i = 1; i <= R - 1; ++i) {
        Board(2 * i + 1, 1).Value = dwUp + dwDown + dwRight;
        Board(2 * i + 1, 2 * C + 1).Value = dwUp + dwDown + dwLeft;
    }
    for (int i = 1; i <= R; ++i)
        for (int j = 1; j <= C; ++j)
            Board(2 * i, 2 * j).Rest = Board(2 * i, 2 * j).Value;
    for (int r = 0; r <= 2 * R + 2; ++r)
        Board(r, 0).Rest = Board(r, 2 * C + 2).Rest = 4;
    for (int c = 0; c <= 2 * C + 2; ++c)
        Board(0, c).Rest = Board(2 * R + 2, c).Rest = 4;
    LineCount = 0;
    MetCount = 0;
    TraceCount = 0;
    LineColor = clBlue; // a solved loop stays red until the next game
    HistoryCount = 0;
    JoinsPrevious.fill(false);
    RedoList.clear();
    TrialStarts.clear();
    std::fill(lineSince_.begin(), lineSince_.end(), uint16_t {0});
    listener_->ShowTime(BaseSeconds);
}

int TGame::CountClues() const
{
    int count = 0;
    for (int i = 1; i <= RowCount; ++i)
        for (int j = 1; j <= ColCount; ++j) {
            const uint8_t clue = Board(2 * i, 2 * j).Value;
            // Neither a clue of 0 nor kNoClue counts: cells 0, 3, 4, 2 give 2.
            count += clue >= 1 && clue <= 3;
        }
    return count;
}

bool TGame::IsEdgeOfPuzzle(int row, int col) const
{
    if (row < 1 || row > 2 * RowCount + 1 || col < 1 || col > 2 * ColCount + 1) return false;
    // Exactly one odd coordinate makes an edge: (1, 2) passes, dot (1, 1) and cell (2, 2) do not.
    return (row % 2) != (col % 2);
}

} // namespace quarvel
