#pragma once

#include <cstdint>

class QScrollBar;
class QSlider;

namespace quarvel {

class TBoardRenderer;
class TGame;
class TMyImage2;

// Which part of the world plane the board surface shows: the view centre, the zoom (the
// surface's Unit, kept in the track bar) and how both follow the track bar, the scroll
// bars, the arrow keys, a Ctrl-drag and a resize.
class TViewNavigator {
public:
    TViewNavigator(const TGame& game, TBoardRenderer& renderer, QSlider* trackBar, QScrollBar* barYoko,
        QScrollBar* barTate);

    void SetSurface(TMyImage2* surface); // also takes the centre pixel from its size

    void SyncScrollBars();
    void MoveViewTo(double x, double y);
    void ResetView();
    void TrackBarUnitChange();
    void ScrollBarTateScroll(QScrollBar* scrolled, int position);
    void FormResize();

    // Arrow keys move the view; every key is swallowed, so the result is always true.
    bool FormKeyDown(int key, bool shift);
    void FormKeyUp();

    void PanStart(int x, int y);
    void PanMove(int x, int y);
    void PanEnd();

    double ViewCenterX = 0;
    double ViewCenterY = 0;
    int32_t ScreenCenterX = 0;
    int32_t ScreenCenterY = 0;
    bool Panning = false;
    bool KeyScrolled = false;
    int32_t DragX = 0;
    int32_t DragY = 0;

private:
    void TakeScreenCenter();
    void BringViewCenterToScreenCenter();

    const TGame& game_;
    TBoardRenderer& renderer_;
    QSlider* trackBar_;
    QScrollBar* barYoko_;
    QScrollBar* barTate_;
    TMyImage2* surface_ = nullptr;
};

} // namespace quarvel
