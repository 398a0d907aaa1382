// The plane-geometry routines: each one's ordinary result and its edge cases,
// as tables.
#include "geometry/line_lib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace geometry::LineLib;

namespace {

// Runs the LineLib functions over tables of named rows, one row per ordinary result or edge case.
// A loop passes a row's inputs to the function and compares the outcome with the row's figures;
// SCOPED_TRACE puts the row's name into a failure, and EXPECT lets the later rows run after one
// fails. Functions that answer through reference arguments get preset values first, so a result
// that was written can be told from one that was not. The tests share nothing but the two
// constants here.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(LineLibDistance, Table) {
  struct Case {
    const char* name;
    // A double could not hold the 1e4000L of the last row, nor the square of 3e300.
    long double x1, y1, x2, y2;
    long double expected;
  };
  const std::vector<Case> cases = {
      {"3-4-5", 3, 4, 0, 0, 5},
      {"a point to itself", 12.5L, -7, 12.5L, -7, 0},
      {"negative coordinates", -1, -1, 2, 3, 5},
      // Squares of doubles near their maximum still fit the extended range.
      {"beyond the double range when squared", 0, 0, 3e300L, 4e300L, 5e300L},
      {"an infinite operand gives 0", kInf, 0, 0, 0, 0},
      {"a NaN operand gives 0", kNaN, 0, 0, 0, 0},
      {"infinities that cancel give 0", kInf, 0, kInf, 0, 0},
      {"overflow of the extended range gives 0", 0, 0, 1e4000L, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long double d = Distance(c.x1, c.y1, c.x2, c.y2);
    // Checking the ratio makes 1e-15 a relative tolerance, as strict for 5e300 as for 5. An
    // expected 0 cannot be the divisor, so the result is then divided by 1 and compared with 0
    // itself.
    EXPECT_NEAR(static_cast<double>(d / (c.expected == 0 ? 1 : c.expected)),
                c.expected == 0 ? 0.0 : 1.0, 1e-15);
  }
}

TEST(LineLibDistance, KeepsExtendedPrecision) {
  // 2^32 + 1 squared needs 65 bits: a double would lose the +1.
  const long double big = 4294967296.0L;
  EXPECT_EQ(Distance(0, 0, big + 1, 0), big + 1);
}

TEST(LineLibApproxEqual, AbsoluteTolerance) {
  struct Case {
    const char* name;
    double a, b;
    bool expected;
  };
  // Rows at the limit start from 0.0 so that no rounding blurs the difference: 1e-12 itself must
  // pass, which makes the comparison inclusive. Two equal infinities fail because inf - inf is
  // NaN.
  const std::vector<Case> cases = {
      {"equal", 1.0, 1.0, true},
      {"1e-13 apart", 1.0, 1.0 + 1e-13, true},
      {"exactly the tolerance", 0.0, 1e-12, true},
      {"twice the tolerance", 0.0, 2e-12, false},
      // Not relative: a tiny difference between big numbers is still too big.
      {"large values", 1e6, 1e6 + 1e-6, false},
      {"order does not matter", 2e-12, 0.0, false},
      {"NaN", kNaN, kNaN, false},
      {"infinities", kInf, kInf, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ApproxEqual(c.a, c.b), c.expected);
  }
}

TEST(LineLibCircumcenter, Table) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, x3, y3;
    double cx, cy;  // expected (the preset when nothing is written)
  };
  const std::vector<Case> cases = {
      {"right angle at the origin", 0, 0, 4, 0, 0, 4, 2, 2},
      {"order of the vertices", 0, 4, 0, 0, 4, 0, 2, 2},
      {"isosceles", 105, 405, 263, 203, 420, 405, 262.5, 365.40099009900990},
      {"collinear: nothing written", 0, 0, 1, 1, 2, 2, 7, 8},
      {"coincident: nothing written", 3, 3, 3, 3, 3, 3, 7, 8},
      {"two equal points: nothing written", 0, 0, 0, 0, 5, 1, 7, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No row has (7, 8) as its true centre, so finding it afterwards proves that the function left
    // both outputs alone.
    double cx = 7;
    double cy = 8;
    Circumcenter(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, cx, cy);
    EXPECT_NEAR(cx, c.cx, 1e-9);
    EXPECT_NEAR(cy, c.cy, 1e-9);
  }
}

TEST(LineLibCircumcenter, NearlyCollinearIsStillACircle) {
  // No tolerance: a tiny but nonzero area gives a far centre.
  double cx = 7;
  double cy = 8;
  // The centre is (1, cy) with 1 + cy² = (cy - 1e-9)², which gives cy of about -5e8. The bound
  // below is loose because the exact figure hangs on a tiny divisor.
  Circumcenter(0, 0, 1, 1e-9, 2, 0, cx, cy);
  EXPECT_DOUBLE_EQ(cx, 1.0);
  EXPECT_LT(cy, -1e8);
}

TEST(LineLibIncenter, Table) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, x3, y3;
    double ix, iy;
  };
  // Each vertex is weighted by the length of the opposite side. For 3-4-5 the weights are 5, 3 and
  // 4, so x = 3 * 4 / 12 = 1 and y = 4 * 3 / 12 = 1. Coincident points make all the weights 0 and
  // must still give the shared point, not 0 / 0.
  const std::vector<Case> cases = {
      {"3-4-5 triangle", 0, 0, 4, 0, 0, 3, 1, 1},
      {"the window's first triangle", 105, 405, 263, 203, 420, 405, 262.807443, 328.086274},
      // On a segment the weights put the centre on the middle point.
      {"apex on the base", 105, 405, 263, 405, 420, 405, 263, 405},
      {"coincident points", 5, 6, 5, 6, 5, 6, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double ix = 0;
    double iy = 0;
    Incenter(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, ix, iy);
    EXPECT_NEAR(ix, c.ix, 1e-5);
    EXPECT_NEAR(iy, c.iy, 1e-5);
  }
}

TEST(LineLibPointSegmentDistance, Table) {
  struct Case {
    const char* name;
    double px, py, ax, ay, bx, by;
    double expected;
  };
  // Past an end the distance runs to that end, not to the extended line: (-3, 4) is 4 from the
  // line but 5 from A. The inradius row ties in with the incentre table, since 405 - 328.086274 is
  // also 76.913726.
  const std::vector<Case> cases = {
      {"projection inside", 5, 7, 0, 0, 10, 0, 7},
      {"nearest end A", -3, 4, 0, 0, 10, 0, 5},
      {"nearest end B", 13, 4, 0, 0, 10, 0, 5},
      {"degenerate segment", 3, 4, 0, 0, 0, 0, 5},
      {"ends equal within the tolerance", 3, 4, 0, 0, 1e-13, -1e-13, 5},
      {"point on the segment", 4, 2, 0, 0, 8, 4, 0},
      {"slanted segment", 0, 10, -10, 0, 10, 0, 10},
      {"projection exactly on an end", 0, 3, 0, 0, 10, 0, 3},
      {"the window's inradius", 262.807443, 328.086274, 105, 405, 263, 203, 76.913726},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(PointSegmentDistance(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.expected, 1e-5);
  }
}

TEST(LineLibPerpendicularFoot, DirectionCarriesTheExtraPixel) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, px, py;
    double fx, fy;
  };
  // The order of the ends matters, as the extra one is added after subtracting: 420 to 105 gives
  // direction (-314, 1), while 105 to 420 would give (316, 1), a different line.
  const std::vector<Case> cases = {
      // Direction (10, 0): the horizontal through the origin, not the line
      // through (9, -1).
      {"direction one more on each axis", 0, 0, 9, -1, 5, 7, 5, 0},
      // Direction (11, 1), t = 62 / 122.
      {"not the plain difference", 0, 0, 10, 0, 5, 7, 11 * 62.0 / 122, 62.0 / 122},
      {"base of the window's triangle", 420, 405, 105, 405, 262.5, 365.40099009900990, 262.628,
       405.501},
      {"left side", 263, 203, 105, 405, 262.5, 365.40099009900990, 184.221, 304.860},
      {"right side", 420, 405, 263, 203, 262.5, 365.40099009900990, 341.612, 304.000},
      {"point on the line is its own foot", 0, 0, 9, -1, 3, 0, 3, 0},
      // (x2, y2) = (x1 - 1, y1 - 1) leaves no direction: the foot is (x1, y1).
      {"zero direction", 4, 5, 3, 4, 100, -50, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // NaN fails any EXPECT_NEAR, so both outputs must be written in every row, the one without a
    // direction included.
    double fx = kNaN;
    double fy = kNaN;
    PerpendicularFoot(c.x1, c.y1, c.x2, c.y2, c.px, c.py, fx, fy);
    EXPECT_NEAR(fx, c.fx, 1e-3);
    EXPECT_NEAR(fy, c.fy, 1e-3);
  }
}

}  // namespace
