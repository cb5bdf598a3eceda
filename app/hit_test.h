#pragma once

#include <optional>

namespace quarvel {

struct TLatticeHit {
    int Row = 0;
    int Col = 0;
    bool operator==(const TLatticeHit&) const = default;
};

// The edge whose diamond (|X - Xc| + |Y - Yc| < 1 around its centre) holds the world point;
// none outside the puzzle. A point on a diamond's border goes where the floor puts it.
std::optional<TLatticeHit> EdgeAt(double x, double y, int rowCount, int colCount);

// The cell under a world point as cell indices (row i, column j counted from 1): the
// nearest lattice column halved, so a cell reaches a quarter cell into its right neighbour.
std::optional<TLatticeHit> CellAt(double x, double y, int rowCount, int colCount);

} // namespace quarvel
