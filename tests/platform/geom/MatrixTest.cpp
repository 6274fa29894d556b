/*
 * Maps a point through several matrices and back with toLocal, which must restore it, or return
 * false and leave the output alone when the matrix cannot be inverted.
 */
#include "platform/geom/Matrix.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(MatrixToLocal, UndoesTheTransformOrLeavesThePointWhenItCannot)
{
    struct Case {
        const char* what;
        Matrix m;
        bool undone;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Scaling x by 0 sends every x to 0, so the 3 is lost and no inverse can recover it.
    const Case cases[] = {
        {"identity", Matrix::identity(), true},
        {"moved, scaled and turned", Matrix(2, 0.5, -0.25, 3, 40, -7), true},
        {"squashed flat", Matrix::scaling(0, 1), false},
        {"infinite scale", Matrix::scaling(inf, 1), false},
    };
    for (const auto& c : cases) {
        const Point local{3, -4};
        const Point seen = c.m.transformPoint(local);
        // A value no case produces, so a failed call that still writes to the output shows.
        Point out{99, 99};
        EXPECT_EQ(c.m.toLocal(seen, out), c.undone) << c.what;
        if (c.undone) {
            EXPECT_NEAR(out.x, local.x, 1e-12) << c.what;
            EXPECT_NEAR(out.y, local.y, 1e-12) << c.what;
        } else {
            EXPECT_EQ(out.x, 99) << c.what;
            EXPECT_EQ(out.y, 99) << c.what;
        }
    }
}

} // namespace
} // namespace platform
