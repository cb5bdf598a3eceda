// What the window gives a puzzle's author: the symmetry followed while editing, with the
// cells it still wants a clue in marked over the board, and the undo of clue changes.
#include "window_fixture.h"

#include "app/symmetry_marks.h"
#include "view/board_palette.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>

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

    // Ctrl+Z and Ctrl+Y take back and make again each change of the clues, the cell
    // redrawn, with the answer count, the symmetry guide and the unsaved flag following;
    // the Game menu names them for the clues. The game's own undo stays the playing panel's.
    void undoAndRedoWalkTheCluesChanges()
    {
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(0)->click();
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("解：複数"));
        QVERIFY(!Enabled(TCommand::Undo) && !Enabled(TCommand::Redo));
        Follow(syMirrorX);
        SetClue(2, 3, 1);
        const auto clue = [this] { return Form().Game().Board(4, 6).Value; };
        const TColor drawnEmpty = ShownAt(CellPixel(2, 4));
        QVERIFY(Form().Modified());
        QCOMPARE(Marks()->Unpaired().size(), size_t(1));
        QVERIFY(Enabled(TCommand::Undo));
        Ui().MenuGame->popup(QPoint());
        QVERIFY(Ui().MenuGame->actions().contains(Form().Commands().Action(TCommand::Undo)));
        QCOMPARE(Form().Commands().Action(TCommand::Undo)->text(), QStringLiteral("元に戻す"));
        Ui().MenuGame->close();

        QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(clue(), kNoClue);
        QCOMPARE(ShownAt(CellPixel(2, 3)), drawnEmpty); // the 1 is gone from the screen
        QVERIFY(Marks()->Unpaired().empty());
        QVERIFY(!Form().Modified()); // the new board's clues again
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：調査中…"));
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("解：複数"));
        QVERIFY(!Enabled(TCommand::Undo) && Enabled(TCommand::Redo));

        QTest::keyClick(&Form(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(clue(), uint8_t(1));
        QVERIFY(Form().Modified());
        QCOMPARE(Marks()->Unpaired().size(), size_t(1));
        QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // nothing more to redo
        QCOMPARE(clue(), uint8_t(1));

        ChooseMode(1); // the playing panel's Undo is the game's
        QVERIFY(!Enabled(TCommand::Undo));
        QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(clue(), uint8_t(1));
        Ui().MenuGame->popup(QPoint());
        QCOMPARE(Form().Commands().Action(TCommand::Undo)->text(), Ui().ButtonUndo->text());
        Ui().MenuGame->close();
    }
};

QTEST_MAIN(AuthoringWindowTest)
#include "authoring_window_test.moc"
