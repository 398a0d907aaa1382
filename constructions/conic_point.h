#pragma once
// What the ellipse and the hyperbola lessons share: the construction point,
// the last point of a conic that a focal construction computed, kept from one
// drawing to the next; the points of a focal circle; and the coordinate axes
// with their tick marks. Their tangents by families: tangent_family.h.

#include <QPointF>
#include <algorithm>
#include <cmath>

#include "graph/graph.h"

namespace constructions {

// The last construction point, (0, 0) when the program starts, kept in the
// drawing layer's state from one drawing to the next. The focal ellipse
// names its last point "A" by it; the focal hyperbola leaves the upper point
// of its right branch in it.
[[nodiscard]] inline int& ConicPointX() {
  return graph::CurrentLayer().state.conicPointX;
}
[[nodiscard]] inline int& ConicPointY() {
  return graph::CurrentLayer().state.conicPointY;
}

// Puts the construction point back to (0, 0), as at program start.
void ResetConicPoint();

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

// The point at angle t (radians) on the circle of centre (x0, 240) and signed
// radius radius: angle 0 lies above the centre and the angle grows clockwise
// for a positive radius; a negative radius mirrors the point through the
// centre.
[[nodiscard]] PixelPoint FocalCirclePoint(int x0, int radius, double t);

// The horizontal axis y = 240 and the vertical axis x = 320, with a tick every
// ten pixels along each, in the current drawing colour.
void DrawConicAxes();

// The axes, then the foci (F1, F2) on the horizontal axis as small circles
// and the focal segment between them in red.
void DrawAxesAndFoci(int f1x, int f2x);

// How far `point` stands from the conics' centre line x = 320 on the side
// `side` (−1 left, +1 right), to the pixel, never below 0: a focus or a
// vertex dragged there.
[[nodiscard]] inline int FromCentre(QPointF point, int side) {
  return std::max(0, static_cast<int>(std::lround(side * (point.x() - 320))));
}

}  // namespace constructions
