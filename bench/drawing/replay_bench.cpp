// Reading a saved game of the most moves a history holds: through the window, which draws
// every replayed move and lets its messages run, and through the engine alone.
#include "bench_boards.h"
#include "bench_window.h"
#include "files/puzzle_text.h"
#include "surface/myimageu.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace quarvel::bench {
namespace {

const TLineList& SavedGame()
{
    static const TLineList memo = SavedGameText(50, 64, kHistoryCapacity);
    return memo;
}

void CheckReplayed(benchmark::State& state, const TGame& game)
{
    if (game.HistoryCount != kHistoryCapacity) state.SkipWithError("the replay lost moves");
    state.counters["moves"] = game.HistoryCount;
}

// Counts the board's paints: the replay must stay visible as it builds up.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Up to the last frame on the screen: the event loop paints what the replay left pending.
void LoadSavedGameWindow(benchmark::State& state)
{
    const std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
    form->MemoMondai() = SavedGame();
    TPaintCounter paints;
    form->Image()->installEventFilter(&paints);
    for (auto _ : state) {
        form->ReadOntoBoard(form->MemoMondai(), true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    CheckReplayed(state, form->Game());
    state.counters["unit"] = form->Image()->Unit;
    state.counters["paints"] = benchmark::Counter(paints.Paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LoadSavedGameWindow)
    ->Name("LoadSavedGame/50x64_window")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void LoadSavedGameEngine(benchmark::State& state)
{
    TGame game;
    for (auto _ : state)
        LoadFromMemo(game, SavedGame(), true);
    CheckReplayed(state, game);
}
BENCHMARK(LoadSavedGameEngine)
    ->Name("LoadSavedGame/50x64_engine")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quarvel::bench
