// The footprint of the ellipse in a box w × h, taken straight from the walk:
// the rows known for small circles and skinny boxes, the degenerate boxes,
// and circles far larger than the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "graph/raster_canvas.h"
#include "graph/raster_canvas_internal.h"

namespace graph::raster {
namespace {

// The columns [left, right] of one row; empty when left > right.
struct Span {
  i64 left = 1;
  i64 right = 0;
  friend bool operator==(Span, Span) = default;
  friend std::ostream& operator<<(std::ostream& out, Span s) {
    if (s.left > s.right) return out << "empty";
    return out << "[" << s.left << ", " << s.right << "]";
  }
};
constexpr Span kEmpty{};

// The footprint of a w × h box, one span per box row in box columns,
// unfolded from the quadrant rows the walk visits.
std::vector<Span> footprintRows(i64 w, i64 h) {
  std::vector<Span> rows(static_cast<std::size_t>(std::max<i64>(h, 0)));
  const i64 A = w - 1;
  const i64 B = h - 1;
  const i64 K = B / 2;
  i64 nextK = 0;
  visitEllipseFootprint(w, h, [&](i64 k, i64 x) {
    EXPECT_EQ(k, nextK++) << "quadrant rows come in order from the middle, each once";
    EXPECT_LE(k, K) << "row beyond the box";
    EXPECT_TRUE(x >= 0 && x <= A && (A - x) % 2 == 0) << "half-width " << x << " in row " << k;
    if (k > K || x < 0 || x > A) return false;
    const Span span{(A - x) / 2, (A + x) / 2};
    rows[static_cast<std::size_t>(K - k)] = span;
    rows[static_cast<std::size_t>(B - K + k)] = span;
    return true;
  });
  return rows;
}

struct FootprintCase {
  std::string name;
  i64 w;
  i64 h;
  // The rows from the top one down to the middle one, as columns relative to
  // the box's centre pixel (w/2, h/2); the rows below the middle mirror them.
  std::vector<Span> upper;
};

void PrintTo(const FootprintCase& c, std::ostream* out) {
  *out << c.name << " (" << c.w << " x " << c.h << ")";
}

class KnownFootprint : public ::testing::TestWithParam<FootprintCase> {};

TEST_P(KnownFootprint, HasTheStatedRows) {
  const FootprintCase& c = GetParam();
  const i64 rowCount = std::max<i64>(c.h, 0);
  ASSERT_EQ(static_cast<i64>(c.upper.size()), (rowCount + 1) / 2) << "the case lists every row";
  std::vector<Span> expected(static_cast<std::size_t>(rowCount));
  for (std::size_t i = 0; i < c.upper.size(); ++i) {
    const Span s = c.upper[i];
    const Span inBox = s == kEmpty ? kEmpty : Span{s.left + c.w / 2, s.right + c.w / 2};
    expected[i] = inBox;
    expected[static_cast<std::size_t>(rowCount) - 1 - i] = inBox;
  }
  const std::vector<Span> rows = footprintRows(c.w, c.h);
  for (std::size_t y = 0; y < expected.size(); ++y)
    EXPECT_EQ(rows[y], expected[y])
        << "box row " << y << " (" << static_cast<i64>(y) - c.h / 2 << " from the centre)";
}

const std::vector<FootprintCase> kKnownFootprints = {
    // Circles Ellipse(cx − r, cy − r, cx + r, cy + r).
    {"circle_r1", 2, 2, {{-1, 0}}},
    {"circle_r2", 4, 4, {{-1, 0}, {-2, 1}}},
    {"circle_r3", 6, 6, {{-1, 0}, {-2, 1}, {-3, 2}}},
    {"circle_r4", 8, 8, {{-2, 1}, {-3, 2}, {-4, 3}, {-4, 3}}},
    {"circle_r5", 10, 10, {{-2, 1}, {-3, 2}, {-4, 3}, {-5, 4}, {-5, 4}}},
    {"circle_r10",
     20,
     20,
     {{-3, 2}, {-5, 4}, {-6, 5}, {-7, 6}, {-8, 7}, {-9, 8}, {-9, 8}, {-10, 9}, {-10, 9}, {-10, 9}}},
    // Skinny ellipses leave their top and bottom rows empty.
    {"skinny_3x8", 3, 8, {kEmpty, {0, 0}, {-1, 1}, {-1, 1}}},
    {"skinny_4x7", 4, 7, {kEmpty, {-1, 0}, {-2, 1}, {-2, 1}}},
    // An even width: the two middle columns go on upwards past the end
    // of the walk while they stay inside the curve.
    {"skinny_4x13", 4, 13, {kEmpty, {-1, 0}, {-1, 0}, {-2, 1}, {-2, 1}, {-2, 1}, {-2, 1}}},
    // A flat box whose first step up is as close to the curve as the
    // step left, and takes the diagonal.
    {"flat_7x4", 7, 4, {{-2, 2}, {-3, 3}}},
    // No area, or a single pixel: nothing.
    {"width_0", 0, 5, {kEmpty, kEmpty, kEmpty}},
    {"height_0", 5, 0, {}},
    {"reversed_width", -3, 4, {kEmpty, kEmpty}},
    {"one_pixel", 1, 1, {kEmpty}},
    // Two pixels thin or less: the whole box.
    {"width_1", 1, 5, {{0, 0}, {0, 0}, {0, 0}}},
    {"width_2", 2, 7, {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}},
    {"height_1", 2, 1, {{-1, 0}}},
    {"height_2", 7, 2, {{-3, 3}}},
    {"width_1_height_2", 1, 2, {{0, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Boxes, KnownFootprint, ::testing::ValuesIn(kKnownFootprints),
                         [](const ::testing::TestParamInfo<FootprintCase>& info) {
                           return info.param.name;
                         });

// Circles far larger than the canvas take the same walk: no row is left
// empty, and every row ends within half a pixel of the true circle of radius
// A/2 about the box's centre, up to a box of 2^22 pixels, where G near the
// curve no longer fits in 64 bits.
TEST(EllipseFootprint, LargeCirclesEndEveryRowWithinHalfAPixelOfTheCircle) {
  for (const i64 w : {20, 21, 2000, 2001, 6000, 6001, 2 * 65486, 2 * 65486 + 1, 1 << 22}) {
    SCOPED_TRACE("box " + std::to_string(w) + " x " + std::to_string(w));
    const i64 A = w - 1;
    i64 rows = 0;
    long double worst = 0;
    visitEllipseFootprint(w, w, [&](i64 k, i64 x) {
      const long double X = static_cast<long double>(x);
      const long double Y = 2.0L * static_cast<long double>(k) + static_cast<long double>(A & 1);
      worst =
          std::max(worst, std::fabs(std::sqrt(X * X + Y * Y) - static_cast<long double>(A)) / 2);
      ++rows;
      return true;
    });
    EXPECT_EQ(rows, A / 2 + 1);
    EXPECT_LE(worst, 0.5L);
  }
}

// Ellipse(200 − 65486, 200 − 65486, 200 + 65486, 200 + 65486) on a 640 × 480
// bitmap: every pixel of the bitmap and each of its 4-neighbours lies in the
// footprint, so the outline is entirely off the bitmap and a brush fills all
// of it.
TEST(EllipseFootprint, HugeCircleCoversTheBitmapWithItsInterior) {
  constexpr i64 kRadius = 65486;
  constexpr i64 kLeft = 200 - kRadius;  // the box's left and top
  const std::vector<Span> rows = footprintRows(2 * kRadius, 2 * kRadius);
  for (i64 y = -1; y <= 480; ++y) {
    const Span s = rows[static_cast<std::size_t>(y - kLeft)];
    EXPECT_TRUE(s.left + kLeft <= -1 && s.right + kLeft >= 640) << "bitmap row " << y << ": " << s;
  }
}

// The walk takes its steps in 64-bit arithmetic while G and its changes fit
// and hands over to 128 bits where they no longer do. The rows must be those
// of the walk taken wholly in 128 bits, from G as defined: for boxes on both
// sides of 2^15 pixels (where the 64-bit steps start checking their room),
// for the lessons' largest circle, for one too large to start in 64 bits at
// all, and for boxes that hand over partway (the last five; in the last
// three, long and flat, G near the top outgrows what 64 bits hold, so a walk
// that stayed in 64 bits would go wrong there).
TEST(EllipseFootprint, SixtyFourBitStepsGiveTheRowsOfTheWalkIn128Bits) {
  const auto rowsIn128Bits = [](i64 w, i64 h) {
    const i64 A = w - 1;
    const i64 B = h - 1;
    const i128 a2 = static_cast<i128>(A) * A;
    const i128 b2 = static_cast<i128>(B) * B;
    const auto G = [&](i128 X, i128 Y) { return b2 * X * X + a2 * Y * Y - a2 * b2; };
    QuadrantWalk<i128> walk;
    walk.X = A;
    walk.Y = B & 1;
    walk.G = G(walk.X, walk.Y);
    walk.leftDelta = G(walk.X - 2, walk.Y) - walk.G;
    walk.upDelta = G(walk.X, walk.Y + 2) - walk.G;
    std::vector<i64> rows{A};
    auto row = [&](i64, i64 x) {
      rows.push_back(x);
      return true;
    };
    stepQuadrantWalk<i128, false>(A, B, a2, b2, walk, row);
    return rows;
  };
  const std::pair<i64, i64> boxes[] = {
      {32768, 32768},
      {32769, 32769},
      {32769, 3},
      {3, 32769},
      {46342, 46341},
      {2 * 65486, 2 * 65486},
      {2 * 65486 + 1, 2 * 65486},
      {1 << 20, 1 << 20},
      {2097153, 65537},
      {800001, 500001},
      {(1 << 22) + 1, (1 << 17) + 1},
      {(1 << 23) + 1, (1 << 16) + 1},
      {(1 << 24) + 1, 40001},
  };
  for (const auto& [w, h] : boxes) {
    std::vector<i64> rows;
    visitEllipseFootprint(w, h, [&](i64, i64 x) {
      rows.push_back(x);
      return true;
    });
    EXPECT_EQ(rows, rowsIn128Bits(w, h)) << w << " x " << h;
  }
}

// The walk stops as soon as the row visitor says so: the canvas asks only for
// the rows it can show.
TEST(EllipseFootprint, StopsWhenTheVisitorSaysSo) {
  for (const auto& [w, h] : {std::pair<i64, i64>{2 * 65486, 2 * 65486}, {2, 40}}) {
    std::vector<i64> visited;
    visitEllipseFootprint(w, h, [&](i64 k, i64) {
      visited.push_back(k);
      return k < 3;
    });
    EXPECT_EQ(visited, (std::vector<i64>{0, 1, 2, 3})) << w << " x " << h;
  }
}

// The canvas paints the footprint: the pixels with a 4-neighbour outside it
// with the pen, the others with the brush, whether a box is small (the dots
// that mark points come by the hundred, and are drawn the quick way) or not,
// with or without pen and brush, inside the image or cut by any of its edges.
TEST(EllipseFootprint, CanvasPaintsItsOutlineWithThePenAndTheRestWithTheBrush) {
  constexpr int kCanvasWidth = 26;
  constexpr int kCanvasHeight = 22;
  constexpr ColorRef kPen = rgbToColorRef(0xFFFFFF);
  constexpr ColorRef kBrush = rgbToColorRef(0xFF0000);
  for (i64 w = 1; w <= 20; ++w) {
    for (i64 h = 1; h <= 20; ++h) {
      const std::vector<Span> rows = footprintRows(w, h);
      const auto inside = [&](i64 x, i64 y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        const Span span = rows[static_cast<std::size_t>(y)];
        return x >= span.left && x <= span.right;
      };
      for (const bool withPen : {true, false}) {
        for (const bool withBrush : {true, false}) {
          // Without a pen a box two pixels thin is painted another way.
          if (!withPen && footprintIsWholeBox(w, h)) continue;
          const int iw = static_cast<int>(w);
          const int ih = static_cast<int>(h);
          for (const auto& [left, top] :
               {std::pair{3, 2}, {-2, 4}, {kCanvasWidth - iw + 2, 5}, {4, -3},
                {5, kCanvasHeight - ih + 3}, {-1, -1}}) {
            RasterCanvas canvas(kCanvasWidth, kCanvasHeight);
            canvas.image().fill(0xFF000000u);
            canvas.state.penStyle = withPen ? PenStyle::Solid : PenStyle::Clear;
            canvas.state.penColor = kPen;
            canvas.state.brushStyle = withBrush ? BrushStyle::Solid : BrushStyle::Clear;
            canvas.state.brushColor = kBrush;
            canvas.ellipse(left, top, left + iw, top + ih);
            for (int y = 0; y < kCanvasHeight; ++y) {
              for (int x = 0; x < kCanvasWidth; ++x) {
                const i64 bx = x - left;
                const i64 by = y - top;
                ColorRef expected = 0;
                if (inside(bx, by)) {
                  const bool outline = !inside(bx - 1, by) || !inside(bx + 1, by) ||
                                       !inside(bx, by - 1) || !inside(bx, by + 1);
                  if (outline && withPen)
                    expected = kPen;
                  else if (withBrush)
                    expected = kBrush;
                }
                ASSERT_EQ(canvas.pixel(x, y), expected)
                    << w << " x " << h << " at " << left << "," << top << (withPen ? " pen" : "")
                    << (withBrush ? " brush" : "") << ": pixel " << x << "," << y;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace graph::raster
