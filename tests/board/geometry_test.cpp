#include "board/board_geometry.h"
#include "board/edge_order.h"
#include "board/game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// The edges of a 2 x 3 board: cell (1, 1) has its centre at (-2, -1). Row 0: no edge.
TEST(BoardGeometry, PicksTheEdgeWhoseDiamondHoldsThePoint)
{
    const struct {
        const char* what;
        double x, y;
        int row, col;
    } cases[] = {
        {"cell centre picks its right edge", -2.0, -1.0, 2, 3},
        {"a dot picks the edge to its right", -3.0, -2.0, 1, 2},
        {"near the top edge", -2.2, -1.8, 1, 2},
        {"near the left edge", -2.8, -1.1, 2, 1},
        {"in the frame beside an outer edge", -3.6, 1.0, 4, 1},
        {"farther out", -4.2, 1.0, 0, 0},
        {"the rightmost dot column", 3.0, 0.0, 0, 0},
        {"the bottom-right frame corner", 3.9, 2.9, 0, 0},
        {"not a number", std::nan(""), 0.0, 0, 0},
        {"far beyond any board", 1e300, -1e300, 0, 0},
    };
    const TBoardGeometry board(2, 3);
    for (const auto& c : cases) {
        const auto hit = board.EdgeAt(c.x, c.y);
        if (c.row == 0)
            EXPECT_FALSE(hit) << c.what;
        else
            EXPECT_EQ(hit, (TLatticePos {c.row, c.col})) << c.what;
    }
}

// The cells of a 10 x 10 board: cell (i, j) has its centre at (2j - 11, 2i - 11).
TEST(BoardGeometry, PicksTheCellUnderThePoint)
{
    const struct {
        const char* what;
        double x, y;
        int i, j;
    } cases[] = {
        {"centre", -9.0, -9.0, 1, 1},
        {"leftmost quarter counts as the cell to the left", -7.9, -9.0, 1, 1},
        {"a tie at the quarter goes right", -7.5, -9.0, 1, 2},
        {"top quarter counts as the cell above", -9.0, -7.9, 1, 1},
        {"beyond the last column", 11.0, -5.0, 0, 0},
        {"left of the board", -10.8, 0.0, 0, 0},
        {"last cell", 9.0, 9.0, 10, 10},
        {"infinity", INFINITY, 0.0, 0, 0},
    };
    const TBoardGeometry board(10, 10);
    for (const auto& c : cases) {
        const auto cell = board.CellAt(c.x, c.y);
        if (c.i == 0)
            EXPECT_FALSE(cell) << c.what;
        else
            EXPECT_EQ(cell, (TLatticePos {c.i, c.j})) << c.what;
    }
}

TEST(EdgeOrder, VisitsEveryEdgeOnceVerticalOnesFirstInTheOrderItCompares)
{
    std::vector<TLatticePos> oneCell;
    ForEachEdgeInPlayOrder(1, 1, [&](int row, int col) { oneCell.push_back({row, col}); });
    EXPECT_EQ(oneCell, (std::vector<TLatticePos> {{2, 1}, {2, 3}, {1, 2}, {3, 2}}));

    std::vector<TLatticePos> edges;
    ForEachEdgeInPlayOrder(3, 4, [&](int row, int col) {
        ASSERT_NE(row % 2, col % 2) << "not an edge: " << row << "," << col;
        edges.push_back({row, col});
    });
    ASSERT_EQ(edges.size(), 3u * 5 + 4u * 4);
    for (size_t k = 0; k < edges.size(); ++k)
        for (size_t m = 0; m < edges.size(); ++m)
            ASSERT_EQ(BeforeInPlayOrder(edges[k].Row, edges[k].Col, edges[m].Row, edges[m].Col), k < m)
                << k << " " << m;
}

} // namespace
} // namespace quarvel
