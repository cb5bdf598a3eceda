// Puzzle codes of the largest board: the web editor's URL and the peer's game ID, each
// written and read back.
#include "files/loopy_description.h"
#include "files/puzzle_url.h"

#include <benchmark/benchmark.h>

#include <random>

namespace quarvel::bench {
namespace {

TClueGrid LargestGrid()
{
    std::mt19937 random(125);
    TClueGrid clues(kMaxCells, kMaxCells);
    for (int i = 1; i <= kMaxCells; ++i)
        for (int j = 1; j <= kMaxCells; ++j)
            if (random() % 5 < 2) clues.SetClue(i, j, static_cast<uint8_t>(random() % 4));
    return clues;
}

void UrlWriteRead(benchmark::State& state)
{
    const TClueGrid clues = LargestGrid();
    for (auto _ : state) {
        const std::string url = PuzzleUrl(clues);
        benchmark::DoNotOptimize(ReadPuzzleUrl(url));
    }
}
BENCHMARK(UrlWriteRead)->Name("PuzzleUrl/125x125_write_read")->Unit(benchmark::kMicrosecond);

void IdWriteRead(benchmark::State& state)
{
    const TClueGrid clues = LargestGrid();
    for (auto _ : state) {
        const std::string id = LoopyDescription(clues);
        benchmark::DoNotOptimize(ReadLoopyDescription(id));
    }
}
BENCHMARK(IdWriteRead)->Name("GameId/125x125_write_read")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarvel::bench
