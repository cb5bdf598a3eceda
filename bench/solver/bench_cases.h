#pragma once

#include "board/clue_grid.h"

#include <string>
#include <vector>

namespace quarvel::bench {

// One timed case: the clues, the group it is reported in, and what the answer must be
// when it is known in advance (the generator's puzzles have exactly one answer).
struct TBenchCase {
    std::string group;
    std::string name;
    TClueGrid clues;
    bool mustBeUnique = false;
};

// The puzzles of a data file: one sgt-loopy description a line; blank lines and lines
// starting with '#' are skipped. Throws FileError or ConvertError naming the file.
std::vector<TClueGrid> ReadPuzzleFile(const std::string& path);

// The finished puzzles as they are.
std::vector<TBenchCase> FinishedCases(const std::string& group, const std::vector<TClueGrid>& puzzles);

// Grids being edited, made from finished puzzles with a fixed seed per puzzle: a random
// 30, 50, 70 and 90 % of the clues kept, one clue removed, one clue changed to another
// value.
std::vector<TBenchCase> EditedCases(const std::vector<TClueGrid>& puzzles);

} // namespace quarvel::bench
