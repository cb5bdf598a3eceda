#include "test_fixture.h"

#include <sstream>

namespace quarvel::test {

std::unique_ptr<TGame> MakeGame(const std::vector<std::string>& rows, BoardListener* listener)
{
    auto game = std::make_unique<TGame>(listener);
    game->RowCount = static_cast<TGridIndex>(rows.size());
    game->ColCount = static_cast<TGridIndex>(rows.at(0).size());
    game->InitBoard();
    for (int i = 1; i <= game->RowCount; ++i)
        for (int j = 1; j <= game->ColCount; ++j) {
            const char ch = rows[i - 1][j - 1];
            game->Board(2 * i, 2 * j).Value = ch >= '0' && ch <= '3' ? ch - '0' : kNoClue;
        }
    game->ClueCount = game->CountClues();
    game->ResetPlay();
    return game;
}

std::unique_ptr<TGame> MakeEmptyGame(int rows, int cols, BoardListener* listener)
{
    return MakeGame(std::vector<std::string>(rows, std::string(cols, '.')), listener);
}

namespace {

int EdgeFieldAt(const TGame& g, int row, int col)
{
    if (!g.IsEdgeOfPuzzle(row, col)) return 0;
    return g.Board(row, col).EdgeState() + 1;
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

} // namespace

::testing::AssertionResult HoldsInvariants(const TGame& g)
{
    std::ostringstream fault;
    const int R = g.RowCount, C = g.ColCount;
    int lines = 0, met = 0;
    for (int r = 0; r <= 2 * R + 2 && fault.str().empty(); ++r) {
        for (int c = 0; c <= 2 * C + 2; ++c) {
            const TGridElem& e = g.Board(r, c);
            if (e.Kind == gkDot) {
                const int expected = 64 * EdgeFieldAt(g, r - 1, c) + 16 * EdgeFieldAt(g, r + 1, c)
                    + 4 * EdgeFieldAt(g, r, c - 1) + EdgeFieldAt(g, r, c + 1);
                if (e.Value != expected) fault << "dot (" << r << "," << c << ") is " << int(e.Value);
                if (LinesAround(g, r, c) > 2) fault << "dot (" << r << "," << c << ") has a branch";
            } else if (e.Kind == gkMasu) {
                if (e.Rest != e.Value - LinesAround(g, r, c)) fault << "cell (" << r << "," << c << ") Rest";
                met += e.Value != 0 && e.Rest == 0;
            } else if (e.Kind == gkBorder) {
                if (e.Rest != 4 - LinesAround(g, r, c)) fault << "border (" << r << "," << c << ") Rest";
            } else if (e.EdgeState() == esLine) {
                ++lines;
            }
            if (!fault.str().empty()) break;
        }
    }
    if (fault.str().empty() && lines != g.LineCount) fault << "LineCount " << g.LineCount << " != " << lines;
    if (fault.str().empty() && met != g.MetCount) fault << "MetCount " << g.MetCount << " != " << met;
    if (!fault.str().empty()) return ::testing::AssertionFailure() << fault.str();
    return ::testing::AssertionSuccess();
}

} // namespace quarvel::test
