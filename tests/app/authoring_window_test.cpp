// What the window gives a puzzle's author: the symmetry followed while editing, with the
// cells it still wants a clue in marked over the board.
#include "window_fixture.h"

#include "app/symmetry_marks.h"
#include "view/board_palette.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>

using namespace quarvel;
using namespace quarvel::test;

class AuthoringWindowTest : public WindowFixture {
    Q_OBJECT

    TSymmetryMarks* Marks() { return Form().Image()->findChild<TSymmetryMarks*>(); }
    void Follow(TSymmetry symmetry) { Ui().Symmetries->actions().at(symmetry)->trigger(); }
    void SetClue(int i, int j, int clue)
    {
        Click(Qt::LeftButton, CellPixel(i, j));
        Ui().NumberItems->button(clue)->click();
    }
    // What the screen shows there: the board with what lies over it.
    TColor ShownAt(QPoint at)
    {
        const QColor c = Form().Image()->grab().toImage().pixelColor(at);
        return RGBColor(c.red(), c.green(), c.blue());
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A clue at one end of the mirror marks its partner until that has a clue too; the
    // marks follow the symmetry chosen, keep out of play and come back with the next start.
    void theSymmetryMarksTheCellsStillWantingAClue()
    {
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(0)->click(); // 10 x 10
        QVERIFY(!Marks()->isVisible());
        Follow(syMirrorX);
        QVERIFY(Marks()->isVisible());
        QVERIFY(Marks()->Unpaired().empty());
        SetClue(2, 3, 1);
        QCOMPARE(Marks()->Unpaired(), (std::vector<TCellPos> {{2, 8}}));
        const int reach = Form().Image()->Unit - 3;
        QCOMPARE(ShownAt(CellPixel(2, 8) - QPoint(reach, 0)), kPlainPalette.HintMove); // the frame's left bar
        QVERIFY(ShownAt(CellPixel(2, 3) - QPoint(reach, 0)) != kPlainPalette.HintMove);

        Follow(syQuarter);
        QCOMPARE(Marks()->Unpaired(), (std::vector<TCellPos> {{3, 9}, {8, 2}, {9, 8}}));
        SetClue(9, 8, 2); // a value of its own: the symmetry is of places only
        QCOMPARE(Marks()->Unpaired(), (std::vector<TCellPos> {{3, 9}, {8, 2}}));

        ChooseMode(1); // nothing to mark while playing
        QVERIFY(!Marks()->isVisible());
        ChooseMode(0);
        QVERIFY(Marks()->isVisible());
        Follow(syNone);
        QVERIFY(!Marks()->isVisible());
        Follow(syHalf);
        form_.reset(); // and a new start, with the same settings
        MakeForm();
        QVERIFY(Ui().Symmetries->actions().at(syHalf)->isChecked());
    }
};

QTEST_MAIN(AuthoringWindowTest)
#include "authoring_window_test.moc"
