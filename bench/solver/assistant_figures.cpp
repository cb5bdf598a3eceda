// assistant_figures: how long the author's assistant takes on 30 x 30 puzzles of the normal
// level, for each of its three answers: the fewest clues to add to a puzzle with a tenth of
// its clues taken out (several answers), the conflict of a puzzle with one clue changed (no
// answer), and the clues that can go from every clue of the answer (one answer). It prints
// the median, the 95th percentile and the worst of each (goal: p95 under 2 s).
//
// assistant_figures [--runs N] [--from SEED] [--size N] [--only add|conflict|remove]
// (seeds SEED..SEED+N-1; --only times one answer, to look at a single seed quickly)
#include "solver/assistant.h"
#include "solver/generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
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
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    const auto at
        = [&](double share) { return seconds[std::min(seconds.size() - 1, size_t(share * seconds.size()))]; };
    std::printf("| %s | %zu | %.0f ms | %.0f ms | %.0f ms |\n", what, seconds.size(), 1000 * at(0.5),
        1000 * at(0.95), 1000 * seconds.back());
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
            const double start = Now();
            ProposeAdditions(fewer, several.Solutions.front());
            adding.push_back(Now() - start);
        }

        TClueGrid wrong = made.Clues;
        const TCellPos changed = clued.front();
        wrong.SetClue(
            changed.I, changed.J, static_cast<uint8_t>((made.Clues.Clue(changed.I, changed.J) + 2) % 4));
        double conflict = 0; // none: the changed clue still has an answer
        if (timed("conflict") && CountSolutions(wrong).Count == scNone) {
            const double start = Now();
            FindConflict(wrong);
            conflicts.push_back(conflict = Now() - start);
        }

        double removal = 0;
        if (timed("remove")) {
            const double start = Now();
            ProposeRemovals(AnswerClues(size, size, made.Answer), rfNormal);
            removing.push_back(removal = Now() - start);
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
