// booklet_figures: how long quarvel-cli booklet takes for 100 puzzles of 10 x 10 with their
// solutions, the levels mixed (easy, normal, hard, expert in turn), made by the generator
// beforehand and not timed. Each run finds every answer and level (MakeSheetPuzzle), lays
// out the pages and writes the PDF (WriteBooklet, atomically), as the command does; it
// prints the median and the worst of the runs for the parts and the whole (goal: the
// whole under 10 s), and the PDF's pages and bytes.
//
// booklet_figures [--runs N] [--puzzles N] [--size N] [--per-page N] [-o BOOK.pdf]
#include "print/sheet_files.h"
#include "solver/generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace quarvel;

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Print(const char* what, std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    std::printf("| %s | %zu | %.0f ms | %.0f ms |\n", what, seconds.size(),
        1000 * seconds[seconds.size() / 2], 1000 * seconds.back());
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5, puzzles = 100, size = 10, perPage = 4;
    std::string output = (std::filesystem::temp_directory_path() / "quarvel-booklet-figures.pdf").string();
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string arg = argv[k];
        if (arg == "--runs") runs = std::max(1, std::atoi(argv[k + 1]));
        if (arg == "--puzzles") puzzles = std::max(1, std::atoi(argv[k + 1]));
        if (arg == "--size") size = std::atoi(argv[k + 1]);
        if (arg == "--per-page") perPage = std::atoi(argv[k + 1]);
        if (arg == "-o") output = argv[k + 1];
    }
    std::vector<TClueGrid> clues;
    for (int k = 0; k < puzzles; ++k)
        clues.push_back(GeneratePuzzle({size, size, TRuleFamily(k % 4), static_cast<uint64_t>(k + 1)}).Clues);
    std::fprintf(stderr, "%d puzzles of %d x %d made\n", puzzles, size, size);

    const TPrintApplication gui;
    std::vector<double> solving, writing, whole;
    int levels[5] = {}; // easy, normal, hard, expert, beyond
    for (int run = 0; run < runs; ++run) {
        const double start = Now();
        std::vector<TSheetPuzzle> sheets;
        for (int k = 0; k < puzzles; ++k)
            sheets.push_back(*MakeSheetPuzzle("Puzzle " + std::to_string(k + 1), clues[k], true));
        const double solved = Now();
        WriteBooklet(output, sheets, perPage, true, {});
        if (run == 0)
            for (const TSheetPuzzle& sheet : sheets)
                ++levels[sheet.Level ? *sheet.Level : 4];
        const double end = Now();
        solving.push_back(solved - start);
        writing.push_back(end - solved);
        whole.push_back(end - start);
        std::fprintf(stderr, "run %d: answers and levels %.2f s, pages %.2f s\n", run + 1, solved - start,
            end - solved);
    }
    std::printf("| %d puzzles of %d x %d with solutions, %d a page | runs | median | worst |\n"
                "|---|---:|---:|---:|\n",
        puzzles, size, size, perPage);
    Print("answers and levels", solving);
    Print("pages laid out and written", writing);
    Print("the whole booklet", whole);
    std::printf("levels: %d easy, %d normal, %d hard, %d expert, %d beyond\n", levels[0], levels[1],
        levels[2], levels[3], levels[4]);
    std::printf("PDF: %ju bytes, %s\n", static_cast<std::uintmax_t>(std::filesystem::file_size(output)),
        output.c_str());
}
