// The board by keyboard and wheel: the wheel scrolls and zooms, Ctrl+S saves a running game.
#include "window_fixture.h"

#include "app/preferences.h"
#include "play/key_cursor.h"
#include "solver/solver.h"

#include <algorithm>

#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QWheelEvent>

using namespace quarvel;
using namespace quarvel::test;

class KeyboardWindowTest : public WindowFixture {
    Q_OBJECT

    void Wheel(QPoint at, QPoint delta, Qt::KeyboardModifiers mods = {})
    {
        QWheelEvent wheel(at, Form().Image()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, mods,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form().Image(), &wheel);
    }
    QPointF Centre() { return {Form().View().ViewCenterX, Form().View().ViewCenterY}; }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&Form(), key, mods); }

    // The fewest arrows that bring the cursor to `target`, found by walking copies of it.
    QList<Qt::Key> ArrowsTo(TLatticePos target)
    {
        const std::pair<Qt::Key, TLatticePos> arrows[] = {
            {Qt::Key_Up, {-1, 0}}, {Qt::Key_Down, {1, 0}}, {Qt::Key_Left, {0, -1}}, {Qt::Key_Right, {0, 1}}};
        std::vector<std::pair<TKeyCursor, QList<Qt::Key>>> open {{Form().KeyCursor(), {}}};
        std::vector<TKeyCursor> seen {Form().KeyCursor()};
        for (size_t k = 0; k < open.size(); ++k) {
            const auto [cursor, path] = open[k];
            if (cursor.Pos() == target) return path;
            for (const auto& [key, step] : arrows) {
                TKeyCursor next = cursor;
                if (!next.Step(Form().Game(), step.Row, step.Col) || std::ranges::count(seen, next)) continue;
                seen.push_back(next);
                open.push_back({next, path + QList<Qt::Key> {key}});
            }
        }
        return {};
    }
    void GoTo(TLatticePos target)
    {
        for (Qt::Key key : ArrowsTo(target))
            Key(key);
        QCOMPARE(Form().KeyCursor().Pos(), target);
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A notch is two cells; a touchpad's small steps add up to notches; Shift goes sideways.
    void theWheelScrollsTheBoard()
    {
        const QPoint at = CellPixel(3, 3);
        Wheel(at, {0, 120});
        QCOMPARE(Centre(), QPointF(0, -4));
        Wheel(at, {0, -120}, Qt::ShiftModifier);
        QCOMPARE(Centre(), QPointF(4, -4));
        for (int k = 0; k < 3; ++k)
            Wheel(at, {0, -40});
        QCOMPARE(Centre(), QPointF(4, 0));
        Wheel(at, {-120, 0}); // a sideways wheel
        QCOMPARE(Centre(), QPointF(8, 0));
        QCOMPARE(Ui().ScrollBarYoko->value(), 8);
    }

    // Ctrl+wheel zooms about the pointer: the point under it stays, the slider follows, and
    // the zoom is kept for the next start.
    void controlWheelZoomsAboutThePointer()
    {
        const int unit = Form().Image()->Unit;
        const QPoint at = CellPixel(2, 20) + QPoint(3, -2);
        const TWorldPoint under = Form().Image()->ToWorld(at.x(), at.y());
        Wheel(at, {0, 240}, Qt::ControlModifier);
        QCOMPARE(Form().Image()->Unit, unit + 2);
        QCOMPARE(Ui().TrackBarUnit->value(), unit + 2);
        const TPixel now = Form().Image()->ToScreen(under.X, under.Y);
        QVERIFY(std::abs(now.X - at.x()) <= 1 && std::abs(now.Y - at.y()) <= 1);
        Wheel(at, {0, -120}, Qt::ControlModifier);
        QCOMPARE(Ui().TrackBarUnit->value(), unit + 1);
        QCOMPARE(QSettings(QSettings::IniFormat, QSettings::UserScope, "quarvel", "quarvel")
                     .value("view/zoom")
                     .toInt(),
            unit + 1);
    }

    // Ctrl+S in the playing panel: a running game is paused and saved with its moves; with
    // no game to save the status line says why, and no dialog opens.
    void controlSSavesARunningGame()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        dialogs_->paths.push_back(InDir(QStringLiteral("Quarvel901_.txt")));
        QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Form().Mode(), mdIdle);
        QVERIFY(!Form().Timer().isActive());
        QVERIFY(ReadAll(InDir(QStringLiteral("Quarvel901_.txt"))).contains("   1   2   0\r\n"));
        QVERIFY(!Form().Modified());
        QCOMPARE(EnabledCommandNames(), kPaused);

        dialogs_->paths.push_back(InDir(QStringLiteral("Quarvel901_.txt")));
        Ui().ButtonOpenAll->click(); // a saved game waits for Continue before it saves again
        QCOMPARE(EnabledCommandNames(), kGameRead);
        const size_t asked = dialogs_->requests.size();
        QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_->requests.size(), asked);
        QVERIFY(Ui().LabelStatus->isVisible());
        QCOMPARE(Ui().LabelStatus->text(), QStringLiteral("続行してから保存できます．"));
    }

    // From start-up to the congratulation without the mouse: a new game of the size kept,
    // Start, the cursor to each edge of the answer, Space to draw it.
    void keyboardAlonePlaysAGameToItsEnd()
    {
        Preferences::SetGenerateChoice({3, 3, rfEasy});
        form_.reset();
        MakeForm();
        Form().SetGenerateSeed(9);
        Key(Qt::Key_N);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QCOMPARE(Form().Game().RowCount, 3);
        Key(Qt::Key_S); // Start
        QCOMPARE(Form().Mode(), mdPlay);
        const TSolveResult solved = CountSolutions(CluesOf(Form().Game()));
        QCOMPARE(solved.Count, scOne);
        Key(Qt::Key_Right); // the first arrow shows the cursor
        QVERIFY(Form().KeyCursor().Shown());
        QVERIFY(!Form().KeyCursor().Editing());
        const TEdgePos first = solved.Solutions[0].front();
        GoTo({first.Row, first.Col});
        Key(Qt::Key_X); // crossed, then taken back by Space
        QCOMPARE(Form().Game().Board(first.Row, first.Col).EdgeState(), esCrossed);
        Key(Qt::Key_Space);
        QCOMPARE(Form().Game().Board(first.Row, first.Col).EdgeState(), esBlank);
        for (const TEdgePos& edge : solved.Solutions[0]) {
            GoTo({edge.Row, edge.Col});
            Key(Qt::Key_Space);
        }
        QVERIFY(dialogs_->messages.contains(QStringLiteral("　　お　め　で　と　う　　")));
        QCOMPARE(Form().Mode(), mdIdle);
    }

    // The editor: Ctrl+1, a board of any size by Ctrl+N, the cursor's cells given clues by
    // digits and one taken away by Delete, and the puzzle saved by Ctrl+S.
    void keyboardAloneMakesAPuzzle()
    {
        Key(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(Ui().PanelMondai->isVisible());
        dialogs_->sizes.push_back({2, 3, rfNormal});
        Key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Form().Game().RowCount, 2);
        QCOMPARE(Form().Game().ColCount, 3);
        Key(Qt::Key_Down); // shows the cursor on a cell
        QVERIFY(Form().KeyCursor().Shown() && Form().KeyCursor().Editing());
        GoTo({2, 2});
        Key(Qt::Key_3);
        Key(Qt::Key_Right);
        Key(Qt::Key_1);
        Key(Qt::Key_Down);
        Key(Qt::Key_2);
        Key(Qt::Key_Right);
        Key(Qt::Key_0);
        Key(Qt::Key_Delete);
        TClueGrid made(2, 3);
        made.SetClue(1, 1, 3);
        made.SetClue(1, 2, 1);
        made.SetClue(2, 2, 2);
        QVERIFY(CluesOf(Form().Game()) == made);
        QVERIFY(Form().Modified());
        dialogs_->paths.push_back(InDir(QStringLiteral("QuarvelK.txt")));
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadAll(InDir(QStringLiteral("QuarvelK.txt"))), QByteArray("   2   3\r\n31.\r\n.2.\r\n"));
        Key(Qt::Key_Escape); // the arrows scroll again
        QVERIFY(!Form().KeyCursor().Shown());
        const QPointF before = Centre();
        Key(Qt::Key_Right);
        QVERIFY(Centre() != before);
    }
};

QTEST_MAIN(KeyboardWindowTest)
#include "keyboard_window_test.moc"
