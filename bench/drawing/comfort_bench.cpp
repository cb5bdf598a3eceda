// The window's comforts at their largest: a stroke of the mouse across a hundred edges with
// its drawing, and a start that continues a kept game of the largest board.
#include "app/preferences.h"
#include "bench_boards.h"
#include "bench_window.h"
#include "board/clue_grid.h"
#include "files/atomic_file.h"
#include "files/puzzle_text.h"
#include "surface/myimageu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace quarvel::bench {
namespace {

std::string ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll().toStdString();
}

// Along the top of an empty 50 x 64 board and down its right side: 64 + 36 edges, drawn as
// one stroke at the fitted zoom, each pointer move handled and painted; the step is undone
// out of the timing.
void DragStroke(benchmark::State& state)
{
    const std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
    TLineList empty;
    empty.SetText(PuzzleFileText(
                      [] {
                          TGame game;
                          LayOutBoard(game, TClueGrid(50, 64));
                          return game;
                      }(),
                      false),
        "an empty board");
    form->ReadOntoBoard(empty, false);
    form->Controls().ButtonStart->show();
    form->Model().ChoosePlaying();
    form->Model().Start();
    QCoreApplication::processEvents();
    TGame& game = form->Game();
    std::vector<QPoint> path;
    const auto pixel = [&](int row, int col) {
        const TPixel p = form->Image()->ToScreen(col - game.ColCount - 1, row - game.RowCount - 1);
        return QPoint(p.X, p.Y);
    };
    for (int col = 2; col <= 2 * 64; col += 2)
        path.push_back(pixel(1, col));
    for (int row = 2; row <= 2 * 36; row += 2)
        path.push_back(pixel(row, 2 * 64 + 1));
    for (auto _ : state) {
        QTest::mousePress(form->Image(), Qt::LeftButton, {}, path.front());
        for (const QPoint& at : path)
            QTest::mouseMove(form->Image(), at);
        QTest::mouseRelease(form->Image(), Qt::LeftButton, {}, path.back());
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (game.HistoryCount != 100) state.SkipWithError("the stroke did not draw its hundred edges");
        form->Model().Undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(100 * state.iterations());
}
BENCHMARK(DragStroke)->Name("DragStroke/50x64_100edges")->Unit(benchmark::kMillisecond)->UseRealTime();

// From the window's making to the kept game of 125 x 125 cells and 20,000 moves on the
// screen, continued without a question as the player chose.
void StartUpWithKeptGame(benchmark::State& state)
{
    UseScratchSettings();
    Preferences::SetResumeWithoutAsking(true);
    const QString kept = TFormMain::KeptGamePath();
    QDir().mkpath(QFileInfo(kept).path());
    std::string text;
    { // kept as the window keeps a game at quitting
        const std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
        form->ReadOntoBoard(SavedGameText(125, 125, 20000), true);
        form->Model().KeepGame(kept.toStdString());
        text = ReadFileBytes(kept);
    }
    for (auto _ : state) {
        state.PauseTiming();
        WriteFileAtomically(kept.toStdString(), text);
        state.ResumeTiming();
        const std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
        QElapsedTimer waited;
        waited.start();
        while (form->Game().RowCount != 125 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        if (form->Game().HistoryCount != 20000) state.SkipWithError("the kept game did not come back");
        state.PauseTiming();
        form->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpWithKeptGame)->Name("StartUp/125x125_kept")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quarvel::bench
