// The window behaves as an ordinary desktop control would: the outside of the board, the
// clue chooser, the help button and where the window stands.
#include "window_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>

using namespace quarvel;
using namespace quarvel::test;

class WindowDetailsTest : public WindowFixture {
    Q_OBJECT

    TColor PixelAt(int x, int y) { return Form().Image()->PixelColor(x, y); }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Scrolled to each corner of a big board and zoomed in, every pixel beyond the frame is
    // maroon, even with the middle of the frame's left side far off the canvas.
    void theOutsideIsMaroonWhereverTheFrameLies()
    {
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(3)->click();
        Ui().TrackBarUnit->setValue(40);
        for (const auto& [horizontal, vertical] :
            {std::pair {Qt::Key_Right, Qt::Key_Down}, std::pair {Qt::Key_Left, Qt::Key_Up}}) {
            for (int k = 0; k < 10; ++k) {
                QTest::keyClick(&Form(), horizontal, Qt::ShiftModifier);
                QTest::keyClick(&Form(), vertical, Qt::ShiftModifier);
            }
            const QSize size = Form().Image()->CanvasSize();
            const int R = Form().Game().RowCount, C = Form().Game().ColCount;
            const TPixel corner = Form().Image()->ToScreen(
                horizontal == Qt::Key_Right ? C + 1 : -C - 1, vertical == Qt::Key_Down ? R + 1 : -R - 1);
            QVERIFY(corner.X > 0 && corner.X < size.width() && corner.Y > 0 && corner.Y < size.height());
            const bool right = horizontal == Qt::Key_Right, down = vertical == Qt::Key_Down;
            // Beyond the stroke on both sides of the corner, and across the canvas from it.
            for (const QPoint at : {QPoint(right ? corner.X + 3 : corner.X - 3, size.height() / 2),
                     QPoint(size.width() / 2, down ? corner.Y + 3 : corner.Y - 3),
                     QPoint(right ? size.width() - 1 : 0, down ? size.height() - 1 : 0),
                     QPoint(right ? size.width() - 1 : 0, down ? 0 : size.height() - 1)})
                QCOMPARE(PixelAt(at.x(), at.y()), clMaroon);
            QCOMPARE(PixelAt(right ? corner.X - 10 : corner.X + 10, down ? corner.Y - 10 : corner.Y + 10),
                clGreen);
        }
    }

    // The cell panel names the cell under the pointer on the board shown, never one of a
    // board read before.
    void theCellPanelNamesOnlyCellsOfTheBoardShown()
    {
        StartPlay901();
        QTest::mouseMove(Form().Image(), CellPixel(2, 2));
        QCOMPARE(Ui().PanelMasu->text(), QStringLiteral("( 2, 2)"));
        QTest::mouseMove(Form().Image(), QPoint(1, 1)); // off the board: the panel keeps its text
        QCOMPARE(Ui().PanelMasu->text(), QStringLiteral("( 2, 2)"));
        Ui().ButtonPause->click();
        OpenInPlay(InDir("Quarvel901.txt"));
        QCOMPARE(Ui().PanelMasu->text(), QString());
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(3)->click();
        ChooseMode(1);
        Ui().ButtonStart->click();
        QTest::mouseMove(Form().Image(), CellPixel(35, 51));
        QCOMPARE(Ui().PanelMasu->text(), QStringLiteral("(35,51)"));
        QTest::mouseMove(Form().Image(), QPoint(1, 1));
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(0)->click();
        QCOMPARE(Form().Game().RowCount, 10);
        QCOMPARE(Ui().PanelMasu->text(), QString());
    }

    void theClueChooserShowsItsCaptionAndClosesLikeAPopup()
    {
        ChooseMode(0);
        QGroupBox* chooser = Ui().RadioGroupNumber;
        QVERIFY(chooser->width() >= chooser->fontMetrics().horizontalAdvance(chooser->title()) + 8);

        Click(Qt::LeftButton, CellPixel(3, 3));
        QVERIFY(chooser->isVisible());
        QTest::keyClick(&Form(), Qt::Key_Escape);
        QVERIFY(!chooser->isVisible());
        QCOMPARE(Form().Game().Board(6, 6).Value, kNoClue);

        Click(Qt::LeftButton, CellPixel(3, 3));
        QTest::mouseClick(Ui().LabelMondai, Qt::LeftButton);
        QVERIFY(!chooser->isVisible());
        Click(Qt::LeftButton, CellPixel(3, 3)); // a click on the board moves it to that cell
        QVERIFY(chooser->isVisible());
        QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(2, 2)); // inside: stays
        QVERIFY(chooser->isVisible());

        // Switching to play closes it too, so that no clue is set while a game runs.
        auto* play = Ui().MenuItems->button(1);
        QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
        QCOMPARE(Form().Mode(), mdIdle);
        QVERIFY(!chooser->isVisible());
    }

    // Opaque: nothing of the board's grid or digits shows through it.
    void theClueChooserHidesTheBoardBehindIt()
    {
        ChooseMode(0);
        Click(Qt::LeftButton, CellPixel(3, 3));
        QGroupBox* chooser = Ui().RadioGroupNumber;
        const QImage shot = Ui().PanelImage->grab(chooser->geometry()).toImage();
        int boardPixels = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                boardPixels += p == qRgb(0, 255, 0) || p == qRgb(0, 128, 0) || p == qRgb(255, 255, 0);
            }
        QCOMPARE(boardPixels, 0);
    }

    // The Game menu is filled afresh each time it opens, the panel's commands with the two
    // modes; a second opening finds them all again, and Ctrl+1 still chooses the editor.
    void theGameMenuOpensAgainAndAgain()
    {
        for (int opening = 0; opening < 3; ++opening) {
            emit Ui().MenuGame->aboutToShow();
            const QList<QAction*> listed = Ui().MenuGame->actions();
            QVERIFY(listed.contains(Ui().ActionEditMode) && listed.contains(Ui().ActionPlayMode));
            QVERIFY(listed.contains(Form().Commands().Action(TCommand::Quit)));
        }
        QTest::keyClick(&Form(), Qt::Key_1, Qt::ControlModifier);
        QVERIFY(Ui().PanelMondai->isVisible());
    }

    void theHelpShowsOnEveryPressEvenAQuickSecondOne()
    {
        QPushButton* help = Ui().ButtonSetsumei;
        const QPoint at = help->rect().center();
        QTest::mousePress(help, Qt::LeftButton, {}, at);
        QTest::mouseRelease(help, Qt::LeftButton, {}, at);
        QVERIFY(!Ui().MemoSetsumei->isVisible());
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), help->mapToGlobal(QPointF(at)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(help, &second);
        QVERIFY(Ui().MemoSetsumei->isVisible());
        QTest::mouseRelease(help, Qt::LeftButton, {}, at);
        QVERIFY(!Ui().MemoSetsumei->isVisible());
    }

    // The board panel and the column have the design's client area, under the menu bar.
    void notMaximisedTheWindowHasTheDesignSizeCentred()
    {
        Form().showNormal();
        QTRY_COMPARE(Form().size(), Form().DesignClientSize());
        QCOMPARE(Ui().PanelMain->height(), TFormMain::kDesignClient.height());
        QCOMPARE(Ui().PanelImage->width() + Ui().PanelMain->width(), TFormMain::kDesignClient.width());
        QCOMPARE(Form().frameGeometry().center(), Form().screen()->availableGeometry().center());
    }
};

QTEST_MAIN(WindowDetailsTest)
#include "window_details_test.moc"
