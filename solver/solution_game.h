#pragma once

#include "board/clue_grid.h"
#include "solver.h"

namespace quarvel {

class TGame;

// Puts an answer on the board holding its puzzle, the way a player would finish it: from
// the start of play every line of `loop` raised, vertical edges first, then every other
// edge crossed (CrossAllBlank). The history then holds those moves, so that SaveToFile
// with moves writes a solved game. Throws QuarvelError when the move rules refuse a line,
// which they never do for a real answer of these clues.
void PlaceSolution(TGame& game, const TLoopEdges& loop);

} // namespace quarvel
