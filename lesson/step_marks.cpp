// The points a step only marks (the foci, a vertex): each gets a ring, its
// size the mark's own, wider when the next step marks the same point again;
// and the labels the finished figure writes later beside a marked point or
// a circle's centre, shown from the step that marks it.
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "lesson/step_shapes.h"

namespace lesson {

using namespace step_shapes;

namespace {

// A step with more small drawings than this marks no point with them.
constexpr std::size_t kMostMarks = 4;
// More dots in one step than this are no marks.
constexpr std::size_t kMostMarkDots = kMostMarks * 24 * 24;
// How much wider the ring of a point marked again is.
constexpr double kRingStep = 9.0;
// A label names the point it stands this close to.
constexpr double kLabelReach = 22.0;

double distanceToBox(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

}  // namespace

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
      const int left =
          std::clamp(static_cast<int>(std::floor(bounds.left())) / kCell, 0, kColumns - 1);
      const int right =
          std::clamp(static_cast<int>(std::floor(bounds.right())) / kCell, 0, kColumns - 1);
      const int top = std::clamp(static_cast<int>(std::floor(bounds.top())) / kCell, 0, kRows - 1);
      const int bottom =
          std::clamp(static_cast<int>(std::floor(bounds.bottom())) / kCell, 0, kRows - 1);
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
      if (shape.again) continue;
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
      if (isAgain(dot)) continue;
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
      found.push_back(Mark{step, call, bounds.center(), radius, bounds});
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
    // A label written again was shown when it was first written.
    if (shape.kind != Shape::Kind::Text || shape.step <= 1 || shape.again) continue;
    int from = shape.step;
    QPointF at;
    for (const Point& point : points)
      if (point.step < from && distanceToBox(point.at, shape.box) <= kLabelReach) {
        from = point.step;
        at = point.at;
      }
    if (from < shape.step) labels.push_back(Label{from, shape.step, i, at});
  }
}

}  // namespace lesson
