// profile_figures: the difficulty profile over generated puzzles of every level, for
// docs/solver.md. For each size and level it makes the puzzles of seeds 1..N, profiles
// each, and prints the range and median of the score (the figures that show it grows with
// the level) and the median and largest time of a profile. Each profile is checked to have
// the level the generator gave.
//
// profile_figures [--runs N] [--only WxH] [--threads T]
#include "solver/generator.h"
#include "solver/profile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace quarvel;

namespace {

struct TResult {
    int score = 0;
    double density = 0; // weight per hundred cells
    double seconds = 0;
    bool fault = false;
};

TResult ProfileOne(int size, TRuleFamily level, uint64_t seed)
{
    TGenerateRequest request;
    request.Rows = request.Cols = size;
    request.Level = level;
    request.Seed = seed;
    const TGeneratedPuzzle made = GeneratePuzzle(request);
    const auto start = std::chrono::steady_clock::now();
    const TDifficultyProfile profile = ProfileOf(made.Clues);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return {profile.Score, 100 * profile.Weight / (size * size), spent.count(),
        !profile.Unique || profile.Level != made.Level};
}

template <typename T> T At(std::vector<T> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(
        values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

void Figures(int size, TRuleFamily level, int runs, int threads)
{
    std::vector<TResult> results(static_cast<size_t>(runs));
    std::atomic<int> next {0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (int k = next++; k < runs; k = next++)
                results[static_cast<size_t>(k)] = ProfileOne(size, level, static_cast<uint64_t>(k + 1));
        });
    for (std::thread& thread : pool)
        thread.join();
    std::vector<int> scores;
    std::vector<double> seconds;
    std::vector<double> densities;
    int faults = 0;
    for (const TResult& r : results) {
        scores.push_back(r.score);
        densities.push_back(r.density);
        seconds.push_back(r.seconds);
        faults += r.fault;
    }
    const char* const names[] = {"easy", "normal", "hard", "expert"};
    std::printf("%3d x %-3d %-7s  score %3d..%3d  median %3d  weight per 100 cells %5.1f..%5.1f  profile "
                "median %.3f s  max %.3f s  faults %d\n",
        size, size, names[level], At(scores, 0), At(scores, 1), At(scores, 0.5), At(densities, 0),
        At(densities, 1), At(seconds, 0.5), At(seconds, 1), faults);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    int threads = 4;
    std::vector<int> sizes = {10, 20, 30};
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string option = argv[k];
        if (option == "--runs")
            runs = std::atoi(argv[k + 1]);
        else if (option == "--threads")
            threads = std::atoi(argv[k + 1]);
        else if (option == "--only")
            sizes = {std::atoi(argv[k + 1])};
    }
    for (const int size : sizes)
        for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
            Figures(size, level, runs, threads);
}
