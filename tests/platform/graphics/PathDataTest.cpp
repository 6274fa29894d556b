#include "platform/graphics/PathData.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::PathData;
using platform::PathSegment;
using platform::Rectangle;

namespace {

struct BoundsCase {
    const char* d;
    Rectangle expected;
};

void expectNear(const Rectangle& a, const Rectangle& e, double tol, const char* what)
{
    EXPECT_NEAR(a.x, e.x, tol) << what;
    EXPECT_NEAR(a.y, e.y, tol) << what;
    EXPECT_NEAR(a.width, e.width, tol) << what;
    EXPECT_NEAR(a.height, e.height, tol) << what;
}

} // namespace

TEST(PathData, BoundsOfEveryCommandKind)
{
    const BoundsCase cases[] = {
        {"M0 0 L10 0 L10 10 Z", {0, 0, 10, 10}},
        {"m10 10 l10 0 l0 10 z", {10, 10, 10, 10}},
        {"M5,5 H20 V30 H5 z", {5, 5, 15, 25}},
        {"M5 5 h15 v25 h-15 z", {5, 5, 15, 25}},
        // Implicit repeats: pairs after a move are lines.
        {"M0 0 10 0 10 10", {0, 0, 10, 10}},
        {"m0 0 10 0 0 10", {0, 0, 10, 10}},
        // Compact numbers: signs and dots separate values.
        {"M-5-5L.5.5", {-5, -5, 5.5, 5.5}},
        {"M1e1 0L2E1 1e-1", {10, 0, 10, 0.1}},
        // A cubic's box follows the curve, not its control points: peak at 0.75 * 40.
        {"M0 0 C0 40 100 40 100 0", {0, 0, 100, 30}},
        {"M0 0 c0 40 100 40 100 0", {0, 0, 100, 30}},
        // S reflects the previous control point: a symmetric wave.
        {"M0 0 C0 -40 50 -40 50 0 S100 40 100 0", {0, -30, 100, 60}},
        {"M0 0 c0 -40 50 -40 50 0 s50 40 50 0", {0, -30, 100, 60}},
        // Quadratic peak at half the control height.
        {"M0 0 Q50 40 100 0", {0, 0, 100, 20}},
        {"M0 0 q50 40 100 0", {0, 0, 100, 20}},
        {"M0 0 Q25 40 50 0 T100 0", {0, -20, 100, 40}},
        {"M0 0 q25 40 50 0 t50 0", {0, -20, 100, 40}},
        // Arcs: a half circle of radius 50 below the chord, and above with the other sweep.
        {"M0 0 A50 50 0 0 0 100 0", {0, 0, 100, 50}},
        {"M0 0 A50 50 0 0 1 100 0", {0, -50, 100, 50}},
        {"M0 0 a50 50 0 0 1 100 0", {0, -50, 100, 50}},
        // Radii too small for the chord are scaled up to just fit.
        {"M0 0 A10 10 0 0 0 100 0", {0, 0, 100, 50}},
        // Large arc of a radius-50 circle through (0,0) and (50,50): three quarters of the circle.
        {"M0 0 A50 50 0 1 0 50 50", {-50, 0, 100, 100}},
        // Flags written without separators.
        {"M0 0a50 50 0 1050 50", {-50, 0, 100, 100}},
        // A rotated ellipse arc: a half ellipse rx 50, ry 20 turned 90 degrees spans 0..100 in y.
        {"M0 0 A50 20 90 0 0 0 100", {-20, 0, 20, 100}},
        // After Z the current point is the subpath start; relative moves go from there.
        {"M10 10 l10 0 l0 10 z m5 5 l1 1", {10, 10, 10, 10}},
    };
    for (const auto& c : cases)
        expectNear(PathData::parse(c.d).bounds(), c.expected, 1e-3, c.d);
}

TEST(PathData, SmoothCurveAfterLineStartsAtCurrentPoint)
{
    // "S" after a line behaves like "C" with the first control at the current point.
    auto s = PathData::parse("M0 0 L0 0 S100 40 100 0").bounds();
    auto c = PathData::parse("M0 0 C0 0 100 40 100 0").bounds();
    expectNear(s, c, 1e-9, "S after L");
}

TEST(PathData, ArcsWithZeroRadiusOrSameEndpointsDegenerate)
{
    auto line = PathData::parse("M0 0 A0 10 0 0 0 10 10");
    ASSERT_EQ(line.segments().size(), 2u);
    EXPECT_EQ(line.segments()[1].kind, PathSegment::Kind::Line);
    auto none = PathData::parse("M5 5 A10 10 0 0 0 5 5");
    EXPECT_FALSE(none.hasGeometry());
}

TEST(PathData, LoneMoveHasNoGeometry)
{
    auto p = PathData::parse("M10 10");
    EXPECT_FALSE(p.hasGeometry());
    EXPECT_TRUE(p.bounds().isEmpty());
    EXPECT_TRUE(PathData::parse("").empty());
    EXPECT_TRUE(PathData::parse("  \n ").empty());
}

TEST(PathData, BadDataThrowsNamingTheOffset)
{
    const char* bad[] = {
        "L10 10",                // must start with a move
        "M10",                   // missing coordinate
        "M0 0 X 5",              // unknown command
        "M0 0 L10 10 Z 5",       // number after close
        "M0 0 A5 5 0 2 0 10 10", // flag must be 0 or 1
        "M0 0 L1e",              // an exponent needs digits
        "M0 0 L--1 2",
    };
    for (const char* d : bad) {
        try {
            PathData::parse(d);
            ADD_FAILURE() << "accepted: " << d;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("offset"), std::string::npos) << d;
        }
    }
}
