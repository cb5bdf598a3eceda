// generator_figures: Quarvel's generator side by side with sgt-loopy's, in one run on one
// machine. For each size and level it makes puzzles from seeds 1..N with both, one at a
// time, and prints the median time per puzzle and the mean share of cells with a clue.
// Each of Quarvel's puzzles is checked: one answer by the exact solver, and the grade
// asked. The peer is run as a process per puzzle (`sgt-loopy --generate 1 PARAMS#SEED`),
// so its time includes starting the program, a few milliseconds.
//
// With --symmetric it measures instead the symmetric generator against the unsymmetric one
// from the same seeds, for each symmetry that fits the board: the median time of each, their
// ratio (goal: at most 2), and the share of seeds that gave a puzzle of the level asked
// (goal: at least 99 % up to 40 x 40), with the peer's median beside (goal: at least ten
// times the symmetric generator's time at 20 x 20, 30 x 30 and 64 x 50).
//
// A puzzle may be given a time limit (--limit SECONDS): one that takes longer is stopped and
// counts as a seed that did not reach its level, at the limit's time.
//
// generator_figures [--runs N] [--peer PATH] [--only WxH] [--level NAME] [--no-peer] [--symmetric]
//                   [--limit SECONDS]
#include "files/loopy_description.h"
#include "solver/generator.h"
#include "solver/level_solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

using namespace quarvel;

namespace {

struct TCase {
    int cols, rows;
    TRuleFamily level;
    char peerLevel; // 0: the peer is not asked
};

struct TFigures {
    std::vector<double> seconds;
    double clueShare = 0;
    int faults = 0;
};

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Share(const TClueGrid& clues)
{
    int count = 0;
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j)
            count += clues.Clue(i, j) != kNoClue;
    return static_cast<double>(count) / (clues.Rows() * clues.Cols());
}

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double gLimit = 0; // seconds a puzzle may take, none when 0

TGeneratedPuzzle Generate(const TGenerateRequest& request)
{
    if (gLimit <= 0) return GeneratePuzzle(request);
    std::stop_source stop;
    std::mutex mutex;
    std::condition_variable_any wake;
    const std::jthread watch([&](std::stop_token done) {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, done, std::chrono::duration<double>(gLimit), [] { return false; });
        if (!done.stop_requested()) stop.request_stop();
    });
    return GeneratePuzzle(request, stop.get_token());
}

// A fault is a seed that gave no puzzle of the level asked with one answer.
TFigures Ours(const TCase& c, int runs, TSymmetry symmetry = syNone)
{
    TFigures f;
    for (int seed = 1; seed <= runs; ++seed) {
        const double start = Now();
        const TGeneratedPuzzle made
            = Generate({c.rows, c.cols, c.level, static_cast<uint64_t>(seed), symmetry});
        f.seconds.push_back(Now() - start);
        f.clueShare += Share(made.Clues) / runs;
        if (!made.Found || made.Level != c.level || CountSolutions(made.Clues).Count != scOne
            || LevelOf(made.Clues) != c.level)
            ++f.faults;
    }
    return f;
}

TFigures Peer(const TCase& c, int runs, const std::string& peer)
{
    TFigures f;
    for (int seed = 1; seed <= runs; ++seed) {
        const std::string command = peer + " --generate 1 " + std::to_string(c.cols) + "x" + std::to_string(c.rows)
            + "t0d" + c.peerLevel + "#" + std::to_string(seed) + " 2>/dev/null";
        const double start = Now();
        FILE* pipe = popen(command.c_str(), "r");
        std::string text;
        std::array<char, 4096> chunk {};
        while (pipe && fgets(chunk.data(), chunk.size(), pipe))
            text += chunk.data();
        const int status = pipe ? pclose(pipe) : -1;
        f.seconds.push_back(Now() - start);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        try {
            if (status != 0) throw std::runtime_error("no puzzle");
            f.clueShare += Share(ReadLoopyDescription(text)) / runs;
        } catch (const std::exception&) {
            ++f.faults;
        }
    }
    return f;
}

const char* const kLevelNames[] = {"easy", "normal", "hard", "expert"};

// Whether the row of this size and level is asked for: an empty filter asks for every row.
bool Asked(const TCase& c, const std::string& only, const std::string& level)
{
    const std::string size = std::to_string(c.cols) + "x" + std::to_string(c.rows);
    return (only.empty() || only == size) && (level.empty() || level == kLevelNames[c.level]);
}

void SymmetricTable(
    int runs, const std::string& only, const std::string& level, bool withPeer, const std::string& peer)
{
    const TCase cases[] = {
        {10, 10, rfEasy, 'e'},
        {10, 10, rfNormal, 'n'},
        {10, 10, rfHard, 'h'},
        {10, 10, rfExpert, 0},
        {20, 20, rfEasy, 'e'},
        {20, 20, rfNormal, 'n'},
        {20, 20, rfHard, 'h'},
        {20, 20, rfExpert, 0},
        {30, 30, rfEasy, 'e'},
        {30, 30, rfNormal, 'n'},
        {30, 30, rfHard, 'h'},
        {30, 30, rfExpert, 0},
        {40, 40, rfEasy, 0},
        {40, 40, rfNormal, 0},
        {40, 40, rfHard, 0},
        {40, 40, rfExpert, 0},
        {18, 10, rfHard, 0},
        {64, 50, rfEasy, 'e'},
        {64, 50, rfNormal, 'n'},
        {64, 50, rfHard, 'h'},
    };
    std::printf("| Size (W x H) | Level | Symmetry | median | unsymmetric | ratio | level reached | peer / "
                "symmetric |\n"
                "|---|---|---|---:|---:|---:|---:|---:|\n");
    for (const TCase& c : cases) {
        const std::string size = std::to_string(c.cols) + "x" + std::to_string(c.rows);
        if (!Asked(c, only, level)) continue;
        const int n = c.cols * c.rows > 2000 ? std::max(1, runs / 5) : runs;
        const TFigures plain = Ours(c, n);
        const bool asked = withPeer && c.peerLevel != 0;
        const double theirs = asked ? Median(Peer(c, n, peer).seconds) : 0;
        for (int k = syHalf; k < kSymmetryCount; ++k) {
            const auto symmetry = static_cast<TSymmetry>(k);
            if (!SymmetryFits(symmetry, c.rows, c.cols)) continue;
            const TFigures sym = Ours(c, n, symmetry);
            char ratio[32] = "-";
            if (asked) std::snprintf(ratio, sizeof ratio, "%.1f x", theirs / Median(sym.seconds));
            std::printf("| %s | %s | %s | %.1f ms | %.1f ms | %.2f | %d / %d | %s |\n", size.c_str(),
                kLevelNames[c.level], std::string(SymmetryName(symmetry)).c_str(), 1000 * Median(sym.seconds),
                1000 * Median(plain.seconds), Median(sym.seconds) / Median(plain.seconds), n - sym.faults, n,
                ratio);
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    std::string peer = "/usr/games/sgt-loopy";
    std::string only;
    std::string level; // easy, normal, hard or expert: that level's rows alone
    bool withPeer = true;
    bool symmetric = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--runs" && k + 1 < argc) runs = std::atoi(argv[++k]);
        else if (arg == "--peer" && k + 1 < argc) peer = argv[++k];
        else if (arg == "--only" && k + 1 < argc) only = argv[++k];
        else if (arg == "--level" && k + 1 < argc) level = argv[++k];
        else if (arg == "--limit" && k + 1 < argc) gLimit = std::atof(argv[++k]);
        else if (arg == "--no-peer") withPeer = false;
        else if (arg == "--symmetric")
            symmetric = true;
    }
    if (symmetric) {
        SymmetricTable(runs, only, level, withPeer, peer);
        return 0;
    }
    const char* const* names = kLevelNames;
    const TCase cases[] = {
        {10, 10, rfEasy, 'e'}, {10, 10, rfNormal, 'n'}, {10, 10, rfHard, 'h'}, {10, 10, rfExpert, 0},
        {20, 20, rfEasy, 'e'}, {20, 20, rfNormal, 'n'}, {20, 20, rfHard, 'h'},
        {30, 30, rfEasy, 'e'}, {30, 30, rfNormal, 'n'}, {30, 30, rfHard, 'h'},
        {64, 50, rfEasy, 'e'}, {64, 50, rfNormal, 'n'}, {64, 50, rfHard, 'h'},
        {125, 125, rfHard, 0},
    };
    std::printf("| Size (W x H) | Level | Quarvel median | peer median | peer / Quarvel | Quarvel clues | peer clues "
                "| puzzles | faults |\n|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const TCase& c : cases) {
        const std::string size = std::to_string(c.cols) + "x" + std::to_string(c.rows);
        if (!Asked(c, only, level)) continue;
        const int n = c.cols * c.rows > 10000 ? std::max(1, runs / 5) : runs;
        const TFigures ours = Ours(c, n);
        const bool asked = withPeer && c.peerLevel != 0;
        const TFigures theirs = asked ? Peer(c, n, peer) : TFigures {};
        char peerTime[32] = "-", ratio[32] = "-", peerClues[32] = "-";
        if (asked) {
            std::snprintf(peerTime, sizeof peerTime, "%.1f ms", 1000 * Median(theirs.seconds));
            std::snprintf(ratio, sizeof ratio, "%.1f x", Median(theirs.seconds) / Median(ours.seconds));
            std::snprintf(peerClues, sizeof peerClues, "%.1f %%", 100 * theirs.clueShare);
        }
        std::printf("| %s | %s | %.1f ms | %s | %s | %.1f %% | %s | %d | %d |\n", size.c_str(), names[c.level],
            1000 * Median(ours.seconds), peerTime, ratio, 100 * ours.clueShare, peerClues, n,
            ours.faults + theirs.faults);
        std::fflush(stdout);
    }
}
