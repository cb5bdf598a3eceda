#pragma once

#include "board/clue_grid.h"
#include "solver.h"

#include <cstdint>
#include <random>

namespace quarvel {

// A random single loop over a whole board and the clues it gives every cell.
struct TRandomLoop {
    TClueGrid Clues; // every cell holds its count of loop edges
    TLoopEdges Loop; // the loop's edges in play order
};

// Colours every cell inside or outside the loop, growing both sides from a random cell
// and from the frame, so that each side stays one piece without holes and no two cells of
// a side touch at a corner only: the border between them is then one loop. Cells that
// would widen a side are taken less often than those that extend a thin arm, so the loop
// winds through the whole board rather than round a few large blobs. The same `rng` state
// gives the same loop. RangeError for a size outside 1..125.
TRandomLoop MakeRandomLoop(int rows, int cols, std::mt19937_64& rng);

} // namespace quarvel
