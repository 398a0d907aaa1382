// Brushes and the spans they paint (solid or hatched, through the pen
// mode), and the shapes filled with them: rectangles, polygons and plain
// rectangle fills.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "graph/raster_canvas.h"
#include "graph/raster_canvas_internal.h"

namespace graph {
namespace raster {
namespace {

// ---------------------------------------------------------------------------
// Brushes.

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

}  // namespace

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
  // A solid brush painted as it is: one colour along the span (the clear of
  // the whole area is this).
  if (!b.hatched && mode == PenMode::Copy) {
    std::fill(row + x0, row + x1, kAlpha | (b.fore & kRgbMask));
    return;
  }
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

}  // namespace raster

using namespace raster;

// ---------------------------------------------------------------------------
// Shapes.

void RasterCanvas::polygon(std::span<const Point> points) {
  if (points.empty()) return;
  const Surface s = surface();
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

void RasterCanvas::rectangle(int left, int top, int right, int bottom) {
  const i64 l = std::min(left, right);
  const i64 r = std::max(left, right);
  const i64 t = std::min(top, bottom);
  const i64 b = std::max(top, bottom);
  if (r - l <= 0 || b - t <= 0) return;
  const Surface s = surface();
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
  const Surface s = surface();
  paintBox(s, l, t, r, b, brushOf(state), PenMode::Copy);
}

}  // namespace graph
