#pragma once
// What each teaching step of a drawing adds, as shapes the step's highlight
// paints from: read once from a recording's replay, or from a control's
// drawing step by step, ordered by step. Among them: the shapes a step only
// draws again (not new, so not highlighted), the points a step only marks
// (they get a ring) and the labels the finished figure writes beside them.
// Private to the highlight (step_shapes.cpp, step_marks.cpp,
// step_highlight.cpp).

#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "lesson/step_highlight.h"

namespace lesson {

namespace step_shapes {

// How much thicker than the figure's own one-pixel lines the highlight is.
inline constexpr double kPenWidth = 3.0;
// A step of more shapes than this draws a family: its pen is this wide.
inline constexpr long kFewShapes = 12;
inline constexpr double kFamilyPenWidth = 1.5;
// A step whose drawing around a place stays within this many pixels marks a
// point: it gets a ring.
inline constexpr double kMarkSize = 24.0;
// The least radius of a mark's ring: a ring this size changes some 300
// pixels of the frame, seen from the back of a room.
inline constexpr double kRingRadius = 17.0;

}  // namespace step_shapes

struct StepHighlights::Shapes {
  // Every drawing of the figure but its single pixels.
  struct Shape {
    enum class Kind : std::uint8_t { Line, Polyline, Polygon, Ellipse, Rectangle, Fill, Text };
    Kind kind = Kind::Line;
    // Drawn already, the same, by an earlier step: not new.
    bool again = false;
    // Filled with `fill` (an ellipse, a polygon, a rectangle with a brush).
    bool filled = false;
    int step = 0;
    std::size_t call = 0;
    QPolygonF points;  // lines and polylines, through pixel centres
    QRectF box;        // ellipses, rectangles, fills, a text's cell
    QString text;
    QFont font;
    QRgb colour = 0;  // its pen's colour, a text's own colour
    QRgb fill = 0;

    [[nodiscard]] QRectF bounds() const {
      return points.isEmpty() ? box : points.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    }
    // The same drawing in the same place (its colour aside).
    [[nodiscard]] bool sameAs(const Shape& other) const {
      return kind == other.kind && points == other.points && box == other.box && text == other.text;
    }
  };
  struct Dot {  // small: a family of tangents plotted point by point has many
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t step = 0;
    std::uint32_t call = 0;
    QRgb colour = 0;
  };
  // A point marked by a small drawing: the ring drawn around it.
  struct Mark {
    int step = 0;
    std::size_t call = 0;  // its first call
    QPointF centre;
    double radius = step_shapes::kRingRadius;
    QRectF bounds;  // what marks it
  };
  // A label of step `to` naming a point marked at step `from`.
  struct Label {
    int from = 0;
    int to = 0;
    std::size_t shape = 0;
    QPointF at;  // the point it names
  };

  std::vector<Shape> shapes;
  std::vector<Dot> dots;
  // After sort(): the shapes of step k are shapes[shapeStart[k] ..
  // shapeStart[k + 1]), its dots likewise, in the order they were drawn.
  std::vector<std::size_t> shapeStart;
  std::vector<std::size_t> dotStart;
  // Dots drawn already by an earlier step, by their index in `dots`.
  std::vector<bool> dotAgain;
  // Each step's new dots as row runs, thickened, ready to paint: made when
  // the step is first painted.
  mutable std::vector<std::vector<QRectF>> bars;
  mutable std::vector<bool> barsMade;
  // Where the highlight of step `coverStep` paints (alpha), in the area's
  // pixels: what it would hide is painted again above it.
  mutable int coverStep = -1;
  mutable QImage cover;

  std::vector<Mark> marks;
  std::vector<Label> labels;

  [[nodiscard]] std::span<const Shape> shapesOf(int step) const {
    return {shapes.data() + shapeStart[static_cast<std::size_t>(step)],
            shapes.data() + shapeStart[static_cast<std::size_t>(step) + 1]};
  }
  [[nodiscard]] std::span<const Dot> dotsOf(int step) const {
    return {dots.data() + dotStart[static_cast<std::size_t>(step)],
            dots.data() + dotStart[static_cast<std::size_t>(step) + 1]};
  }
  [[nodiscard]] bool isAgain(const Dot& dot) const {
    return dotAgain[static_cast<std::size_t>(&dot - dots.data())];
  }
  // How many shapes step `step` draws that are new.
  [[nodiscard]] long newShapes(int step) const {
    long count = 0;
    for (const Shape& shape : shapesOf(step)) count += shape.again ? 0 : 1;
    return count;
  }
  // Whether step `step` draws nothing at all with these data.
  [[nodiscard]] bool drawsNothing(int step) const {
    return shapesOf(step).empty() && dotsOf(step).empty();
  }
  [[nodiscard]] const std::vector<QRectF>& barsOfStep(int step) const;

  // Orders the shapes and dots by step.
  void sort(int steps);
  // Marks what a step draws again where an earlier step drew it (in its
  // colour or another: the axes gone over in red); a step that only goes
  // over earlier drawing keeps it all as its own.
  void findRepeats(int steps);
  void findMarks(int steps);
  void findLabels();
};

// Each row's run of pixels one bar three pixels high; `dots` sorted by row
// and column.
[[nodiscard]] std::vector<QRectF> BarsOfDots(std::span<const StepHighlights::Shapes::Dot> dots);

}  // namespace lesson
