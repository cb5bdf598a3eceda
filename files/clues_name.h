#pragma once

#include "board/clue_grid.h"

#include <cstdint>
#include <string>

namespace quarvel {

// What a puzzle's name starts with when it comes from a code (pasted, dropped).
constexpr const char* kPastedNamePrefix = "QuarvelP";

// What a generated puzzle's name starts with: "Quarvel", the letter of its size as New
// names an empty board of that size ("G" 15 x 25, "H" 31 x 45, "S" 50 x 64, none for
// 10 x 10 and any other size), and "A", so that it never reads as New's own name.
std::string GeneratedNamePrefix(int rows, int cols);

// The name of a puzzle drawn from its size and clues: `prefix` and 11 characters of base 32
// (digits and upper-case letters without I, L, O and U) holding 55 bits of their hash. The
// same clues always give the same name, so a puzzle brought in again finds its own record
// and answer file; with a prefix of at most 9 characters the name fits the 20 characters of
// a record line. It holds neither "_" nor ".", where a file's name is cut back to the
// puzzle's. Another `salt` gives another name for the same clues.
std::string CluesName(const std::string& prefix, const TClueGrid& clues, uint32_t salt = 0);

// CluesName of the clues that no puzzle file of `folder` already uses for other clues:
// NAME.txt, NAME_.txt and NAME_Kotae.txt hold the same clues or none is there. A taken
// name (other clues, or a file that cannot be read as a puzzle) moves on to the next salt.
std::string FreeCluesName(const std::string& folder, const std::string& prefix, const TClueGrid& clues);

} // namespace quarvel
