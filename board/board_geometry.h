#pragma once

#include "core/world_point.h"

#include <optional>

namespace quarvel {

class TGame;

struct TLatticePos {
    int Row = 0;
    int Col = 0;
    friend bool operator==(const TLatticePos&, const TLatticePos&) = default;
};

// World coordinates of the board. With R rows and C columns of cells the lattice element
// (r, c) lies at (c - C - 1, r - R - 1): the board's middle is (0, 0), X grows to the
// right, Y downward, neighbouring elements are one unit apart and a cell is 2 x 2 units.
// The renderer draws by it and the mouse handling picks by it.
class TBoardGeometry {
public:
    TBoardGeometry(int rowCount, int colCount);
    explicit TBoardGeometry(const TGame& game);

    // Inline: the board's redraw asks it for every element.
    TWorldPoint ElemPoint(int row, int col) const
    {
        // In 64 bits: nothing an int can hold overflows here.
        return {static_cast<double>(static_cast<long long>(col) - colCount_ - 1),
            static_cast<double>(static_cast<long long>(row) - rowCount_ - 1)};
    }
    // The lattice position nearest to a world point, halves to even; not range checked.
    TLatticePos NearestElem(double x, double y) const;

    // The edge whose diamond (|X - Xc| + |Y - Yc| < 1 around its centre) holds the world
    // point; none outside the puzzle. A point on a diamond's border goes where the floor
    // puts it.
    std::optional<TLatticePos> EdgeAt(double x, double y) const;

    // The cell under a world point as cell indices (row i, column j counted from 1): the
    // nearest lattice column halved, so a cell reaches a quarter cell into its right
    // neighbour.
    std::optional<TLatticePos> CellAt(double x, double y) const;

private:
    int rowCount_;
    int colCount_;
};

} // namespace quarvel
