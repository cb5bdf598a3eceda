#include "board_scene.h"
#include "same_image.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

// A 2 x 3 puzzle at Unit 20 on 200 x 160 pixels, origin (100, 80):
//   clues  2 . 0     dots at x 40, 80, 120, 160 and y 40, 80, 120
//          1 . .     frame at x 20, 180 and y 20, 140
// with a line on the left side of cell (2, 1), which meets its clue, and the top of cell
// (1, 2) crossed.
class DrawnBoard : public ::testing::TestWithParam<TColor> {
protected:
    void SetUp() override
    {
        scene.game->LineColor = GetParam();
        scene.game->RaiseEdge(4, 1);
        scene.game->LowerEdge(1, 4);
        ASSERT_EQ(scene.game->Board(4, 1).EdgeState(), esLine);
        ASSERT_EQ(scene.game->Board(1, 4).EdgeState(), esCrossed);
        scene.renderer.DrawBoard();
    }

    TColor At(int x, int y) { return scene.surface.PixelColor(x, y); }

    BoardScene scene {{"2.0", "1.."}};
};

TEST_P(DrawnBoard, TheFrameIsABlackRingWithMaroonOutside)
{
    for (int t = 20; t <= 140; ++t)
        for (const int d : {-1, 0, 1}) {
            ASSERT_EQ(At(20 + d, t), clBlack) << "left side at y " << t;
            ASSERT_EQ(At(180 + d, t), clBlack) << "right side at y " << t;
        }
    for (int t = 20; t <= 180; ++t)
        for (const int d : {-1, 0, 1}) {
            ASSERT_EQ(At(t, 20 + d), clBlack) << "top side at x " << t;
            ASSERT_EQ(At(t, 140 + d), clBlack) << "bottom side at x " << t;
        }
    const int outside = 200 * 160 - 163 * 123; // all but the frame and what it encloses, 19..181 x 19..141
    EXPECT_EQ(scene.Count(QRect(0, 0, 200, 160), clMaroon), outside);
    EXPECT_EQ(At(17, 80), clMaroon);
    EXPECT_EQ(At(23, 80), clGreen); // between the frame and the puzzle
    EXPECT_EQ(At(100, 30), clGreen);
}

TEST_P(DrawnBoard, BlankEdgesAreThinLimeLines)
{
    for (int x = 82; x <= 118; ++x) { // bottom of cell (2, 2), lattice (5, 4)
        EXPECT_EQ(At(x, 120), clLime) << x;
        EXPECT_EQ(At(x, 119), clGreen) << x;
        EXPECT_EQ(At(x, 121), clGreen) << x;
    }
    for (int y = 42; y <= 78; ++y) // right of cell (1, 2), lattice (2, 5)
        EXPECT_EQ(At(120, y), clLime) << y;
}

TEST_P(DrawnBoard, ACrossedEdgeIsAGreenGapInTheGrid)
{
    for (int x = 82; x <= 118; ++x)
        for (const int y : {39, 40, 41})
            EXPECT_EQ(At(x, y), clGreen) << x << "," << y;
    EXPECT_EQ(At(60, 40), clLime); // the grid goes on beside the gap
    EXPECT_EQ(At(140, 40), clLime);
}

TEST_P(DrawnBoard, ALineIsThreePixelsWideInTheLineColour)
{
    for (int y = 84; y <= 116; ++y) {
        for (const int x : {39, 40, 41})
            EXPECT_EQ(At(x, y), GetParam()) << x << "," << y;
        EXPECT_EQ(At(38, y), clGreen) << y;
        EXPECT_EQ(At(42, y), clGreen) << y;
    }
}

TEST_P(DrawnBoard, CluesAreYellowUntilMetAndNavyAfter)
{
    const struct {
        int row, col;
        TColor shown, absent;
    } cells[] = {
        {2, 2, clYellow, clNavy}, // clue 2, no line yet
        {2, 6, clNavy, clYellow}, // clue 0 is met from the start
        {4, 2, clNavy, clYellow}, // clue 1 with its line
    };
    for (const auto& c : cells) {
        const QPoint centre = scene.PixelOf(c.row, c.col);
        const QRect inside(centre - QPoint(17, 17), QSize(35, 35));
        EXPECT_GT(scene.Count(inside, c.shown), 30) << c.row << "," << c.col;
        EXPECT_EQ(scene.Count(inside, c.absent), 0) << c.row << "," << c.col;
    }
    for (const QPoint centre : {scene.PixelOf(2, 4), scene.PixelOf(4, 4), scene.PixelOf(4, 6)}) {
        const QRect inside(centre - QPoint(17, 17), QSize(35, 35)); // no clue: nothing but green
        EXPECT_EQ(scene.Count(inside, clGreen), 35 * 35) << centre.x() << "," << centre.y();
    }
}

TEST_P(DrawnBoard, LeavesTheBrushSolidGreen)
{
    EXPECT_EQ(scene.surface.BrushColor(), clGreen);
    EXPECT_EQ(scene.surface.BrushStyle(), bsSolid);
}

INSTANTIATE_TEST_SUITE_P(LineColours, DrawnBoard, ::testing::Values(clBlue, clRed),
    [](const ::testing::TestParamInfo<TColor>& info) { return info.param == clBlue ? "Blue" : "Red"; });

// Wherever the frame lies on the surface, every part of the outside on it is maroon and
// nothing inside the frame is.
TEST(DrawFrame, FillsTheOutsideWhereverTheFrameLies)
{
    struct Case {
        QPoint origin;
        QRect frame; // the frame's lines in pixels, as far as they lie on the surface
        std::vector<QPoint> outside;
    };
    for (const Case& c :
        {Case {{90, 80}, QRect(QPoint(10, 20), QPoint(170, 140)), {{8, 80}, {0, 0}, {195, 80}, {90, 159}}},
            Case {
                {30, 80}, QRect(QPoint(0, 20), QPoint(110, 140)), {{150, 80}, {199, 0}, {60, 10}, {60, 150}}},
            Case {{180, 150}, QRect(QPoint(100, 90), QPoint(199, 159)), {{50, 150}, {199, 50}, {0, 0}}}}) {
        BoardScene scene {{"2.0", "1.."}};
        scene.surface.SetOrigin(c.origin.x(), c.origin.y());
        scene.renderer.DrawFrame();
        for (const QPoint at : c.outside)
            EXPECT_EQ(scene.surface.PixelColor(at.x(), at.y()), clMaroon) << at.x() << "," << at.y();
        EXPECT_EQ(scene.Count(c.frame.adjusted(2, 2, -2, -2), clMaroon), 0);
    }
}

TEST(DrawElem, ADotOrBorderElementOnlySetsTheBrush)
{
    BoardScene scene {{"2.0", "1.."}};
    scene.renderer.DrawBoard();
    const QImage before = scene.surface.Image().copy();
    for (const auto& [row, col] : {std::pair {3, 3}, std::pair {0, 4}, std::pair {6, 8}}) {
        scene.surface.SetBrushColor(clRed);
        scene.surface.SetBrushStyle(bsClear);
        scene.renderer.DrawElem(row, col);
        EXPECT_EQ(scene.surface.BrushColor(), clGreen);
        EXPECT_EQ(scene.surface.BrushStyle(), bsSolid);
    }
    EXPECT_TRUE(SameImage(scene.surface.Image(), before));
}

TEST(DrawElem, ACellValueAboveNineIsARangeErrorAfterTheWipe)
{
    BoardScene scene {{"2.0", "1.."}};
    scene.renderer.DrawBoard();
    const QRect inside(scene.PixelOf(2, 2) - QPoint(17, 17), QSize(35, 35));
    ASSERT_GT(scene.Count(inside, clYellow), 0);
    scene.game->Board(2, 2).Value = 10;
    EXPECT_THROW(scene.renderer.DrawElem(2, 2), RangeError);
    EXPECT_EQ(scene.Count(inside, clYellow), 0);
}

TEST(DrawBoard, ASizeBeyondTheIndexRangeFailsAfterTheFrame)
{
    BoardScene scene {{"2.0", "1.."}};
    scene.game->RowCount = 127; // the last row 255 is no lattice index
    EXPECT_THROW(scene.renderer.DrawBoard(), RangeError);
    EXPECT_EQ(scene.surface.PixelColor(80, 90), clLime); // the grid line at X = -1
}

TEST(DrawBoard, DrawsNothingBeforeTheSurfaceExists)
{
    auto game = MakePuzzle({"2.0"});
    TBoardRenderer renderer(*game);
    renderer.DrawBoard();
    renderer.DrawElem(2, 2);
    TMyImage surface(nullptr, QSize(50, 40));
    SetUpBoardSurface(surface);
    const QImage blank = surface.Image().copy();
    renderer.SetSurface(&surface);
    renderer.DrawBoard();
    EXPECT_FALSE(SameImage(surface.Image(), blank));
}

} // namespace
} // namespace quarvel::test
