#pragma once

#include "core/checked_math.h"
#include "core/world_point.h"

#include <array>
#include <cstdint>

namespace quarvel {

// A pixel of the canvas: x to the right, y downward, (0, 0) at the top-left corner.
struct TPixel {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPixel&, const TPixel&) = default;
};

struct TWorldSegment {
    TWorldPoint From;
    TWorldPoint To;
};

// Row 0 gives the horizontal output u, row 1 the vertical output v (growing upward):
// u = M[0][0] X + M[0][1] Y + M[0][2], v = M[1][0] X + M[1][1] Y + M[1][2].
using TMatrix23 = std::array<std::array<double, 3>, 2>;

constexpr TMatrix23 kIdentityMatrix {{{1, 0, 0}, {0, 1, 0}}};

// The mapping between world points and canvas pixels: pixel = Origin + Unit * (u, -v),
// rounded to the nearest pixel with halves to even. Plain arithmetic, no drawing, so the
// surface widget inherits it and tests use it on its own.
class TPlaneMap {
public:
    TPixel Origin;
    int32_t Unit = 60;
    TMatrix23 Matrix = kIdentityMatrix;

    void SetOrigin(int32_t x, int32_t y) { Origin = {x, y}; }
    void MoveOrigin(int32_t dx, int32_t dy); // OverflowError leaves Origin as it was
    void SetUnit(int32_t unit) { Unit = unit; }
    void ResetMatrix() { Matrix = kIdentityMatrix; }
    void ScaleAxes(double sx, double sy);

    TPixel ToScreen(double x, double y) const; // RangeError beyond 32 bits; inline, below
    TWorldPoint ToWorld(int32_t sx, int32_t sy) const; // MathError for Unit 0 or a singular matrix
};

// Every point drawn passes here, several times per lattice element.
inline TPixel TPlaneMap::ToScreen(double x, double y) const
{
    const double u = Matrix[0][0] * x + Matrix[0][1] * y + Matrix[0][2];
    const double v = Matrix[1][0] * x + Matrix[1][1] * y + Matrix[1][2];
    return {RoundToInt32(Unit * u + Origin.X, "ToScreen x"), RoundToInt32(Origin.Y - Unit * v, "ToScreen y")};
}

} // namespace quarvel
