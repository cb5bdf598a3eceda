#include "engine_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <type_traits>
#include <vector>

namespace quarvel::fuzz {

namespace {

std::string At(int row, int col)
{
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

bool IsLine(const TGame& g, int row, int col)
{
    return g.IsEdgeOfPuzzle(row, col) && g.Board(row, col).EdgeState() == esLine;
}

int LinesAround(const TGame& g, int row, int col)
{
    return IsLine(g, row - 1, col) + IsLine(g, row + 1, col) + IsLine(g, row, col - 1)
        + IsLine(g, row, col + 1);
}

int FieldOf(const TGame& g, int row, int col)
{
    return g.IsEdgeOfPuzzle(row, col) ? g.Board(row, col).EdgeState() + 1 : 0;
}

uint8_t KindFor(const TGame& g, int r, int c)
{
    if (r == 0 || c == 0 || r == 2 * g.RowCount + 2 || c == 2 * g.ColCount + 2) return gkBorder;
    if (r % 2 == 1) return c % 2 == 1 ? gkDot : gkYoko;
    return c % 2 == 1 ? gkTate : gkMasu;
}

// The fault of one element, or "".
std::string ElementFault(const TGame& g, int r, int c)
{
    const TGridElem& e = g.Board(r, c);
    if (e.Kind != KindFor(g, r, c)) return "element " + At(r, c) + " has kind " + std::to_string(e.Kind);
    const int lines = LinesAround(g, r, c);
    switch (e.Kind) {
    case gkDot: {
        const int fields = 64 * FieldOf(g, r - 1, c) + 16 * FieldOf(g, r + 1, c) + 4 * FieldOf(g, r, c - 1)
            + FieldOf(g, r, c + 1);
        if (e.Value != fields) return "dot " + At(r, c) + " is " + std::to_string(e.Value);
        if (lines > 2) return "dot " + At(r, c) + " meets " + std::to_string(lines) + " lines";
        return "";
    }
    case gkMasu:
        if (e.Value > kNoClue) return "cell " + At(r, c) + " holds clue " + std::to_string(e.Value);
        if (e.Rest != e.Value - lines) return "cell " + At(r, c) + " Rest " + std::to_string(e.Rest);
        return "";
    case gkBorder:
        return e.Rest == 4 - lines ? "" : "border " + At(r, c) + " Rest " + std::to_string(e.Rest);
    default: {
        const int8_t state = e.EdgeState();
        return state >= esCrossed && state <= esLine ? ""
                                                     : "edge " + At(r, c) + " state " + std::to_string(state);
    }
    }
}

std::string CounterFault(const TGame& g)
{
    int lines = 0, met = 0;
    for (int r = 1; r <= 2 * g.RowCount + 1; ++r)
        for (int c = 1; c <= 2 * g.ColCount + 1; ++c) {
            const TGridElem& e = g.Board(r, c);
            lines += g.IsEdgeOfPuzzle(r, c) && e.EdgeState() == esLine;
            met += e.Kind == gkMasu && e.Value != 0 && e.Rest == 0;
        }
    if (lines != g.LineCount)
        return "LineCount " + std::to_string(g.LineCount) + ", lines " + std::to_string(lines);
    if (met != g.MetCount) return "MetCount " + std::to_string(g.MetCount) + ", met " + std::to_string(met);
    if (g.ClueCount != g.CountClues()) return "ClueCount " + std::to_string(g.ClueCount);
    return "";
}

std::string HistoryFault(const TGame& g)
{
    for (int k = 1; k <= g.HistoryCount; ++k) {
        const TMoveRec& m = g.History[static_cast<size_t>(k)];
        if (!g.IsEdgeOfPuzzle(m.Row, m.Col) || m.Kind > mkLower)
            return "history entry " + std::to_string(k) + " is " + At(m.Row, m.Col) + " kind "
                + std::to_string(m.Kind);
    }
    if (g.TraceCount < 0 || g.TraceCount > kTraceCapacity)
        return "TraceCount " + std::to_string(g.TraceCount);
    return "";
}

int Find(std::vector<int>& parent, int x)
{
    while (parent[static_cast<size_t>(x)] != x)
        x = parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
    return x;
}

} // namespace

// The lattice is plain bytes without padding, so comparing its bytes is comparing it, and
// far quicker than element by element over 65536 elements for every input.
static_assert(std::has_unique_object_representations_v<TLattice>);
bool SameBoard(const TLattice& a, const TLattice& b)
{
    return std::memcmp(&a, &b, sizeof(TLattice)) == 0;
}

void CopyGame(TGame& to, const TGame& from)
{
    to.Board = from.Board;
    to.RowCount = from.RowCount;
    to.ColCount = from.ColCount;
    to.LineCount = from.LineCount;
    to.MetCount = from.MetCount;
    to.ClueCount = from.ClueCount;
    std::copy_n(from.History.begin(), from.HistoryCount + 1, to.History.begin());
    to.HistoryCount = from.HistoryCount;
    std::copy_n(from.TraceList.begin(), from.TraceCount + 1, to.TraceList.begin());
    to.TraceCount = from.TraceCount;
    to.LineColor = from.LineColor;
    to.BaseSeconds = from.BaseSeconds;
    to.ElapsedSeconds = from.ElapsedSeconds;
    to.BestSeconds = from.BestSeconds;
}

void Fault(const std::string& what)
{
    std::fprintf(stderr, "quarvel fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string EngineFault(const TGame& g)
{
    if (g.RowCount < 1 || g.RowCount > kMaxCells || g.ColCount < 1 || g.ColCount > kMaxCells)
        return "size " + std::to_string(g.RowCount) + " x " + std::to_string(g.ColCount);
    for (int r = 0; r <= 2 * g.RowCount + 2; ++r)
        for (int c = 0; c <= 2 * g.ColCount + 2; ++c)
            if (std::string fault = ElementFault(g, r, c); !fault.empty()) return fault;
    if (std::string fault = CounterFault(g); !fault.empty()) return fault;
    return HistoryFault(g);
}

std::string GameDifference(const TGame& a, const TGame& b)
{
    if (!SameBoard(a.Board, b.Board)) return "Board differs";
    if (a.RowCount != b.RowCount || a.ColCount != b.ColCount) return "size differs";
    if (a.LineCount != b.LineCount || a.MetCount != b.MetCount || a.ClueCount != b.ClueCount)
        return "a counter differs";
    if (a.HistoryCount != b.HistoryCount
        || !std::equal(a.History.begin() + 1, a.History.begin() + 1 + a.HistoryCount, b.History.begin() + 1))
        return "History differs";
    if (a.TraceCount != b.TraceCount || a.LineColor != b.LineColor) return "trace differs";
    if (a.BaseSeconds != b.BaseSeconds || a.ElapsedSeconds != b.ElapsedSeconds
        || a.BestSeconds != b.BestSeconds)
        return "clock differs";
    return "";
}

bool LinesFormOneLoop(const TGame& g)
{
    const int width = g.ColCount + 1;
    std::vector<int> parent(static_cast<size_t>((g.RowCount + 1) * width));
    std::iota(parent.begin(), parent.end(), 0);
    auto dot = [width](int r, int c) { return (r - 1) / 2 * width + (c - 1) / 2; };
    int lines = 0;
    for (int r = 1; r <= 2 * g.RowCount + 1; ++r)
        for (int c = 1; c <= 2 * g.ColCount + 1; ++c) {
            if (!IsLine(g, r, c)) continue;
            ++lines;
            const bool across = r % 2 == 1;
            const int a = across ? dot(r, c - 1) : dot(r - 1, c);
            const int b = across ? dot(r, c + 1) : dot(r + 1, c);
            parent[static_cast<size_t>(Find(parent, a))] = Find(parent, b);
        }
    int root = -1;
    for (int r = 1; r <= 2 * g.RowCount + 1; r += 2)
        for (int c = 1; c <= 2 * g.ColCount + 1; c += 2) {
            const int degree = LinesAround(g, r, c);
            if (degree == 0) continue;
            if (degree != 2) return false;
            const int here = Find(parent, dot(r, c));
            if (root >= 0 && here != root) return false;
            root = here;
        }
    return lines > 0;
}

} // namespace quarvel::fuzz
