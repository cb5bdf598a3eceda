// CountSolutions from a position part of the way to an answer: the clues plus the edges
// already known, against brute force that filters every loop of the board by them.
#include "brute_force.h"

#include "board/game.h"
#include "files/loopy_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace quarvel::test {
namespace {

// A 1 in two opposite corners of 2 x 2 cells: the square around either of the other two
// cells, and nothing else.
TClueGrid TwoSquares()
{
    TClueGrid clues(2, 2);
    clues.SetClue(1, 1, 1);
    clues.SetClue(2, 2, 1);
    return clues;
}

const TLoopEdges kAroundTopRight = {{2, 3}, {2, 5}, {1, 4}, {3, 4}};
const TLoopEdges kAroundBottomLeft = {{4, 1}, {4, 3}, {3, 2}, {5, 2}};

TEST(KnownEdges, ThePositionKeepsOnlyTheAnswersThatHoldIt)
{
    struct TCase {
        const char* what;
        TKnownEdges known;
        std::vector<TLoopEdges> answers;
    };
    const TCase cases[] = {
        {"nothing known", {}, {kAroundTopRight, kAroundBottomLeft}},
        {"a line that one answer has", {{{2, 3}, esLine}}, {kAroundTopRight}},
        {"a cross where the other has its line", {{{2, 3}, esCrossed}}, {kAroundBottomLeft}},
        {"lines and crosses of one answer", {{{4, 3}, esLine}, {{1, 4}, esCrossed}, {{5, 2}, esLine}},
            {kAroundBottomLeft}},
        {"a line that neither has", {{{2, 1}, esLine}}, {}},
        {"a line of each", {{{2, 3}, esLine}, {{4, 3}, esLine}}, {}},
        {"a line and a cross on one edge", {{{2, 3}, esLine}, {{2, 3}, esCrossed}}, {}},
        {"a whole loop that misses the clues",
            {{{2, 1}, esLine}, {{2, 3}, esLine}, {{1, 2}, esLine}, {{3, 2}, esLine}}, {}},
    };
    for (const TCase& c : cases) {
        const TSolveResult result = CountSolutions(TwoSquares(), c.known);
        EXPECT_EQ(result.Count, std::min<size_t>(c.answers.size(), 2)) << c.what;
        std::vector<TLoopEdges> found = result.Solutions;
        std::vector<TLoopEdges> expected = c.answers;
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << c.what;
    }
}

// A closed loop is the whole answer: a line beyond it, however far, makes a second loop.
TEST(KnownEdges, AKnownLoopIsAnAnswerOnlyWithoutALineBeyondIt)
{
    const TClueGrid clues(1, 4);
    const TLoopEdges square = {{2, 1}, {2, 3}, {1, 2}, {3, 2}}; // around cell (1, 1)
    TKnownEdges known;
    for (const TEdgePos& edge : square)
        known.push_back({edge, esLine});
    EXPECT_EQ(CountSolutions(clues, known).Solutions, std::vector<TLoopEdges> {square});
    known.push_back({{2, 9}, esLine}); // the right side of cell (1, 4)
    EXPECT_EQ(CountSolutions(clues, known).Count, scNone);
}

TEST(KnownEdges, NothingKnownCountsAsWithoutAPosition)
{
    const char* const puzzles[] = {
        "7x7t0:b3a23a222a3b2d123d03a2c23b2b223a22c", // one answer
        "7x7t0:b3a23a2c3b2d123d03a2c23b2b223a22c", // two clues fewer: several
        "4x4t0:3333333333333333", // none
    };
    for (const char* description : puzzles) {
        const TClueGrid clues = ReadLoopyDescription(description);
        const TSolveResult before = CountSolutions(clues);
        const TSolveResult after = CountSolutions(clues, TKnownEdges {});
        EXPECT_EQ(after.Count, before.Count) << description;
        EXPECT_EQ(after.Solutions, before.Solutions) << description;
        EXPECT_EQ(after.Nodes, before.Nodes) << description;
    }
}

TEST(KnownEdges, AnEdgeOffTheBoardOrAStateThatIsNoneIsARangeError)
{
    struct Bad {
        TKnownEdge edge;
        TErrorKind kind;
    };
    const Bad bad[] = {
        {{{2, 2}, esLine}, TErrorKind::NoEdgeAt}, // a cell
        {{{3, 3}, esLine}, TErrorKind::NoEdgeAt}, // a dot
        {{{0, 2}, esCrossed}, TErrorKind::NoEdgeAt}, // the ring above the board
        {{{2, 6}, esLine}, TErrorKind::NoEdgeAt}, // beyond the right side of 2 x 2 cells
        {{{6, 3}, esLine}, TErrorKind::NoEdgeAt}, // beyond the bottom
        {{{-1, 2}, esLine}, TErrorKind::NoEdgeAt},
        {{{2, 1}, esBlank}, TErrorKind::EdgeStateUnknown}, // an edge, but nothing known about it
        {{{2, 1}, 2}, TErrorKind::EdgeStateUnknown},
    };
    for (const Bad& b : bad) {
        const TKnownEdge& edge = b.edge;
        // After a contradiction too: the position is checked before anything is decided.
        const TKnownEdges known = {{{2, 3}, esLine}, {{2, 3}, esCrossed}, edge};
        EXPECT_THROW(CountSolutions(TwoSquares(), known), RangeError)
            << edge.Edge.Row << ", " << edge.Edge.Col;
        try {
            CountSolutions(TwoSquares(), known);
        } catch (const RangeError& error) {
            EXPECT_EQ(error.Info().Kind, b.kind) << edge.Edge.Row << ", " << edge.Edge.Col;
            EXPECT_EQ(error.Info().Numbers[0], edge.Edge.Row);
            EXPECT_EQ(error.Info().Numbers[1], edge.Edge.Col);
        }
    }
}

TEST(KnownEdges, APlayersPositionIsItsLinesAndCrossesInLoopOrder)
{
    auto game = std::make_unique<TGame>();
    LayOutBoard(*game, TwoSquares());
    game->RaiseEdge(3, 4);
    game->LowerEdge(4, 1);
    game->RaiseEdge(2, 5);
    game->LowerEdge(1, 2);
    game->RaiseEdge(2, 1);
    game->LowerEdge(2, 1); // a line taken back is blank again
    ASSERT_EQ(game->Board(2, 1).EdgeState(), esBlank);
    const TKnownEdges expected
        = {{{2, 5}, esLine}, {{4, 1}, esCrossed}, {{1, 2}, esCrossed}, {{3, 4}, esLine}};
    EXPECT_EQ(KnownEdgesOf(*game), expected);
    const TSolveResult result = CountSolutions(TwoSquares(), KnownEdgesOf(*game));
    EXPECT_EQ(result.Solutions, std::vector<TLoopEdges> {kAroundTopRight});
}

// Random positions: some edges of a loop (the clues' own or another), now and then one of
// them turned the other way.
TKnownEdges RandomPosition(const TAllLoops& all, std::mt19937& random)
{
    const TLoopEdges& loop = all.Loops()[random() % all.Loops().size()];
    const int share = static_cast<int>(random() % 60);
    TKnownEdges known;
    for (int row = 1; row <= 2 * all.Rows() + 1; ++row) {
        for (int col = 1 + row % 2; col <= 2 * all.Cols() + 1; col += 2) {
            if (static_cast<int>(random() % 100) >= share) continue;
            const TEdgePos edge {static_cast<int16_t>(row), static_cast<int16_t>(col)};
            const bool line = std::find(loop.begin(), loop.end(), edge) != loop.end();
            known.push_back({edge, line ? esLine : esCrossed});
        }
    }
    if (!known.empty() && random() % 4 == 0) {
        TKnownEdge& flipped = known[random() % known.size()];
        flipped.State = static_cast<int8_t>(-flipped.State);
    }
    std::shuffle(known.begin(), known.end(), random);
    return known;
}

bool Holds(const TLoopEdges& loop, const TKnownEdges& known)
{
    return std::all_of(known.begin(), known.end(), [&](const TKnownEdge& k) {
        const bool line = std::find(loop.begin(), loop.end(), k.Edge) != loop.end();
        return line == (k.State == esLine);
    });
}

TEST(KnownEdges, RandomPositionsAgreeWithBruteForce)
{
    std::mt19937 random(31337);
    const int sizes[][2] = {{3, 3}, {3, 4}, {2, 5}, {4, 3}};
    for (const auto& size : sizes) {
        const TAllLoops all(size[0], size[1]);
        for (int n = 0; n < 300; ++n) {
            const TClueGrid full = all.CluesOf(all.Loops()[random() % all.Loops().size()]);
            TClueGrid clues(size[0], size[1]);
            for (int i = 1; i <= size[0]; ++i)
                for (int j = 1; j <= size[1]; ++j)
                    if (random() % 3 != 0) clues.SetClue(i, j, full.Clue(i, j));
            const TKnownEdges known = RandomPosition(all, random);
            std::vector<const TLoopEdges*> holding = all.Matching(clues);
            std::erase_if(holding, [&](const TLoopEdges* loop) { return !Holds(*loop, known); });
            const TSolveResult result = CountSolutions(clues, known);
            ASSERT_EQ(static_cast<size_t>(result.Count), std::min<size_t>(holding.size(), 2))
                << LoopyDescription(clues) << " with " << known.size() << " edges known";
            for (const TLoopEdges& answer : result.Solutions)
                ASSERT_TRUE(
                    std::any_of(holding.begin(), holding.end(), [&](auto* h) { return *h == answer; }));
        }
    }
}

} // namespace
} // namespace quarvel::test
