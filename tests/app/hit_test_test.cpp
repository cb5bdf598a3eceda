#include "app/hit_test.h"

#include <QTest>

using namespace quarvel;

class HitTest : public QObject {
    Q_OBJECT

private slots:
    void edges_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("row"); // 0: no edge
        QTest::addColumn<int>("col");
        // A 2 x 3 board: cell (1, 1) has its centre at (-2, -1).
        QTest::newRow("cell centre picks its right edge") << -2.0 << -1.0 << 2 << 3;
        QTest::newRow("a dot picks the edge to its right") << -3.0 << -2.0 << 1 << 2;
        QTest::newRow("near the top edge") << -2.2 << -1.8 << 1 << 2;
        QTest::newRow("near the left edge") << -2.8 << -1.1 << 2 << 1;
        QTest::newRow("in the frame beside an outer edge") << -3.6 << 1.0 << 4 << 1;
        QTest::newRow("farther out") << -4.2 << 1.0 << 0 << 0;
        QTest::newRow("the rightmost dot column") << 3.0 << 0.0 << 0 << 0;
        QTest::newRow("the bottom-right frame corner") << 3.9 << 2.9 << 0 << 0;
    }
    void edges()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, row);
        QFETCH(int, col);
        const auto hit = EdgeAt(x, y, 2, 3);
        if (row == 0) {
            QVERIFY(!hit);
            return;
        }
        QVERIFY(hit);
        QCOMPARE(hit->Row, row);
        QCOMPARE(hit->Col, col);
    }

    void cells_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("i"); // 0: no cell
        QTest::addColumn<int>("j");
        // A 10 x 10 board: cell (i, j) has its centre at (2j - 11, 2i - 11).
        QTest::newRow("centre") << -9.0 << -9.0 << 1 << 1;
        QTest::newRow("leftmost quarter counts as the cell to the left") << -7.9 << -9.0 << 1 << 1;
        QTest::newRow("a tie at the quarter goes right") << -7.5 << -9.0 << 1 << 2;
        QTest::newRow("top quarter counts as the cell above") << -9.0 << -7.9 << 1 << 1;
        QTest::newRow("beyond the last column") << 11.0 << -5.0 << 0 << 0;
        QTest::newRow("left of the board") << -10.8 << 0.0 << 0 << 0;
        QTest::newRow("last cell") << 9.0 << 9.0 << 10 << 10;
    }
    void cells()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, i);
        QFETCH(int, j);
        const auto cell = CellAt(x, y, 10, 10);
        if (i == 0) {
            QVERIFY(!cell);
            return;
        }
        QVERIFY(cell);
        QCOMPARE(cell->Row, i);
        QCOMPARE(cell->Col, j);
    }
};

QTEST_MAIN(HitTest)
#include "hit_test_test.moc"
