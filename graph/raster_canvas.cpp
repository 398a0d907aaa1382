#include "graph/raster_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace graph {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

constexpr QRgb kAlpha = 0xFF000000u;
constexpr QRgb kRgbMask = 0x00FFFFFFu;

QRgb pixelOf(ColorRef c) {
  return kAlpha | colorRefToRgb(c & kRgbMask);
}

i128 floorDiv(i128 a, i128 b) {  // b > 0
  i128 q = a / b;
  if (a % b < 0) --q;
  return q;
}

i128 ceilDiv(i128 a, i128 b) {  // b > 0
  i128 q = a / b;
  if (a % b > 0) ++q;
  return q;
}

i64 abs64(i64 v) {
  return v < 0 ? -v : v;
}
i128 abs128(i128 v) {
  return v < 0 ? -v : v;
}

// Direct access to the pixels of a Format_RGB32 image.
struct Surface {
  explicit Surface(QImage& image)
      : bits(reinterpret_cast<QRgb*>(image.bits())),
        stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
        width(image.width()),
        height(image.height()) {}
  QRgb* row(i64 y) const { return bits + static_cast<qsizetype>(y) * stride; }
  QRgb* bits;
  qsizetype stride;
  i64 width;
  i64 height;
};

// ---------------------------------------------------------------------------
// Raster operations. Each mode is a function of the pen (or brush) colour P
// and the destination D; only the low 24 bits matter, and the stored pixel
// always gets an opaque alpha byte.

QRgb rop(PenMode mode, QRgb p, QRgb d) {
  switch (mode) {
    case PenMode::Black:
      return 0;
    case PenMode::White:
      return kRgbMask;
    case PenMode::Nop:
      return d;
    case PenMode::Not:
      return ~d;
    case PenMode::Copy:
      return p;
    case PenMode::NotCopy:
      return ~p;
    case PenMode::MergePenNot:
      return p | ~d;
    case PenMode::MaskPenNot:
      return p & ~d;
    case PenMode::MergeNotPen:
      return ~p | d;
    case PenMode::MaskNotPen:
      return ~p & d;
    case PenMode::Merge:
      return p | d;
    case PenMode::NotMerge:
      return ~(p | d);
    case PenMode::Mask:
      return p & d;
    case PenMode::NotMask:
      return ~(p & d);
    case PenMode::Xor:
      return p ^ d;
    case PenMode::NotXor:
      return ~(p ^ d);
  }
  return p;
}

void ropPixel(PenMode mode, QRgb* px, QRgb src) {
  *px = kAlpha | (rop(mode, src, *px) & kRgbMask);
}

// Runs `body` with a function object for the mode, so that span loops are
// compiled once per mode instead of switching on every pixel.
template <class Body>
void withRop(PenMode mode, Body&& body) {
  switch (mode) {
    case PenMode::Black:
      body([](QRgb, QRgb) -> QRgb { return 0; });
      return;
    case PenMode::White:
      body([](QRgb, QRgb) -> QRgb { return kRgbMask; });
      return;
    case PenMode::Nop:
      return;
    case PenMode::Not:
      body([](QRgb, QRgb d) -> QRgb { return ~d; });
      return;
    case PenMode::Copy:
      body([](QRgb p, QRgb) -> QRgb { return p; });
      return;
    case PenMode::NotCopy:
      body([](QRgb p, QRgb) -> QRgb { return ~p; });
      return;
    case PenMode::MergePenNot:
      body([](QRgb p, QRgb d) -> QRgb { return p | ~d; });
      return;
    case PenMode::MaskPenNot:
      body([](QRgb p, QRgb d) -> QRgb { return p & ~d; });
      return;
    case PenMode::MergeNotPen:
      body([](QRgb p, QRgb d) -> QRgb { return ~p | d; });
      return;
    case PenMode::MaskNotPen:
      body([](QRgb p, QRgb d) -> QRgb { return ~p & d; });
      return;
    case PenMode::Merge:
      body([](QRgb p, QRgb d) -> QRgb { return p | d; });
      return;
    case PenMode::NotMerge:
      body([](QRgb p, QRgb d) -> QRgb { return ~(p | d); });
      return;
    case PenMode::Mask:
      body([](QRgb p, QRgb d) -> QRgb { return p & d; });
      return;
    case PenMode::NotMask:
      body([](QRgb p, QRgb d) -> QRgb { return ~(p & d); });
      return;
    case PenMode::Xor:
      body([](QRgb p, QRgb d) -> QRgb { return p ^ d; });
      return;
    case PenMode::NotXor:
      body([](QRgb p, QRgb d) -> QRgb { return ~(p ^ d); });
      return;
  }
}

// ---------------------------------------------------------------------------
// Brushes. A hatch is an 8×8 cell; bit x of rows[y] is set for hatch pixels.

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

std::array<std::uint8_t, 8> hatchRows(BrushStyle style) {
  std::array<std::uint8_t, 8> rows{};
  const bool horizontal = style == BrushStyle::Horizontal || style == BrushStyle::Cross;
  const bool vertical = style == BrushStyle::Vertical || style == BrushStyle::Cross;
  const bool forward = style == BrushStyle::FDiagonal || style == BrushStyle::DiagCross;
  const bool backward = style == BrushStyle::BDiagonal || style == BrushStyle::DiagCross;
  for (unsigned y = 0; y < 8; ++y) {
    unsigned bits = 0;
    if (horizontal && y == 3) bits |= 0xFFu;
    if (vertical) bits |= 1u << 4;
    if (forward) bits |= 1u << y;         // '\': x == y
    if (backward) bits |= 1u << (7 - y);  // '/': x + y == 7
    rows[y] = static_cast<std::uint8_t>(bits);
  }
  return rows;
}

Brush solidBrush(QRgb colour) {
  Brush b;
  b.none = false;
  b.fore = colour;
  return b;
}

Brush brushOf(const DeviceState& st) {
  Brush b;
  if (st.brushStyle == BrushStyle::Clear) return b;
  b = solidBrush(pixelOf(st.brushColor));
  if (st.brushStyle != BrushStyle::Solid) {
    b.hatched = true;
    b.rows = hatchRows(st.brushStyle);
    b.back = pixelOf(st.bkColor);
    b.opaqueBack = st.bkMode == BkMode::Opaque;
    b.orgX = static_cast<unsigned>(st.brushOrigin.x);
    b.orgY = static_cast<unsigned>(st.brushOrigin.y);
  }
  return b;
}

// Paints [x0, x1) of row y with the brush through the mode; clips to the surface.
void paintSpan(const Surface& s, i64 y, i64 x0, i64 x1, const Brush& b, PenMode mode) {
  if (b.none || y < 0 || y >= s.height) return;
  x0 = std::max<i64>(x0, 0);
  x1 = std::min<i64>(x1, s.width);
  if (x0 >= x1) return;
  QRgb* row = s.row(y);
  withRop(mode, [&](auto op) {
    if (!b.hatched) {
      for (i64 x = x0; x < x1; ++x) row[x] = kAlpha | (op(b.fore, row[x]) & kRgbMask);
      return;
    }
    const unsigned bits = b.rows[(static_cast<unsigned>(y) - b.orgY) & 7u];
    for (i64 x = x0; x < x1; ++x) {
      if ((bits >> ((static_cast<unsigned>(x) - b.orgX) & 7u)) & 1u)
        row[x] = kAlpha | (op(b.fore, row[x]) & kRgbMask);
      else if (b.opaqueBack)
        row[x] = kAlpha | (op(b.back, row[x]) & kRgbMask);
    }
  });
}

// Paints [l, r) × [t, b) with the brush through the mode.
void paintBox(const Surface& s, i64 l, i64 t, i64 r, i64 b, const Brush& brush, PenMode mode) {
  if (brush.none) return;
  const i64 y0 = std::max<i64>(t, 0);
  const i64 y1 = std::min<i64>(b, s.height);
  for (i64 y = y0; y < y1; ++y) paintSpan(s, y, l, r, brush, mode);
}

// ---------------------------------------------------------------------------
// Pens.

struct Dash {
  int length = 0;
  std::array<bool, 24> on{};
};

Dash makeDash(std::initializer_list<int> runs) {
  Dash d;
  bool on = true;
  for (int run : runs) {
    for (int i = 0; i < run; ++i) d.on[static_cast<std::size_t>(d.length++)] = on;
    on = !on;
  }
  return d;
}

const Dash* dashOf(PenStyle style) {
  static const Dash dash = makeDash({18, 6});
  static const Dash dot = makeDash({3, 3});
  static const Dash dashDot = makeDash({9, 6, 3, 6});
  static const Dash dashDotDot = makeDash({9, 3, 3, 3, 3, 3});
  switch (style) {
    case PenStyle::Dash:
      return &dash;
    case PenStyle::Dot:
      return &dot;
    case PenStyle::DashDot:
      return &dashDot;
    case PenStyle::DashDotDot:
      return &dashDotDot;
    default:
      return nullptr;
  }
}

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

// Pens wider than this are drawn this wide, which keeps the rows an ellipse
// looks at few; such a pen covers any canvas many times over anyway.
constexpr int kMaxPenWidth = 1 << 15;

Pen penOf(const DeviceState& st) {
  Pen p;
  p.none = st.penStyle == PenStyle::Clear;
  p.width = std::clamp(st.penWidth, 1, kMaxPenWidth);
  p.on = pixelOf(st.penColor);
  p.off = pixelOf(st.bkColor);
  p.opaqueOff = st.bkMode == BkMode::Opaque;
  // Wide pens draw solid whatever their style.
  p.dash = p.width == 1 ? dashOf(st.penStyle) : nullptr;
  p.mode = st.rop2;
  return p;
}

// ---------------------------------------------------------------------------
// Lines.
//
// Along the major axis (x when |dx| >= |dy|) pixel i, for i in [0, n) with
// n = |major delta|, sits at minor offset ceil((2·d·i − n) / 2n): the exact
// position rounded to the nearest pixel, halves going to the smaller
// coordinate. The end pixel is never drawn. The pixels inside the clip box
// [cl, cr) × [ct, cb) are found by solving for i, never by walking the
// invisible part; `plot(x, y, i)` is called for each of them in order.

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

// Pixel i of the line from (x0, y0) to (x1, y1).
struct ThinLine {
  ThinLine(i64 x0, i64 y0, i64 x1, i64 y1)
      : xMajor(abs64(x1 - x0) >= abs64(y1 - y0)),
        n(xMajor ? abs64(x1 - x0) : abs64(y1 - y0)),
        d(xMajor ? y1 - y0 : x1 - x0),
        step((xMajor ? x1 - x0 : y1 - y0) > 0 ? 1 : -1),
        major0(xMajor ? x0 : y0),
        minor0(xMajor ? y0 : x0) {}

  i64 majorAt(i64 i) const { return major0 + step * i; }
  i64 minorAt(i64 i) const {
    return minor0 +
           static_cast<i64>(ceilDiv(2 * static_cast<i128>(d) * i - n, 2 * static_cast<i128>(n)));
  }
  i64 xAt(i64 i) const { return xMajor ? majorAt(i) : minorAt(i); }
  i64 yAt(i64 i) const { return xMajor ? minorAt(i) : majorAt(i); }

  bool xMajor;
  i64 n;  // pixel count; 0 for a point, which draws nothing
  i64 d;  // signed minor delta, |d| <= n
  i64 step;
  i64 major0;
  i64 minor0;
};

template <class Plot>
void walkLine(i64 x0, i64 y0, i64 x1, i64 y1, i64 cl, i64 ct, i64 cr, i64 cb, Plot&& plot) {
  const ThinLine line(x0, y0, x1, y1);
  if (line.n == 0) return;
  const i64 majorLo = line.xMajor ? cl : ct;
  const i64 majorHi = line.xMajor ? cr : cb;
  const i64 minorLo = line.xMajor ? ct : cl;
  const i64 minorHi = line.xMajor ? cb : cr;

  i64 a = 0;
  i64 b = line.n;
  if (line.step > 0) {
    a = std::max<i64>(a, majorLo - line.major0);
    b = std::min<i64>(b, majorHi - line.major0);
  } else {
    a = std::max<i64>(a, line.major0 - majorHi + 1);
    b = std::min<i64>(b, line.major0 - majorLo + 1);
  }
  if (a >= b) return;

  // The minor coordinate stays within [minor0, minor0 + d]; search only when
  // that leaves the clip box.
  const i64 minor1 = line.minor0 + line.d;
  if (std::min(line.minor0, minor1) < minorLo || std::max(line.minor0, minor1) >= minorHi) {
    if (line.d >= 0) {
      a = firstTrue(a, b, [&](i64 i) { return line.minorAt(i) >= minorLo; });
      b = firstTrue(a, b, [&](i64 i) { return line.minorAt(i) >= minorHi; });
    } else {
      a = firstTrue(a, b, [&](i64 i) { return line.minorAt(i) < minorHi; });
      b = firstTrue(a, b, [&](i64 i) { return line.minorAt(i) < minorLo; });
    }
  }
  if (a >= b) return;

  // Step the minor offset incrementally: it is q + (r > 0) where
  // 2·d·i − n = q·2n + r, 0 <= r < 2n.
  const i128 twoN = 2 * static_cast<i128>(line.n);
  const i128 v = 2 * static_cast<i128>(line.d) * a - line.n;
  i64 q = static_cast<i64>(floorDiv(v, twoN));
  i64 r = static_cast<i64>(v - static_cast<i128>(q) * twoN);
  const i64 twoN64 = static_cast<i64>(twoN);
  const i64 stepQ = static_cast<i64>(floorDiv(2 * static_cast<i128>(line.d), twoN));
  const i64 stepR = 2 * line.d - stepQ * twoN64;
  i64 major = line.majorAt(a);
  for (i64 i = a; i < b; ++i) {
    const i64 minor = line.minor0 + q + (r > 0 ? 1 : 0);
    if (line.xMajor)
      plot(major, minor, i);
    else
      plot(minor, major, i);
    r += stepR;
    q += stepQ;
    if (r >= twoN64) {
      r -= twoN64;
      ++q;
    }
    major += line.step;
  }
}

// A wide pen puts a width × width square on each pixel of the thin line. For
// one segment the squares reaching a row come from one stretch of the line,
// along which x is monotone, so each row gets one run, painted once.
void strokeWideSegment(const Surface& s, const Pen& pen, i64 x0, i64 y0, i64 x1, i64 y1) {
  const i64 w = pen.width;
  const i64 off = (w - 1) / 2;
  if (s.width <= 0 || s.height <= 0) return;
  const Brush ink = solidBrush(pen.on);

  if (w > 64) {
    // Very wide: rather than visiting every pixel whose square may reach the
    // image, find for each row the stretch of the line that reaches it.
    const ThinLine line(x0, y0, x1, y1);
    if (line.n == 0) return;
    const bool down = (line.xMajor ? line.d : line.step) >= 0;
    const i64 firstY = line.yAt(0);
    const i64 lastY = line.yAt(line.n - 1);
    const i64 top = std::max<i64>(std::min(firstY, lastY) - off, 0);
    const i64 bottom = std::min<i64>(std::max(firstY, lastY) - off + w - 1, s.height - 1);
    for (i64 y = top; y <= bottom; ++y) {
      const i64 bandLo = y + off - w + 1;  // pixels in rows [bandLo, bandHi] reach row y
      const i64 bandHi = y + off;
      const i64 a = firstTrue(
          0, line.n, [&](i64 i) { return down ? line.yAt(i) >= bandLo : line.yAt(i) <= bandHi; });
      const i64 b = firstTrue(
          a, line.n, [&](i64 i) { return down ? line.yAt(i) > bandHi : line.yAt(i) < bandLo; });
      if (a >= b) continue;
      const i64 xa = line.xAt(a);
      const i64 xb = line.xAt(b - 1);
      paintSpan(s, y, std::min(xa, xb) - off, std::max(xa, xb) - off + w, ink, pen.mode);
    }
    return;
  }

  std::vector<std::pair<i64, i64>> runs(
      static_cast<std::size_t>(s.height),
      {std::numeric_limits<i64>::max(), std::numeric_limits<i64>::min()});
  i64 rowLo = s.height;
  i64 rowHi = -1;
  walkLine(x0, y0, x1, y1, off - w + 1, off - w + 1, s.width + off, s.height + off,
           [&](i64 x, i64 y, i64) {
             const i64 top = std::max<i64>(y - off, 0);
             const i64 bottom = std::min<i64>(y - off + w, s.height);
             for (i64 yy = top; yy < bottom; ++yy) {
               auto& run = runs[static_cast<std::size_t>(yy)];
               run.first = std::min(run.first, x - off);
               run.second = std::max(run.second, x - off + w - 1);
             }
             rowLo = std::min(rowLo, top);
             rowHi = std::max(rowHi, bottom - 1);
           });
  for (i64 y = rowLo; y <= rowHi; ++y) {
    const auto& run = runs[static_cast<std::size_t>(y)];
    if (run.first <= run.second) paintSpan(s, y, run.first, run.second + 1, ink, pen.mode);
  }
}

// One segment of a path without its end pixel; `phase` is the pattern
// position of its first pixel and moves on by the segment's length.
void strokeSegment(const Surface& s, const Pen& pen, Point from, Point to, i64& phase) {
  if (pen.none) return;
  if (pen.width > 1) {
    strokeWideSegment(s, pen, from.x, from.y, to.x, to.y);
    return;
  }
  const i64 start = phase;
  walkLine(from.x, from.y, to.x, to.y, 0, 0, s.width, s.height,
           [&](i64 x, i64 y, i64 i) { pen.plot(s, x, y, start + i); });
  const i64 length = std::max(abs64(i64{to.x} - from.x), abs64(i64{to.y} - from.y));
  phase = pen.wrap(start + pen.wrap(length));
}

// ---------------------------------------------------------------------------
// Ellipses.
//
// The footprint is described by one quadrant. Quadrant row k (k = 0 at the
// middle) has a half-width X_k in doubled units: it covers the columns
// l + (A − X_k)/2 … l + (A + X_k)/2, with A = w − 1 and B = h − 1. Row k lies
// at t + K − k in the upper half and at t + (B − K) + k in the lower half,
// K = floor(B / 2); for even B the middle row is shared. X_k is −1 for rows
// the footprint leaves empty.

// Boxes larger than this are not walked; their rows come from the exact curve.
constexpr i64 kWalkLimit = i64{1} << 24;

// The footprint walk in doubled integer units; calls row(k, X_k) for
// k = 0, 1, … as each row is reached, and stops early when row returns false.
template <class Row>
void walkQuadrant(i64 A, i64 B, Row&& row) {
  const i128 a2 = static_cast<i128>(A) * A;
  const i128 b2 = static_cast<i128>(B) * B;
  i64 X = A;
  i64 Y = B & 1;
  i64 k = 0;
  // G(X, Y) = B²X² + A²Y² − A²B² at the current point, and how it changes
  // one step left (X − 2) and one step up (Y + 2).
  i128 G = b2 * X * X + a2 * Y * Y - a2 * b2;
  i128 leftDelta = -b2 * (4 * static_cast<i128>(X) - 4);
  i128 upDelta = a2 * (4 * static_cast<i128>(Y) + 4);
  if (!row(k, X)) return;
  const i64 lastX = A & 1;
  while (X > lastX) {
    const i128 left = G + leftDelta;
    enum { kDiagonal, kLeft, kUp } move = kLeft;
    if (Y + 2 <= B) {
      move = kDiagonal;
      i128 best = abs128(left + upDelta);
      if (abs128(left) < best) {
        move = kLeft;
        best = abs128(left);
      }
      if (abs128(G + upDelta) < best) move = kUp;
    }
    if (move != kUp) {
      X -= 2;
      G = left;
      leftDelta += 8 * b2;
    }
    if (move != kLeft) {
      Y += 2;
      G += upDelta;
      upDelta += 8 * a2;
      if (!row(++k, X)) return;
    }
  }
  if ((A & 1) != 0) {
    // Even width: the walk stopped at X = 1; the two middle columns go on
    // upwards while they stay inside the curve.
    while (Y + 2 <= B && G + upDelta < 0) {
      Y += 2;
      G += upDelta;
      upDelta += 8 * a2;
      if (!row(++k, X)) return;
    }
  }
}

// Half-width of quadrant row Y (doubled units) for boxes too large to walk,
// from the curve x(y) = A·sqrt(1 − y²/B²). On steep stretches the walk keeps
// a column while the curve passes right of the midpoint to the next column
// in; on flat stretches it leaves a row where the curve crosses the midline
// to the next row up. A row reaches as far as either rule takes it.
i64 curveHalfWidth(i64 A, i64 B, i64 Y) {
  const long double a = static_cast<long double>(A);
  const long double b = static_cast<long double>(B);
  const auto curve = [&](long double ySquared) {
    return a * std::sqrt(std::max<long double>(0.0L, 1.0L - ySquared / (b * b)));
  };
  const long double y = static_cast<long double>(Y);
  // Both give X = A − 2j; the larger X (smaller j) wins.
  // Steep: the largest X with X − 1 < x(Y).
  const long double jSteep = std::floor((a - 1.0L - curve(y * y)) / 2.0L) + 1.0L;
  // Flat: the largest X with X <= x(y) at y² = (Y − 1)² + 1, the midline below.
  const long double jFlat = Y == 0 ? 0.0L : std::ceil((a - curve((y - 1) * (y - 1) + 1)) / 2.0L);
  const long double j = std::clamp(std::min(jSteep, jFlat), 0.0L, a / 2.0L);
  return std::clamp<i64>(A - 2 * static_cast<i64>(j), A & 1, A);
}

struct EllipseRows {
  i64 l = 0, t = 0, A = 0, B = 0, K = 0;
  // Stored rows k in [kLo, kLo + size).
  i64 kLo = 0;
  std::vector<i64> half;
  // Styled outlines: outline pixels before row k in the upper-right walk
  // (right half, centre column included) and in the left half (centre
  // column excluded), for the stored rows; and the totals.
  std::vector<i64> before;
  std::vector<i64> beforeLeft;
  i64 total = 0;
  i64 totalLeft = 0;
  i64 leftAfterMiddle = 0;  // left-half outline pixels up to and including row 0

  i64 halfWidth(i64 k) const {
    if (k < 0 || k > K) return -1;
    const i64 i = k - kLo;
    return i >= 0 && i < static_cast<i64>(half.size()) ? half[static_cast<std::size_t>(i)] : -1;
  }
  i64 prefix(const std::vector<i64>& v, i64 k, i64 whole) const {
    const i64 i = k - kLo;
    if (i < 0) return 0;
    return i < static_cast<i64>(v.size()) ? v[static_cast<std::size_t>(i)] : whole;
  }
  bool stored(i64 k) const { return k >= kLo && k - kLo < static_cast<i64>(half.size()); }
  i64 left(i64 x) const { return l + (A - x) / 2; }
  i64 right(i64 x) const { return l + (A + x) / 2; }

  // Quadrant row of image row y; false outside the box.
  bool rowOf(i64 y, i64& k, bool& lower) const {
    if (y < t || y > t + B) return false;
    lower = y > t + K;
    k = lower ? y - t - (B - K) : t + K - y;
    return true;
  }
  // The interior half-width of row k (below zero: no interior). A pixel is
  // outline when a 4-neighbour lies outside the footprint; rows shrink away
  // from the middle, so only the row further out and the row's own ends count.
  i64 innerHalf(i64 k) const {
    const i64 x = halfWidth(k);
    const i64 next = halfWidth(k + 1);
    return next < 0 || x < 0 ? -1 : std::min(x - 2, next);
  }
};

// Outline pixels of a row of half-width x in the right half (centre column
// included) and in the left half.
std::pair<i64, i64> outlineCounts(i64 x, i64 inner) {
  if (x < 0) return {0, 0};
  if (inner >= 0) return {(x - inner) / 2, (x - inner) / 2};
  return {x / 2 + 1, (x + 1) / 2};
}

// The footprint rows of the box (l, t, w, h) for quadrant rows
// [kLo, kHi] (kHi <= K + 1), with dash counts when `styled`.
EllipseRows ellipseRows(i64 l, i64 t, i64 w, i64 h, i64 kLo, i64 kHi, bool styled) {
  EllipseRows e;
  e.l = l;
  e.t = t;
  e.A = w - 1;
  e.B = h - 1;
  e.K = e.B / 2;
  e.kLo = kLo;
  const auto count = static_cast<std::size_t>(kHi - kLo + 1);
  e.half.assign(count, -1);
  if (styled) {
    e.before.assign(count, 0);
    e.beforeLeft.assign(count, 0);
  }
  const i64 A = e.A;
  const i64 K = e.K;

  if (w <= 2 || h <= 2) {
    // Every row spans the whole box and has no interior.
    const auto [right, leftCount] = outlineCounts(A, -1);
    for (i64 k = kLo; k <= kHi; ++k) {
      const auto i = static_cast<std::size_t>(k - kLo);
      if (k <= K) e.half[i] = A;
      if (styled) {
        e.before[i] = std::min(k, K + 1) * right;
        e.beforeLeft[i] = std::min(k, K + 1) * leftCount;
      }
    }
    e.total = (K + 1) * right;
    e.totalLeft = (K + 1) * leftCount;
    e.leftAfterMiddle = leftCount;
    return e;
  }

  // Outline counts run over the rows in walk order, so a styled outline
  // needs the whole quadrant; a plain one stops after its last stored row.
  i64 sum = 0;
  i64 sumLeft = 0;
  i64 prevK = -1;
  i64 prevX = -1;
  const auto finishRow = [&](i64 k, i64 x, i64 next) {
    if (e.stored(k)) {
      e.before[static_cast<std::size_t>(k - kLo)] = sum;
      e.beforeLeft[static_cast<std::size_t>(k - kLo)] = sumLeft;
    }
    const auto [right, leftCount] = outlineCounts(x, next < 0 ? -1 : std::min(x - 2, next));
    sum += right;
    sumLeft += leftCount;
    if (k == 0) e.leftAfterMiddle = sumLeft;
  };
  const auto row = [&](i64 k, i64 x) {
    if (e.stored(k)) e.half[static_cast<std::size_t>(k - kLo)] = x;
    if (!styled) return k < kHi;
    if (prevK >= 0) finishRow(prevK, prevX, x);
    prevK = k;
    prevX = x;
    return true;
  };
  if (std::max(A, e.B) <= kWalkLimit) {
    walkQuadrant(A, e.B, row);
  } else {
    // Too large to walk: the stored rows come from the curve, and dash
    // positions count from the first stored row.
    for (i64 k = kLo; k <= std::min(kHi, K); ++k)
      if (!row(k, curveHalfWidth(A, e.B, 2 * k + (e.B & 1)))) break;
  }
  if (styled) {
    if (prevK >= 0) finishRow(prevK, prevX, -1);
    e.total = sum;
    e.totalLeft = sumLeft;
    for (i64 k = std::max(prevK + 1, kLo); k <= kHi; ++k) {
      e.before[static_cast<std::size_t>(k - kLo)] = sum;
      e.beforeLeft[static_cast<std::size_t>(k - kLo)] = sumLeft;
    }
  }
  return e;
}

// Outline and interior of image rows [y0, y1] with a 1-pixel pen (or none).
void drawEllipseRows(const Surface& s, const EllipseRows& e, i64 y0, i64 y1, const Pen& pen,
                     const Brush& brush, PenMode mode) {
  const bool styled = !pen.none && pen.dash != nullptr;
  const Brush penInk = solidBrush(pen.on);
  // Dash positions: the pattern starts at the rightmost pixel of the upper
  // middle row and runs counter-clockwise on screen, one step per outline
  // pixel: upper right (rows upwards, right to left), upper left (rows
  // downwards, right to left), lower left (rows downwards, left to right),
  // lower right (rows upwards, left to right). A shared middle row belongs to
  // the upper half, a centre column to the right half.
  const i64 centre = e.l + (e.A + 1) / 2;
  const i64 leftBeforeLower = (e.B & 1) == 0 ? e.leftAfterMiddle : 0;
  const i64 lowerLeftBase = e.total + e.totalLeft;
  const i64 lowerRightBase = lowerLeftBase + (e.totalLeft - leftBeforeLower);

  for (i64 y = y0; y <= y1; ++y) {
    i64 k = 0;
    bool lower = false;
    if (!e.rowOf(y, k, lower)) continue;
    const i64 x = e.halfWidth(k);
    if (x < 0) continue;
    const i64 cl = e.left(x);
    const i64 cr = e.right(x);
    if (pen.none) {
      paintSpan(s, y, cl, cr + 1, brush, mode);
      continue;
    }
    // Outline pieces [cl, leftEnd] and [rightStart, cr]; the interior between.
    const i64 inner = e.innerHalf(k);
    i64 leftEnd = centre - 1;
    i64 rightStart = centre;
    if (inner >= 0) {
      leftEnd = e.left(inner) - 1;
      rightStart = e.right(inner) + 1;
      paintSpan(s, y, leftEnd + 1, rightStart, brush, mode);
    }
    if (!styled) {
      paintSpan(s, y, cl, leftEnd + 1, penInk, mode);
      paintSpan(s, y, rightStart, cr + 1, penInk, mode);
      continue;
    }
    const i64 upperRight = e.prefix(e.before, k, e.total);
    const i64 lowerRight = lowerRightBase + (e.total - e.prefix(e.before, k + 1, e.total));
    const i64 upperLeft = e.total + (e.totalLeft - e.prefix(e.beforeLeft, k + 1, e.totalLeft));
    const i64 lowerLeft =
        lowerLeftBase + (e.prefix(e.beforeLeft, k, e.totalLeft) - leftBeforeLower);
    const auto plotRange = [&](i64 from, i64 to, auto&& position) {
      for (i64 px = std::max<i64>(from, 0); px <= std::min<i64>(to, s.width - 1); ++px)
        pen.plot(s, px, y, position(px));
    };
    plotRange(cl, leftEnd,
              [&](i64 px) { return lower ? lowerLeft + (px - cl) : upperLeft + (leftEnd - px); });
    plotRange(rightStart, cr, [&](i64 px) {
      return lower ? lowerRight + (px - rightStart) : upperRight + (cr - px);
    });
  }
}

// Image rows [y0, y1] with a wide pen: a square on every outline pixel. Per
// row, the union of the squares from the rows around it is painted once, and
// the brush fills the interior less that union.
//
// Over a run of quadrant rows k1..k2 (k1 nearest the middle) the left outline
// pieces chain into one run from the left end of row k1 to the inner edge of
// the last non-empty row, as rows only narrow away from the middle and each
// piece reaches the next row's start; the right pieces likewise. Once a row
// without interior is among them, the two runs join across the whole of row
// k1. So each row costs a constant amount whatever the pen width.
void drawWideEllipseRows(const Surface& s, const EllipseRows& e, i64 y0, i64 y1, const Pen& pen,
                         const Brush& brush, PenMode mode) {
  const i64 w = pen.width;
  const i64 off = (w - 1) / 2;
  const Brush penInk = solidBrush(pen.on);
  std::vector<std::pair<i64, i64>> runs;
  std::vector<std::pair<i64, i64>> merged;
  const auto addOutline = [&](i64 k1, i64 k2) {
    if (k1 > k2 || e.halfWidth(k1) < 0) return;
    const i64 last = firstTrue(k1, k2 + 1, [&](i64 k) { return e.halfWidth(k) < 0; }) - 1;
    const i64 x = e.halfWidth(k1);
    const i64 inner = e.innerHalf(last);
    if (inner < 0) {
      runs.emplace_back(e.left(x) - off, e.right(x) - off + w - 1);
    } else {
      runs.emplace_back(e.left(x) - off, e.left(inner) - 1 - off + w - 1);
      runs.emplace_back(e.right(inner) + 1 - off, e.right(x) - off + w - 1);
    }
  };
  const i64 middle = e.t + e.K;  // last row of the upper half
  for (i64 y = y0; y <= y1; ++y) {
    runs.clear();
    // Box rows whose squares reach row y.
    const i64 fromRow = std::max<i64>(y - w + 1 + off, e.t);
    const i64 toRow = std::min<i64>(y + off, e.t + e.B);
    if (fromRow <= std::min(toRow, middle))
      addOutline(middle - std::min(toRow, middle), middle - fromRow);
    const auto lowerK = [&](i64 row) { return row - e.t - (e.B - e.K); };
    if (std::max(fromRow, middle + 1) <= toRow)
      addOutline(lowerK(std::max(fromRow, middle + 1)), lowerK(toRow));
    std::sort(runs.begin(), runs.end());
    merged.clear();
    for (const auto& run : runs) {
      if (!merged.empty() && run.first <= merged.back().second + 1)
        merged.back().second = std::max(merged.back().second, run.second);
      else
        merged.push_back(run);
    }
    for (const auto& run : merged) paintSpan(s, y, run.first, run.second + 1, penInk, mode);

    i64 k = 0;
    bool lower = false;
    if (brush.none || !e.rowOf(y, k, lower)) continue;
    const i64 inner = e.innerHalf(k);
    if (inner < 0) continue;
    i64 from = e.left(inner);
    const i64 to = e.right(inner) + 1;
    for (const auto& run : merged) {
      if (run.second < from) continue;
      if (run.first >= to) break;
      paintSpan(s, y, from, run.first, brush, mode);
      from = std::max(from, run.second + 1);
    }
    paintSpan(s, y, from, to, brush, mode);
  }
}

}  // namespace

// ===========================================================================

RasterCanvas::RasterCanvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  image_.fill(kAlpha);
}

void RasterCanvas::moveTo(int x, int y) {
  position_ = {x, y};
}

void RasterCanvas::lineTo(int x, int y) {
  const Point from = position_;
  position_ = {x, y};
  Surface s(image_);
  i64 phase = 0;
  strokeSegment(s, penOf(state), from, position_, phase);
}

void RasterCanvas::polyline(std::span<const Point> points) {
  const Pen pen = penOf(state);
  if (pen.none || points.size() < 2) return;
  Surface s(image_);
  i64 phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    strokeSegment(s, pen, points[i - 1], points[i], phase);
}

void RasterCanvas::polygon(std::span<const Point> points) {
  if (points.empty()) return;
  Surface s(image_);
  const Brush brush = brushOf(state);
  const std::size_t n = points.size();

  // Fill: pixel (x, y) is sampled at the integer point; on each row the
  // crossings a < b of the non-horizontal edges with ymin <= y < ymax give
  // the pixels ceil(a) <= x < ceil(b).
  if (!brush.none && n >= 3 && s.width > 0) {
    struct Edge {
      i64 ya, yb, xa, xb;
      int dir;
    };
    std::vector<Edge> edges;
    edges.reserve(n);
    i64 yMin = std::numeric_limits<i64>::max();
    i64 yMax = std::numeric_limits<i64>::min();
    for (std::size_t i = 0; i < n; ++i) {
      const Point p = points[i];
      const Point q = points[(i + 1) % n];
      if (p.y == q.y) continue;
      const Edge e = p.y < q.y ? Edge{p.y, q.y, p.x, q.x, 1} : Edge{q.y, p.y, q.x, p.x, -1};
      if (e.yb <= 0 || e.ya >= s.height) continue;
      edges.push_back(e);
      yMin = std::min(yMin, e.ya);
      yMax = std::max(yMax, e.yb);
    }
    const bool winding = state.polyFillMode == PolyFillMode::Winding;
    std::vector<std::pair<i64, int>> crossings;
    for (i64 y = std::max<i64>(yMin, 0); y < std::min<i64>(yMax, s.height); ++y) {
      crossings.clear();
      for (const Edge& e : edges) {
        if (y < e.ya || y >= e.yb) continue;
        const i128 num = static_cast<i128>(y - e.ya) * (e.xb - e.xa);
        crossings.emplace_back(e.xa + static_cast<i64>(ceilDiv(num, e.yb - e.ya)), e.dir);
      }
      std::sort(crossings.begin(), crossings.end());
      int wind = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        wind += crossings[i].second;
        const bool inside = winding ? wind != 0 : i % 2 == 0;
        if (inside) paintSpan(s, y, crossings[i].first, crossings[i + 1].first, brush, state.rop2);
      }
    }
  }

  const Pen pen = penOf(state);
  if (pen.none) return;
  i64 phase = 0;
  for (std::size_t i = 0; i < n; ++i) strokeSegment(s, pen, points[i], points[(i + 1) % n], phase);
}

void RasterCanvas::ellipse(int left, int top, int right, int bottom) {
  const i64 l = std::min(left, right);
  const i64 r = std::max(left, right);
  const i64 t = std::min(top, bottom);
  const i64 b = std::max(top, bottom);
  const i64 w = r - l;
  const i64 h = b - t;
  if (w <= 0 || h <= 0 || (w == 1 && h == 1)) return;

  Surface s(image_);
  const Pen pen = penOf(state);
  const Brush brush = brushOf(state);
  if (pen.none && brush.none) return;
  // Boxes two pixels thin or less are all outline; without a pen the brush
  // covers the box less its right column and bottom row.
  if ((w <= 2 || h <= 2) && pen.none) {
    paintBox(s, l, t, r - 1, b - 1, brush, state.rop2);
    return;
  }

  // Image rows that can change, and the box rows they depend on.
  const i64 penWidth = pen.none ? 1 : pen.width;
  const i64 off = (penWidth - 1) / 2;
  const i64 drawLo = std::max<i64>(0, t - off);
  const i64 drawHi = std::min<i64>(s.height - 1, b - 1 - off + penWidth - 1);
  const i64 needLo = std::max<i64>(t, drawLo - penWidth);
  const i64 needHi = std::min<i64>(b - 1, drawHi + penWidth);
  if (drawLo > drawHi || needLo > needHi) return;

  // Their quadrant rows (see EllipseRows), plus the row beyond for interiors.
  const i64 B = h - 1;
  const i64 K = B / 2;
  i64 kLo = std::numeric_limits<i64>::max();
  i64 kHi = std::numeric_limits<i64>::min();
  if (needLo <= t + K) {  // upper half
    kLo = std::min(kLo, t + K - std::min(needHi, t + K));
    kHi = std::max(kHi, t + K - needLo);
  }
  if (needHi > t + K) {  // lower half
    kLo = std::min(kLo, std::max(needLo, t + K + 1) - t - (B - K));
    kHi = std::max(kHi, needHi - t - (B - K));
  }
  const bool styled = !pen.none && pen.dash != nullptr;
  const EllipseRows e = ellipseRows(l, t, w, h, kLo, std::min(kHi + 1, K + 1), styled);
  if (!pen.none && pen.width > 1)
    drawWideEllipseRows(s, e, drawLo, drawHi, pen, brush, state.rop2);
  else
    drawEllipseRows(s, e, drawLo, drawHi, pen, brush, state.rop2);
}

void RasterCanvas::rectangle(int left, int top, int right, int bottom) {
  const i64 l = std::min(left, right);
  const i64 r = std::max(left, right);
  const i64 t = std::min(top, bottom);
  const i64 b = std::max(top, bottom);
  if (r - l <= 0 || b - t <= 0) return;
  Surface s(image_);
  const Pen pen = penOf(state);
  const Brush brush = brushOf(state);
  const PenMode mode = state.rop2;

  if (pen.none) {
    paintBox(s, l, t, r - 1, b - 1, brush, mode);
    return;
  }
  if (pen.width == 1) {
    paintBox(s, l + 1, t + 1, r - 1, b - 1, brush, mode);
    // The border from the top-right pixel counter-clockwise, as one path.
    const Point corners[] = {{static_cast<int>(r - 1), static_cast<int>(t)},
                             {static_cast<int>(l), static_cast<int>(t)},
                             {static_cast<int>(l), static_cast<int>(b - 1)},
                             {static_cast<int>(r - 1), static_cast<int>(b - 1)}};
    i64 phase = 0;
    for (int i = 0; i < 4; ++i) strokeSegment(s, pen, corners[i], corners[(i + 1) % 4], phase);
    return;
  }
  if (r - l == 1 && b - t == 1) return;
  // Wide pen: squares along the border make a frame of the pen's width; the
  // brush fills what the frame leaves inside.
  const i64 off = (pen.width - 1) / 2;
  const i64 ol = l - off;
  const i64 ot = t - off;
  const i64 or_ = r - 1 - off + pen.width;
  const i64 ob = b - 1 - off + pen.width;
  const i64 il = ol + pen.width;
  const i64 it = ot + pen.width;
  const i64 ir = r - 1 - off;
  const i64 ib = b - 1 - off;
  const Brush penInk = solidBrush(pen.on);
  if (il >= ir || it >= ib) {
    paintBox(s, ol, ot, or_, ob, penInk, mode);
    return;
  }
  paintBox(s, ol, ot, or_, it, penInk, mode);
  paintBox(s, ol, ib, or_, ob, penInk, mode);
  paintBox(s, ol, it, il, ib, penInk, mode);
  paintBox(s, ir, it, or_, ib, penInk, mode);
  paintBox(s, il, it, ir, ib, brush, mode);
}

void RasterCanvas::fillRect(const Rect& rect) {
  // A reversed rectangle is put in order, as for the other shapes.
  const i64 l = std::min(rect.left, rect.right);
  const i64 r = std::max(rect.left, rect.right);
  const i64 t = std::min(rect.top, rect.bottom);
  const i64 b = std::max(rect.top, rect.bottom);
  Surface s(image_);
  paintBox(s, l, t, r, b, brushOf(state), PenMode::Copy);
}

void RasterCanvas::setPixel(int x, int y, ColorRef colour) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = pixelOf(colour);
}

std::optional<ColorRef> RasterCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return std::nullopt;
  return rgbToColorRef(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & kRgbMask);
}

// ---------------------------------------------------------------------------
// Text.

namespace {

// Fills the text cell with the background colour and draws the glyphs, all
// within `clip` (image coordinates, already inside the image).
void drawText(QImage& image, const DeviceState& st, i64 x, i64 y, const QString& text,
              const QRect& clip) {
  if (clip.isEmpty()) return;
  const QFontMetrics metrics(st.font, &image);
  const i64 cx = metrics.horizontalAdvance(text);
  const i64 cy = metrics.height();
  Surface s(image);
  if (st.bkMode == BkMode::Opaque) {
    const i64 l = std::max<i64>(x, clip.left());
    const i64 r = std::min<i64>(x + cx, i64{clip.right()} + 1);
    const i64 t = std::max<i64>(y, clip.top());
    const i64 b = std::min<i64>(y + cy, i64{clip.bottom()} + 1);
    paintBox(s, l, t, r, b, solidBrush(pixelOf(st.bkColor)), PenMode::Copy);
  }
  if (text.isEmpty()) return;
  // Glyphs may overhang their cell a little; far outside, skip them.
  const i64 margin = cy + 8;
  if (x + cx + margin < clip.left() || x - margin > clip.right() || y + cy + margin < clip.top() ||
      y - margin > clip.bottom())
    return;
  QPainter painter(&image);
  painter.setClipRect(clip);
  painter.setFont(st.font);
  painter.setPen(QColor::fromRgb(pixelOf(st.textColor)));
  painter.drawText(QPoint(static_cast<int>(x), static_cast<int>(y + metrics.ascent())), text);
}

}  // namespace

QSize RasterCanvas::textExtent(const QString& text) const {
  const QFontMetrics metrics(state.font, &image_);
  return {metrics.horizontalAdvance(text), metrics.height()};
}

QSize RasterCanvas::textOut(int x, int y, const QString& text) {
  drawText(image_, state, x, y, text, image_.rect());
  return textExtent(text);
}

void RasterCanvas::textRect(const Rect& clip, int x, int y, const QString& text) {
  const i64 l = std::max<i64>(std::min(clip.left, clip.right), 0);
  const i64 r = std::min<i64>(std::max(clip.left, clip.right), image_.width());
  const i64 t = std::max<i64>(std::min(clip.top, clip.bottom), 0);
  const i64 b = std::min<i64>(std::max(clip.top, clip.bottom), image_.height());
  if (l >= r || t >= b) return;
  drawText(image_, state, x, y, text,
           QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                 static_cast<int>(b - t)));
}

// ---------------------------------------------------------------------------
// Block transfers.

namespace {

struct Box {
  i64 left, top, right, bottom;
};

// Calls op(dest pixel, source pixel, x, y) for every destination pixel of
// `dest` inside the canvas whose nearest-neighbour source pixel lies inside
// `image`. Rectangles whose directions differ mirror the copy.
template <class Op>
void transfer(QImage& canvas, Box dest, const QImage& image, Box source, Op&& op) {
  const bool flipX = (dest.right < dest.left) != (source.right < source.left);
  const bool flipY = (dest.bottom < dest.top) != (source.bottom < source.top);
  const auto order = [](Box& box) {
    if (box.right < box.left) std::swap(box.left, box.right);
    if (box.bottom < box.top) std::swap(box.top, box.bottom);
  };
  order(dest);
  order(source);
  const i64 dw = dest.right - dest.left;
  const i64 dh = dest.bottom - dest.top;
  const i64 sw = source.right - source.left;
  const i64 sh = source.bottom - source.top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || image.isNull()) return;

  const i64 x0 = std::max<i64>(dest.left, 0);
  const i64 x1 = std::min<i64>(dest.right, canvas.width());
  const i64 y0 = std::max<i64>(dest.top, 0);
  const i64 y1 = std::min<i64>(dest.bottom, canvas.height());
  if (x0 >= x1 || y0 >= y1) return;

  // Source pixel for destination offset i: the one under the destination
  // pixel's centre.
  const auto sample = [](i64 i, i64 size, i64 sourceStart, i64 sourceSize, bool flip) {
    if (flip) i = size - 1 - i;
    return sourceStart + static_cast<i64>(floorDiv((2 * static_cast<i128>(i) + 1) * sourceSize,
                                                   2 * static_cast<i128>(size)));
  };
  // Unstretched and unmirrored (the usual case: blits of whole pictures and
  // rows), the source pixel is the destination's at a fixed offset; the
  // general sampling below gives the same pixels, one division each.
  const bool straightX = !flipX && dw == sw;
  const bool straightY = !flipY && dh == sh;
  std::vector<i64> columns;
  if (!straightX) {
    columns.resize(static_cast<std::size_t>(x1 - x0));
    for (i64 x = x0; x < x1; ++x) {
      const i64 sx = sample(x - dest.left, dw, source.left, sw, flipX);
      columns[static_cast<std::size_t>(x - x0)] = sx >= 0 && sx < image.width() ? sx : -1;
    }
  }
  const i64 offsetX = source.left - dest.left;
  const i64 straightX0 = std::max<i64>(x0, -offsetX);
  const i64 straightX1 = std::min<i64>(x1, i64{image.width()} - offsetX);

  const QImage src =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
          ? image
          : image.convertToFormat(QImage::Format_RGB32);
  Surface s(canvas);
  for (i64 y = y0; y < y1; ++y) {
    const i64 sy =
        straightY ? source.top + (y - dest.top) : sample(y - dest.top, dh, source.top, sh, flipY);
    if (sy < 0 || sy >= src.height()) continue;
    const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(sy)));
    QRgb* to = s.row(y);
    if (straightX) {
      for (i64 x = straightX0; x < straightX1; ++x) op(to + x, from[x + offsetX] & kRgbMask, x, y);
      continue;
    }
    for (i64 x = x0; x < x1; ++x) {
      const i64 sx = columns[static_cast<std::size_t>(x - x0)];
      if (sx >= 0) op(to + x, from[sx] & kRgbMask, x, y);
    }
  }
}

Box boxOf(const Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// SRCCOPY, NOTSRCCOPY, SRCAND and SRCPAINT as per-pixel operations.
template <class Run>
void withCopyMode(CopyMode mode, Run&& run) {
  switch (mode) {
    case CopyMode::Copy:
      run([](QRgb* d, QRgb s, i64, i64) { *d = kAlpha | s; });
      return;
    case CopyMode::InvertedCopy:
      run([](QRgb* d, QRgb s, i64, i64) { *d = kAlpha | (~s & kRgbMask); });
      return;
    case CopyMode::And:
      run([](QRgb* d, QRgb s, i64, i64) { *d = kAlpha | (s & *d); });
      return;
    case CopyMode::Or:
      run([](QRgb* d, QRgb s, i64, i64) { *d = kAlpha | s | *d; });
      return;
  }
}

}  // namespace

void RasterCanvas::copyRect(const Rect& dest, const QImage& image, const Rect& source,
                            CopyMode mode) {
  withCopyMode(mode, [&](auto op) { transfer(image_, boxOf(dest), image, boxOf(source), op); });
}

void RasterCanvas::draw(int x, int y, const QImage& image, CopyMode mode) {
  // Same size, so no stretching; the far corner may lie beyond int range.
  const Box dest{x, y, i64{x} + image.width(), i64{y} + image.height()};
  const Box source{0, 0, image.width(), image.height()};
  withCopyMode(mode, [&](auto op) { transfer(image_, dest, image, source, op); });
}

void RasterCanvas::drawTransparent(int x, int y, const QImage& image, ColorRef transparent) {
  const QRgb key = colorRefToRgb(transparent & kRgbMask);
  transfer(image_, Box{x, y, i64{x} + image.width(), i64{y} + image.height()}, image,
           Box{0, 0, image.width(), image.height()}, [key](QRgb* d, QRgb s, i64, i64) {
             if (s != key) *d = kAlpha | s;
           });
}

void RasterCanvas::brushCopy(const Rect& dest, const QImage& image, const Rect& source,
                             ColorRef replaced) {
  const QRgb key = colorRefToRgb(replaced & kRgbMask);
  const Brush brush = brushOf(state);
  transfer(image_, boxOf(dest), image, boxOf(source), [&](QRgb* d, QRgb s, i64 x, i64 y) {
    if (s != key) {
      *d = kAlpha | s;
    } else if (!brush.none) {
      if (!brush.hatched || brush.hatchAt(x, y))
        *d = brush.fore;
      else if (brush.opaqueBack)
        *d = brush.back;
    }
  });
}

}  // namespace graph
