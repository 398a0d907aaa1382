#pragma once
// What the raster canvas's files share (private to graph/; tests may include
// it): integer helpers, direct access to the image's pixels, brushes and the
// spans they paint, pens and the segments they stroke, and the footprint of
// an ellipse.
//
// The canvas's parts live in one file each:
//   raster_pen_modes.h   the pen-mode table and the pixel stores
//   raster_canvas.cpp    the image, single pixels
//   raster_lines.cpp     lines, styled (dashed) pens and wide pens
//   raster_ellipses.cpp  ellipses drawn from their footprint
//   raster_fills.cpp     brushes, hatches and spans; rectangles, polygons, fills
//   raster_text.cpp      text
//   raster_copies.cpp    block copies

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "graph/raster_canvas.h"
#include "graph/raster_pen_modes.h"

namespace graph::raster {

using i64 = std::int64_t;
using i128 = __int128;

// ---------------------------------------------------------------------------
// Integers.

// In the type of the dividend: i128 where the values need it, i64 where they
// fit (a division of 128-bit numbers is a library call).
template <class Int>
[[nodiscard]] constexpr Int floorDiv(Int a, std::type_identity_t<Int> b) {  // b > 0
  Int q = a / b;
  if (a % b < 0) --q;
  return q;
}

template <class Int>
[[nodiscard]] constexpr Int ceilDiv(Int a, std::type_identity_t<Int> b) {  // b > 0
  Int q = a / b;
  if (a % b > 0) ++q;
  return q;
}

[[nodiscard]] constexpr i64 abs64(i64 v) {
  return v < 0 ? -v : v;
}
[[nodiscard]] constexpr i128 abs128(i128 v) {
  return v < 0 ? -v : v;
}

// The first i in [lo, hi) for which the monotone predicate holds, or hi.
template <class Pred>
i64 firstTrue(i64 lo, i64 hi, Pred pred) {
  while (lo < hi) {
    const i64 mid = lo + (hi - lo) / 2;
    if (pred(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// ---------------------------------------------------------------------------
// Direct access to the pixels of a Format_RGB32 image.

struct Surface {
  explicit Surface(QImage& image)
      : bits(reinterpret_cast<QRgb*>(image.bits())),
        stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
        width(image.width()),
        height(image.height()) {}
  Surface(QRgb* pixels, qsizetype rowStride, i64 w, i64 h)
      : bits(pixels), stride(rowStride), width(w), height(h) {}
  QRgb* row(i64 y) const { return bits + static_cast<qsizetype>(y) * stride; }
  QRgb* bits;
  qsizetype stride;
  i64 width;
  i64 height;
};

// ---------------------------------------------------------------------------
// Brushes (raster_fills.cpp). A hatch is an 8×8 cell; bit x of rows[y] is
// set for hatch pixels.

struct Brush {
  bool none = true;
  bool hatched = false;
  QRgb fore = kAlpha;
  QRgb back = kAlpha;
  bool opaqueBack = false;
  std::array<std::uint8_t, 8> rows{};
  unsigned orgX = 0;
  unsigned orgY = 0;

  bool hatchAt(i64 x, i64 y) const {
    return ((rows[(static_cast<unsigned>(y) - orgY) & 7u] >>
             ((static_cast<unsigned>(x) - orgX) & 7u)) &
            1u) != 0;
  }
};

[[nodiscard]] Brush solidBrush(QRgb colour);
// The brush of the drawing state; none for a clear brush.
[[nodiscard]] Brush brushOf(const DeviceState& st);

// Paints [x0, x1) of row y with the brush through the mode; clips to the surface.
void paintSpan(const Surface& s, i64 y, i64 x0, i64 x1, const Brush& b, PenMode mode);
// Paints [l, r) × [t, b) with the brush through the mode.
void paintBox(const Surface& s, i64 l, i64 t, i64 r, i64 b, const Brush& brush, PenMode mode);

// ---------------------------------------------------------------------------
// Pens (raster_lines.cpp).

// A styled pen's pattern: on[i] for pixel i of a period of `length` pixels.
struct Dash {
  int length = 0;
  std::array<bool, 24> on{};
};

struct Pen {
  bool none = true;
  i64 width = 1;
  QRgb on = kAlpha;
  QRgb off = kAlpha;
  bool opaqueOff = false;
  const Dash* dash = nullptr;  // null: solid
  PenMode mode = PenMode::Copy;

  // Plots pixel number `pos` of a styled run (pos counts from the pattern start).
  void plot(const Surface& s, i64 x, i64 y, i64 pos) const {
    QRgb* px = s.row(y) + x;
    if (dash == nullptr || dash->on[static_cast<std::size_t>(wrap(pos))])
      ropPixel(mode, px, on);
    else if (opaqueOff)
      ropPixel(mode, px, off);
  }
  i64 wrap(i64 pos) const {
    if (dash == nullptr) return 0;
    const i64 m = pos % dash->length;
    return m < 0 ? m + dash->length : m;
  }
};

// The pen of the drawing state; none for a clear pen.
[[nodiscard]] Pen penOf(const DeviceState& st);

// One segment of a path without its end pixel; `phase` is the pattern
// position of its first pixel and moves on by the segment's length.
void strokeSegment(const Surface& s, const Pen& pen, Point from, Point to, i64& phase);

// ---------------------------------------------------------------------------
// The footprint U of the ellipse inside a box w × h: the pixels the ellipse
// covers, pen and brush together, with the box's top-left pixel at (0, 0).
//
// Boxes with w <= 0 or h <= 0, and the 1 × 1 box, have an empty footprint.
// Boxes two pixels thin or less (w <= 2 or h <= 2) are covered whole.
// Any other box takes the walk described at walkEllipseQuadrant.

[[nodiscard]] constexpr bool footprintIsEmpty(i64 w, i64 h) {
  return w <= 0 || h <= 0 || (w == 1 && h == 1);
}
[[nodiscard]] constexpr bool footprintIsWholeBox(i64 w, i64 h) {
  return !footprintIsEmpty(w, h) && (w <= 2 || h <= 2);
}

// The quadrant rows of a box of at least 3 × 3 pixels, A = w − 1 and
// B = h − 1, visited as visitEllipseFootprint describes.
//
// The walk works in doubled units on G(X, Y) = B²X² + A²Y² − A²B², where
// (X, Y) stands for the pixel column (A ± X)/2 and row (B ± Y)/2. From
// (A, B mod 2) it moves one step at a time to whichever of (X − 2, Y + 2),
// (X − 2, Y) and (X, Y + 2) has the smallest |G| (ties in that order; no
// step past Y = B) until X reaches A mod 2. For even w the two middle
// columns then go on upwards while G stays below zero. A row's half-width is
// the largest X marked in it. The walk takes O(w + h) steps.
//
// The walk's state: the point, its quadrant row, G there, and how G changes
// one step left (X − 2) and one step up (Y + 2).
template <class Int>
struct QuadrantWalk {
  i64 X = 0;
  i64 Y = 0;
  i64 k = 0;
  Int G = 0;
  Int leftDelta = 0;
  Int upDelta = 0;
};

enum class WalkEnd { Finished, Outgrown };

// Steps the walk on from w (whose row has been visited) until it ends or
// row asks it to stop. In 64-bit arithmetic with `checked`, it also stops
// once G or a step's change reaches 2^60, past which the sums below could
// overflow (the caller then carries on in 128 bits from the same state);
// near the curve only boxes larger than about 46 000 pixels get there.
template <class Int, bool checked, class Row>
[[gnu::always_inline]] inline WalkEnd stepQuadrantWalk(i64 A, i64 B, Int a2, Int b2,
                                                       QuadrantWalk<Int>& w, Row& row) {
  constexpr i64 kRoom = i64{1} << 60;
  // leftDelta only shrinks towards zero as X falls, so G and upDelta are
  // the ones to watch.
  const auto outgrown = [&] {
    if constexpr (checked)
      return w.G >= kRoom || w.G <= -kRoom || w.upDelta >= kRoom;
    else
      return false;
  };
  const i64 lastX = A & 1;
  while (w.X > lastX) {
    if (outgrown()) return WalkEnd::Outgrown;
    // While X > A mod 2 a step left lowers G (leftDelta < 0) and a step up
    // raises it (upDelta > 0), so the candidates come in the order
    // left < diagonal < up, and the smallest |G| follows from two signs:
    // with diagonal >= 0, left wins when it is nearer zero (−left < diagonal);
    // with diagonal < 0, up wins when it is (up < −diagonal). Ties go to the
    // diagonal.
    const Int left = w.G + w.leftDelta;
    enum { kDiagonal, kLeft, kUp } move = kLeft;
    if (w.Y + 2 <= B) {
      const Int diagonal = left + w.upDelta;
      if (diagonal >= 0)
        move = left + diagonal > 0 ? kLeft : kDiagonal;
      else
        move = w.G + w.upDelta + diagonal < 0 ? kUp : kDiagonal;
    }
    if (move != kUp) {
      w.X -= 2;
      w.G = left;
      w.leftDelta += 8 * b2;
    }
    if (move != kLeft) {
      w.Y += 2;
      w.G += w.upDelta;
      w.upDelta += 8 * a2;
      if (!row(++w.k, w.X)) return WalkEnd::Finished;
    }
  }
  if ((A & 1) != 0) {
    // Even width: the walk stopped at X = 1; the two middle columns go on
    // upwards while they stay inside the curve.
    while (w.Y + 2 <= B) {
      if (outgrown()) return WalkEnd::Outgrown;
      if (w.G + w.upDelta >= 0) break;
      w.Y += 2;
      w.G += w.upDelta;
      w.upDelta += 8 * a2;
      if (!row(++w.k, w.X)) return WalkEnd::Finished;
    }
  }
  return WalkEnd::Finished;
}

// The walk, in 64-bit arithmetic while its values fit (a 128-bit step costs
// several times as much) and in 128 bits from where they no longer do.
// G at the start point (A, B mod 2) is A²·(B mod 2), since B²A² cancels.
template <class Row>
void walkEllipseQuadrant(i64 A, i64 B, Row&& row) {
  QuadrantWalk<i128> wide;
  wide.X = A;
  wide.Y = B & 1;
  const i128 a2 = static_cast<i128>(A) * A;
  const i128 b2 = static_cast<i128>(B) * B;
  wide.G = a2 * wide.Y;
  wide.leftDelta = -b2 * (4 * static_cast<i128>(A) - 4);
  wide.upDelta = a2 * (4 * static_cast<i128>(wide.Y) + 4);
  if (!row(wide.k, wide.X)) return;
  constexpr i128 kRoom = i128{1} << 60;
  if (-wide.leftDelta < kRoom && wide.upDelta < kRoom && wide.G < kRoom) {
    // So do a2 and b2 (4·a2 <= upDelta and 4·b2 <= −leftDelta, as A >= 2),
    // and every step's change of a delta, 8·a2 or 8·b2.
    QuadrantWalk<i64> narrow{wide.X,
                             wide.Y,
                             wide.k,
                             static_cast<i64>(wide.G),
                             static_cast<i64>(wide.leftDelta),
                             static_cast<i64>(wide.upDelta)};
    const auto a2n = static_cast<i64>(a2);
    const auto b2n = static_cast<i64>(b2);
    // Below 2^15 pixels every value the walk meets is G at a point of the
    // box, |G| <= A²B² < 2^60, the sum of two such, or a step's change of
    // G (below 2^48): no check.
    const WalkEnd end = std::max(A, B) < (i64{1} << 15)
                            ? stepQuadrantWalk<i64, false>(A, B, a2n, b2n, narrow, row)
                            : stepQuadrantWalk<i64, true>(A, B, a2n, b2n, narrow, row);
    if (end == WalkEnd::Finished) return;
    wide = {narrow.X, narrow.Y, narrow.k, narrow.G, narrow.leftDelta, narrow.upDelta};
  }
  stepQuadrantWalk<i128, false>(A, B, a2, b2, wide, row);
}

// U is symmetric about both midlines and is described by one quadrant. Let
// A = w − 1, B = h − 1 and K = floor(B / 2). Quadrant row k (k = 0 at the
// middle, k <= K) has a half-width X_k in doubled units, X_k ≡ A (mod 2): it
// covers the columns (A − X_k)/2 … (A + X_k)/2, in box row K − k of the upper
// half and box row (B − K) + k of the lower half (for odd h the middle row
// is one row, shared by both halves).
//
// Calls row(k, X_k) for k = 0, 1, … in order and stops early when row
// returns false. Rows the footprint leaves empty (the top and bottom rows of
// skinny ellipses) are not visited; they all lie beyond the last visited k.
template <class Row>
void visitEllipseFootprint(i64 w, i64 h, Row&& row) {
  if (footprintIsEmpty(w, h)) return;
  if (footprintIsWholeBox(w, h)) {
    for (i64 k = 0; k <= (h - 1) / 2; ++k)
      if (!row(k, w - 1)) return;
    return;
  }
  walkEllipseQuadrant(w - 1, h - 1, row);
}

}  // namespace graph::raster
