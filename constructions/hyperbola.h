#pragma once

#include <cstdint>

#include "constructions/tangent_family.h"

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// The hyperbola's numbers at track-bar positions (p1, p2).
struct HyperbolaData {
  int f1x;            // focus F1 = (f1x, 240), left of the centre
  int f2x;            // focus F2, its mirror image about x = 320
  int focalDistance;  // 2c
  int c;
  int axis;  // 2a, the distance of the vertices, and the focal circles' radius
  int a;     // half of 200 − p2, rounded
  // With no positive half axis, or an axis shortened to nothing, there are
  // no vertices: no curve, and the focal-radius formula would divide by zero.
  bool hasVertices;
  PixelPoint vertexA;  // the vertex "A", (320 − a, 240), on F1's side
};
[[nodiscard]] HyperbolaData HyperbolaAt(int p1, int p2);

// A hyperbola has its vertices between its foci: its axis 2a (as the status
// line shows it) shorter than the focal distance 2c. The drawing does not
// check it: with 2a >= 2c the same formulas still draw two "branches", with
// the foci between the vertices, which no hyperbola has.
[[nodiscard]] constexpr bool HyperbolaExists(const HyperbolaData& h) {
  return h.axis < h.focalDistance;
}

// The hyperbola of foci (320 ∓ TrackBar1, 240) and axis 2a = 200 − TrackBar2
// between its vertices. Both modes draw the axes, the foci and the focal
// segment and name the vertices and the foci. Mode 0 plots both branches
// point by point, showing at some abscissas the circle through F2 that
// touches the focal circle of F1; mode 1 outlines the curve by its tangents,
// the perpendicular bisectors of the segments from one focus to points of the
// other focus's focal circle. With no positive half axis (TrackBar2 from 199
// on) there are no vertices and no curve: the data is drawn and the status
// line says so.
void DrawHyperbola(Board& board, std::uint8_t mode);

// The tangents that mode 1 draws at the track-bar positions p1, p2: every
// sixth degree of the focal circle of F1 around its side facing F2, then
// every third degree of the focal circle of F2 around its side facing F1.
// Empty when there are no vertices.
[[nodiscard]] TangentFamilies HyperbolaTangents(int p1, int p2);

// The hyperbola's data: its axis 2a between the vertices and its focal
// distance 2c, even (the foci stand on whole pixels about x = 320), 2a
// shorter than 2c.
extern const LessonDataSpec kHyperbolaData;

// The lessons as the program registers them (constructions/lessons.h).
extern const Lesson kHyperbolaByTangentsLesson;
extern const Lesson kHyperbolaByPointsLesson;

}  // namespace constructions
