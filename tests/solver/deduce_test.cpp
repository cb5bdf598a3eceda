// Deduce: the rules without search, family by family. What each family finds on the
// patterns it is named for, the weakest family that finishes a puzzle, the tag of every
// forced edge, and soundness against brute force, of the trial's sweep as well.
#include "brute_force.h"

#include "files/loopy_description.h"
#include "solver/deduce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace quarvel::test {
namespace {

// The tables below give edges on a doubled grid: cell (i, j) has its centre at (2i, 2j), dots have
// both coordinates odd, and an edge has one odd and one even. So cell (2, 2) is centred at (4, 4),
// and its sides are (3, 4), (5, 4), (4, 3) and (4, 5).
constexpr int8_t X = esCrossed;
constexpr int8_t L = esLine;

// Rows of clues, '.' for a cell without one.
TClueGrid Grid(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and no row may be longer
    // than the first. Cells are numbered from 1, hence the + 1 on both indices.
    TClueGrid clues(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            if (rows[i][j] != '.')
                clues.SetClue(
                    static_cast<int>(i) + 1, static_cast<int>(j) + 1, static_cast<uint8_t>(rows[i][j] - '0'));
    return clues;
}

// A null result means that the deduction left the edge undecided. Otherwise the pointer goes into
// deduction.Forced, so the deduction must outlive it; callers keep theirs in a named variable.
const TForcedEdge* Found(const TDeduction& deduction, TEdgePos edge)
{
    const auto it = std::find_if(deduction.Forced.begin(), deduction.Forced.end(),
        [&](const TForcedEdge& forced) { return forced.Edge == edge; });
    return it == deduction.Forced.end() ? nullptr : &*it;
}

// A loop lists only the edges it runs along, so an edge missing from the list counts as crossed.
int8_t StateIn(const TLoopEdges& loop, TEdgePos edge)
{
    return std::find(loop.begin(), loop.end(), edge) != loop.end() ? esLine : esCrossed;
}

// The family is used as an index, so its values must run from 0 in the order of these names. The
// tests step through families with ++ and - 1 and need the same order.
std::string Name(TRuleFamily family)
{
    const char* const names[] = {"easy", "normal", "hard", "expert"};
    return names[family];
}

// Each case runs twice: the named family must force the listed edges with the listed states, and
// the family just below must leave every one of them undecided.
TEST(Deduce, EachFamilyFindsItsPatternsAndTheOneBelowDoesNot)
{
    struct TCase {
        const char* what;
        std::vector<std::string> grid;
        // Edges already decided when the deduction starts.
        TKnownEdges known;
        TRuleFamily family;
        // Edges that must be among the forced ones. The list need not be complete, and further
        // forced edges do not fail the case.
        TKnownEdges forced;
    };
    // For the 3 beside a 0, the 0 in cell (2, 3) crosses their shared side (4, 5), and the 3 needs
    // all three sides left. For the loop that must not close, three sides of cell (1, 1) are lines
    // and (2, 3) would complete it, but the line at (2, 7) would stay outside, so (2, 3) is
    // crossed.
    const TCase cases[] = {
        {"a 0 crosses its four sides", {"...", ".0.", "..."}, {}, rfEasy,
            {{{4, 3}, X}, {{4, 5}, X}, {{3, 4}, X}, {{5, 4}, X}}},
        {"a 3 raises the three sides a 0 leaves it", {"...", ".30", "..."}, {}, rfEasy,
            {{{4, 5}, X}, {{3, 4}, L}, {{5, 4}, L}, {{4, 3}, L}}},
        {"a dot with two lines crosses the others", {"..", ".."}, {{{2, 3}, L}, {{3, 2}, L}}, rfEasy,
            {{{3, 4}, X}, {{4, 3}, X}}},
        {"a loop does not close while other lines remain", {"..."},
            {{{2, 1}, L}, {{1, 2}, L}, {{3, 2}, L}, {{2, 7}, L}}, rfEasy, {{{2, 3}, X}}},
        {"a 3 in a corner", {"3..", "...", "..."}, {}, rfNormal, {{{2, 1}, L}, {{1, 2}, L}}},
        {"a 1 in a corner", {"..1", "...", "..."}, {}, rfNormal, {{{1, 6}, X}, {{2, 7}, X}}},
        {"a 3 whose corner the crosses close", {"...", ".3.", "..."}, {{{3, 2}, X}, {{2, 3}, X}}, rfNormal,
            {{{3, 4}, L}, {{4, 3}, L}}},
        // The corner pairs do not see these: each takes a loop that would close around the two.
        {"two 3s side by side", {"....", ".33.", "...."}, {}, rfNormal, {{{4, 3}, L}, {{4, 7}, L}}},
        {"two 3s side by side and a clue away from them", {".....", ".....", ".33..", ".....", "....1"}, {},
            rfNormal, {{{6, 3}, L}, {{6, 7}, L}, {{6, 5}, L}}},
        {"two 3s one above the other and a clue away from them", {"....", ".3..", ".3..", "....", "...1"}, {},
            rfNormal, {{{3, 4}, L}, {{7, 4}, L}, {{5, 4}, L}}},
        {"two 3s on a diagonal", {"....", ".3..", "..3.", "...."}, {}, rfNormal,
            {{{3, 4}, L}, {{4, 3}, L}, {{7, 6}, L}, {{6, 7}, L}}},
    };
    for (const TCase& c : cases) {
        const TClueGrid clues = Grid(c.grid);
        const TDeduction deduction = Deduce(clues, c.known, c.family);
        EXPECT_FALSE(deduction.Contradiction) << c.what;
        for (const TKnownEdge& expected : c.forced) {
            const TForcedEdge* forced = Found(deduction, expected.Edge);
            // This has to be an ASSERT, because the pointer is dereferenced right after it.
            ASSERT_NE(forced, nullptr)
                << c.what << ": (" << expected.Edge.Row << ", " << expected.Edge.Col << ")";
            EXPECT_EQ(forced->State, expected.State) << c.what;
        }
        // No family lies below easy, so there is no weaker run to compare with.
        if (c.family == rfEasy) continue;
        const TDeduction weaker = Deduce(clues, c.known, TRuleFamily(c.family - 1));
        // The weaker family may force other edges, so the listed ones are looked up one by one
        // instead of expecting an empty result.
        for (const TKnownEdge& expected : c.forced)
            EXPECT_EQ(Found(weaker, expected.Edge), nullptr)
                << c.what << " by " << Name(TRuleFamily(c.family - 1));
    }
}

// Two 3s alone on the board may be the whole answer, the loop around both, or part of a
// larger loop: the edge between them is a line in some answers and crossed in others.
TEST(Deduce, TwoThreesAloneLeaveTheEdgeBetweenThemOpen)
{
    const TClueGrid clues = Grid({"....", ".33.", "...."});
    // The premise is checked first: with a single answer, a strong family could rightly decide the
    // edge.
    ASSERT_EQ(CountSolutions(clues).Count, scSeveral);
    for (int family = rfEasy; family <= rfExpert; ++family) {
        const TDeduction deduction = Deduce(clues, {}, TRuleFamily(family));
        EXPECT_FALSE(deduction.Contradiction) << Name(TRuleFamily(family));
        // (4, 5) is the side shared by cells (2, 2) and (2, 3). In the table above, a far clue
        // settles the same kind of edge: the small loop around both 3s would miss the 1, so the
        // edge between them must be a line.
        EXPECT_EQ(Found(deduction, {4, 5}), nullptr) << Name(TRuleFamily(family));
    }
}

struct TGraded {
    const char* puzzle;
    TRuleFamily weakest; // the weakest family that finishes it
};

// One puzzle for each family, weakest first. The stop test picks its puzzle by index, so the order
// matters there too.
const TGraded kGraded[] = {
    {"4x4t0:0023a2a1a112a32a", rfEasy},
    {"7x7t0:b3a23a222a3b2d123d03a2c23b2b223a22c", rfNormal}, // sgt-loopy
    {"5x4t0:a21c1a1320b32221a", rfHard},
    {"5x4t0:3a1b2b32b22b1a3a", rfExpert},
};

TEST(Deduce, EachFamilyFinishesPuzzlesTheOneBelowCannot)
{
    for (const TGraded& g : kGraded) {
        const TClueGrid clues = ReadLoopyDescription(g.puzzle);
        const TSolveResult answer = CountSolutions(clues);
        // Solutions[0] is read below, so the test cannot go on without an answer. Having just one
        // also makes it the only position a sound deduction can end in.
        ASSERT_EQ(answer.Count, scOne) << g.puzzle;
        const TDeduction deduction = Deduce(clues, {}, g.weakest);
        // The count below is (rows + 1) * cols horizontal edges plus rows * (cols + 1) vertical
        // ones; a 4 x 4 board has 20 + 20 = 40.
        EXPECT_TRUE(deduction.Decided) << g.puzzle;
        EXPECT_FALSE(deduction.Contradiction) << g.puzzle;
        // Every edge of the board once, each as in the answer.
        EXPECT_EQ(deduction.Forced.size(),
            static_cast<size_t>(2 * clues.Rows() * clues.Cols() + clues.Rows() + clues.Cols()));
        for (const TForcedEdge& forced : deduction.Forced)
            ASSERT_EQ(forced.State, StateIn(answer.Solutions[0], forced.Edge)) << g.puzzle;
        if (g.weakest != rfEasy) {
            EXPECT_FALSE(Deduce(clues, {}, TRuleFamily(g.weakest - 1)).Decided) << g.puzzle;
        }
    }
}

// Each level goes the same way as the one below for as long as that one finds anything.
TEST(Deduce, AStrongerFamilyGoesOnWhereAWeakerStops)
{
    for (const TGraded& g : kGraded) {
        const TClueGrid clues = ReadLoopyDescription(g.puzzle);
        for (int family = rfNormal; family <= rfExpert; ++family) {
            const TDeduction weaker = Deduce(clues, {}, TRuleFamily(family - 1));
            const TDeduction stronger = Deduce(clues, {}, TRuleFamily(family));
            // The size check must come first and must stop the test: std::equal reads as many
            // elements from the stronger list as the weaker one has, and would run past the end of
            // a shorter list.
            ASSERT_GE(stronger.Forced.size(), weaker.Forced.size())
                << g.puzzle << " " << Name(TRuleFamily(family));
            // The weaker list must be a prefix of the stronger one, with the same edges in the
            // same order, not merely a subset.
            EXPECT_TRUE(std::equal(weaker.Forced.begin(), weaker.Forced.end(), stronger.Forced.begin()))
                << g.puzzle << " " << Name(TRuleFamily(family));
            for (const TForcedEdge& forced : stronger.Forced)
                EXPECT_LE(forced.Family, family);
        }
    }
}

// The tag of a forced edge names the weakest family that finds it from the position just
// before it: from there that family decides it, and the one below decides nothing at all.
::testing::AssertionResult TagsAreTheWeakestFamilies(const TClueGrid& clues)
{
    const TDeduction deduction = Deduce(clues, {}, rfExpert);
    // The position to replay from. It grows by one edge a round, so each check sees just what was
    // known when that edge was forced.
    TKnownEdges before;
    for (const TForcedEdge& forced : deduction.Forced) {
        const auto fail = [&] {
            return ::testing::AssertionFailure()
                << LoopyDescription(clues) << ": (" << forced.Edge.Row << ", " << forced.Edge.Col
                << ") tagged " << Name(forced.Family);
        };
        // The edge need not come first in this new run, but it must appear with the same state.
        const TDeduction again = Deduce(clues, before, forced.Family);
        const TForcedEdge* found = Found(again, forced.Edge);
        if (found == nullptr || found->State != forced.State) return fail() << " is not found by that family";
        // Any edge found by the family below is a failure, even a different one, since the weaker
        // rules should have been used up before this family was tried.
        if (forced.Family != rfEasy && !Deduce(clues, before, TRuleFamily(forced.Family - 1)).Forced.empty())
            return fail() << ", but the family below goes on";
        // Added only after both checks; earlier, the edge would be part of the position it is
        // meant to be deduced from.
        before.push_back({forced.Edge, forced.State});
    }
    return ::testing::AssertionSuccess();
}

TEST(Deduce, TheTagOfAnEdgeIsTheWeakestFamilyThatFindsIt)
{
    for (const TGraded& g : kGraded)
        EXPECT_TRUE(TagsAreTheWeakestFamilies(ReadLoopyDescription(g.puzzle)));
    // A fixed seed gives the same boards on every run, so a failure can be repeated.
    std::mt19937 random(99);
    const TAllLoops all(4, 4);
    for (int n = 0; n < 40; ++n) {
        const TClueGrid full = all.CluesOf(all.Loops()[random() % all.Loops().size()]);
        // Each clue of a real loop is kept with a chance of one half, so every grid has at least
        // one answer, though perhaps several.
        TClueGrid clues(4, 4);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                if (random() % 2) clues.SetClue(i, j, full.Clue(i, j));
        ASSERT_TRUE(TagsAreTheWeakestFamilies(clues));
    }
}

TEST(Deduce, AContradictionIsReportedByTheFamilyThatSeesIt)
{
    struct TCase {
        const char* what;
        std::vector<std::string> grid;
        TKnownEdges known;
        // The weakest family that reports the contradiction; the stronger ones must report it too.
        TRuleFamily family;
    };
    // In the case of the loop that misses a clue, the four lines close around cell (1, 1), while
    // the 2 sits in cell (2, 2) and touches none of them. The case without lines shows that an
    // empty board does not count as an answer.
    const TCase cases[] = {
        {"a line beside a 0", {"0."}, {{{2, 3}, L}}, rfEasy},
        {"three lines at a dot", {"..", ".."}, {{{2, 3}, L}, {{4, 3}, L}, {{3, 2}, L}}, rfEasy},
        {"a line and a cross on one edge", {"..", ".."}, {{{2, 3}, L}, {{2, 3}, X}}, rfEasy},
        {"a loop closed beside a clue it misses", {"..", ".2"},
            {{{2, 1}, L}, {{2, 3}, L}, {{1, 2}, L}, {{3, 2}, L}}, rfEasy},
        {"no line at all", {"."}, {{{2, 1}, X}, {{2, 3}, X}, {{1, 2}, X}, {{3, 2}, X}}, rfEasy},
        {"clues only corner pairs refute", {"113", "...", "0.."}, {}, rfNormal},
        {"clues only colours refute", {"...", "021", "..."}, {}, rfHard},
        {"clues only a trial refutes", {"323", "...", "..1"}, {}, rfExpert},
    };
    for (const TCase& c : cases) {
        const TClueGrid clues = Grid(c.grid);
        // The solver confirms that no answer exists, so a report of a contradiction is right
        // whichever family makes it.
        ASSERT_EQ(CountSolutions(clues, c.known).Count, scNone) << c.what;
        for (int family = rfEasy; family <= rfExpert; ++family) {
            const TDeduction deduction = Deduce(clues, c.known, TRuleFamily(family));
            // Checked in both directions: families below the named one must not report it, and
            // those from it upwards must.
            EXPECT_EQ(deduction.Contradiction, family >= c.family)
                << c.what << " by " << Name(TRuleFamily(family));
            // Holds for every family: a contradiction is not a finish, and a family that misses it
            // must not claim to have decided the board.
            EXPECT_FALSE(deduction.Decided) << c.what;
        }
    }
}

TEST(Deduce, AStopBeforeTheCallAndAnEdgeOffTheBoard)
{
    std::stop_source source;
    // Requested before the call, so the result does not depend on timing.
    source.request_stop();
    const TClueGrid clues = ReadLoopyDescription(kGraded[3].puzzle);
    EXPECT_TRUE(Deduce(clues, {}, rfExpert, source.get_token()).Cancelled);
    // Both coordinates of (3, 3) are odd, which makes it a dot and not an edge.
    EXPECT_THROW(Deduce(clues, {{{3, 3}, esLine}}), RangeError);
}

// Every family against brute force: from clues of a random loop with some hidden, and a
// position of some edges of one of the answers, an edge a family forces has that state in
// every loop that meets the clues and keeps the position.
TEST(Deduce, EveryFamilyIsSoundOnRandomSmallPuzzles)
{
    std::mt19937 random(4242);
    const int sizes[][2] = {{3, 3}, {4, 4}, {3, 5}, {4, 3}, {2, 6}};
    int checked = 0;
    for (const auto& size : sizes) {
        const TAllLoops all(size[0], size[1]);
        for (int n = 0; n < 120; ++n) {
            const TClueGrid full = all.CluesOf(all.Loops()[random() % all.Loops().size()]);
            TClueGrid clues(size[0], size[1]);
            // Half of them keep every 3, so that the patterns of 3s have their chance.
            const int keep = 10 + static_cast<int>(random() % 80);
            const int keepThrees = random() % 2 ? 100 : keep;
            for (int i = 1; i <= size[0]; ++i)
                for (int j = 1; j <= size[1]; ++j)
                    if (static_cast<int>(random() % 100) < (full.Clue(i, j) == 3 ? keepThrees : keep))
                        clues.SetClue(i, j, full.Clue(i, j));
            std::vector<const TLoopEdges*> answers = all.Matching(clues);
            const TLoopEdges& chosen = *answers[random() % answers.size()];
            TKnownEdges known;
            const int share = static_cast<int>(random() % 40);
            for (int row = 1; row <= 2 * size[0] + 1; ++row)
                for (int col = 1 + row % 2; col <= 2 * size[1] + 1; col += 2)
                    if (static_cast<int>(random() % 100) < share) {
                        const TEdgePos edge {static_cast<int16_t>(row), static_cast<int16_t>(col)};
                        known.push_back({edge, StateIn(chosen, edge)});
                    }
            std::erase_if(answers, [&](const TLoopEdges* loop) {
                return std::any_of(known.begin(), known.end(),
                    [&](const TKnownEdge& k) { return StateIn(*loop, k.Edge) != k.State; });
            });
            for (int family = rfEasy; family <= rfExpert; ++family) {
                const TDeduction deduction = Deduce(clues, known, TRuleFamily(family));
                ASSERT_FALSE(deduction.Contradiction)
                    << LoopyDescription(clues) << " by " << Name(TRuleFamily(family));
                for (const TForcedEdge& forced : deduction.Forced)
                    for (const TLoopEdges* answer : answers)
                        ASSERT_EQ(forced.State, StateIn(*answer, forced.Edge))
                            << LoopyDescription(clues) << " by " << Name(TRuleFamily(family)) << " at ("
                            << forced.Edge.Row << ", " << forced.Edge.Col << ")";
                if (deduction.Decided) {
                    ASSERT_EQ(answers.size(), 1u) << LoopyDescription(clues);
                }
                ++checked;
            }
            // The trial's sweep, all of it and the few edges nearest a corner.
            const std::vector<TRefutedEdge> refuted = Refutations(clues, known, {1, 2});
            for (const TRefutedEdge& edge : refuted)
                for (const TLoopEdges* answer : answers)
                    ASSERT_EQ(edge.Move.State, StateIn(*answer, edge.Move.Edge))
                        << LoopyDescription(clues) << " by the sweep at (" << edge.Move.Edge.Row << ", "
                        << edge.Move.Edge.Col << ")";
            ASSERT_TRUE(std::is_sorted(refuted.begin(), refuted.end(),
                [](const TRefutedEdge& a, const TRefutedEdge& b) { return a.Decided < b.Decided; }));
            ASSERT_LE(Refutations(clues, known, {1, 2}, 3).size(), std::min<size_t>(refuted.size(), 3));
        }
    }
    EXPECT_EQ(checked, 5 * 120 * 4);
}

} // namespace
} // namespace quarvel::test
