#pragma once

#include <QPoint>

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// One pass of the inversion: the end E of the diameter perpendicular to the
// line (the centre of inversion), the given point T on the line, and the
// second point of tangency T´ where the ray from E through T meets the given
// circle again.
struct InversionPass {
  QPoint end;
  QPoint point;
  QPoint tangency;
};

// The figure's numbers at track-bar positions (p1, p2): the given circle of
// centre O on the given line, and the point T on the line.
struct Exercise2Figure {
  int radius = 0;          // the given circle's radius, 60 plus TrackBar2
  QPoint t;                // T, moved along the line by TrackBar1
  QPoint inversionCentre;  // C.I., the upper end of the diameter square to the line
  QPoint lowerEnd;         // the lower end of that diameter
  int distance = 0;        // from T to O, along the line
  // The two solutions, both tangent to the line at T. With T off O, by
  // inversion: the first from C.I. (centre Os2, touching the circle at T´),
  // the second from B (centre Os1, touching it at T2´). With T at O, the
  // circles of radius R/2 touching the circle at C.I. and at B.
  bool byInversion = false;
  int firstRadius = 0;
  QPoint firstCentre;
  QPoint firstTangency;
  int secondRadius = 0;
  QPoint secondCentre;
  QPoint secondTangency;
};
[[nodiscard]] Exercise2Figure Exercise2At(int p1, int p2);

// One solution of radius r centred at (x, y) on the perpendicular at T, with
// its construction lines: the radius at T, the ray from E through T, the half
// diameter from E to the given centre O, the line from O through T´ to the
// centre, the radius at T´ and the chord from T to T´.
void DrawSolution(int x, int y, int r, const InversionPass& pass);

// The circles tangent to a given circle and to a line at a given point T of
// the line, by inversion from each end of the diameter perpendicular to the
// line. TrackBar1 moves T along the line; the circle's radius is 60 plus
// TrackBar2.
void DrawExercise2(Board& board);

// Exercise 2's data: the circle's radius and how far T is from the foot of
// its centre on the line.
extern const LessonDataSpec kExercise2Data;

// The lesson as the program registers it (constructions/lessons.h).
extern const Lesson kExercise2Lesson;

}  // namespace constructions
