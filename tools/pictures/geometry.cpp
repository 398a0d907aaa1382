/*
 * Solves small plane problems in page coordinates, without any state, taking distance and unit
 * from the sketch code. The two crossing functions return nothing when there is no single answer
 * to give, while the others expect distinct points or a real triangle, since they divide by a
 * length or an area.
 */
#include "tools/pictures/geometry.h"

#include <cmath>

#include "tools/pictures/sketch.h"

namespace pictures {

std::optional<std::pair<QPointF, QPointF>> circlesMeet(QPointF c1, double r1, QPointF c2,
                                                       double r2) {
  const double d = distance(c1, c2);
  // Rejects circles that share a centre, lie apart or lie one inside the other. Touching circles
  // pass and give the same point twice.
  if (d <= 0 || d > r1 + r2 || d < std::abs(r1 - r2)) return std::nullopt;
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  // Rounding can push the difference just below zero when the circles touch. For radii 5 and 5 at
  // distance 6, a = 3 and h = 4.
  const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const QPointF u = unit(c2 - c1);
  const QPointF left(u.y(), -u.x());
  const QPointF base = c1 + u * a;
  return std::pair{base + left * h, base - left * h};
}

std::optional<QPointF> linesMeet(QPointF a1, QPointF a2, QPointF b1, QPointF b2) {
  const QPointF r = a2 - a1;
  const QPointF s = b2 - b1;
  const double cross = r.x() * s.y() - r.y() * s.x();
  if (std::abs(cross) < 1e-12) return std::nullopt;
  const QPointF q = b1 - a1;
  // The parameter is not limited to 0..1, so the crossing may lie beyond the given points.
  const double t = (q.x() * s.y() - q.y() * s.x()) / cross;
  return a1 + r * t;
}

QPointF foot(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double t = QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d);
  return a + d * t;
}

QPointF reflect(QPointF p, QPointF a, QPointF b) {
  return 2 * foot(p, a, b) - p;
}

std::pair<QPointF, double> incircle(QPointF a, QPointF b, QPointF c) {
  const double la = distance(b, c);
  const double lb = distance(c, a);
  const double lc = distance(a, b);
  const double perimeter = la + lb + lc;
  // Each corner is weighted by the length of the opposite side.
  const QPointF centre = (a * la + b * lb + c * lc) / perimeter;
  const double area =
      std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2;
  return {centre, 2 * area / perimeter};
}

std::pair<QPointF, double> circumcircle(QPointF a, QPointF b, QPointF c) {
  const double d =
      2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
  const double a2 = QPointF::dotProduct(a, a);
  const double b2 = QPointF::dotProduct(b, b);
  const double c2 = QPointF::dotProduct(c, c);
  const QPointF centre((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                       (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
  return {centre, distance(centre, a)};
}

}  // namespace pictures
