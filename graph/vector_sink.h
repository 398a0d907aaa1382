#pragma once
// Draws what a canvas draws with a QPainter, as vectors: every line a line,
// every ellipse an ellipse, every fill a rectangle, every text a text in the
// same face, size and colour; single pixels gather, colour by colour, into
// one path of row runs each (a family of tangents plotted pixel by pixel is
// a few paths, not tens of thousands of elements). Coordinates are the
// canvas's, pixel (x, y) being the square [x, x + 1) × [y, y + 1).

#include <QColor>
#include <QHash>
#include <QPainter>

#include <functional>

#include "graph/canvas_sink.h"

namespace graph {

class VectorSink final : public CanvasSink {
 public:
  // How a canvas colour is painted (the white ground maps them).
  using ColourMap = std::function<QColor(ColorRef)>;

  // Paints on `painter`, whose device shows the canvas area `area`; text in
  // `textColours` when given (text may need more contrast than lines),
  // else in `colours`.
  VectorSink(QPainter& painter, QRect area, ColourMap colours = {}, ColourMap textColours = {});
  ~VectorSink() override;

  // Paints the pixels gathered so far (done before every other drawing and
  // at the end).
  void flush();

  void line(Point from, Point to, const DeviceState& state) override;
  void polyline(std::span<const Point> points, const DeviceState& state) override;
  void polygon(std::span<const Point> points, const DeviceState& state) override;
  void ellipse(const Rect& box, const DeviceState& state) override;
  void rectangle(const Rect& box, const DeviceState& state) override;
  void fillRect(const Rect& r, const DeviceState& state) override;
  void text(int x, int y, const QString& text, QSize extent, const DeviceState& state) override;
  void pixel(int x, int y, ColorRef colour) override;
  void image(const Rect& dest, const QImage& image, const Rect& source) override;

 private:
  [[nodiscard]] QColor colour(ColorRef c) const;
  // The pen as the pen mode leaves it (Nop, or a clear pen: none).
  [[nodiscard]] QPen pen(const DeviceState& state) const;
  [[nodiscard]] QBrush brush(const DeviceState& state) const;

  QPainter& painter_;
  QRect area_;
  ColourMap colours_;
  ColourMap textColours_;
  // The pixels gathered, the last colour at each place winning.
  QHash<quint64, ColorRef> pixels_;
};

}  // namespace graph
