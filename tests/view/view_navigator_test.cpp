#include "board_scene.h"
#include "view/view_navigator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quarvel {

void PrintTo(const TViewBars& b, std::ostream* os)
{
    *os << "{unit " << b.Unit << " of " << b.UnitMin << ".." << b.UnitMax << ", yoko " << b.YokoPos << " of "
        << b.YokoMin << ".." << b.YokoMax << ", tate " << b.TatePos << " of " << b.TateMin << ".."
        << b.TateMax << "}";
}

namespace test {
namespace {

// The bars as the window builds them: the zoom from 3 to 40 at 20, and the scroll bars as
// they start before any board is read.
constexpr TViewBars kWindowStart {3, 40, 20, 0, 99, 0, 0, 99, 0};

struct RecordedBars : TViewBarsListener {
    void ShowViewBars(const TViewBars& bars) override { shown.push_back(bars); }
    std::vector<TViewBars> shown;
};

std::vector<std::string> BlankRows(int rows, int cols)
{
    return std::vector<std::string>(rows, std::string(cols, '.'));
}

// A board of rows x cols on a surface, its view kept by a navigator whose bars are recorded.
struct NavigatedScene {
    NavigatedScene(int rows, int cols, QSize size)
        : scene(BlankRows(rows, cols), size)
        , navigator(*scene.game, scene.renderer, kWindowStart, bars)
    {
        navigator.SetSurface(&scene.surface);
    }

    TPixel ScreenCenter() const { return {navigator.ScreenCenterX, navigator.ScreenCenterY}; }
    TPixel PixelOfCenter() const
    {
        return scene.surface.ToScreen(navigator.ViewCenterX, navigator.ViewCenterY);
    }
    TWorldPoint Center() const { return {navigator.ViewCenterX, navigator.ViewCenterY}; }
    // The last report holds what the navigator keeps.
    bool ReportedLast() const { return !bars.shown.empty() && bars.shown.back() == navigator.Bars(); }
    // The view centre is `center`, at the surface's centre pixel, and the bars were told.
    testing::AssertionResult CentredAt(TWorldPoint center) const
    {
        if (!(Center() == center))
            return testing::AssertionFailure()
                << "the centre is (" << navigator.ViewCenterX << ", " << navigator.ViewCenterY << ")";
        if (!(PixelOfCenter() == ScreenCenter()))
            return testing::AssertionFailure() << "the centre is not at the surface's centre pixel";
        if (!ReportedLast()) return testing::AssertionFailure() << "the bars were not shown what they hold";
        return testing::AssertionSuccess();
    }

    BoardScene scene;
    RecordedBars bars;
    TViewNavigator navigator;
};

// The zoom fits the frame and one world unit beyond it, within the track bar's range; the
// scroll bars span the board's outer dots; the board's middle comes to the surface centre,
// wherever the origin was and whether the zoom changed or not.
TEST(ViewNavigator, ResetViewFitsTheBoardAndCentresIt)
{
    struct Case {
        int rows, cols;
        QSize size;
        int unit;
    };
    for (const Case& c : {
             Case {15, 25, QSize(700, 440), 12}, // 440 / 34 and 700 / 54
             Case {1, 1, QSize(700, 440), 40}, // a fit of 73 ends at the largest zoom
             Case {30, 30, QSize(200, 160), 3}, // a fit of 2 ends at the smallest
             Case {10, 10, QSize(480, 480), 20}, // the zoom at start fits already
             Case {4, 12, QSize(501, 300), 17}, // the width decides: 501 / 28
         }) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        NavigatedScene s(c.rows, c.cols, c.size);
        s.scene.surface.MoveOrigin(37, -11);
        s.navigator.ResetView();
        EXPECT_EQ(s.navigator.Bars(), (TViewBars {3, 40, c.unit, -c.cols, c.cols, 0, -c.rows, c.rows, 0}));
        EXPECT_TRUE(s.ReportedLast());
        EXPECT_EQ(s.scene.surface.Unit, c.unit);
        EXPECT_EQ(s.scene.surface.FontSize(), c.unit);
        EXPECT_EQ(s.Center(), (TWorldPoint {0, 0}));
        EXPECT_EQ(s.scene.surface.ToScreen(0, 0), (TPixel {c.size.width() / 2, c.size.height() / 2}));
    }
}

// The track bar's unit becomes the surface's zoom and font size, and the world point at the
// surface centre stays there. Only a unit it does not show yet changes anything.
TEST(ViewNavigator, TheTrackBarZoomsAboutTheViewCentre)
{
    NavigatedScene s(10, 10, QSize(480, 480));
    s.navigator.ResetView();
    s.navigator.ScrollBarTateScroll(TViewScrollBar::Yoko, 3);
    s.navigator.ScrollBarTateScroll(TViewScrollBar::Tate, -2);
    struct Step {
        int asked, unit;
        bool reported;
    };
    for (const Step& step : {Step {30, 30, true}, Step {30, 30, false}, Step {100, 40, true},
             Step {1, 3, true}, Step {3, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "unit " << step.asked);
        const size_t reportsBefore = s.bars.shown.size();
        s.navigator.TrackBarUnitChange(step.asked);
        EXPECT_EQ(s.bars.shown.size() > reportsBefore, step.reported);
        EXPECT_EQ(s.navigator.Bars().Unit, step.unit);
        EXPECT_EQ(s.scene.surface.Unit, step.unit);
        EXPECT_EQ(s.scene.surface.FontSize(), step.unit);
        EXPECT_TRUE(s.CentredAt({3, -2}));
    }
}

// A scroll step brings the whole world point of both bars' positions to the surface
// centre: the scrolled bar's new one and the other's kept one, each within its range. Every
// step is reported, even one that moves nothing, so the bar's thumb ends where the view is.
TEST(ViewNavigator, AScrollStepCentresTheBarsPositions)
{
    NavigatedScene s(10, 8, QSize(480, 480));
    s.navigator.ResetView();
    struct Step {
        TViewScrollBar bar;
        int position;
        TWorldPoint center;
    };
    for (const Step& step : {
             Step {TViewScrollBar::Yoko, 3, {3, 0}},
             Step {TViewScrollBar::Tate, -4, {3, -4}},
             Step {TViewScrollBar::Yoko, 12, {8, -4}},
             Step {TViewScrollBar::Yoko, 8, {8, -4}},
             Step {TViewScrollBar::Tate, 50, {8, 10}},
             Step {TViewScrollBar::Yoko, -9, {-8, 10}},
         }) {
        SCOPED_TRACE(
            testing::Message() << (step.bar == TViewScrollBar::Yoko ? "yoko " : "tate ") << step.position);
        const size_t reportsBefore = s.bars.shown.size();
        s.navigator.ScrollBarTateScroll(step.bar, step.position);
        EXPECT_EQ(s.bars.shown.size(), reportsBefore + 1);
        EXPECT_TRUE(s.CentredAt(step.center));
        EXPECT_EQ(s.navigator.Bars().YokoPos, step.center.X);
        EXPECT_EQ(s.navigator.Bars().TatePos, step.center.Y);
    }
}

// An arrow key moves the view centre a cell the arrow's way, ten with Shift, never past
// the board's outer dots; a move that the edge stops still counts as scrolled. Every key is
// swallowed, and the release of any key ends the scrolling.
TEST(ViewNavigator, ArrowKeysMoveTheCentreByCells)
{
    NavigatedScene s(10, 10, QSize(480, 480));
    s.navigator.ResetView();
    struct Press {
        int key;
        bool shift;
        TWorldPoint center;
        bool scrolled;
    };
    for (const Press& press : {
             Press {Qt::Key_Right, true, {10, 0}, true},
             Press {Qt::Key_Right, false, {10, 0}, true},
             Press {Qt::Key_Left, false, {8, 0}, true},
             Press {Qt::Key_Up, false, {8, -2}, true},
             Press {Qt::Key_Down, true, {8, 10}, true},
             Press {Qt::Key_A, true, {8, 10}, false},
             Press {Qt::Key_Left, true, {-10, 10}, true},
         }) {
        SCOPED_TRACE(testing::Message() << "key " << press.key << (press.shift ? " with Shift" : ""));
        EXPECT_TRUE(s.navigator.FormKeyDown(press.key, press.shift));
        EXPECT_EQ(s.navigator.KeyScrolled, press.scrolled);
        EXPECT_EQ(s.Center(), press.center);
        EXPECT_TRUE(!press.scrolled || s.CentredAt(press.center));
        s.navigator.FormKeyUp();
        EXPECT_FALSE(s.navigator.KeyScrolled);
    }
}

// The board follows the mouse by whole pixels of the drag, in world units of the zoom.
TEST(ViewNavigator, ACtrlDragMovesTheBoardWithTheMouse)
{
    NavigatedScene s(10, 10, QSize(480, 480));
    s.navigator.ResetView();
    s.navigator.PanStart(100, 100);
    EXPECT_TRUE(s.navigator.Panning);
    s.navigator.PanMove(60, 120); // the mouse two units left and one down
    EXPECT_EQ(s.Center(), (TWorldPoint {2, -1}));
    s.navigator.PanMove(70, 120); // half a unit right
    EXPECT_EQ(s.Center(), (TWorldPoint {1.5, -1}));
    EXPECT_EQ(s.navigator.DragX, 70);
    EXPECT_EQ(s.navigator.DragY, 120);
    EXPECT_EQ(s.navigator.Bars().YokoPos, 2); // halves round to even
    EXPECT_EQ(s.navigator.Bars().TatePos, -1);
    EXPECT_TRUE(s.ReportedLast());
    s.navigator.PanEnd();
    EXPECT_FALSE(s.navigator.Panning);
}

// A resize takes the new centre pixel and keeps the world point at the old one there.
TEST(ViewNavigator, AResizeKeepsTheWorldPointAtTheCentre)
{
    NavigatedScene s(10, 10, QSize(480, 480));
    s.navigator.ResetView();
    s.navigator.ScrollBarTateScroll(TViewScrollBar::Yoko, -3);
    s.navigator.ScrollBarTateScroll(TViewScrollBar::Tate, 5);
    s.scene.surface.resize(301, 200);
    s.navigator.FormResize();
    EXPECT_EQ(s.ScreenCenter(), (TPixel {150, 100}));
    EXPECT_TRUE(s.CentredAt({-3, 5}));
    EXPECT_EQ(s.navigator.Bars(), (TViewBars {3, 40, 20, -10, 10, -3, -10, 10, 5}));
}

// The wheel moves the view by cells, as the arrow keys do, and stops at the outer dots.
TEST(ViewNavigator, TheWheelScrollsByCells)
{
    NavigatedScene s(10, 10, QSize(480, 480));
    s.navigator.ResetView();
    s.navigator.WheelScroll(0, -2); // two notches up
    EXPECT_TRUE(s.CentredAt({0, -4}));
    s.navigator.WheelScroll(3, 0);
    EXPECT_TRUE(s.CentredAt({6, -4}));
    s.navigator.WheelScroll(9, 9);
    EXPECT_TRUE(s.CentredAt({10, 10}));
}

// The world point under the mouse stays under it as the zoom changes, within the track
// bar's range; the bars show the new unit and the centre, and a unit already shown or a
// zoom that would carry the centre off the board is held.
TEST(ViewNavigator, ZoomingAtThePointerKeepsItsWorldPoint)
{
    NavigatedScene s(10, 10, QSize(480, 480));
    s.navigator.ResetView();
    const TPixel pointer {340, 150};
    const TWorldPoint under = s.scene.surface.ToWorld(pointer.X, pointer.Y);
    for (const int unit : {24, 31, 40}) {
        SCOPED_TRACE(testing::Message() << "unit " << unit);
        s.navigator.ZoomAt(unit, pointer.X, pointer.Y);
        EXPECT_EQ(s.scene.surface.Unit, unit);
        EXPECT_EQ(s.scene.surface.FontSize(), unit);
        EXPECT_EQ(s.navigator.Bars().Unit, unit);
        const TPixel now = s.scene.surface.ToScreen(under.X, under.Y);
        EXPECT_LE(std::abs(now.X - pointer.X), 1);
        EXPECT_LE(std::abs(now.Y - pointer.Y), 1);
        EXPECT_TRUE(s.ReportedLast());
        EXPECT_EQ(s.PixelOfCenter(), s.ScreenCenter());
    }
    const size_t reports = s.bars.shown.size();
    s.navigator.ZoomAt(60, pointer.X, pointer.Y); // the most there is already
    EXPECT_EQ(s.bars.shown.size(), reports);
    s.navigator.ZoomAt(3, 0, 0); // out, from a corner
    EXPECT_EQ(s.navigator.Bars().Unit, 3);
    EXPECT_LE(std::abs(s.navigator.ViewCenterX), 10);
    EXPECT_LE(std::abs(s.navigator.ViewCenterY), 10);
}

} // namespace
} // namespace test
} // namespace quarvel
