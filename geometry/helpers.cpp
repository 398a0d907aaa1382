#include "geometry/helpers.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "geometry/rounding.h"
#include "graph/graph.h"

namespace geometry {

using namespace graph;

void ColorLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const std::uint8_t previous = CurrentColor();
  SetDrawColor(colour);
  DrawLine(x1, y1, x2, y2);
  SetDrawColor(previous);
}

void ColorCircle(int x, int y, int r, std::uint8_t colour) {
  const std::uint8_t previous = CurrentColor();
  SetDrawColor(colour);
  // The layer takes the radius as 16 bits: a negative radius wraps.
  DrawCircle(x, y, static_cast<std::uint16_t>(r));
  SetDrawColor(previous);
}

void DrawCross(int x, int y, std::uint8_t colour) {
  ColorLine(x - 5, y, x + 5, y, colour);
  ColorLine(x, y + 5, x, y - 5, colour);
}

void DrawBisector(int x1, int y1, int x2, int y2) {
  const double mx = (static_cast<double>(x1) + x2) / 2;
  const double my = (static_cast<double>(y1) + y2) / 2;
  // The 0.01 keeps both slopes finite for vertical and horizontal segments.
  const double m = (static_cast<double>(y2) - y1) / ((static_cast<double>(x2) - x1) + 0.01);
  const double g = -1 / (m + 0.01);
  SetDrawColor(12);
  DrawLine(x1, y1, x2, y2);
  SetDrawColor(1);
  DrawCircle(RoundToInt(mx), RoundToInt(my), 2);
  SetDrawColor(15);
  // One pixel per column across the whole drawing area; a steep bisector
  // shows as isolated dots. The line's rows at the first and last columns
  // bound all the others: when both lie well within the int range, every
  // column has its dot, drawn as one run.
  constexpr int kFirst = 1;
  constexpr int kLast = 640;
  constexpr double kSafeRow = 1 << 30;
  const PixelRun run{kFirst, kLast, mx, my, g};
  if (std::abs(run.y(kFirst)) < kSafeRow && std::abs(run.y(kLast)) < kSafeRow) {
    PutPixelRun(run, 15);
    return;
  }
  // A column whose point lies beyond any pixel coordinate cannot show and is
  // left out.
  std::array<Point, kLast> dots;
  std::size_t count = 0;
  try {
    for (int x = kFirst; x <= kLast; ++x) {
      const double y = run.y(x);
      if (fitsInt(y)) dots[count++] = {x, RoundToInt(y)};
    }
  } catch (...) {
    // The dots before a column that cannot be rounded are drawn all the same.
    PutPixels({dots.data(), count}, 15);
    throw;
  }
  PutPixels({dots.data(), count}, 15);
}

void DrawLabel(int x, int y, const QString& text) {
  SetDrawColor(6);
  SetBrushStyle(1);
  TextAt(x, y, text.left(255));
}

void DrawFrame(int x1, int y1, int x2, int y2, std::uint8_t kind) {
  // Kind 0 is sunken (dark top and left), anything else raised.
  const std::uint8_t topLeft = kind == 0 ? 8 : 15;
  const std::uint8_t bottomRight = kind == 0 ? 15 : 8;
  SetLineStyle(0, 0, 1);
  SetFillPattern(1, 7);
  SetDrawColor(15);
  FillBar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  SetFillPattern(1, 3);
  SetDrawColor(topLeft);
  DrawLine(x1, y1, x2, y1);
  DrawLine(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  DrawLine(x1, y1, x1, y2);
  DrawLine(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
  SetFillPattern(1, 3);
  SetDrawColor(bottomRight);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
  DrawLine(x1, y2, x2, y2);
  DrawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
}

double Hypot(double a, double b) { return std::sqrt(a * a + b * b); }

int PointDistance(int x1, int y1, int x2, int y2) {
  // Squares in wide arithmetic: far points must not wrap to a negative sum.
  const double dx = std::abs(static_cast<double>(x1) - x2);
  const double dy = std::abs(static_cast<double>(y1) - y2);
  return RoundToInt(std::sqrt(dx * dx + dy * dy));
}

}  // namespace geometry
