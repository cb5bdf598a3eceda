/*
 * Turns world points back into board positions, the reverse of ElemPoint. Both hit tests first
 * refuse non-finite or far-off points, then shift into lattice units, round, and check the range
 * before they return a hit.
 */
#include "board_geometry.h"

#include "core/checked_math.h"
#include "game.h"

#include <cmath>

namespace quarvel {

namespace {

int FloorToInt(double value)
{
    // The floor must come before the cast, which truncates toward zero: the centre of edge (2, 1)
    // gives b = -0.5, which has to become -1.
    return CheckedNarrow<int>(static_cast<long long>(std::floor(value)), "Hit test");
}

// Far outside any board: no hit, and no overflow in the formulas below.
bool Pickable(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) <= 1e6 && std::abs(y) <= 1e6;
}

} // namespace

TBoardGeometry::TBoardGeometry(int rowCount, int colCount)
    : rowCount_(rowCount)
    , colCount_(colCount)
{
}

TBoardGeometry::TBoardGeometry(const TGame& game)
    : TBoardGeometry(game.RowCount, game.ColCount)
{
}

TLatticePos TBoardGeometry::NearestElem(double x, double y) const
{
    return {
        RoundToInt32(y + rowCount_ + 1, "Lattice row"), RoundToInt32(x + colCount_ + 1, "Lattice column")};
}

std::optional<TLatticePos> TBoardGeometry::EdgeAt(double x, double y) const
{
    if (!Pickable(x, y)) return std::nullopt;
    const int R = rowCount_, C = colCount_;
    const int a = FloorToInt((C + x + y + R) / 2);
    const int b = FloorToInt((C + x - y - R) / 2);
    // Turns the diagonal stripes a and b back into row and column. On a 2 x 2 board (0.2, -0.9)
    // gives a = 1, b = 0, so edge (2, 3). Row + col is 2a + 3, always odd, so no dot or cell can
    // come out.
    const int row = a - b + 1, col = a + b + 2;
    if (row < 1 || row > 2 * R + 1 || col < 1 || col > 2 * C + 1) return std::nullopt;
    return TLatticePos {row, col};
}

std::optional<TLatticePos> TBoardGeometry::CellAt(double x, double y) const
{
    if (!Pickable(x, y)) return std::nullopt;
    const int j = RoundToInt32(colCount_ + x + 1, "Cell column") / 2;
    const int i = RoundToInt32(rowCount_ + y + 1, "Cell row") / 2;
    if (i < 1 || i > rowCount_ || j < 1 || j > colCount_) return std::nullopt;
    return TLatticePos {i, j};
}

} // namespace quarvel
