#include "surface/my_image.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quarvel {
namespace {

// Records the region of every paint event the surface receives.
class PaintWatcher : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

TEST(Surface, StartsOverItsParentWithTheOriginInTheMiddle)
{
    QWidget panel;
    panel.resize(301, 203);
    panel.setContentsMargins(10, 20, 30, 40);
    const TMyImage surface(&panel);
    EXPECT_EQ(surface.geometry(), QRect(10, 20, 261, 143));
    EXPECT_EQ(surface.Origin, (TPixel {130, 71}));
    EXPECT_EQ(surface.Unit, 60);
    EXPECT_EQ(surface.Matrix, kIdentityMatrix);
    EXPECT_EQ(surface.FontSize(), 12);

    const TMyImage sized(nullptr, QSize(201, 101));
    EXPECT_EQ(sized.Origin, (TPixel {100, 50}));
}

class ShownSurface : public ::testing::Test {
protected:
    void SetUp() override
    {
        s->SetUnit(1);
        s->SetOrigin(0, 0);
        s->ScaleAxes(1, -1);
        s->Clear(clGreen);
        s->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
        QCoreApplication::processEvents();
        s->installEventFilter(&watcher);
    }

    std::unique_ptr<TMyImage> s = std::make_unique<TMyImage>(nullptr, QSize(200, 150));
    PaintWatcher watcher;
};

TEST_F(ShownSurface, RepaintsOnlyWhatADrawingChanged)
{
    ASSERT_TRUE(s->PendingUpdate().isNull());
    s->SetPenWidth(3);
    s->SetPenColor(clRed);
    s->Line(20, 30, 60, 30);
    s->Line(40, 40, 40, 50);
    const QRect pending = s->PendingUpdate();
    EXPECT_TRUE(pending.contains(QRect(QPoint(19, 29), QPoint(61, 51))));
    EXPECT_LE(pending.width() * pending.height(), 50 * 30);

    QTRY_VERIFY(watcher.paints > 0);
    EXPECT_TRUE(pending.contains(watcher.painted.boundingRect())) << "painted more than the drawing changed";
    EXPECT_TRUE(s->PendingUpdate().isNull());
    const QImage onScreen = s->grab().toImage();
    EXPECT_EQ(onScreen.pixel(40, 30), qRgb(255, 0, 0));
    EXPECT_EQ(onScreen.pixel(100, 100), qRgb(0, 128, 0));
}

TEST_F(ShownSurface, ReportsMouseEventsWithButtonModifiersAndPixel)
{
    QSignalSpy down(s.get(), &TMyImage2::MouseDown);
    QSignalSpy move(s.get(), &TMyImage2::MouseMove);
    QSignalSpy up(s.get(), &TMyImage2::MouseUp);
    QTest::mousePress(s.get(), Qt::RightButton, Qt::ControlModifier, QPoint(12, 34));
    QTest::mouseMove(s.get(), QPoint(50, 60));
    QTest::mouseRelease(s.get(), Qt::RightButton, Qt::ControlModifier, QPoint(51, 61));

    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(down[0][2].toInt(), 12);
    EXPECT_EQ(down[0][3].toInt(), 34);
    ASSERT_GE(move.count(), 1);
    EXPECT_EQ(move.last()[2].toInt(), 50);
    EXPECT_EQ(move.last()[3].toInt(), 60);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(up[0][2].toInt(), 51);
    EXPECT_EQ(up[0][3].toInt(), 61);
}

TEST_F(ShownSurface, AResizeGrowsTheCanvasAndSaysSo)
{
    QSignalSpy resized(s.get(), &TMyImage2::Resized);
    s->resize(260, 170);
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized[0][0].toSize(), QSize(260, 170));
    EXPECT_EQ(s->Image().size(), QSize(260, 170));
    EXPECT_EQ(s->PixelColor(259, 169), clGreen);
}

} // namespace
} // namespace quarvel
