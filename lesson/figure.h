#pragma once
// The figure on the drawing area as it leaves the program, and the texts
// that go with it on a printed page: plain values, made by the lesson and
// read by whatever exports, copies or prints it.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace graph {
class CanvasSink;
class Recording;
}  // namespace graph

namespace lesson {

// The drawing area as the window shows it, in the area's pixels.
inline constexpr QRect kShownArea{0, 0, 553, 449};

// What is exported.
struct Figure {
  // The area as shown (at least kShownArea's size).
  QImage pixels;
  // The drawing that made it, shown up to `step` of `steps` (the whole
  // drawing when step >= steps); nullptr when no drawing of the layer made
  // it (the title card): the vectors then hold the pixels as a picture.
  const graph::Recording* recording = nullptr;
  // (A panel figure asked at a step says it here too; its drawing is the
  // panel's own.)
  int step = 0;
  int steps = 0;
  // While a step is being played, the part of step + 1 drawn so far (0 to
  // 1).
  double fraction = 0;
  // A figure that stands on a raised panel over the area (the triangle
  // exercise's, lesson/triangle_figure); unset for the area's own drawing.
  struct PanelFigure {
    // The panel: its size and its ground and edge colours.
    QSize size;
    QColor ground, light, dark;
    // The figure's box: where it stands on the panel, its size, and its
    // drawing given to a canvas sink as vectors.
    QRect control;
    std::function<void(graph::CanvasSink&)> paintVectors;
    // The same drawing up to a teaching step, whatever step it shows: what
    // each step adds, for the step's highlight. Unset when it has no steps.
    std::function<void(graph::CanvasSink&, int step)> paintStepVectors;
  };
  std::optional<PanelFigure> panel;
};

// What a printed page says beside the figure: the title, the explanation,
// the status line and the step shown when it is not the last.
struct PrintedPage {
  QString title;
  QStringList explanation;
  QString status;
  QString caption;  // "Paso 3 de 6: …", or empty
  // The relation the data break ("Con estos datos no hay hipérbola: …"), or
  // empty.
  QString note;
};

}  // namespace lesson
