// The author's assistant: the fewest clues that make an answer the only one (against brute
// force), the clues that fight each other, and the clues that can go.
#include "brute_force.h"

#include "files/loopy_description.h"
#include "solver/assistant.h"
#include "solver/generator.h"
#include "solver/level_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace quarvel::test {
namespace {

// A generated puzzle with clues taken out at random until it has several answers.
TClueGrid WithSeveralAnswers(const TAllLoops& all, uint64_t seed, TSymmetry symmetry = syNone)
{
    // The seed drives both the generator and the order in which clues are taken out, so a failing
    // case comes back with the same clues.
    TClueGrid clues = GeneratePuzzle({all.Rows(), all.Cols(), rfNormal, seed, symmetry}).Clues;
    std::mt19937_64 rng(seed);
    // Taking a clue out can only let more loops match, so this ends: a grid without clues is met
    // by every loop of the board. For the same reason clued is never empty where the remainder by
    // its size is taken.
    while (all.Matching(clues).size() < 2) {
        std::vector<TCellPos> clued;
        for (int i = 1; i <= clues.Rows(); ++i)
            for (int j = 1; j <= clues.Cols(); ++j)
                if (clues.Clue(i, j) != kNoClue) clued.push_back({i, j});
        const TCellPos cell = clued[rng() % clued.size()];
        // The whole orbit goes at once, so the clues that stay keep the symmetry that
        // ProposeAdditions is later asked for.
        for (const TCellPos& c : SymmetryOrbit(symmetry, clues.Rows(), clues.Cols(), cell))
            clues.SetClue(c.I, c.J, kNoClue);
    }
    return clues;
}

// The conflict's clues alone have no answer, as the exact solver counts, and leaving out any
// one of them gives one.
void ExpectNeedsEveryClue(const TClueGrid& clues, const TConflict& conflict)
{
    TClueGrid only(clues.Rows(), clues.Cols());
    for (const TCellPos& c : conflict.Cells)
        only.SetClue(c.I, c.J, clues.Clue(c.I, c.J));
    EXPECT_EQ(CountSolutions(only).Count, scNone) << LoopyDescription(only);
    for (const TCellPos& c : conflict.Cells) {
        TClueGrid less = only;
        less.SetClue(c.I, c.J, kNoClue);
        EXPECT_NE(CountSolutions(less).Count, scNone) << "without " << c.I << ", " << c.J;
    }
}

// Whether some `count` of the units (values from `answer`) leave it the only loop.
bool SomeFewerWould(const TAllLoops& all, const TClueGrid& clues,
    const std::vector<std::vector<TCellPos>>& units, const TClueGrid& target, size_t count, size_t from = 0)
{
    // The answer behind target meets every clue here, since each one added is copied from target,
    // so a single match must be that answer. Testing this before count makes count an upper limit
    // rather than an exact number.
    if (all.Matching(clues).size() == 1) return true;
    if (count == 0) return false;
    // Starting at from and passing on u + 1 tries each set of units once, in rising order: units 0
    // and 2 are tried together, but not again as 2 and 0.
    for (size_t u = from; u < units.size(); ++u) {
        TClueGrid more = clues;
        for (const TCellPos& c : units[u])
            more.SetClue(c.I, c.J, target.Clue(c.I, c.J));
        if (SomeFewerWould(all, more, units, target, count - 1, u + 1)) return true;
    }
    return false;
}

TEST(Assistant, TheFewestCluesToAddLeaveTheChosenAnswerAlone)
{
    // Quarter turns need a square board, hence 4 x 4 there. The boards stay small because both
    // TAllLoops and SomeFewerWould try everything.
    for (const auto& [rows, cols, symmetry] : {std::tuple {4, 4, syNone}, std::tuple {4, 5, syNone},
             std::tuple {4, 4, syHalf}, std::tuple {5, 4, syMirrorX}, std::tuple {4, 4, syQuarter}}) {
        const TAllLoops all(rows, cols);
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            const TClueGrid clues = WithSeveralAnswers(all, seed, symmetry);
            const std::vector<const TLoopEdges*> answers = all.Matching(clues);
            // The seed varies which answer is wanted: with two answers an odd seed takes the
            // second and an even one the first.
            const TLoopEdges& chosen = *answers[seed % answers.size()];
            const std::string what = LoopyDescription(clues) + " " + std::string(SymmetryName(symmetry));
            const TAdditions made = ProposeAdditions(clues, chosen, symmetry);
            ASSERT_TRUE(made.Possible) << what;
            ASSERT_FALSE(made.Clues.empty()) << what;
            TClueGrid after = clues;
            // A proposal may only fill empty cells; a clue that is already there must not be
            // replaced.
            for (const TClueAt& add : made.Clues) {
                EXPECT_EQ(clues.Clue(add.Cell.I, add.Cell.J), kNoClue) << what;
                after.SetClue(add.Cell.I, add.Cell.J, add.Clue);
            }
            const std::vector<const TLoopEdges*> left = all.Matching(after);
            ASSERT_EQ(left.size(), 1u) << what;
            EXPECT_EQ(*left[0], chosen) << what;
            // Orbits of empty cells: the places keep the symmetry, and no fewer would do.
            std::vector<std::vector<TCellPos>> units;
            size_t taken = 0;
            // A unit is what the author adds in one go: the empty cells of one orbit. Counting
            // units instead of clues makes the comparison fair under a symmetry, where one choice
            // may fill up to four cells with syQuarter.
            for (const std::vector<TCellPos>& orbit : SymmetryOrbits(symmetry, rows, cols)) {
                std::vector<TCellPos> empty;
                for (const TCellPos& c : orbit)
                    if (clues.Clue(c.I, c.J) == kNoClue) empty.push_back(c);
                if (empty.empty()) continue;
                // The first empty cell stands for its orbit; the loop below checks that the others
                // were filled or left along with it.
                const bool added = after.Clue(empty[0].I, empty[0].J) != kNoClue;
                for (const TCellPos& c : empty)
                    EXPECT_EQ(after.Clue(c.I, c.J) != kNoClue, added) << what;
                taken += added;
                units.push_back(empty);
            }
            // At least one clue was proposed, so with whole orbits filled taken is 1 or more and
            // the unsigned subtraction does not wrap. If three units were added, no choice of up
            // to two may be enough.
            EXPECT_FALSE(SomeFewerWould(all, clues, units, AnswerClues(rows, cols, chosen), taken - 1))
                << what;
        }
    }
}

// A board too large to list the other answers: the proposal leaves the answer alone, and
// none of its clues could be left out.
TEST(Assistant, OnALargeBoardNoneOfTheCluesProposedCouldGo)
{
    const TGeneratedPuzzle made = GeneratePuzzle({24, 26, rfNormal, 6});
    TClueGrid clues = made.Clues;
    // Spreads up to 30 removals over the odd rows, with a start column that shifts by row: row 1
    // starts at column 2, row 3 at 1 and row 5 at 3.
    int taken = 0;
    for (int i = 1; i <= 24 && taken < 30; i += 2)
        for (int j = 1 + i % 3; j <= 26 && taken < 30; j += 3)
            if (clues.Clue(i, j) != kNoClue) {
                clues.SetClue(i, j, kNoClue);
                ++taken;
            }
    // If the removals still left one answer there would be nothing to propose, so the setup is
    // checked first.
    ASSERT_EQ(CountSolutions(clues).Count, scSeveral);
    const TAdditions proposal = ProposeAdditions(clues, made.Answer);
    ASSERT_TRUE(proposal.Possible);
    ASSERT_FALSE(proposal.Clues.empty());
    TClueGrid after = clues;
    for (const TClueAt& add : proposal.Clues)
        after.SetClue(add.Cell.I, add.Cell.J, add.Clue);
    const TSolveResult alone = CountSolutions(after);
    ASSERT_EQ(alone.Count, scOne);
    // Each clue is taken out alone from the full proposal. This shows that none is spare, not that
    // no smaller set exists, which would be too much to search here.
    for (const TClueAt& add : proposal.Clues) {
        TClueGrid fewer = after;
        fewer.SetClue(add.Cell.I, add.Cell.J, kNoClue);
        EXPECT_EQ(CountSolutions(fewer).Count, scSeveral) << add.Cell.I << ", " << add.Cell.J;
    }
}

TEST(Assistant, AnAnswerAloneAlreadyNeedsNothing)
{
    const TGeneratedPuzzle made = GeneratePuzzle({5, 5, rfNormal, 2});
    // Nothing to add is reported as Possible with an empty list, so callers can tell it from a
    // failure.
    const TAdditions none = ProposeAdditions(made.Clues, made.Answer);
    EXPECT_TRUE(none.Possible);
    EXPECT_TRUE(none.Clues.empty());
}

// Whether the clues of `cells` alone have no answer while leaving out any one of them gives
// one, by brute force: what a conflict promises.
::testing::AssertionResult IsMinimalConflict(
    const TAllLoops& all, const TClueGrid& clues, const std::vector<TCellPos>& cells)
{
    TClueGrid only(clues.Rows(), clues.Cols());
    for (const TCellPos& c : cells)
        only.SetClue(c.I, c.J, clues.Clue(c.I, c.J));
    if (cells.empty()) return ::testing::AssertionFailure() << "no cells";
    if (!all.Matching(only).empty())
        return ::testing::AssertionFailure() << LoopyDescription(only) << " has an answer";
    for (const TCellPos& c : cells) {
        TClueGrid less = only;
        less.SetClue(c.I, c.J, kNoClue);
        if (all.Matching(less).empty())
            return ::testing::AssertionFailure()
                << LoopyDescription(only) << " has none without " << c.I << ", " << c.J;
    }
    return ::testing::AssertionSuccess();
}

// A clue changed to a wrong value: the set marked has no answer, and leaving out any one of
// its clues gives one.
TEST(Assistant, TheConflictHasNoAnswerAndEveryClueOfItCounts)
{
    int checked = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        TClueGrid clues = GeneratePuzzle({6, 7, rfNormal, seed}).Clues;
        std::mt19937_64 rng(seed);
        for (int tries = 0; tries < 50 && CountSolutions(clues).Count != scNone; ++tries) {
            const int i = 1 + static_cast<int>(rng() % 6), j = 1 + static_cast<int>(rng() % 7);
            if (clues.Clue(i, j) != kNoClue)
                clues.SetClue(i, j, static_cast<uint8_t>((clues.Clue(i, j) + 1 + rng() % 3) % 4));
        }
        if (CountSolutions(clues).Count != scNone) continue;
        const TConflict conflict = FindConflict(clues);
        ASSERT_FALSE(conflict.Cells.empty());
        ExpectNeedsEveryClue(clues, conflict);
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

// The same by brute force on small boards: a loop's clues, some hidden and one or two
// changed.
TEST(Assistant, EveryConflictIsMinimalByBruteForce)
{
    for (const auto& [rows, cols] : {std::pair {4, 4}, std::pair {4, 5}, std::pair {3, 6}}) {
        const TAllLoops all(rows, cols);
        std::mt19937_64 rng(static_cast<uint64_t>(10 * rows + cols));
        int checked = 0;
        for (int tries = 0; tries < 60; ++tries) {
            const TClueGrid answer = all.CluesOf(all.Loops()[rng() % all.Loops().size()]);
            TClueGrid clues = answer;
            for (int i = 1; i <= rows; ++i)
                for (int j = 1; j <= cols; ++j)
                    if (rng() % 3 == 0) clues.SetClue(i, j, kNoClue);
            for (uint64_t changes = 1 + rng() % 2; changes-- > 0;) {
                const int i = 1 + static_cast<int>(rng() % rows), j = 1 + static_cast<int>(rng() % cols);
                clues.SetClue(i, j, static_cast<uint8_t>((answer.Clue(i, j) + 1 + rng() % 3) % 4));
            }
            if (!all.Matching(clues).empty()) continue;
            EXPECT_TRUE(IsMinimalConflict(all, clues, FindConflict(clues).Cells)) << LoopyDescription(clues);
            ++checked;
        }
        EXPECT_GE(checked, 40);
    }
}

// Where the rules meet the contradiction of a clue changed on a large board, the clues
// around are not yet a conflict on their own: it takes most of the board, which every clue
// of it then needs.
TEST(Assistant, AConflictAcrossTheBoardGrowsFromWhereTheRulesMeetIt)
{
    const TGeneratedPuzzle made = GeneratePuzzle({30, 30, rfNormal, 3});
    TClueGrid clues = made.Clues;
    clues.SetClue(5, 9, 0); // a 2
    const TConflict conflict = FindConflict(clues);
    ASSERT_FALSE(conflict.Cancelled);
    const auto [top, bottom] = std::minmax_element(conflict.Cells.begin(), conflict.Cells.end(),
        [](const TCellPos& a, const TCellPos& b) { return a.I < b.I; });
    EXPECT_GE(bottom->I - top->I, 10);
    ExpectNeedsEveryClue(clues, conflict);
}

// A clue changed whose contradiction only probing sees, across the board: the sets are
// shrunk with probes only around those that told on the whole board, and the conflict must
// still have no answer and need every clue. On seed 58 some limited searches give up, and
// the conflict comes from the passes that leave those for later.
TEST(Assistant, AConflictThatOnlyProbingSeesStillNeedsEveryClue)
{
    for (const uint64_t seed : {29u, 58u}) {
        SCOPED_TRACE(seed);
        const TGeneratedPuzzle made = GeneratePuzzle({30, 30, rfNormal, seed});
        std::vector<TCellPos> clued;
        for (int i = 1; i <= 30; ++i)
            for (int j = 1; j <= 30; ++j)
                if (made.Clues.Clue(i, j) != kNoClue) clued.push_back({i, j});
        std::shuffle(clued.begin(), clued.end(), std::mt19937_64(seed)); // as assistant_figures
        TClueGrid clues = made.Clues;
        const TCellPos changed = clued.front();
        clues.SetClue(changed.I, changed.J, static_cast<uint8_t>((clues.Clue(changed.I, changed.J) + 2) % 4));
        const TConflict conflict = FindConflict(clues);
        ASSERT_FALSE(conflict.Cancelled);
        ASSERT_GE(conflict.Cells.size(), 20u);
        ExpectNeedsEveryClue(clues, conflict);
    }
}

TEST(Assistant, CluesWithAnAnswerHaveNoConflictAndAStoppedSearchSaysSo)
{
    const TGeneratedPuzzle made = GeneratePuzzle({6, 7, rfNormal, 1});
    EXPECT_TRUE(FindConflict(made.Clues).Cells.empty());
    EXPECT_TRUE(FindConflict(TClueGrid(5, 5)).Cells.empty());
    TClueGrid wrong = made.Clues;
    wrong.SetClue(1, 1, made.Clues.Clue(1, 1) == 0 ? 3 : 0);
    ASSERT_EQ(CountSolutions(wrong).Count, scNone);
    std::stop_source source;
    source.request_stop();
    const TConflict stopped = FindConflict(wrong, source.get_token());
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_TRUE(stopped.Cells.empty());

    // Stopped from another thread in the middle of a conflict across a large board.
    TClueGrid large = GeneratePuzzle({30, 30, rfNormal, 3}).Clues;
    large.SetClue(5, 9, 0);
    std::stop_source later;
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        later.request_stop();
    });
    EXPECT_TRUE(FindConflict(large, later.get_token()).Cancelled);
}

// From every clue of the answer: what can go keeps one answer and the level, and nothing
// left could go as well; with a symmetry the places stay symmetric.
TEST(Assistant, TheCluesThatCanGoKeepTheAnswerAndTheLevel)
{
    for (const auto& [size, level, symmetry] :
        {std::tuple {8, rfEasy, syNone}, std::tuple {10, rfNormal, syHalf}, std::tuple {9, rfHard, syQuarter},
            std::tuple {30, rfNormal, syNone}}) {
        // Only the answer of this puzzle is used. Its own clues are dropped for the full set, so
        // the level it was generated at does not matter.
        const TGeneratedPuzzle made = GeneratePuzzle({size, size, rfEasy, 4});
        const TClueGrid full = AnswerClues(size, size, made.Answer);
        const TRemovals removals = ProposeRemovals(full, level, symmetry);
        ASSERT_FALSE(removals.Cells.empty());
        TClueGrid after = full;
        for (const TCellPos& c : removals.Cells)
            after.SetClue(c.I, c.J, kNoClue);
        EXPECT_EQ(CountSolutions(after).Count, scOne);
        // One solver serves all the trials below: each orbit is taken out, tried and put back, so
        // every orbit is judged against the same final clues.
        TLevelSolver solver(after);
        EXPECT_TRUE(solver.Solves(level));
        for (const std::vector<TCellPos>& orbit : SymmetryOrbits(symmetry, size, size)) {
            const bool clued = after.Clue(orbit[0].I, orbit[0].J) != kNoClue;
            for (const TCellPos& c : orbit)
                EXPECT_EQ(after.Clue(c.I, c.J) != kNoClue, clued);
            if (!clued) continue;
            for (const TCellPos& c : orbit)
                solver.SetClue(c.I, c.J, kNoClue);
            // Removal goes by whole orbits, so it is the orbit that must be needed at this level,
            // not each clue by itself.
            EXPECT_FALSE(solver.Solves(level)) << orbit[0].I << ", " << orbit[0].J << " could go too";
            for (const TCellPos& c : orbit)
                solver.SetClue(c.I, c.J, after.Clue(c.I, c.J));
        }
    }
}

} // namespace
} // namespace quarvel::test
