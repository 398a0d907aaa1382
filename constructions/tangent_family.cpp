/*
 * Turns whole-degree points of a focal circle into segments to the other focus, then draws their
 * perpendicular bisectors.
 */
#include "constructions/tangent_family.h"

#include <numbers>

#include "geometry/helpers.h"

namespace constructions {

std::vector<FocusSegment> TangentFamily(int from, int to, int step, int circleX, int radius,
                                        int otherFocusX) {
  std::vector<FocusSegment> family;
  for (int k = from; k <= to; ++k) {
    // Multiples count from 0, not from `from`: 5 to 30 by 10 gives 10, 20, 30. step must not be 0.
    if (k % step != 0) continue;
    family.push_back({FocalCirclePoint(circleX, radius, k * std::numbers::pi / 180), otherFocusX});
  }
  return family;
}

void DrawTangentFamily(const std::vector<FocusSegment>& family) {
  for (const FocusSegment& s : family) geometry::DrawBisector(s.from.x, s.from.y, s.focusX, 240);
}

}  // namespace constructions
