#include "pen_raster.h"

#include "pixel_runs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace quarvel {

namespace {

// Largest e >= 0 with e^2 + d^2 <= (width / 2)^2: how far a round cap reaches along the
// segment on the row d pixels off its axis.
long long CapReach(int width, int d)
{
    const long long room = static_cast<long long>(width) * width - 4LL * d * d;
    long long e = width / 2;
    while (4 * e * e > room)
        --e;
    return e;
}

constexpr size_t kNarrow = 8; // pixels; rows up to this wide are stored pixel by pixel
constexpr size_t kShort = 128; // pixels; rows up to this long are filled without a call

// Vertical strokes and grid lines: a call per row would cost more than the row, and the
// pens the board uses are 1 and 3 pixels wide.
void FillColumn(QRgb* top, qsizetype stride, size_t rows, size_t count, QRgb colour)
{
    uchar* at = reinterpret_cast<uchar*>(top);
    const uchar* const end = at + static_cast<qsizetype>(rows) * stride;
    if (count == 1) {
        for (; at != end; at += stride)
            *reinterpret_cast<QRgb*>(at) = colour;
    } else if (count == 3) {
        for (; at != end; at += stride) {
            QRgb* pixel = reinterpret_cast<QRgb*>(at);
            pixel[0] = pixel[1] = pixel[2] = colour;
        }
    } else {
        for (; at != end; at += stride)
            std::fill_n(reinterpret_cast<QRgb*>(at), count, colour);
    }
}

// A row filled by doubling copies: memcpy is vectorised where a plain loop over 32-bit
// pixels is not, and the board's wipes and label boxes are mostly such short rows.
void FillRow(QRgb* row, size_t count, QRgb colour)
{
    const size_t start = std::min<size_t>(count, 8);
    std::fill(row, row + start, colour);
    for (size_t done = start; done < count;) {
        const size_t chunk = std::min(done, count - done);
        std::memcpy(row + done, row, chunk * sizeof(QRgb));
        done += chunk;
    }
}

} // namespace

QRect FillPixels(QImage& image, long long left, long long top, long long right, long long bottom, QRgb colour)
{
    right = std::min(right, static_cast<long long>(image.width()) - 1);
    bottom = std::min(bottom, static_cast<long long>(image.height()) - 1);
    if (std::max(left, 0LL) > right || std::max(top, 0LL) > bottom) return {};
    return FillPixels(
        TPixelMemory {image.bits(), image.bytesPerLine(), image.size()}, left, top, right, bottom, colour);
}

QRect FillPixels(
    const TPixelMemory& memory, long long left, long long top, long long right, long long bottom, QRgb colour)
{
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(memory.Size.width()) - 1);
    bottom = std::min(bottom, static_cast<long long>(memory.Size.height()) - 1);
    if (left > right || top > bottom) return {};
    uchar* const bits = memory.Bits;
    const qsizetype stride = memory.Stride;
    QRgb* const first = reinterpret_cast<QRgb*>(bits + top * stride) + left;
    const size_t count = static_cast<size_t>(right - left + 1);
    if (count <= kNarrow) {
        FillColumn(first, stride, static_cast<size_t>(bottom - top + 1), count, colour);
    } else if (count <= kShort) {
        for (long long y = top; y <= bottom; ++y)
            FillPixelRun(reinterpret_cast<QRgb*>(bits + y * stride) + left, count, colour);
    } else {
        FillRow(first, count, colour);
        for (long long y = top + 1; y <= bottom; ++y)
            std::memcpy(bits + y * stride + left * sizeof(QRgb), first, count * sizeof(QRgb));
    }
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

QRect FillRectsByRows(const TPixelMemory& memory, std::vector<QRect>& rects, QRgb colour)
{
    const QRect canvas(QPoint(0, 0), memory.Size);
    QRect changed;
    for (QRect& r : rects) {
        r &= canvas;
        changed |= r;
    }
    const auto wide = std::partition(rects.begin(), rects.end(), [](const QRect& r) {
        return !r.isEmpty() && r.width() <= static_cast<int>(kNarrow) && r.height() > 1;
    });
    for (auto r = wide; r != rects.end(); ++r)
        if (!r->isEmpty()) FillPixels(memory, r->left(), r->top(), r->right(), r->bottom(), colour);
    // Narrow ones with the same rows go down together: a grid's lines all do.
    std::sort(rects.begin(), wide, [](const QRect& a, const QRect& b) {
        return std::tuple(a.top(), a.bottom(), a.left()) < std::tuple(b.top(), b.bottom(), b.left());
    });
    for (auto group = rects.begin(); group != wide;) {
        const auto end = std::find_if(group, wide,
            [&](const QRect& r) { return r.top() != group->top() || r.bottom() != group->bottom(); });
        for (int y = group->top(); y <= group->bottom(); ++y) {
            QRgb* const row = reinterpret_cast<QRgb*>(memory.Bits + y * memory.Stride);
            for (auto r = group; r != end; ++r)
                FillColumn(row + r->left(), memory.Stride, 1, static_cast<size_t>(r->width()), colour);
        }
        group = end;
    }
    return changed;
}

bool IsAxisStroke(TPixel a, TPixel b, int width)
{
    return (a.X == b.X || a.Y == b.Y) && width % 2 == 1 && width <= kMaxAxisPen;
}

QRect StrokeAxisSegment(QImage& image, TPixel a, TPixel b, int width, QRgb colour)
{
    const bool horizontal = a.Y == b.Y;
    const long long across = horizontal ? a.Y : a.X;
    const long long from = horizontal ? std::min(a.X, b.X) : std::min(a.Y, b.Y);
    const long long to = horizontal ? std::max(a.X, b.X) : std::max(a.Y, b.Y);
    const int half = width / 2;
    QRect touched;
    // Rows (columns) with the same reach are filled as one rectangle; for the 3-pixel pen
    // that is the whole stroke.
    for (int d = -half; d <= half;) {
        const long long reach = CapReach(width, d);
        int last = d;
        while (last < half && CapReach(width, last + 1) == reach)
            ++last;
        if (horizontal)
            touched |= FillPixels(image, from - reach, across + d, to + reach, across + last, colour);
        else
            touched |= FillPixels(image, across + d, from - reach, across + last, to + reach, colour);
        d = last + 1;
    }
    return touched;
}

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    auto edge = [&t0, &t1](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, a.x() - box.left()) || !edge(dx, box.right() - a.x()) || !edge(-dy, a.y() - box.top())
        || !edge(dy, box.bottom() - a.y()))
        return false;
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

} // namespace quarvel
