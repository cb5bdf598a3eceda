// hint_figures: how long a hint takes on large boards, how many of the hints name a technique
// of the catalogue, how long the chains of guesses are, and one Undo and Redo of a cross-all
// by the engine. For each level a 64 x 50 puzzle by the generator (30 x 30 for expert) is
// solved from nothing a hint at a time, every hint timed (with its reason or its chain), and
// so are puzzles made by sgt-loopy of 45 x 31 and 64 x 50 (the first N of each data file);
// then every blank edge of a half-played board is crossed at once and the step taken back
// and made again. The hints that no technique names are counted by the name they get.
//
// hint_figures [--seeds N] [--peers N] [--names]: with --names every name the hints get, counted
#include "bench_cases.h"
#include "board/clue_grid.h"
#include "board/game.h"
#include "solver/generator.h"
#include "solver/hint.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quarvel;

namespace {

double Millis(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double At(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(
        values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// The hints' moves from the rules, and those of them that a technique names.
struct TNamedShare {
    int Moves = 0;
    int Named = 0;
    int Chained = 0; // moves only a guess finds, named by the chain of their guess
    std::map<std::string, int> Unnamed; // by the name they get instead
    std::map<std::string, int> ByName;

    void Add(const THint& hint)
    {
        if (hint.Kind != hkMove || hint.FromAnswer) return;
        ++Moves;
        if (hint.Chain) {
            ++Chained;
            ++ByName["guess"];
            return;
        }
        ++ByName[std::string(ReasonName(hint.Reason))];
        if (!hint.Reason.Technique.empty())
            ++Named;
        else
            ++Unnamed[std::string(ReasonName(hint.Reason))];
    }
};

TNamedShare share;

std::vector<double> chainLengths; // steps of every guess's chain
int unchainedGuesses = 0; // moves only a guess finds, without a chain
int unnamedRules = 0; // moves of the weaker families that no rule of the hint names
int unchained = 0; // moves whose other state the weaker rules do not refute

// Hints from the empty position until there is none: whether they solved the puzzle. With
// `chained`, each hint's time as well with a short guess for its move (ShortGuess)
// added, as if only a guess found it: the expert level is out of the generator's reach at
// 64 x 50, but the other state of any rule's move fails by the weaker rules just the same.
bool SolveByHints(const TClueGrid& clues, std::vector<double>& times, std::vector<double>* chained = nullptr)
{
    TKnownEdges position;
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        const THint hint = FindHint(clues, position);
        times.push_back(Millis(start));
        share.Add(hint);
        if (hint.Kind != hkMove) return hint.Kind == hkSolved;
        if (chained && !hint.FromAnswer) {
            const bool found = hint.Chain || ShortGuess(clues, position, hint.Move).Chain;
            chained->push_back(Millis(start));
            unchained += !found;
        }
        if (hint.Chain) chainLengths.push_back(static_cast<double>(hint.Chain->Steps.size()));
        unchainedGuesses += !hint.FromAnswer && hint.Move.Family == rfExpert && !hint.Chain;
        unnamedRules += !hint.FromAnswer && hint.Move.Family != rfExpert && hint.Reason.Kind == rkTrial;
        position.push_back({hint.Move.Edge, hint.Move.State});
    }
}

struct TQuiet : BoardListener {
    void DrawElem(int, int) override { }
    void Beep() override { }
    void ShowTime(int32_t) override { }
};

} // namespace

int main(int argc, char** argv)
{
    int seeds = 2, peers = 3;
    bool names = false;
    for (int k = 1; k < argc; ++k)
        names = names || std::string(argv[k]) == "--names";
    for (int k = 1; k + 1 < argc; ++k) {
        if (std::string(argv[k]) == "--seeds") seeds = std::atoi(argv[k + 1]);
        if (std::string(argv[k]) == "--peers") peers = std::atoi(argv[k + 1]);
    }
    const char* const levels[] = {"easy", "normal", "hard", "expert"};
    std::printf("| level, generated | hints | median ms | p95 ms | worst ms |\n|---|---:|---:|---:|---:|\n");
    std::vector<TGeneratedPuzzle> made;
    std::vector<double> chained;
    // Expert puzzles of 64 x 50 take the generator minutes each: 30 x 30 stand in for them.
    for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert}) {
        const int rows = level == rfExpert ? 30 : 50, cols = level == rfExpert ? 30 : 64;
        std::vector<double> times;
        for (int seed = 1; seed <= seeds; ++seed) {
            made.push_back(GeneratePuzzle({rows, cols, level, static_cast<uint64_t>(seed)}));
            SolveByHints(made.back().Clues, times, level == rfHard ? &chained : nullptr);
        }
        std::printf("| %s, %d x %d | %zu | %.1f | %.1f | %.1f |\n", levels[level], cols, rows, times.size(),
            At(times, 0.5), At(times, 0.95), At(times, 1.0));
    }
    for (const char* file : {"loopy_45x31.txt", "loopy_64x50.txt"}) {
        const std::vector<TClueGrid> puzzles
            = bench::ReadPuzzleFile(std::string(QUARVEL_BENCH_DATA) + "/" + file);
        std::vector<double> times;
        int tried = 0, solved = 0;
        for (const TClueGrid& clues : puzzles) {
            if (tried++ == peers) break;
            solved += SolveByHints(clues, times);
        }
        std::printf("| sgt-loopy %s: %d of %d solved by hints | %zu | %.1f | %.1f | %.1f |\n", file, solved,
            std::min<int>(peers, static_cast<int>(puzzles.size())), times.size(), At(times, 0.5),
            At(times, 0.95), At(times, 1.0));
    }
    std::printf("| hard, each hint with a chain for its move | %zu | %.1f | %.1f | %.1f |\n", chained.size(),
        At(chained, 0.5), At(chained, 0.95), At(chained, 1.0));
    std::printf("(moves whose other state the weaker rules do not refute: %d)\n", unchained);
    // The chains counted so far come from the 30 x 30 expert puzzles (the peer puzzles need no
    // guess): they are shown apart from those of the small expert puzzles below.
    const std::vector<double> largeChains = std::exchange(chainLengths, {});
    // The guesses themselves come from expert puzzles, which the generator makes up to 20 x 20
    // in a few seconds.
    std::vector<double> expertTimes;
    for (int seed = 1; seed <= 10 * seeds; ++seed)
        SolveByHints(GeneratePuzzle({10, 10, rfExpert, static_cast<uint64_t>(seed)}).Clues, expertTimes);
    for (int seed = 1; seed <= seeds; ++seed)
        SolveByHints(GeneratePuzzle({20, 20, rfExpert, static_cast<uint64_t>(seed)}).Clues, expertTimes);
    std::printf("\nHint moves named by a technique: %d of %d, %.2f %%; by a guess's chain: %d, %.2f %%; the others:",
        share.Named, share.Moves, 100.0 * share.Named / std::max(share.Moves, 1), share.Chained,
        100.0 * share.Chained / std::max(share.Moves, 1));
    for (const auto& [name, count] : share.Unnamed)
        std::printf(" %s %d", name.c_str(), count);
    std::printf("\n");
    if (names)
        for (const auto& [name, count] : share.ByName)
            std::printf("  %s %d\n", name.c_str(), count);
    if (!chainLengths.empty())
        std::printf("\nGuess chains: %zu, steps p50 %.0f, p99 %.0f, worst %.0f; guesses without a chain: %d; "
                    "moves of the weaker families that no rule names: %d\n",
            chainLengths.size(), At(chainLengths, 0.5), At(chainLengths, 0.99), At(chainLengths, 1.0),
            unchainedGuesses, unnamedRules);
    if (!largeChains.empty())
        std::printf("Guess chains of the 30 x 30 expert puzzles: %zu, steps p50 %.0f, p99 %.0f, worst %.0f\n",
            largeChains.size(), At(largeChains, 0.5), At(largeChains, 0.99), At(largeChains, 1.0));
    // A cross-all on a board with half of the answer's lines drawn.
    TQuiet quiet;
    auto game = std::make_unique<TGame>(&quiet);
    LayOutBoard(*game, made.front().Clues);
    for (size_t k = 0; k < made.front().Answer.size(); k += 2)
        game->RaiseEdge(made.front().Answer[k].Row, made.front().Answer[k].Col);
    const uint16_t before = game->HistoryCount;
    game->CrossAllBlank();
    const int crossed = game->HistoryCount - before;
    auto start = std::chrono::steady_clock::now();
    game->UndoStep();
    const double undo = Millis(start);
    start = std::chrono::steady_clock::now();
    game->RedoStep();
    const double redo = Millis(start);
    std::printf("\nCross-all of %d edges on 64 x 50, by the engine: Undo %.2f ms, Redo %.2f ms\n", crossed,
        undo, redo);
}
