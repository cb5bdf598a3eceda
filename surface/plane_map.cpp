#include "plane_map.h"

#include "core/checked_math.h"
#include "core/errors.h"
#include "core/math_error.h"

#include <cmath>

namespace quarvel {

void TPlaneMap::MoveOrigin(int32_t dx, int32_t dy)
{
    const int32_t x = CheckedAdd<int32_t>(Origin.X, dx, "MoveOrigin");
    const int32_t y = CheckedAdd<int32_t>(Origin.Y, dy, "MoveOrigin");
    Origin = {x, y};
}

void TPlaneMap::ScaleAxes(double sx, double sy)
{
    for (double& m : Matrix[0])
        m *= sx;
    for (double& m : Matrix[1])
        m *= sy;
}

TWorldPoint TPlaneMap::ToWorld(int32_t sx, int32_t sy) const
{
    const double det = Matrix[0][0] * Matrix[1][1] - Matrix[0][1] * Matrix[1][0];
    if (Unit == 0) throw MathError("ToWorld: division by zero, Unit is 0");
    if (det == 0 || !std::isfinite(det)) throw MathError("ToWorld: the matrix has no inverse");
    const double a = CheckedSub32(sx, Origin.X, "ToWorld") / static_cast<double>(Unit) - Matrix[0][2];
    const double b = CheckedSub32(Origin.Y, sy, "ToWorld") / static_cast<double>(Unit) - Matrix[1][2];
    return {(Matrix[1][1] * a - Matrix[0][1] * b) / det, (Matrix[0][0] * b - Matrix[1][0] * a) / det};
}

} // namespace quarvel
