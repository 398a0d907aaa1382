// The canvas's image and its single pixels. Lines, ellipses, fills, text and
// block copies live in the raster_*.cpp files beside this one.
#include "graph/raster_canvas.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "graph/raster_canvas_internal.h"
#include "graph/raster_pen_modes.h"

namespace graph {

using raster::kAlpha;
using raster::kRgbMask;

RasterCanvas::RasterCanvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  image_.fill(kAlpha);
}

RasterCanvas& RasterCanvas::operator=(const RasterCanvas& other) {
  if (&other == this) return *this;
  state = other.state;
  image_ = other.image();
  position_ = other.position_;
  pixels_ = nullptr;
  return *this;
}

raster::Surface RasterCanvas::surface() {
  if (pixels_ == nullptr) keepPixels();
  return {pixels_, pixelsStride_, pixelsWidth_, pixelsHeight_};
}

void RasterCanvas::setPixelRun(const PixelRun& run, ColorRef colour) {
  if (pixels_ == nullptr) keepPixels();
  const int width = pixelsWidth_;
  const int height = pixelsHeight_;
  int first = std::max(run.first, 0);
  int last = std::min(run.last, width - 1);
  if (first > last || height <= 0) return;
  // A dot lands on rows 0 to height − 1 only where the line lies between
  // rows −1 and height (half a row past them, with rounding): one interval
  // of columns, widened by a column each side for the rounding of its ends.
  const double top = run.cx + (-1 - run.cy) / run.slope;
  const double bottom = run.cx + (height - run.cy) / run.slope;
  if (std::isfinite(top) && std::isfinite(bottom)) {
    const double from = std::floor(std::min(top, bottom)) - 1;
    const double to = std::ceil(std::max(top, bottom)) + 1;
    if (from > last || to < first) return;
    if (from > first) first = static_cast<int>(from);
    if (to < last) last = static_cast<int>(to);
  }
  QRgb* const pixels = pixels_;
  const qsizetype stride = pixelsStride_;
  const QRgb stored = storedPixel(colour);
  for (int x = first; x <= last; ++x) {
    const int y = run.row(x);
    if (static_cast<unsigned>(y) < static_cast<unsigned>(height))
      pixels[static_cast<qsizetype>(y) * stride + x] = stored;
  }
}

void RasterCanvas::keepPixels() {
  pixelsWidth_ = image_.width();
  pixelsHeight_ = image_.height();
  pixelsStride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  pixels_ = image_.isNull() ? nullptr : reinterpret_cast<QRgb*>(image_.bits());
  // An empty image: nothing lies on it.
  if (pixels_ == nullptr) {
    static QRgb none;
    pixels_ = &none;
    pixelsWidth_ = 0;
    pixelsHeight_ = 0;
  }
}

std::optional<ColorRef> RasterCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return std::nullopt;
  return rgbToColorRef(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & kRgbMask);
}

}  // namespace graph
