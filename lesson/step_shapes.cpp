// What each step of a drawing adds, read from its replay: the shapes and
// single pixels each call draws, with the step it belongs to, ordered by
// step; what a later step only draws again is told apart.
#include <QHash>

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "graph/canvas.h"
#include "graph/canvas_sink.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"
#include "lesson/step_shapes.h"

namespace lesson {

namespace {

// A fill larger than this part of the area is a clear, not a drawing.
constexpr double kLargestFill = 0.125;

// Pixel (x, y)'s centre.
QPointF pixelCentre(graph::Point p) {
  // A pixel covers one unit square from its corner, so pixel (3, 4) gives (3.5, 4.5), and a pen
  // run through these points lies on the pixels themselves.
  return {p.x + 0.5, p.y + 0.5};
}

// The alpha byte is forced to 0xFF, so that whatever the conversion leaves there the stored colour
// paints fully opaque.
QRgb opaque(graph::ColorRef c) {
  return graph::colorRefToRgb(c) | 0xFF000000u;
}

// Gathers what each call of a replay draws, with the step it belongs to.
class ShapeCollector final : public graph::CanvasSink {
 public:
  using Shape = StepHighlights::Shapes::Shape;
  using Dot = StepHighlights::Shapes::Dot;

  explicit ShapeCollector(StepHighlights::Shapes& shapes) : shapes_(shapes) {}

  // Sets the call and step stamped on whatever is gathered next, so it has to be told before the
  // drawing it describes arrives.
  void at(std::size_t call, int step) {
    call_ = call;
    step_ = step;
  }

  void line(graph::Point from, graph::Point to, const graph::DeviceState& state) override {
    if (!drawsWithPen(state)) return;
    add(Shape::Kind::Line, state, QPolygonF({pixelCentre(from), pixelCentre(to)}));
  }
  // A polyline of fewer than two points has no segment to go over and is dropped, as is one whose
  // pen leaves no trace.
  void polyline(std::span<const graph::Point> points, const graph::DeviceState& state) override {
    if (!drawsWithPen(state) || points.size() < 2) return;
    add(Shape::Kind::Polyline, state, centres(points));
  }
  void polygon(std::span<const graph::Point> points, const graph::DeviceState& state) override {
    if (points.size() < 2) return;
    filled(add(Shape::Kind::Polygon, state, centres(points)), state);
  }
  // A box under two pixels either way would leave penCentres an outline of no width or height, so
  // it is dropped here. A rectangle may be that thin: it then stands for a single row or column.
  void ellipse(const graph::Rect& box, const graph::DeviceState& state) override {
    if (box.right - box.left < 2 || box.bottom - box.top < 2) return;
    filled(add(Shape::Kind::Ellipse, state, {}, penCentres(box)), state);
  }
  void rectangle(const graph::Rect& box, const graph::DeviceState& state) override {
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return;
    filled(add(Shape::Kind::Rectangle, state, {}, penCentres(box)), state);
  }
  // The box is cut to the shown area before it is measured, so only its visible part counts
  // against kLargestFill. A fill half the area wide and a quarter high is exactly 0.125 of it and
  // is kept; anything larger is left out.
  void fillRect(const graph::Rect& r, const graph::DeviceState& state) override {
    if (r.right <= r.left || r.bottom <= r.top || state.brushStyle == graph::BrushStyle::Clear)
      return;
    const QRectF box = QRectF(r.left, r.top, static_cast<double>(r.right) - r.left,
                              static_cast<double>(r.bottom) - r.top)
                           .intersected(QRectF(kShownArea));
    if (box.isEmpty() ||
        box.width() * box.height() > kLargestFill * kShownArea.width() * kShownArea.height())
      return;
    Shape& shape = add(Shape::Kind::Fill, state, {}, box);
    // add() stored the pen's colour, but a fill is painted with the brush, so the colour is
    // replaced.
    shape.colour = opaque(state.brushColor);
  }
  void text(int x, int y, const QString& text, QSize extent,
            const graph::DeviceState& state) override {
    if (text.trimmed().isEmpty()) return;
    Shape& shape = add(Shape::Kind::Text, state, {}, QRectF(QPointF(x, y), QSizeF(extent)));
    shape.text = text;
    shape.font = state.font;
    shape.colour = opaque(state.textColor);
  }
  // The bounds test matters beyond this method: findRepeats uses x and y as an index into a grid
  // of the area without testing them again, and Dot keeps them in 16 bits.
  void pixel(int x, int y, graph::ColorRef colour) override {
    if (!kShownArea.contains(x, y)) return;
    shapes_.dots.push_back(Dot{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), step_,
                               static_cast<std::uint32_t>(call_), opaque(colour)});
  }
  // Images are not gathered, so a step that draws nothing but an image counts as one that draws
  // nothing.
  void image(const graph::Rect&, const QImage&, const graph::Rect&) override {}

 private:
  // A clear pen or a pen mode of Nop leaves the pixels as they were, so there is no line to
  // highlight.
  static bool drawsWithPen(const graph::DeviceState& state) {
    return state.penStyle != graph::PenStyle::Clear && state.rop2 != graph::PenMode::Nop;
  }
  static QPolygonF centres(std::span<const graph::Point> points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const graph::Point p : points) polygon << pixelCentre(p);
    return polygon;
  }
  // A box's outline through the centres of its pixels (its right column and
  // bottom row left out, as the canvas draws it).
  static QRectF penCentres(const graph::Rect& box) {
    // A box from 10 to 15 covers columns 10 to 14: the outline starts at 10.5 and is 15 - 10 - 1 =
    // 4 wide, ending at 14.5, the centre of column 14.
    return QRectF(box.left + 0.5, box.top + 0.5, box.right - box.left - 1.0,
                  box.bottom - box.top - 1.0);
  }
  static void filled(Shape& shape, const graph::DeviceState& state) {
    shape.filled = state.brushStyle != graph::BrushStyle::Clear;
    shape.fill = opaque(state.brushColor);
  }
  // Stamps the shape with the current call and step. The reference returned points into the vector
  // and holds only until the next add, so callers finish their changes at once.
  Shape& add(Shape::Kind kind, const graph::DeviceState& state, QPolygonF points, QRectF box = {}) {
    Shape shape;
    shape.kind = kind;
    shape.step = step_;
    shape.call = call_;
    shape.points = std::move(points);
    shape.box = box;
    shape.colour = opaque(state.penColor);
    shapes_.shapes.push_back(std::move(shape));
    return shapes_.shapes.back();
  }

  StepHighlights::Shapes& shapes_;
  std::size_t call_ = 0;
  int step_ = 0;
};

// Hashes the same fields that sameAs compares, so equal shapes share a hash; colour is left out of
// both. A field mixed in here but not compared there would hide repeats. Different shapes may
// collide, which is why findRepeats still asks sameAs.
std::size_t placeOf(const StepHighlights::Shapes::Shape& shape) {
  std::size_t h = qHash(static_cast<int>(shape.kind));
  auto mix = [&h](double v) { h = h * 1000003u ^ qHash(v); };
  for (const QPointF p : shape.points) {
    mix(p.x());
    mix(p.y());
  }
  mix(shape.box.x());
  mix(shape.box.y());
  mix(shape.box.width());
  mix(shape.box.height());
  return h * 1000003u ^ qHash(shape.text);
}

}  // namespace

// The dots must come sorted by row, then column. The run test accepts a column equal to the last
// as well as the next one, so a pixel drawn twice does not break its run.
std::vector<QRectF> BarsOfDots(std::span<const StepHighlights::Shapes::Dot> dots) {
  std::vector<QRectF> bars;
  for (std::size_t i = 0; i < dots.size();) {
    std::size_t j = i + 1;
    while (j < dots.size() && dots[j].y == dots[i].y && dots[j].x <= dots[j - 1].x + 1) ++j;
    // The bar reaches one pixel beyond the run on each side: columns 5 to 7 in row 10 give x 4, y
    // 9, width 7 - 5 + 3 = 5 and height 3.
    bars.emplace_back(dots[i].x - 1.0, dots[i].y - 1.0, dots[j - 1].x - dots[i].x + 3.0, 3.0);
    i = j;
  }
  return bars;
}

// Has to run before shapesOf, dotsOf or isAgain are used, since it builds the tables they read.
// Indexes into the shapes or dots taken earlier no longer fit afterwards.
void StepHighlights::Shapes::sort(int steps) {
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const Shape& a, const Shape& b) { return a.step < b.step; });
  // The dots by step, in the order they were drawn (one pass: there may
  // be many).
  {
    // A counting sort: one slot for each step from 0 to `steps`, and a last one for dots of later
    // steps.
    std::vector<std::size_t> count(static_cast<std::size_t>(steps) + 2, 0);
    for (const Dot& dot : dots)
      ++count[static_cast<std::size_t>(std::clamp(dot.step, 0, steps + 1))];
    // Running sums turn counts into first places: counts 2, 0, 3 give 0, 2, 2. Each place moves on
    // as a dot is put there, which keeps the drawing order within a step.
    std::vector<std::size_t> at(count.size(), 0);
    for (std::size_t k = 1; k < count.size(); ++k) at[k] = at[k - 1] + count[k - 1];
    std::vector<Dot> byStep(dots.size());
    for (const Dot& dot : dots)
      byStep[at[static_cast<std::size_t>(std::clamp(dot.step, 0, steps + 1))]++] = dot;
    dots = std::move(byStep);
  }
  // The entry after the last step stays at the full size and serves as that step's end; the others
  // start there too, meaning nothing found yet.
  shapeStart.assign(static_cast<std::size_t>(steps) + 2, shapes.size());
  dotStart.assign(static_cast<std::size_t>(steps) + 2, dots.size());
  // Going backwards, the last index written for a step is its lowest, the step's first shape.
  for (std::size_t i = shapes.size(); i-- > 0;)
    if (shapes[i].step >= 0 && shapes[i].step <= steps)
      shapeStart[static_cast<std::size_t>(shapes[i].step)] = i;
  for (std::size_t i = dots.size(); i-- > 0;)
    if (dots[i].step >= 0 && dots[i].step <= steps)
      dotStart[static_cast<std::size_t>(dots[i].step)] = i;
  // A step with none starts where the next one does.
  for (std::size_t k = static_cast<std::size_t>(steps) + 1; k-- > 0;) {
    // With two shapes in step 0, none in step 1 and three in step 2, the starts 0, 5, 2, 5 become
    // 0, 2, 2, 5, so step 1 is an empty range.
    shapeStart[k] = std::min(shapeStart[k], shapeStart[k + 1]);
    dotStart[k] = std::min(dotStart[k], dotStart[k + 1]);
  }
  dotAgain.assign(dots.size(), false);
  bars.assign(static_cast<std::size_t>(steps) + 1, {});
  barsMade.assign(static_cast<std::size_t>(steps) + 1, false);
}

// Shapes are compared only with shapes and dots only with dots, so a line plotted again pixel by
// pixel counts as new. Step 0 takes part, as what it drew is not new to step 1.
void StepHighlights::Shapes::findRepeats(int steps) {
  // What the steps before drew: the shapes by their place, the dots on a
  // grid of the area.
  std::unordered_multimap<std::size_t, std::size_t> drawn;
  std::vector<bool> dotted(static_cast<std::size_t>(kShownArea.width() * kShownArea.height()),
                           false);
  auto cell = [](const Dot& dot) {
    return static_cast<std::size_t>(dot.y) * kShownArea.width() + static_cast<std::size_t>(dot.x);
  };
  for (int step = 0; step <= steps; ++step) {
    const auto first = static_cast<std::size_t>(shapesOf(step).data() - shapes.data());
    const std::size_t end = first + shapesOf(step).size();
    bool anyNew = false;
    for (std::size_t i = first; i < end; ++i) {
      const auto [from, to] = drawn.equal_range(placeOf(shapes[i]));
      shapes[i].again = std::any_of(from, to, [&](const auto& entry) {
        return shapes[entry.second].step < step && shapes[entry.second].sameAs(shapes[i]);
      });
      anyNew = anyNew || !shapes[i].again;
    }
    const auto firstDot = static_cast<std::size_t>(dotsOf(step).data() - dots.data());
    const std::size_t endDot = firstDot + dotsOf(step).size();
    for (std::size_t i = firstDot; i < endDot; ++i) {
      // Only the pixel's place counts: one painted over in another colour is still a repeat.
      dotAgain[i] = dotted[cell(dots[i])];
      anyNew = anyNew || !dotAgain[i];
    }
    // A step that only goes over what earlier steps drew (a circle gone
    // over again) teaches that: it keeps its drawing.
    if (!anyNew) {
      for (std::size_t i = first; i < end; ++i) shapes[i].again = false;
      for (std::size_t i = firstDot; i < endDot; ++i) dotAgain[i] = false;
    }
    // The step's own drawing is entered only after its flags are set, so two equal shapes within
    // one step are not repeats of each other.
    for (std::size_t i = first; i < end; ++i) drawn.emplace(placeOf(shapes[i]), i);
    for (std::size_t i = firstDot; i < endDot; ++i) dotted[cell(dots[i])] = true;
  }
}

// Bars are built on the first request and then kept, and only sort() clears them. The repeat flags
// must therefore be final before the first call.
const std::vector<QRectF>& StepHighlights::Shapes::barsOfStep(int step) const {
  const auto k = static_cast<std::size_t>(step);
  if (!barsMade[k]) {
    // The dots are copied before sorting because dotAgain goes by their index in `dots`. For the
    // same reason isAgain is asked about the dot in place, never about a copy.
    std::vector<Dot> rows;
    for (const Dot& dot : dotsOf(step))
      if (!isAgain(dot)) rows.push_back(dot);
    std::sort(rows.begin(), rows.end(),
              [](const Dot& a, const Dot& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    bars[k] = BarsOfDots(rows);
    barsMade[k] = true;
  }
  return bars[k];
}

// Leaves no shapes at all and steps() at 0.
StepHighlights::StepHighlights() = default;

// Replays the recording on a canvas of its own with the collector listening; only what the
// collector hears is kept, not the pixels. With no steps the tables stay unbuilt, so shapesOf and
// dotsOf must not be called then.
StepHighlights::StepHighlights(const graph::Recording& recording, int steps)
    : shapes_(std::make_unique<Shapes>()), steps_(std::max(steps, 0)) {
  if (steps_ == 0) return;
  const QSize size = recording.startSize().isEmpty() ? kShownArea.size() : recording.startSize();
  graph::RasterCanvas raster(size.width(), size.height());
  graph::Canvas canvas(raster);
  shapes_->dots.reserve(recording.size());
  ShapeCollector collector(*shapes_);
  canvas.setSink(&collector);
  recording.replayTelling(canvas, steps_,
                          [&collector](std::size_t call, int step) { collector.at(call, step); });
  // The collector is destroyed before the canvas, being declared after it, so the canvas must let
  // go of it first.
  canvas.setSink(nullptr);
  // The order is fixed: findRepeats needs the step ranges, findMarks skips what is flagged as a
  // repeat, and findLabels looks for points among the marks and keeps indexes into the sorted
  // shapes.
  shapes_->sort(steps_);
  shapes_->findRepeats(steps_);
  shapes_->findMarks(steps_);
  shapes_->findLabels();
}

// Each call of `draw` gives the whole figure up to a step, so a step's own part is what the
// drawing before it lacked. Step 1 has nothing before it and keeps all it draws.
StepHighlights StepHighlights::ofDrawing(const std::function<void(graph::CanvasSink&, int)>& draw,
                                         int steps) {
  StepHighlights highlights;
  highlights.shapes_ = std::make_unique<Shapes>();
  highlights.steps_ = std::max(steps, 0);
  // A control's drawing stands dark on its light panel.
  highlights.lightGround_ = true;
  Shapes& kept = *highlights.shapes_;
  // Each step's drawing less what the step before drew already.
  Shapes before;
  for (int step = 1; step <= highlights.steps_; ++step) {
    Shapes now;
    ShapeCollector collector(now);
    // There are no recorded calls here, so everything gathered carries call 0.
    collector.at(0, step);
    draw(collector, step);
    for (const Shapes::Shape& shape : now.shapes) {
      // Only the step just before is searched. A shape that is gone in step 2 and back in step 3
      // passes this test, and is left to findRepeats to compare with step 1.
      const bool old = std::any_of(before.shapes.begin(), before.shapes.end(),
                                   [&](const Shapes::Shape& b) { return b.sameAs(shape); });
      if (!old) kept.shapes.push_back(shape);
    }
    for (const Shapes::Dot& dot : now.dots) {
      const bool old =
          std::any_of(before.dots.begin(), before.dots.end(),
                      [&](const Shapes::Dot& b) { return b.x == dot.x && b.y == dot.y; });
      if (!old) kept.dots.push_back(dot);
    }
    // The whole drawing is handed on, not just its new part, or the next step would take older
    // shapes for new ones.
    before = std::move(now);
  }
  // The dots already come in step order, but the range tables and repeat flags are still to be
  // made.
  kept.sort(highlights.steps_);
  kept.findRepeats(highlights.steps_);
  kept.findMarks(highlights.steps_);
  kept.findLabels();
  return highlights;
}

// Defined here because deleting the shapes needs the full type, which the public header only
// declares.
StepHighlights::~StepHighlights() = default;
// The object moved from loses its shapes but keeps its step count, so it should be given a new
// value before it is used again.
StepHighlights::StepHighlights(StepHighlights&&) noexcept = default;
StepHighlights& StepHighlights::operator=(StepHighlights&&) noexcept = default;

int StepHighlights::steps() const {
  return steps_;
}

}  // namespace lesson
