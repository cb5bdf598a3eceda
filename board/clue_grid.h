#pragma once

#include "board/lattice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarvel {

class TGame;

// The clues of a board and nothing else: what a puzzle file holds, what the solver works
// on. A worker thread gets a copy of its own, so the window can go on editing the board
// meanwhile.
class TClueGrid {
public:
    TClueGrid() = default;
    TClueGrid(int rows, int cols); // every cell without a clue; RangeError outside 1..125

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    // Cells are numbered as on the board: i = 1..Rows from the top, j = 1..Cols from the left.
    // A clue is 0..3, or kNoClue (4) for a cell without one.
    uint8_t Clue(int i, int j) const { return clues_[Index(i, j)]; }
    void SetClue(int i, int j, uint8_t clue);

    friend bool operator==(const TClueGrid&, const TClueGrid&) = default;

private:
    size_t Index(int i, int j) const;

    int rows_ = 0;
    int cols_ = 0;
    std::vector<uint8_t> clues_;
};

// The clues of the board in `game` (its cells' Value); the play state is not looked at.
TClueGrid CluesOf(const TGame& game);

// Lays out a board for `clues`: its size, the layout of the lattice, the clues, ClueCount,
// and the start of play (every edge blank, no history, no trace). Every new board comes
// from here: a puzzle read from a file, a new empty one, one made by a program.
void LayOutBoard(TGame& game, const TClueGrid& clues);

} // namespace quarvel
