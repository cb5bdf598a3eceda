// Line tracing: following the thick lines through the dots' direction fields.
#include "game.h"

namespace quarvel {

namespace {

enum Direction { kEnd, kUp, kDown, kLeft, kRight };

// Which way a walk leaves a dot with exactly two lines, given the dot it came from.
Direction LeaveDirection(uint8_t code, int row, int col, int prevRow, int prevCol)
{
    switch (code) {
    case 10:
    case 26:
    case 74:
    case 90: // left and right
        return col > prevCol ? kRight : kLeft;
    case 34:
    case 38:
    case 98:
    case 102: // down and right
        return col == prevCol ? kRight : kDown;
    case 40:
    case 41:
    case 104:
    case 105: // down and left
        return col == prevCol ? kLeft : kDown;
    case 130:
    case 134:
    case 146:
    case 150: // up and right
        return col == prevCol ? kRight : kUp;
    case 136:
    case 137:
    case 152:
    case 153: // up and left
        return col == prevCol ? kLeft : kUp;
    case 160:
    case 161:
    case 164:
    case 165: // up and down
        return row > prevRow ? kDown : kUp;
    default:
        return kEnd;
    }
}

// Puts the start dot's value back however the walk ends.
class StopMark {
public:
    explicit StopMark(TGridElem& dot)
        : dot_(dot)
        , kept_(dot.Value)
    {
        dot_.Value = kStopMark;
    }
    ~StopMark() { dot_.Value = kept_; }
    StopMark(const StopMark&) = delete;
    StopMark& operator=(const StopMark&) = delete;

private:
    TGridElem& dot_;
    uint8_t kept_;
};

} // namespace

void TGame::MarkTraced(int row, int col)
{
    CheckRange(TraceCount + 1LL, 1, kTraceCapacity, "Trace list index");
    ++TraceCount;
    TraceList[TraceCount] = {static_cast<int16_t>(row), static_cast<int16_t>(col)};
    listener_->DrawElem(row, col);
}

bool TGame::WalkLine(int a, int b, int c, int d)
{
    LineColor = clRed;
    MarkTraced((a + c) / 2, (b + d) / 2);
    StopMark mark(Board(a, b));
    int prevRow = a, prevCol = b, row = c, col = d;
    for (;;) {
        const uint8_t code = Board(row, col).Value;
        const Direction dir = LeaveDirection(code, row, col, prevRow, prevCol);
        if (dir == kEnd) return code == kStopMark;
        const int dr = dir == kUp ? -1 : dir == kDown ? 1 : 0;
        const int dc = dir == kLeft ? -1 : dir == kRight ? 1 : 0;
        MarkTraced(row + dr, col + dc);
        prevRow = row;
        prevCol = col;
        row += 2 * dr;
        col += 2 * dc;
    }
}

bool TGame::TraceLoop(int r1, int c1, int r2, int c2)
{
    if (WalkLine(r1, c1, r2, c2)) return true;
    return WalkLine(r2, c2, r1, c1);
}

void TGame::ClearTrace()
{
    LineColor = clBlue;
    while (TraceCount > 0) {
        const TTraceEntry entry = TraceList[TraceCount];
        listener_->DrawElem(entry.Row, entry.Col);
        --TraceCount;
    }
}

bool TGame::IsSingleLoop()
{
    for (int r = 1; r <= 2 * RowCount + 1; r += 2)
        for (int c = 1; c <= 2 * ColCount + 1; c += 2)
            if (Board(r, c).Value & 2) return TraceLoop(r, c, r, c + 2) && TraceCount == LineCount;
    return false;
}

} // namespace quarvel
