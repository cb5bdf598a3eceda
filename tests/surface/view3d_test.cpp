#include "core/math_error.h"
#include "surface/my_image3.h"
#include "surface/view3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvel {
namespace {

constexpr double kEps = 1e-12;

void ExpectRot(const TRotation& rot, const TRotation& expected)
{
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(rot[i][k], expected[i][k], kEps) << "Rot[" << i << "][" << k << "]";
}

void ExpectVector(const TVector3& v, const TVector3& expected)
{
    EXPECT_NEAR(v.X, expected.X, kEps);
    EXPECT_NEAR(v.Y, expected.Y, kEps);
    EXPECT_NEAR(v.Z, expected.Z, kEps);
}

TView3D DefaultView()
{
    TView3D view;
    view.Init3D();
    return view;
}

const TRotation kIdentity {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

TEST(View3D, TheDefaultViewLooksDownZWithAThirdLengthObliqueZAxis)
{
    const TView3D view = DefaultView();
    ExpectRot(view.Rot, kIdentity);
    EXPECT_EQ(view.ProjCam, (TVector3 {kSqrt3, 1, 6}));
    const TProjection expected {{{1, 0}, {0, 1}, {-kSqrt3 / 6, -1.0 / 6}}};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 2; ++j)
            EXPECT_NEAR(view.Proj[k][j], expected[k][j], kEps);
    // One unit of world Z is drawn a third of a unit long, 30 degrees below the negative
    // horizontal axis.
    EXPECT_NEAR(std::hypot(view.Proj[2][0], view.Proj[2][1]), 1.0 / 3, kEps);
    EXPECT_NEAR(std::atan2(view.Proj[2][1], view.Proj[2][0]), -150 * M_PI / 180, kEps);
}

TEST(View3D, TheSurfaceStartsWithTheDefaultViewAndItsOwn2DMapping)
{
    const TMyImage3 surface(nullptr, QSize(40, 30));
    const TView3D expected = DefaultView();
    EXPECT_EQ(surface.Rot, expected.Rot);
    EXPECT_EQ(surface.Proj, expected.Proj);
    EXPECT_EQ(surface.Matrix, kIdentityMatrix);
    EXPECT_EQ(surface.Unit, 60);
}

TEST(View3D, LookingAlongXSkipsTheFirstRotation)
{
    TView3D view = DefaultView();
    view.SetViewDir(1, 0, 0);
    ExpectRot(view.Rot, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}});
    ExpectVector(view.ProjCam, {-6, 1, kSqrt3});
}

// Each rotation must build both new rows from the old ones; updating one row first and
// using it for the other is the classic slip, and a quarter turn shows it plainly.
TEST(View3D, PlaneRotationsUseTheOldRowsOnBothSides)
{
    const struct {
        void (TView3D::*rotate)(double, double);
        TRotation expected;
    } cases[] = {
        {&TView3D::RotateRows23, {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}}},
        {&TView3D::RotateRows31, {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}}},
        {&TView3D::RotateRows12, {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}},
    };
    for (const auto& c : cases) {
        TView3D view;
        view.Rot = kIdentity;
        (view.*c.rotate)(0, 1);
        ExpectRot(view.Rot, c.expected);
    }
}

TEST(View3D, AnUpDirectionAlongTheViewTurnsNothingAboutTheDepthAxis)
{
    TView3D view = DefaultView();
    view.SetUpDir(0, 0, 1);
    ExpectRot(view.Rot, kIdentity);

    // Off the axes: a parallel up direction leaves Rot as a zero one does.
    view.SetViewDir(0, 1, 1);
    view.SetUpDir(0, 0, 0);
    const TRotation withoutUp = view.Rot;
    view.SetUpDir(0, 2, 2);
    ExpectRot(view.Rot, withoutUp);
}

TEST(View3D, AProjectionDirectionInTheCameraPlaneGivesHugeSlopes)
{
    TView3D view = DefaultView();
    view.SetProjPoint(1, 0, 0);
    EXPECT_EQ(view.ProjCam.Z, 0);
    EXPECT_EQ(view.Proj[0][0], 1);
    EXPECT_EQ(view.Proj[1][1], 1);
    EXPECT_EQ(view.Proj[2][0], -1e20);
    EXPECT_EQ(view.Proj[2][1], -1e20);
}

TEST(View3D, RotationsAreRebuiltAndProjectionSettersLeaveThemAlone)
{
    TView3D view = DefaultView();
    view.SetViewDir(1, 2, 3);
    const TRotation turned = view.Rot;
    view.SetCenter3(5, -4, 2);
    view.SetProjPoint(-1, 7, 3);
    EXPECT_EQ(view.Rot, turned);
    view.SetViewDir(0, 0, 1);
    ExpectRot(view.Rot, kIdentity); // nothing of the earlier direction accumulates
}

TEST(View3D, AZeroViewDirectionIsAnErrorAndChangesNothing)
{
    TView3D view = DefaultView();
    EXPECT_THROW(view.SetViewDir(0, 0, 0), MathError);
    EXPECT_EQ(view.ViewDir, (TVector3 {0, 0, 1}));
}

// For any view and up direction: Rot is a proper rotation, it takes the view direction to
// the depth axis and the up direction into the upper half of the vertical axis, and the
// projection sends every point of the line through Center3 and ProjPoint to (0, 0).
TEST(View3D, HoldsItsInvariantsForAnyDirections)
{
    const TVector3 views[] = {{1, 2, 3}, {-0.3, 0.1, -2}, {0, -1, 0}, {5, 0, 0.001}, {-1, -1, -1}};
    const TVector3 ups[] = {{0, 1, 0}, {1, 0, 0}, {0.2, -0.7, 0.4}, {0, 0, -1}};
    for (const TVector3& d : views)
        for (const TVector3& up : ups) {
            TView3D view = DefaultView();
            view.SetCenter3(1, -2, 0.5);
            view.SetViewDir(d.X, d.Y, d.Z);
            view.SetUpDir(up.X, up.Y, up.Z);
            const TRotation& r = view.Rot;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    const double dot = r[i][0] * r[j][0] + r[i][1] * r[j][1] + r[i][2] * r[j][2];
                    EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-12);
                }
            const double det = r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1])
                - r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0])
                + r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
            EXPECT_NEAR(det, 1, 1e-12);
            const TVector3 c = view.Center3;
            ExpectVector(
                view.ToCamera(c.X + view.ViewDir.X, c.Y + view.ViewDir.Y, c.Z + view.ViewDir.Z), {0, 0, 1});
            const TVector3 upCam = view.ToCamera(c.X + up.X, c.Y + up.Y, c.Z + up.Z);
            EXPECT_NEAR(upCam.X, 0, 1e-12);
            EXPECT_GE(upCam.Y, -1e-12);

            const TVector3 dir {view.ProjPoint.X - c.X, view.ProjPoint.Y - c.Y, view.ProjPoint.Z - c.Z};
            for (const double t : {-2.0, 0.5, 3.0}) {
                const double along[3] = {t * dir.X, t * dir.Y, t * dir.Z};
                for (int j = 0; j < 2; ++j) {
                    const double plane = view.Proj[0][j] * along[0] + view.Proj[1][j] * along[1]
                        + view.Proj[2][j] * along[2];
                    EXPECT_NEAR(plane, 0, 1e-9);
                }
            }
        }
}

} // namespace
} // namespace quarvel
