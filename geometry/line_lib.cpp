#include "geometry/line_lib.h"

#include <cmath>

namespace geometry::LineLib {

long double Distance(long double x1, long double y1, long double x2, long double y2) {
  const long double dx = x1 - x2;
  const long double dy = y1 - y2;
  const long double result = std::sqrt(dx * dx + dy * dy);
  // An infinite or not-a-number intermediate always carries through to the
  // result, so testing the result is enough.
  if (!std::isfinite(result)) return 0.0L;
  return result;
}

void Circumcenter(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                  double& cy) {
  const double a = x2 - x1;
  const double b = y2 - y1;
  const double c = x3 - x1;
  const double d = y3 - y1;
  const double e = (x1 + x2) * a + (y1 + y2) * b;
  const double f = (x1 + x3) * c + (y1 + y3) * d;
  // Four times the signed area of the triangle.
  const double g = 2.0 * (a * (y3 - y2) - b * (x3 - x2));
  if (g == 0.0) return;  // collinear: no circle through the three points
  cx = (d * e - b * f) / g;
  cy = (a * f - c * e) / g;
}

void Incenter(double x1, double y1, double x2, double y2, double x3, double y3, double& ix,
              double& iy) {
  const auto c = static_cast<double>(Distance(x1, y1, x2, y2));  // opposite the third point
  const auto a = static_cast<double>(Distance(x2, y2, x3, y3));  // opposite the first
  const auto b = static_cast<double>(Distance(x3, y3, x1, y1));  // opposite the second
  const double sum = (c + a) + b;
  if (sum == 0.0) {
    // The three points coincide: the "triangle" is that point.
    ix = x1;
    iy = y1;
    return;
  }
  const double w = 1.0 / sum;
  ix = ((a * x1 + b * x2) + c * x3) * w;
  iy = ((a * y1 + b * y2) + c * y3) * w;
}

bool ApproxEqual(double a, double b) {
  constexpr long double kTolerance = 1e-12L;
  const double difference = std::fabs(a - b);
  return kTolerance >= difference;  // false for a NaN difference
}

double PointSegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  if (ApproxEqual(ax, bx) && ApproxEqual(ay, by))
    return static_cast<double>(Distance(px, py, ax, ay));
  const double dx = bx - ax;
  const double dy = by - ay;
  // The parameter of the projection of P on the line AB.
  const double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  if (t < 0.0) return static_cast<double>(Distance(px, py, ax, ay));
  if (t > 1.0) return static_cast<double>(Distance(px, py, bx, by));
  return static_cast<double>(Distance(px, py, (1.0 - t) * ax + t * bx, (1.0 - t) * ay + t * by));
}

void PerpendicularFoot(double x1, double y1, double x2, double y2, double px, double py, double& fx,
                       double& fy) {
  const double dx = x2 - x1 + 1.0;
  const double dy = y2 - y1 + 1.0;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0.0) {
    fx = x1;
    fy = y1;
    return;
  }
  const double t = ((px - x1) * dx + (py - y1) * dy) / length2;
  fx = x1 + t * dx;
  fy = y1 + t * dy;
}

}  // namespace geometry::LineLib
