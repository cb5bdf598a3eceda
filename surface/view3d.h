#pragma once

#include <array>

namespace quarvel {

struct TVector3 {
    double X = 0;
    double Y = 0;
    double Z = 0;
    friend bool operator==(const TVector3&, const TVector3&) = default;
};

using TRotation = std::array<std::array<double, 3>, 3>; // row i is camera axis i
using TProjection = std::array<std::array<double, 2>, 3>; // per world axis: plane (u, v)

constexpr double kSqrt3 = 1.7320508075688772;

// The state of a 3-D view: a rotation from world to camera axes (0 horizontal, 1 vertical,
// 2 depth along the viewing direction), a centre, and a parallel oblique projection along
// ProjPoint - Center3 onto the camera plane. Pure arithmetic; the surface carries it.
class TView3D {
public:
    TProjection Proj {};
    TRotation Rot {};
    TVector3 Center3;
    TVector3 ProjPoint;
    TVector3 ProjCam; // camera coordinates of ProjPoint, from the last UpdateProjection
    TVector3 ViewDir; // unit length
    TVector3 UpDir; // as given, not normalised

    void Init3D();
    void SetViewDir(double a, double b, double c); // MathError for the zero vector
    void SetUpDir(double a, double b, double c);
    void SetCenter3(double x, double y, double z);
    void SetProjPoint(double x, double y, double z);
    void BuildRotation();
    void UpdateProjection();
    TVector3 ToCamera(double x, double y, double z) const;

    // Plane rotations of two rows of Rot, both new rows from the old ones. The names count
    // the camera axes from 1, Rot's indices from 0.
    void RotateRows23(double c, double s); // row1 := c row1 - s row2; row2 := s row1 + c row2
    void RotateRows31(double c, double s); // row2 := c row2 - s row0; row0 := s row2 + c row0
    void RotateRows12(double c, double s); // row0 := c row0 - s row1; row1 := s row0 + c row1

private:
    void RotatePair(int first, int second, double c, double s);
};

} // namespace quarvel
