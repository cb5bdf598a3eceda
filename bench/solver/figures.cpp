// Times CountSolutions on the generator's puzzles and on grids made from them as an author
// would have them while editing, one call at a time on one thread, and prints the figures
// as a Markdown table. See docs/solver.md for how to run it and what it measured.
#include "bench_cases.h"

#include "board/game.h"
#include "solver/solution_game.h"
#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

namespace quarvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The goals for grids being edited hold for all of them together, whatever the edit.
const std::string kAllEdited = "all edited grids";

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct TTimed {
    TSolutionCount count;
    double ms; // wall clock
    double cpuMs; // the calling thread's own time: what the solver cost, load or no load
};

double ThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every answer must be a real one: placed on a board it must pass the program's own
// solved test, and two answers must differ.
bool AnswersHold(const TBenchCase& c, const TSolveResult& result, TGame& game)
{
    for (const TLoopEdges& loop : result.Solutions) {
        LayOutBoard(game, c.clues);
        PlaceSolution(game, loop);
        if (game.MetCount < game.ClueCount || !game.IsSingleLoop()) return false;
        game.ClearTrace();
    }
    return result.Solutions.size() != 2 || result.Solutions[0] != result.Solutions[1];
}

double Percentile(std::vector<double> sorted, double share)
{
    std::sort(sorted.begin(), sorted.end());
    const size_t index = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// Stops a second run of the case halfway through and measures how long the solver takes
// to return after the request.
double CancelLatency(const TBenchCase& c, double fullMs)
{
    std::stop_source source;
    Clock::time_point requested;
    std::jthread worker([&] { CountSolutions(c.clues, source.get_token()); });
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(fullMs / 2));
    requested = Clock::now();
    source.request_stop();
    worker.join();
    return MillisecondsSince(requested);
}

struct TOptions {
    std::string data = QUARVEL_BENCH_DATA;
    std::string only;
    size_t limit = 1000000;
    bool verbose = false;
};

TOptions ParseOptions(int argc, char** argv)
{
    TOptions options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--data" && k + 1 < argc)
            options.data = argv[++k];
        else if (arg == "--only" && k + 1 < argc)
            options.only = argv[++k];
        else if (arg == "--limit" && k + 1 < argc)
            options.limit = static_cast<size_t>(std::stoul(argv[++k]));
        else if (arg == "--verbose")
            options.verbose = true;
        else
            throw std::invalid_argument(
                "usage: solver_figures [--data DIR] [--only GROUP] [--limit N] [--verbose]");
    }
    return options;
}

std::vector<TBenchCase> AllCases(const TOptions& options)
{
    const auto read = [&](const char* file) {
        std::vector<TClueGrid> puzzles = ReadPuzzleFile(options.data + "/" + file);
        puzzles.resize(std::min(puzzles.size(), options.limit));
        return puzzles;
    };
    const std::vector<TClueGrid> small = read("loopy_45x31.txt");
    const std::vector<TClueGrid> medium = read("loopy_64x50.txt");
    const std::vector<TClueGrid> large = read("loopy_125x125.txt");
    std::vector<TBenchCase> cases = FinishedCases("finished 45x31", small);
    for (auto* more : {&medium, &large}) {
        const std::vector<TBenchCase> finished
            = FinishedCases(more == &medium ? "finished 64x50" : "finished 125x125", *more);
        cases.insert(cases.end(), finished.begin(), finished.end());
    }
    const std::vector<TBenchCase> edited = EditedCases(medium);
    cases.insert(cases.end(), edited.begin(), edited.end());
    if (!options.only.empty())
        std::erase_if(
            cases, [&](const TBenchCase& c) { return c.group.find(options.only) == std::string::npos; });
    return cases;
}

void PrintTable(
    const std::vector<std::string>& order, const std::map<std::string, std::vector<TTimed>>& groups, bool cpu)
{
    std::printf("| Grids | Cases | none / one / several | median ms | p95 ms | p99 ms | worst ms |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const std::string& name : order) {
        const std::vector<TTimed>& runs = groups.at(name);
        std::vector<double> ms;
        int counts[3] = {0, 0, 0};
        for (const TTimed& run : runs) {
            ms.push_back(cpu ? run.cpuMs : run.ms);
            ++counts[run.count];
        }
        std::printf("| %s | %zu | %d / %d / %d | %.1f | %.1f | %.1f | %.1f |\n", name.c_str(), runs.size(),
            counts[0], counts[1], counts[2], Percentile(ms, 0.5), Percentile(ms, 0.95), Percentile(ms, 0.99),
            *std::max_element(ms.begin(), ms.end()));
    }
}

int Run(const TOptions& options)
{
    const std::vector<TBenchCase> cases = AllCases(options);
    auto game = std::make_unique<TGame>();
    std::vector<std::string> order;
    std::map<std::string, std::vector<TTimed>> groups;
    double worstCancel = 0;
    int cancelSamples = 0;
    int failures = 0;
    for (const TBenchCase& c : cases) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        const TSolveResult result = CountSolutions(c.clues);
        const double cpuMs = ThreadCpuMs() - cpuStart;
        const double ms = MillisecondsSince(start);
        if ((c.mustBeUnique && result.Count != scOne) || !AnswersHold(c, result, *game)) {
            std::fprintf(stderr, "WRONG: %s\n", c.name.c_str());
            ++failures;
        }
        if (!groups.contains(c.group)) order.push_back(c.group);
        groups[c.group].push_back({result.Count, ms, cpuMs});
        if (!c.mustBeUnique) groups[kAllEdited].push_back({result.Count, ms, cpuMs});
        if (options.verbose)
            std::printf("%-24s %-8s %9.1f ms %9.1f ms cpu %8llu choices\n", c.name.c_str(),
                result.Count == scNone      ? "none"
                    : result.Count == scOne ? "one"
                                            : "several",
                ms, cpuMs, static_cast<unsigned long long>(result.Nodes));
        std::fflush(stdout);
        if (ms >= 40) {
            worstCancel = std::max(worstCancel, CancelLatency(c, ms));
            ++cancelSamples;
        }
    }
    if (groups.contains(kAllEdited)) order.push_back(kAllEdited);
    std::printf("Wall clock:\n\n");
    PrintTable(order, groups, false);
    std::printf("\nThread CPU time:\n\n");
    PrintTable(order, groups, true);
    if (cancelSamples > 0)
        std::printf(
            "\nCancel: %d runs of 40 ms or more stopped halfway; the slowest returned %.1f ms after the "
            "request.\n",
            cancelSamples, worstCancel);
    return failures == 0 ? 0 : 1;
}

} // namespace
} // namespace quarvel::bench

int main(int argc, char** argv)
{
    try {
        return quarvel::bench::Run(quarvel::bench::ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "solver_figures: %s\n", error.what());
        return 2;
    }
}
