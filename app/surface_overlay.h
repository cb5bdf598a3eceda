#pragma once

#include "solver/symmetry.h"

#include <QRect>
#include <QWidget>

namespace quarvel {

class TGame;
class TMyImage2;

// A child of the board surface that lets the mouse through and paints only what it marks,
// so the board's own drawing and its fast paths never see it. It keeps the surface's size,
// and the surface's repaint of a region repaints it there too. Made hidden.
class TSurfaceOverlay : public QWidget {
public:
    TSurfaceOverlay(TMyImage2* surface, const TGame& game);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A cell's box on the surface, `margin` pixels inside the middle lines of its edges:
    // with a margin of 3 or more it keeps clear of the edges' strokes.
    QRect CellBox(TCellPos cell, int margin) const;

    TMyImage2* surface_;
    const TGame& game_;
};

} // namespace quarvel
