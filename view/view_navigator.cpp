#include "view_navigator.h"

#include "board/game.h"
#include "board_renderer.h"
#include "core/checked_math.h"
#include "surface/my_image2.h"

#include <Qt>

#include <algorithm>

namespace quarvel {

namespace {

int32_t CheckedMul32(int32_t a, int32_t b, const char* what)
{
    return CheckedNarrow<int32_t>(static_cast<long long>(a) * b, what);
}

int32_t CheckedSubtract(int32_t a, int32_t b, const char* what)
{
    return CheckedAdd<int32_t>(a, -static_cast<long long>(b), what);
}

// A bar keeps its position within its range, the smallest winning over the largest.
int Bounded(int position, int min, int max)
{
    return std::max(min, std::min(position, max));
}

} // namespace

TViewNavigator::TViewNavigator(
    const TGame& game, TBoardRenderer& renderer, const TViewBars& shown, TViewBarsListener& bars)
    : game_(game)
    , renderer_(renderer)
    , bars_(shown)
    , listener_(bars)
{
}

void TViewNavigator::SetSurface(TMyImage2* surface)
{
    surface_ = surface;
    TakeScreenCenter();
}

void TViewNavigator::TakeScreenCenter()
{
    ScreenCenterX = surface_->width() / 2;
    ScreenCenterY = surface_->height() / 2;
}

void TViewNavigator::SyncScrollBars()
{
    const TWorldPoint center = surface_->ToWorld(ScreenCenterX, ScreenCenterY);
    ViewCenterX = center.X;
    ViewCenterY = center.Y;
    const int tate = RoundToInt32(ViewCenterY, "Scroll position");
    const int yoko = RoundToInt32(ViewCenterX, "Scroll position");
    bars_.TatePos = Bounded(tate, bars_.TateMin, bars_.TateMax);
    bars_.YokoPos = Bounded(yoko, bars_.YokoMin, bars_.YokoMax);
    ShowBars();
}

// Shown even when no number changed: a bar in the middle of a scroll step has moved its
// thumb already, and showing the position puts the thumb where the view has settled.
void TViewNavigator::ShowBars()
{
    listener_.ShowViewBars(bars_);
}

void TViewNavigator::MoveViewTo(double x, double y)
{
    const double C = game_.ColCount, R = game_.RowCount;
    x = std::clamp(x, -C, C);
    y = std::clamp(y, -R, R);
    const int32_t unit = surface_->Unit;
    surface_->SetOrigin(
        RoundToInt32(ScreenCenterX - unit * x, "Origin"), RoundToInt32(ScreenCenterY - unit * y, "Origin"));
    SyncScrollBars();
    renderer_.DrawFrame();
}

// The zoom that fits the frame and one unit beyond it, and the middle of the board at the
// surface centre.
void TViewNavigator::ResetView()
{
    const int R = game_.RowCount, C = game_.ColCount;
    const int fitV = surface_->height() / (2 * R + 4);
    const int fitH = surface_->width() / (2 * C + 4);
    bars_.TateMin = -R;
    bars_.TateMax = R;
    bars_.TatePos = 0;
    bars_.YokoMin = -C;
    bars_.YokoMax = C;
    bars_.YokoPos = 0;
    ViewCenterX = 0;
    ViewCenterY = 0;
    const int before = bars_.Unit;
    bars_.Unit = Bounded(std::min(fitV, fitH), bars_.UnitMin, bars_.UnitMax);
    ShowBars();
    if (bars_.Unit != before)
        ApplyUnit();
    else
        BringViewCenterToScreenCenter(); // the caller draws the board
}

void TViewNavigator::BringViewCenterToScreenCenter()
{
    const TPixel at = surface_->ToScreen(ViewCenterX, ViewCenterY);
    surface_->MoveOrigin(CheckedSubtract(ScreenCenterX, at.X, "View origin"),
        CheckedSubtract(ScreenCenterY, at.Y, "View origin"));
}

void TViewNavigator::TrackBarUnitChange(int unit)
{
    unit = Bounded(unit, bars_.UnitMin, bars_.UnitMax);
    if (unit == bars_.Unit) return;
    bars_.Unit = unit;
    ApplyUnit();
}

void TViewNavigator::WheelScroll(int cellsAcross, int cellsDown)
{
    if (cellsAcross == 0 && cellsDown == 0) return;
    MoveViewTo(ViewCenterX + 2.0 * cellsAcross, ViewCenterY + 2.0 * cellsDown);
}

// The zoom scales about the surface's origin; the origin then moves back under the pixel,
// and the centre is kept on the board as every move of the view keeps it.
void TViewNavigator::ZoomAt(int unit, int x, int y)
{
    unit = Bounded(unit, bars_.UnitMin, bars_.UnitMax);
    if (unit == bars_.Unit) return;
    const TWorldPoint under = surface_->ToWorld(x, y);
    bars_.Unit = unit;
    surface_->SetUnit(unit);
    surface_->SetFontSize(unit);
    const TPixel at = surface_->ToScreen(under.X, under.Y);
    surface_->MoveOrigin(CheckedSubtract(x, at.X, "View origin"), CheckedSubtract(y, at.Y, "View origin"));
    const TWorldPoint centre = surface_->ToWorld(ScreenCenterX, ScreenCenterY);
    const double C = game_.ColCount, R = game_.RowCount;
    ViewCenterX = std::clamp(centre.X, -C, C);
    ViewCenterY = std::clamp(centre.Y, -R, R);
    BringViewCenterToScreenCenter();
    SyncScrollBars();
    renderer_.DrawBoard();
}

// The labels grow and shrink with the zoom, and the view centre stays where it is.
void TViewNavigator::ApplyUnit()
{
    surface_->SetUnit(bars_.Unit);
    surface_->SetFontSize(surface_->Unit);
    BringViewCenterToScreenCenter();
    SyncScrollBars();
    renderer_.DrawBoard();
}

// The bar already stands at `position`: it is kept before anything can fail, so that the
// numbers stay what the bars show. The view centre snaps to whole world units.
void TViewNavigator::ScrollBarTateScroll(TViewScrollBar scrolled, int position)
{
    if (scrolled == TViewScrollBar::Yoko)
        bars_.YokoPos = Bounded(position, bars_.YokoMin, bars_.YokoMax);
    else
        bars_.TatePos = Bounded(position, bars_.TateMin, bars_.TateMax);
    const int32_t h = bars_.YokoPos;
    const int32_t v = bars_.TatePos;
    const int32_t unit = surface_->Unit;
    surface_->SetOrigin(CheckedSubtract(ScreenCenterX, CheckedMul32(unit, h, "View origin"), "View origin"),
        CheckedSubtract(ScreenCenterY, CheckedMul32(unit, v, "View origin"), "View origin"));
    SyncScrollBars();
    renderer_.DrawBoard();
}

// The world point at the old centre goes to the new centre.
void TViewNavigator::FormResize()
{
    const TPixel at = surface_->ToScreen(ViewCenterX, ViewCenterY);
    TakeScreenCenter();
    surface_->MoveOrigin(CheckedSubtract(ScreenCenterX, at.X, "View origin"),
        CheckedSubtract(ScreenCenterY, at.Y, "View origin"));
    SyncScrollBars();
    renderer_.DrawBoard();
}

bool TViewNavigator::FormKeyDown(int key, bool shift)
{
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = 2;
        break;
    case Qt::Key_Up:
        dy = 2;
        break;
    case Qt::Key_Right:
        dx = -2;
        break;
    case Qt::Key_Down:
        dy = -2;
        break;
    default:
        break;
    }
    if (shift) {
        dx *= 10;
        dy *= 10;
    }
    if (dx != 0 || dy != 0) {
        MoveViewTo(ViewCenterX - dx, ViewCenterY - dy);
        KeyScrolled = true;
    }
    return true;
}

void TViewNavigator::FormKeyUp()
{
    if (KeyScrolled) renderer_.DrawBoard();
    KeyScrolled = false;
}

void TViewNavigator::PanStart(int x, int y)
{
    Panning = true;
    DragX = x;
    DragY = y;
}

void TViewNavigator::PanMove(int x, int y)
{
    const double unit = surface_->Unit;
    const double dx = CheckedSubtract(x, DragX, "Drag distance") / unit;
    const double dy = CheckedSubtract(y, DragY, "Drag distance") / unit;
    MoveViewTo(ViewCenterX - dx, ViewCenterY - dy);
    DragX = x;
    DragY = y;
}

void TViewNavigator::PanEnd()
{
    Panning = false;
    renderer_.DrawBoard();
}

} // namespace quarvel
