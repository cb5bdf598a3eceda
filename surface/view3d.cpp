#include "view3d.h"

#include "core/math_error.h"

#include <cmath>

namespace quarvel {

namespace {

// Below this a length counts as zero: the direction it would give is meaningless.
constexpr double kTiny = 1e-10;
// Slope used when the projection direction lies in the camera plane.
constexpr double kHugeSlope = 1e20;

double Dot(const std::array<double, 3>& row, const TVector3& v)
{
    return row[0] * v.X + row[1] * v.Y + row[2] * v.Z;
}

} // namespace

void TView3D::Init3D()
{
    SetViewDir(0, 0, 1);
    SetUpDir(0, 1, 0);
    SetCenter3(0, 0, 0);
    SetProjPoint(kSqrt3, 1, 6);
}

void TView3D::SetViewDir(double a, double b, double c)
{
    const double length = std::sqrt(a * a + b * b + c * c);
    if (length == 0 || !std::isfinite(length)) throw MathError("SetViewDir: the direction has no length");
    ViewDir = {a / length, b / length, c / length};
    BuildRotation();
}

void TView3D::SetUpDir(double a, double b, double c)
{
    UpDir = {a, b, c};
    BuildRotation();
}

void TView3D::SetCenter3(double x, double y, double z)
{
    Center3 = {x, y, z};
    UpdateProjection();
}

void TView3D::SetProjPoint(double x, double y, double z)
{
    ProjPoint = {x, y, z};
    UpdateProjection();
}

void TView3D::BuildRotation()
{
    Rot = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const double d1 = ViewDir.X, d2 = ViewDir.Y, d3 = ViewDir.Z;
    const double h = std::sqrt(d3 * d3 + d2 * d2);
    if (h > kTiny) RotateRows23(d3 / h, d2 / h); // Rot ViewDir = (d1, 0, h)
    RotateRows31(h, -d1); // Rot ViewDir = (0, 0, 1)
    const double p = Dot(Rot[0], UpDir);
    const double q = Dot(Rot[1], UpDir);
    const double k = std::sqrt(q * q + p * p);
    if (k > kTiny) RotateRows12(q / k, p / k); // UpDir onto the positive vertical axis
    UpdateProjection();
}

void TView3D::UpdateProjection()
{
    ProjCam = ToCamera(ProjPoint.X, ProjPoint.Y, ProjPoint.Z);
    double a = kHugeSlope, b = kHugeSlope;
    if (std::abs(ProjCam.Z) >= kTiny) {
        a = ProjCam.X / ProjCam.Z;
        b = ProjCam.Y / ProjCam.Z;
    }
    for (int k = 0; k < 3; ++k)
        Proj[k] = {Rot[0][k] - a * Rot[2][k], Rot[1][k] - b * Rot[2][k]};
}

TVector3 TView3D::ToCamera(double x, double y, double z) const
{
    const TVector3 d {x - Center3.X, y - Center3.Y, z - Center3.Z};
    return {Dot(Rot[0], d), Dot(Rot[1], d), Dot(Rot[2], d)};
}

void TView3D::RotateRows23(double c, double s)
{
    RotatePair(1, 2, c, s);
}
void TView3D::RotateRows31(double c, double s)
{
    RotatePair(2, 0, c, s);
}
void TView3D::RotateRows12(double c, double s)
{
    RotatePair(0, 1, c, s);
}

void TView3D::RotatePair(int first, int second, double c, double s)
{
    for (int k = 0; k < 3; ++k) {
        const double a = Rot[first][k], b = Rot[second][k];
        Rot[first][k] = c * a - s * b;
        Rot[second][k] = s * a + c * b;
    }
}

} // namespace quarvel
