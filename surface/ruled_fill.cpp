#include "ruled_fill.h"

#include "pixel_runs.h"

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define QUARVEL_AVX2_ROWS 1
#endif

namespace quarvel {

namespace {

#ifdef QUARVEL_AVX2_ROWS
// The copies of the pattern are most of the canvas's bytes: written 128 bytes a step in
// 32-byte moves, they go as fast as Qt's own fill of the canvas, where the library's
// memcpy (a string instruction for rows this long) is slower on some processors.
__attribute__((target("avx2"))) void CopyRowAvx2(QRgb* to, const QRgb* from, size_t count)
{
    size_t k = 0;
    for (; k + 32 <= count; k += 32)
        for (size_t part = 0; part < 32; part += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k + part),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + k + part)));
    CopyPixels(to + k, from + k, count - k);
}
#endif

void CopyRow(QRgb* to, const QRgb* from, size_t count)
{
#ifdef QUARVEL_AVX2_ROWS
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        CopyRowAvx2(to, from, count);
        return;
    }
#endif
    std::memcpy(to, from, count * sizeof(QRgb));
}

} // namespace

void TRuledFill::Start(QSize size, QRgb background, const std::vector<QRect>& rects, QRgb colour)
{
    const QRect canvas(QPoint(0, 0), size);
    background_ = background;
    colour_ = colour;
    width_ = size.width();
    rects_.clear();
    for (const QRect& r : rects)
        if (const QRect clipped = r & canvas; !clipped.isEmpty()) rects_.push_back(clipped);
    // Between two cuts the same rectangles meet every row: a band.
    cuts_.assign({0, canvas.height()});
    for (const QRect& r : rects_) {
        cuts_.push_back(r.top());
        cuts_.push_back(r.bottom() + 1);
    }
    std::sort(cuts_.begin(), cuts_.end());
    cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
    pattern_.resize(static_cast<size_t>(width_));
    patternActive_.assign(1, -1); // no rectangle has that index: nothing composed yet
    pendingTop_ = 0;
    pendingBottom_ = canvas.isEmpty() ? -1 : canvas.height() - 1;
}

// Rows strictly inside the pending run are written together with those between them and
// the nearer end, so that what stays pending is still one run.
void TRuledFill::RevealRun(const TPixelMemory& memory, int top, int bottom)
{
    top = std::max(top, pendingTop_);
    bottom = std::min(bottom, pendingBottom_);
    if (top - pendingTop_ <= pendingBottom_ - bottom) {
        WriteRows(memory, pendingTop_, bottom);
        pendingTop_ = bottom + 1;
    } else {
        WriteRows(memory, top, pendingBottom_);
        pendingBottom_ = top - 1;
    }
}

void TRuledFill::WriteRows(const TPixelMemory& memory, int top, int bottom)
{
    auto rowAt = [&memory](int y) { return reinterpret_cast<QRgb*>(memory.Bits + y * memory.Stride); };
    size_t k = static_cast<size_t>(std::upper_bound(cuts_.begin(), cuts_.end(), top) - cuts_.begin()) - 1;
    for (int y = top; y <= bottom; ++k) {
        const int end = std::min(cuts_[k + 1], bottom + 1);
        ActiveAt(cuts_[k]);
        if (active_ != patternActive_ && cuts_[k + 1] - cuts_[k] == 1) { // a horizontal line
            Compose(rowAt(y++));
            continue;
        }
        if (active_ != patternActive_) {
            Compose(pattern_.data());
            patternActive_ = active_;
        }
        for (; y < end; ++y)
            CopyRow(rowAt(y), pattern_.data(), static_cast<size_t>(width_));
    }
}

void TRuledFill::ActiveAt(int y)
{
    active_.clear();
    for (size_t i = 0; i < rects_.size(); ++i)
        if (rects_[i].top() <= y && y <= rects_[i].bottom()) active_.push_back(static_cast<int>(i));
}

// One row of the band whose rectangles are active_.
void TRuledFill::Compose(QRgb* row) const
{
    FillPixelRun(row, static_cast<size_t>(width_), background_);
    for (const int i : active_)
        FillPixelRun(row + rects_[i].left(), static_cast<size_t>(rects_[i].width()), colour_);
}

} // namespace quarvel
