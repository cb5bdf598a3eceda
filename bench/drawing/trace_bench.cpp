// The loop test on the largest lattice, with one loop through every dot: the longest walk
// the tracer can meet, each edge redrawn red as it is reached, and the blue redraw after.
#include "drawn_board.h"

#include <benchmark/benchmark.h>

namespace quarvel::bench {
namespace {

constexpr int kSide = 125;

void IsSingleLoop(benchmark::State& state)
{
    TDrawnBoard board(kSide, kSide, 0);
    CloseTheLoop(*board.Game);
    board.Renderer.DrawBoard();
    TGame& game = *board.Game;
    for (auto _ : state) {
        if (!game.IsSingleLoop()) state.SkipWithError("the loop was not found whole");
        state.PauseTiming();
        game.ClearTrace();
        state.ResumeTiming();
    }
    state.counters["edges"] = game.LineCount;
}
BENCHMARK(IsSingleLoop)->Name("IsSingleLoop/125x125")->Unit(benchmark::kMillisecond);

void ClearTrace(benchmark::State& state)
{
    TDrawnBoard board(kSide, kSide, 0);
    CloseTheLoop(*board.Game);
    board.Renderer.DrawBoard();
    TGame& game = *board.Game;
    for (auto _ : state) {
        state.PauseTiming();
        game.IsSingleLoop();
        state.ResumeTiming();
        game.ClearTrace();
    }
    state.counters["edges"] = game.LineCount;
}
BENCHMARK(ClearTrace)->Name("ClearTrace/125x125")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarvel::bench
