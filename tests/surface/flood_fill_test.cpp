#include "surface/flood_fill.h"

#include "same_image.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace quarvel {
namespace {

constexpr QRgb kOpen = 0xFF008000;
constexpr QRgb kWall = 0xFF000000;
constexpr QRgb kPaint = 0xFF800000;

// The obvious 4-connected fill, one pixel at a time, to hold the scan-line fill against.
void ReferenceFill(QImage& image, QPoint seed, QRgb colour)
{
    const QRgb target = image.pixel(seed);
    if (target == colour) return;
    std::deque<QPoint> open {seed};
    image.setPixel(seed, colour);
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop_front();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (image.rect().contains(q) && image.pixel(q) == target) {
                image.setPixel(q, colour);
                open.push_back(q);
            }
        }
    }
}

QImage Maze(unsigned seed, double wallShare)
{
    QImage image(53, 41, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::bernoulli_distribution wall(wallShare);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, wall(random) ? kWall : kOpen);
    return image;
}

QRect ChangedBounds(const QImage& before, const QImage& after)
{
    QRect bounds;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The surface forgets what it knew about exactly these pixels: each run one row high,
// no pixel in two runs, together every changed pixel and no other.
::testing::AssertionResult RunsAreTheChangedPixels(
    const std::vector<QRect>& runs, const QImage& before, const QImage& after)
{
    QImage count(before.size(), QImage::Format_Grayscale8);
    count.fill(0);
    for (const QRect& run : runs) {
        if (run.height() != 1) return ::testing::AssertionFailure() << "a run of " << run.height() << " rows";
        for (int x = run.left(); x <= run.right(); ++x)
            count.setPixel(x, run.top(), qRgb(1, 1, 1) * (qGray(count.pixel(x, run.top())) + 1));
    }
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const int times = qGray(count.pixel(x, y)), expected = before.pixel(x, y) != after.pixel(x, y);
            if (times != expected)
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") in " << times << " runs";
        }
    return ::testing::AssertionSuccess();
}

// Random walls make regions with every shape a scan-line fill can trip on: runs that split
// and merge, pockets reached only from below, diagonal gaps that must not leak.
TEST(FloodFill, FillsExactlyTheFourConnectedRegionOfTheSeedColour)
{
    TFloodFill fill;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const QImage maze = Maze(seed, seed % 2 ? 0.3 : 0.45);
        const QPoint start(seed % maze.width(), (seed * 7) % maze.height());
        QImage expected = maze.copy();
        ReferenceFill(expected, start, kPaint);
        QImage actual = maze.copy();
        const QRect touched = fill.Fill(actual, start, kPaint);
        ASSERT_TRUE(test::SameImage(actual, expected)) << "seed " << seed;
        EXPECT_EQ(touched, ChangedBounds(maze, expected)) << "seed " << seed;
        EXPECT_TRUE(RunsAreTheChangedPixels(fill.FilledRuns(), maze, expected)) << "seed " << seed;
    }
}

TEST(FloodFill, ChangesNothingWhenTheSeedHasTheFillColourAlready)
{
    QImage image = Maze(7, 0.3);
    const QImage before = image.copy();
    const QPoint wall = [&] {
        for (int x = 0;; ++x)
            if (image.pixel(x, 0) == kWall) return QPoint(x, 0);
    }();
    EXPECT_TRUE(TFloodFill().Fill(image, wall, kWall).isNull());
    EXPECT_TRUE(test::SameImage(image, before));
}

} // namespace
} // namespace quarvel
