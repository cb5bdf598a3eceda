// The level of a puzzle: the weakest rule family that finishes it, asked of one working
// board again and again as its clues change. It must agree with Deduce, family by family.
#include "brute_force.h"

#include "files/loopy_description.h"
#include "solver/level_solver.h"
#include "solver/random_loop.h"
#include "solver/search_state.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The generator's shortcuts: a look inside a rectangle with the edges around it fixed as
// in the answer says no only when the whole board does, and looks from a core (the rules
// run once without a group of clues) end as looks from the start do.
TEST(LevelSolver, QuickLooksAndLooksFromACoreAgreeWithTheWholeBoard)
{
    std::mt19937_64 random(77);
    int noes = 0;
    for (int n = 0; n < 40; ++n) {
        const int rows = 6 + static_cast<int>(random() % 4), cols = 6 + static_cast<int>(random() % 5);
        const TRandomLoop loop = MakeRandomLoop(rows, cols, random);
        TClueGrid clues = loop.Clues;
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j)
                if (random() % 100 < 45) clues.SetClue(i, j, kNoClue);
        const TRuleFamily level = TRuleFamily(n % 4);
        TLevelSolver whole(clues), tile(clues);
        const int top = 1 + static_cast<int>(random() % 3), left = 1 + static_cast<int>(random() % 3);
        const int bottom = std::min(rows, top + 3), right = std::min(cols, left + 4);
        tile.FixOutside(loop.Loop, top, left, bottom, right);
        std::vector<std::pair<int, int>> group;
        for (int i = top; i <= bottom; ++i)
            for (int j = left; j <= right; ++j) {
                const uint8_t clue = clues.Clue(i, j);
                if (clue == kNoClue) continue;
                group.emplace_back(i, j);
                whole.SetClue(i, j, kNoClue);
                tile.SetClue(i, j, kNoClue);
                const bool inside = tile.SolvesInside(level);
                if (whole.Solves(level)) {
                    EXPECT_TRUE(inside) << LoopyDescription(clues) << " at " << i << ", " << j;
                }
                noes += !inside;
                whole.SetClue(i, j, clue);
                tile.SetClue(i, j, clue);
            }
        // Each of the group out alone, looked at from a core without any of them.
        for (TLevelSolver* solver : {&tile, &whole}) {
            std::vector<bool> plain, fromCore;
            for (size_t k = 0; k < group.size(); ++k) {
                solver->SetClue(group[k].first, group[k].second, kNoClue);
                plain.push_back(solver == &tile ? tile.SolvesInside(level) : whole.Solves(level));
                solver->SetClue(group[k].first, group[k].second, clues.Clue(group[k].first, group[k].second));
            }
            for (const auto& [i, j] : group)
                solver->SetClue(i, j, kNoClue);
            solver->PrepareCore(level);
            for (size_t k = 0; k < group.size(); ++k) {
                std::vector<std::pair<int, int>> added;
                for (size_t other = 0; other < group.size(); ++other)
                    if (other != k) {
                        solver->SetClue(group[other].first, group[other].second,
                            clues.Clue(group[other].first, group[other].second));
                        added.push_back(group[other]);
                    }
                fromCore.push_back(solver->SolvesFromCore(level, added));
                for (const auto& [i, j] : added)
                    solver->SetClue(i, j, kNoClue);
            }
            EXPECT_EQ(fromCore, plain) << LoopyDescription(clues) << " level " << level;
            for (const auto& [i, j] : group)
                solver->SetClue(i, j, clues.Clue(i, j));
        }
    }
    EXPECT_GT(noes, 0);
}

// The rules wake every dot and cell that a change concerns, so that they end where they
// would in any order: looking at all of them again decides nothing more. (The frame's cells
// once missed a change of the outside's colour class, and the grades came out too hard.)
template <TLocalRules R> int DecidedByLookingAgain(const TClueGrid& clues)
{
    TSearchState state(clues);
    state.EnqueueAll();
    if (!state.Propagate<R>() || state.Closed()) return 0;
    const int open = state.OpenEdgeCount();
    state.EnqueueAll();
    return state.Propagate<R>() ? open - state.OpenEdgeCount() : -1;
}

TEST(LevelSolver, TheRulesMissNothingThatLookingAgainWouldFind)
{
    std::mt19937_64 random(5);
    for (int n = 0; n < 600; ++n) {
        const int rows = 3 + static_cast<int>(random() % 8), cols = 3 + static_cast<int>(random() % 8);
        TClueGrid clues = MakeRandomLoop(rows, cols, random).Clues;
        const int keep = 30 + static_cast<int>(random() % 60);
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j)
                if (static_cast<int>(random() % 100) >= keep) clues.SetClue(i, j, kNoClue);
        ASSERT_EQ(DecidedByLookingAgain<lrCounting>(clues), 0) << LoopyDescription(clues);
        ASSERT_EQ(DecidedByLookingAgain<lrCorners>(clues), 0) << LoopyDescription(clues);
        ASSERT_EQ(DecidedByLookingAgain<lrAll>(clues), 0) << LoopyDescription(clues);
    }
    // The puzzle that showed it: the colours finish it at the hard level.
    EXPECT_EQ(LevelOf(ReadLoopyDescription("4x5t0:31a1b1a2c2a1131b")), std::optional(rfHard));
}

} // namespace
} // namespace quarvel::test
