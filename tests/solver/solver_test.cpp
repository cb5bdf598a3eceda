// CountSolutions on boards too large for brute force, where the answer is known by
// construction: the generator's puzzles (one answer each), boards without clues, clues
// that no loop can meet. Every answer the solver returns is checked with the board's own
// solved test, which shares no code with the solver.
#include "board/game.h"
#include "files/loopy_description.h"
#include "solver/solution_game.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace quarvel::test {
namespace {

// Every answer is a single loop meeting the clues, and two answers differ.
::testing::AssertionResult AnswersHold(const TClueGrid& clues, const TSolveResult& result)
{
    auto game = std::make_unique<TGame>();
    for (const TLoopEdges& loop : result.Solutions) {
        LayOutBoard(*game, clues);
        PlaceSolution(*game, loop);
        if (game->MetCount < game->ClueCount || !game->IsSingleLoop())
            return ::testing::AssertionFailure() << "an answer is not a single loop meeting the clues";
        game->ClearTrace();
    }
    if (result.Solutions.size() == 2 && result.Solutions[0] == result.Solutions[1])
        return ::testing::AssertionFailure() << "the two answers are the same";
    return ::testing::AssertionSuccess();
}

// Puzzles made by Simon Tatham's Loopy (sgt-loopy --generate), each with one answer, from
// the easy level to the hard one.
const char* const kGenerated[] = {
    "7x7t0:b3a23a222a3b2d123d03a2c23b2b223a22c",
    "10x10t0:3a23a3b20a1a0c12a21122212c2g32a2b2a1a32231a0b2c2a1c132f3a3c1a2a2b22b3a1322",
    "20x15t0:1a2d3a3d3a3a3c20232b1322b122b3a3a2e3b22c23a2c31b2c12a22a3a2233b3d2c12a3a2b2a1a12b2a2a321b2a2"
    "3c3a3b22a1a2c22a12e13b2a1a3b222b2b1c1b13i1b3a21a1b3111a112b3b1311b3a1c3a1a2a3c1c333b2c2d2a32112d2"
    "31131a122d3b2a2b32b33b23a2a3",
    "15x25t0:a322b322b3a2c0a2a3a22b2123e3b22c311c2b2f2a1222a1a11a2113a11c3a1b1013a2d2a21c1c3a232d223a3e0"
    "a2a2a12a123d32e3c13a2c2211a3b2223b1b2a2a2b2a12c1a3a2b333a22c2h22a12c3a11b2a2a22212b3a3c3b322f3h1b"
    "3a2e1d2a2a2a222a3b2a3a13b012e3232a33a222a011a22g1b3a32a21d11a2g1333a32c3",
};

TEST(Solver, GeneratedPuzzlesHaveExactlyTheirOneAnswer)
{
    for (const char* description : kGenerated) {
        const TClueGrid clues = ReadLoopyDescription(description);
        const TSolveResult result = CountSolutions(clues);
        EXPECT_EQ(result.Count, scOne) << description;
        ASSERT_EQ(result.Solutions.size(), 1u) << description;
        EXPECT_TRUE(AnswersHold(clues, result)) << description;
    }
}

// One clue less may or may not leave the answer unique, but the old answer stays one of
// them; one clue more than the answer allows leaves none.
TEST(Solver, EditingAGeneratedPuzzleKeepsTheCountConsistent)
{
    const TClueGrid clues = ReadLoopyDescription(kGenerated[1]);
    const TLoopEdges answer = CountSolutions(clues).Solutions.at(0);
    for (int i = 1; i <= clues.Rows(); ++i) {
        for (int j = 1; j <= clues.Cols(); ++j) {
            if (clues.Clue(i, j) == kNoClue) continue;
            TClueGrid fewer = clues;
            fewer.SetClue(i, j, kNoClue);
            const TSolveResult loosened = CountSolutions(fewer);
            ASSERT_NE(loosened.Count, scNone);
            ASSERT_TRUE(AnswersHold(fewer, loosened));
            if (loosened.Count == scOne) {
                EXPECT_EQ(loosened.Solutions[0], answer);
            }
            TClueGrid wrong = clues;
            wrong.SetClue(i, j, static_cast<uint8_t>((clues.Clue(i, j) + 2) % 4));
            EXPECT_NE(CountSolutions(wrong).Solutions, std::vector<TLoopEdges> {answer});
        }
    }
}

TEST(Solver, BoardsWithoutCluesHaveSeveralAnswersExceptOneCell)
{
    const TSolveResult single = CountSolutions(TClueGrid(1, 1));
    EXPECT_EQ(single.Count, scOne); // the four sides of the one cell
    EXPECT_EQ(single.Solutions.at(0), (TLoopEdges {{2, 1}, {2, 3}, {1, 2}, {3, 2}}));
    const int sizes[][2] = {{1, 2}, {2, 1}, {3, 3}, {31, 45}, {125, 125}, {1, 125}};
    for (const auto& size : sizes) {
        const TClueGrid clues(size[0], size[1]);
        const TSolveResult result = CountSolutions(clues);
        EXPECT_EQ(result.Count, scSeveral) << size[0] << "x" << size[1];
        EXPECT_TRUE(AnswersHold(clues, result)) << size[0] << "x" << size[1];
    }
}

TClueGrid Filled(int rows, int cols, uint8_t clue)
{
    TClueGrid clues(rows, cols);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            clues.SetClue(i, j, clue);
    return clues;
}

TEST(Solver, CluesThatNoLoopMeetsHaveNone)
{
    // A 3 in the corner of a board of 0s keeps only its two outer sides.
    TClueGrid cornered = Filled(50, 64, 0);
    cornered.SetClue(1, 1, 3);
    // Two clues on either side of a column of 0s, which no line can cross: each clue alone
    // has answers, together they have none, and only the whole board shows it.
    TClueGrid walled(40, 41);
    for (int i = 1; i <= 40; ++i)
        walled.SetClue(i, 21, 0);
    walled.SetClue(20, 3, 3);
    walled.SetClue(20, 39, 3);
    // Every cell a 0, or every cell a 3: no line at all, or no room for a loop.
    for (const TClueGrid& clues : {cornered, walled, Filled(125, 125, 0), Filled(7, 9, 3)}) {
        const TSolveResult result = CountSolutions(clues);
        EXPECT_EQ(result.Count, scNone) << LoopyDescription(clues).substr(0, 40);
        EXPECT_TRUE(result.Solutions.empty());
    }
}

TEST(Solver, TheSameCluesGiveTheSameAnswersInTheSameOrder)
{
    TClueGrid clues = ReadLoopyDescription(kGenerated[3]);
    for (int i = 1; i <= clues.Rows(); i += 2)
        for (int j = 1; j <= clues.Cols(); j += 3)
            clues.SetClue(i, j, kNoClue); // a third of the clues gone: several answers
    const TSolveResult first = CountSolutions(clues);
    const TSolveResult second = CountSolutions(clues);
    EXPECT_EQ(first.Count, scSeveral);
    EXPECT_EQ(first.Solutions, second.Solutions);
    EXPECT_EQ(first.Nodes, second.Nodes);
}

TEST(Solver, AStopRequestedBeforeTheCallEndsItWithoutAnAnswer)
{
    std::stop_source source;
    source.request_stop();
    const TSolveResult result = CountSolutions(ReadLoopyDescription(kGenerated[3]), source.get_token());
    EXPECT_TRUE(result.Cancelled);
    EXPECT_TRUE(result.Solutions.empty());
}

// From another thread the request may come before or after the answer; either way the
// call returns, and what it returns is either marked cancelled or the whole answer.
TEST(Solver, AStopFromAnotherThreadEndsTheCallOrComesTooLate)
{
    TClueGrid clues(125, 125);
    for (int i = 1; i <= 125; i += 3)
        for (int j = 1 + i % 4; j <= 125; j += 5)
            clues.SetClue(i, j, static_cast<uint8_t>(1 + (i + j) % 3));
    std::stop_source source;
    TSolveResult result;
    std::jthread worker([&] { result = CountSolutions(clues, source.get_token()); });
    source.request_stop();
    worker.join();
    if (!result.Cancelled) {
        EXPECT_TRUE(AnswersHold(clues, result));
    }
}

TEST(Solver, DifferingEdgesAreTheSymmetricDifferenceInLoopOrder)
{
    const TLoopEdges left = {{2, 1}, {2, 3}, {1, 2}, {3, 2}}; // around cell (1, 1)
    const TLoopEdges both = {{2, 1}, {2, 5}, {1, 2}, {1, 4}, {3, 2}, {3, 4}}; // around (1, 1) and (1, 2)
    EXPECT_EQ(DifferingEdges(left, both), (std::vector<TEdgePos> {{2, 3}, {2, 5}, {1, 4}, {3, 4}}));
    EXPECT_EQ(DifferingEdges(both, left), DifferingEdges(left, both));
    EXPECT_TRUE(DifferingEdges(both, both).empty());
}

} // namespace
} // namespace quarvel::test
