#pragma once
// The triangle exercise's figure as it leaves the program, made from the
// triangle alone: the raised panel over the drawing area with the triangle
// on it, its pixels as the window shows them and its drawing as vectors.

#include "constructions/triangle.h"
#include "lesson/figure.h"

namespace lesson {

// The panel with the triangle drawn up to teaching step `steps` (-1 the
// whole figure, 0 nothing but the panel), in the toolkit's colours for a
// raised panel.
[[nodiscard]] Figure TrianglePanelFigure(const constructions::Triangle& triangle, int steps);

}  // namespace lesson
