#include "controls/triangle_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometry/line_lib.h"
#include "geometry/rounding.h"

namespace controls {

namespace {

using geometry::RoundToInt;
namespace LineLib = geometry::LineLib;

constexpr graph::ColorRef kRed = graph::rgbToColorRef(0xFF0000);
constexpr graph::ColorRef kGreen = graph::rgbToColorRef(0x008000);

bool fitsInt(std::int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Far beyond any shape, yet small enough for exact integer line stepping.
constexpr double kFar = 1 << 24;

// The segment from (x0, y0) to (x1, y1), its ends rounded to pixels. A
// nearly flat triangle can put its circumcentre (and the feet seen from it)
// further away than any pixel coordinate reaches: such a segment is cut at a
// far-off square first, which keeps its visible part in place (to within the
// rounding of the new end).
void segment(graph::Canvas& canvas, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  // Liang–Barsky: the part t0 ≤ t ≤ t1 of the segment has |x|, |y| ≤ kFar.
  double t0 = 0;
  double t1 = 1;
  const auto keep = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!(keep(-dx, x0 + kFar) && keep(dx, kFar - x0) && keep(-dy, y0 + kFar) && keep(dy, kFar - y0)))
    return;
  const double ex = t1 < 1 ? x0 + t1 * dx : x1;
  const double ey = t1 < 1 ? y0 + t1 * dy : y1;
  const double sx = t0 > 0 ? x0 + t0 * dx : x0;
  const double sy = t0 > 0 ? y0 + t0 * dy : y0;
  canvas.moveTo(RoundToInt(sx), RoundToInt(sy));
  canvas.lineTo(RoundToInt(ex), RoundToInt(ey));
}

// Text whose corner no pixel coordinate reaches is nowhere to be seen.
void textAt(graph::Canvas& canvas, double x, double y, const QString& text) {
  if (std::fabs(x) > kFar || std::fabs(y) > kFar) return;
  canvas.textOut(RoundToInt(x), RoundToInt(y), text);
}

}  // namespace

TTriangleShape::TTriangleShape(QWidget* parent) : TCustomPolyShape(parent) {
  resize(100, 100);
  setVertex1({20, height()});
  setVertex2({width() / 2, height() / 2});
  setVertex3({width() - 20, height()});
}

void TTriangleShape::setVertex1(graph::Point p) {
  vertex1_ = p;
  ShapeChanged();
}

void TTriangleShape::setVertex2(graph::Point p) {
  vertex2_ = p;
  ShapeChanged();
}

void TTriangleShape::setVertex3(graph::Point p) {
  vertex3_ = p;
  ShapeChanged();
}

bool TTriangleShape::pixelVertices(bool forShape, std::span<graph::Point, 4> points) {
  // The drawable size leaves room for the shadow and for the pen's width.
  const std::int64_t pw = Pen().Width();
  std::int64_t w = std::int64_t{width()} - ShadowOffset() - 1 - pw;
  std::int64_t h = std::int64_t{height()} - ShadowOffset() - 1 - pw;
  if (forShape && !Shadow()) {
    w += ShadowOffset();
    h += ShadowOffset();
  }
  if (pw == 0) {
    --w;
    --h;
  }
  if (!fitsInt(w) || !fitsInt(h)) return false;
  const std::vector<graph::Point> percent = {vertex1_, vertex2_, vertex3_, vertex1_};
  return ScalePoints(points, percent, static_cast<int>(w), static_cast<int>(h));
}

void TTriangleShape::PaintShadow() {
  if (!shows(1)) return;
  TCustomPolyShape::PaintShadow();
  std::array<graph::Point, 4> points;
  if (!pixelVertices(false, points)) return;
  const std::int64_t offset = Pen().Width() / 2 + std::int64_t{ShadowOffset()};
  if (!fitsInt(offset)) return;
  OffsetPoints(points, static_cast<int>(offset), static_cast<int>(offset));
  Canvas().polygon(points);
}

void TTriangleShape::setStepsShown(int steps) {
  steps = std::max(steps, -1);
  if (steps == stepsShown_) return;
  stepsShown_ = steps;
  ShapeChanged();
}

void TTriangleShape::paintStepVectors(graph::CanvasSink& sink, int steps) {
  const int shown = stepsShown_;
  stepsShown_ = std::max(steps, -1);
  paintVectors(sink);
  stepsShown_ = shown;
}

bool TTriangleShape::drawnVertices(std::span<graph::Point, 3> vertices) {
  std::array<graph::Point, 4> points;
  if (!pixelVertices(true, points)) return false;
  const int hw = Pen().Width() / 2;
  OffsetPoints(points, hw, hw);
  std::copy_n(points.begin(), 3, vertices.begin());
  return true;
}

void TTriangleShape::PaintShape() {
  if (!shows(1)) return;
  TCustomPolyShape::PaintShape();
  std::array<graph::Point, 4> points;
  if (!pixelVertices(true, points)) return;
  const int hw = Pen().Width() / 2;
  OffsetPoints(points, hw, hw);
  graph::Canvas& canvas = Canvas();
  canvas.polygon(points);

  const double ax = points[0].x, ay = points[0].y;
  const double bx = points[1].x, by = points[1].y;
  const double cx = points[2].x, cy = points[2].y;

  // The incentre, where the angle bisectors meet, with the inscribed circle
  // (its radius measured to side AB) and the bisectors to the vertices.
  double x = 0;
  double y = 0;
  LineLib::Incenter(ax, ay, bx, by, cx, cy, x, y);
  canvas.setPenColor(kRed);
  if (shows(2)) CircleAt(x, y, 2);
  if (shows(3)) CircleAt(x, y, LineLib::PointSegmentDistance(x, y, ax, ay, bx, by));
  if (shows(2)) {
    canvas.textOut(RoundToInt(x + 5), RoundToInt(y - 10), QStringLiteral("I"));
    for (const graph::Point& vertex : std::span(points).first(3)) {
      canvas.moveTo(RoundToInt(x), RoundToInt(y));
      canvas.lineTo(vertex.x, vertex.y);
    }
  }
  if (!shows(4)) return;

  // The circumcentre, where the perpendicular bisectors of the sides meet.
  // Three collinear vertices have none: the incentre stays in (x, y) and the
  // marks are drawn from there.
  canvas.setPenColor(kGreen);
  LineLib::Circumcenter(ax, ay, bx, by, cx, cy, x, y);
  CircleAt(x, y, 3);
  textAt(canvas, x + 5, y + 10, QStringLiteral("C "));
  // Each side's bisector, from the circumcentre to (about) the side's middle.
  const std::array<std::array<graph::Point, 2>, 3> sides = {{
      {points[2], points[0]},
      {points[1], points[0]},
      {points[2], points[1]},
  }};
  for (const auto& [first, second] : sides) {
    double fx = 0;
    double fy = 0;
    LineLib::PerpendicularFoot(first.x, first.y, second.x, second.y, x, y, fx, fy);
    CircleAt(fx, fy, 3);
    segment(canvas, x, y, fx, fy);
  }
}

void TTriangleShape::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  TCustomPolyShape::MouseDown(button, shift, x, y);
  Dragging = true;
}

void TTriangleShape::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                               int y) {
  TCustomPolyShape::MouseMove(buttons, shift, x, y);
  // A fixed divisor, not the drawable size over 100: the apex moves a
  // little faster across than the pointer and a little slower down.
  if (Dragging) setVertex2({x / 5, y / 5});
}

void TTriangleShape::abandonDrag(graph::Point apex) {
  Dragging = false;
  setVertex2(apex);
}

void TTriangleShape::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  TCustomPolyShape::MouseUp(button, shift, x, y);
  Dragging = false;
}

}  // namespace controls
