#pragma once

namespace constructions {

class Board;

// The circles of radius R tangent to a given circle and to a given line:
// their centres lie on the parallel to the line at distance R and on the
// circle around the given centre whose radius is the sum of the radii.
// R is 110 plus TrackBar1; the given circle's radius is 100 minus TrackBar2,
// negative once TrackBar2 passes 100.
void DrawExercise3(Board& board);

}  // namespace constructions
