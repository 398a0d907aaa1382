#pragma once

namespace constructions {

class Board;

// The two properties of tangency in one figure: two tangent circles with the
// point of contact on the line of centres, and a circle with one of its
// seventeen tangents whose radius to the point of contact is perpendicular.
// TrackBar2 is the first circle's radius, TrackBar1 which tangent is shown.
void DrawProperties(Board& board);

}  // namespace constructions
