#include "lesson/triangle_figure.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <exception>

#include "graph/canvas.h"
#include "graph/raster_canvas.h"

namespace lesson {

namespace triangle_figure {
namespace {

graph::ColorRef colourRefOf(QColor colour) {
  return graph::rgbToColorRef(colour.rgb() & 0xFFFFFFu);
}

// The triangle on a canvas of the box's size whose untouched pixels stay
// transparent (the panel shows through around it), telling `sink` every
// drawing when one is given.
QImage triangleOnClear(const constructions::Triangle& triangle, int steps,
                       graph::CanvasSink* sink) {
  graph::RasterCanvas raster(0, 0);
  QImage& pixels = raster.image();
  const QSize box = constructions::kTriangleBox.size();
  pixels = QImage(box, QImage::Format_RGB32);
  std::memset(pixels.bits(), 0, static_cast<std::size_t>(pixels.sizeInBytes()));
  graph::Canvas canvas(raster);
  canvas.setSink(sink);
  try {
    constructions::PaintPanelTriangle(
        canvas, triangle, steps,
        colourRefOf(QGuiApplication::palette().color(QPalette::Active, QPalette::Dark)));
  } catch (const std::exception& e) {
    // A figure that cannot be drawn (a coordinate beyond any pixel) ends
    // here; what was drawn so far shows.
    qWarning("triangle: painting stopped: %s", e.what());
  }
  QImage drawn = std::move(raster.image());
  // Every pixel the canvas stored has an opaque alpha byte.
  drawn.reinterpretAsFormat(QImage::Format_ARGB32);
  return drawn;
}

}  // namespace
}  // namespace triangle_figure

Figure TrianglePanelFigure(const constructions::Triangle& triangle, int steps) {
  const QPalette palette = QGuiApplication::palette();
  Figure figure;
  Figure::PanelFigure panel;
  panel.size = constructions::kTrianglePanelSize;
  panel.ground = palette.color(QPalette::Active, QPalette::Window);
  panel.light = palette.color(QPalette::Active, QPalette::Light);
  panel.dark = palette.color(QPalette::Active, QPalette::Dark);
  panel.control = constructions::kTriangleBox;

  // The panel: its ground, a light edge at the top and the left, a dark one
  // at the bottom and the right, one pixel wide; the triangle over it.
  QImage pixels(panel.size, QImage::Format_RGB32);
  {
    QPainter painter(&pixels);
    const int w = panel.size.width();
    const int h = panel.size.height();
    painter.fillRect(QRect(0, 0, w, h), panel.ground);
    painter.fillRect(QRect(0, 0, w - 1, 1), panel.light);
    painter.fillRect(QRect(0, 1, 1, h - 2), panel.light);
    painter.fillRect(QRect(0, h - 1, w, 1), panel.dark);
    painter.fillRect(QRect(w - 1, 0, 1, h - 1), panel.dark);
    painter.drawImage(panel.control.topLeft(),
                      triangle_figure::triangleOnClear(triangle, steps, nullptr)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
  figure.pixels = std::move(pixels);

  panel.paintVectors = [triangle, steps](graph::CanvasSink& sink) {
    (void)triangle_figure::triangleOnClear(triangle, steps, &sink);
  };
  panel.paintStepVectors = [triangle](graph::CanvasSink& sink, int step) {
    (void)triangle_figure::triangleOnClear(triangle, std::max(step, -1), &sink);
  };
  figure.panel = std::move(panel);
  return figure;
}

}  // namespace lesson
