#pragma once

#include "plane_map.h"

#include <cstdint>

namespace quarvel {

struct TAnchors {
    char Horz = 'C';
    char Vert = 'C';
    friend bool operator==(const TAnchors&, const TAnchors&) = default;
};

// Top-left corner of a width x height text box anchored at the pixel `at`. Horizontally
// 'L' puts the left edge there, 'R' the right edge, any other letter centres; vertically
// 'B' the bottom edge, 'T' the top edge, any other letter centres. Letters are compared
// ASCII case-insensitively. dx > 0 moves the box right, dy > 0 moves it up. OverflowError
// when a step leaves the 32-bit range.
TPixel PlaceText(char horz, char vert, TPixel at, int32_t width, int32_t height, int32_t dx, int32_t dy);

// The anchors that put text on the side the offset points to, centred where it is 0.
TAnchors NearAnchors(int32_t dx, int32_t dy);

} // namespace quarvel
