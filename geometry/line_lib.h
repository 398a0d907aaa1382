#pragma once
// Plane geometry over reals: distances, the circumcentre and the incentre of
// a triangle, a comparison within a fixed tolerance, the distance from a
// point to a segment, and the foot of a perpendicular. Stateless; no drawing.
//
// Points are passed as separate x and y; routines with two results return
// them through the last two parameters, x first.

namespace geometry::LineLib {

// The distance of (x1, y1) and (x2, y2), in extended precision. An infinite
// or not-a-number operand, intermediate or result gives 0.
[[nodiscard]] long double Distance(long double x1, long double y1, long double x2, long double y2);

// The centre of the circle through the three points, by Cramer's rule on the
// perpendicular bisectors. When the points are collinear (or coincide) there
// is no such circle and cx, cy are left exactly as the caller set them.
void Circumcenter(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                  double& cy);

// The centre of the inscribed circle: the vertices weighted by the lengths
// of the sides opposite them. Three coincident points give that point.
void Incenter(double x1, double y1, double x2, double y2, double x3, double y3, double& ix,
              double& iy);

// True when a and b differ by at most 1e-12 (an absolute tolerance); false
// when the difference is not a number.
[[nodiscard]] bool ApproxEqual(double a, double b);

// The distance from P to the segment AB (to the nearer end when the
// projection of P falls outside it). A segment whose ends are equal within
// ApproxEqual is a point.
[[nodiscard]] double PointSegmentDistance(double px, double py, double ax, double ay, double bx,
                                          double by);

// The foot of the perpendicular from P onto the line through (x1, y1) with
// direction (x2 − x1 + 1, y2 − y1 + 1): the line through (x1, y1) and
// (x2 + 1, y2 + 1), one pixel past the second point on each axis. A zero
// direction leaves only the point (x1, y1), which is then the foot.
void PerpendicularFoot(double x1, double y1, double x2, double y2, double px, double py, double& fx,
                       double& fy);

}  // namespace geometry::LineLib
