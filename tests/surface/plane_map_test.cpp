#include "core/checked_math.h"
#include "core/errors.h"
#include "core/math_error.h"
#include "surface/plane_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quarvel {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourOnBothSidesOfZero)
{
    const struct {
        double in, out;
    } cases[]
        = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999999999999996, 2},
            {2.5000000000000004, 3}, {-7.3, -7}, {-7.7, -8}, {4503599627370497.0, 4503599627370497.0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(RoundToInt32, RejectsWhatDoesNotFitAfterRounding)
{
    EXPECT_EQ(RoundToInt32(2147483647.4, "x"), 2147483647);
    EXPECT_EQ(RoundToInt32(-2147483648.5, "x"), -2147483648); // the even neighbour fits
    for (const double bad : {2147483647.5, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(RoundToInt32(bad, "x"), RangeError) << bad;
}

TEST(ToScreen, RoundsHalvesToEvenOnBothAxes)
{
    const struct {
        int32_t unit, originX, originY;
        double x, y;
        TPixel pixel;
    } cases[] = {
        {3, 0, 0, 0.5, 0, {2, 0}}, // 1.5
        {3, 0, 0, 1.5, 0, {4, 0}}, // 4.5
        {3, 0, 0, -0.5, 0, {-2, 0}}, // -1.5
        {3, 0, 0, -1.5, 0, {-4, 0}}, // -4.5
        {2, 1, 0, 0.25, 0, {2, 0}}, // 1.5
        {2, 0, 0, 0, 1.25, {0, -2}}, // -2.5, the vertical axis points up
        {2, 0, 0, 0, 0.75, {0, -2}}, // -1.5
        {2, 0, 5, 0, -0.25, {0, 6}}, // 5.5
        {20, 100, 80, -4, 3, {20, 20}}, // plain lattice point
    };
    for (const auto& c : cases) {
        TPlaneMap map;
        map.SetUnit(c.unit);
        map.SetOrigin(c.originX, c.originY);
        EXPECT_EQ(map.ToScreen(c.x, c.y), c.pixel) << c.x << ", " << c.y;
    }
}

TEST(ToScreen, ABoardMatrixTurnsTheVerticalAxisDown)
{
    TPlaneMap map;
    map.SetUnit(7);
    map.SetOrigin(50, 40);
    EXPECT_EQ(map.ToScreen(0, 1).Y, map.ToScreen(0, 0).Y - 7);
    map.ScaleAxes(1, -1);
    EXPECT_EQ(map.ToScreen(0, 1).Y, map.ToScreen(0, 0).Y + 7);
    EXPECT_EQ(map.ToScreen(3, -2), (TPixel {50 + 21, 40 - 14}));
}

TEST(ScaleAxes, ScalesEveryColumnOfItsRow)
{
    TPlaneMap map;
    map.Matrix = {{{1, 2, 3}, {4, 5, 6}}};
    map.ScaleAxes(2, -0.5);
    EXPECT_EQ(map.Matrix, (TMatrix23 {{{2, 4, 6}, {-2, -2.5, -3}}}));
    map.ResetMatrix();
    EXPECT_EQ(map.Matrix, kIdentityMatrix);
}

// Every lattice point, and every point that is a whole number of pixels from the origin,
// comes back exactly, at every zoom and wherever the origin is.
TEST(ToWorld, InvertsToScreenExactlyOnTheBoardMatrix)
{
    for (const int32_t unit : {3, 7, 20, 40}) {
        for (const TPixel origin : {TPixel {0, 0}, TPixel {383, 219}, TPixel {-5000, 7001}}) {
            TPlaneMap map;
            map.ScaleAxes(1, -1);
            map.SetUnit(unit);
            map.SetOrigin(origin.X, origin.Y);
            for (int n = -260; n <= 260; n += 3) {
                const double lattice = n;
                const double fraction = static_cast<double>(n) / unit;
                for (const auto& [x, y] : {std::pair {lattice, -lattice}, std::pair {fraction, -fraction}}) {
                    const TPixel pixel = map.ToScreen(x, y);
                    ASSERT_EQ(map.ToWorld(pixel.X, pixel.Y), (TWorldPoint {x, y})) << unit << " " << x;
                }
            }
        }
    }
}

// With a general matrix the inverse is exact before rounding: mapping its result forward
// again lands on the pixel itself, without any rounding to hide an error.
TEST(ToWorld, InvertsAGeneralMatrixBeforeRounding)
{
    TPlaneMap map;
    map.Matrix = {{{2, 1, 0.5}, {-1, 3, -0.25}}};
    map.SetUnit(4);
    map.SetOrigin(10, -7);
    for (const TPixel pixel : {TPixel {0, 0}, TPixel {10, -7}, TPixel {-123, 456}, TPixel {997, 3}}) {
        const TWorldPoint p = map.ToWorld(pixel.X, pixel.Y);
        const double u = 2 * p.X + 1 * p.Y + 0.5;
        const double v = -1 * p.X + 3 * p.Y - 0.25;
        EXPECT_NEAR(4 * u + 10, pixel.X, 1e-9);
        EXPECT_NEAR(-7 - 4 * v, pixel.Y, 1e-9);
        EXPECT_EQ(map.ToScreen(p.X, p.Y), pixel);
    }
}

TEST(PlaneMapFailures, RaiseTheProjectErrorsInsteadOfWrapping)
{
    TPlaneMap map;
    map.SetOrigin(2147483600, 5);
    EXPECT_THROW(map.MoveOrigin(0, 2147483647), OverflowError);
    EXPECT_EQ(map.Origin, (TPixel {2147483600, 5})) << "a failed move keeps the whole origin";
    EXPECT_THROW(map.MoveOrigin(100, 0), OverflowError);
    map.MoveOrigin(47, -10);
    EXPECT_EQ(map.Origin, (TPixel {2147483647, -5}));

    EXPECT_THROW(map.ToWorld(-2, 0), OverflowError); // -2 - 2147483647
    EXPECT_THROW(map.ToScreen(1, 0), RangeError);

    map.SetOrigin(0, 0);
    map.SetUnit(0);
    EXPECT_THROW(map.ToWorld(1, 1), MathError);
    map.SetUnit(20);
    map.ScaleAxes(0, 1);
    EXPECT_THROW(map.ToWorld(1, 1), MathError);
}

} // namespace
} // namespace quarvel
