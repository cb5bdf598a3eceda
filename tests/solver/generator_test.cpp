// The generator: every puzzle it makes has one answer, the grade asked, and no clue that
// the level could do without; the same seed makes the same puzzle; a stop ends it.
#include "brute_force.h"

#include "files/loopy_description.h"
#include "solver/generator.h"
#include "solver/level_solver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quarvel::test {
namespace {

// Minimal: each clue taken out alone leaves a puzzle the level does not finish.
::testing::AssertionResult IsMinimal(const TGeneratedPuzzle& made)
{
    TLevelSolver solver(made.Clues);
    for (int i = 1; i <= made.Clues.Rows(); ++i)
        for (int j = 1; j <= made.Clues.Cols(); ++j) {
            const uint8_t clue = made.Clues.Clue(i, j);
            if (clue == kNoClue) continue;
            solver.SetClue(i, j, kNoClue);
            if (solver.Solves(made.Level))
                return ::testing::AssertionFailure() << "the clue at " << i << ", " << j << " could go";
            solver.SetClue(i, j, clue);
        }
    return ::testing::AssertionSuccess();
}

// Clue positions that keep the symmetry, and no orbit of clues that could go.
::testing::AssertionResult IsSymmetricAndMinimal(const TGeneratedPuzzle& made, TSymmetry symmetry)
{
    TLevelSolver solver(made.Clues);
    for (const std::vector<TCellPos>& orbit :
        SymmetryOrbits(symmetry, made.Clues.Rows(), made.Clues.Cols())) {
        const bool clued = made.Clues.Clue(orbit[0].I, orbit[0].J) != kNoClue;
        for (const TCellPos& cell : orbit)
            if ((made.Clues.Clue(cell.I, cell.J) != kNoClue) != clued)
                return ::testing::AssertionFailure()
                    << "the clues at " << orbit[0].I << ", " << orbit[0].J << " and " << cell.I << ", "
                    << cell.J << " break the symmetry";
        if (!clued) continue;
        for (const TCellPos& cell : orbit)
            solver.SetClue(cell.I, cell.J, kNoClue);
        if (solver.Solves(made.Level))
            return ::testing::AssertionFailure()
                << "the orbit of " << orbit[0].I << ", " << orbit[0].J << " could go";
        for (const TCellPos& cell : orbit)
            solver.SetClue(cell.I, cell.J, made.Clues.Clue(cell.I, cell.J));
    }
    return ::testing::AssertionSuccess();
}

// Against brute force on boards small enough to list every loop: one loop meets the clues
// and it is the answer the generator started from; the grade is the level asked (every
// level has puzzles of these sizes) and the weakest that finishes it.
TEST(Generator, SmallPuzzlesHaveOneAnswerTheirLevelAndNoClueToSpare)
{
    const int sizes[][2] = {{4, 4}, {3, 5}, {5, 4}};
    for (const auto& size : sizes) {
        const TAllLoops all(size[0], size[1]);
        for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
            for (uint64_t seed = 1; seed <= 6; ++seed) {
                const TGeneratedPuzzle made = GeneratePuzzle({size[0], size[1], level, seed});
                const std::string what = LoopyDescription(made.Clues) + " level " + std::to_string(level)
                    + " seed " + std::to_string(seed);
                ASSERT_TRUE(made.Found) << what;
                const std::vector<const TLoopEdges*> answers = all.Matching(made.Clues);
                ASSERT_EQ(answers.size(), 1u) << what;
                EXPECT_EQ(*answers[0], made.Answer) << what;
                EXPECT_EQ(int(made.Level), int(level)) << what;
                EXPECT_EQ(LevelOf(made.Clues), std::optional(level)) << what;
                EXPECT_TRUE(IsMinimal(made)) << what;
                int clues = 0;
                for (int i = 1; i <= size[0]; ++i)
                    for (int j = 1; j <= size[1]; ++j)
                        clues += made.Clues.Clue(i, j) != kNoClue;
                EXPECT_EQ(made.ClueCount, clues);
            }
    }
}

// Every symmetry at every level, against brute force: one answer, the one the generator
// started from, the level asked, the clue positions symmetric and minimal by orbits.
TEST(Generator, SymmetricPuzzlesKeepTheirSymmetryAndAreMinimalByOrbits)
{
    const int sizes[][2] = {{4, 4}, {4, 5}};
    for (const auto& size : sizes) {
        const TAllLoops all(size[0], size[1]);
        for (int s = syHalf; s < kSymmetryCount; ++s) {
            const auto symmetry = static_cast<TSymmetry>(s);
            if (!SymmetryFits(symmetry, size[0], size[1])) continue;
            for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
                for (uint64_t seed = 1; seed <= 3; ++seed) {
                    const TGeneratedPuzzle made = GeneratePuzzle({size[0], size[1], level, seed, symmetry});
                    const std::string what = LoopyDescription(made.Clues) + " "
                        + std::string(SymmetryName(symmetry)) + " level " + std::to_string(level) + " seed "
                        + std::to_string(seed);
                    ASSERT_TRUE(made.Found) << what;
                    const std::vector<const TLoopEdges*> answers = all.Matching(made.Clues);
                    ASSERT_EQ(answers.size(), 1u) << what;
                    EXPECT_EQ(*answers[0], made.Answer) << what;
                    EXPECT_EQ(LevelOf(made.Clues), std::optional(made.Level)) << what;
                    EXPECT_TRUE(IsSymmetricAndMinimal(made, symmetry)) << what;
                }
        }
    }
}

// Symmetric boards larger than a tile, whose orbits reach across the board: looked at whole
// up to 60 x 60, by tiles beyond (61 x 60).
TEST(Generator, LargerSymmetricPuzzlesAreUniqueGradedAndMinimalByOrbits)
{
    const struct {
        int rows, cols;
        TRuleFamily level;
        TSymmetry symmetry;
    } cases[] = {{40, 40, rfNormal, syHalf}, {30, 30, rfHard, syQuarter}, {26, 31, rfEasy, syMirrorX},
        {25, 20, rfHard, syMirrorY}, {24, 24, rfNormal, syMirrors}, {20, 20, rfExpert, syDiagonal},
        {61, 60, rfEasy, syHalf}, {60, 60, rfNormal, syMirrors}};
    for (const auto& c : cases) {
        const TGeneratedPuzzle made = GeneratePuzzle({c.rows, c.cols, c.level, 3, c.symmetry});
        const std::string what = std::to_string(c.rows) + " x " + std::to_string(c.cols) + " "
            + std::string(SymmetryName(c.symmetry));
        ASSERT_TRUE(made.Found) << what;
        EXPECT_EQ(CountSolutions(made.Clues).Count, scOne) << what;
        EXPECT_EQ(LevelOf(made.Clues), std::optional(c.level)) << what;
        EXPECT_TRUE(IsSymmetricAndMinimal(made, c.symmetry)) << what;
    }
}

TEST(Generator, TheSymmetriesOnTheirBoards)
{
    EXPECT_EQ(SymmetryOrbits(syHalf, 3, 3).size(), 5u); // the middle cell alone
    EXPECT_EQ(SymmetryOrbits(syQuarter, 4, 4).size(), 4u);
    EXPECT_EQ(SymmetryOrbits(syMirrors, 3, 4).size(), 4u);
    EXPECT_EQ(SymmetryOrbits(syDiagonal, 3, 3).size(), 6u);
    EXPECT_EQ(
        SymmetryOrbit(syQuarter, 3, 3, {1, 2}), (std::vector<TCellPos> {{1, 2}, {2, 3}, {3, 2}, {2, 1}}));
    for (int s = 0; s < kSymmetryCount; ++s)
        EXPECT_EQ(
            SymmetryNamed(SymmetryName(static_cast<TSymmetry>(s))), std::optional(static_cast<TSymmetry>(s)));
    EXPECT_EQ(SymmetryNamed("spiral"), std::nullopt);
    EXPECT_THROW(GeneratePuzzle({4, 5, rfEasy, 1, syQuarter}), RangeError);
    EXPECT_THROW(GeneratePuzzle({5, 4, rfEasy, 1, syDiagonal}), RangeError);
}

// Boards large enough for the tiles and slices of the thinning, each level once.
TEST(Generator, LargerPuzzlesAreUniqueGradedAndMinimal)
{
    const struct {
        int rows, cols;
        TRuleFamily level;
    } cases[] = {{30, 26, rfEasy}, {25, 40, rfNormal}, {32, 32, rfHard}, {12, 14, rfExpert}};
    for (const auto& c : cases) {
        const TGeneratedPuzzle made = GeneratePuzzle({c.rows, c.cols, c.level, 7});
        ASSERT_TRUE(made.Found);
        EXPECT_EQ(CountSolutions(made.Clues).Count, scOne);
        EXPECT_EQ(LevelOf(made.Clues), std::optional(c.level));
        EXPECT_TRUE(IsMinimal(made)) << c.rows << " x " << c.cols;
        // A real puzzle: most cells without a clue.
        EXPECT_LT(made.ClueCount, c.rows * c.cols * 55 / 100);
    }
}

TEST(Generator, TheSameSeedMakesTheSamePuzzleAndAnotherSeedAnother)
{
    const TGeneratedPuzzle a = GeneratePuzzle({20, 15, rfHard, 123});
    const TGeneratedPuzzle b = GeneratePuzzle({20, 15, rfHard, 123});
    const TGeneratedPuzzle c = GeneratePuzzle({20, 15, rfHard, 124});
    EXPECT_EQ(a.Clues, b.Clues);
    EXPECT_EQ(a.Answer, b.Answer);
    EXPECT_NE(a.Clues, c.Clues);
}

// A level the board is too small for: the hardest puzzle found instead, or none at all,
// as on 1 x 1, whose one puzzle (no clue) takes search.
TEST(Generator, BoardsTooSmallForTheLevel)
{
    const TGeneratedPuzzle small = GeneratePuzzle({2, 2, rfExpert, 1});
    ASSERT_TRUE(small.Found);
    EXPECT_LT(small.Level, rfExpert);
    EXPECT_EQ(LevelOf(small.Clues), std::optional(small.Level));
    EXPECT_EQ(CountSolutions(small.Clues).Count, scOne);
    EXPECT_FALSE(GeneratePuzzle({1, 1, rfExpert, 1}).Found);
    const TGeneratedPuzzle strip = GeneratePuzzle({1, 6, rfNormal, 1});
    ASSERT_TRUE(strip.Found);
    EXPECT_EQ(CountSolutions(strip.Clues).Count, scOne);
    EXPECT_THROW(GeneratePuzzle({0, 5, rfEasy, 1}), RangeError);
    EXPECT_THROW(GeneratePuzzle({5, 126, rfEasy, 1}), RangeError);
}

TEST(Generator, ProgressRisesToTheEnd)
{
    std::vector<double> seen;
    GeneratePuzzle({40, 40, rfNormal, 5}, {}, [&](double done) { seen.push_back(done); });
    ASSERT_GT(seen.size(), 5u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 0.0);
    EXPECT_DOUBLE_EQ(seen.back(), 1.0);
}

TEST(Generator, AStopEndsItSoon)
{
    std::stop_source before;
    before.request_stop();
    EXPECT_TRUE(GeneratePuzzle({60, 60, rfHard, 1}, before.get_token()).Cancelled);

    std::stop_source during;
    bool started = false;
    std::jthread stopper;
    const TGeneratedPuzzle made = GeneratePuzzle({100, 100, rfHard, 1}, during.get_token(), [&](double) {
        if (started) return;
        started = true;
        stopper = std::jthread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            during.request_stop();
        });
    });
    EXPECT_TRUE(made.Cancelled);
    EXPECT_TRUE(started);
}

} // namespace
} // namespace quarvel::test
