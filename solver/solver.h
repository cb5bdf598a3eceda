#pragma once

#include "board/clue_grid.h"
#include "board/lattice.h"

#include <cstdint>
#include <stop_token>
#include <vector>

namespace quarvel {

class TGame;

// An edge by its lattice position on the board: vertical edges at (2i, 2j+1), horizontal
// ones at (2i+1, 2j).
struct TEdgePos {
    int16_t Row = 0;
    int16_t Col = 0;
    friend auto operator<=>(const TEdgePos&, const TEdgePos&) = default;
};

// The lines of one answer, vertical edges first (row by row, left to right), then the
// horizontal ones: the order in which CrossAllBlank visits the edges. Every edge that is
// not listed is crossed in that answer.
using TLoopEdges = std::vector<TEdgePos>;

// An edge whose state is already known: esLine or esCrossed, as on the board.
struct TKnownEdge {
    TEdgePos Edge;
    int8_t State = esLine;
    friend bool operator==(const TKnownEdge&, const TKnownEdge&) = default;
};

// A position part of the way to an answer: the edges decided so far, in any order. An edge
// that is not listed is open.
using TKnownEdges = std::vector<TKnownEdge>;

// The lines and crosses on the board of `game`, in the order of TLoopEdges: where a hint
// starts from the player's position.
TKnownEdges KnownEdgesOf(const TGame& game);

enum TSolutionCount : uint8_t {
    scNone, // no single loop meets the clues: a proof, the whole search came back empty
    scOne, // exactly one: a proof of uniqueness
    scSeveral, // two or more; two of them are returned
};

struct TSolveResult {
    TSolutionCount Count = scNone;
    // The search was stopped from outside before it had an answer; Count and Solutions
    // then mean nothing.
    bool Cancelled = false;
    // None for scNone, the answer for scOne, two that differ for scSeveral.
    std::vector<TLoopEdges> Solutions;
    uint64_t Nodes = 0; // choices the search tried: a measure of the work, for the benchmark
};

// Counts the single loops that meet `clues`, up to two, and returns them. Exact: no
// heuristic cut-off, the answer holds for every board of 1..125 x 1..125 cells.
//
// Threading: a pure function. It reads only its argument and keeps no state between calls,
// so any number of calls may run at once on different threads; the window hands a worker
// its own copy of the clues. The result depends on the clues alone (no randomness, no
// clock), so the same clues always give the same answers in the same order.
//
// Cancelling: `stop` is looked at between any two search steps, and no step takes more
// than a few milliseconds even on 125 x 125 cells, so a request_stop() from another thread
// returns the call well within 50 ms with Cancelled set.
TSolveResult CountSolutions(const TClueGrid& clues, std::stop_token stop = {});

// The same for the answers that keep every edge of `known`: its lines lines, its crosses
// crossed. Throws RangeError when a known edge is no edge of the board or its state is
// neither a line nor a cross; a position that no answer keeps (a line across a 0, an edge
// both a line and a cross) gives scNone.
TSolveResult CountSolutions(const TClueGrid& clues, const TKnownEdges& known, std::stop_token stop = {});

// The edges on which two answers differ (a line in one, crossed in the other), in the
// order of TLoopEdges: what the window shows to say where a clue is missing.
std::vector<TEdgePos> DifferingEdges(const TLoopEdges& a, const TLoopEdges& b);

} // namespace quarvel
