#pragma once

#include "board/clue_grid.h"
#include "deduce.h"
#include "solver.h"
#include "symmetry.h"

#include <cstdint>
#include <functional>
#include <stop_token>

namespace quarvel {

struct TGenerateRequest {
    int Rows = 10;
    int Cols = 10;
    TRuleFamily Level = rfNormal;
    uint64_t Seed = 0;
    TSymmetry Symmetry = syNone; // which the clue positions keep
};

struct TGeneratedPuzzle {
    TClueGrid Clues;
    TLoopEdges Answer; // the one answer, in play order
    TRuleFamily Level = rfEasy; // its grade: the level asked unless no attempt reached it
    int ClueCount = 0;
    int Attempts = 0; // loops tried up to the one kept
    bool Found = false; // no loop gave a puzzle that the level finishes: a 1 x 1 board
    bool Cancelled = false; // stopped from outside; nothing else holds
};

// How far the work is, 0..1, now and then.
using TGenerateProgress = std::function<void(double done)>;

// Makes a puzzle with exactly one answer whose grade is the level asked: a random loop
// over the whole board with every clue, clues taken out in random order for as long as the
// level's rules still finish the puzzle, so that none is left that could go, and tried again
// with a new loop when the level below finishes it too. The same request gives the same
// puzzle. A board too small for a level (3 x 3 has no hard puzzle) gives, after a number
// of loops, the hardest it found; on 1 x 1, whose only puzzle has no clue and takes search,
// nothing is found. With a symmetry the clues stand and go by its orbits, and no orbit of
// clues left could go. RangeError for a size outside 1..125, or a symmetry the board cannot
// have.
TGeneratedPuzzle GeneratePuzzle(const TGenerateRequest& request, std::stop_token stop = {},
    const TGenerateProgress& progress = {});

} // namespace quarvel
