#include "files/sample_puzzle.h"
#include "window_fixture.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Elements beyond the puzzle, and the unused Value of its border, keep what a larger board
// left there; only the rest counts.
bool SamePuzzle(const TLattice& a, const TLattice& b, int rows, int cols)
{
    // Both ends are inclusive, so the ring around the puzzle is compared too: for 2 x 2 cells the
    // indices run from 0 to 6, while the dots and edges lie at 1 to 5.
    for (int r = 0; r <= 2 * rows + 2; ++r)
        for (int c = 0; c <= 2 * cols + 2; ++c) {
            // Copies, so that levelling the border's Value below changes neither board.
            TGridElem x = a(r, c), y = b(r, c);
            if (x.Kind == gkBorder) x.Value = y.Value;
            if (!(x == y)) return false;
        }
    return true;
}

} // namespace

class FormTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Until a mode is chosen the window is idle: the clock stands, both panels are hidden and
    // nothing counts as changed. The sample is already loaded, though, so the commands enabled are
    // those of a game just read.
    void startUpShowsTheSampleWithNoModeChosen()
    {
        QCOMPARE(Form().windowTitle(), QStringLiteral("ゾルテパズル　クォーベルワ"));
        QCOMPARE(Form().Game().RowCount, 15);
        QCOMPARE(Form().Game().ColCount, 25);
        QCOMPARE(Form().Game().ClueCount, 117);
        QCOMPARE(QString::fromStdString(Form().Records().PuzzleName), QStringLiteral("Quarvel000"));
        QCOMPARE(EnabledCommandNames(), kGameRead);
        QCOMPARE(Form().Mode(), mdIdle);
        QVERIFY(!Form().Timer().isActive());
        QVERIFY(!Form().Modified());
        QVERIFY(!Ui().PanelMondai->isVisible() && !Ui().PanelPuzzle->isVisible());
        QVERIFY(!Ui().RadioGroupSize->isVisible() && !Ui().RadioGroupNumber->isVisible());
        // QButtonGroup gives -1 when none of its buttons is checked.
        QCOMPARE(Ui().MenuItems->checkedId(), -1);
        QCOMPARE(Ui().PanelTime->text(), QStringLiteral("   0分 0秒"));
        QCOMPARE(ReadAll(InDir("RecQuarvel.txt")), QByteArray("<missing>")); // made by the first record
        QCOMPARE(Form().Game().LineColor, clBlue);
    }

    void helpShowsWhileItsButtonIsHeld()
    {
        // A Qt button reacts to the left mouse button alone, so the right one tests handling of
        // the window's own. The release falls outside the button, and the help has to go away even
        // then.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(Ui().ButtonSetsumei, button);
            QVERIFY(Ui().MemoSetsumei->isVisible());
            QTest::mouseRelease(Ui().ButtonSetsumei, button, {}, QPoint(-50, -50));
            QVERIFY(!Ui().MemoSetsumei->isVisible());
        }
        QCOMPARE(Ui().MemoSetsumei->toPlainText().split('\n').size(), 30);
    }

    // Follows one puzzle from New to the saved file. New asks nothing here because the sample is
    // unchanged; the Modified flag then rises with the first click on a cell and falls again with
    // the save.
    void editingANewPuzzleAndSavingIt()
    {
        Ui().MenuItems->button(0)->click();
        QVERIFY(Ui().PanelMondai->isVisible() && !Ui().PanelPuzzle->isVisible());
        QCOMPARE(EnabledCommandNames(), kEditing);
        QCOMPARE(Form().Mode(), mdEdit);
        Ui().ButtonNew->click();
        QVERIFY(Ui().RadioGroupSize->isVisible());
        Ui().SizeItems->button(0)->click();
        QVERIFY(!Ui().RadioGroupSize->isVisible());
        QCOMPARE(Form().Game().RowCount, 10);
        QCOMPARE(Form().windowTitle(), kCaptionPrefix + QStringLiteral("Quarvel　（記録なし）"));

        struct Entry {
            int i, j, clue;
        };
        // The last entry goes back to cell (1, 1) and picks button 4, no clue, over the 3 set
        // first. That is why the file's first row begins with a dot: ".0........".
        for (Entry e : {Entry {1, 1, 3}, Entry {1, 2, 0}, Entry {10, 10, 2}, Entry {1, 1, 4}}) {
            Click(Qt::LeftButton, CellPixel(e.i, e.j));
            QVERIFY(Ui().RadioGroupNumber->isVisible());
            // The click alone marks the puzzle as changed and enables Save, before a clue is
            // picked in the chooser.
            QVERIFY(Form().Modified());
            QVERIFY(Ui().ButtonSave->isEnabled());
            Ui().NumberItems->button(e.clue)->click();
            QVERIFY(!Ui().RadioGroupNumber->isVisible());
            QCOMPARE(Form().Game().Board(2 * e.i, 2 * e.j).Value, e.clue);
        }

        dialogs_->paths.push_back(InDir("QuarvelZ.txt"));
        Ui().ButtonSave->click();
        QCOMPARE(dialogs_->requests.back().fileName, QStringLiteral("Quarvel"));
        QCOMPARE(dialogs_->requests.back().filterIndex, 1);
        // A size line with each number four wide, then one character for each cell. Rows 2 to 9
        // are blank, so the loop adds eight lines between the two rows that hold clues.
        QByteArray expected = "  10  10\r\n.0........\r\n";
        for (int row = 2; row <= 9; ++row)
            expected += "..........\r\n";
        expected += ".........2\r\n";
        QCOMPARE(ReadAll(InDir("QuarvelZ.txt")), expected);
        // Twice the puzzle file's own 11 lines, which are the size line and ten rows.
        QCOMPARE(ReadAll(InDir("CrossCheck.txt")).count("\r\n"), 22);
        QVERIFY(!Form().Modified());
        QCOMPARE(Form().windowTitle(), kCaptionPrefix + QStringLiteral("QuarvelZ　（記録なし）"));
    }

    // The cell in the top row and last column is where a chooser opened at the click would most
    // easily run over the surface's right or top side.
    void theClueChooserStaysInsideTheSurface()
    {
        Ui().MenuItems->button(0)->click();
        const int C = Form().Game().ColCount;
        Click(Qt::RightButton, CellPixel(1, C)); // any button opens it
        const QRect chooser = Ui().RadioGroupNumber->geometry();
        const QRect surface = Form().Image()->geometry();
        // QRect::right() is the last column inside the rectangle, so the chooser may share the
        // surface's last column but not pass it.
        QVERIFY(chooser.right() < surface.right() + 1);
        QVERIFY(chooser.top() >= 10);
    }

    void playingMovesRefusalsTracesAndUndo()
    {
        StartPlay901();
        QCOMPARE(EnabledCommandNames(), kPlaying);
        QVERIFY(Form().Timer().isActive());
        TGame& g = Form().Game();

        Click(Qt::LeftButton, ElemPixel(1, 2));
        QCOMPARE(g.Board(1, 2).EdgeState(), esLine);
        QVERIFY(Ui().ButtonUndo->isEnabled());
        QVERIFY(Form().Modified());

        QTest::mousePress(Form().Image(), Qt::LeftButton, {}, ElemPixel(1, 2)); // on a line: a trace only
        QCOMPARE(g.TraceCount, 2);
        QCOMPARE(g.LineColor, clRed);
        QCOMPARE(g.HistoryCount, 1);
        QTest::mouseRelease(Form().Image(), Qt::LeftButton, {}, ElemPixel(1, 2));
        QCOMPARE(g.TraceCount, 0);

        Click(Qt::LeftButton, ElemPixel(2, 1));
        QCOMPARE(g.MetCount, 1);
        Click(Qt::LeftButton, ElemPixel(3, 2)); // beside the met clue: refused
        QCOMPARE(g.HistoryCount, 2);
        QCOMPARE(g.Board(3, 2).EdgeState(), esBlank);
        Click(Qt::RightButton, ElemPixel(3, 2));
        Click(Qt::RightButton, ElemPixel(3, 2)); // already crossed: nothing
        QCOMPARE(g.HistoryCount, 3);
        QCOMPARE(g.Board(3, 2).EdgeState(), esCrossed);

        Click(Qt::MiddleButton, ElemPixel(4, 5));
        QCOMPARE(g.HistoryCount, 3 + 9);
        QVERIFY(!Enabled(TCommand::Redo));
        Ui().ButtonUndo->click(); // the whole cross-all, in one step
        QCOMPARE(g.HistoryCount, 3);
        QCOMPARE(g.Board(5, 4).EdgeState(), esBlank);
        QCOMPARE(g.Board(1, 4).EdgeState(), esBlank);
        QVERIFY(Enabled(TCommand::Redo));
        Give(TCommand::Redo);
        QCOMPARE(g.HistoryCount, 12);
        QCOMPARE(g.Board(5, 4).EdgeState(), esCrossed);
        QVERIFY(!Enabled(TCommand::Redo));
        Ui().ButtonUndo->click();
        QCOMPARE(g.HistoryCount, 3);

        Ui().ButtonPause->click();
        QCOMPARE(EnabledCommandNames(), kPaused);
        QCOMPARE(Form().Mode(), mdIdle);
        QVERIFY(!Enabled(TCommand::Redo)); // only while playing
        Click(Qt::LeftButton, ElemPixel(5, 4)); // paused: no move
        QCOMPARE(g.HistoryCount, 3);
        Ui().ButtonContinue->click();
        QCOMPARE(EnabledCommandNames(),
            QStringLiteral("Generate NewGame Undo Redo Trial Rewind Hint Pause Print Export Help Techniques Quit"));
        QCOMPARE(Form().Mode(), mdPlay);
        QVERIFY(Enabled(TCommand::Redo));

        // The keys: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z as the buttons; a new move ends Redo.
        QTest::keyClick(&Form(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(g.HistoryCount, 12);
        QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.HistoryCount, 3);
        QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(g.HistoryCount, 12);
        QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
        Click(Qt::RightButton, ElemPixel(1, 4));
        QCOMPARE(g.HistoryCount, 4);
        QVERIFY(!Enabled(TCommand::Redo));
        QTest::keyClick(&Form(), Qt::Key_Y, Qt::ControlModifier); // nothing to make again
        QCOMPARE(g.HistoryCount, 4);
    }

    // Ctrl+S and Ctrl+O stand for different commands in the two panels. The tests count dialog
    // requests from the number already made, as StartPlay901 opens the puzzle through a dialog
    // itself.
    void controlSAndControlOSaveAndOpenInThePanelShown()
    {
        StartPlay901();
        const size_t asked = dialogs_->requests.size(); // the open of the puzzle
        Click(Qt::LeftButton, ElemPixel(1, 2));
        QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier); // pauses the game, then its dialog
        // No path is queued, so this dialog is cancelled, yet the game stays paused afterwards.
        // The second Ctrl+S is therefore given from the paused state, and writes the file.
        QCOMPARE(dialogs_->requests.size(), asked + 1);
        QCOMPARE(Form().Mode(), mdIdle);
        dialogs_->paths.push_back(InDir("Quarvel901_.txt"));
        QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_->requests.size(), asked + 2);
        QVERIFY(QFile::exists(InDir("Quarvel901_.txt")));
        QTest::keyClick(&Form(), Qt::Key_O, Qt::ControlModifier); // cancelled
        QCOMPARE(dialogs_->requests.size(), asked + 3);
        ChooseMode(0);
        QTest::keyClick(&Form(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs_->requests.size(), asked + 4);
    }

    // Each button shows its command: the caption is the action's text, the tooltip says what
    // it does and its keys, and the button is enabled exactly when the action is.
    void everyButtonShowsItsCommand()
    {
        ChooseMode(0);
        for (int i = 0; i < kCommandCount; ++i) {
            const TCommand command = TCommand(i);
            const QAction* action = Form().Commands().Action(command);
            QVERIFY(!action->text().isEmpty());
            QVERIFY(!action->toolTip().isEmpty());
            // mid(0, 1) gives the first key or an empty list, so a command without keys skips the
            // check, and of Redo's two keys only the first has to be in the tooltip.
            for (const QKeySequence& key : action->shortcuts().mid(0, 1))
                QVERIFY(action->toolTip().contains(key.toString(QKeySequence::NativeText)));
            const QPushButton* button = Form().Commands().Button(command);
            if (!button) continue; // the menu's alone
            QCOMPARE(action->text(), button->text());
            QCOMPARE(button->toolTip(), action->toolTip());
            QCOMPARE(button->isEnabled(), action->isEnabled());
        }
        QCOMPARE(Form().Commands().Action(TCommand::Redo)->shortcuts().size(), 2); // Ctrl+Y and Ctrl+Shift+Z
        // A command given while it cannot be does nothing, by key or by its action.
        const size_t asked = dialogs_->requests.size();
        Form().Commands().Trigger(TCommand::OpenAll); // the playing panel is hidden
        QCOMPARE(dialogs_->requests.size(), asked);
        // The editing panel is the one shown, so this command does reach its dialog. It proves
        // that Trigger works and that the count above stayed put because OpenAll was disabled.
        Form().Commands().Trigger(TCommand::Open);
        QCOMPARE(dialogs_->requests.size(), asked + 1);
    }

    // Pausing takes the seconds played so far into BaseSeconds. Start, given without any move
    // made, must leave the clock at that value and not at zero; it is read at once, before the
    // running timer can add a second.
    void theClockRunsPausesAndGoesOnFromItsBase()
    {
        StartPlay901();
        QTRY_COMPARE_WITH_TIMEOUT(Ui().PanelTime->text(), QStringLiteral("   0分 1秒"), 3000);
        Ui().ButtonPause->click();
        QCOMPARE(Form().Game().BaseSeconds, Form().Game().ElapsedSeconds);
        const int paused = Form().Game().BaseSeconds;
        QVERIFY(paused >= 1);
        Click(Qt::LeftButton, ElemPixel(1, 2)); // paused: no move, so Start asks nothing
        Ui().ButtonStart->click();
        QVERIFY(dialogs_->questions.isEmpty());
        QCOMPARE(Form().Game().ElapsedSeconds, paused);
    }

    void startAsksBeforeDiscardingUnsavedMoves()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        // click() on a disabled button does nothing. The list compared below holds exactly one
        // question, so it also shows that this click asked none.
        Ui().ButtonStart->click(); // Start is disabled while playing
        Ui().ButtonPause->click();
        Ui().ButtonStart->click(); // Cancel
        QCOMPARE(dialogs_->questions, QStringList {QStringLiteral("最初からやり直しますか ? ")});
        QCOMPARE(Form().Game().HistoryCount, 1);
        // The answer is used by the next question. Without it Start would be cancelled again and
        // the move at (1, 2) would stay.
        dialogs_->answers = {true};
        Ui().ButtonStart->click();
        QCOMPARE(Form().Game().HistoryCount, 0);
        QCOMPARE(Form().Game().Board(1, 2).EdgeState(), esBlank);
    }

    // Solving stops the clock, clears the changed flag and writes two files without a dialog: a
    // line in the records file and the answer beside the puzzle.
    void solvingTheExampleByMouseWritesRecordAndAnswer()
    {
        StartPlay901();
        // The specified kinds, then every puzzle file whatever its name, then every file.
        QCOMPARE(dialogs_->requests.back().filter,
            QStringLiteral("クォーベルワ問題|Quarvel*.txt|クォーベルワ問題（中）|QuarvelG*.txt|"
                           "クォーベルワ問題（大）|QuarvelH*.txt|クォーベルワ問題（特大）|QuarvelS*.txt|"
                           "すべての問題ファイル|*.txt|すべてのファイル|*.*"));
        QCOMPARE(Form().windowTitle(), kCaptionPrefix + QStringLiteral("Quarvel901　（記録なし）"));
        SolveLoop901();
        QCOMPARE(dialogs_->messages, QStringList {QStringLiteral("　　お　め　で　と　う　　")});
        QCOMPARE(Form().Mode(), mdIdle);
        QCOMPARE(EnabledCommandNames(), kSolved);
        QVERIFY(!Form().Timer().isActive());
        QVERIFY(!Form().Modified());
        QCOMPARE(Form().Game().LineColor, clRed); // the solved loop stays traced

        const QByteArray date
            = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toUtf8();
        // Columns of fixed width: the name filled up to 20, the seconds right-aligned in 10 and
        // the date right-aligned in 20. The date's width is counted in UTF-8 bytes, so a ten-byte
        // date gets ten blanks. The 0 means the loop is closed before the clock's first second.
        const QByteArray record = "Quarvel901" + QByteArray(10, ' ') + QByteArray(9, ' ') + "0"
            + QByteArray(20 - date.size(), ' ') + date;
        QCOMPARE(ReadAll(InDir("RecQuarvel.txt")), record + "\r\n");
        // The puzzle, then a line with the number of moves and the seconds, then a line for each
        // move: row, column, and 0 for a line or 1 for a cross. The 12 moves are the eight outer
        // edges in the order drawn and the four inner edges, crossed.
        QCOMPARE(ReadAll(InDir("Quarvel901_Kotae.txt")),
            kPuzzle901
                + "  12 0\r\n   1   2   0\r\n   1   4   0\r\n   2   5   0\r\n   4   5   0\r\n   5   4   0\r\n"
                  "   5   2   0\r\n   4   1   0\r\n   2   1   0\r\n   2   3   1\r\n   4   3   1\r\n   3   2  "
                  " 1\r\n"
                  "   3   4   1\r\n");
    }

    void aSavedGameComesBackAsItWasSaved()
    {
        StartPlay901();
        for (QPoint e : {QPoint(1, 2), QPoint(2, 1), QPoint(3, 2)})
            Click(e == QPoint(3, 2) ? Qt::RightButton : Qt::LeftButton, ElemPixel(e.x(), e.y()));
        // Paused first so that the seconds stand still; the value read after the save is then the
        // one in the file.
        Ui().ButtonPause->click();
        // A copy of the board, since the game's own is overwritten by the new puzzle and by the
        // read below.
        const TLattice board = Form().Game().Board;
        dialogs_->paths.push_back(InDir("Quarvel901_.txt"));
        Ui().ButtonSaveAll->click();
        QCOMPARE(dialogs_->requests.back().fileName, QStringLiteral("Quarvel901_"));
        QVERIFY(!Form().Modified());
        const int seconds = Form().Game().ElapsedSeconds;
        QCOMPARE(ReadAll(InDir("Quarvel901_.txt")),
            kPuzzle901 + QByteArray("   3 ") + QByteArray::number(seconds)
                + "\r\n   1   2   0\r\n   2   1   0\r\n   3   2   1\r\n");

        Ui().MenuItems->button(0)->click();
        Ui().ButtonNew->click();
        // A larger board leaves its elements in the lattice beyond the small puzzle, so the
        // comparison after reading back is limited to 2 x 2. The save cleared the changed flag,
        // hence no question for New or for opening.
        Ui().SizeItems->button(1)->click(); // another board in between
        Ui().MenuItems->button(1)->click();
        OpenInPlay(InDir("Quarvel901_.txt"));
        QVERIFY(dialogs_->questions.isEmpty());
        QVERIFY(SamePuzzle(Form().Game().Board, board, 2, 2));
        QCOMPARE(Form().Game().HistoryCount, 3);
        QCOMPARE(EnabledCommandNames(), kGameRead);
        QCOMPARE(Form().Game().BaseSeconds, seconds);
        Ui().ButtonContinue->click();
        QVERIFY(Ui().ButtonUndo->isEnabled());
        Ui().ButtonUndo->click();
        QCOMPARE(Form().Game().Board(3, 2).EdgeState(), esBlank);
    }

    // The window picks its buttons from what the read reports: a puzzle opened in the
    // editing panel waits for Start, a saved game for Continue (with its own time shown),
    // and a puzzle opened in the playing panel leaves them as they were.
    void theButtonsFollowWhatWasRead()
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        // A saved game is the puzzle followed by its moves. Here that is one move after 75
        // seconds, which the clock must show as 1 minute 15 seconds.
        WriteAll(InDir("Quarvel901_.txt"), kPuzzle901 + QByteArray("   1 75\r\n   1   2   0\r\n"));
        ChooseMode(1);
        const QString playPanel = EnabledCommandNames();
        OpenInPlay(InDir("Quarvel901.txt"));
        QCOMPARE(EnabledCommandNames(), playPanel);
        OpenInPlay(InDir("Quarvel901_.txt"));
        QCOMPARE(EnabledCommandNames(), kGameRead);
        QCOMPARE(Ui().PanelTime->text(), QStringLiteral("   1分15秒"));
        QCOMPARE(Form().Game().HistoryCount, 1);
        ChooseMode(0);
        dialogs_->paths.push_back(InDir("Quarvel901_.txt"));
        Ui().ButtonOpen->click();
        QCOMPARE(EnabledCommandNames(), kPuzzleReadEditing);
        // The editing panel takes only the puzzle from a saved game and leaves its one move out.
        QCOMPARE(Form().Game().HistoryCount, 0);
    }

    // One view unit is Unit pixels and a cell is two units wide. The 15 x 25 sample thus spans 50
    // by 30 units around the centre, which gives the scroll ranges of -25 to 25 and -15 to 15; at
    // Unit 12 it takes 600 x 360 of the 700 x 440 surface.
    void theViewFitsScrollsAndDrags()
    {
        Form().showNormal();
        Form().resize(700 + 52 + 134, 440 + 19 + Ui().MenuBar->height());
        // The resize reaches the surface only once events have run. Opening sooner would fit the
        // zoom to another size.
        QTRY_COMPARE(Form().Image()->size(), QSize(700, 440));
        WriteAll(InDir("Quarvel000.txt"), QByteArray::fromStdString(SampleText()));
        Ui().MenuItems->button(0)->click();
        dialogs_->paths.push_back(InDir("Quarvel000.txt"));
        // Set up before the open, so that a valueChanged sent while the fitted zoom is put on the
        // slider would be counted.
        QSignalSpy zoomEvents(Ui().TrackBarUnit, &QSlider::valueChanged);
        Ui().ButtonOpen->click();
        QCOMPARE(Ui().TrackBarUnit->value(), 12);
        QCOMPARE(zoomEvents.count(), 0); // the fitted zoom is shown, not announced as the user's
        QCOMPARE(Form().Image()->Unit, 12);
        QCOMPARE(Form().Image()->ToScreen(0, 0), (TPixel {350, 220}));
        QCOMPARE(std::pair(Ui().ScrollBarYoko->minimum(), Ui().ScrollBarYoko->maximum()), std::pair(-25, 25));
        QCOMPARE(std::pair(Ui().ScrollBarTate->minimum(), Ui().ScrollBarTate->maximum()), std::pair(-15, 15));

        QTest::keyClick(&Form(), Qt::Key_Right, Qt::ShiftModifier);
        // Shift makes a key step of 20 units; the second one would reach 40 and is held at 25.
        QCOMPARE(Form().View().ViewCenterX, 20.0);
        QTest::keyClick(&Form(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Form().View().ViewCenterX, 25.0); // clamped to the outer dots
        QCOMPARE(Ui().ScrollBarYoko->value(), 25);
        QTest::keyClick(&Form(), Qt::Key_Escape); // the arrows scroll, not move a cursor
        QTest::keyClick(&Form(), Qt::Key_Up);
        QCOMPARE(Form().View().ViewCenterY, -2.0);

        // The bar's own arrow moves one unit, from -2 to -1. Both the value and the slider
        // position are checked, as QAbstractSlider keeps them apart.
        Ui().ScrollBarTate->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(Form().View().ViewCenterY, -1.0);
        QCOMPARE(Ui().ScrollBarTate->value(), -1);
        QCOMPARE(Ui().ScrollBarTate->sliderPosition(), -1);

        Ui().TrackBarUnit->setValue(30);
        QCOMPARE(Form().Image()->Unit, 30);
        QCOMPARE(Form().View().ViewCenterX, 25.0); // the centre stays where it was

        // Tab brings the focus to the commands, and Space presses the button it is on; every
        // other key stays the window's.
        QSignalSpy pressed(Ui().ButtonSetsumei, &QPushButton::pressed);
        Ui().ButtonSetsumei->setFocus();
        QTest::keyClick(Ui().ButtonSetsumei, Qt::Key_Space);
        QCOMPARE(pressed.count(), 1);
        QTest::keyClick(Ui().ButtonSetsumei, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Ui().ButtonClose);
        QTest::keyClick(Ui().ButtonClose, Qt::Key_Up); // the view's, not the button's
        QCOMPARE(QApplication::focusWidget(), Ui().ButtonClose);
    }

    // The press lands on a blank edge, where a plain left click would draw a line. Dragging left
    // by one unit moves the centre right by one. The release comes without Ctrl, so letting go of
    // the key first must still end the pan.
    void aCtrlDragPansAndMakesNoMove()
    {
        StartPlay901();
        const double before = Form().View().ViewCenterX;
        const QPoint from = ElemPixel(1, 2);
        QTest::mousePress(Form().Image(), Qt::LeftButton, Qt::ControlModifier, from);
        QTest::mouseMove(Form().Image(), from + QPoint(-Form().Image()->Unit, 0));
        QTest::mouseRelease(Form().Image(), Qt::LeftButton, {}, from + QPoint(-Form().Image()->Unit, 0));
        QCOMPARE(Form().Game().HistoryCount, 0);
        QCOMPARE(Form().View().ViewCenterX, before + 1);
        QVERIFY(!Form().View().Panning);
    }

    void aBrokenFileIsReportedAndChangesNothing()
    {
        WriteAll(InDir("QuarvelBad.txt"), "   2   2\r\n2\r\n.2\r\n");
        Ui().MenuItems->button(0)->click();
        Click(Qt::LeftButton, CellPixel(1, 1)); // an unsaved change
        // Lets Open go on past the unsaved clue; the failed read must then leave the board, the
        // title and the changed flag as they were.
        dialogs_->answers = {true};
        dialogs_->paths.push_back(InDir("QuarvelBad.txt"));
        Ui().ButtonOpen->click();
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("QuarvelBad.txt") && errors_[0].contains('2'), qPrintable(errors_[0]));
        errors_.clear();
        QCOMPARE(Form().Game().RowCount, 15);
        QVERIFY(Form().Modified());
        QCOMPARE(Form().windowTitle(), QStringLiteral("ゾルテパズル　クォーベルワ"));
    }

    void theEditingPanelTellsHowManyAnswersTheCluesHave()
    {
        Ui().MenuItems->button(0)->click();
        struct Case {
            QByteArray text;
            QString status;
        };
        // One answer, and the level follows: a 1 x 1 board without a clue takes search.
        for (const Case& c : {Case {"   1   1\r\n.\r\n", QStringLiteral("解：一意（要探索）")},
                 Case {"   1   1\r\n3\r\n", QStringLiteral("解：なし")},
                 Case {kPuzzle901, QStringLiteral("解：複数")}}) {
            WriteAll(InDir("QuarvelA.txt"), c.text);
            dialogs_->paths.push_back(InDir("QuarvelA.txt"));
            Ui().ButtonOpen->click();
            QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：調査中…"));
            QVERIFY(!Ui().ButtonChigai->isEnabled());
            QTRY_COMPARE(Ui().LabelKai->text(), c.status);
            QCOMPARE(Ui().ButtonChigai->isEnabled(), c.status == QStringLiteral("解：複数"));
        }

        const auto fuchsiaPixels = [this] {
            const QImage& image = Form().Image()->Image();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixel(x, y) == qRgb(255, 0, 255);
            return count;
        };
        QCOMPARE(fuchsiaPixels(), 0);
        Ui().ButtonChigai->click();
        QVERIFY(fuchsiaPixels() > 0);
        Click(Qt::LeftButton, CellPixel(1, 2)); // the next click on the board puts the board back
        QCOMPARE(fuchsiaPixels(), 0);

        Ui().NumberItems->button(0)->click(); // a 0 beside both 2s leaves no loop
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("解：調査中…"));
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("解：なし"));
        QCOMPARE(EnabledCommandNames(),
            QStringLiteral(
                "Open Paste New NewSized Generate Save Code OpenAll PasteAll NewGame Start Undo "
                "Print Export Help Techniques Quit")); // Open's, Save from the cell click and Undo of the clue

        Ui().ButtonNew->click();
        dialogs_->answers = {true}; // the clue is not saved
        Ui().SizeItems->button(0)->click();
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("解：複数"));
    }

    // The Quit button and the title bar have to ask the same question. With no answer queued both
    // are cancelled and the window stays open; the third time the queued answer lets it close.
    void quittingAsksOnlyWithUnsavedChanges()
    {
        Ui().MenuItems->button(0)->click();
        Click(Qt::LeftButton, CellPixel(1, 1));
        Ui().ButtonClose->click(); // Cancel
        QVERIFY(Form().isVisible());
        Form().close(); // the title bar asks too
        QVERIFY(Form().isVisible());
        QCOMPARE(dialogs_->questions.size(), 2);
        QCOMPARE(dialogs_->questions[0], QStringLiteral("保存してませんが，終了しますか"));
        dialogs_->answers = {true};
        Ui().ButtonClose->click();
        QVERIFY(!Form().isVisible());
        QCOMPARE(dialogs_->questions.size(), 3);
    }
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
