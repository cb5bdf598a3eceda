// The board by keyboard and wheel: the wheel scrolls and zooms, Ctrl+S saves a running game.
#include "window_fixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QWheelEvent>

using namespace quarvel;
using namespace quarvel::test;

class KeyboardWindowTest : public WindowFixture {
    Q_OBJECT

    void Wheel(QPoint at, QPoint delta, Qt::KeyboardModifiers mods = {})
    {
        QWheelEvent wheel(at, Form().Image()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, mods,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form().Image(), &wheel);
    }
    QPointF Centre() { return {Form().View().ViewCenterX, Form().View().ViewCenterY}; }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A notch is two cells; a touchpad's small steps add up to notches; Shift goes sideways.
    void theWheelScrollsTheBoard()
    {
        const QPoint at = CellPixel(3, 3);
        Wheel(at, {0, 120});
        QCOMPARE(Centre(), QPointF(0, -4));
        Wheel(at, {0, -120}, Qt::ShiftModifier);
        QCOMPARE(Centre(), QPointF(4, -4));
        for (int k = 0; k < 3; ++k)
            Wheel(at, {0, -40});
        QCOMPARE(Centre(), QPointF(4, 0));
        Wheel(at, {-120, 0}); // a sideways wheel
        QCOMPARE(Centre(), QPointF(8, 0));
        QCOMPARE(Ui().ScrollBarYoko->value(), 8);
    }

    // Ctrl+wheel zooms about the pointer: the point under it stays, the slider follows, and
    // the zoom is kept for the next start.
    void controlWheelZoomsAboutThePointer()
    {
        const int unit = Form().Image()->Unit;
        const QPoint at = CellPixel(2, 20) + QPoint(3, -2);
        const TWorldPoint under = Form().Image()->ToWorld(at.x(), at.y());
        Wheel(at, {0, 240}, Qt::ControlModifier);
        QCOMPARE(Form().Image()->Unit, unit + 2);
        QCOMPARE(Ui().TrackBarUnit->value(), unit + 2);
        const TPixel now = Form().Image()->ToScreen(under.X, under.Y);
        QVERIFY(std::abs(now.X - at.x()) <= 1 && std::abs(now.Y - at.y()) <= 1);
        Wheel(at, {0, -120}, Qt::ControlModifier);
        QCOMPARE(Ui().TrackBarUnit->value(), unit + 1);
        QCOMPARE(QSettings(QSettings::IniFormat, QSettings::UserScope, "quarvel", "quarvel").value("view/zoom").toInt(),
            unit + 1);
    }

    // Ctrl+S in the playing panel: a running game is paused and saved with its moves; with
    // no game to save the status line says why, and no dialog opens.
    void controlSSavesARunningGame()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        dialogs_->paths.push_back(InDir(QStringLiteral("Quarvel901_.txt")));
        QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Form().Mode(), mdIdle);
        QVERIFY(!Form().Timer().isActive());
        QVERIFY(ReadAll(InDir(QStringLiteral("Quarvel901_.txt"))).contains("   1   2   0\r\n"));
        QVERIFY(!Form().Modified());
        QCOMPARE(EnabledCommandNames(), kPaused);

        dialogs_->paths.push_back(InDir(QStringLiteral("Quarvel901_.txt")));
        Ui().ButtonOpenAll->click(); // a saved game waits for Continue before it saves again
        QCOMPARE(EnabledCommandNames(), kGameRead);
        const size_t asked = dialogs_->requests.size();
        QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_->requests.size(), asked);
        QVERIFY(Ui().LabelStatus->isVisible());
        QCOMPARE(Ui().LabelStatus->text(), QStringLiteral("続行してから保存できます．"));
    }
};

QTEST_MAIN(KeyboardWindowTest)
#include "keyboard_window_test.moc"
