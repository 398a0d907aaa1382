#pragma once

namespace constructions {

class Board;

// The involute of a circle by tangents: the circle divided into sixteen equal
// parts, at each division point the tangent as long as the circumference
// unrolled up to it, and the ends of the tangents joined into the curve.
// TrackBar1 is the circle's radius; TrackBar2 does not change the figure.
void DrawInvolute(Board& board);

}  // namespace constructions
