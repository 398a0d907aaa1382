#pragma once

#include <QPoint>

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// The figure's numbers at track-bar positions (p1, p2).
struct ExteriorTangentsFigure {
  int radius = 0;    // the given circle's radius, 60 plus TrackBar2
  QPoint p;          // P, on the horizontal through the centre O
  int distance = 0;  // from P to O
  // The point of the given circle where OP crosses it.
  QPoint circlePoint;
  // The points of tangency T1 (above OP) and T2 (below), where the circle on
  // the diameter OP cuts the given circle; none with P inside the circle.
  bool hasTangents = false;
  QPoint t1;
  QPoint t2;
};
[[nodiscard]] ExteriorTangentsFigure ExteriorTangentsAt(int p1, int p2);

// The two tangents from an exterior point P to a given circle, by the arc
// capable of a right angle: the circle on the diameter OP cuts the given
// circle at the points of tangency. TrackBar1 moves P away from the circle;
// the circle's radius is 60 plus TrackBar2.
void DrawExteriorTangents(Board& board);

// The exterior tangents' data: the circle's radius and the distance from P
// to its centre.
extern const LessonDataSpec kExteriorTangentsData;

// The lesson as the program registers it (constructions/lessons.h).
extern const Lesson kExteriorTangentsLesson;

}  // namespace constructions
