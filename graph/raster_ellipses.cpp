// Ellipses: the footprint's rows for the box rows that can show, then the
// outline (the footprint's pixels with a 4-neighbour outside it) with the pen
// and the rest with the brush.
#include <algorithm>
#include <array>
#include <cmath>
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
// The footprint is described by one quadrant (see visitEllipseFootprint).
// Quadrant row k (k = 0 at the middle) has a half-width X_k in doubled units:
// it covers the columns l + (A − X_k)/2 … l + (A + X_k)/2, with A = w − 1 and
// B = h − 1. Row k lies at t + K − k in the upper half and at t + (B − K) + k
// in the lower half, K = floor(B / 2); for even B the middle row is shared.
// X_k is −1 for rows the footprint leaves empty.

// Boxes larger than this are not walked; their rows come from the exact curve.
constexpr i64 kWalkLimit = i64{1} << 24;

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
  // Stored rows k in [kLo, kLo + count), in a buffer reused between calls.
  i64 kLo = 0;
  i64 count = 0;
  i64* half = nullptr;
  // Styled outlines: outline pixels before row k in the upper-right walk
  // (right half, centre column included) and in the left half (centre
  // column excluded), for the stored rows; and the totals.
  i64* before = nullptr;
  i64* beforeLeft = nullptr;
  i64 total = 0;
  i64 totalLeft = 0;
  i64 leftAfterMiddle = 0;  // left-half outline pixels up to and including row 0

  i64 halfWidth(i64 k) const {
    if (k < 0 || k > K) return -1;
    const i64 i = k - kLo;
    return i >= 0 && i < count ? half[i] : -1;
  }
  i64 prefix(const i64* v, i64 k, i64 whole) const {
    const i64 i = k - kLo;
    if (i < 0) return 0;
    return i < count ? v[i] : whole;
  }
  bool stored(i64 k) const { return k >= kLo && k - kLo < count; }
  // Columns of half-width x (0 <= x <= A, x ≡ A mod 2: exact halves).
  i64 left(i64 x) const { return l + ((A - x) >> 1); }
  i64 right(i64 x) const { return l + ((A + x) >> 1); }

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

// The rows' storage, kept between calls so that the many small circles of a
// redraw allocate nothing. A buffer grown past the usual few hundred rows
// (a very wide pen) is given back after the call.
class RowBuffer {
 public:
  explicit RowBuffer(std::size_t size) : storage_(buffer()) { storage_.resize(size); }
  ~RowBuffer() {
    if (storage_.capacity() > kKept) std::vector<i64>().swap(storage_);
  }
  RowBuffer(const RowBuffer&) = delete;
  RowBuffer& operator=(const RowBuffer&) = delete;
  i64* data() { return storage_.data(); }

 private:
  static constexpr std::size_t kKept = std::size_t{1} << 14;
  static std::vector<i64>& buffer() {
    thread_local std::vector<i64> storage;
    return storage;
  }
  std::vector<i64>& storage_;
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
EllipseRows ellipseRows(i64 l, i64 t, i64 w, i64 h, i64 kLo, i64 kHi, bool styled,
                        RowBuffer& storage) {
  EllipseRows e;
  e.l = l;
  e.t = t;
  e.A = w - 1;
  e.B = h - 1;
  e.K = e.B / 2;
  e.kLo = kLo;
  const i64 count = kHi - kLo + 1;
  e.count = count;
  e.half = storage.data();
  std::fill_n(e.half, count, i64{-1});
  if (styled) {
    e.before = e.half + count;
    e.beforeLeft = e.before + count;
    std::fill_n(e.before, 2 * count, i64{0});
  }
  const i64 A = e.A;
  const i64 K = e.K;

  if (footprintIsWholeBox(w, h)) {
    // Every row spans the whole box and has no interior, so the dash counts
    // need no walk.
    const auto [right, leftCount] = outlineCounts(A, -1);
    for (i64 k = kLo; k <= kHi; ++k) {
      const i64 i = k - kLo;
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
      e.before[k - kLo] = sum;
      e.beforeLeft[k - kLo] = sumLeft;
    }
    const auto [right, leftCount] = outlineCounts(x, next < 0 ? -1 : std::min(x - 2, next));
    sum += right;
    sumLeft += leftCount;
    if (k == 0) e.leftAfterMiddle = sumLeft;
  };
  const auto row = [&](i64 k, i64 x) {
    if (e.stored(k)) e.half[k - kLo] = x;
    if (!styled) return k < kHi;
    if (prevK >= 0) finishRow(prevK, prevX, x);
    prevK = k;
    prevX = x;
    return true;
  };
  if (std::max(A, e.B) <= kWalkLimit) {
    // The rows visitEllipseFootprint visits; the empty and whole boxes are
    // already dealt with.
    walkEllipseQuadrant(A, e.B, row);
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
      e.before[k - kLo] = sum;
      e.beforeLeft[k - kLo] = sumLeft;
    }
  }
  return e;
}

// Footprint row k of half-width x >= 0 with a pen: the outline pieces
// [left, leftEnd] and [rightStart, right], and the interior between them
// when the row has one.
struct RowPieces {
  i64 left, leftEnd, rightStart, right;
  bool interior;
};
inline RowPieces piecesOf(const EllipseRows& e, i64 k, i64 x) {
  const i64 inner = e.innerHalf(k);
  if (inner < 0) {
    const i64 centre = e.l + (e.A + 1) / 2;
    return {e.left(x), centre - 1, centre, e.right(x), false};
  }
  return {e.left(x), e.left(inner) - 1, e.right(inner) + 1, e.right(x), true};
}

// Image rows [y0, y1] with a solid 1-pixel pen or none: per row, the
// outline's two pieces with the pen and the interior with the brush. The
// outline pieces are mostly a pixel or two, or off the image altogether (a
// large circle seen through the image), so they are clipped here and, with
// the Copy mode, stored here; anything else goes through paintSpan.
void drawPlainEllipseRows(const Surface& s, const EllipseRows& e, i64 y0, i64 y1, const Pen& pen,
                          const Brush& brush, PenMode mode) {
  const Brush penInk = solidBrush(pen.on);
  const QRgb inkPixel = kAlpha | (penInk.fore & kRgbMask);  // paintSpan's Copy store
  const bool storeInk = mode == PenMode::Copy;
  const i64 width = s.width;
  const auto paintInk = [&](i64 y, i64 x0, i64 x1) {
    x0 = std::max<i64>(x0, 0);
    x1 = std::min<i64>(x1, width);
    if (x0 >= x1) return;
    if (!storeInk) {
      paintSpan(s, y, x0, x1, penInk, mode);
      return;
    }
    // Mostly a single pixel, where the arc is steep: no loop set up for it.
    QRgb* row = s.row(y);
    row[x0] = inkPixel;
    for (i64 x = x0 + 1; x < x1; ++x) row[x] = inkPixel;
  };
  const i64 l = e.l;
  const i64 A = e.A;
  const i64 centre = l + ((A + 1) >> 1);
  // Row i of the stored rows (quadrant row kLo + i), which has a row after
  // it in the store (i + 1 < count).
  const auto drawRow = [&](i64 y, i64 i) {
    const i64 x = e.half[i];
    if (x < 0) return;
    const i64 left = l + ((A - x) >> 1);
    const i64 right = l + ((A + x) >> 1);
    if (pen.none) {
      paintSpan(s, y, left, right + 1, brush, mode);
      return;
    }
    // The interior: rows shrink away from the middle, so a pixel of row k
    // has a 4-neighbour outside when it is a row end or lies beyond row
    // k + 1.
    const i64 next = e.half[i + 1];
    const i64 inner = next < 0 ? -1 : std::min(x - 2, next);
    i64 leftEnd = centre - 1;
    i64 rightStart = centre;
    if (inner >= 0) {
      leftEnd = l + ((A - inner) >> 1) - 1;
      rightStart = l + ((A + inner) >> 1) + 1;
      if (!brush.none) paintSpan(s, y, leftEnd + 1, rightStart, brush, mode);
    }
    paintInk(y, left, leftEnd + 1);
    paintInk(y, rightStart, right + 1);
  };
  // The upper half's rows count k down to the middle, the lower half's up.
  // The store holds every row the image rows need and the one after each
  // (ellipse() sees to that); the bounds below only make it plain here.
  const i64 from = std::max({y0, e.t, i64{0}});
  const i64 to = std::min({y1, e.t + e.B, s.height - 1});
  const i64 kFirst = e.kLo;
  const i64 kLast = e.kLo + e.count - 2;
  const i64 middle = e.t + e.K;  // quadrant row 0 of the upper half
  for (i64 y = std::max(from, middle - kLast); y <= std::min({to, middle, middle - kFirst}); ++y)
    drawRow(y, middle - y - kFirst);
  const i64 lowerTop = e.t + (e.B - e.K);  // quadrant row 0 of the lower half
  for (i64 y = std::max({from, middle + 1, lowerTop + kFirst}); y <= std::min(to, lowerTop + kLast);
       ++y)
    drawRow(y, y - lowerTop - kFirst);
}

// Outline and interior of image rows [y0, y1] with a styled 1-pixel pen.
void drawStyledEllipseRows(const Surface& s, const EllipseRows& e, i64 y0, i64 y1, const Pen& pen,
                           const Brush& brush, PenMode mode) {
  // Dash positions: the pattern starts at the rightmost pixel of the upper
  // middle row and runs counter-clockwise on screen, one step per outline
  // pixel: upper right (rows upwards, right to left), upper left (rows
  // downwards, right to left), lower left (rows downwards, left to right),
  // lower right (rows upwards, left to right). A shared middle row belongs to
  // the upper half, a centre column to the right half.
  const i64 leftBeforeLower = (e.B & 1) == 0 ? e.leftAfterMiddle : 0;
  const i64 lowerLeftBase = e.total + e.totalLeft;
  const i64 lowerRightBase = lowerLeftBase + (e.totalLeft - leftBeforeLower);

  for (i64 y = y0; y <= y1; ++y) {
    i64 k = 0;
    bool lower = false;
    if (!e.rowOf(y, k, lower)) continue;
    const i64 x = e.halfWidth(k);
    if (x < 0) continue;
    const RowPieces p = piecesOf(e, k, x);
    if (p.interior) paintSpan(s, y, p.leftEnd + 1, p.rightStart, brush, mode);
    const i64 upperRight = e.prefix(e.before, k, e.total);
    const i64 lowerRight = lowerRightBase + (e.total - e.prefix(e.before, k + 1, e.total));
    const i64 upperLeft = e.total + (e.totalLeft - e.prefix(e.beforeLeft, k + 1, e.totalLeft));
    const i64 lowerLeft =
        lowerLeftBase + (e.prefix(e.beforeLeft, k, e.totalLeft) - leftBeforeLower);
    const auto plotRange = [&](i64 from, i64 to, auto&& position) {
      for (i64 px = std::max<i64>(from, 0); px <= std::min<i64>(to, s.width - 1); ++px)
        pen.plot(s, px, y, position(px));
    };
    plotRange(p.left, p.leftEnd, [&](i64 px) {
      return lower ? lowerLeft + (px - p.left) : upperLeft + (p.leftEnd - px);
    });
    plotRange(p.rightStart, p.right, [&](i64 px) {
      return lower ? lowerRight + (px - p.rightStart) : upperRight + (p.right - px);
    });
  }
}

// The pen's runs [first, second] on one row: at most two from each half of
// the ellipse.
struct RowRuns {
  std::array<std::pair<i64, i64>, 4> items;
  std::size_t size = 0;
  void add(i64 first, i64 second) { items[size++] = {first, second}; }
  void clear() { size = 0; }
  void sort() {  // by insertion: four items at most
    for (std::size_t i = 1; i < size; ++i)
      for (std::size_t j = i; j > 0 && items[j] < items[j - 1]; --j)
        std::swap(items[j], items[j - 1]);
  }
  bool empty() const { return size == 0; }
  std::pair<i64, i64>& back() { return items[size - 1]; }
  auto begin() { return items.begin(); }
  auto end() { return items.begin() + static_cast<std::ptrdiff_t>(size); }
};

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
  RowRuns runs;
  RowRuns merged;
  const auto addOutline = [&](i64 k1, i64 k2) {
    if (k1 > k2 || e.halfWidth(k1) < 0) return;
    const i64 last = firstTrue(k1, k2 + 1, [&](i64 k) { return e.halfWidth(k) < 0; }) - 1;
    const i64 x = e.halfWidth(k1);
    const i64 inner = e.innerHalf(last);
    if (inner < 0) {
      runs.add(e.left(x) - off, e.right(x) - off + w - 1);
    } else {
      runs.add(e.left(x) - off, e.left(inner) - 1 - off + w - 1);
      runs.add(e.right(inner) + 1 - off, e.right(x) - off + w - 1);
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
    runs.sort();
    merged.clear();
    for (const auto& run : runs) {
      if (!merged.empty() && run.first <= merged.back().second + 1)
        merged.back().second = std::max(merged.back().second, run.second);
      else
        merged.add(run.first, run.second);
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

// The outline and interior of an ellipse in the box (l, t, w, h), whose
// footprint is neither empty nor the whole box drawn without a pen.
void drawEllipse(const Surface& s, i64 l, i64 t, i64 w, i64 h, const Pen& pen,
                 const Brush& brush, PenMode mode) {
  // Image rows that can change, and the box rows they depend on.
  const i64 penWidth = pen.none ? 1 : pen.width;
  const i64 off = (penWidth - 1) / 2;
  const i64 b = t + h;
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
  const i64 kStoredHi = std::min(kHi + 1, K + 1);
  RowBuffer storage(static_cast<std::size_t>((styled ? 3 : 1) * (kStoredHi - kLo + 1)));
  const EllipseRows e = ellipseRows(l, t, w, h, kLo, kStoredHi, styled, storage);
  if (!pen.none && pen.width > 1)
    drawWideEllipseRows(s, e, drawLo, drawHi, pen, brush, mode);
  else if (!styled)
    drawPlainEllipseRows(s, e, drawLo, drawHi, pen, brush, mode);
  else
    drawStyledEllipseRows(s, e, drawLo, drawHi, pen, brush, mode);
}

// ---------------------------------------------------------------------------
// Small ellipses come by the hundred (the dots that mark points of a locus):
// with a solid thin pen or none, a solid brush or none and the Copy mode,
// their picture is the same wherever they lie, so the pixels the pen and the
// brush cover in a box are worked out once per box size, by drawing it in
// marker colours, and stamped from then on.

constexpr i64 kStampSide = 16;

struct StampSpan {
  std::int8_t row = 0;
  std::int8_t from = 0;
  std::int8_t to = 0;  // one past the last column
  bool pen = false;
};

struct Stamp {
  bool made = false;
  std::vector<StampSpan> spans;
};

[[nodiscard]] bool stampable(i64 w, i64 h, const Pen& pen, const Brush& brush, PenMode mode) {
  return w <= kStampSide && h <= kStampSide && mode == PenMode::Copy &&
         (pen.none || (pen.width == 1 && pen.dash == nullptr)) && (brush.none || !brush.hatched);
}

const Stamp& stampOf(i64 w, i64 h, bool withPen, bool withBrush) {
  thread_local std::vector<Stamp> stamps(
      static_cast<std::size_t>(kStampSide * kStampSide * 4));
  Stamp& stamp = stamps[static_cast<std::size_t>(((w - 1) * kStampSide + (h - 1)) * 4 +
                                                 (withPen ? 2 : 0) + (withBrush ? 1 : 0))];
  if (stamp.made) return stamp;
  constexpr QRgb kGround = kAlpha;
  constexpr QRgb kPenMark = kAlpha | 1u;
  constexpr QRgb kBrushMark = kAlpha | 2u;
  std::array<QRgb, kStampSide * kStampSide> pixels;
  pixels.fill(kGround);
  const Surface surface(pixels.data(), kStampSide, w, h);
  Pen pen;
  pen.none = !withPen;
  pen.on = kPenMark;
  const Brush brush = withBrush ? solidBrush(kBrushMark) : Brush{};
  drawEllipse(surface, 0, 0, w, h, pen, brush, PenMode::Copy);
  for (i64 y = 0; y < h; ++y) {
    const QRgb* row = surface.row(y);
    for (i64 x = 0; x < w;) {
      const QRgb mark = row[x];
      i64 end = x + 1;
      while (end < w && row[end] == mark) ++end;
      if (mark != kGround)
        stamp.spans.push_back({static_cast<std::int8_t>(y), static_cast<std::int8_t>(x),
                               static_cast<std::int8_t>(end), mark == kPenMark});
      x = end;
    }
  }
  stamp.made = true;
  return stamp;
}

// The spans are a pixel or two, stored here as paintSpan's Copy mode stores
// a solid colour: a call to it for each cost the parabola's locus a twentieth
// of its redraw.
void drawStamp(const Surface& s, i64 l, i64 t, const Stamp& stamp, const Pen& pen,
               const Brush& brush) {
  const QRgb penPixel = kAlpha | (pen.on & kRgbMask);
  const QRgb brushPixel = kAlpha | (brush.fore & kRgbMask);
  for (const StampSpan& span : stamp.spans) {
    const i64 y = t + span.row;
    if (y < 0 || y >= s.height) continue;
    const i64 from = std::max<i64>(l + span.from, 0);
    const i64 to = std::min<i64>(l + span.to, s.width);
    if (from >= to) continue;
    QRgb* row = s.row(y);
    const QRgb pixel = span.pen ? penPixel : brushPixel;
    for (i64 x = from; x < to; ++x) row[x] = pixel;
  }
}

}  // namespace
}  // namespace raster

using namespace raster;

void RasterCanvas::ellipse(int left, int top, int right, int bottom) {
  const i64 l = std::min(left, right);
  const i64 r = std::max(left, right);
  const i64 t = std::min(top, bottom);
  const i64 b = std::max(top, bottom);
  const i64 w = r - l;
  const i64 h = b - t;
  if (footprintIsEmpty(w, h)) return;

  const Surface s = surface();
  const Pen pen = penOf(state);
  const Brush brush = brushOf(state);
  if (pen.none && brush.none) return;
  // Boxes two pixels thin or less are all outline; without a pen the brush
  // covers the box less its right column and bottom row.
  if (footprintIsWholeBox(w, h) && pen.none) {
    paintBox(s, l, t, r - 1, b - 1, brush, state.rop2);
    return;
  }
  if (stampable(w, h, pen, brush, state.rop2)) {
    drawStamp(s, l, t, stampOf(w, h, !pen.none, !brush.none), pen, brush);
    return;
  }
  drawEllipse(s, l, t, w, h, pen, brush, state.rop2);
}

}  // namespace graph
