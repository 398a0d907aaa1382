#pragma once

namespace constructions {

class Board;

// The two tangents from an exterior point P to a given circle, by the arc
// capable of a right angle: the circle on the diameter OP cuts the given
// circle at the points of tangency. TrackBar1 moves P away from the circle;
// the circle's radius is 60 plus TrackBar2.
void DrawExteriorTangents(Board& board);

}  // namespace constructions
