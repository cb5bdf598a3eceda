// The solver against brute force: every loop of the board is listed by TAllLoops, and the
// solver must find the same number of answers (up to two) and only answers from that list.
#include "brute_force.h"

#include "files/loopy_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quarvel::test {
namespace {

::testing::AssertionResult AgreesWithBruteForce(const TAllLoops& all, const TClueGrid& clues)
{
    const std::vector<const TLoopEdges*> matching = all.Matching(clues);
    const TSolveResult result = CountSolutions(clues);
    // The solver stops counting at two, so seven matching loops are expected as a count of 2 with
    // two answers listed.
    const size_t expected = std::min<size_t>(matching.size(), 2);
    const auto fail = [&] {
        return ::testing::AssertionFailure()
            << LoopyDescription(clues) << ": " << matching.size() << " loops meet the clues, the solver says "
            << static_cast<int>(result.Count) << " with " << result.Solutions.size() << " answers";
    };
    if (result.Cancelled || static_cast<size_t>(result.Count) != expected
        || result.Solutions.size() != expected)
        return fail();
    // The right number of answers is not enough; each must also be a loop that brute force found
    // for these clues.
    for (const TLoopEdges& answer : result.Solutions)
        if (std::none_of(matching.begin(), matching.end(), [&](const TLoopEdges* m) { return *m == answer; }))
            return fail() << "; an answer is not one of them";
    // The same loop given twice would pass both the count and the membership check.
    if (expected == 2 && result.Solutions[0] == result.Solutions[1])
        return fail() << "; the two answers are the same";
    return ::testing::AssertionSuccess();
}

// Every clue grid of the size: each cell 0..3 or no clue.
void CheckEveryClueGrid(int rows, int cols)
{
    // Listed once and shared by all grids of this size, since the loops depend on the board and
    // not on the clues.
    const TAllLoops all(rows, cols);
    const int cells = rows * cols;
    // Five choices for each cell: 625 grids for 2 x 2 and 15625 for 2 x 3. The growth is why only
    // tiny boards are covered in full.
    long long grids = 1;
    for (int k = 0; k < cells; ++k)
        grids *= 5;
    for (long long code = 0; code < grids; ++code) {
        TClueGrid clues(rows, cols);
        // The code is read as a number in base 5, one digit per cell, row by row, with 4 for no
        // clue. On 1 x 2, code 7 gives 7 % 5 = 2 in the first cell and 7 / 5 = 1 in the second.
        long long rest = code;
        for (int k = 0; k < cells; ++k, rest /= 5)
            clues.SetClue(k / cols + 1, k % cols + 1, static_cast<uint8_t>(rest % 5));
        ASSERT_TRUE(AgreesWithBruteForce(all, clues));
    }
}

TEST(Exactness, EveryClueGridOfOneRowUpToFiveCells)
{
    for (int cols = 1; cols <= 5; ++cols)
        CheckEveryClueGrid(1, cols);
}

TEST(Exactness, EveryClueGridOfTwoByTwoAndTwoByThree)
{
    CheckEveryClueGrid(2, 2);
    CheckEveryClueGrid(2, 3);
    // As many grids as 2 x 3, but with rows and columns swapped, which would show a mix-up of the
    // two.
    CheckEveryClueGrid(3, 2);
}

// Grids that authors make: the clues of one loop, some hidden, some then changed, and
// clues thrown in at random (mostly without an answer).
TClueGrid RandomClues(const TAllLoops& all, std::mt19937& random)
{
    const int rows = all.Rows();
    const int cols = all.Cols();
    // Kinds 0 and 1 are a loop's clues with some hidden, so they have an answer; kind 2 also
    // changes one clue, and kind 3 uses no loop.
    const int kind = static_cast<int>(random() % 4);
    std::uniform_int_distribution<int> percent(0, 99);
    const int keep = 10 + static_cast<int>(random() % 90);
    TClueGrid clues(rows, cols);
    if (kind == 3) {
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j)
                if (percent(random) < keep) clues.SetClue(i, j, static_cast<uint8_t>(random() % 4));
        return clues;
    }
    const TLoopEdges& loop = all.Loops()[random() % all.Loops().size()];
    const TClueGrid full = all.CluesOf(loop);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            if (percent(random) < keep) clues.SetClue(i, j, full.Clue(i, j));
    if (kind == 2) {
        const int i = static_cast<int>(random() % rows) + 1;
        const int j = static_cast<int>(random() % cols) + 1;
        // Adding 1 to 3 modulo 4 gives any clue but the true one: a 3 becomes 0, 1 or 2. The cell
        // may have been hidden, in which case the wrong clue is added to the grid.
        clues.SetClue(i, j, static_cast<uint8_t>((full.Clue(i, j) + 1 + random() % 3) % 4));
    }
    return clues;
}

TEST(Exactness, RandomClueGridsOnBoardsUpToFourByFour)
{
    // One generator serves all sizes in turn, so changing the list or the count also changes the
    // grids of later sizes.
    std::mt19937 random(20240607);
    const int sizes[][2] = {{3, 3}, {4, 4}, {3, 4}, {4, 3}, {2, 5}, {2, 6}, {2, 7}, {5, 2}, {3, 5}, {1, 9}};
    for (const auto& size : sizes) {
        const TAllLoops all(size[0], size[1]);
        for (int n = 0; n < 400; ++n)
            ASSERT_TRUE(AgreesWithBruteForce(all, RandomClues(all, random)));
    }
}

} // namespace
} // namespace quarvel::test
