#include "constructions/conic_point.h"

#include <cmath>

#include "geometry/rounding.h"
#include "graph/graph.h"

namespace constructions {

void ResetConicPoint() {
  ConicPointX() = 0;
  ConicPointY() = 0;
}

PixelPoint FocalCirclePoint(int x0, int radius, double t) {
  return {x0 + geometry::RoundToInt(radius * std::sin(t)),
          240 - geometry::RoundToInt(radius * std::cos(t))};
}

void DrawConicAxes() {
  using graph::DrawLine;
  DrawLine(10, 240, 650, 240);
  DrawLine(320, 20, 320, 460);
  // The ticks run on past the drawing area; those beyond it are not seen.
  for (int k = 1; k <= 640; ++k) DrawLine(10 * k, 238, 10 * k, 242);
  for (int k = 1; k <= 460; ++k) DrawLine(318, 10 * k, 322, 10 * k);
}

void DrawAxesAndFoci(int f1x, int f2x) {
  DrawConicAxes();
  // The foci are a step of their own after the axes.
  graph::MarkStep();
  graph::DrawCircle(f1x, 240, 2);
  graph::DrawCircle(f2x, 240, 2);
  graph::SetDrawColor(4);
  graph::DrawLine(f1x, 240, f2x, 240);
}

}  // namespace constructions
