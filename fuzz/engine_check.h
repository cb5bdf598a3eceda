#pragma once

#include "board/game.h"

#include <string>

namespace quarvel::fuzz {

// What a fuzz target found wrong: printed with the input's size and the process aborted,
// so that libFuzzer keeps the input and the corpus replay test fails on it.
[[noreturn]] void Fault(const std::string& what);

inline void Require(bool holds, const std::string& what)
{
    if (!holds) Fault(what);
}

// The first broken invariant of a board in play, or "" when there is none: each dot's
// fields are its edges' states + 1, no dot has more than two lines, each cell's and border
// element's Rest is its wanted count less the lines beside it, LineCount and MetCount count
// what the lattice holds, ClueCount counts the clues 1..3, and the history holds only moves
// of edges of the puzzle.
std::string EngineFault(const TGame& game);

bool SameBoard(const TLattice& a, const TLattice& b);

// Copies everything a read may change and GameDifference compares; a whole TGame is close
// to a megabyte, most of it history and trace entries beyond their counts.
void CopyGame(TGame& to, const TGame& from);

// The first thing a read may change that differs between the two games, or "".
std::string GameDifference(const TGame& a, const TGame& b);

// Whether the lines of the lattice form exactly one closed loop, found without the
// engine's own tracing: every dot meets 0 or 2 lines and the lines are connected.
bool LinesFormOneLoop(const TGame& game);

} // namespace quarvel::fuzz
