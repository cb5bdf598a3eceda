#include "bench_boards.h"

#include "files/puzzle_text.h"

#include <algorithm>
#include <stdexcept>

namespace quarvel::bench {

namespace {

struct TDot {
    int Row = 0;
    int Col = 0;
};

// Dot rows 0..n-1 with n even: row 0 left to right, then rows 1..n-1 over columns 1..C
// alternately leftward and rightward (an odd count, so the last ends at column 1), then
// column 0 upward.
std::vector<TDot> SerpentineDots(int rows, int cols)
{
    const int n = (rows + 1) % 2 == 0 ? rows + 1 : rows;
    if (n < 2 || cols < 1) throw std::invalid_argument("a serpentine loop needs two rows of dots");
    std::vector<TDot> dots;
    for (int b = 0; b <= cols; ++b)
        dots.push_back({0, b});
    for (int a = 1; a < n; ++a)
        for (int k = 1; k <= cols; ++k)
            dots.push_back({a, a % 2 == 1 ? cols + 1 - k : k});
    for (int a = n - 1; a >= 1; --a)
        dots.push_back({a, 0});
    return dots;
}

TEdgePos EdgeBetween(TDot p, TDot q)
{
    return {p.Row + q.Row + 1, p.Col + q.Col + 1};
}

// Which lattice positions the loop passes, indexed [row][col].
using TLoopMap = std::vector<std::vector<char>>;

int LoopEdgesAround(const TLoopMap& onLoop, int i, int j)
{
    return onLoop[2 * i - 1][2 * j] + onLoop[2 * i + 1][2 * j] + onLoop[2 * i][2 * j - 1]
        + onLoop[2 * i][2 * j + 1];
}

} // namespace

std::vector<TEdgePos> SerpentineLoop(int rows, int cols)
{
    const std::vector<TDot> dots = SerpentineDots(rows, cols);
    std::vector<TEdgePos> edges;
    for (size_t k = 0; k < dots.size(); ++k)
        edges.push_back(EdgeBetween(dots[k], dots[(k + 1) % dots.size()]));
    return edges;
}

std::unique_ptr<TGame> MakeLoopPuzzle(int rows, int cols)
{
    auto game = std::make_unique<TGame>();
    game->RowCount = static_cast<TGridIndex>(rows);
    game->ColCount = static_cast<TGridIndex>(cols);
    game->InitBoard();
    TLoopMap onLoop(2 * rows + 3, std::vector<char>(2 * cols + 3, 0));
    for (const TEdgePos e : SerpentineLoop(rows, cols))
        onLoop[e.Row][e.Col] = 1;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            const int around = LoopEdgesAround(onLoop, i, j);
            const bool clue = (i * 7 + j * 3) % 5 < 3 && around < 4;
            game->Board(2 * i, 2 * j).Value = clue ? static_cast<uint8_t>(around) : kNoClue;
        }
    game->ClueCount = game->CountClues();
    game->ResetPlay();
    game->ClearTrace(); // lines blue, as after reading a puzzle
    return game;
}

void PlayMostOfTheLoop(TGame& game)
{
    const std::vector<TEdgePos> loop = SerpentineLoop(game.RowCount, game.ColCount);
    for (size_t k = 0; k < loop.size(); ++k)
        if (k % 7 != 3) game.RaiseEdge(loop[k].Row, loop[k].Col);
    int blanks = 0;
    for (int r = 1; r <= 2 * game.RowCount + 1; ++r)
        for (int c = 1 + r % 2; c <= 2 * game.ColCount + 1; c += 2)
            if (game.Board(r, c).EdgeState() == esBlank && ++blanks % 5 == 0) game.LowerEdge(r, c);
}

void PlayMostOfTheLoopRightly(TGame& game)
{
    const std::vector<TEdgePos> loop = SerpentineLoop(game.RowCount, game.ColCount);
    std::vector<bool> onLoop(static_cast<size_t>((2 * game.RowCount + 3) * (2 * game.ColCount + 3)), false);
    const auto index = [&](int r, int c) { return static_cast<size_t>(r * (2 * game.ColCount + 3) + c); };
    for (size_t k = 0; k < loop.size(); ++k) {
        onLoop[index(loop[k].Row, loop[k].Col)] = true;
        if (k % 7 != 3) game.RaiseEdge(loop[k].Row, loop[k].Col);
    }
    int blanks = 0;
    for (int r = 1; r <= 2 * game.RowCount + 1; ++r)
        for (int c = 1 + r % 2; c <= 2 * game.ColCount + 1; c += 2)
            if (!onLoop[index(r, c)] && game.Board(r, c).EdgeState() == esBlank && ++blanks % 5 == 0)
                game.LowerEdge(r, c);
}

namespace {

bool TakesALine(TGame& game, int row, int col)
{
    if (game.Board(row, col).EdgeState() != esBlank) return false;
    game.RaiseEdge(row, col);
    if (game.Board(row, col).EdgeState() != esLine) return false;
    game.LowerEdge(row, col);
    return true;
}

} // namespace

TEdgePos FreeEdgeNearMiddle(TGame& game)
{
    const int midRow = game.RowCount + 1, midCol = game.ColCount + 1;
    TEdgePos best;
    int bestDistance = 1 << 30;
    for (int r = 1; r <= 2 * game.RowCount + 1; ++r)
        for (int c = 1 + r % 2; c <= 2 * game.ColCount + 1; c += 2) {
            const int distance = std::abs(r - midRow) + std::abs(c - midCol);
            if (distance < bestDistance && TakesALine(game, r, c)) {
                best = {r, c};
                bestDistance = distance;
            }
        }
    return best;
}

void CloseTheLoop(TGame& game)
{
    for (const TEdgePos e : SerpentineLoop(game.RowCount, game.ColCount))
        if (game.Board(e.Row, e.Col).EdgeState() != esLine) game.RaiseEdge(e.Row, e.Col);
}

TLineList SavedGameText(int rows, int cols, int moves)
{
    const std::unique_ptr<TGame> game = MakeLoopPuzzle(rows, cols);
    const std::vector<TEdgePos> loop = SerpentineLoop(rows, cols);
    for (bool raise = true; game->HistoryCount < moves; raise = !raise)
        for (size_t k = 0; k < loop.size() && game->HistoryCount < moves; ++k) {
            if (raise)
                game->RaiseEdge(loop[k].Row, loop[k].Col);
            else
                game->LowerEdge(loop[k].Row, loop[k].Col);
        }
    game->ElapsedSeconds = 3599;
    TLineList memo;
    memo.SetText(PuzzleFileText(*game, true), "saved game of " + std::to_string(moves) + " moves");
    return memo;
}

void SetUpBoardSurface(TMyImage& surface, int unit)
{
    surface.Clear(clMaroon);
    surface.ResetMatrix();
    surface.ScaleAxes(1, -1);
    surface.SetFontColor(RGBColor(128, 128, 0));
    surface.SetFontPitch(fpFixed);
    surface.SetFontStyle(fsBold);
    surface.SetUnit(unit);
    surface.SetFontSize(unit);
    surface.SetOrigin(surface.width() / 2, surface.height() / 2);
}

int FitUnit(const TGame& game, const TMyImage& surface)
{
    return std::min(surface.height() / (2 * game.RowCount + 4), surface.width() / (2 * game.ColCount + 4));
}

} // namespace quarvel::bench
