#pragma once

#include "board/clue_grid.h"

#include <string>
#include <string_view>

namespace quarvel {

// Reads a puzzle as Simon Tatham's Loopy writes it for square grids ("sgt-loopy
// --generate"): "WxHt0:DESC" or just DESC with the size given. In DESC, row by row from
// the top-left, a digit is a clue and a letter a..z is a run of 1..26 cells without one.
// Throws ConvertError naming what is wrong.
TClueGrid ReadLoopyDescription(std::string_view text);
TClueGrid ReadLoopyDescription(std::string_view desc, int rows, int cols);

// The grid in the same notation, with its "WxHt0:" prefix.
std::string LoopyDescription(const TClueGrid& clues);

} // namespace quarvel
