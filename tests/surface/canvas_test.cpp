#include "core/errors.h"
#include "surface/my_image2.h"

#include "same_image.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// World units are pixels here, Y downward, so the expectations read as pixels.
class Canvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.SetUnit(1);
        s.SetOrigin(0, 0);
        s.ScaleAxes(1, -1);
        s.Clear(clWhite);
    }

    int Count(QRect area, TColor color)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += s.PixelColor(x, y) == color;
        return n;
    }

    TMyImage2 s {nullptr, QSize(60, 40)};
};

TEST_F(Canvas, LinesCoverBothEndPixelsAndRoundCapsReachOnePixelFurther)
{
    s.SetPenColor(clBlue);
    s.Line(10, 10, 20, 10);
    EXPECT_EQ(Count(QRect(10, 10, 11, 1), clBlue), 11);
    EXPECT_EQ(Count(QRect(0, 0, 60, 40), clBlue), 11);

    s.SetPenWidth(3);
    s.SetPenColor(clRed);
    s.Line(40, 5, 40, 30);
    EXPECT_EQ(Count(QRect(39, 4, 3, 28), clRed), 3 * 28);
    EXPECT_EQ(Count(QRect(0, 0, 60, 40), clRed), 3 * 28);
    EXPECT_EQ(s.PenPos(), (TPixel {40, 30}));
}

// Grid lines and edges are drawn towards a dot as often as away from it; either way the
// dot's pixel must be covered, or redrawn edges would leave holes in the grid.
TEST_F(Canvas, ALineCoversTheSamePixelsInEitherDirection)
{
    const QRect segments[] = {QRect(QPoint(5, 20), QPoint(50, 20)), QRect(QPoint(30, 2), QPoint(30, 37)),
        QRect(QPoint(3, 4), QPoint(41, 27))};
    for (const int width : {1, 2, 3, 5})
        for (const QRect& seg : segments) {
            s.Clear(clWhite);
            s.SetPenWidth(width);
            s.Line(seg.left(), seg.top(), seg.right(), seg.bottom());
            const QImage forward = s.Image().copy();
            s.Clear(clWhite);
            s.Line(seg.right(), seg.bottom(), seg.left(), seg.top());
            EXPECT_TRUE(test::SameImage(s.Image(), forward)) << "width " << width;
            EXPECT_EQ(s.PixelColor(seg.left(), seg.top()), clBlack);
            EXPECT_EQ(s.PixelColor(seg.right(), seg.bottom()), clBlack);
        }
}

TEST_F(Canvas, FrameRectangleDrawsTheOutlineOnlyAndEndsWhereItStarted)
{
    s.SetBrushColor(clRed);
    s.SetPenWidth(3);
    s.FrameRectangle(5, 50, 30, 8); // X1, X2, Y1, Y2
    for (int y = 8; y <= 30; ++y)
        for (const int x : {4, 5, 6, 49, 50, 51})
            EXPECT_EQ(s.PixelColor(x, y), clBlack) << x << "," << y;
    for (int x = 5; x <= 50; ++x)
        for (const int y : {7, 8, 9, 29, 30, 31})
            EXPECT_EQ(s.PixelColor(x, y), clBlack) << x << "," << y;
    EXPECT_EQ(Count(QRect(QPoint(7, 10), QPoint(48, 28)), clWhite), 42 * 19);
    EXPECT_EQ(s.PenPos(), (TPixel {5, 30}));
}

TEST_F(Canvas, FillAtFloodsTheRegionUnderThePointWithTheBrush)
{
    s.FrameRectangle(10, 30, 10, 30);
    s.SetBrushColor(clMaroon);
    s.FillAt(2, 2);
    EXPECT_EQ(s.PixelColor(59, 39), clMaroon);
    EXPECT_EQ(s.PixelColor(20, 20), clWhite);
    EXPECT_EQ(s.PixelColor(10, 20), clBlack);

    s.SetBrushColor(clLime);
    s.FillAt(20, 20);
    EXPECT_EQ(Count(QRect(QPoint(11, 11), QPoint(29, 29)), clLime), 19 * 19);
    EXPECT_EQ(s.PixelColor(5, 5), clMaroon);
}

TEST_F(Canvas, FillAtChangesNothingOffTheCanvasOrWithAClearBrush)
{
    s.FrameRectangle(10, 30, 10, 30);
    const QImage before = s.Image().copy();
    s.SetBrushColor(clRed);
    for (const TPixel off :
        {TPixel {-1, 5}, TPixel {60, 5}, TPixel {5, -1}, TPixel {5, 40}, TPixel {-900, 9000}})
        s.FillAt(off.X, off.Y);
    EXPECT_TRUE(test::SameImage(s.Image(), before));
    s.SetBrushStyle(bsClear);
    s.FillAt(2, 2);
    EXPECT_TRUE(test::SameImage(s.Image(), before));
}

TEST_F(Canvas, ClearKeepsTheBrushAndSettingAColourMakesItSolid)
{
    s.SetBrushColor(clRed);
    s.Clear(clNavy);
    EXPECT_EQ(s.PixelColor(0, 0), clNavy);
    EXPECT_EQ(s.PixelColor(59, 39), clNavy);
    EXPECT_EQ(s.BrushColor(), clRed);
    EXPECT_EQ(s.BrushStyle(), bsSolid);

    s.SetBrushStyle(bsClear);
    s.Clear(clYellow);
    EXPECT_EQ(s.BrushStyle(), bsClear);
    EXPECT_EQ(s.BrushColor(), clRed);

    s.SetBrushColor(clGreen);
    EXPECT_EQ(s.BrushStyle(), bsSolid);
}

TEST_F(Canvas, ALineFarBeyondTheCanvasStillDrawsItsVisiblePart)
{
    s.Line(-1e9, -1e9, 1e9, 1e9);
    for (int i = 0; i < 40; i += 3)
        EXPECT_EQ(s.PixelColor(i, i), clBlack) << i;
    EXPECT_EQ(s.PenPos(), (TPixel {1000000000, 1000000000}));
}

TEST_F(Canvas, AFailedConversionDrawsNothingAndKeepsThePen)
{
    s.MoveTo(3, 4);
    const QImage before = s.Image().copy();
    EXPECT_THROW(s.LineTo(3e9, 4), RangeError);
    EXPECT_THROW(s.FillAt(3, -3e9), RangeError);
    EXPECT_EQ(s.PenPos(), (TPixel {3, 4}));
    EXPECT_TRUE(test::SameImage(s.Image(), before));
}

TEST_F(Canvas, TheCanvasFollowsTheWidgetSizeKeepingWhatWasDrawn)
{
    s.Clear(clNavy);
    s.SetPenColor(clRed);
    s.Line(0, 0, 59, 0);
    s.resize(100, 70);
    EXPECT_EQ(s.Image().size(), QSize(100, 70));
    EXPECT_EQ(s.PixelColor(59, 0), clRed);
    EXPECT_EQ(s.PixelColor(60, 0), clNavy); // new area in the last clear colour
    EXPECT_EQ(s.PixelColor(99, 69), clNavy);

    s.resize(30, 20);
    EXPECT_EQ(s.Image().size(), QSize(30, 20));
    EXPECT_EQ(s.PixelColor(29, 0), clRed);
    EXPECT_EQ(s.PixelColor(30, 0), kNoPixel);
    s.Line(0, 19, 29, 19);
    EXPECT_EQ(s.PixelColor(29, 19), clRed);

    s.resize(0, 0); // nothing to draw on, and nothing fails
    s.Line(0, 0, 10, 10);
    s.FillAt(0, 0);
    s.TextNear(0, 0, 0, 0, u"x");
    EXPECT_TRUE(s.Image().isNull());
}

} // namespace
} // namespace quarvel
