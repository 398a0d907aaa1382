// Lines: the thin line with its end pixel left out, styled (dashed) pens
// whose pattern runs along a path, and wide pens that put a square on every
// pixel of the thin line.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "graph/raster_canvas.h"
#include "graph/raster_canvas_internal.h"

namespace graph {
namespace raster {
namespace {

// ---------------------------------------------------------------------------
// Pens.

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

// Pens wider than this are drawn this wide, which keeps the rows an ellipse
// looks at few; such a pen covers any canvas many times over anyway.
constexpr int kMaxPenWidth = 1 << 15;

}  // namespace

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

namespace {

// ---------------------------------------------------------------------------
// Lines.
//
// Along the major axis (x when |dx| >= |dy|) pixel i, for i in [0, n) with
// n = |major delta|, sits at minor offset ceil((2·d·i − n) / 2n): the exact
// position rounded to the nearest pixel, halves going to the smaller
// coordinate. The end pixel is never drawn. The pixels inside the clip box
// [cl, cr) × [ct, cb) are found by solving for i, never by walking the
// invisible part; `plot(x, y, i)` is called for each of them in order.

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
  // With fewer than 2^30 pixels, 2·d·i stays below 2^61: 64 bits hold it.
  static constexpr i64 kFits64 = i64{1} << 30;
  i64 minorAt(i64 i) const {
    if (n < kFits64) return minor0 + ceilDiv(2 * d * i - n, 2 * n);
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
  i64 q = 0;
  i64 r = 0;
  i64 stepQ = 0;
  const i64 twoN64 = 2 * line.n;
  if (line.n < ThinLine::kFits64) {
    const i64 v = 2 * line.d * a - line.n;
    q = floorDiv(v, twoN64);
    r = v - q * twoN64;
    stepQ = floorDiv(2 * line.d, twoN64);
  } else {
    const i128 twoN = 2 * static_cast<i128>(line.n);
    const i128 v = 2 * static_cast<i128>(line.d) * a - line.n;
    q = static_cast<i64>(floorDiv(v, twoN));
    r = static_cast<i64>(v - static_cast<i128>(q) * twoN);
    stepQ = static_cast<i64>(floorDiv(2 * static_cast<i128>(line.d), twoN));
  }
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

}  // namespace

// One segment of a path without its end pixel; `phase` is the pattern
// position of its first pixel and moves on by the segment's length.
void strokeSegment(const Surface& s, const Pen& pen, Point from, Point to, i64& phase) {
  if (pen.none) return;
  if (pen.width > 1) {
    strokeWideSegment(s, pen, from.x, from.y, to.x, to.y);
    return;
  }
  const i64 start = phase;
  if (pen.dash == nullptr && pen.mode == PenMode::Copy) {
    // Most lines: a solid pen that paints its colour.
    const QRgb ink = kAlpha | (pen.on & kRgbMask);
    walkLine(from.x, from.y, to.x, to.y, 0, 0, s.width, s.height,
             [&](i64 x, i64 y, i64) { s.row(y)[x] = ink; });
  } else {
    walkLine(from.x, from.y, to.x, to.y, 0, 0, s.width, s.height,
             [&](i64 x, i64 y, i64 i) { pen.plot(s, x, y, start + i); });
  }
  const i64 length = std::max(abs64(i64{to.x} - from.x), abs64(i64{to.y} - from.y));
  phase = pen.wrap(start + pen.wrap(length));
}

}  // namespace raster

using namespace raster;

void RasterCanvas::moveTo(int x, int y) {
  position_ = {x, y};
}

void RasterCanvas::lineTo(int x, int y) {
  const Point from = position_;
  position_ = {x, y};
  const Surface s = surface();
  // A line whose pixels, each widened by the pen, all lie off the image
  // draws nothing (most of an axis's ticks run on past the area).
  const i64 reach = std::clamp(state.penWidth, 1, kMaxPenWidth);
  if (std::max<i64>(from.x, x) + reach < 0 || std::min<i64>(from.x, x) - reach >= s.width ||
      std::max<i64>(from.y, y) + reach < 0 || std::min<i64>(from.y, y) - reach >= s.height)
    return;
  i64 phase = 0;
  strokeSegment(s, penOf(state), from, position_, phase);
}

void RasterCanvas::polyline(std::span<const Point> points) {
  const Pen pen = penOf(state);
  if (pen.none || points.size() < 2) return;
  const Surface s = surface();
  i64 phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    strokeSegment(s, pen, points[i - 1], points[i], phase);
}

}  // namespace graph
