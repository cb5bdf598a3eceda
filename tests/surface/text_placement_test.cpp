#include "core/errors.h"
#include "surface/text_placement.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

constexpr TPixel kAt {100, 50};

struct Placement {
    char horz, vert;
    int32_t width, height, dx, dy;
    TPixel topLeft;
};

TEST(PlaceText, FollowsTheAnchorTable)
{
    const Placement cases[] = {
        {'L', 'T', 40, 20, 0, 0, {100, 50}}, // left and top edges at the point
        {'R', 'B', 40, 20, 0, 0, {60, 30}}, // right and bottom edges at the point
        {'C', 'C', 40, 20, 0, 0, {80, 40}},
        {'l', 't', 40, 20, 0, 0, {100, 50}}, // lower case counts as upper case
        {'r', 'b', 40, 20, 0, 0, {60, 30}},
        {'X', '?', 40, 20, 0, 0, {80, 40}}, // any other letter centres
        {'\xCC', 'b', 40, 20, 0, 0, {80, 30}}, // a non-ASCII byte is no letter
        {'C', 'C', 41, 21, 0, 0, {80, 40}}, // half sizes truncate
        {'L', 'B', 40, 20, 5, 3, {105, 27}}, // positive dx goes right, positive dy up
        {'R', 'T', 40, 20, -5, -3, {55, 53}},
        {'C', 'C', 0, 0, 0, 0, {100, 50}},
    };
    for (const Placement& c : cases)
        EXPECT_EQ(PlaceText(c.horz, c.vert, kAt, c.width, c.height, c.dx, c.dy), c.topLeft)
            << c.horz << c.vert << " " << c.width << "x" << c.height << " " << c.dx << "," << c.dy;
}

TEST(NearAnchors, PutTheTextOnTheSideTheOffsetPointsTo)
{
    const struct {
        int32_t dx, dy;
        TAnchors anchors;
    } cases[] = {{0, 0, {'C', 'C'}}, {5, -3, {'L', 'T'}}, {-5, 3, {'R', 'B'}}, {1, 0, {'L', 'C'}},
        {0, -1, {'C', 'T'}}};
    for (const auto& c : cases)
        EXPECT_EQ(NearAnchors(c.dx, c.dy), c.anchors) << c.dx << "," << c.dy;

    // dx 5, dy -3: the left edge 5 pixels right of the point, the top edge 3 pixels below.
    const TAnchors a = NearAnchors(5, -3);
    EXPECT_EQ(PlaceText(a.Horz, a.Vert, kAt, 40, 20, 5, -3), (TPixel {105, 53}));
}

TEST(PlaceText, ReportsOverflowAtEveryStep)
{
    constexpr int32_t kMax = 2147483647, kMin = -2147483647 - 1;
    const struct {
        char horz, vert;
        TPixel at;
        int32_t width, dx, dy;
    } cases[] = {
        {'L', 'T', {kMax, 0}, 10, 1, 0}, // + dx
        {'R', 'T', {kMin, 0}, 10, 0, 0}, // - width
        {'C', 'T', {kMin, 0}, 10, 0, 0}, // - width / 2
        {'L', 'T', {0, kMin}, 10, 0, 1}, // - dy
        {'L', 'B', {0, kMin}, 10, 0, 0}, // - height
        {'L', 'T', {0, 0}, 10, 0, kMin}, // 0 - kMin
    };
    for (const auto& c : cases)
        EXPECT_THROW(PlaceText(c.horz, c.vert, c.at, c.width, 10, c.dx, c.dy), OverflowError)
            << c.horz << c.vert;
    EXPECT_EQ(PlaceText('R', 'B', {kMin + 10, kMin + 10}, 10, 10, 0, 0), (TPixel {kMin, kMin}));
}

} // namespace
} // namespace quarvel
