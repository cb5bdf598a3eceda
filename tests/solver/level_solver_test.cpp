// The level of a puzzle: the weakest rule family that finishes it, asked of one working
// board again and again as its clues change. It must agree with Deduce, family by family.
#include "brute_force.h"

#include "files/loopy_description.h"
#include "solver/level_solver.h"

#include <gtest/gtest.h>

#include <random>

namespace quarvel::test {
namespace {

TEST(LevelOf, KnownPuzzlesAndCluesWithoutOneAnswer)
{
    struct TCase {
        const char* puzzle;
        std::optional<TRuleFamily> level;
    };
    const TCase cases[] = {
        {"4x4t0:0023a2a1a112a32a", rfEasy}, // counting alone
        {"7x7t0:b3a23a222a3b2d123d03a2c23b2b223a22c", rfNormal}, // sgt-loopy, corners and 3s
        {"5x4t0:a21c1a1320b32221a", rfHard}, // needs the colours
        {"5x4t0:3a1b2b32b22b1a3a", rfExpert}, // needs a trial
        {"3x3t0:i", std::nullopt}, // no clues: many answers
        {"4x3t0:e33e", std::nullopt}, // two 3s alone: several answers
        {"2x2t0:0000", std::nullopt}, // no answer
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LevelOf(ReadLoopyDescription(c.puzzle)), c.level) << c.puzzle;
}

TEST(LevelOf, AStopBeforeTheCallGivesNothing)
{
    std::stop_source source;
    source.request_stop();
    EXPECT_EQ(LevelOf(ReadLoopyDescription("4x4t0:0023a2a1a112a32a"), source.get_token()), std::nullopt);
}

// One working board, its clues changed one by one between questions, answers each level as
// Deduce does from scratch.
TEST(LevelSolver, AgreesWithDeduceAsItsCluesChange)
{
    std::mt19937 random(2718);
    const int sizes[][2] = {{4, 4}, {3, 5}, {5, 4}, {2, 6}};
    int solved[4] = {};
    for (const auto& size : sizes) {
        const TAllLoops all(size[0], size[1]);
        for (int n = 0; n < 15; ++n) {
            const TClueGrid full = all.CluesOf(all.Loops()[random() % all.Loops().size()]);
            TClueGrid clues = full;
            TLevelSolver solver(clues);
            for (int step = 0; step < 12; ++step) {
                const int i = 1 + static_cast<int>(random() % static_cast<unsigned>(size[0]));
                const int j = 1 + static_cast<int>(random() % static_cast<unsigned>(size[1]));
                const uint8_t clue = clues.Clue(i, j) == kNoClue ? full.Clue(i, j) : kNoClue;
                clues.SetClue(i, j, clue);
                solver.SetClue(i, j, clue);
                ASSERT_EQ(solver.Clue(i, j), clue);
                for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert}) {
                    const bool decided = Deduce(clues, {}, level).Decided;
                    ASSERT_EQ(solver.Solves(level), decided) << LoopyDescription(clues) << " level " << level;
                    solved[level] += decided;
                }
            }
        }
    }
    // Each level had puzzles to finish, and the stronger ones finished more.
    EXPECT_GT(solved[rfEasy], 0);
    EXPECT_GT(solved[rfNormal], solved[rfEasy]);
    EXPECT_GT(solved[rfHard], solved[rfNormal]);
    EXPECT_GT(solved[rfExpert], solved[rfHard]);
}

} // namespace
} // namespace quarvel::test
