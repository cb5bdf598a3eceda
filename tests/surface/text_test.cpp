#include "core/errors.h"
#include "surface/my_image2.h"

#include <QFontInfo>

#include "same_image.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

class Text : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.SetUnit(1);
        s.SetOrigin(0, 0);
        s.ScaleAxes(1, -1);
        s.Clear(clWhite);
        s.SetFontSize(20);
        s.SetFontPitch(fpFixed);
        s.SetFontStyle(fsBold);
    }

    // The box of a blank text shows exactly where TextAt placed it.
    QRect BrushBox(TColor brush)
    {
        QRect box;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.PixelColor(x, y) == brush) box |= QRect(x, y, 1, 1);
        return box;
    }

    TMyImage2 s {nullptr, QSize(160, 120)};
};

TEST_F(Text, TheBoxLandsWhereTheAnchorsPutIt)
{
    const int w = s.TextWidth(u"  "), h = s.TextHeight(u"  ");
    ASSERT_GT(w, 10);
    ASSERT_GT(h, 10);
    const struct {
        char horz, vert;
        int dx, dy;
        QRect box;
    } cases[] = {
        {'L', 'T', 0, 0, QRect(80, 60, w, h)},
        {'R', 'B', 0, 0, QRect(80 - w, 60 - h, w, h)},
        {'c', 'c', 0, 0, QRect(80 - w / 2, 60 - h / 2, w, h)},
        {'L', 'T', 5, -3, QRect(85, 63, w, h)},
    };
    s.SetBrushColor(clRed);
    for (const auto& c : cases) {
        s.Clear(clWhite);
        s.TextAt(c.horz, c.vert, 80, 60, c.dx, c.dy, u"  ");
        EXPECT_EQ(BrushBox(clRed), c.box) << c.horz << c.vert;
    }
    s.Clear(clWhite);
    s.TextNear(80, 60, 5, -3, u"  ");
    EXPECT_EQ(BrushBox(clRed), QRect(85, 63, w, h));
}

TEST_F(Text, ASolidBrushBacksTheTextAndAClearOneLeavesTheBackground)
{
    s.SetFontColor(clNavy);
    s.SetBrushColor(clYellow);
    s.TextAt('L', 'T', 10, 10, 0, 0, u"２");
    const QRect box(10, 10, s.TextWidth(u"２"), s.TextHeight(u"２"));
    EXPECT_EQ(s.PixelColor(box.left(), box.top()), clYellow);
    EXPECT_EQ(s.PixelColor(box.right(), box.bottom()), clYellow);
    EXPECT_EQ(s.PixelColor(box.left() - 1, box.top()), clWhite);

    s.Clear(clWhite);
    s.SetBrushStyle(bsClear);
    s.TextAt('L', 'T', 10, 10, 0, 0, u"２");
    int navy = 0, yellow = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            navy += s.PixelColor(x, y) == clNavy;
            yellow += s.PixelColor(x, y) == clYellow;
        }
    EXPECT_GT(navy, 30) << "a bold digit has solid strokes in the font colour";
    EXPECT_EQ(yellow, 0);
    EXPECT_EQ(s.PixelColor(box.left(), box.top()), clWhite);
}

// The board wipes a full-width label with the box of two half-width spaces; that only
// works when the fixed-pitch face really is installed and used at every zoom.
TEST_F(Text, TheFixedPitchFaceMakesTwoSpacesExactlyAsWideAsAFullWidthDigit)
{
    EXPECT_EQ(QFontInfo(s.Font()).family(), "IPAGothic");
    EXPECT_TRUE(QFontInfo(s.Font()).bold());
    for (int points = 3; points <= 40; ++points) {
        s.SetFontSize(points);
        EXPECT_EQ(s.TextWidth(u"  "), s.TextWidth(u"０")) << points << " points";
        EXPECT_EQ(s.TextHeight(u"  "), s.TextHeight(u"０")) << points << " points";
    }
    s.SetFontPitch(fpVariable);
    EXPECT_EQ(QFontInfo(s.Font()).family(), "IPAPGothic");
    EXPECT_LT(s.TextWidth(u"il"), s.TextWidth(u"MW"));
}

TEST_F(Text, TextSizeFollowsTheFontSizeAndRejectsUnusableSizes)
{
    s.SetFontSize(10);
    const int small = s.TextHeight(u"０");
    s.SetFontSize(30);
    EXPECT_GT(s.TextHeight(u"０"), 2 * small);
    EXPECT_THROW(s.SetFontSize(0), RangeError);
    EXPECT_EQ(s.FontSize(), 30);
}

TEST_F(Text, PlacementOverflowIsAnErrorAndDrawsNothing)
{
    s.SetOrigin(2147483600, 0);
    const QImage before = s.Image().copy();
    EXPECT_THROW(s.TextAt('L', 'T', 0, 0, 100, 0, u"x"), OverflowError);
    EXPECT_TRUE(test::SameImage(s.Image(), before));
}

} // namespace
} // namespace quarvel
