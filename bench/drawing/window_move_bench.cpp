// A move as the player makes it: a click on the board of the window, handled, drawn and
// painted, with and without the displays of mistakes and of the loop's sides.
#include "bench_boards.h"
#include "bench_window.h"
#include "files/puzzle_text.h"
#include "surface/myimageu.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace quarvel::bench {
namespace {

TLineList GameWellIntoPlay()
{
    const std::unique_ptr<TGame> game = MakeLoopPuzzle(50, 64);
    PlayMostOfTheLoopRightly(*game);
    TLineList memo;
    memo.SetText(PuzzleFileText(*game, true), "a game well into play, without a mistake");
    return memo;
}

// A left click draws a line on a blank edge near the middle, a right click takes it back
// to blank; each is followed by the paint of what it changed.
void ClickMoves(benchmark::State& state, bool shown)
{
    const std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
    form->ReadOntoBoard(GameWellIntoPlay(), true);
    form->Controls().ButtonContinue->click();
    form->Controls().ActionMistakes->setChecked(shown);
    form->Controls().ActionSides->setChecked(shown);
    QCoreApplication::processEvents();
    TGame& game = form->Game();
    const TEdgePos edge = FreeEdgeNearMiddle(game);
    if (edge.Row == 0) state.SkipWithError("no edge near the middle takes a line");
    const TPixel at = form->Image()->ToScreen(edge.Col - game.ColCount - 1, edge.Row - game.RowCount - 1);
    const QPoint pixel(at.X, at.Y);
    for (auto _ : state) {
        if (game.HistoryCount > kHistoryCapacity - 2) game.HistoryCount = 0; // once in 30,000 rounds
        QTest::mouseClick(form->Image(), Qt::LeftButton, {}, pixel);
        QCoreApplication::processEvents();
        QTest::mouseClick(form->Image(), Qt::RightButton, {}, pixel);
        QCoreApplication::processEvents();
    }
    if (game.Board(edge.Row, edge.Col).EdgeState() != esBlank) state.SkipWithError("a click was not a move");
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK_CAPTURE(ClickMoves, 50x64_window, false)->Name("ClickMove/50x64_window")->UseRealTime();
BENCHMARK_CAPTURE(ClickMoves, 50x64_window_shown, true)->Name("ClickMoveShown/50x64_window")->UseRealTime();

} // namespace
} // namespace quarvel::bench
