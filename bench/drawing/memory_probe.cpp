// How much memory the program holds with the largest board loaded: the main window shown
// at 1920 x 1080, then a saved game of 125 x 125 cells with a full history read through
// it, painted, and the resident size read from /proc. Prints the figures, and writes them
// as JSON to the file named by the first argument, if any.
#include "bench_boards.h"
#include "bench_window.h"
#include "files/puzzle_text.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

using namespace quarvel;
using namespace quarvel::bench;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) {
        std::fprintf(stderr, "no temporary folder to run in: %s\n", qPrintable(scratch.errorString()));
        return 1;
    }
    const std::unique_ptr<TFormMain> form = ShowMainWindow(kScreen);
    const long startKb = ProcessMemoryKb("VmRSS");
    form->MemoMondai() = SavedGameText(kMaxCells, kMaxCells, kHistoryCapacity);
    LoadFromMemo(form->Game(), form->MemoMondai(), true, *form);
    QApplication::processEvents();
    const long loadedKb = ProcessMemoryKb("VmRSS"), peakKb = ProcessMemoryKb("VmHWM");
    std::printf("Resident memory (platform %s, window 1920x1080):\n", qPrintable(QApplication::platformName()));
    std::printf("  after start-up with the sample          %7.1f MB\n", startKb / 1024.0);
    std::printf("  125x125 saved game of %d moves loaded %7.1f MB   goal < 80 MB %s\n", form->Game().HistoryCount,
        loadedKb / 1024.0, loadedKb > 0 && loadedKb < 80 * 1024 ? "met" : "NOT MET");
    std::printf("  peak                                    %7.1f MB\n", peakKb / 1024.0);
    if (argc > 1) {
        std::FILE* json = std::fopen(argv[1], "w");
        if (!json) {
            std::perror(argv[1]);
            return 1;
        }
        std::fprintf(json, "{\n  \"platform\": \"%s\",\n  \"rss_start_kb\": %ld,\n  \"rss_loaded_kb\": %ld,\n",
            qPrintable(QApplication::platformName()), startKb, loadedKb);
        std::fprintf(json, "  \"rss_peak_kb\": %ld,\n  \"moves\": %d\n}\n", peakKb, form->Game().HistoryCount);
        std::fclose(json);
    }
    return 0;
}
