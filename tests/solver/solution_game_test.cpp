// An answer placed on the board as the solved handling would leave it.
#include "board/clue_grid.h"
#include "board/game.h"
#include "files/puzzle_text.h"
#include "solver/solution_game.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarvel::test {
namespace {

// Builds a fresh game for each caller, so a test may overwrite cells without affecting the others.
// The 2s sit on one diagonal, and the other two cells carry no clue.
std::unique_ptr<TGame> Game901()
{
    TClueGrid clues(2, 2);
    clues.SetClue(1, 1, 2);
    clues.SetClue(2, 2, 2);
    auto game = std::make_unique<TGame>();
    LayOutBoard(*game, clues);
    return game;
}

// Cell (i, j) lies at (2i, 2j), so an even row with an odd column is a vertical edge. Every cell
// has two sides on this outline, which meets both 2s.
const TLoopEdges kOutline = {{2, 1}, {2, 5}, {4, 1}, {4, 5}, {1, 2}, {1, 4}, {5, 2}, {5, 4}};

TEST(SolutionGame, TheAnswerIsRaisedVerticalFirstAndTheRestCrossed)
{
    const std::unique_ptr<TGame> game = Game901();
    PlaceSolution(*game, kOutline);
    EXPECT_TRUE(game->MetCount >= game->ClueCount && game->IsSingleLoop());
    // The 12 moves are the eight outline edges in the order of kOutline, ending in 0, then the
    // four inner edges, ending in 1.
    EXPECT_EQ(PuzzleFileText(*game, true),
        "   2   2\r\n2.\r\n.2\r\n  12 0\r\n"
        "   2   1   0\r\n   2   5   0\r\n   4   1   0\r\n   4   5   0\r\n"
        "   1   2   0\r\n   1   4   0\r\n   5   2   0\r\n   5   4   0\r\n"
        "   2   3   1\r\n   4   3   1\r\n   3   2   1\r\n   3   4   1\r\n");
}

TEST(SolutionGame, ALoopTheRulesRefuseIsAnErrorNotAHalfDrawnBoard)
{
    const std::unique_ptr<TGame> game = Game901();
    game->Board(2, 4).Value = 0; // cell (1, 2) now a 0: the outline runs beside it
    game->ResetPlay();
    try {
        PlaceSolution(*game, kOutline);
        ADD_FAILURE() << "the outline was placed";
    } catch (const QuarvelError& error) {
        // The first edge, (2, 1), borders no 0; the second, (2, 5), is the right side of cell (1,
        // 2), so the refusal names it.
        EXPECT_STREQ(error.what(), "The move rules refuse a line of the answer at (2, 5)");
        EXPECT_EQ(error.Info().Kind, TErrorKind::AnswerLineRefused);
        EXPECT_EQ(error.Info().Numbers, (std::vector<long long> {2, 5}));
    }
    try {
        PlaceSolution(*game, {{3, 3}}); // a dot, not an edge
        ADD_FAILURE() << "the dot was placed";
    } catch (const QuarvelError& error) {
        EXPECT_EQ(error.Info().Kind, TErrorKind::AnswerEdgeNotBlank);
        EXPECT_EQ(error.Info().Numbers, (std::vector<long long> {3, 3}));
    }
}

TEST(SolutionGame, CluesOfABoardReadOnlyItsCells)
{
    const std::unique_ptr<TGame> game = Game901();
    // Board position (4, 2) is cell (2, 1), which has no clue; CluesOf must give kNoClue there,
    // not 9.
    game->Board(4, 2).Value = 9; // a stray byte, as a hand-made file may leave
    PlaceSolution(*game, kOutline);
    const TClueGrid clues = CluesOf(*game);
    EXPECT_EQ(clues.Clue(1, 1), 2);
    EXPECT_EQ(clues.Clue(1, 2), kNoClue);
    EXPECT_EQ(clues.Clue(2, 1), kNoClue);
    EXPECT_EQ(clues.Clue(2, 2), 2);
}

} // namespace
} // namespace quarvel::test
