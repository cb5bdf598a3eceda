// What the board says back: a refused move flashes where it was refused and the status line
// names the rule; crossed edges may show as small crosses.
#include "window_fixture.h"

#include "view/board_palette.h"

#include <QAction>
#include <QLabel>

using namespace quarvel;
using namespace quarvel::test;

class FeedbackWindowTest : public WindowFixture {
    Q_OBJECT

    TColor PixelAt(QPoint at) { return Form().Image()->PixelColor(at.x(), at.y()) & 0xFFFFFF; }
    // What the screen shows there: the board with what lies over it.
    static TColor ShownAt(const QImage& shown, QPoint at)
    {
        const QColor c = shown.pixelColor(at);
        return RGBColor(c.red(), c.green(), c.blue());
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void aRefusedMoveFlashesAndSaysWhy_data()
    {
        QTest::addColumn<QList<QPoint>>("lines");
        QTest::addColumn<QPoint>("refused");
        QTest::addColumn<QString>("why");
        QTest::newRow("clue met") << QList<QPoint> {{1, 2}, {2, 1}} << QPoint(3, 2)
                                  << QStringLiteral(
                                         "この 2 はもう線がそろっているので，これ以上引けません．");
        QTest::newRow("third line at a dot") << QList<QPoint> {{3, 2},
            {3, 4}} << QPoint(2, 3) << QStringLiteral("この点にはもう線が2本あるので，3本目は引けません．");
    }
    void aRefusedMoveFlashesAndSaysWhy()
    {
        QFETCH(QList<QPoint>, lines);
        QFETCH(QPoint, refused);
        QFETCH(QString, why);
        StartPlay901();
        for (const QPoint& line : lines)
            Click(Qt::LeftButton, ElemPixel(line.x(), line.y()));
        const QPoint middle = ElemPixel(refused.x(), refused.y());
        const TColor before = PixelAt(middle);
        Click(Qt::LeftButton, middle);
        QCOMPARE(Form().Game().HistoryCount, lines.size()); // refused
        QCOMPARE(PixelAt(middle), kPlainPalette.Mistake);
        QVERIFY(Ui().LabelStatus->isVisible());
        QCOMPARE(Ui().LabelStatus->text(), why);
        QTRY_COMPARE(PixelAt(middle), before); // the flash goes by itself
        QTRY_VERIFY_WITH_TIMEOUT(!Ui().LabelStatus->isVisible(), 6000);
    }

    // Off, a crossed edge shows the background, as the board is drawn; on, a cross in the
    // grid line's colour lies over it, and the board's own pixels stay the same. It follows
    // the moves and the palette.
    void crossedEdgesShowAsCrosses()
    {
        StartPlay901();
        const QPoint middle = ElemPixel(1, 2);
        const QPoint onDiagonal = middle + QPoint(2, 2), onEdge = middle + QPoint(4, 0);
        Click(Qt::RightButton, middle);
        QCOMPARE(Form().Game().Board(1, 2).EdgeState(), esCrossed);
        QImage shown = Form().Image()->grab().toImage();
        QCOMPARE(ShownAt(shown, middle), kPlainPalette.Background);
        QCOMPARE(ShownAt(shown, onDiagonal), kPlainPalette.Background);

        Ui().ActionCrosses->trigger();
        shown = Form().Image()->grab().toImage();
        QCOMPARE(ShownAt(shown, middle), kPlainPalette.Grid);
        QCOMPARE(ShownAt(shown, onDiagonal), kPlainPalette.Grid);
        QCOMPARE(ShownAt(shown, onDiagonal + QPoint(0, -4)), kPlainPalette.Grid); // the other stroke
        QCOMPARE(ShownAt(shown, onEdge + QPoint(2, 0)), kPlainPalette.Background);
        QCOMPARE(PixelAt(middle), kPlainPalette.Background); // the board itself is untouched

        Ui().ActionClearColours->trigger();
        QCOMPARE(ShownAt(Form().Image()->grab().toImage(), middle), kClearPalette.Grid);
        Ui().ActionClearColours->trigger();
        Click(Qt::LeftButton, middle); // the cross taken back: a thin edge again
        QCOMPARE(Form().Game().Board(1, 2).EdgeState(), esBlank);
        QCOMPARE(ShownAt(Form().Image()->grab().toImage(), onDiagonal), kPlainPalette.Background);
    }
};

QTEST_MAIN(FeedbackWindowTest)
#include "feedback_window_test.moc"
