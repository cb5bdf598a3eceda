#include "play_analysis.h"

#include "edge_order.h"
#include "game.h"

#include <array>

namespace quarvel {

namespace {

constexpr std::array<std::array<int, 2>, 4> kSides {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

void FindClueMistakes(const TGame& game, TMistakes& found)
{
    for (int i = 1; i <= game.RowCount; ++i)
        for (int j = 1; j <= game.ColCount; ++j) {
            const uint8_t clue = game.Board(2 * i, 2 * j).Value;
            if (clue == kNoClue) continue;
            const TRound round = RoundOf(game, 2 * i, 2 * j);
            if (round.lines > clue || round.crosses > 4 - clue) found.Clues.push_back({2 * i, 2 * j});
        }
}

void FindDeadEnds(const TGame& game, TMistakes& found)
{
    for (int i = 0; i <= game.RowCount; ++i)
        for (int j = 0; j <= game.ColCount; ++j) {
            const TRound round = RoundOf(game, 2 * i + 1, 2 * j + 1);
            if (round.lines == 1 && round.crosses == 3) found.Dots.push_back({2 * i + 1, 2 * j + 1});
        }
}

// The lines joined end to end from `start` onward, once round when they close; a walk
// stops at a line already walked, which lies on an open path.
std::vector<TLatticePos> WalkLines(
    const TGame& game, TLatticePos start, const std::vector<bool>& seen, int width, bool& closed)
{
    const bool horizontal = start.Row % 2 == 1;
    const TLatticePos first {start.Row - (horizontal ? 0 : 1), start.Col - (horizontal ? 1 : 0)};
    TLatticePos at {start.Row + (horizontal ? 0 : 1), start.Col + (horizontal ? 1 : 0)};
    TLatticePos came = start;
    std::vector<TLatticePos> walked {start};
    closed = false;
    while (!(at == first)) {
        TLatticePos next {};
        int ways = 0;
        for (const auto& [dr, dc] : kSides) {
            const TLatticePos edge {at.Row + dr, at.Col + dc};
            if (edge == came || !game.IsEdgeOfPuzzle(edge.Row, edge.Col)) continue;
            if (game.Board(edge.Row, edge.Col).EdgeState() != esLine) continue;
            next = edge;
            ++ways;
        }
        if (ways != 1 || seen[static_cast<size_t>(next.Row * width + next.Col)]) return walked; // an open end
        walked.push_back(next);
        came = next;
        at = {2 * next.Row - at.Row, 2 * next.Col - at.Col};
    }
    closed = true;
    return walked;
}

// A closed loop is the answer only when it holds every line and meets every clue.
void FindWrongLoop(const TGame& game, TMistakes& found)
{
    const int width = 2 * game.ColCount + 3;
    std::vector<bool> seen(static_cast<size_t>(width) * static_cast<size_t>(2 * game.RowCount + 3), false);
    int lines = 0;
    std::vector<std::vector<TLatticePos>> loops;
    ForEachEdgeInPlayOrder(game.RowCount, game.ColCount, [&](int row, int col) {
        if (game.Board(row, col).EdgeState() != esLine) return;
        ++lines;
        if (seen[static_cast<size_t>(row * width + col)]) return;
        bool closed = false;
        std::vector<TLatticePos> walked = WalkLines(game, {row, col}, seen, width, closed);
        for (const TLatticePos& edge : walked)
            seen[static_cast<size_t>(edge.Row * width + edge.Col)] = true;
        if (closed) loops.push_back(std::move(walked));
    });
    if (loops.empty()) return;
    bool allMet = true;
    for (int i = 1; i <= game.RowCount && allMet; ++i)
        for (int j = 1; j <= game.ColCount && allMet; ++j) {
            const uint8_t clue = game.Board(2 * i, 2 * j).Value;
            allMet = clue == kNoClue || RoundOf(game, 2 * i, 2 * j).lines == clue;
        }
    for (std::vector<TLatticePos>& loop : loops)
        if (static_cast<int>(loop.size()) < lines || !allMet)
            found.Loop.insert(found.Loop.end(), loop.begin(), loop.end());
}

} // namespace

TRound RoundOf(const TGame& game, int row, int col)
{
    TRound round;
    for (const auto& [dr, dc] : kSides) {
        const int r = row + dr, c = col + dc;
        const int8_t state = game.IsEdgeOfPuzzle(r, c) ? game.Board.Unchecked(r, c).EdgeState() : esCrossed;
        round.lines += state == esLine;
        round.crosses += state == esCrossed;
    }
    return round;
}

TMistakes FindMistakes(const TGame& game)
{
    TMistakes found;
    FindClueMistakes(game, found);
    FindDeadEnds(game, found);
    FindWrongLoop(game, found);
    return found;
}

std::vector<TCellSide> CellSides(const TGame& game)
{
    const int rows = game.RowCount, cols = game.ColCount;
    std::vector<TCellSide> sides(static_cast<size_t>(rows) * static_cast<size_t>(cols), csUnknown);
    const auto index = [cols](int i, int j) { return static_cast<size_t>((i - 1) * cols + (j - 1)); };
    std::vector<std::array<int, 2>> queue;
    const auto settle = [&](int i, int j, TCellSide side) {
        if (sides[index(i, j)] != csUnknown) return;
        sides[index(i, j)] = side;
        queue.push_back({i, j});
    };
    // The frame: a cross on it keeps the cell outside, a line puts it inside.
    const auto fromFrame = [&](int i, int j, int row, int col) {
        const int8_t state = game.Board(row, col).EdgeState();
        if (state != esBlank) settle(i, j, state == esCrossed ? csOutside : csInside);
    };
    for (int i = 1; i <= rows; ++i) {
        fromFrame(i, 1, 2 * i, 1);
        fromFrame(i, cols, 2 * i, 2 * cols + 1);
    }
    for (int j = 1; j <= cols; ++j) {
        fromFrame(1, j, 1, 2 * j);
        fromFrame(rows, j, 2 * rows + 1, 2 * j);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const auto [i, j] = queue[next];
        const TCellSide side = sides[index(i, j)];
        for (const auto& [di, dj] : kSides) {
            const int ni = i + di, nj = j + dj;
            if (ni < 1 || ni > rows || nj < 1 || nj > cols) continue;
            const int8_t state = game.Board(2 * i + di, 2 * j + dj).EdgeState();
            if (state == esBlank) continue;
            settle(ni, nj, state == esCrossed ? side : (side == csInside ? csOutside : csInside));
        }
    }
    return sides;
}

} // namespace quarvel
