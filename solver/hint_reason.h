#pragma once

#include "board/board_geometry.h"
#include "board/clue_grid.h"
#include "deduce.h"
#include "solver.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarvel {

// Why a move follows, in the words a player knows: the rule, not the search that found it.
enum TReasonKind : uint8_t {
    rkClueHasItsLines, // a clue already has as many lines as it says: its other sides are crossed (a 0 too)
    rkClueNeedsTheRest, // a clue has as many crosses as it can take: its open sides are lines
    rkDotHasTwoLines, // two lines meet at a dot: its other edges are crossed
    rkLineGoesOn, // a line ends at a dot with only one open edge: the line goes on there
    rkDeadEnd, // a line here would run into a dead end, a dot or a pocket of dots with no other way out
    rkNoSmallLoop, // a line here would close a loop while other lines or unmet clues remain
    rkLoopDone, // the lines make one closed loop meeting every clue: the rest is crossed
    rkAdjacentThrees, // two 3s side by side
    rkDiagonalThrees, // two 3s corner to corner
    rkClueCorner, // a clue and dots at its corners together: a line entering a 3's corner, a 1 in a corner
    rkNearby, // a few clues and dots near the edge together: a local proof with no shorter name
    rkInsideOutside, // the hard rules: which cells are inside the loop and which outside
    rkTrial, // the expert rules: the other state leads to a contradiction
};

struct TMoveReason {
    TReasonKind Kind = rkTrial;
    // Lattice positions of what the rule looks at, for the window to highlight: cells at
    // (2i, 2j), dots at (2i + 1, 2j + 1); always on the board.
    std::vector<TLatticePos> Cells;
    std::vector<TLatticePos> Dots;
    // The Id of the catalogue's technique (solver/technique.h) that explains the move, when
    // one does; empty otherwise.
    std::string_view Technique;
    friend bool operator==(const TMoveReason&, const TMoveReason&) = default;
};

// The command line's name of the reason: the technique's Id, else the kind's name
// (clue-full, clue-needs-rest, dot-full, line-goes-on, dead-end, small-loop, loop-done,
// adjacent-3s, diagonal-3s, clue-corner, clues-nearby, inside-outside, trial).
std::string_view ReasonName(const TMoveReason& reason);

// The simplest rule that decides `move` from `position`: a single clue or dot, the loop, a
// proof from a few clues and dots around the edge (the fewest among small sets, none to
// spare in larger ones), else the family the move came with. Every rule named short of that
// family holds on the position as it stands, so the words never claim more than is true.
// `move` is a move of Deduce or FindHint from this position; its edge is open there.
// RangeError for an edge that is not the board's. Local: a few walks over the board at
// most, a few milliseconds on the largest boards.
TMoveReason ExplainMove(const TClueGrid& clues, const TKnownEdges& position, const TForcedEdge& move);

} // namespace quarvel
