#pragma once
// The construction of each exercise kind, as the main window numbers them.

#include <cstdint>

#include "constructions/board.h"

namespace constructions {

// Draws the construction of the lesson of `kind`, as the table of lessons
// (constructions/lessons.h) gives it. A kind that names no construction (0
// before any choice, the triangle) draws nothing.
void DrawConstruction(Board& board, std::int32_t kind);

}  // namespace constructions
