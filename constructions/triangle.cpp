#include "constructions/triangle.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "constructions/lessons.h"
#include "geometry/line_lib.h"
#include "geometry/rounding.h"

namespace constructions {

// (Named apart: the constructions compile several to a unit.)
namespace triangle_parts {
namespace {

using geometry::RoundToInt;
namespace LineLib = geometry::LineLib;

constexpr graph::ColorRef kRed = graph::rgbToColorRef(0xFF0000);
constexpr graph::ColorRef kGreen = graph::rgbToColorRef(0x008000);
constexpr graph::ColorRef kBlack = graph::rgbToColorRef(0x000000);
constexpr graph::ColorRef kWhite = graph::rgbToColorRef(0xFFFFFF);

bool fitsInt(std::int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

int clampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Every point moved by (dx, dy); coordinates stop at the ends of the int
// range.
template <std::size_t N>
void offset(std::array<graph::Point, N>& points, int dx, int dy) {
  for (graph::Point& p : points) {
    p.x = clampToInt(std::int64_t{p.x} + dx);
    p.y = clampToInt(std::int64_t{p.y} + dy);
  }
}

// Whether the figure drawn up to `steps` holds step `step`.
bool shows(int steps, int step) {
  return steps < 0 || steps >= step;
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

// The outline of the circle of centre (cx, cy) and radius r with the
// current pen, inside the box from (Round(cx − r), Round(cy − r)) to
// (Round(cx + r), Round(cy + r)); the interior and the brush are left
// alone. Nothing is drawn when the box lies beyond the int range.
void circleAt(graph::Canvas& canvas, double cx, double cy, double r) {
  for (const double edge : {cx - r, cy - r, cx + r, cy + r})
    if (!geometry::fitsInt(edge)) return;
  const int left = RoundToInt(cx - r);
  const int top = RoundToInt(cy - r);
  const int right = RoundToInt(cx + r);
  const int bottom = RoundToInt(cy + r);
  const graph::BrushStyle style = canvas.brushStyle();
  const graph::ColorRef colour = canvas.brushColor();
  canvas.setBrushStyle(graph::BrushStyle::Clear);
  canvas.ellipse(left, top, right, bottom);
  canvas.setBrushStyle(style);
  if (style != graph::BrushStyle::Clear) canvas.setBrushColor(colour);
}

}  // namespace
}  // namespace triangle_parts

std::optional<std::array<graph::Point, 4>> TrianglePixelVertices(const Triangle& triangle,
                                                                 const TriangleLook& look,
                                                                 bool forShape) {
  using namespace triangle_parts;
  // The drawable size leaves room for the shadow and for the pen's width.
  const std::int64_t pw = look.penWidth;
  std::int64_t w = std::int64_t{look.width} - look.shadowOffset - 1 - pw;
  std::int64_t h = std::int64_t{look.height} - look.shadowOffset - 1 - pw;
  if (forShape && !look.shadow) {
    w += look.shadowOffset;
    h += look.shadowOffset;
  }
  if (pw == 0) {
    --w;
    --h;
  }
  if (!fitsInt(w) || !fitsInt(h)) return std::nullopt;
  const std::array<graph::Point, 4> percent{triangle.vertex1, triangle.apex, triangle.vertex3,
                                            triangle.vertex1};
  std::array<graph::Point, 4> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto x = geometry::MulDiv(percent[i].x, static_cast<int>(w), 100);
    const auto y = geometry::MulDiv(percent[i].y, static_cast<int>(h), 100);
    if (!x || !y) return std::nullopt;
    points[i] = {*x, *y};
  }
  return points;
}

std::optional<std::array<graph::Point, 3>> TriangleDrawnVertices(const Triangle& triangle,
                                                                 const TriangleLook& look) {
  using namespace triangle_parts;
  auto points = TrianglePixelVertices(triangle, look, true);
  if (!points) return std::nullopt;
  const int hw = look.penWidth / 2;
  offset(*points, hw, hw);
  return std::array<graph::Point, 3>{(*points)[0], (*points)[1], (*points)[2]};
}

TriangleCentres CentresOf(std::span<const graph::Point, 3> v) {
  using namespace triangle_parts;
  TriangleCentres c;
  LineLib::Incenter(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, c.incentreX, c.incentreY);
  c.inRadius =
      LineLib::PointSegmentDistance(c.incentreX, c.incentreY, v[0].x, v[0].y, v[1].x, v[1].y);
  c.circumcentreX = c.incentreX;
  c.circumcentreY = c.incentreY;
  LineLib::Circumcenter(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, c.circumcentreX,
                        c.circumcentreY);
  c.outRadius = std::hypot(c.circumcentreX - v[0].x, c.circumcentreY - v[0].y);
  return c;
}

void DrawTriangleShadow(graph::Canvas& canvas, const Triangle& triangle, const TriangleLook& look,
                        int steps) {
  using namespace triangle_parts;
  if (!shows(steps, 1)) return;
  auto points = TrianglePixelVertices(triangle, look, false);
  if (!points) return;
  const std::int64_t shift = look.penWidth / 2 + std::int64_t{look.shadowOffset};
  if (!fitsInt(shift)) return;
  offset(*points, static_cast<int>(shift), static_cast<int>(shift));
  canvas.polygon(*points);
}

void DrawTriangleFigure(graph::Canvas& canvas, const Triangle& triangle, const TriangleLook& look,
                        int steps) {
  using namespace triangle_parts;
  if (!shows(steps, 1)) return;
  auto found = TrianglePixelVertices(triangle, look, true);
  if (!found) return;
  std::array<graph::Point, 4>& points = *found;
  const int hw = look.penWidth / 2;
  offset(points, hw, hw);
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
  if (shows(steps, 2)) circleAt(canvas, x, y, 2);
  if (shows(steps, 3)) circleAt(canvas, x, y, LineLib::PointSegmentDistance(x, y, ax, ay, bx, by));
  if (shows(steps, 2)) {
    canvas.textOut(RoundToInt(x + 5), RoundToInt(y - 10), QStringLiteral("I"));
    for (const graph::Point& vertex : std::span(points).first(3)) {
      canvas.moveTo(RoundToInt(x), RoundToInt(y));
      canvas.lineTo(vertex.x, vertex.y);
    }
  }
  if (!shows(steps, 4)) return;

  // The circumcentre, where the perpendicular bisectors of the sides meet.
  // Three collinear vertices have none: the incentre stays in (x, y) and the
  // marks are drawn from there.
  canvas.setPenColor(kGreen);
  LineLib::Circumcenter(ax, ay, bx, by, cx, cy, x, y);
  circleAt(canvas, x, y, 3);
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
    circleAt(canvas, fx, fy, 3);
    segment(canvas, x, y, fx, fy);
  }
}

void PaintPanelTriangle(graph::Canvas& canvas, const Triangle& triangle, int steps,
                        graph::ColorRef shadowColour) {
  using namespace triangle_parts;
  const TriangleLook look;
  // A clear brush and a thin black pen; the shadow and the triangle are
  // filled all the same, in the shadow's colour and in white.
  canvas.setBrushStyle(graph::BrushStyle::Clear);
  canvas.setPenColor(kBlack);
  canvas.setPenStyle(graph::PenStyle::Solid);
  canvas.setPenWidth(look.penWidth);
  canvas.setPenMode(graph::PenMode::Copy);
  if (shows(steps, 1)) {
    canvas.setBrushColor(shadowColour);
    canvas.setPenColor(shadowColour);
    DrawTriangleShadow(canvas, triangle, look, steps);
    canvas.setBrushColor(kWhite);
    canvas.setPenColor(kBlack);
    DrawTriangleFigure(canvas, triangle, look, steps);
  }
}

// The triangle is dragged on its panel over the drawing area, which nothing
// draws on meanwhile; it has no row in the chooser, no data and no handles
// of the drawing area (its apex is the panel's).
constexpr Lesson kTriangleLesson{
    .kind = kTriangleKind,
    .button = {15, QT_TRANSLATE_NOOP("lessons", "Triángulo"), LowerButton(380)},
    .chooser = {},
    .trackBars = {.trackBar1Max = 300,
                  .trackBar1Position = 100,
                  .trackBar2Max = 250,
                  .trackBar2Position = 40},
    .draw = nullptr,
    .gallerySheet = 13,
    .steps = kTriangleSteps,
    .teachingStart = {100, 40},
    .menuKey = "Alt+3"};

}  // namespace constructions
