#include "text_placement.h"

#include "core/checked_math.h"
#include "core/errors.h"

namespace quarvel {

namespace {

char AsciiUpper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

TPixel PlaceText(char horz, char vert, TPixel at, int32_t width, int32_t height, int32_t dx, int32_t dy)
{
    int32_t left = at.X;
    switch (AsciiUpper(horz)) {
    case 'L':
        break;
    case 'R':
        left = CheckedSub32(left, width, "TextAt");
        break;
    default:
        left = CheckedSub32(left, width / 2, "TextAt");
    }
    left = CheckedAdd<int32_t>(left, dx, "TextAt");

    int32_t top = at.Y;
    switch (AsciiUpper(vert)) {
    case 'B':
        top = CheckedSub32(top, height, "TextAt");
        break;
    case 'T':
        break;
    default:
        top = CheckedSub32(top, height / 2, "TextAt");
    }
    top = CheckedSub32(top, dy, "TextAt");
    return {left, top};
}

TAnchors NearAnchors(int32_t dx, int32_t dy)
{
    return {dx == 0 ? 'C' : (dx > 0 ? 'L' : 'R'), dy == 0 ? 'C' : (dy > 0 ? 'B' : 'T')};
}

} // namespace quarvel
