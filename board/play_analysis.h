#pragma once

#include "board_geometry.h"

#include <cstdint>
#include <vector>

namespace quarvel {

class TGame;

// What the player's own lines and crosses already show to be wrong, without the answer:
// the show-mistakes display.
struct TMistakes {
    std::vector<TLatticePos> Clues; // cells whose clue can no longer be met: too many lines or crosses
    std::vector<TLatticePos> Dots; // a line ends here and every other edge is crossed
    std::vector<TLatticePos> Loop; // the edges of a closed loop that cannot be the answer
    bool Any() const { return !Clues.empty() || !Dots.empty() || !Loop.empty(); }
    friend bool operator==(const TMistakes&, const TMistakes&) = default;
};

TMistakes FindMistakes(const TGame& game);

// Lines and crosses round a cell or a dot; an edge beyond the frame counts as crossed.
struct TRound {
    int lines = 0;
    int crosses = 0;
};
TRound RoundOf(const TGame& game, int row, int col);

// The side of the loop each cell is on, as far as the player's lines and crosses tell:
// from the outside of the board, across a cross the same side, across a line the other.
enum TCellSide : int8_t { csUnknown, csOutside, csInside };

// By cell, row by row from the top left: index (i - 1) * ColCount + (j - 1).
std::vector<TCellSide> CellSides(const TGame& game);

} // namespace quarvel
