#pragma once

#include "surface/plane_map.h"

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
class TBoardGeometry {
public:
    TBoardGeometry(int rowCount, int colCount);
    explicit TBoardGeometry(const TGame& game);

    TWorldPoint ElemPoint(int row, int col) const;
    // The lattice position nearest to a world point, halves to even; not range checked.
    TLatticePos NearestElem(double x, double y) const;

private:
    int rowCount_;
    int colCount_;
};

} // namespace quarvel
