// assistant_figures: how long the author's assistant takes on 30 x 30 puzzles of the normal
// level, for each of its three answers: the fewest clues to add to a puzzle with a tenth of
// its clues taken out (several answers), the conflict of a puzzle with one clue changed (no
// answer), and the clues that can go from every clue of the answer (one answer). It prints
// the median, the 95th percentile and the worst of each (goal: p95 under 2 s).
//
// assistant_figures [--runs N] [--from SEED] [--size N] [--only add|conflict|remove] [--cap S]
// (seeds SEED..SEED+N-1; --only times one answer, to look at a single seed quickly; --cap
// stops an answer after S seconds, counted as S and told as "> S s", which keeps the
// percentiles true as lower bounds when the rare answer that takes minutes is among them)
#include "solver/assistant.h"
#include "solver/generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <string>
#include <vector>

using namespace quarvel;

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cap = 1e9; // seconds

// The seconds `answer` takes, stopped at the cap: then the cap itself.
template <typename F> double Timed(F answer)
{
    std::stop_source stop;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    const std::jthread watch([&] {
        std::unique_lock lock(mutex);
        if (!done.wait_for(lock, std::chrono::duration<double>(cap), [&] { return finished; })) stop.request_stop();
    });
    const double start = Now();
    answer(stop.get_token());
    const double seconds = stop.stop_requested() ? cap : Now() - start;
    const std::lock_guard lock(mutex);
    finished = true;
    done.notify_all();
    return seconds;
}

std::string Ms(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, seconds >= cap ? "> %.0f s" : "%.0f ms", seconds >= cap ? cap : 1000 * seconds);
    return text;
}

void Print(const char* what, std::vector<double> seconds)
{
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    const auto at
        = [&](double share) { return seconds[std::min(seconds.size() - 1, size_t(share * seconds.size()))]; };
    std::printf("| %s | %zu | %s | %s | %s |\n", what, seconds.size(), Ms(at(0.5)).c_str(), Ms(at(0.95)).c_str(),
        Ms(seconds.back()).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 20, from = 1, size = 30;
    std::string only;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string arg = argv[k];
        if (arg == "--runs") runs = std::atoi(argv[k + 1]);
        if (arg == "--from") from = std::atoi(argv[k + 1]);
        if (arg == "--size") size = std::atoi(argv[k + 1]);
        if (arg == "--only") only = argv[k + 1];
        if (arg == "--cap") cap = std::atof(argv[k + 1]);
    }
    const auto timed = [&](const char* what) { return only.empty() || only == what; };
    std::vector<double> adding, conflicts, removing;
    for (int seed = from; seed < from + runs; ++seed) {
        const TGeneratedPuzzle made = GeneratePuzzle({size, size, rfNormal, static_cast<uint64_t>(seed)});
        std::mt19937_64 rng(seed);
        std::vector<TCellPos> clued;
        for (int i = 1; i <= size; ++i)
            for (int j = 1; j <= size; ++j)
                if (made.Clues.Clue(i, j) != kNoClue) clued.push_back({i, j});
        std::shuffle(clued.begin(), clued.end(), rng);

        TClueGrid fewer = made.Clues;
        for (size_t k = 0; k < clued.size() / 10; ++k)
            fewer.SetClue(clued[k].I, clued[k].J, kNoClue);
        const TSolveResult several = timed("add") ? CountSolutions(fewer) : TSolveResult {};
        std::fprintf(
            stderr, "seed %d: made, %zu clues; counted %d\n", seed, clued.size(), int(several.Count));
        if (timed("add") && several.Count == scSeveral) {
            adding.push_back(Timed([&](std::stop_token stop) {
                ProposeAdditions(fewer, several.Solutions.front(), syNone, stop);
            }));
        }

        TClueGrid wrong = made.Clues;
        const TCellPos changed = clued.front();
        wrong.SetClue(
            changed.I, changed.J, static_cast<uint8_t>((made.Clues.Clue(changed.I, changed.J) + 2) % 4));
        double conflict = 0; // none: the changed clue still has an answer
        if (timed("conflict") && CountSolutions(wrong).Count == scNone) {
            conflicts.push_back(conflict = Timed([&](std::stop_token stop) { FindConflict(wrong, stop); }));
        }

        double removal = 0;
        if (timed("remove")) {
            removing.push_back(removal = Timed([&](std::stop_token stop) {
                ProposeRemovals(AnswerClues(size, size, made.Answer), rfNormal, syNone, stop);
            }));
        }
        std::fprintf(stderr, "seed %d: add %.3f s, conflict %.3f s, remove %.3f s\n", seed,
            timed("add") && several.Count == scSeveral ? adding.back() : 0.0, conflict, removal);
    }
    std::printf(
        "| %d x %d, normal | puzzles | median | p95 | worst |\n|---|---:|---:|---:|---:|\n", size, size);
    Print("clues to add (a tenth taken out)", adding);
    Print("conflict (one clue changed)", conflicts);
    Print("clues that can go (every clue)", removing);
}
