#pragma once

#include "view_bars.h"

#include <cstdint>

namespace quarvel {

class TBoardRenderer;
class TGame;
class TMyImage2;

// Which part of the world plane the board surface shows: the view centre, the zoom (the
// surface's Unit) and how both follow the track bar, the scroll bars, the arrow keys, a
// Ctrl-drag and a resize. It keeps what the bars show as numbers, takes the user's changes
// of them as numbers, and reports every change it makes to them through its listener.
class TViewNavigator {
public:
    // `shown`: what the window's bars show when it is built.
    TViewNavigator(
        const TGame& game, TBoardRenderer& renderer, const TViewBars& shown, TViewBarsListener& bars);

    void SetSurface(TMyImage2* surface); // also takes the centre pixel from its size
    const TViewBars& Bars() const { return bars_; }

    void SyncScrollBars();
    void MoveViewTo(double x, double y);
    void ResetView();
    // The track bar was moved to `unit`; a unit it already shows changes nothing, as the
    // track bar's change event comes only with a real change.
    void TrackBarUnitChange(int unit);
    // A scroll step of one bar, which now stands at `position`.
    void ScrollBarTateScroll(TViewScrollBar scrolled, int position);
    void FormResize();

    // The mouse wheel: `cellsAcross` and `cellsDown` move the view as the arrow keys do,
    // right and down for positive counts.
    void WheelScroll(int cellsAcross, int cellsDown);
    // Zooms to `unit` keeping the world point under pixel (x, y) where it is; the bars
    // follow. A unit it already shows changes nothing.
    void ZoomAt(int unit, int x, int y);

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
    void ApplyUnit();
    void ShowBars();

    const TGame& game_;
    TBoardRenderer& renderer_;
    TViewBars bars_;
    TViewBarsListener& listener_;
    TMyImage2* surface_ = nullptr;
};

} // namespace quarvel
