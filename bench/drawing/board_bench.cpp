// Whole-board redraws against the floor of one full-surface fill, and single moves with
// their 3 x 3 redraw on boards of every size.
#include "drawn_board.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace quarvel::bench {
namespace {

void Clear(benchmark::State& state)
{
    TMyImage surface(nullptr, kScreen);
    for (auto _ : state)
        surface.Clear(clGreen);
}
BENCHMARK(Clear)->Name("Clear/1920x1080");

// A 50 x 64 game well into play at zoom `unit`, 0 for the zoom that fits the board.
void DrawBoard(benchmark::State& state, int unit)
{
    TDrawnBoard board(50, 64, unit);
    PlayMostOfTheLoop(*board.Game);
    for (auto _ : state)
        board.Renderer.DrawBoard();
    state.counters["unit"] = board.Surface.Unit;
}
BENCHMARK_CAPTURE(DrawBoard, 50x64_zoom40, 40);
BENCHMARK_CAPTURE(DrawBoard, 50x64_fit, 0);

// The frame and grid alone, as each step of a view move draws them.
void DrawFrame(benchmark::State& state, int unit)
{
    TDrawnBoard board(50, 64, unit);
    for (auto _ : state)
        board.Renderer.DrawFrame();
}
BENCHMARK_CAPTURE(DrawFrame, 50x64_zoom40, 40);

// One raise and one lower of an edge in the middle of the view, each with its redraw.
void RaiseLower(benchmark::State& state, int rows, int cols)
{
    TDrawnBoard board(rows, cols, 40);
    TGame& game = *board.Game;
    PlayMostOfTheLoop(game);
    board.Renderer.DrawBoard();
    const TEdgePos edge = FreeEdgeNearMiddle(game);
    if (edge.Row == 0) state.SkipWithError("no edge near the middle takes a line");
    board.Refusals = 0; // the search tried edges that the rules refuse
    for (auto _ : state) {
        if (game.HistoryCount > kHistoryCapacity - 2) game.HistoryCount = 0; // once in 30,000 rounds
        game.RaiseEdge(edge.Row, edge.Col);
        game.LowerEdge(edge.Row, edge.Col);
    }
    if (board.Refusals > 0) state.SkipWithError("a move was refused");
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK_CAPTURE(RaiseLower, 10x10_zoom40, 10, 10);

// Raises and lowers `edge`, the displays following each move as the window makes them.
void RaiseLowerFollowing(benchmark::State& state, TDrawnBoard& board, TEdgePos edge)
{
    TGame& game = *board.Game;
    board.Refusals = 0;
    for (auto _ : state) {
        if (game.HistoryCount > kHistoryCapacity - 2) game.HistoryCount = 0;
        game.RaiseEdge(edge.Row, edge.Col);
        board.FollowMarks();
        game.LowerEdge(edge.Row, edge.Col);
        board.FollowMarks();
    }
    if (board.Refusals > 0) state.SkipWithError("a move was refused");
}

// The same with the mistakes and the sides shown, kept up after each move as the window
// does: in a game played without a mistake, where a move changes what is known only near
// it, and in the game above, whose crosses on the loop contradict its lines, so that any
// move among cells of known sides floods the board again.
void RaiseLowerShown(benchmark::State& state, int rows, int cols, bool rightly)
{
    TDrawnBoard board(rows, cols, 40);
    TGame& game = *board.Game;
    if (rightly)
        PlayMostOfTheLoopRightly(game);
    else
        PlayMostOfTheLoop(game);
    const TDisplayChoice shown {true, true};
    board.Renderer.ShowMarks(TPlayMarks(game, shown));
    const TEdgePos edge = FreeEdgeNearMiddle(game);
    if (edge.Row == 0) state.SkipWithError("no edge near the middle takes a line");
    RaiseLowerFollowing(state, board, edge);
    state.counters["conflicts"] = board.Renderer.Marks().Conflicts();
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK_CAPTURE(RaiseLowerShown, 50x64_zoom40, 50, 64, true);

// The blank edge nearest the middle whose line, drawn and taken back, changes no mark of the
// displays; (0, 0) for none.
TEdgePos QuietEdgeNearMiddle(TGame& game)
{
    const TDisplayChoice shown {true, true};
    TEdgePos best;
    int bestDistance = 1 << 30;
    for (int r = 1; r <= 2 * game.RowCount + 1; ++r)
        for (int c = 1 + r % 2; c <= 2 * game.ColCount + 1; c += 2) {
            const int distance = std::abs(r - game.RowCount - 1) + std::abs(c - game.ColCount - 1);
            if (distance >= bestDistance || game.Board(r, c).EdgeState() != esBlank) continue;
            const TPlayMarks before(game, shown);
            game.RaiseEdge(r, c);
            const bool raised = game.Board(r, c).EdgeState() == esLine;
            const bool quiet = raised && TPlayMarks(game, shown).SameMarks(before);
            if (raised) game.UndoStep();
            if (!quiet) continue;
            best = {r, c};
            bestDistance = distance;
        }
    return best;
}

// A move that changes nothing the displays show, with them and without: what following the
// play costs them beyond the pixels they change.
void RaiseLowerQuiet(benchmark::State& state, bool shown)
{
    TDrawnBoard board(50, 64, 40);
    TGame& game = *board.Game;
    PlayMostOfTheLoopRightly(game);
    const TEdgePos edge = QuietEdgeNearMiddle(game);
    if (edge.Row == 0) state.SkipWithError("no quiet edge near the middle");
    board.Renderer.ShowMarks(TPlayMarks(game, {shown, shown}));
    RaiseLowerFollowing(state, board, edge);
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK_CAPTURE(RaiseLowerQuiet, 50x64_zoom40, false);
BENCHMARK_CAPTURE(RaiseLowerQuiet, 50x64_zoom40_shown, true);
BENCHMARK_CAPTURE(RaiseLowerShown, 50x64_zoom40_mistaken, 50, 64, false);
BENCHMARK_CAPTURE(RaiseLower, 50x64_zoom40, 50, 64);
BENCHMARK_CAPTURE(RaiseLower, 125x125_zoom40, 125, 125);

// One Undo and one Redo of a middle-click cross-out of a 50 x 64 game well into play, each a
// single step with the redraw of every edge it changes.
void UndoRedoCrossAll(benchmark::State& state)
{
    TDrawnBoard board(50, 64, 0);
    TGame& game = *board.Game;
    PlayMostOfTheLoop(game);
    board.Renderer.DrawBoard();
    const int before = game.HistoryCount;
    game.CrossAllBlank();
    const int crossed = game.HistoryCount - before;
    for (auto _ : state) {
        game.UndoStep();
        game.RedoStep();
    }
    if (game.HistoryCount != before + crossed) state.SkipWithError("the step did not come back whole");
    state.counters["edges"] = crossed;
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(UndoRedoCrossAll)->Name("UndoRedoCrossAll/50x64_fit")->Unit(benchmark::kMillisecond);

void UndoRedoCrossAllShown(benchmark::State& state)
{
    TDrawnBoard board(50, 64, 0);
    TGame& game = *board.Game;
    PlayMostOfTheLoop(game);
    const TDisplayChoice shown {true, true};
    board.Renderer.ShowMarks(TPlayMarks(game, shown));
    game.CrossAllBlank();
    board.FollowMarks();
    for (auto _ : state) {
        game.UndoStep();
        board.FollowMarks();
        game.RedoStep();
        board.FollowMarks();
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(UndoRedoCrossAllShown)->Name("UndoRedoCrossAllShown/50x64_fit")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarvel::bench
