// The hint button: the hint found in the background and shown on the board with its line,
// a second press playing it, the player's mistakes counted, and a solve with hints that
// sets no record.
#include "window_fixture.h"

#include "board/clue_grid.h"
#include "files/puzzle_text.h"
#include "solver/generator.h"
#include "view/board_palette.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

using namespace quarvel;
using namespace quarvel::test;

class HintWindowTest : public WindowFixture {
    Q_OBJECT

    TGeneratedPuzzle made_;

    void StartGenerated()
    {
        made_ = GeneratePuzzle({4, 5, rfNormal, 3});
        auto game = std::make_unique<TGame>();
        LayOutBoard(*game, made_.Clues);
        SaveToFile(*game, InDir("QuarvelQ.txt").toStdString(), false);
        OpenInPlay(InDir("QuarvelQ.txt"));
        Ui().ButtonStart->click();
        QCOMPARE(Form().Mode(), mdPlay);
    }
    void AskHint()
    {
        Ui().ButtonHint->click();
        QTRY_VERIFY(!Form().FindingHint());
        QVERIFY(Ui().LabelHint->isVisible());
    }

    TColor PixelAt(QPoint at) { return Form().Image()->PixelColor(at.x(), at.y()); }
    // A pixel of the cell's inside, clear of its label.
    QPoint InsideOf(int i, int j)
    {
        const int reach = Form().Image()->Unit - 3;
        return CellPixel(i, j) - QPoint(reach, reach);
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A line into the top left corner, the edge down from it crossed: a dead end.
    void displaysFollowEveryMoveWhilePlaying()
    {
        StartPlay901();
        QVERIFY(Ui().ButtonDisplay->isEnabled());
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Click(Qt::RightButton, ElemPixel(2, 1));
        const QPoint corner = ElemPixel(1, 1) + QPoint(2, 0); // on the line, by the dot
        QCOMPARE(PixelAt(corner), clBlue);
        QCOMPARE(PixelAt(InsideOf(1, 1)), clGreen);

        Ui().ActionMistakes->trigger();
        QCOMPARE(PixelAt(corner), kPlainPalette.Mistake);
        Ui().ButtonUndo->click();
        QCOMPARE(PixelAt(corner), clBlue);
        QTest::keyClick(&Form(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(PixelAt(corner), kPlainPalette.Mistake);

        Ui().ActionSides->trigger();
        QCOMPARE(PixelAt(InsideOf(1, 1)), kPlainPalette.Outside); // across the crossed frame edge
        QCOMPARE(PixelAt(InsideOf(2, 2)), clGreen); // nothing known yet
        Ui().ActionClearColours->trigger();
        QCOMPARE(PixelAt(corner), kClearPalette.Mistake);
        QCOMPARE(PixelAt(InsideOf(1, 1)), kClearPalette.Outside);
        QCOMPARE(PixelAt(InsideOf(2, 2)), kClearPalette.Background);

        ChooseMode(0); // editing: nothing of the play is judged
        QVERIFY(!Ui().ButtonDisplay->isEnabled());
        QCOMPARE(PixelAt(InsideOf(1, 1)), kClearPalette.Background);
        QVERIFY(PixelAt(corner) != kClearPalette.Mistake);
        Ui().ActionClearColours->trigger();
        QCOMPARE(PixelAt(InsideOf(1, 1)), clGreen);
    }

    void followingHintsSolvesButSetsNoRecord()
    {
        StartGenerated();
        QVERIFY(Ui().ButtonHint->isEnabled());
        AskHint();
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("もう一度押すと打ちます")));
        QCOMPARE(Form().Game().HistoryCount, 0);
        Ui().ButtonHint->click(); // plays it
        QCOMPARE(Form().Game().HistoryCount, 1);
        QVERIFY(!Ui().LabelHint->isVisible());
        Ui().ButtonUndo->click(); // a move like any other
        QCOMPARE(Form().Game().HistoryCount, 0);
        for (int step = 0; step < 100 && dialogs_->messages.isEmpty(); ++step) {
            AskHint();
            Ui().ButtonHint->click();
        }
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages[0].contains(QStringLiteral("ヒントを使ったので")));
        QVERIFY(!QFile::exists(InDir("QuarvelQ_Kotae.txt")));
        QVERIFY(!ReadAll(InDir("RecQuarvel.txt")).contains("QuarvelQ"));
        QVERIFY(!Ui().ButtonHint->isEnabled()); // solved: no longer playing
    }

    void mistakesAreCountedNotCorrected()
    {
        StartGenerated();
        // A line where the answer has none, on the first edge the rules let it go.
        for (int row = 1; row <= 9 && Form().Game().HistoryCount == 0; ++row)
            for (int col = 1 + row % 2; col <= 11 && Form().Game().HistoryCount == 0; col += 2) {
                const TEdgePos edge {static_cast<int16_t>(row), static_cast<int16_t>(col)};
                if (std::find(made_.Answer.begin(), made_.Answer.end(), edge) == made_.Answer.end())
                    Click(Qt::LeftButton, ElemPixel(row, col));
            }
        QCOMPARE(Form().Game().HistoryCount, 1);
        AskHint();
        QVERIFY(Ui().LabelHint->text().startsWith(QStringLiteral("1 か所")));
        Ui().ButtonHint->click(); // a mistake is not played: a new look
        QTRY_VERIFY(!Form().FindingHint());
        QCOMPARE(Form().Game().HistoryCount, 1);
        Click(Qt::LeftButton, ElemPixel(1, 2)); // a click on the board puts the hint away
        QVERIFY(!Ui().LabelHint->isVisible());
    }

    // H asks, Enter plays; F1 shows the help while it is held.
    void theKeys()
    {
        StartGenerated();
        QTest::keyClick(&Form(), Qt::Key_H);
        QTRY_VERIFY(!Form().FindingHint());
        QVERIFY(Ui().LabelHint->isVisible());
        QTest::keyClick(&Form(), Qt::Key_Return);
        QCOMPARE(Form().Game().HistoryCount, 1);
        QTest::keyClick(&Form(), Qt::Key_Return); // no hint shown: nothing
        QCOMPARE(Form().Game().HistoryCount, 1);
        QTest::keyPress(&Form(), Qt::Key_F1);
        QVERIFY(Ui().MemoSetsumei->isVisible());
        QTest::keyRelease(&Form(), Qt::Key_F1);
        QVERIFY(!Ui().MemoSetsumei->isVisible());
    }

    void cluesWithSeveralAnswersGetNoHint()
    {
        StartPlay901();
        AskHint();
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("答えが一つではない")));
        Ui().ButtonPause->click();
        QVERIFY(!Ui().LabelHint->isVisible());
        QVERIFY(!Ui().ButtonHint->isEnabled());
    }
};

QTEST_MAIN(HintWindowTest)
#include "hint_window_test.moc"
