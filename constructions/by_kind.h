#pragma once
// The construction of each exercise kind, as the main window numbers them.

#include <cstdint>

#include "constructions/board.h"

namespace constructions {

// Draws the construction of `kind`: 1 the properties figure, 2 the involute,
// 3 to 5 the three exercises, 6 the exterior tangents, 7 and 9 the parabola
// by focus and directrix and by tangents, 8 and 10 the ellipse by foci and
// by tangents, 11 and 12 the hyperbola by tangents and by foci. Any other
// kind (none chosen yet, the triangle) draws nothing.
void DrawConstruction(Board& board, std::int32_t kind);

}  // namespace constructions
