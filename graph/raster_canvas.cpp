// The canvas's image and its single pixels. Lines, ellipses, fills, text and
// block copies live in the raster_*.cpp files beside this one.
#include "graph/raster_canvas.h"

#include <QImage>
#include <algorithm>

#include "graph/raster_pen_modes.h"

namespace graph {

using raster::kAlpha;
using raster::kRgbMask;

RasterCanvas::RasterCanvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  image_.fill(kAlpha);
}

void RasterCanvas::setPixel(int x, int y, ColorRef colour) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = raster::pixelOf(colour);
}

std::optional<ColorRef> RasterCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return std::nullopt;
  return rgbToColorRef(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & kRgbMask);
}

}  // namespace graph
