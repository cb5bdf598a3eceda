// Rewind and a trial's throw-away on a 125 x 125 game in the window, each one step of
// 31,000 moves taken back, drawn and painted; Redo gives the step back between runs, untimed.
#include "bench_boards.h"
#include "bench_window.h"
#include "board/clue_grid.h"
#include "board/edge_order.h"
#include "files/puzzle_text.h"

#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace quarvel::bench {
namespace {

constexpr int kSize = 125;

bool OnBorder(int row, int col)
{
    return row == 1 || row == 2 * kSize + 1 || col == 1 || col == 2 * kSize + 1;
}

// The top row of the loop round the board, then `mistake` (one of its edges crossed) and
// every inner edge crossed, or those crosses left for a trial.
TLineList GameOnTheBorder(bool mistake, bool crosses)
{
    TGame game;
    LayOutBoard(game, TClueGrid(kSize, kSize));
    for (int col = 2; col <= 2 * kSize; col += 2)
        game.RaiseEdge(1, col);
    if (mistake) game.LowerEdge(2, 1);
    if (crosses)
        ForEachEdgeInPlayOrder(kSize, kSize, [&](int row, int col) {
            if (!OnBorder(row, col)) game.LowerEdge(row, col);
        });
    TLineList memo;
    memo.SetText(PuzzleFileText(game, true), "a game of many moves");
    return memo;
}

std::unique_ptr<TFormMain> PlayingWindow(const TLineList& game)
{
    std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
    form->ReadOntoBoard(game, true);
    form->Controls().ButtonContinue->click();
    QCoreApplication::processEvents();
    return form;
}

void RewindWindow(benchmark::State& state)
{
    const std::unique_ptr<TFormMain> form = PlayingWindow(GameOnTheBorder(true, true));
    TAnswerLines answer(kSize, kSize);
    ForEachEdgeInPlayOrder(kSize, kSize, [&](int row, int col) {
        if (OnBorder(row, col)) answer.Add(row, col);
    });
    int taken = 0;
    for (auto _ : state) {
        taken = form->Model().Rewind(answer);
        QCoreApplication::processEvents();
        state.PauseTiming();
        form->Model().Redo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (taken != 31001) state.SkipWithError("the rewind did not take back every move after the mistake");
    state.counters["moves"] = taken;
}
BENCHMARK(RewindWindow)->Name("Rewind/125x125_window")->Unit(benchmark::kMillisecond)->UseRealTime();

void ThrowAwayTrialWindow(benchmark::State& state)
{
    const std::unique_ptr<TFormMain> form = PlayingWindow(GameOnTheBorder(false, false));
    form->Model().StartTrial();
    form->Model().CrossAll();
    QCoreApplication::processEvents();
    const int moves = form->Game().HistoryCount - kSize;
    for (auto _ : state) {
        form->Model().ThrowAwayTrial();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form->Model().Redo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (form->Game().TrialDepth() != 1 || moves < 31000)
        state.SkipWithError("the trial did not come back whole");
    state.counters["moves"] = moves;
}
BENCHMARK(ThrowAwayTrialWindow)
    ->Name("ThrowAwayTrial/125x125_window")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quarvel::bench
