// Random loops: one loop over the whole board, its clues, and the same loop from the same seed.
#include "board/clue_grid.h"
#include "board/game.h"
#include "solver/random_loop.h"
#include "solver/solution_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace quarvel::test {
namespace {

// The loop drawn on a board of its clues by the move rules: every line must be allowed,
// every clue met and the lines one closed loop.
::testing::AssertionResult IsTheLoopOfItsClues(const TRandomLoop& made)
{
    auto game = std::make_unique<TGame>();
    LayOutBoard(*game, made.Clues);
    PlaceSolution(*game, made.Loop);
    if (!game->IsSingleLoop()) return ::testing::AssertionFailure() << "the lines are not one loop";
    if (game->MetCount < game->ClueCount) return ::testing::AssertionFailure() << "a clue is not met";
    return ::testing::AssertionSuccess();
}

TEST(RandomLoop, IsOneLoopThatMeetsEveryClueOnBoardsOfEveryShape)
{
    const struct {
        int rows, cols, seeds;
    } sizes[] = {{1, 1, 3}, {1, 2, 10}, {1, 9, 20}, {2, 2, 30}, {3, 7, 100}, {10, 10, 100}, {20, 13, 20},
        {125, 125, 1}};
    for (const auto& size : sizes)
        for (int seed = 0; seed < size.seeds; ++seed) {
            std::mt19937_64 rng(static_cast<uint64_t>(seed));
            const TRandomLoop made = MakeRandomLoop(size.rows, size.cols, rng);
            ASSERT_EQ(made.Clues.Rows(), size.rows);
            ASSERT_EQ(made.Clues.Cols(), size.cols);
            ASSERT_TRUE(IsTheLoopOfItsClues(made)) << size.rows << "x" << size.cols << " seed " << seed;
        }
}

TEST(RandomLoop, TheSameSeedGivesTheSameLoopAndAnotherSeedAnother)
{
    std::mt19937_64 a(42), b(42), c(43);
    const TRandomLoop first = MakeRandomLoop(12, 17, a);
    const TRandomLoop again = MakeRandomLoop(12, 17, b);
    const TRandomLoop other = MakeRandomLoop(12, 17, c);
    EXPECT_EQ(first.Clues, again.Clues);
    EXPECT_EQ(first.Loop, again.Loop);
    EXPECT_NE(first.Loop, other.Loop);
}

// The largest square of cells that the loop does not enter: a loop that winds through
// the whole board leaves none that is large.
int LargestSquareWithoutLoop(const TRandomLoop& made)
{
    const int rows = made.Clues.Rows(), cols = made.Clues.Cols();
    // An edge inside a square joins two of its cells; the square is free of the loop when
    // none of those edges is a line.
    std::vector<std::vector<bool>> right(rows + 1, std::vector<bool>(cols + 1)), below = right;
    for (const TEdgePos& e : made.Loop) {
        if (e.Row % 2 == 0 && e.Col > 1 && e.Col < 2 * cols + 1) right[e.Row / 2][(e.Col - 1) / 2] = true;
        if (e.Row % 2 == 1 && e.Row > 1 && e.Row < 2 * rows + 1) below[(e.Row - 1) / 2][e.Col / 2] = true;
    }
    int largest = 1;
    for (int size = 2; size <= std::min(rows, cols); ++size)
        for (int i = 1; i + size - 1 <= rows; ++i)
            for (int j = 1; j + size - 1 <= cols; ++j) {
                bool free = true;
                for (int a = i; a < i + size && free; ++a)
                    for (int b = j; b < j + size && free; ++b)
                        free = !(b + 1 < j + size && right[a][b]) && !(a + 1 < i + size && below[a][b]);
                if (free) largest = size;
            }
    return largest;
}

// Grown at random, without the preference for thin arms, 20 boards of 30 x 30 leave out
// squares of up to 15 x 15 cells; with it, up to 8 x 8, and not much more on the largest
// board.
TEST(RandomLoop, WindsThroughTheWholeBoard)
{
    const struct {
        int size, boards, largest;
    } cases[] = {{30, 20, 8}, {125, 3, 10}};
    for (const auto& c : cases) {
        int largest = 0;
        for (int seed = 0; seed < c.boards; ++seed) {
            std::mt19937_64 rng(static_cast<uint64_t>(seed));
            largest = std::max(largest, LargestSquareWithoutLoop(MakeRandomLoop(c.size, c.size, rng)));
        }
        EXPECT_LE(largest, c.largest) << c.size << " x " << c.size;
    }
}

TEST(RandomLoop, ASizeOutsideTheBoardsIsARangeError)
{
    std::mt19937_64 rng(1);
    EXPECT_THROW(MakeRandomLoop(0, 5, rng), RangeError);
    EXPECT_THROW(MakeRandomLoop(5, 126, rng), RangeError);
}

} // namespace
} // namespace quarvel::test
