#pragma once

#include <QWidget>

namespace quarvel {

// A child of the board surface that lets the mouse through and paints only what it marks,
// so the board's own drawing and its fast paths never see it. It keeps the surface's size,
// and the surface's repaint of a region repaints it there too. Made hidden.
class TSurfaceOverlay : public QWidget {
public:
    explicit TSurfaceOverlay(QWidget* surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quarvel
