#include "board/game.h"
#include "view/board_geometry.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(BoardGeometry, PlacesTheLatticeAroundTheMiddleOfTheBoard)
{
    const TBoardGeometry ten(10, 10);
    const struct {
        int row, col;
        TWorldPoint at;
    } cases[] = {
        {0, 0, {-11, -11}}, // border ring corner: the frame runs through it
        {22, 22, {11, 11}}, // the opposite corner
        {1, 1, {-10, -10}}, // the first outer dot
        {21, 21, {10, 10}}, // the last outer dot
        {11, 11, {0, 0}}, // the middle dot
        {2, 2, {-9, -9}}, // cell (1, 1) at (2j - C - 1, 2i - R - 1)
        {20, 4, {-7, 9}}, // cell (10, 2)
        {-2, 253, {242, -13}} // the ends of the index range
    };
    for (const auto& c : cases)
        EXPECT_EQ(ten.ElemPoint(c.row, c.col), c.at) << c.row << "," << c.col;

    TGame game;
    game.RowCount = 15;
    game.ColCount = 25;
    EXPECT_EQ(TBoardGeometry(game).ElemPoint(2, 2), (TWorldPoint {-24, -14}));
}

TEST(BoardGeometry, FindsTheNearestElementWithHalvesToEven)
{
    const TBoardGeometry board(15, 25);
    for (int row = 0; row <= 32; ++row)
        for (int col = 0; col <= 52; ++col) {
            const TWorldPoint p = board.ElemPoint(row, col);
            ASSERT_EQ(board.NearestElem(p.X + 0.4, p.Y - 0.4), (TLatticePos {row, col}));
        }
    // Lattice column 3.5 goes to 4, 4.5 to 4 as well; rows alike.
    EXPECT_EQ(board.NearestElem(3.5 - 26, 3.5 - 16), (TLatticePos {4, 4}));
    EXPECT_EQ(board.NearestElem(4.5 - 26, 4.5 - 16), (TLatticePos {4, 4}));
}

} // namespace
} // namespace quarvel
