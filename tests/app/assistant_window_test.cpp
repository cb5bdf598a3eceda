// The author's assistant beside the answer count: its proposal shown over the board and in
// a line, made by one press as one undo step, and dropped by any change of the clues.
#include "window_fixture.h"

#include "files/puzzle_text.h"

#include "app/assist_marks.h"
#include "app/assist_panel.h"
#include "solver/assistant.h"
#include "solver/generator.h"
#include "solver/level_solver.h"
#include "view/board_palette.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace quarvel;
using namespace quarvel::test;

namespace {

// A made puzzle of one answer, then clues taken away, one at a time in row order, until it
// has several.
TClueGrid WithSeveralAnswers(uint64_t seed)
{
    TClueGrid clues = GeneratePuzzle({5, 5, rfNormal, seed, syNone}).Clues;
    for (int i = 1; i <= clues.Rows() && CountSolutions(clues).Count != scSeveral; ++i)
        for (int j = 1; j <= clues.Cols() && CountSolutions(clues).Count != scSeveral; ++j)
            clues.SetClue(i, j, kNoClue);
    return clues;
}

std::vector<TCellPos> CellsOf(const std::vector<TAssistMarks::TMark>& marks)
{
    std::vector<TCellPos> cells;
    for (const TAssistMarks::TMark& mark : marks)
        cells.push_back(mark.Cell);
    return cells;
}

} // namespace

class AssistantWindowTest : public WindowFixture {
    Q_OBJECT

    TAssistMarks* Marks() { return Form().Image()->findChild<TAssistMarks*>(); }
    void Edit(const TClueGrid& clues)
    {
        ChooseMode(0);
        OpenClues(clues);
    }
    // Once the count and the assistant are done.
    // Through the editing panel's Open, as the author opens a puzzle.
    void OpenClues(const TClueGrid& clues)
    {
        TGame laidOut;
        LayOutBoard(laidOut, clues);
        const QString path = InDir(QStringLiteral("Quarvel%1.txt").arg(++opened_));
        WriteAll(path, QByteArray::fromStdString(PuzzleFileText(laidOut, false)));
        dialogs_->paths.push_back(path);
        Ui().ButtonOpen->click();
    }
    int opened_ = 0;
    void Settle() { QTRY_VERIFY(!Form().SolutionWatch().Running() && !Form().Assistant().Running()); }
    void SetClue(int i, int j, int clue)
    {
        Click(Qt::LeftButton, CellPixel(i, j));
        Ui().NumberItems->button(clue)->click();
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Several answers: the digits of the answer chosen are proposed, one press places them
    // all and leaves that answer alone, and one Undo takes them all back. A change of the
    // clues drops the proposal at once.
    void theCluesToAddLeaveTheChosenAnswerAndGoBackInOneUndo()
    {
        const TClueGrid clues = WithSeveralAnswers(3);
        Edit(clues);
        Settle();
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：複数"));
        QVERIFY(Ui().ButtonAnswerFirst->isVisible() && Ui().ButtonAnswerSecond->isVisible());
        QVERIFY(!Ui().ComboKeepLevel->isVisible());
        QVERIFY(Enabled(TCommand::Assist));
        QCOMPARE(Ui().ButtonAssist->text(), QStringLiteral("手掛かりを足す"));

        Ui().ButtonAnswerSecond->click(); // the other answer's clues
        QVERIFY(!Enabled(TCommand::Assist)); // the first answer's are gone at once
        Settle();
        TSolveResult count = CountSolutions(clues);
        QCOMPARE(count.Solutions.size(), size_t(2));
        const TLoopEdges chosen = count.Solutions[1];
        const TClueGrid target = AnswerClues(5, 5, chosen);
        QCOMPARE(Marks()->Style(), TAssistMarks::asAdd);
        QVERIFY(!Marks()->Marks().empty() && Marks()->isVisible());
        for (const TAssistMarks::TMark& mark : Marks()->Marks()) {
            QCOMPARE(clues.Clue(mark.Cell.I, mark.Cell.J), kNoClue);
            QCOMPARE(mark.Clue, target.Clue(mark.Cell.I, mark.Cell.J));
        }
        QVERIFY(Ui().LabelAssist->isVisible());
        QVERIFY(Ui().LabelAssist->text().contains(QString::number(Marks()->Marks().size())));
        QCOMPARE(CluesOf(Form().Game()), clues); // nothing placed before the press

        QTest::keyClick(&Form(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Marks()->Marks().empty());
        Settle();
        QVERIFY(Ui().LabelKai->text().startsWith(QStringLiteral("解：一意")));
        count = CountSolutions(CluesOf(Form().Game()));
        QCOMPARE(count.Count, scOne);
        QCOMPARE(count.Solutions.at(0), chosen);

        Give(TCommand::Undo); // every clue of the proposal at once
        QCOMPARE(CluesOf(Form().Game()), clues);
        QVERIFY(!Enabled(TCommand::Undo));
        Settle();
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：複数"));
        QVERIFY(Enabled(TCommand::Assist));

        SetClue(5, 5, clues.Clue(5, 5) == 2 ? 1 : 2); // any change of the clues
        QVERIFY(!Enabled(TCommand::Assist));
        QVERIFY(Marks()->Marks().empty());
        QVERIFY(!Ui().ButtonAnswerFirst->isVisible());
    }

    // With the symmetry guide's symmetry the additions take whole orbits of empty cells;
    // choosing another symmetry looks again.
    void theCluesToAddKeepTheSymmetryFollowed()
    {
        Edit(WithSeveralAnswers(4));
        Settle();
        Ui().Symmetries->actions().at(syHalf)->trigger();
        QVERIFY(!Enabled(TCommand::Assist)); // the proposal without a symmetry is gone
        Settle();
        QCOMPARE(Marks()->Style(), TAssistMarks::asAdd);
        const std::vector<TCellPos> proposed = CellsOf(Marks()->Marks());
        QVERIFY(!proposed.empty());
        const TClueGrid clues = CluesOf(Form().Game());
        for (const TCellPos& cell : proposed)
            for (const TCellPos& paired : SymmetryOrbit(syHalf, 5, 5, cell))
                QVERIFY(clues.Clue(paired.I, paired.J) != kNoClue
                    || std::find(proposed.begin(), proposed.end(), paired) != proposed.end());
        Give(TCommand::Assist);
        Settle();
        QVERIFY(Ui().LabelKai->text().startsWith(QStringLiteral("解：一意")));
    }

    // No answer: the clues that fight are framed in the mistakes' colour and named in a
    // sentence; there is nothing to place.
    void theCluesThatCannotAllHoldAreFramed()
    {
        TClueGrid clues(3, 3);
        clues.SetClue(1, 1, 3); // a 3 in the corner needs the edge that the 0 beside it forbids
        clues.SetClue(1, 2, 0);
        clues.SetClue(3, 3, 2);
        Edit(clues);
        Settle();
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：なし"));
        QCOMPARE(Marks()->Style(), TAssistMarks::asConflict);
        QCOMPARE(CellsOf(Marks()->Marks()), (std::vector<TCellPos> {{1, 1}, {1, 2}}));
        QVERIFY(Ui().LabelAssist->text().contains(QStringLiteral("成り立ちません")));
        QVERIFY(!Enabled(TCommand::Assist));
        const int reach = std::abs(Form().Image()->Unit) - 5;
        const QColor shown = Form().Image()->grab().toImage().pixelColor(CellPixel(1, 2) - QPoint(reach, 0));
        QCOMPARE(RGBColor(shown.red(), shown.green(), shown.blue()), kPlainPalette.Mistake);
        ChooseMode(1); // the marks and the line are the editor's
        QVERIFY(!Marks()->isVisible() && !Ui().LabelAssist->isVisible());
        ChooseMode(0);
        QVERIFY(Marks()->isVisible() && Ui().LabelAssist->isVisible());
    }

    // One answer: the clues that can go are marked; one press takes them away, and the
    // answer stays the one and its level the one kept, the puzzle's own by default.
    void theCluesThatCanGoKeepTheAnswerAndTheLevel()
    {
        const TGeneratedPuzzle made = GeneratePuzzle({5, 5, rfNormal, 7, syNone});
        TClueGrid clues = made.Clues;
        const TClueGrid full = AnswerClues(5, 5, made.Answer);
        for (int j = 1; j <= 5; ++j) // a row of clues more than it needs
            clues.SetClue(3, j, full.Clue(3, j));
        const std::optional<TRuleFamily> level = LevelOf(clues);
        QVERIFY(level);
        Edit(clues);
        Settle();
        QVERIFY(Ui().ComboKeepLevel->isVisible() && !Ui().ButtonAnswerFirst->isVisible());
        QCOMPARE(Ui().ComboKeepLevel->currentIndex(), int(*level));
        QCOMPARE(Marks()->Style(), TAssistMarks::asRemove);
        QVERIFY(!Marks()->Marks().empty());
        QCOMPARE(Ui().ButtonAssist->text(), QStringLiteral("手掛かりを外す"));
        for (const TCellPos& cell : CellsOf(Marks()->Marks()))
            QVERIFY(clues.Clue(cell.I, cell.J) != kNoClue);
        const size_t gone = Marks()->Marks().size();

        Ui().ButtonAssist->click();
        Settle();
        const TClueGrid left = CluesOf(Form().Game());
        QCOMPARE(CountSolutions(left).Count, scOne);
        QCOMPARE(CountSolutions(left).Solutions.at(0), made.Answer);
        QCOMPARE(LevelOf(left), level);
        int taken = 0;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j)
                taken += clues.Clue(i, j) != left.Clue(i, j);
        QCOMPARE(size_t(taken), gone);
        // Nothing more can go at that level now.
        QCOMPARE(Marks()->Marks().size(), size_t(0));
        QVERIFY(!Enabled(TCommand::Assist));
        Give(TCommand::Undo);
        QCOMPARE(CluesOf(Form().Game()), clues);
    }

    // A job that fails (here for want of memory) says so on the assistant's line, worded as
    // the answer count words its failures; the editing goes on and the next change tries again.
    void aFailingAssistantIsToldAndEditingGoesOn()
    {
        Form().Assistant().SetAssistant(
            [](const TAssistRequest&, std::stop_token) -> TAssistFinding { throw std::bad_alloc(); });
        Edit(WithSeveralAnswers(3));
        Settle();
        QCOMPARE(
            Ui().LabelAssist->text(), QStringLiteral("補助は答えを出せませんでした：メモリーが足りません．"));
        QVERIFY(Ui().LabelAssist->isVisible());
        QVERIFY(!Enabled(TCommand::Assist));
        Form().Assistant().SetAssistant(Assist);
        SetClue(1, 1, 3);
        Settle();
        QVERIFY(!Ui().LabelAssist->text().startsWith(QStringLiteral("補助は答えを")));

        // With one answer it waits for the level: a level that cannot be found is told too.
        Form().SolutionWatch().SetGrader(
            [](const TClueGrid&, std::stop_token) -> int { throw std::bad_alloc(); });
        dialogs_->answers = {true}; // the clue set above goes unsaved
        Edit(GeneratePuzzle({5, 5, rfNormal, 7, syNone}).Clues);
        Settle();
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：一意"));
        QCOMPARE(
            Ui().LabelAssist->text(), QStringLiteral("補助は答えを出せませんでした：メモリーが足りません．"));
    }

    // A clue changed while the assistant works stops it; what it would have found for the
    // clues before never shows.
    void aNewerClueChangeCancelsTheWork()
    {
        std::atomic<int> stopped {0};
        std::atomic<bool> slow {true};
        Form().Assistant().SetAssistant([&](const TAssistRequest& request, std::stop_token stop) {
            while (slow && !stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (stop.stop_requested()) ++stopped;
            TAssistFinding finding = Assist(request, {});
            return finding; // as if it had not looked at the stop
        });
        const TClueGrid clues = WithSeveralAnswers(3);
        Edit(clues);
        QTRY_VERIFY(Form().Assistant().Running());
        SetClue(5, 5, clues.Clue(5, 5) == 2 ? 1 : 2);
        QTRY_VERIFY(stopped > 0);
        QVERIFY(Marks()->Marks().empty());
        QVERIFY(!Enabled(TCommand::Assist));
        slow = false; // the newest run may finish
        Settle();
        // What shows now was found for the clues as they are.
        const TClueGrid now = CluesOf(Form().Game());
        QVERIFY(now != clues);
        for (const TClueEdit& edit : Form().Model().Proposal())
            QVERIFY(now.Clue(edit.Row, edit.Col) != edit.Clue);
        QCOMPARE(Enabled(TCommand::Assist), !Form().Model().Proposal().empty());
    }
};

QTEST_MAIN(AssistantWindowTest)
#include "assistant_window_test.moc"
