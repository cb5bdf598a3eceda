#pragma once

#include "pen_raster.h"

#include <QRect>
#include <QRgb>

#include <vector>

namespace quarvel {

// A whole image filled with a background colour and then with rectangles of one colour
// (the board's green with its lime grid), written a row at a time and each row once.
// Filled the plain way, the background alone costs as much as the whole of this, and the
// grid's vertical lines after it fetch a cache line for each of their pixels again. Rows
// that meet the same rectangles look alike, so one is composed and the others are copies.
//
// The rows may be written later, a few at a time, just before something else is drawn on
// them: the board's elements are then drawn onto rows still in the cache instead of rows
// the fill pushed out to memory. The rows still owed are one run, shrunk from either end.
// Scratch rows are kept so that a redraw does not allocate.
class TRuledFill {
public:
    // From now on the image of `size` owes the pixels of a fill with `background` and then
    // of every rectangle (clipped to the image) with `colour`: all its rows are pending.
    void Start(QSize size, QRgb background, const std::vector<QRect>& rects, QRgb colour);
    void Cancel() { pendingTop_ = 0, pendingBottom_ = -1; } // the image was overwritten whole
    bool Pending() const { return pendingTop_ <= pendingBottom_; }

    bool Owes(int top, int bottom) const { return top <= pendingBottom_ && bottom >= pendingTop_; }
    // Writes at least the pending rows among top..bottom, and leaves those pending in one run.
    void Reveal(const TPixelMemory& memory, int top, int bottom)
    {
        if (Owes(top, bottom)) RevealRun(memory, top, bottom);
    }
    void RevealAll(const TPixelMemory& memory) { Reveal(memory, pendingTop_, pendingBottom_); }

private:
    void RevealRun(const TPixelMemory& memory, int top, int bottom);
    void WriteRows(const TPixelMemory& memory, int top, int bottom);
    void ActiveAt(int y);
    void Compose(QRgb* row) const;

    QRgb background_ = 0;
    QRgb colour_ = 0;
    int width_ = 0;
    int pendingTop_ = 0;
    int pendingBottom_ = -1;
    std::vector<QRect> rects_; // clipped to the image, none empty
    std::vector<int> cuts_; // rows where a rectangle starts or one has ended, and the ends
    std::vector<int> active_; // the rectangles that meet the current band of rows
    std::vector<int> patternActive_; // those that pattern_ was composed of
    std::vector<QRgb> pattern_;
};

} // namespace quarvel
