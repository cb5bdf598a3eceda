#pragma once

#include "core/colors.h"

#include <array>

namespace quarvel {

// The colours the board is drawn in. The plain palette is the board's own; the clear one
// puts black lines on white and takes the rest from a set that stays apart for the common
// forms of colour blindness (blue against orange and vermilion, never red against green).
struct TBoardPalette {
    TColor Background;
    TColor Grid; // a blank edge; a crossed one shows the background
    TColor Line;
    TColor Traced; // the chain followed by the solved test
    // The lines of open trials, by nesting level from the first, repeating past the last.
    std::array<TColor, 4> TrialShades;
    TColor ClueOpen; // a clue that wants more lines
    TColor ClueMet;
    TColor Mistake;
    TColor Inside;
    TColor Outside;
    TColor HintMove;
    TColor HintWrong;
    TColor GuessChain; // the moves a hint's guess leads to, on the way to its contradiction
    friend bool operator==(const TBoardPalette&, const TBoardPalette&) = default;
};

constexpr TBoardPalette kPlainPalette {
    .Background = clGreen,
    .Grid = clLime,
    .Line = clBlue,
    .Traced = clRed,
    .TrialShades = {RGBColor(0, 255, 255), clWhite, RGBColor(255, 170, 210), RGBColor(190, 160, 255)},
    .ClueOpen = clYellow,
    .ClueMet = clNavy,
    .Mistake = clRed,
    .Inside = RGBColor(96, 168, 48), // light tints of the green, towards yellow and towards blue
    .Outside = RGBColor(0, 104, 104),
    .HintMove = RGBColor(255, 0, 255),
    .HintWrong = RGBColor(255, 128, 0),
    .GuessChain = RGBColor(0, 230, 230),
};

constexpr TBoardPalette kClearPalette {
    .Background = clWhite,
    .Grid = RGBColor(150, 150, 150),
    .Line = clBlack,
    .Traced = RGBColor(0, 114, 178),
    .TrialShades
    = {RGBColor(0, 158, 115), RGBColor(230, 159, 0), RGBColor(86, 180, 233), RGBColor(204, 121, 167)},
    .ClueOpen = clBlack,
    .ClueMet = RGBColor(128, 128, 128),
    .Mistake = RGBColor(213, 94, 0),
    .Inside = RGBColor(255, 221, 160),
    .Outside = RGBColor(200, 228, 250),
    .HintMove = RGBColor(170, 51, 119),
    .HintWrong = RGBColor(213, 94, 0),
    .GuessChain = RGBColor(0, 158, 115),
};

} // namespace quarvel
