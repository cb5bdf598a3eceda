#pragma once

#include "core/errors.h"

#include <array>
#include <cstdint>

namespace quarvel {

using TGridIndex = int16_t; // -2..253
constexpr int kGridLow = -2;
constexpr int kGridHigh = 253;
constexpr int kGridSpan = kGridHigh - kGridLow + 1;
constexpr int kMaxCells = 125; // 2 * 125 + 2 = 252 is the last index a puzzle uses

// Element kinds
constexpr uint8_t gkBorder = 0;
constexpr uint8_t gkMasu = 1;
constexpr uint8_t gkYoko = 2;
constexpr uint8_t gkTate = 3;
constexpr uint8_t gkDot = 4;

// Edge states, the signed Value of gkYoko and gkTate
constexpr int8_t esCrossed = -1;
constexpr int8_t esBlank = 0;
constexpr int8_t esLine = 1;

// Weights of the 2-bit direction fields in a dot's Value
constexpr uint8_t dwUp = 64;
constexpr uint8_t dwDown = 16;
constexpr uint8_t dwLeft = 4;
constexpr uint8_t dwRight = 1;

constexpr uint8_t kNoClue = 4;
constexpr uint8_t kStopMark = 255;

struct TGridElem {
    uint8_t Kind = gkBorder;
    uint8_t Value = 0; // read by kind: clue, signed edge state or dot direction fields
    uint8_t Rest = 0;

    int8_t EdgeState() const { return static_cast<int8_t>(Value); }
    void SetEdgeState(int8_t state) { Value = static_cast<uint8_t>(state); }
    friend bool operator==(const TGridElem&, const TGridElem&) = default;
};

// The whole lattice, rows and columns -2..253; every access is range checked.
class TLattice {
public:
    TGridElem& operator()(int row, int col) { return cells_[Offset(row, col)]; }
    const TGridElem& operator()(int row, int col) const { return cells_[Offset(row, col)]; }
    // For a loop whose own bounds already keep row and col within kGridLow..kGridHigh.
    const TGridElem& Unchecked(int row, int col) const
    {
        return cells_[static_cast<size_t>(row - kGridLow) * kGridSpan + static_cast<size_t>(col - kGridLow)];
    }
    friend bool operator==(const TLattice&, const TLattice&) = default;

private:
    static size_t Offset(int row, int col)
    {
        CheckRange(row, kGridLow, kGridHigh, "Lattice row");
        CheckRange(col, kGridLow, kGridHigh, "Lattice column");
        return static_cast<size_t>(row - kGridLow) * kGridSpan + static_cast<size_t>(col - kGridLow);
    }

    std::array<TGridElem, kGridSpan * kGridSpan> cells_ {};
};

} // namespace quarvel
