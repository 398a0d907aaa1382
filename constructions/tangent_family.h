#pragma once
// What the ellipse and the hyperbola by tangents share: a tangent is the
// perpendicular bisector of a segment from a point of one focus's focal
// circle to the other focus, and a family of tangents is such segments from
// the points of one focal circle a whole number of degrees apart.

#include <vector>

#include "constructions/conic_point.h"

namespace constructions {

// A segment from a point of a focal circle to the other focus (focusX, 240):
// its perpendicular bisector is a tangent of the conic.
struct FocusSegment {
  PixelPoint from;
  int focusX = 0;
  friend constexpr bool operator==(FocusSegment, FocusSegment) = default;
};

// The tangents of a lesson by tangents, in drawing order: those from the
// focal circle of F1 (towards F2), then those from the focal circle of F2.
struct TangentFamilies {
  std::vector<FocusSegment> fromF1;
  std::vector<FocusSegment> fromF2;
};

// One family: for the whole degrees k from `from` to `to` that are multiples
// of `step`, the segment from the point at angle k on the focal circle of
// centre (circleX, 240) and radius `radius` to the other focus.
[[nodiscard]] std::vector<FocusSegment> TangentFamily(int from, int to, int step, int circleX,
                                                      int radius, int otherFocusX);

// Draws a family's tangents in its order: the perpendicular bisector of each
// segment.
void DrawTangentFamily(const std::vector<FocusSegment>& family);

}  // namespace constructions
