#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quarvel {

// Where clues may stand: a symmetry of the board that the clue positions keep, as
// published puzzles keep one. The values follow the answer and need not repeat.
enum TSymmetry : int {
    syNone,
    syHalf, // a half turn about the middle
    syQuarter, // a quarter turn: square boards
    syMirrorX, // left and right swapped
    syMirrorY, // top and bottom swapped
    syMirrors, // both mirrors, and so the half turn
    syDiagonal, // the main diagonal: square boards
};
inline constexpr int kSymmetryCount = 7;

// The command line's names: none, half, quarter, mirror-x, mirror-y, mirrors, diagonal.
std::string_view SymmetryName(TSymmetry symmetry);
std::optional<TSymmetry> SymmetryNamed(std::string_view name);

// Whether a rows x cols board can have the symmetry: the quarter turn and the diagonal
// only on square boards.
bool SymmetryFits(TSymmetry symmetry, int rows, int cols);

struct TCellPos {
    int I = 0; // row, from 1 at the top
    int J = 0; // column, from 1 at the left
    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};

// The cells the symmetry maps `cell` to, with `cell` itself first, each once.
std::vector<TCellPos> SymmetryOrbit(TSymmetry symmetry, int rows, int cols, TCellPos cell);

// Every cell of the board in exactly one orbit, the orbits in row order of their first
// cell. RangeError when the symmetry does not fit the board.
std::vector<std::vector<TCellPos>> SymmetryOrbits(TSymmetry symmetry, int rows, int cols);

} // namespace quarvel
