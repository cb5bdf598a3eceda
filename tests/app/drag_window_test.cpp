// Strokes of the mouse: a press dragged across edges draws or crosses them out as one step.
#include "window_fixture.h"

#include <QLabel>

using namespace quarvel;
using namespace quarvel::test;

class DragWindowTest : public WindowFixture {
    Q_OBJECT

    // Pressed on the first edge, moved through the others, released on the last.
    void Drag(Qt::MouseButton button, const QList<QPoint>& edges)
    {
        QTest::mousePress(Form().Image(), button, {}, ElemPixel(edges[0].x(), edges[0].y()));
        for (const QPoint& edge : edges.mid(1))
            QTest::mouseMove(Form().Image(), ElemPixel(edge.x(), edge.y()));
        QTest::mouseRelease(Form().Image(), button, {}, ElemPixel(edges.back().x(), edges.back().y()));
    }
    int8_t State(int row, int col) { return Form().Game().Board(row, col).EdgeState(); }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void aLeftDragDrawsItsPathAsOneStep()
    {
        StartPlay901();
        Drag(Qt::LeftButton, {{1, 2}, {1, 4}, {2, 5}, {4, 5}});
        QCOMPARE(Form().Game().HistoryCount, 4);
        for (const QPoint& e : {QPoint(1, 2), QPoint(1, 4), QPoint(2, 5), QPoint(4, 5)})
            QCOMPARE(State(e.x(), e.y()), esLine);
        QCOMPARE(State(2, 3), esBlank); // the corner passed caught nothing
        Ui().ButtonUndo->click();
        QCOMPARE(Form().Game().HistoryCount, 0);
        Give(TCommand::Redo);
        QCOMPARE(Form().Game().HistoryCount, 4);
    }

    // A right drag crosses the blank edges it passes and leaves the lines on its way; its
    // step joins no step before it.
    void aRightDragCrossesOutTheBlankEdges()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(5, 2));
        Drag(Qt::RightButton, {{5, 4}, {5, 2}, {4, 1}});
        QCOMPARE(State(5, 4), esCrossed);
        QCOMPARE(State(5, 2), esLine);
        QCOMPARE(State(4, 1), esCrossed);
        QCOMPARE(Form().Game().HistoryCount, 3);
        Ui().ButtonUndo->click();
        QCOMPARE(Form().Game().HistoryCount, 1);
        QCOMPARE(State(5, 2), esLine);
    }

    // A refused edge ends the stroke, with the refusal's feedback; a press that does not
    // move does what a click does.
    void aRefusedEdgeEndsTheStroke()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Click(Qt::LeftButton, ElemPixel(2, 1)); // the 2 at the top left is met
        Drag(Qt::LeftButton, {{3, 4}, {3, 2}, {4, 1}});
        QCOMPARE(State(3, 4), esLine);
        QCOMPARE(State(3, 2), esBlank);
        QCOMPARE(State(4, 1), esBlank); // after the refusal
        QCOMPARE(Form().Game().HistoryCount, 3);
        QVERIFY(Ui().LabelStatus->isVisible());
        Drag(Qt::LeftButton, {{5, 4}});
        QCOMPARE(State(5, 4), esLine);
        QCOMPARE(Form().Game().HistoryCount, 4);
    }
};

QTEST_MAIN(DragWindowTest)
#include "drag_window_test.moc"
