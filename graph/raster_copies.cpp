// Block copies from an image onto the canvas: plain, inverted, ANDed or ORed,
// stretched by nearest neighbour and mirrored when the rectangles say so;
// with a transparent colour left out; or with one colour replaced by the
// brush.
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "graph/raster_canvas.h"
#include "graph/raster_canvas_internal.h"

namespace graph {
namespace raster {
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

// The four copy modes (as it is, inverted, AND, OR) as per-pixel operations.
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
}  // namespace raster

using namespace raster;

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
