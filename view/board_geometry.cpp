#include "board_geometry.h"

#include "board/game.h"
#include "surface/pixel_math.h"

namespace quarvel {

TBoardGeometry::TBoardGeometry(int rowCount, int colCount)
    : rowCount_(rowCount)
    , colCount_(colCount)
{
}

TBoardGeometry::TBoardGeometry(const TGame& game)
    : TBoardGeometry(game.RowCount, game.ColCount)
{
}

TWorldPoint TBoardGeometry::ElemPoint(int row, int col) const
{
    // In 64 bits: nothing an int can hold overflows here.
    return {static_cast<double>(static_cast<long long>(col) - colCount_ - 1),
        static_cast<double>(static_cast<long long>(row) - rowCount_ - 1)};
}

TLatticePos TBoardGeometry::NearestElem(double x, double y) const
{
    return {
        RoundToInt32(y + rowCount_ + 1, "Lattice row"), RoundToInt32(x + colCount_ + 1, "Lattice column")};
}

} // namespace quarvel
