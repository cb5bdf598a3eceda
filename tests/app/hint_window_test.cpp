// The hint button: the hint found in the background and shown on the board with its line,
// a second press playing it, the player's mistakes counted, and a solve with hints that
// sets no record.
#include "window_fixture.h"

#include "board/clue_grid.h"
#include "files/puzzle_text.h"
#include "solver/generator.h"
#include "solver/hint.h"
#include "solver/known_edges.h"
#include "view/board_palette.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

using namespace quarvel;
using namespace quarvel::test;

class HintWindowTest : public WindowFixture {
    Q_OBJECT

    TGeneratedPuzzle made_;

    // Hints through the 8 x 8 expert puzzle of `seed` until a chain ends in `kind` at places
    // of its own; stepped to its end, those places are outlined only once the failure shows.
    void MarksTheFailure(uint64_t seed, TFailureKind kind, const QString& says)
    {
        THint hint;
        const auto found
            = [&] { return hint.Chain && hint.Chain->Failure == kind && !hint.Chain->Ring.empty(); };
        StartGenerated({8, 8, rfExpert, seed});
        for (int k = 0; k < 200; ++k) {
            AskHint();
            hint = FindHint(made_.Clues, KnownEdgesOf(Form().Game()));
            if (hint.Kind != hkMove || found()) break;
            for (size_t press = 0; press < (hint.Chain ? hint.Chain->Steps.size() + 2 : 1); ++press)
                Give(TCommand::Hint);
        }
        QVERIFY(found());
        const auto marked = [&](TLatticePos place) {
            const QImage image = Form().Image()->grab().toImage();
            const QPoint middle = ElemPixel(place.Row, place.Col);
            const int unit = Form().Image()->Unit;
            int count = 0;
            for (int y = middle.y() - unit; y <= middle.y() + unit; ++y)
                for (int x = middle.x() - unit; x <= middle.x() + unit; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += RGBColor(c.red(), c.green(), c.blue()) == kPlainPalette.Mistake;
                }
            return count > 0;
        };
        for (size_t press = 0; press < hint.Chain->Steps.size(); ++press)
            Give(TCommand::Hint);
        QVERIFY(!marked(hint.Chain->Ring.front()));
        Give(TCommand::Hint);
        QVERIFY(Ui().LabelHint->text().contains(says));
        for (const TLatticePos place : hint.Chain->Ring)
            QVERIFY(marked(place));
    }

    void StartGenerated(TGenerateRequest request = {4, 5, rfNormal, 3})
    {
        made_ = GeneratePuzzle(request);
        auto game = std::make_unique<TGame>();
        LayOutBoard(*game, made_.Clues);
        SaveToFile(*game, InDir("QuarvelQ.txt").toStdString(), false);
        OpenInPlay(InDir("QuarvelQ.txt"));
        Ui().ButtonStart->click();
        QCOMPARE(Form().Mode(), mdPlay);
    }
    void AskHint()
    {
        Give(TCommand::Hint);
        QTRY_VERIFY(!Form().FindingHint());
        QVERIFY(Ui().LabelHint->isVisible());
    }

    TColor PixelAt(QPoint at) { return Form().Image()->PixelColor(at.x(), at.y()); }
    // How many pixels of the cell show `colour`: a side's tint fills its label's box.
    int Tinted(int i, int j, TColor colour)
    {
        const QPoint at = CellPixel(i, j);
        const int reach = Form().Image()->Unit - 2;
        int count = 0;
        for (int y = at.y() - reach; y <= at.y() + reach; ++y)
            for (int x = at.x() - reach; x <= at.x() + reach; ++x)
                count += PixelAt({x, y}) == colour;
        return count;
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A line into the top left corner, the edge down from it crossed: a dead end.
    void displaysFollowEveryMoveWhilePlaying()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Click(Qt::RightButton, ElemPixel(2, 1));
        const QPoint corner = ElemPixel(1, 1) + QPoint(2, 0); // on the line, by the dot
        QCOMPARE(PixelAt(corner), clBlue);
        QCOMPARE(Tinted(1, 1, kPlainPalette.Outside), 0);

        Ui().ActionMistakes->trigger();
        QCOMPARE(PixelAt(corner), kPlainPalette.Mistake);
        Ui().ButtonUndo->click();
        QCOMPARE(PixelAt(corner), clBlue);
        QTest::keyClick(&Form(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(PixelAt(corner), kPlainPalette.Mistake);

        Ui().ActionSides->trigger();
        QVERIFY(Tinted(1, 1, kPlainPalette.Outside) > 100); // across the crossed frame edge
        QCOMPARE(
            Tinted(2, 2, kPlainPalette.Outside) + Tinted(2, 2, kPlainPalette.Inside), 0); // nothing known yet
        Ui().ActionClearColours->trigger();
        QCOMPARE(PixelAt(corner), kClearPalette.Mistake);
        QVERIFY(Tinted(1, 1, kClearPalette.Outside) > 100);
        QCOMPARE(Tinted(2, 2, kClearPalette.Outside) + Tinted(2, 2, kClearPalette.Inside), 0);

        ChooseMode(0); // editing: nothing of the play is judged
        QCOMPARE(Tinted(1, 1, kClearPalette.Outside), 0);
        QVERIFY(PixelAt(corner) != kClearPalette.Mistake);
        Ui().ActionClearColours->trigger();
        QCOMPARE(Tinted(1, 1, kPlainPalette.Outside), 0);
    }

    // A board fitted to the surface leaves no room for the line: it goes to the end that
    // hides none of what the hint marks, and lets the mouse through to the board.
    void hintLineLeavesWhatItMarksInSight()
    {
        Form().showNormal(); // at the design size
        QTRY_COMPARE(Form().size(), Form().DesignClientSize());
        StartGenerated({50, 64, rfEasy, 5});
        const int foot = 2 * Form().Game().RowCount + 1;
        int col = 2;
        const auto inAnswer = [&](int c) {
            return std::ranges::any_of(made_.Answer, [&](TEdgePos e) { return e.Row == foot && e.Col == c; });
        };
        while (inAnswer(col))
            col += 2;
        Click(Qt::LeftButton, ElemPixel(foot, col)); // a wrong line along the foot of the board
        AskHint();
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("答えと合いません")));
        const QRect line = Ui().LabelHint->geometry();
        const QPoint edge = Form().Image()->mapToParent(ElemPixel(foot, col));
        QVERIFY2(!line.contains(edge), qPrintable(QStringLiteral("%1,%2").arg(line.top()).arg(edge.y())));
        QVERIFY(line.top() <= Form().Image()->geometry().top() + 1);

        const QPoint under = Form().Image()->mapTo(&Form(), ElemPixel(1, 2)); // the top edge, under the line
        QVERIFY(Ui().LabelHint->geometry().contains(Form().Image()->mapToParent(ElemPixel(1, 2))));
        const int moves = Form().Game().HistoryCount;
        QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {}, under);
        QCOMPARE(Form().Game().HistoryCount, moves + 1);
    }

    void followingHintsSolvesButSetsNoRecord()
    {
        StartGenerated();
        QVERIFY(Enabled(TCommand::Hint));
        AskHint();
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("もう一度押すと打ちます")));
        QVERIFY2(Ui().LabelHint->text().startsWith(QStringLiteral("［")), qPrintable(Ui().LabelHint->text()));
        QCOMPARE(Form().Game().HistoryCount, 0);
        Give(TCommand::Hint); // plays it
        QCOMPARE(Form().Game().HistoryCount, 1);
        QVERIFY(!Ui().LabelHint->isVisible());
        Ui().ButtonUndo->click(); // a move like any other
        QCOMPARE(Form().Game().HistoryCount, 0);
        for (int step = 0; step < 100 && dialogs_->messages.isEmpty(); ++step) {
            AskHint();
            Give(TCommand::Hint);
        }
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages[0].contains(QStringLiteral("ヒントを使ったので")));
        QVERIFY(!QFile::exists(InDir("QuarvelQ_Kotae.txt")));
        QVERIFY(!ReadAll(InDir("RecQuarvel.txt")).contains("QuarvelQ"));
        QVERIFY(!Enabled(TCommand::Hint)); // solved: no longer playing
    }

    // The first edge, in the order of the lattice, that the answer does (or does not) hold.
    TEdgePos FirstEdge(bool ofAnswer)
    {
        for (int row = 1; row <= 9; ++row)
            for (int col = 1 + row % 2; col <= 11; col += 2) {
                const TEdgePos edge {static_cast<int16_t>(row), static_cast<int16_t>(col)};
                const bool held
                    = std::find(made_.Answer.begin(), made_.Answer.end(), edge) != made_.Answer.end();
                if (held == ofAnswer) return edge;
            }
        return {};
    }

    // A trial's line shows in the first shade; saving asks whether to keep the trial, and
    // a cancel asks no file.
    void trialsAreShadedAndSavingAsksAboutThem()
    {
        StartGenerated();
        QVERIFY(!Enabled(TCommand::KeepTrial));
        QTest::keyClick(&Form(), Qt::Key_T);
        QTest::keyClick(&Form(), Qt::Key_T); // a trial inside the first
        QCOMPARE(Form().Game().TrialDepth(), 2);
        QVERIFY(
            Enabled(TCommand::KeepTrial) && Enabled(TCommand::ThrowAwayTrial) && !Enabled(TCommand::Rewind));
        QTest::keyClick(&Form(), Qt::Key_T, Qt::ShiftModifier); // the empty one thrown away
        QCOMPARE(Form().Game().TrialDepth(), 1);
        const TEdgePos edge = FirstEdge(true);
        Click(Qt::LeftButton, ElemPixel(edge.Row, edge.Col));
        QCOMPARE(PixelAt(ElemPixel(edge.Row, edge.Col)), kPlainPalette.TrialShades[0]);
        QVERIFY(Form().Commands().Action(TCommand::Trial)->toolTip().endsWith(QStringLiteral("(T)")));
        QVERIFY(Form().Commands().Action(TCommand::KeepTrial)->toolTip().endsWith(QStringLiteral("(K)")));
        Ui().MenuGame->popup(QPoint());
        for (TCommand command :
            {TCommand::Trial, TCommand::KeepTrial, TCommand::ThrowAwayTrial, TCommand::Rewind})
            QVERIFY(Ui().MenuGame->actions().contains(Form().Commands().Action(command)));
        Ui().MenuGame->close();
        Ui().ButtonPause->click();
        const size_t asked = dialogs_->requests.size();
        Ui().ButtonSaveAll->click(); // cancelled
        QCOMPARE(dialogs_->trialQuestions.size(), 1);
        QCOMPARE(dialogs_->requests.size(), asked);
        dialogs_->keepTrials = {true};
        dialogs_->paths = {InDir("Kept_.txt")};
        Ui().ButtonSaveAll->click();
        QCOMPARE(Form().Game().TrialDepth(), 0);
        QVERIFY(ReadAll(InDir("Kept_.txt")).contains("   1 "));
        QCOMPARE(PixelAt(ElemPixel(edge.Row, edge.Col)), kPlainPalette.Line);
    }

    void rewindTakesBackToTheFirstMistakeAndSaysHowMany()
    {
        StartGenerated();
        const TEdgePos right = FirstEdge(true), wrong = FirstEdge(false);
        Click(Qt::LeftButton, ElemPixel(right.Row, right.Col));
        Give(TCommand::Rewind);
        QTRY_VERIFY(!Form().FindingHint());
        QVERIFY2(Ui().LabelHint->text().contains(QStringLiteral("何も戻しませんでした")),
            qPrintable(Ui().LabelHint->text()));
        QVERIFY(!Form().Model().HintUsed());
        Click(Qt::LeftButton, ElemPixel(wrong.Row, wrong.Col));
        const int moves = Form().Game().HistoryCount;
        Give(TCommand::Rewind);
        QTRY_VERIFY(!Form().FindingHint());
        QCOMPARE(Form().Game().HistoryCount, 1);
        QVERIFY2(
            Ui().LabelHint->text().contains(QString::number(moves - 1)), qPrintable(Ui().LabelHint->text()));
        QVERIFY(Form().Model().HintUsed());
        Give(TCommand::Redo);
        QCOMPARE(Form().Game().HistoryCount, moves);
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
        Give(TCommand::Hint); // a mistake is not played: a new look
        QTRY_VERIFY(!Form().FindingHint());
        QCOMPARE(Form().Game().HistoryCount, 1);
        Click(Qt::LeftButton, ElemPixel(1, 2)); // a click on the board puts the hint away
        QVERIFY(!Ui().LabelHint->isVisible());
    }

    // A line of the answer crossed out is marked as a cross in the hint's colour, not as a
    // line, which would read as "draw here"; the marks go with the hint.
    void aWrongCrossIsMarkedAsACross()
    {
        StartGenerated();
        const TEdgePos edge = made_.Answer.front();
        const QPoint middle = ElemPixel(edge.Row, edge.Col);
        Click(Qt::RightButton, middle);
        QCOMPARE(Form().Game().HistoryCount, 1);
        AskHint();
        QVERIFY(Ui().LabelHint->text().startsWith(QStringLiteral("1 か所")));
        const auto shownAt = [&](QPoint at) {
            const QColor c = Form().Image()->grab().toImage().pixelColor(at);
            return RGBColor(c.red(), c.green(), c.blue());
        };
        const QPoint diagonal = middle + QPoint(3, 3);
        const QPoint along = middle
            + (edge.Row % 2 == 1 ? QPoint(Form().Image()->Unit / 2, 0) : QPoint(0, Form().Image()->Unit / 2));
        QCOMPARE(shownAt(diagonal), kPlainPalette.HintWrong);
        QCOMPARE(shownAt(along), kPlainPalette.Background);
        Click(Qt::LeftButton, middle); // a move puts the hint away
        QCOMPARE(shownAt(diagonal), kPlainPalette.Background);
    }

    // H asks, Enter plays.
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
    }

    // A move only a guess finds: each press shows one step more of the guess in the trial
    // colour, with the game untouched, up to the failure; the press after it plays the move.
    void aGuessIsSteppedThroughBeforeItIsPlayed()
    {
        StartGenerated({8, 8, rfExpert, 1});
        THint hint;
        for (int k = 0; k < 200; ++k) { // hints played up to a guess of a few steps
            AskHint();
            hint = FindHint(made_.Clues, KnownEdgesOf(Form().Game()));
            if (hint.Chain && hint.Chain->Steps.size() >= 2) break;
            for (size_t press = 0; press < (hint.Chain ? hint.Chain->Steps.size() + 2 : 1); ++press)
                Give(TCommand::Hint);
        }
        QVERIFY(hint.Chain && hint.Chain->Steps.size() >= 2);
        QCOMPARE(Form().HintChainShown(), 0);
        QVERIFY2(Ui().LabelHint->text().contains(QStringLiteral("仮定すると")),
            qPrintable(Ui().LabelHint->text()));
        const int moves = Form().Game().HistoryCount;
        const auto shows = [&](const TForcedEdge& move, TColor colour) {
            const QPoint middle = ElemPixel(move.Edge.Row, move.Edge.Col);
            const QPoint at = move.State != esLine ? middle + QPoint(3, 3)
                                                   : middle
                    + (move.Edge.Row % 2 == 1 ? QPoint(Form().Image()->Unit / 2, 0)
                                              : QPoint(0, Form().Image()->Unit / 2));
            const QColor c = Form().Image()->grab().toImage().pixelColor(at);
            return RGBColor(c.red(), c.green(), c.blue()) == colour;
        };
        QVERIFY(shows(hint.Chain->Supposition, kPlainPalette.GuessChain));
        const int steps = static_cast<int>(hint.Chain->Steps.size());
        for (int k = 1; k <= steps; ++k) {
            Give(TCommand::Hint);
            QCOMPARE(Form().HintChainShown(), k);
            QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("%1/%2").arg(k).arg(steps)));
            QVERIFY(shows(hint.Chain->Steps[static_cast<size_t>(k - 1)].Move, kPlainPalette.GuessChain));
            QCOMPARE(Form().Game().HistoryCount, moves);
        }
        Give(TCommand::Hint);
        QVERIFY(Ui().LabelHint->text().startsWith(QStringLiteral("矛盾：")));
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("もう一度押すと打ちます")));
        QCOMPARE(Form().Game().HistoryCount, moves);
        QTest::keyClick(&Form(), Qt::Key_Return); // the hint's key, as the button
        QCOMPARE(Form().Game().HistoryCount, moves + 1);
        QCOMPARE(Form().Game().Board(hint.Move.Edge.Row, hint.Move.Edge.Col).EdgeState(), hint.Move.State);
        QVERIFY(!Ui().LabelHint->isVisible());
        QVERIFY(!shows(hint.Chain->Supposition, kPlainPalette.GuessChain));
    }

    // A guess that ends where going round a ring of cells inside and outside disagree: at the
    // failure the ring's cells are outlined in the mistakes' colour.
    void aRingOfCellsWhoseColoursDisagreeIsMarked()
    {
        MarksTheFailure(2, fkColours, QStringLiteral("輪の内と外が合わない"));
    }

    // A guess that ends at clues and dots that no way of their edges meets without closing a
    // loop that is not the answer: they are outlined.
    void cluesAndDotsThatNoWayMeetsAreMarked()
    {
        MarksTheFailure(10, fkNearby, QStringLiteral("答えでない輪を閉じずには同時に満たせない"));
    }

    void cluesWithSeveralAnswersGetNoHint()
    {
        StartPlay901();
        AskHint();
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("答えが一つではない")));
        Ui().ButtonPause->click();
        QVERIFY(!Ui().LabelHint->isVisible());
        QVERIFY(!Enabled(TCommand::Hint));
    }
};

QTEST_MAIN(HintWindowTest)
#include "hint_window_test.moc"
