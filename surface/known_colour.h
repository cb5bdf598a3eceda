#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace quarvel {

// The part of a normalised `area` on a canvas of `size`: QRect's operator & worked out
// inline, as the board's redraw asks it for every label and stroke.
inline QRect CanvasPart(const QRect& area, QSize size)
{
    const int left = std::max(area.left(), 0), top = std::max(area.top(), 0);
    const int right = std::min(area.right(), size.width() - 1), bottom = std::min(area.bottom(), size.height() - 1);
    if (left > right || top > bottom) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What is known about the canvas, in square tiles, so that drawing can leave out work
// that cannot change a pixel. Knowledge is never guessed: every drawing reports the pixels
// it touched, and a tile is known only when every drawing that reached it is accounted for.
//
// Two things are kept per tile. Whether it holds the clear colour: right after a Clear
// every tile does, and again once an opaque fill of that colour has covered it whole; a
// label box wiped in the background colour where the canvas holds it already changes
// nothing. The same is kept for the last two other colours filled in (the tints of the
// board's cells), each tile holding at most one of them. And whether it is untouched since a mark that the board sets once its frame and
// grid are drawn: where nothing has been drawn since, the caller knows what the canvas
// shows without looking.
class TKnownColour {
public:
    static constexpr int kTileShift = 2;
    static constexpr int kTile = 1 << kTileShift; // pixels per side of a tile

    void Reset(QSize canvas, QRgb colour); // every tile holds `colour`, none untouched
    void ForgetAll(QSize canvas); // a canvas of that size, nothing known
    void Forget(const QRect& touched); // the tiles that meet `touched` become unknown
    void ForgetColour(const QRect& touched); // the same, but they stay untouched
    void Learn(const QRect& filled, QRgb colour); // `filled` was filled opaque with `colour`
    bool Holds(const QRect& area, QRgb colour) const; // every pixel of `area` is `colour`
    void MarkUntouched(); // every tile, from now on
    bool Untouched(const QRect& area) const; // no tile of `area` touched since the mark

    // Calls visit(QRect) for parts of `area` that together hold every pixel of it not known
    // to be `colour`: what an opaque fill of `area` with `colour` has to write.
    template <typename Visit> void ForEachUnknownPart(const QRect& area, QRgb colour, Visit visit) const;

private:
    // One bit per tile, a row of tiles in words_ words; drawing touches a tile or a few
    // at a time, and a box of tiles is a word per row.
    using TWord = uint64_t;
    static constexpr int kWordShift = 6;
    static TWord BitRange(int first, int last); // bits first..last (0..63, first <= last) of a word

    // A colour other than the clear one, with the tiles known to hold it.
    struct TOther {
        QRgb Colour = 0;
        bool Any = false;
        std::vector<TWord> Known;
    };

    struct TTiles { // whole tiles, inclusive
        int Left = 0;
        int Top = 0;
        int Right = -1;
        int Bottom = -1;
    };
    // The words and bits of a row that hold tile columns Left..Right: the same for every row,
    // so worked out once per call.
    struct TWordSpan {
        int First = 0;
        int Last = -1;
        TWord FirstBits = 0;
        TWord LastBits = 0;
        explicit TWordSpan(const TTiles& tiles);
        TWord Bits(int word) const { return word == First ? FirstBits : word == Last ? LastBits : ~TWord(0); }
    };
    TTiles Meeting(const QRect& area) const; // tiles that share a pixel with area on the canvas
    bool OnCanvas(const QRect& area) const // not empty, and wholly on the canvas
    {
        return area.left() >= 0 && area.top() >= 0 && area.left() <= area.right()
            && area.top() <= area.bottom() && area.right() < canvas_.width()
            && area.bottom() < canvas_.height();
    }
    template <typename Change> void ForEachWord(const TTiles& tiles, Change change);
    static bool AllSet(const std::vector<TWord>& set, size_t rowStart, const TWordSpan& span);
    bool AllSet(const std::vector<TWord>& set, const TTiles& tiles) const;
    // right + 1 when none
    int FirstUnknown(const std::vector<TWord>& set, int tileRow, int left, int right) const;
    int FirstKnown(const std::vector<TWord>& set, int tileRow, int left, int right) const;
    const std::vector<TWord>* KnownOf(QRgb colour) const; // null when not kept
    void ForgetOthers(const TTiles& tiles); // out of line: only a board with tinted cells needs it

    QSize canvas_;
    int cols_ = 0;
    int rows_ = 0;
    int words_ = 0;
    QRgb colour_ = 0;
    bool anyKnown_ = false; // false when no tile is known: most calls stop there
    bool anyUntouched_ = false;
    std::vector<TWord> known_; // bit set where the tile holds colour_
    std::vector<TWord> untouched_; // bit set where nothing was drawn since MarkUntouched
    std::array<TOther, 2> others_;
    size_t nextOther_ = 0; // the one a new colour takes
    bool anyOther_ = false;
};

template <typename Visit>
void TKnownColour::ForEachUnknownPart(const QRect& area, QRgb colour, Visit visit) const
{
    const TTiles tiles = Meeting(area);
    const std::vector<TWord>* known = KnownOf(colour);
    if (!known || tiles.Left > tiles.Right || tiles.Top > tiles.Bottom) {
        if (!area.isEmpty()) visit(area);
        return;
    }
    const QRect clipped = CanvasPart(area, canvas_);
    const TWordSpan span(tiles);
    for (int ty = tiles.Top; ty <= tiles.Bottom; ++ty) {
        if (AllSet(*known, static_cast<size_t>(ty) * words_, span)) continue;
        const int top = std::max(clipped.top(), ty << kTileShift);
        const int bottom = std::min(clipped.bottom(), ((ty + 1) << kTileShift) - 1);
        for (int tx = FirstUnknown(*known, ty, tiles.Left, tiles.Right); tx <= tiles.Right;) {
            const int end = FirstKnown(*known, ty, tx, tiles.Right);
            const int left = std::max(clipped.left(), tx << kTileShift);
            const int right = std::min(clipped.right(), (end << kTileShift) - 1);
            visit(QRect(QPoint(left, top), QPoint(right, bottom)));
            tx = end > tiles.Right ? end : FirstUnknown(*known, ty, end, tiles.Right);
        }
    }
}

// Every row of tiles of every label box a redraw wipes asks this.
inline bool TKnownColour::AllSet(const std::vector<TWord>& set, size_t rowStart, const TWordSpan& span)
{
    for (int w = span.First; w <= span.Last; ++w)
        if (~set[rowStart + w] & span.Bits(w)) return false;
    return true;
}

// Inline: every stroke and fill of a redraw goes through these.
inline TKnownColour::TWord TKnownColour::BitRange(int first, int last)
{
    const TWord upTo = last == 63 ? ~TWord(0) : (TWord(1) << (last + 1)) - 1;
    return upTo & ~((TWord(1) << first) - 1);
}

inline TKnownColour::TTiles TKnownColour::Meeting(const QRect& area) const
{
    const int left = std::max(area.left(), 0), right = std::min(area.right(), canvas_.width() - 1);
    const int top = std::max(area.top(), 0), bottom = std::min(area.bottom(), canvas_.height() - 1);
    if (left > right || top > bottom) return {};
    return {left >> kTileShift, top >> kTileShift, right >> kTileShift, bottom >> kTileShift};
}

inline TKnownColour::TWordSpan::TWordSpan(const TTiles& tiles)
    : First(tiles.Left >> kWordShift)
    , Last(tiles.Right >> kWordShift)
{
    if (First > Last) return;
    const int left = tiles.Left & 63, right = tiles.Right & 63;
    FirstBits = BitRange(left, First == Last ? right : 63);
    LastBits = BitRange(First == Last ? left : 0, right);
}

// Word by word down the rows: a stroke's tiles mostly lie in one word.
template <typename Change> inline void TKnownColour::ForEachWord(const TTiles& tiles, Change change)
{
    if (tiles.Top > tiles.Bottom) return;
    const TWordSpan span(tiles);
    const size_t top = static_cast<size_t>(tiles.Top) * words_;
    const size_t end = top + static_cast<size_t>(tiles.Bottom - tiles.Top + 1) * words_;
    for (int w = span.First; w <= span.Last; ++w) {
        const TWord bits = span.Bits(w);
        for (size_t at = top + w; at < end; at += words_)
            change(at, bits);
    }
}

// Called for every stroke: a word or two per row of tiles.
inline void TKnownColour::Forget(const QRect& touched)
{
    const TTiles tiles = Meeting(touched);
    if (anyOther_) ForgetOthers(tiles);
    if (anyKnown_ && anyUntouched_)
        ForEachWord(tiles, [this](size_t at, TWord bits) {
            known_[at] &= ~bits;
            untouched_[at] &= ~bits;
        });
    else if (anyKnown_)
        ForEachWord(tiles, [this](size_t at, TWord bits) { known_[at] &= ~bits; });
    else if (anyUntouched_)
        ForEachWord(tiles, [this](size_t at, TWord bits) { untouched_[at] &= ~bits; });
}

inline void TKnownColour::ForgetColour(const QRect& touched)
{
    const TTiles tiles = Meeting(touched);
    if (anyOther_) ForgetOthers(tiles);
    if (anyKnown_) ForEachWord(tiles, [this](size_t at, TWord bits) { known_[at] &= ~bits; });
}

} // namespace quarvel
