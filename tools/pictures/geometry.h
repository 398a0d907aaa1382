#pragma once
// Plane geometry for laying out the pictures' constructions exactly.

#include <QPointF>
#include <optional>
#include <utility>

namespace pictures {

// The two crossings of circles (c1, r1) and (c2, r2): the first lies to the
// left of c1→c2 on the page, the second to the right.
[[nodiscard]] std::optional<std::pair<QPointF, QPointF>> circlesMeet(QPointF c1, double r1,
                                                                     QPointF c2, double r2);
// Where the lines a1-a2 and b1-b2 cross.
[[nodiscard]] std::optional<QPointF> linesMeet(QPointF a1, QPointF a2, QPointF b1, QPointF b2);
// The foot of the perpendicular from p to the line a-b.
[[nodiscard]] QPointF foot(QPointF p, QPointF a, QPointF b);
// p reflected in the line a-b.
[[nodiscard]] QPointF reflect(QPointF p, QPointF a, QPointF b);
// The incentre and the inradius of triangle abc.
[[nodiscard]] std::pair<QPointF, double> incircle(QPointF a, QPointF b, QPointF c);
// The circumcentre and the circumradius of triangle abc.
[[nodiscard]] std::pair<QPointF, double> circumcircle(QPointF a, QPointF b, QPointF c);

}  // namespace pictures
