#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

namespace quarvel {

// A text sprite as it comes out when blended onto one uniform colour, kept row by row
// from the first to the last pixel that then differs from that colour. Wherever the
// canvas is known to hold that colour under the sprite, copying these spans gives the very
// pixels the blend would, since the blend of a pixel depends on that pixel and the sprite
// alone (and a pixel of the span that keeps the colour is written with the colour it
// has), and it skips the sprite's transparent margin.
class TSpriteOverlay {
public:
    // `sprite` is premultiplied ARGB; the blend is Qt's own, onto a canvas-format image.
    TSpriteOverlay(const QImage& sprite, QRgb background);

    QRgb Background() const { return background_; }

    // Writes the spans with the sprite's top-left corner at `at`; returns the pixels changed.
    QRect CopyTo(QImage& canvas, QPoint at) const;

private:
    struct TSpan {
        int X = 0;
        int Y = 0;
        int Length = 0;
        size_t First = 0; // index of its first pixel in pixels_
    };

    QRgb background_;
    std::vector<TSpan> spans_;
    std::vector<QRgb> pixels_;
    QRect bounds_; // of the spans, relative to the sprite
};

} // namespace quarvel
