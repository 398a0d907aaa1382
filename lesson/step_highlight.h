#pragma once
// The drawing a teaching step adds, made to stand out while the lesson is
// taught step by step: drawn again over the frame, thicker and in a bright
// colour that reads on the black ground and on paper; a step that only
// marks a point (a vertex, the foci) gets a ring around the point, large
// enough to see from the back of a room; and a label the finished figure
// writes beside a point is shown from the step that marks the point on.
// Only what is new stands out: a shape a later step draws again is not.
// Labels and marked points the highlight would cover are painted again
// above it, and on paper the step's part stands in a band of clear paper,
// so that it still reads when printed in grey.
//
// It is painted over the figure, never into it: the area's pixels, the
// recording and the exports stay as drawn.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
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
// Beside the bright highlight, what earlier steps drew on the black ground
// stands out from it at least this much (a navy dotted circle does not).
inline constexpr double kMinContrastBesideHighlight = 3.0;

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
  // Paints over a frame that shows steps 0..`step` the labels the finished
  // figure writes only at a later step beside the points it shows ("F1",
  // "F2" beside the foci given), in their own colours, each at least
  // `leastPixels` high (in the area's pixels); `white` for paper.
  void paintLabelsAhead(QPainter& painter, int step, bool white, double leastPixels = 0) const;

  struct Shapes;

 private:
  // The step's own drawing with `pen` (`band`: the pale band under it).
  void paintStepShapes(QPainter& painter, int step, const QPen& pen, bool band,
                       const std::function<bool(std::size_t call)>& drawn) const;
  // Where step `step`'s highlight paints, in the area's pixels.
  [[nodiscard]] const QImage& coverOf(int step, bool white) const;
  // Labels and marked points under the highlight of `step`, painted again
  // above it.
  void paintAbove(QPainter& painter, int step, bool white,
                  const std::function<bool(std::size_t call)>& drawn) const;

  std::unique_ptr<Shapes> shapes_;
  int steps_ = 0;
  // The drawing stands dark on a light ground (a control on its panel).
  bool lightGround_ = false;
};

// Paints over `figure` (painted in the area's coordinates by the figure's
// own painter) the highlight of the step it shows, when it shows a step of
// a recorded drawing (1 to its steps); `white` for paper. A step that draws
// nothing with these data says so, quoting `caption` when given.
void PaintStepHighlight(QPainter& painter, const Figure& figure, bool white,
                        const QString& caption = {});

// Paints over `figure` the labels its finished drawing writes later beside
// the points it shows, each at least `leastPixels` high (see
// StepHighlights::paintLabelsAhead); nothing for a figure of every step.
void PaintLabelsAhead(QPainter& painter, const Figure& figure, bool white, double leastPixels);

}  // namespace lesson
