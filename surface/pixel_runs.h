#pragma once

#include <QRgb>

#include <cstddef>
#include <cstring>

namespace quarvel {

// Short runs of pixels (an edge's rows, a glyph's spans) written as a few 16-byte moves
// instead of a library call each: the board writes thousands of them per redraw, mostly
// between 4 and 100 pixels long. A run that is not a whole number of moves ends with one
// that overlaps the move before it.
inline void CopyPixels(QRgb* to, const QRgb* from, size_t count)
{
    if (count < 4) {
        for (size_t k = 0; k < count; ++k)
            to[k] = from[k];
        return;
    }
    for (size_t k = 0; k + 4 <= count; k += 4)
        std::memcpy(to + k, from + k, 16);
    if (count % 4 != 0) std::memcpy(to + count - 4, from + count - 4, 16);
}

inline void FillPixelRun(QRgb* to, size_t count, QRgb colour)
{
    if (count < 4) {
        for (size_t k = 0; k < count; ++k)
            to[k] = colour;
        return;
    }
    const QRgb quad[4] = {colour, colour, colour, colour};
    for (size_t k = 0; k + 4 <= count; k += 4)
        std::memcpy(to + k, quad, 16);
    if (count % 4 != 0) std::memcpy(to + count - 4, quad, 16);
}

} // namespace quarvel
