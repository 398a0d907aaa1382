#pragma once

#include <cstdint>

#include "constructions/tangent_family.h"

namespace constructions {

class Board;

// The ellipse of foci F1, F2 on the axis y = 240, symmetric about x = 320,
// and major axis 2a: TrackBar1 moves F1 right from x = 250 (F2 mirrors it),
// TrackBar2 lengthens the axis. Both modes draw the axes, the foci and the
// focal circles (centre a focus, radius 2a). Mode 0 plots the ellipse point
// by point, every tenth point with its circle through F1, which touches the
// focal circle of F2, and names the last point "A"; mode 1 outlines it by
// its tangents, the perpendicular bisectors of the segments from one focus
// to points of the other focus's focal circle. When 2a is no longer than the
// focal distance there is no ellipse: the data is drawn and the status line
// says so.
void DrawEllipse(Board& board, std::uint8_t mode);

// The tangents that mode 1 draws at the track-bar positions p1, p2: every
// sixth degree of the focal circle of F1 over three quarters of a turn, then
// of the focal circle of F2 over the last quarter. Empty when there is no
// ellipse.
[[nodiscard]] TangentFamilies EllipseTangents(int p1, int p2);

}  // namespace constructions
