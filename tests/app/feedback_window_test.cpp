// What the board says back: a refused move flashes where it was refused and the status line
// names the rule.
#include "window_fixture.h"

#include <QLabel>

using namespace quarvel;
using namespace quarvel::test;

class FeedbackWindowTest : public WindowFixture {
    Q_OBJECT

    TColor PixelAt(QPoint at) { return Form().Image()->PixelColor(at.x(), at.y()) & 0xFFFFFF; }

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
};

QTEST_MAIN(FeedbackWindowTest)
#include "feedback_window_test.moc"
