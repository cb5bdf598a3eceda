// The keyboard's cursor walks the edges as a pen would and never leaves the board.
#include "board/clue_grid.h"
#include "board/game.h"
#include "play/key_cursor.h"

#include <gtest/gtest.h>

using namespace quarvel;

namespace {

TGame Board(int rows, int cols)
{
    TGame game;
    LayOutBoard(game, TClueGrid(rows, cols));
    return game;
}

struct Move {
    int dRow, dCol;
    bool moved;
    TLatticePos at;
};

} // namespace

// Around a 2 x 2 board: along a row, turning down at the end it heads for, down the side,
// back along the bottom and up the other side; a step off the board moves nothing.
TEST(KeyCursor, WalksTheEdgesAsAPen)
{
    const TGame game = Board(2, 2);
    TKeyCursor cursor;
    cursor.Show(game, false, {0, 0});
    EXPECT_EQ(cursor.Pos(), (TLatticePos {1, 2}));
    for (const Move& m : {Move {0, 1, true, {1, 4}}, Move {0, 1, false, {1, 4}}, Move {1, 0, true, {2, 5}},
             Move {1, 0, true, {4, 5}}, Move {1, 0, false, {4, 5}}, Move {0, -1, true, {5, 4}},
             Move {0, -1, true, {5, 2}}, Move {-1, 0, true, {4, 1}}, Move {0, 1, true, {3, 2}},
             Move {-1, 0, true, {2, 3}}, Move {-1, 0, false, {2, 3}}}) {
        SCOPED_TRACE(testing::Message() << "step " << m.dRow << "," << m.dCol);
        EXPECT_EQ(cursor.Step(game, m.dRow, m.dCol), m.moved);
        EXPECT_EQ(cursor.Pos(), m.at);
    }
}

// In the editor the cursor is a cell; shown near a point off the board it comes to the
// nearest cell.
TEST(KeyCursor, InTheEditorMovesACellAtATime)
{
    const TGame game = Board(2, 3);
    TKeyCursor cursor;
    cursor.Show(game, true, {99, -5});
    EXPECT_EQ(cursor.Pos(), (TLatticePos {4, 2}));
    EXPECT_FALSE(cursor.Step(game, 1, 0));
    EXPECT_TRUE(cursor.Step(game, 0, 1));
    EXPECT_TRUE(cursor.Step(game, 0, 1));
    EXPECT_FALSE(cursor.Step(game, 0, 1));
    EXPECT_TRUE(cursor.Step(game, -1, 0));
    EXPECT_EQ(cursor.Pos(), (TLatticePos {2, 6}));
    cursor.Hide();
    EXPECT_FALSE(cursor.Step(game, 0, -1));
}
