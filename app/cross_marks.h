#pragma once

#include "board/board_geometry.h"
#include "core/colors.h"

#include "surface_overlay.h"

#include <QPoint>

#include <vector>

namespace quarvel {

class TGame;
class TMyImage2;

// One cross as the board shows a crossed edge: two diagonals about `centre`, sized by the
// board's unit in pixels, larger and bolder when emphasised (a hint's).
void PaintCross(QPainter& painter, QPoint centre, int unit, bool emphasised, TColor colour);

// Crossed-out edges shown as small crosses over the board surface, so that the board's own
// drawing, where a crossed edge shows the background, stays as it is. The crosses follow
// every move and every view, as the surface repaints under them. Some crosses are
// emphasised in a colour of their own (a hint's), larger, until they are cleared.
class TCrossMarks : public TSurfaceOverlay {
public:
    TCrossMarks(TMyImage2* surface, const TGame& game);

    // Every crossed edge of the game, in `colour`, or none.
    void ShowAll(bool shown, TColor colour);
    bool ShowingAll() const { return all_; }
    void Emphasise(const std::vector<TLatticePos>& edges, TColor colour);
    void ClearEmphasis();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter, TLatticePos edge, bool emphasised, TColor colour) const;
    void PaintAll(QPainter& painter, const QRect& pixels) const;
    void Refresh();

    bool all_ = false;
    TColor colour_ = 0;
    std::vector<TLatticePos> emphasised_;
    TColor emphasis_ = 0;
};

} // namespace quarvel
