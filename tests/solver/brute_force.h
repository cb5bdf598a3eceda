#pragma once

#include "board/clue_grid.h"
#include "solver/solver.h"

#include <vector>

namespace quarvel::test {

// Every simple loop along the cell borders of a rows x cols board, found by walking every
// simple path of the dot grid: no pruning and nothing shared with the solver, so that the
// two can be compared. Each loop is listed once, its edges in TLoopEdges order. Meant for
// boards of up to about 25 dots.
class TAllLoops {
public:
    TAllLoops(int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    const std::vector<TLoopEdges>& Loops() const { return loops_; }

    // The loops that meet every clue of `clues` (a grid of this size).
    std::vector<const TLoopEdges*> Matching(const TClueGrid& clues) const;

    // The clue every cell would have with `loop` as the answer.
    TClueGrid CluesOf(const TLoopEdges& loop) const;

private:
    void Walk(int start, int at, std::vector<int>& path, std::vector<bool>& onPath);
    void Keep(const std::vector<int>& path);

    int rows_;
    int cols_;
    std::vector<TLoopEdges> loops_;
    std::vector<std::vector<int>> cellEdges_; // per loop: lines around each cell, row by row
};

} // namespace quarvel::test
