#pragma once

#include <cstdint>

#include "constructions/tangent_family.h"

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// The ellipse's numbers at track-bar positions (p1, p2).
struct EllipseData {
  int f1x;            // focus F1 = (f1x, 240)
  int f2x;            // focus F2, the mirror image of F1 about x = 320
  int majorAxis;      // 2a with a sign, negative while f1x > p2 + 70
  int a;              // majorAxis / 2, with its sign
  int focalDistance;  // 2c = f2x − f1x, negative once F1 is right of the centre
  int c;              // |focalDistance| / 2
  // The sum of the distances to the foci must exceed their distance: with
  // |a| ≤ c no point qualifies (at |a| = c the "ellipse" is the focal segment
  // itself).
  bool exists;
  int b;  // the minor half axis, √(a² − c²) rounded; 0 with no ellipse
  // The vertex (320 + a, 240), on F1's side while a is negative: the tangent
  // from the point of F1's focal circle on the axis touches there, at the
  // midpoint of the segment from that point to F2.
  PixelPoint vertex;
};
[[nodiscard]] EllipseData EllipseAt(int p1, int p2);

// Mode 0 plots the points k = 1 to 360 degrees (of the lesson's π) of the
// ellipse, (320 + a·cos t, 240 − b·sin t); the last one is the construction
// point "A".
inline constexpr int kEllipsePlottedPoints = 360;
[[nodiscard]] PixelPoint EllipsePlottedPoint(const EllipseData& e, int k);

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

// The ellipse's data: its major axis 2a and focal distance 2c, even (the
// foci stand on whole pixels about x = 320), 2c shorter than 2a.
extern const LessonDataSpec kEllipseData;

// The lessons as the program registers them (constructions/lessons.h).
extern const Lesson kEllipseByPointsLesson;
extern const Lesson kEllipseByTangentsLesson;

}  // namespace constructions
