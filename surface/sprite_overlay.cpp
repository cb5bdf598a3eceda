#include "sprite_overlay.h"

#include "pixel_runs.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace quarvel {

TSpriteOverlay::TSpriteOverlay(const QImage& sprite, QRgb background)
    : background_(background)
{
    QImage blended(sprite.size(), QImage::Format_RGB32);
    blended.fill(background);
    {
        QPainter painter(&blended);
        painter.drawImage(0, 0, sprite);
    }
    for (int y = 0; y < blended.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(blended.constScanLine(y));
        const QRgb* const end = row + blended.width();
        const auto differs = [this](QRgb pixel) { return pixel != background_; };
        const QRgb* first = std::find_if(row, end, differs);
        if (first == end) continue;
        const QRgb* last
            = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), differs)
                  .base();
        const TSpan span {static_cast<int>(first - row), y, static_cast<int>(last - first), pixels_.size()};
        pixels_.insert(pixels_.end(), first, last);
        spans_.push_back(span);
        bounds_ |= QRect(span.X, span.Y, span.Length, 1);
    }
}

QRect TSpriteOverlay::CopyTo(QImage& canvas, QPoint at) const
{
    const QRect placed = bounds_.translated(at);
    const QRect onCanvas = placed & canvas.rect();
    if (onCanvas.isEmpty()) return {};
    uchar* const bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    const bool whole = onCanvas == placed; // the usual case: no span needs cutting
    for (const TSpan& span : spans_) {
        const int y = at.y() + span.Y;
        int left = at.x() + span.X, right = left + span.Length - 1;
        if (!whole) {
            if (y < onCanvas.top() || y > onCanvas.bottom()) continue;
            left = std::max(left, onCanvas.left());
            right = std::min(right, onCanvas.right());
            if (left > right) continue;
        }
        const QRgb* from = pixels_.data() + span.First + (left - at.x() - span.X);
        CopyPixels(
            reinterpret_cast<QRgb*>(bits + y * stride) + left, from, static_cast<size_t>(right - left + 1));
    }
    return onCanvas;
}

} // namespace quarvel
