// The editing panel's generate button: the dialog's answer, the work in the background
// with its progress box and cancel button, the new puzzle placed as New places one, and
// the level on the status line.
#include "window_fixture.h"

#include "app/generate_dialog.h"
#include "files/clues_name.h"
#include "solver/level_solver.h"
#include "solver/profile.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

using namespace quarvel;
using namespace quarvel::test;

class GenerateWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void aGeneratedPuzzleIsPlacedLikeANewOneWithItsLevelShown()
    {
        ChooseMode(0);
        QVERIFY(Ui().ButtonGenerate->isEnabled());
        Form().SetGenerateSeed(11);
        dialogs_->generate.push_back({12, 14, rfHard});
        Ui().ButtonGenerate->click();
        QVERIFY(Form().Generating());
        QVERIFY(Form().GenerateProgress() && Form().GenerateProgress()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QVERIFY(!Form().GenerateProgress());
        QCOMPARE(Form().Game().RowCount, 12);
        QCOMPARE(Form().Game().ColCount, 14);
        const TClueGrid clues = CluesOf(Form().Game());
        QCOMPARE(LevelOf(clues), std::optional(rfHard));
        QVERIFY(!Form().Modified()); // made again as easily: nothing to lose yet
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("解：一意（難しい）"));
        QVERIFY(Ui().LabelKai->fontMetrics().horizontalAdvance(Ui().LabelKai->text())
            <= Ui().LabelKai->contentsRect().width());
        // The score follows the level, on the label's tooltip.
        const int score = ProfileOf(clues).Score;
        QVERIFY(score >= 200 && score < 300);
        QTRY_COMPARE(Ui().LabelKai->toolTip(),
            QStringLiteral("難しさの点数：%1（「難しい」は 200〜299 点．0〜499 点で，大きいほど難しい）")
                .arg(score));
        QCOMPARE(Form().Records().PuzzleName, CluesName("QuarvelA", clues)); // its own, from its clues
        QVERIFY(dialogs_->messages.isEmpty());

        // The dialog offers the last choice again; a cancelled dialog changes nothing.
        Ui().ButtonGenerate->click();
        QCOMPARE(dialogs_->proposed.back(), (TGenerateChoice {12, 14, rfHard}));
        QVERIFY(!Form().Generating());
        QCOMPARE(CluesOf(Form().Game()), clues);

        // With unsaved changes it asks first, as New does; Cancel keeps the puzzle.
        Click(Qt::LeftButton, CellPixel(1, 1));
        Ui().NumberItems->button(4)->click(); // a clue taken away
        QVERIFY(Form().Modified());
        const TClueGrid edited = CluesOf(Form().Game());
        dialogs_->generate.push_back({10, 10, rfEasy});
        Ui().ButtonGenerate->click();
        QCOMPARE(dialogs_->questions.size(), 1);
        QVERIFY(!Form().Generating());
        QCOMPARE(CluesOf(Form().Game()), edited);

        // A size of the size chooser gets its name and save filter.
        dialogs_->generate.push_back({15, 25, rfEasy});
        dialogs_->answers = {true};
        Ui().ButtonGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(Form().Game().RowCount, 15);
        QCOMPARE(Form().Records().PuzzleName, CluesName("QuarvelGA", CluesOf(Form().Game())));
        QCOMPARE(Form().SaveFilterIndex(), 2);
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("解：一意（易しい）"));
    }

    // A score that cannot be worked out is told on the tooltip; the level stays. A change of
    // the clues forgets the score at once.
    void aScoreThatFailsLeavesTheLevel()
    {
        ChooseMode(0);
        Form().SolutionWatch().SetScorer(
            [](const TClueGrid&, const TLoopEdges&, std::stop_token) -> int { throw std::bad_alloc(); });
        Form().SetGenerateSeed(3);
        dialogs_->generate.push_back({6, 6, rfNormal});
        Ui().ButtonGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QTRY_COMPARE(Ui().LabelKai->toolTip(),
            QStringLiteral("難しさの点数を出せませんでした：メモリーが足りません．"));
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：一意（普通）"));
        Click(Qt::LeftButton, CellPixel(1, 1));
        Ui().NumberItems->button(4)->click();
        QCOMPARE(Ui().LabelKai->toolTip(), QString());
    }

    void cancellingLeavesTheBoardAsItWas()
    {
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(1)->click();
        const TClueGrid before = CluesOf(Form().Game());
        dialogs_->generate.push_back({125, 125, rfHard});
        Ui().ButtonGenerate->click();
        QVERIFY(Form().Generating());
        QTest::qWait(100);
        Form().GenerateProgress()->findChild<QPushButton*>()->click(); // its cancel button
        QVERIFY(!Form().Generating());
        QVERIFY(!Form().GenerateProgress());
        QTest::qWait(50);
        QCOMPARE(CluesOf(Form().Game()), before);
        QVERIFY(!Form().Modified());
        QVERIFY(dialogs_->messages.isEmpty());
    }

    void aSizeWithoutAPuzzleIsSaidSoAndALevelOutOfReachIsNamed()
    {
        ChooseMode(0);
        const TClueGrid before = CluesOf(Form().Game());
        dialogs_->generate.push_back({1, 1, rfEasy});
        Ui().ButtonGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages[0].contains(QStringLiteral("1 × 1")));
        QCOMPARE(CluesOf(Form().Game()), before);

        dialogs_->generate.push_back({2, 2, rfExpert});
        Ui().ButtonGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(Form().Game().RowCount, 2);
        QCOMPARE(dialogs_->messages.size(), 2);
        QVERIFY(dialogs_->messages[1].contains(QStringLiteral("「超難」")));
    }

    // N makes a puzzle of the last size and level chosen, 10 x 10 normal at first, and
    // leaves it in the playing panel ready for Start; a game with moves is asked for first.
    void newGameTakesOneKeyAndAsksOnlyForAGameInProgress()
    {
        Form().SetGenerateSeed(5);
        QTest::keyClick(&Form(), Qt::Key_N);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QVERIFY(dialogs_->questions.isEmpty() && dialogs_->proposed.empty());
        QCOMPARE(Form().Game().RowCount, 10);
        QCOMPARE(Form().Game().ColCount, 10);
        QCOMPARE(LevelOf(CluesOf(Form().Game())), std::optional(rfNormal));
        QVERIFY(Ui().PanelPuzzle->isVisible());
        QCOMPARE(EnabledCommandNames(), kPlayPanel);
        const TClueGrid first = CluesOf(Form().Game());

        QTest::keyClick(&Form(), Qt::Key_N); // untouched: nothing to ask
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QVERIFY(dialogs_->questions.isEmpty());
        QVERIFY(CluesOf(Form().Game()) != first);

        Ui().ButtonStart->click();
        Click(Qt::RightButton, ElemPixel(1, 2));
        const TClueGrid played = CluesOf(Form().Game());
        QTest::keyClick(&Form(), Qt::Key_N); // Cancel keeps the game going
        QCOMPARE(dialogs_->questions.size(), 1);
        QVERIFY(!Form().Generating());
        QCOMPARE(CluesOf(Form().Game()), played);
        QCOMPARE(Form().Mode(), mdPlay);
        dialogs_->answers = {true};
        Give(TCommand::NewGame); // as the game menu gives it
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(dialogs_->questions.size(), 2);
        QVERIFY(CluesOf(Form().Game()) != played);
        QCOMPARE(Form().Mode(), mdIdle);
        QVERIFY(!Form().Timer().isActive());
        QCOMPARE(Form().Game().HistoryCount, 0);
        QCOMPARE(EnabledCommandNames(), kPlayPanel);
    }

    // Shift+N asks for the size and level, from either panel; N then keeps to them. From the
    // editing panel the puzzle stays there to be edited.
    void shiftNChoosesTheSizeAndLevelOfTheNextGames()
    {
        ChooseMode(1);
        dialogs_->generate.push_back({6, 7, rfEasy});
        QTest::keyClick(&Form(), Qt::Key_N, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(dialogs_->proposed.size(), 1);
        QCOMPARE(Form().Game().RowCount, 6);
        QCOMPARE(EnabledCommandNames(), kPlayPanel);
        QTest::keyClick(&Form(), Qt::Key_N);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(Form().Game().ColCount, 7);
        QCOMPARE(LevelOf(CluesOf(Form().Game())), std::optional(rfEasy));

        ChooseMode(0);
        dialogs_->generate.push_back({5, 5, rfEasy});
        QTest::keyClick(&Form(), Qt::Key_N, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(Form().Game().RowCount, 5);
        QVERIFY(Ui().PanelMondai->isVisible());
        QCOMPARE(Form().Mode(), mdEdit);
    }

    // The dialog itself: a size of the chooser fills in rows and columns, and typed ones
    // name the size they match.
    void theDialogOffersTheFourSizesAndAnyOther()
    {
        TGenerateDialog dialog(nullptr, {31, 45, rfExpert});
        QCOMPARE(dialog.SizeBox()->currentIndex(), 2);
        QCOMPARE(dialog.LevelBox()->currentIndex(), 3);
        dialog.SizeBox()->setCurrentIndex(3);
        emit dialog.SizeBox()->activated(3);
        QCOMPARE(dialog.Choice(), (TGenerateChoice {50, 64, rfExpert}));
        dialog.RowsBox()->setValue(7);
        QCOMPARE(dialog.SizeBox()->currentIndex(), 4);
        dialog.ColsBox()->setValue(200);
        QCOMPARE(dialog.Choice().Cols, 125);
    }

    // The half turn first, as published puzzles; the symmetries of square boards only for
    // square sizes. The clues of the puzzle made keep the symmetry chosen.
    void theDialogOffersTheSymmetriesAndThePuzzleKeepsTheOneChosen()
    {
        TGenerateDialog dialog(nullptr, {10, 10, rfNormal});
        QCOMPARE(dialog.SymmetryBox()->currentIndex(), int(syHalf));
        const auto enabled = [&](TSymmetry symmetry) {
            return qobject_cast<QStandardItemModel*>(dialog.SymmetryBox()->model())
                ->item(symmetry)
                ->isEnabled();
        };
        QVERIFY(enabled(syQuarter) && enabled(syDiagonal));
        dialog.SymmetryBox()->setCurrentIndex(syQuarter);
        dialog.ColsBox()->setValue(12); // not square: the quarter turn gives way
        QVERIFY(!enabled(syQuarter) && !enabled(syDiagonal) && enabled(syMirrorX));
        QCOMPARE(dialog.Choice(), (TGenerateChoice {10, 12, rfNormal, syHalf}));

        ChooseMode(0);
        dialogs_->generate.push_back({9, 12, rfNormal, syMirrorX});
        Ui().ButtonGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        const TClueGrid clues = CluesOf(Form().Game());
        QCOMPARE(clues.Cols(), 12);
        int clued = 0;
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 12; ++j) {
                clued += clues.Clue(i, j) != kNoClue;
                QCOMPARE(clues.Clue(i, j) != kNoClue, clues.Clue(i, 13 - j) != kNoClue);
            }
        QVERIFY(clued > 0);
        QCOMPARE(CountSolutions(clues).Count, scOne);
    }
};

QTEST_MAIN(GenerateWindowTest)
#include "generate_window_test.moc"
