#include "known_colour.h"

#include <algorithm>
#include <bit>

namespace quarvel {

void TKnownColour::Reset(QSize canvas, QRgb colour)
{
    canvas_ = canvas;
    cols_ = (canvas.width() + kTile - 1) >> kTileShift;
    rows_ = (canvas.height() + kTile - 1) >> kTileShift;
    words_ = (cols_ + 63) >> kWordShift;
    colour_ = colour;
    known_.assign(static_cast<size_t>(words_) * rows_, ~TWord(0)); // bits beyond the last column too
    untouched_.assign(known_.size(), TWord(0));
    anyKnown_ = !known_.empty();
    anyUntouched_ = false;
    // Every redraw of the board comes through here: the other colours' tiles are cleared
    // when a colour takes their place, not on every reset.
    for (TOther& other : others_)
        other.Any = false;
    anyOther_ = false;
}

void TKnownColour::ForgetAll(QSize canvas)
{
    Reset(canvas, colour_);
    std::fill(known_.begin(), known_.end(), TWord(0));
    anyKnown_ = false;
}

// Only tiles lying wholly inside the fill are learnt; the canvas's last row and column of
// tiles may be cut short by its edge, and then count as whole where the canvas ends.
void TKnownColour::Learn(const QRect& filled, QRgb colour)
{
    const QRect clipped = CanvasPart(filled, canvas_);
    if (clipped.isEmpty()) return;
    TTiles whole;
    whole.Left = (clipped.left() + kTile - 1) >> kTileShift;
    whole.Top = (clipped.top() + kTile - 1) >> kTileShift;
    whole.Right
        = clipped.right() == canvas_.width() - 1 ? cols_ - 1 : ((clipped.right() + 1) >> kTileShift) - 1;
    whole.Bottom
        = clipped.bottom() == canvas_.height() - 1 ? rows_ - 1 : ((clipped.bottom() + 1) >> kTileShift) - 1;
    if (whole.Left > whole.Right || whole.Top > whole.Bottom) return;
    if (anyOther_) ForgetOthers(whole);
    if (colour == colour_) {
        ForEachWord(whole, [this](size_t at, TWord bits) { known_[at] |= bits; });
        anyKnown_ = true;
        return;
    }
    if (anyKnown_) ForEachWord(whole, [this](size_t at, TWord bits) { known_[at] &= ~bits; });
    TOther* other = nullptr;
    for (TOther& kept : others_)
        if (kept.Any && kept.Colour == colour) other = &kept;
    if (!other) { // the colour kept longest makes room
        other = &others_[nextOther_];
        nextOther_ = (nextOther_ + 1) % others_.size();
        other->Known.assign(known_.size(), TWord(0));
        other->Colour = colour;
    }
    ForEachWord(whole, [other](size_t at, TWord bits) { other->Known[at] |= bits; });
    other->Any = anyOther_ = true;
}

void TKnownColour::ForgetOthers(const TTiles& tiles)
{
    for (TOther& other : others_)
        if (other.Any) ForEachWord(tiles, [&other](size_t at, TWord bits) { other.Known[at] &= ~bits; });
}

const std::vector<TKnownColour::TWord>* TKnownColour::KnownOf(QRgb colour) const
{
    if (anyKnown_ && colour == colour_) return &known_;
    for (const TOther& other : others_)
        if (other.Any && other.Colour == colour) return &other.Known;
    return nullptr;
}

void TKnownColour::MarkUntouched()
{
    std::fill(untouched_.begin(), untouched_.end(), ~TWord(0));
    anyUntouched_ = !untouched_.empty();
}

// Over the whole of `area`, which must lie on the canvas.
bool TKnownColour::AllSet(const std::vector<TWord>& set, const TTiles& tiles) const
{
    const TWordSpan span(tiles);
    if (span.First == span.Last) { // the usual case: one word down the rows
        const TWord* word = set.data() + static_cast<size_t>(tiles.Top) * words_ + span.First;
        for (int ty = tiles.Top; ty <= tiles.Bottom; ++ty, word += words_)
            if (~*word & span.FirstBits) return false;
        return true;
    }
    for (int ty = tiles.Top; ty <= tiles.Bottom; ++ty)
        if (!AllSet(set, static_cast<size_t>(ty) * words_, span)) return false;
    return true;
}

bool TKnownColour::Holds(const QRect& area, QRgb colour) const
{
    const std::vector<TWord>* known = KnownOf(colour);
    if (!known || !OnCanvas(area)) return false;
    return AllSet(*known, Meeting(area));
}

bool TKnownColour::Untouched(const QRect& area) const
{
    if (!anyUntouched_ || !OnCanvas(area)) return false;
    return AllSet(untouched_, Meeting(area));
}

int TKnownColour::FirstUnknown(const std::vector<TWord>& set, int tileRow, int left, int right) const
{
    const TWord* row = set.data() + static_cast<size_t>(tileRow) * words_;
    for (int w = left >> kWordShift; w <= right >> kWordShift; ++w) {
        const int first = std::max(left - (w << kWordShift), 0);
        const int last = std::min(right - (w << kWordShift), 63);
        const TWord unknown = ~row[w] & BitRange(first, last);
        if (unknown) return (w << kWordShift) + std::countr_zero(unknown);
    }
    return right + 1;
}

int TKnownColour::FirstKnown(const std::vector<TWord>& set, int tileRow, int left, int right) const
{
    const TWord* row = set.data() + static_cast<size_t>(tileRow) * words_;
    for (int w = left >> kWordShift; w <= right >> kWordShift; ++w) {
        const int first = std::max(left - (w << kWordShift), 0);
        const int last = std::min(right - (w << kWordShift), 63);
        const TWord known = row[w] & BitRange(first, last);
        if (known) return (w << kWordShift) + std::countr_zero(known);
    }
    return right + 1;
}

} // namespace quarvel
