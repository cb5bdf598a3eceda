#pragma once

#include "plane_map.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <vector>

namespace quarvel {

// Widest pen drawn by StrokeAxisSegment; the tests hold it to Qt's own round caps up to here.
constexpr int kMaxAxisPen = 7;

// Fills the pixels left..right x top..bottom (inclusive); the part off the image is
// skipped. Returns the pixels changed.
QRect FillPixels(
    QImage& image, long long left, long long top, long long right, long long bottom, QRgb colour);

// The memory of a 32-bit image, looked up once for many small fills.
struct TPixelMemory {
    uchar* Bits = nullptr;
    qsizetype Stride = 0;
    QSize Size;
};
QRect FillPixels(const TPixelMemory& memory, long long left, long long top, long long right, long long bottom,
    QRgb colour);

// Fills every rectangle with one colour, clipped to the image; the same pixels as filling
// them one by one, as the colour is one. The narrow ones (a grid's vertical lines) are
// filled together, going down the rows once, so that they cost a few cache lines per row
// instead of a fetch from memory for every pixel. Clips and reorders `rects`; returns the
// pixels changed.
QRect FillRectsByRows(const TPixelMemory& memory, std::vector<QRect>& rects, QRgb colour);

// Whether StrokeAxisSegment draws this stroke: a horizontal or vertical segment (or a
// single point) with an odd pen width up to kMaxAxisPen.
bool IsAxisStroke(TPixel a, TPixel b, int width);

// What a round-capped pen of odd width covers along an axis-parallel segment: every pixel
// whose centre lies within width / 2 of the segment, both end pixels included. The board
// draws thousands of such strokes per redraw, and filling rows of memory directly is many
// times faster than Qt's general stroker while giving the same pixels.
QRect StrokeAxisSegment(QImage& image, TPixel a, TPixel b, int width, QRgb colour);

// Cuts the segment a-b down to the part inside box (Liang-Barsky); false when none is
// left. Keeps far-off end points away from the rasteriser's coordinate limits.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box);

} // namespace quarvel
