#include "sprite_overlay.h"

#include "pixel_runs.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define QUARVEL_AVX2_SPANS 1
#endif

namespace quarvel {

namespace {

#ifdef QUARVEL_AVX2_SPANS
// A label's spans are mostly 8 to 40 pixels: in 32-byte moves they take half the moves of
// the 16-byte ones, a run that is not a whole number of moves ending with one that
// overlaps the move before it.
__attribute__((target("avx2"))) void CopySpansAvx2(
    uchar* bits, qsizetype stride, QPoint at, const auto& spans, const QRgb* pixels)
{
    for (const auto& span : spans) {
        QRgb* const to = reinterpret_cast<QRgb*>(bits + (at.y() + span.Y) * stride) + at.x() + span.X;
        const QRgb* const from = pixels + span.First;
        const size_t count = static_cast<size_t>(span.Length);
        if (count < 8) {
            CopyPixels(to, from, count);
            continue;
        }
        size_t k = 0;
        for (; k + 8 <= count; k += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + k)));
        if (k < count)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + count - 8),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + count - 8)));
    }
}

bool HasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

} // namespace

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
#ifdef QUARVEL_AVX2_SPANS
    if (whole && HasAvx2()) {
        CopySpansAvx2(bits, stride, at, spans_, pixels_.data());
        return onCanvas;
    }
#endif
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
