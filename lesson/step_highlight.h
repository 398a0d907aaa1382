#pragma once
// The drawing a teaching step adds, made to stand out while the lesson is
// taught step by step: drawn again over the frame, thicker and in a bright
// colour that reads on the black ground and on paper; a step that only
// marks a point (a vertex, the foci) gets a ring around the point, large
// enough to see from the back of a room; and a label the finished figure
// writes beside a point is shown from the step that marks the point on.
//
// It is painted over the figure, never into it: the area's pixels, the
// recording and the exports stay as drawn.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "lesson/figure.h"

class QPainter;

namespace graph {
class CanvasSink;
class Recording;
}  // namespace graph

namespace lesson {

// The highlight's colours: on the screen's black ground and on paper.
inline constexpr QRgb kHighlightOnBlack = 0xFFFF8C00;  // a bright orange
inline constexpr QRgb kHighlightOnWhite = 0xFFD2500A;  // the same, darker for paper

// What each step of a recorded drawing adds, read once from the recording.
class StepHighlights {
 public:
  StepHighlights();
  // Reads the drawing of `recording`, a lesson of `steps` steps.
  StepHighlights(const graph::Recording& recording, int steps);
  ~StepHighlights();
  StepHighlights(StepHighlights&&) noexcept;
  StepHighlights& operator=(StepHighlights&&) noexcept;

  // What each step of a drawing that `draw` makes adds: draw(sink, k) tells
  // `sink` the drawing of steps 0..k (a control's figure drawn up to a step).
  [[nodiscard]] static StepHighlights ofDrawing(
      const std::function<void(graph::CanvasSink& sink, int step)>& draw, int steps);

  [[nodiscard]] int steps() const;
  // Paints on `painter` (in the area's coordinates) the highlight of step
  // `step` (1 to steps()) over a frame that shows steps 0..step; `white`
  // for paper. While the step is being drawn, `shown` tells which of its
  // calls (by their index in the recording) are drawn so far. A step that
  // draws nothing with the lesson's data says so, quoting its `caption`.
  void paint(QPainter& painter, int step, bool white,
             const std::function<bool(std::size_t call)>& shown = {},
             const QString& caption = {}) const;

  struct Shapes;

 private:
  std::unique_ptr<Shapes> shapes_;
  int steps_ = 0;
};

// Paints over `figure` (painted in the area's coordinates by the figure's
// own painter) the highlight of the step it shows, when it shows a step of
// a recorded drawing (1 to its steps); `white` for paper.
void PaintStepHighlight(QPainter& painter, const Figure& figure, bool white);

}  // namespace lesson
