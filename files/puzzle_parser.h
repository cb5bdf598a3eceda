#pragma once

#include "board/clue_grid.h"
#include "core/errors.h"
#include "line_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

struct TNumber;

struct TParsedMove {
    int16_t Row = 0;
    int16_t Col = 0;
    int32_t Kind = 0; // as written; the replay goes by its low 8 bits
};

// A puzzle text that has been checked from its first line to its last, ready to be laid
// out on the board without a chance of failing halfway.
struct TParsedPuzzle {
    int Rows = 0;
    int Cols = 0;
    TClueGrid Clues;
    bool HasMoves = false; // read with moves, and the text goes on after the grid
    int32_t Seconds = 0;
    std::vector<TParsedMove> Moves;
};

// Checks a puzzle text and takes it apart. Every fault throws an error that names the
// text's source and the line (counted from 1): a size outside 1..125, a row line shorter
// than the puzzle is wide, and, read with moves, a number too large for 32 bits, a move line
// without digits where a number should be, or one that names no edge of the puzzle. A move
// line that ends early repeats its last number, as the number reading has it: "   1   2"
// reads as row 1, column 2, kind 2.
class TPuzzleParser {
public:
    TPuzzleParser(const TLineList& memo, bool withMoves)
        : memo_(memo)
        , withMoves_(withMoves)
    {
    }

    TParsedPuzzle Parse() const;

private:
    void ParseSize(TParsedPuzzle& puzzle) const;
    void ParseRows(TParsedPuzzle& puzzle) const;
    void ParseMovesHeader(TParsedPuzzle& puzzle, int32_t& count) const;
    void ParseMoves(TParsedPuzzle& puzzle, int32_t count) const;
    TParsedMove ParseMove(const TParsedPuzzle& puzzle, int index, int32_t k, int32_t count) const;
    // Raises `info` at line `index` of the text, with `what` in English.
    [[noreturn]] void Fail(int index, TErrorInfo info, const std::string& what, bool range) const;
    void CheckFits(int index, const TNumber& number) const;

    const TLineList& memo_;
    bool withMoves_;
};

} // namespace quarvel
