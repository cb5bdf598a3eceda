#include "hit_test.h"

#include "core/errors.h"
#include "surface/pixel_math.h"

#include <cmath>

namespace quarvel {

namespace {

int FloorToInt(double value)
{
    return CheckedNarrow<int>(static_cast<long long>(std::floor(value)), "Hit test");
}

} // namespace

std::optional<TLatticeHit> EdgeAt(double x, double y, int R, int C)
{
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) return std::nullopt;
    const int a = FloorToInt((C + x + y + R) / 2);
    const int b = FloorToInt((C + x - y - R) / 2);
    const int row = a - b + 1, col = a + b + 2;
    if (row < 1 || row > 2 * R + 1 || col < 1 || col > 2 * C + 1) return std::nullopt;
    return TLatticeHit {row, col};
}

std::optional<TLatticeHit> CellAt(double x, double y, int R, int C)
{
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) return std::nullopt;
    const int j = RoundToInt32(C + x + 1, "Cell column") / 2;
    const int i = RoundToInt32(R + y + 1, "Cell row") / 2;
    if (i < 1 || i > R || j < 1 || j > C) return std::nullopt;
    return TLatticeHit {i, j};
}

} // namespace quarvel
