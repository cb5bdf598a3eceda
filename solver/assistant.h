#pragma once

#include "board/clue_grid.h"
#include "deduce.h"
#include "solver.h"
#include "symmetry.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace quarvel {

// What the author's assistant proposes for a puzzle being made. Every function reads its
// arguments only, so it runs on a worker of its own, and looks at `stop` between two
// steps; a stopped call returns with Cancelled set and nothing else meant.

struct TClueAt {
    TCellPos Cell;
    uint8_t Clue = kNoClue;
    friend bool operator==(const TClueAt&, const TClueAt&) = default;
};

struct TAdditions {
    std::vector<TClueAt> Clues; // to add, row by row; empty when the answer is one already
    bool Possible = true; // false: another answer has the same count at every empty cell
    bool Cancelled = false;
};

// The fewest clues to add, with their values from `answer` (one answer of `clues`), after
// which `answer` is the only one; with a symmetry, whole orbits of empty cells at a time,
// counted as orbits, so that the places keep it. Exact where the other answers are few
// enough to find (boards of up to 400 cells, as a rule): every other answer found is a set
// of cells at least one of which the additions must take, and the fewest cells that take
// one of each set found are tried until no other answer is left. Beyond that, a cell that
// tells each other answer apart in turn, and then none proposed that could be left out.
TAdditions ProposeAdditions(
    const TClueGrid& clues, const TLoopEdges& answer, TSymmetry symmetry = syNone, std::stop_token stop = {});

struct TConflict {
    std::vector<TCellPos> Cells; // clues that cannot all hold, row by row
    bool Cancelled = false;
};

// For clues with no answer: a set of them that has none, while leaving out any one of them
// gives one, so the author sees which clues fight each other; no cells for clues that have
// an answer. Usually a few clues near the place where the rules meet the contradiction,
// found by the rules before the exact search checks each one; the whole board when that is
// what it takes.
TConflict FindConflict(const TClueGrid& clues, std::stop_token stop = {});

struct TRemovals {
    std::vector<TCellPos> Cells; // clues that can go together, row by row
    bool Cancelled = false;
};

// For clues with one answer that `level` finishes: clues that can all go, with the answer
// still one and still finished by `level`, taken in row order a whole orbit at a time (the
// orbit's clued cells), so that symmetric places stay symmetric. None of the clues left
// could then go as well.
TRemovals ProposeRemovals(
    const TClueGrid& clues, TRuleFamily level, TSymmetry symmetry = syNone, std::stop_token stop = {});

// The clue each cell has with `answer` as the loop.
TClueGrid AnswerClues(int rows, int cols, const TLoopEdges& answer);

} // namespace quarvel
