#pragma once
// What the gallery's sheets build with the compass again and again: a
// perpendicular bisector, an angle's bisector, the equal-length ticks across
// a segment.

#include <cmath>
#include <numbers>
#include <utility>

#include "tools/pictures/geometry.h"
#include "tools/pictures/sketch.h"

namespace pictures::compass {

inline constexpr double kPi = std::numbers::pi;

// The perpendicular bisector of p-q as built with the compass: two arcs of
// the same opening from each end crossing on both sides, and the ruler
// line through the crossings, `reach` pixels beyond them.
inline std::pair<QPointF, QPointF> bisectorByCompass(Sketch& s, QPointF p, QPointF q, double opening,
                                              double reach = 14, const Ink& ink = kPencil) {
  const auto crossings = circlesMeet(p, opening, q, opening);
  if (!crossings) return {p, q};
  const auto [up, down] = *crossings;
  for (const QPointF x : {up, down}) {
    s.compassMark(p, x, 22, ink);
    s.compassMark(q, x, 22, ink);
  }
  const QPointF d = unit(down - up);
  s.line(up - d * reach, down + d * reach, ink, 0);
  return {up, down};
}

// The bisector of the angle at `vertex` between the rays to a and b, as
// built with the compass; the ruler line runs from the vertex to `length`.
inline void angleBisectorByCompass(Sketch& s, QPointF vertex, QPointF a, QPointF b,
                                   double first, double second, double length,
                                   const Ink& ink = kPencil) {
  const QPointF pa = vertex + unit(a - vertex) * first;
  const QPointF pb = vertex + unit(b - vertex) * first;
  // The first arc, across both sides.
  double from = angleOf(vertex, pa);
  double to = angleOf(vertex, pb);
  double span = std::fmod(to - from + 720, 360);
  if (span > 180) {
    std::swap(from, to);
    span = 360 - span;
  }
  s.arc(vertex, first, from - 8, from + span + 8, ink);
  // Two arcs from where it cut the sides, crossing inside the angle.
  const auto crossings = circlesMeet(pa, second, pb, second);
  if (!crossings) return;
  const QPointF inside = distance(crossings->first, vertex) > distance(crossings->second, vertex)
                             ? crossings->first
                             : crossings->second;
  s.compassMark(pa, inside, 20, ink);
  s.compassMark(pb, inside, 20, ink);
  s.line(vertex, vertex + unit(inside - vertex) * length, ink);
}

// Equal-length ticks across a segment's middle.
inline void ticks(Sketch& s, QPointF a, QPointF b, int count, const Ink& ink = kBlue) {
  const QPointF m = along(a, b, 0.5);
  const QPointF d = unit(b - a);
  const QPointF n(-d.y(), d.x());
  for (int i = 0; i < count; ++i) {
    const QPointF c = m + d * (3.0 * i - 1.5 * (count - 1));
    Ink thin = ink;
    thin.width = 1.0;
    s.line(c - n * 4 - d * 1.2, c + n * 4 + d * 1.2, thin);
  }
}

}  // namespace pictures::compass
