#pragma once
// What a canvas draws, told to an onlooker as it draws it, with the pen,
// brush, background and font it draws with: the vector figure (SVG, PDF,
// print) is made from these, beside the pixels.

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

#include "graph/raster_canvas.h"

namespace graph {

class CanvasSink {
 public:
  virtual ~CanvasSink() = default;
  // A line from `from` to `to`, the end pixel left out, with the pen.
  virtual void line(Point from, Point to, const DeviceState& state) = 0;
  // Joined segments with the pen (polyline), or a closed figure filled with
  // the brush and outlined with the pen (polygon).
  virtual void polyline(std::span<const Point> points, const DeviceState& state) = 0;
  virtual void polygon(std::span<const Point> points, const DeviceState& state) = 0;
  // In the box [left, right) × [top, bottom): filled with the brush and
  // outlined with the pen.
  virtual void ellipse(const Rect& box, const DeviceState& state) = 0;
  virtual void rectangle(const Rect& box, const DeviceState& state) = 0;
  // [left, right) × [top, bottom) with the brush.
  virtual void fillRect(const Rect& r, const DeviceState& state) = 0;
  // Text with its cell's top-left corner at (x, y), the cell `extent`.
  virtual void text(int x, int y, const QString& text, QSize extent, const DeviceState& state) = 0;
  virtual void pixel(int x, int y, ColorRef colour) = 0;
  // A picture copied onto the canvas: `source` of `image` into `dest`.
  virtual void image(const Rect& dest, const QImage& image, const Rect& source) = 0;
};

}  // namespace graph
