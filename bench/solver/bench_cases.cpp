#include "bench_cases.h"

#include "files/line_list.h"
#include "files/loopy_description.h"

#include <random>
#include <utility>

namespace quarvel::bench {

std::vector<TClueGrid> ReadPuzzleFile(const std::string& path)
{
    TLineList lines;
    lines.LoadFromFile(path);
    std::vector<TClueGrid> puzzles;
    for (int k = 0; k < lines.Count(); ++k) {
        const std::string& line = lines.Line(k);
        if (line.empty() || line[0] == '#') continue;
        try {
            puzzles.push_back(ReadLoopyDescription(line));
        } catch (const QuarvelError& error) {
            throw ConvertError(
                {.Kind = TErrorKind::InFile, .Path = path, .Line = k + 1, .Cause = error.SharedInfo()},
                "\"" + path + "\", line " + std::to_string(k + 1) + ": " + error.what());
        }
    }
    return puzzles;
}

std::vector<TBenchCase> FinishedCases(const std::string& group, const std::vector<TClueGrid>& puzzles)
{
    std::vector<TBenchCase> cases;
    for (size_t k = 0; k < puzzles.size(); ++k)
        cases.push_back({group, group + " #" + std::to_string(k + 1), puzzles[k], true});
    return cases;
}

namespace {

std::vector<std::pair<int, int>> CluedCells(const TClueGrid& clues)
{
    std::vector<std::pair<int, int>> cells;
    for (int i = 1; i <= clues.Rows(); ++i)
        for (int j = 1; j <= clues.Cols(); ++j)
            if (clues.Clue(i, j) != kNoClue) cells.emplace_back(i, j);
    return cells;
}

TClueGrid KeepShare(const TClueGrid& full, int percent, std::mt19937& random)
{
    std::vector<std::pair<int, int>> cells = CluedCells(full);
    // Fisher-Yates by hand: std::shuffle may differ between standard libraries.
    for (size_t k = cells.size(); k > 1; --k)
        std::swap(cells[k - 1], cells[random() % k]);
    TClueGrid kept(full.Rows(), full.Cols());
    const size_t keep = cells.size() * static_cast<size_t>(percent) / 100;
    for (size_t k = 0; k < keep; ++k)
        kept.SetClue(cells[k].first, cells[k].second, full.Clue(cells[k].first, cells[k].second));
    return kept;
}

} // namespace

std::vector<TBenchCase> EditedCases(const std::vector<TClueGrid>& puzzles)
{
    std::vector<TBenchCase> cases;
    for (size_t k = 0; k < puzzles.size(); ++k) {
        const TClueGrid& full = puzzles[k];
        const std::string name = " #" + std::to_string(k + 1);
        std::mt19937 random(static_cast<unsigned>(1000 + k));
        for (const int percent : {30, 50, 70, 90})
            cases.push_back({"kept " + std::to_string(percent) + " %",
                "kept " + std::to_string(percent) + name, KeepShare(full, percent, random)});
        const std::vector<std::pair<int, int>> cells = CluedCells(full);
        const auto [i, j] = cells[random() % cells.size()];
        TClueGrid removed = full;
        removed.SetClue(i, j, kNoClue);
        cases.push_back({"one clue removed", "removed" + name, removed});
        const auto [ci, cj] = cells[random() % cells.size()];
        TClueGrid changed = full;
        changed.SetClue(ci, cj, static_cast<uint8_t>((full.Clue(ci, cj) + 1 + random() % 3) % 4));
        cases.push_back({"one clue changed", "changed" + name, changed});
    }
    return cases;
}

} // namespace quarvel::bench
