#pragma once
// Drawing routines that every construction shares, on the palette drawing
// layer's current canvas: coloured lines and circles that leave the drawing
// colour as it was, crosses marking points, a segment with its perpendicular
// bisector, labels, bevelled boxes and two distances.

#include <QString>

#include <cstdint>

namespace geometry {

void ColorLine(int x1, int y1, int x2, int y2, std::uint8_t colour);
void ColorCircle(int x, int y, int r, std::uint8_t colour);
void DrawCross(int x, int y, std::uint8_t colour);
void DrawBisector(int x1, int y1, int x2, int y2);
void DrawLabel(int x, int y, const QString& text);
void DrawFrame(int x1, int y1, int x2, int y2, std::uint8_t kind);
[[nodiscard]] double Hypot(double a, double b);
[[nodiscard]] int PointDistance(int x1, int y1, int x2, int y2);

}  // namespace geometry
