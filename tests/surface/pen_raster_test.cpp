#include "surface/pen_raster.h"

#include <QPainter>
#include <QPen>

#include "same_image.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF000000;

QImage Paper(QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

// What Qt's own aliased stroker draws for a round-capped pen, with the same placement of
// the pen on pixel centres that the surface uses for its other lines.
QImage QtStroke(TPixel a, TPixel b, int width)
{
    QImage image = Paper();
    QPainter painter(&image);
    painter.setPen(QPen(QColor::fromRgb(kInk), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double shift = width == 1 ? 0.0 : 0.5;
    painter.drawLine(QPointF(a.X + shift, a.Y + shift), QPointF(b.X + shift, b.Y + shift));
    return image;
}

QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kPaper) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(StrokeAxisSegment, CoversWhatQtsRoundCappedPensCover)
{
    const std::pair<TPixel, TPixel> segments[] = {
        {{8, 15}, {30, 15}}, // horizontal
        {{30, 15}, {8, 15}}, // drawn backwards
        {{20, 4}, {20, 25}}, // vertical
        {{-5, 10}, {12, 10}}, // running off the left side
        {{35, 20}, {35, 40}}, // running off the bottom
        {{10, 10}, {11, 10}}, // two pixels long
    };
    for (int width = 1; width <= kMaxAxisPen; width += 2)
        for (const auto& [a, b] : segments) {
            QImage image = Paper();
            ASSERT_TRUE(IsAxisStroke(a, b, width));
            const QRect touched = StrokeAxisSegment(image, a, b, width, kInk);
            const QImage expected = QtStroke(a, b, width);
            EXPECT_TRUE(test::SameImage(image, expected))
                << "width " << width << " from " << a.X << "," << a.Y << " to " << b.X << "," << b.Y;
            EXPECT_EQ(touched, InkBounds(expected));
        }
}

TEST(StrokeAxisSegment, LeavesOtherStrokesToQt)
{
    EXPECT_FALSE(IsAxisStroke({0, 0}, {5, 1}, 1)); // slanted
    EXPECT_FALSE(IsAxisStroke({0, 0}, {5, 0}, 2)); // even pens have no centre pixel
    EXPECT_FALSE(IsAxisStroke({0, 0}, {5, 0}, 9)); // Qt rounds wider caps less than a circle
    EXPECT_TRUE(IsAxisStroke({3, 3}, {3, 3}, 3)); // a point is a disc
}

TEST(FillPixels, ClipsToTheImageAndReportsWhatItChanged)
{
    QImage image = Paper(QSize(10, 8));
    EXPECT_EQ(FillPixels(image, -5'000'000'000LL, 6, 2, 5'000'000'000LL, kInk), QRect(0, 6, 3, 2));
    EXPECT_EQ(image.pixel(2, 7), kInk);
    EXPECT_EQ(image.pixel(3, 7), kPaper);
    EXPECT_EQ(image.pixel(2, 5), kPaper);
    EXPECT_TRUE(FillPixels(image, 10, 0, 20, 3, kInk).isNull());
    EXPECT_TRUE(FillPixels(image, 5, 4, 4, 4, kInk).isNull()); // right before left
}

TEST(ClipSegment, KeepsThePartInsideOnTheSameLine)
{
    QPointF a(-1e9, -1e9), b(1e9, 1e9);
    ASSERT_TRUE(ClipSegment(a, b, QRectF(0, 0, 100, 50)));
    EXPECT_NEAR(a.x(), 0, 1e-6);
    EXPECT_NEAR(a.y(), 0, 1e-6);
    EXPECT_NEAR(b.x(), 50, 1e-6);
    EXPECT_NEAR(b.y(), 50, 1e-6);

    QPointF c(-10, 60), d(200, 70);
    EXPECT_FALSE(ClipSegment(c, d, QRectF(0, 0, 100, 50)));
}

} // namespace
} // namespace quarvel
