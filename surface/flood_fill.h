#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

namespace quarvel {

// Surface flood fill on a 32-bit image: the 4-connected region of pixels that have the
// seed's colour takes the new colour, and any other colour stops it. Qt has no flood fill;
// this one fills a whole run of a row at a time and keeps one seed per run of the rows
// above and below, so its stack stays small even for a full-screen fill. The stack is
// kept between calls so that a redraw does not allocate.
class TFloodFill {
public:
    // Returns the bounding box of the changed pixels (empty when nothing changed). The seed
    // must lie on the image.
    QRect Fill(QImage& image, QPoint seed, QRgb colour);

    // The runs of one row each that the last Fill changed: the fill around a board's frame
    // spans the whole canvas, yet leaves what the frame encloses alone.
    const std::vector<QRect>& FilledRuns() const { return runs_; }

private:
    void PushRuns(const QRgb* row, int y, int left, int right, QRgb target);

    std::vector<QPoint> stack_;
    std::vector<QRect> runs_;
};

} // namespace quarvel
