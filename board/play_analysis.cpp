#include "play_analysis.h"

#include "edge_order.h"
#include "game.h"
#include "side_flood.h"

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
    std::vector<TCellSide> sides;
    std::vector<int32_t> queue;
    FloodCellSides(game, sides, queue, [](int, int, int, int) {});
    return sides;
}

} // namespace quarvel
