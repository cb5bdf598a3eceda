// How much memory the program holds with the largest board loaded: the main window shown
// at 1920 x 1080, then a saved game of 125 x 125 cells with a full history read through
// it, painted, and the resident size read from /proc. Prints the figures, and writes them
// as JSON to the file named by the first argument, if any.
#include "bench_boards.h"
#include "bench_window.h"
#include "files/puzzle_text.h"

#include <QApplication>

#include <cstdio>
#include <exception>

using namespace quarvel;
using namespace quarvel::bench;

namespace {

struct TFigures {
    long StartKb = -1; // the window shown with its start-up sample
    long LoadedKb = -1; // and then the largest board read and painted
    long PeakKb = -1;
    int Moves = 0;
};

TFigures Measure()
{
    TFigures figures;
    const std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
    figures.StartKb = ProcessMemoryKb("VmRSS");
    form->MemoMondai() = SavedGameText(kMaxCells, kMaxCells, kHistoryCapacity);
    form->ReadOntoBoard(form->MemoMondai(), true);
    QApplication::processEvents();
    figures.LoadedKb = ProcessMemoryKb("VmRSS");
    figures.PeakKb = ProcessMemoryKb("VmHWM");
    figures.Moves = form->Game().HistoryCount;
    return figures;
}

void Print(const TFigures& f)
{
    const bool met = f.LoadedKb > 0 && f.LoadedKb < 80 * 1024;
    std::printf(
        "Resident memory (platform %s, window 1920x1080):\n", qPrintable(QApplication::platformName()));
    std::printf("  after start-up with the sample          %7.1f MB\n", f.StartKb / 1024.0);
    std::printf("  125x125 saved game of %d moves loaded %7.1f MB   goal < 80 MB %s\n", f.Moves,
        f.LoadedKb / 1024.0, met ? "met" : "NOT MET");
    std::printf("  peak                                    %7.1f MB\n", f.PeakKb / 1024.0);
}

bool WriteJson(const char* path, const TFigures& f)
{
    std::FILE* json = std::fopen(path, "w");
    if (!json) {
        std::perror(path);
        return false;
    }
    std::fprintf(json, "{\n  \"platform\": \"%s\",\n  \"rss_start_kb\": %ld,\n  \"rss_loaded_kb\": %ld,\n",
        qPrintable(QApplication::platformName()), f.StartKb, f.LoadedKb);
    std::fprintf(json, "  \"rss_peak_kb\": %ld,\n  \"moves\": %d\n}\n", f.PeakKb, f.Moves);
    return std::fclose(json) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const TFigures figures = Measure();
        Print(figures);
        return argc > 1 && !WriteJson(argv[1], figures) ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarvel_memory: %s\n", error.what());
        return 1;
    }
}
