#include "lesson/step_highlight.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <tuple>

#include "graph/canvas.h"
#include "graph/canvas_sink.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"
#include "graph/white_ground.h"

namespace lesson {

namespace {

// How much thicker than the figure's own one-pixel lines the highlight is.
constexpr double kPenWidth = 3.0;
// A step of more shapes than this draws a family: its pen is this wide.
constexpr long kFewShapes = 12;
constexpr double kFamilyPenWidth = 1.5;
// A step whose drawing around a place stays within this many pixels marks a
// point: it gets a ring.
constexpr double kMarkSize = 24.0;
// The least radius of a mark's ring: a ring this size changes some 300
// pixels of the frame, seen from the back of a room.
constexpr double kRingRadius = 17.0;
// A step with more small drawings than this marks no point with them.
constexpr std::size_t kMostMarks = 4;
// More dots in one step than this are no marks.
constexpr std::size_t kMostMarkDots = kMostMarks * 24 * 24;
// How much wider the ring of a point marked again is.
constexpr double kRingStep = 9.0;
// A label names the point it stands this close to.
constexpr double kLabelReach = 22.0;
// A fill larger than this part of the area is a clear, not a drawing.
constexpr double kLargestFill = 0.125;

// Pixel (x, y)'s centre.
QPointF centreOf(graph::Point p) { return {p.x + 0.5, p.y + 0.5}; }

double distanceToRect(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

}  // namespace

struct StepHighlights::Shapes {
  // Every drawing of the figure but its single pixels.
  struct Shape {
    enum class Kind : std::uint8_t { Line, Polyline, Polygon, Ellipse, Rectangle, Fill, Text };
    Kind kind = Kind::Line;
    int step = 0;
    std::size_t call = 0;
    QPolygonF points;  // lines and polylines, through pixel centres
    QRectF box;        // ellipses, rectangles, fills, a text's cell
    QString text;
    QFont font;
    QRgb colour = 0;  // a text's own colour

    [[nodiscard]] QRectF bounds() const {
      return points.isEmpty() ? box : points.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    }
  };
  struct Dot {  // small: a family of tangents plotted point by point has many
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t step = 0;
    std::uint32_t call = 0;
  };
  // A point marked by a small drawing: the ring drawn around it.
  struct Mark {
    int step = 0;
    std::size_t call = 0;  // its first call
    QPointF centre;
    double radius = kRingRadius;
  };
  // A label of step `to` naming a point marked at step `from`.
  struct Label {
    int from = 0;
    int to = 0;
    std::size_t shape = 0;
  };

  std::vector<Shape> shapes;
  std::vector<Dot> dots;
  // After sort(): the shapes of step k are shapes[shapeStart[k] ..
  // shapeStart[k + 1]), its dots likewise, in the order they were drawn.
  std::vector<std::size_t> shapeStart;
  std::vector<std::size_t> dotStart;
  // Each step's dots as row runs, thickened, ready to paint: made when the
  // step is first painted.
  mutable std::vector<std::vector<QRectF>> bars;
  mutable std::vector<bool> barsMade;
  [[nodiscard]] const std::vector<QRectF>& barsOfStep(int step) const;

  [[nodiscard]] std::span<const Shape> shapesOf(int step) const {
    return {shapes.data() + shapeStart[static_cast<std::size_t>(step)],
            shapes.data() + shapeStart[static_cast<std::size_t>(step) + 1]};
  }
  [[nodiscard]] std::span<const Dot> dotsOf(int step) const {
    return {dots.data() + dotStart[static_cast<std::size_t>(step)],
            dots.data() + dotStart[static_cast<std::size_t>(step) + 1]};
  }
  // Orders the shapes and dots by step.
  void sort(int steps);
  std::vector<Mark> marks;
  std::vector<Label> labels;

  void findMarks(int steps);
  void findLabels();
};

namespace {

// Gathers what each call of a replay draws, with the step it belongs to.
class ShapeCollector final : public graph::CanvasSink {
 public:
  using Shape = StepHighlights::Shapes::Shape;
  using Dot = StepHighlights::Shapes::Dot;

  explicit ShapeCollector(StepHighlights::Shapes& shapes) : shapes_(shapes) {}

  void at(std::size_t call, int step) {
    call_ = call;
    step_ = step;
  }

  void line(graph::Point from, graph::Point to, const graph::DeviceState& state) override {
    if (!drawsWithPen(state)) return;
    add(Shape::Kind::Line, QPolygonF({centreOf(from), centreOf(to)}));
  }
  void polyline(std::span<const graph::Point> points, const graph::DeviceState& state) override {
    if (!drawsWithPen(state) || points.size() < 2) return;
    add(Shape::Kind::Polyline, centres(points));
  }
  void polygon(std::span<const graph::Point> points, const graph::DeviceState&) override {
    if (points.size() < 2) return;
    add(Shape::Kind::Polygon, centres(points));
  }
  void ellipse(const graph::Rect& box, const graph::DeviceState&) override {
    if (box.right - box.left < 2 || box.bottom - box.top < 2) return;
    add(Shape::Kind::Ellipse, {}, QRectF(box.left + 0.5, box.top + 0.5, box.right - box.left - 1.0,
                                         box.bottom - box.top - 1.0));
  }
  void rectangle(const graph::Rect& box, const graph::DeviceState&) override {
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return;
    add(Shape::Kind::Rectangle, {}, QRectF(box.left + 0.5, box.top + 0.5, box.right - box.left - 1.0,
                                           box.bottom - box.top - 1.0));
  }
  void fillRect(const graph::Rect& r, const graph::DeviceState& state) override {
    if (r.right <= r.left || r.bottom <= r.top || state.brushStyle == graph::BrushStyle::Clear)
      return;
    const QRectF box = QRectF(r.left, r.top, static_cast<double>(r.right) - r.left,
                              static_cast<double>(r.bottom) - r.top)
                           .intersected(QRectF(kShownArea));
    if (box.isEmpty() || box.width() * box.height() > kLargestFill * kShownArea.width() * kShownArea.height())
      return;
    add(Shape::Kind::Fill, {}, box);
  }
  void text(int x, int y, const QString& text, QSize extent, const graph::DeviceState& state) override {
    if (text.trimmed().isEmpty()) return;
    Shape& shape = add(Shape::Kind::Text, {}, QRectF(QPointF(x, y), QSizeF(extent)));
    shape.text = text;
    shape.font = state.font;
    shape.colour = graph::colorRefToRgb(state.textColor) | 0xFF000000u;
  }
  void pixel(int x, int y, graph::ColorRef) override {
    if (!kShownArea.contains(x, y)) return;
    shapes_.dots.push_back(
        Dot{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), step_, static_cast<std::uint32_t>(call_)});
  }
  void image(const graph::Rect&, const QImage&, const graph::Rect&) override {}

 private:
  static bool drawsWithPen(const graph::DeviceState& state) {
    return state.penStyle != graph::PenStyle::Clear && state.rop2 != graph::PenMode::Nop;
  }
  static QPolygonF centres(std::span<const graph::Point> points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const graph::Point p : points) polygon << centreOf(p);
    return polygon;
  }
  Shape& add(Shape::Kind kind, QPolygonF points, QRectF box = {}) {
    Shape shape;
    shape.kind = kind;
    shape.step = step_;
    shape.call = call_;
    shape.points = std::move(points);
    shape.box = box;
    shapes_.shapes.push_back(std::move(shape));
    return shapes_.shapes.back();
  }

  StepHighlights::Shapes& shapes_;
  std::size_t call_ = 0;
  int step_ = 0;
};

}  // namespace

namespace {

// Under the figure: the step draws nothing with these data (a circle of
// radius 0, a construction with no solution), and what it would draw.
void paintNothingDrawn(QPainter& painter, const QColor& colour, const QString& caption) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(14);
  font.setBold(true);
  QFont quoted = font;
  quoted.setBold(false);
  quoted.setItalic(true);
  const QString note = QStringLiteral("Con estos datos, este paso no traza nada");
  const QString what = caption.trimmed().isEmpty() ? QString() : QStringLiteral("«%1»").arg(caption.trimmed());
  constexpr double kWidth = 480;
  const QRectF room(0, 0, kWidth, 400);
  const QRectF noteBox = QFontMetricsF(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, note);
  const QRectF whatBox = what.isEmpty() ? QRectF()
                                        : QFontMetricsF(quoted).boundingRect(
                                              room, Qt::AlignCenter | Qt::TextWordWrap, what);
  const double height = noteBox.height() + (what.isEmpty() ? 0 : whatBox.height() + 4) + 16;
  const QRectF box((kShownArea.width() - kWidth - 20) / 2, kShownArea.height() - height - 14,
                   kWidth + 20, height);
  painter.save();
  painter.setPen(QPen(colour, 2));
  painter.setBrush(QColor(0, 0, 0, 160));
  painter.drawRoundedRect(box, 6, 6);
  painter.setFont(font);
  const QRectF inside = box.adjusted(10, 8, -10, -8);
  painter.drawText(QRectF(inside.left(), inside.top(), kWidth, noteBox.height()),
                   Qt::AlignCenter | Qt::TextWordWrap, note);
  if (!what.isEmpty()) {
    painter.setFont(quoted);
    painter.drawText(QRectF(inside.left(), inside.top() + noteBox.height() + 4, kWidth, whatBox.height()),
                     Qt::AlignCenter | Qt::TextWordWrap, what);
  }
  painter.restore();
}

}  // namespace

namespace {

// Each row's run of pixels one bar three pixels high; `dots` sorted by row
// and column.
std::vector<QRectF> barsOf(std::span<const StepHighlights::Shapes::Dot> dots) {
  std::vector<QRectF> bars;
  for (std::size_t i = 0; i < dots.size();) {
    std::size_t j = i + 1;
    while (j < dots.size() && dots[j].y == dots[i].y && dots[j].x <= dots[j - 1].x + 1) ++j;
    bars.emplace_back(dots[i].x - 1.0, dots[i].y - 1.0, dots[j - 1].x - dots[i].x + 3.0, 3.0);
    i = j;
  }
  return bars;
}

}  // namespace

void StepHighlights::Shapes::sort(int steps) {
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const Shape& a, const Shape& b) { return a.step < b.step; });
  // The dots by step, in the order they were drawn (one pass: there may
  // be many).
  {
    std::vector<std::size_t> count(static_cast<std::size_t>(steps) + 2, 0);
    for (const Dot& dot : dots) ++count[static_cast<std::size_t>(std::clamp(dot.step, 0, steps + 1))];
    std::vector<std::size_t> at(count.size(), 0);
    for (std::size_t k = 1; k < count.size(); ++k) at[k] = at[k - 1] + count[k - 1];
    std::vector<Dot> byStep(dots.size());
    for (const Dot& dot : dots) byStep[at[static_cast<std::size_t>(std::clamp(dot.step, 0, steps + 1))]++] = dot;
    dots = std::move(byStep);
  }
  shapeStart.assign(static_cast<std::size_t>(steps) + 2, shapes.size());
  dotStart.assign(static_cast<std::size_t>(steps) + 2, dots.size());
  for (std::size_t i = shapes.size(); i-- > 0;)
    if (shapes[i].step >= 0 && shapes[i].step <= steps)
      shapeStart[static_cast<std::size_t>(shapes[i].step)] = i;
  for (std::size_t i = dots.size(); i-- > 0;)
    if (dots[i].step >= 0 && dots[i].step <= steps)
      dotStart[static_cast<std::size_t>(dots[i].step)] = i;
  // A step with none starts where the next one does.
  for (std::size_t k = static_cast<std::size_t>(steps) + 1; k-- > 0;) {
    shapeStart[k] = std::min(shapeStart[k], shapeStart[k + 1]);
    dotStart[k] = std::min(dotStart[k], dotStart[k + 1]);
  }
  bars.assign(static_cast<std::size_t>(steps) + 1, {});
  barsMade.assign(static_cast<std::size_t>(steps) + 1, false);
}

const std::vector<QRectF>& StepHighlights::Shapes::barsOfStep(int step) const {
  const auto k = static_cast<std::size_t>(step);
  if (!barsMade[k]) {
    std::vector<Dot> rows(dotsOf(step).begin(), dotsOf(step).end());
    std::sort(rows.begin(), rows.end(),
              [](const Dot& a, const Dot& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    bars[k] = barsOf(rows);
    barsMade[k] = true;
  }
  return bars[k];
}

void StepHighlights::Shapes::findMarks(int steps) {
  // Each step's small drawings on a grid of cells: the cells they touch,
  // joined with their neighbours, make a place; a place that stays small
  // is a mark.
  constexpr int kCell = 8;
  constexpr int kColumns = (kShownArea.width() + kCell - 1) / kCell;
  constexpr int kRows = (kShownArea.height() + kCell - 1) / kCell;
  struct Cell {
    bool used = false;
    QRectF bounds;
    std::size_t call = std::numeric_limits<std::size_t>::max();
  };
  for (int step = 1; step <= steps; ++step) {
    std::vector<Cell> cells(static_cast<std::size_t>(kColumns * kRows));
    auto put = [&](const QRectF& bounds, std::size_t call) {
      const QRectF shown = bounds.intersected(QRectF(kShownArea));
      if (shown.isEmpty() && !bounds.isEmpty()) return;
      const int left = std::clamp(static_cast<int>(std::floor(bounds.left())) / kCell, 0, kColumns - 1);
      const int right = std::clamp(static_cast<int>(std::floor(bounds.right())) / kCell, 0, kColumns - 1);
      const int top = std::clamp(static_cast<int>(std::floor(bounds.top())) / kCell, 0, kRows - 1);
      const int bottom = std::clamp(static_cast<int>(std::floor(bounds.bottom())) / kCell, 0, kRows - 1);
      for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
          Cell& cell = cells[static_cast<std::size_t>(row * kColumns + column)];
          cell.bounds = cell.used ? cell.bounds.united(bounds) : bounds;
          cell.used = true;
          cell.call = std::min(cell.call, call);
        }
    };
    // Only small drawings make places: a point marked at the end of a
    // segment the same step draws (the foci on their segment) is a mark.
    // Many small shapes along a large one are a pattern (a scale's ticks
    // on its axis), not points to find, even where a few stand apart.
    bool any = false;
    long small = 0;
    bool large = false;
    for (const Shape& shape : shapesOf(step)) {
      const QRectF bounds = shape.bounds();
      if (bounds.width() > kMarkSize || bounds.height() > kMarkSize) {
        large = true;
        continue;
      }
      put(bounds, shape.call);
      any = true;
      ++small;
    }
    if (large && small > kFewShapes) continue;
    // More dots than a few small marks can hold: a curve or a family, no
    // mark among them.
    const std::span<const Dot> stepDots = dotsOf(step);
    if (stepDots.size() > kMostMarkDots) continue;
    for (const Dot& dot : stepDots) {
      put(QRectF(dot.x, dot.y, 1, 1), dot.call);
      any = true;
    }
    if (!any) continue;
    std::vector<Mark> found;
    std::vector<bool> seen(cells.size(), false);
    for (std::size_t start = 0; start < cells.size(); ++start) {
      if (!cells[start].used || seen[start]) continue;
      // The place: the used cells joined to this one, corners included.
      QRectF bounds = cells[start].bounds;
      std::size_t call = std::numeric_limits<std::size_t>::max();
      std::deque<std::size_t> queue{start};
      seen[start] = true;
      while (!queue.empty()) {
        const std::size_t at = queue.front();
        queue.pop_front();
        const Cell& cell = cells[at];
        bounds = bounds.united(cell.bounds);
        call = std::min(call, cell.call);
        const int row = static_cast<int>(at) / kColumns;
        const int column = static_cast<int>(at) % kColumns;
        for (int dr = -1; dr <= 1; ++dr)
          for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            const int c = column + dc;
            if (r < 0 || r >= kRows || c < 0 || c >= kColumns) continue;
            const auto next = static_cast<std::size_t>(r * kColumns + c);
            if (cells[next].used && !seen[next]) {
              seen[next] = true;
              queue.push_back(next);
            }
          }
      }
      if (bounds.width() > kMarkSize || bounds.height() > kMarkSize) continue;
      const double radius =
          std::max(kRingRadius, std::hypot(bounds.width(), bounds.height()) / 2 + kPenWidth * 2);
      found.push_back(Mark{step, call, bounds.center(), radius});
    }
    // Many small drawings in one step are a pattern (the scale's ticks, a
    // curve plotted point by point), not points to find.
    if (found.size() > kMostMarks) continue;
    // A point marked again by the next step (a figure shrunk to a point)
    // gets a wider ring, so that the new step still shows.
    const std::size_t before = marks.size();
    for (Mark& mark : found) {
      for (std::size_t i = 0; i < before; ++i) {
        const Mark& last = marks[i];
        if (last.step == step - 1 && QLineF(last.centre, mark.centre).length() < kMarkSize / 2 &&
            std::abs(last.radius - mark.radius) < kRingStep / 2)
          mark.radius += kRingStep;
      }
      marks.push_back(mark);
    }
  }
}

void StepHighlights::Shapes::findLabels() {
  // A label the figure writes at a later step names the point it stands
  // beside: a marked point, or the centre of a circle.
  struct Point {
    int step;
    QPointF at;
  };
  std::vector<Point> points;
  for (const Mark& mark : marks) points.push_back({mark.step, mark.centre});
  for (const Shape& shape : shapes)
    if (shape.kind == Shape::Kind::Ellipse && shape.box.width() >= 4 && shape.step > 0)
      points.push_back({shape.step, shape.box.center()});
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    if (shape.kind != Shape::Kind::Text || shape.step <= 1) continue;
    int from = shape.step;
    for (const Point& point : points)
      if (point.step < from && distanceToRect(point.at, shape.box) <= kLabelReach) from = point.step;
    if (from < shape.step) labels.push_back(Label{from, shape.step, i});
  }
}

StepHighlights::StepHighlights() = default;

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
  canvas.setSink(nullptr);
  shapes_->sort(steps_);
  shapes_->findMarks(steps_);
  shapes_->findLabels();
}

StepHighlights StepHighlights::ofDrawing(
    const std::function<void(graph::CanvasSink&, int)>& draw, int steps) {
  StepHighlights highlights;
  highlights.shapes_ = std::make_unique<Shapes>();
  highlights.steps_ = std::max(steps, 0);
  Shapes& kept = *highlights.shapes_;
  // Each step's drawing less what the step before drew already.
  Shapes before;
  for (int step = 1; step <= highlights.steps_; ++step) {
    Shapes now;
    ShapeCollector collector(now);
    collector.at(0, step);
    draw(collector, step);
    for (const Shapes::Shape& shape : now.shapes) {
      const bool old = std::any_of(before.shapes.begin(), before.shapes.end(), [&](const Shapes::Shape& b) {
        return b.kind == shape.kind && b.points == shape.points && b.box == shape.box && b.text == shape.text;
      });
      if (!old) kept.shapes.push_back(shape);
    }
    for (const Shapes::Dot& dot : now.dots) {
      const bool old = std::any_of(before.dots.begin(), before.dots.end(), [&](const Shapes::Dot& b) {
        return b.x == dot.x && b.y == dot.y;
      });
      if (!old) kept.dots.push_back(dot);
    }
    before = std::move(now);
  }
  kept.sort(highlights.steps_);
  kept.findMarks(highlights.steps_);
  kept.findLabels();
  return highlights;
}

StepHighlights::~StepHighlights() = default;
StepHighlights::StepHighlights(StepHighlights&&) noexcept = default;
StepHighlights& StepHighlights::operator=(StepHighlights&&) noexcept = default;

int StepHighlights::steps() const { return steps_; }

void StepHighlights::paint(QPainter& painter, int step, bool white,
                           const std::function<bool(std::size_t)>& shown,
                           const QString& caption) const {
  if (!shapes_ || step < 1 || step > steps_) return;
  using Shape = Shapes::Shape;
  auto drawn = [&shown](std::size_t call) { return !shown || shown(call); };
  const QColor colour = QColor::fromRgb(white ? kHighlightOnWhite : kHighlightOnBlack);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // A family of many lines or circles is drawn again less thick: thick, it
  // would hide the figure under one blot.
  const auto count = static_cast<long>(shapes_->shapesOf(step).size());
  const double width = count > kFewShapes ? kFamilyPenWidth : kPenWidth;
  const QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  auto drawText = [&painter](const Shape& shape, const QColor& fill, bool thick) {
    QPainterPath path;
    path.addText(shape.box.left(), shape.box.top() + QFontMetricsF(shape.font).ascent(), shape.font,
                 shape.text);
    if (thick) painter.strokePath(path, QPen(fill, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, fill);
  };
  for (const Shape& shape : shapes_->shapesOf(step)) {
    if (!drawn(shape.call)) continue;
    switch (shape.kind) {
      case Shape::Kind::Line:
        if (shape.points.first() == shape.points.last())
          painter.drawPoint(shape.points.first());
        else
          painter.drawLine(shape.points.first(), shape.points.last());
        break;
      case Shape::Kind::Polyline: painter.drawPolyline(shape.points); break;
      case Shape::Kind::Polygon: painter.drawPolygon(shape.points); break;
      case Shape::Kind::Ellipse: painter.drawEllipse(shape.box); break;
      case Shape::Kind::Rectangle: painter.drawRect(shape.box); break;
      case Shape::Kind::Fill: {
        QColor tint = colour;
        tint.setAlpha(110);
        painter.fillRect(shape.box, tint);
        painter.drawRect(shape.box);
        break;
      }
      case Shape::Kind::Text: drawText(shape, colour, true); break;
    }
  }
  // Single pixels (a family of tangents drawn point by point), thickened:
  // each row's run of pixels one bar three pixels high.
  std::vector<QRectF> partial;
  if (shown) {
    std::vector<Shapes::Dot> dots;
    for (const Shapes::Dot& dot : shapes_->dotsOf(step))
      if (drawn(dot.call)) dots.push_back(dot);
    std::sort(dots.begin(), dots.end(), [](const Shapes::Dot& a, const Shapes::Dot& b) {
      return std::tie(a.y, a.x) < std::tie(b.y, b.x);
    });
    partial = barsOf(dots);
  }
  const std::vector<QRectF>& bars = shown ? partial : shapes_->barsOfStep(step);
  if (!bars.empty()) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(bars.data(), static_cast<int>(bars.size()));
    painter.restore();
  }
  // A step that draws nothing with these data says so, where the drawing
  // would be expected to appear.
  if (!shown && shapes_->shapesOf(step).empty() && shapes_->dotsOf(step).empty())
    paintNothingDrawn(painter, colour, caption);
  // A point marked with a few pixels: a ring around it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  for (const Shapes::Mark& mark : shapes_->marks)
    if (mark.step == step && drawn(mark.call))
      painter.drawEllipse(mark.centre, mark.radius, mark.radius);
  // Labels of points marked so far that the figure writes only later: the
  // step that marks the point shows its label in the highlight, the steps
  // after it in the label's own colour.
  for (const Shapes::Label& label : shapes_->labels) {
    if (step < label.from || step >= label.to) continue;
    const Shape& shape = shapes_->shapes[label.shape];
    if (step == label.from) {
      drawText(shape, colour, true);
    } else {
      const QRgb own = white ? graph::OnWhite(shape.colour, graph::kMinTextContrast) : shape.colour;
      drawText(shape, QColor::fromRgb(own), false);
    }
  }
  painter.restore();
}

void PaintStepHighlight(QPainter& painter, const Figure& figure, bool white) {
  if (figure.step < 1 || figure.step > figure.steps) return;
  // A control's drawing on its panel: read from its vectors, over the
  // control's place on the panel.
  if (figure.panel && figure.panel->paintStepVectors) {
    painter.save();
    painter.translate(figure.panel->control.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), figure.panel->control.size()), Qt::IntersectClip);
    StepHighlights::ofDrawing(figure.panel->paintStepVectors, figure.steps)
        .paint(painter, figure.step, white);
    painter.restore();
    return;
  }
  if (figure.recording == nullptr) return;
  StepHighlights(*figure.recording, figure.steps).paint(painter, figure.step, white);
}

}  // namespace lesson
