#pragma once

#include <QPoint>

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// Where the centres of the wanted circles lie: on the parallel to the
// horizontal line y = lineY at distance a, on the side of the point C, and at
// distance a + b from C. `count` is the number of such centres (0, 1 or 2);
// `parallelY` is the parallel's y; the centres are (x1, parallelY) and
// (x2, parallelY), equal when there is one, and have no meaning when there is
// none.
struct TangentCentres {
  int count = 0;
  int parallelY = 0;
  int x1 = 0;
  int x2 = 0;
};

// The centres of the circles of radius a tangent to the line y = lineY that
// pass through C (b = 0) or touch the circle of radius b around C (b > 0).
[[nodiscard]] TangentCentres FindTangentCentres(int lineY, int cx, int cy, int a, int b);

// The figure's numbers at track-bar positions (p1, p2).
struct Exercise1Figure {
  int r = 0;         // R, TrackBar1
  QPoint p;          // P, moved down by TrackBar2
  int distance = 0;  // from P to the line
  TangentCentres centres;
  // The point of the arc of radius R around P on the horizontal through P,
  // right of P: the arc is drawn only when there is a solution.
  QPoint arcPoint;
};
[[nodiscard]] Exercise1Figure Exercise1At(int p1, int p2);

// Two solution centres (x1, yc) and (x2, yc) marked with crosses, their
// points of tangency on the line y = lineY below them, and the radii that
// join them, perpendicular to the line.
void DrawCentresAndTangencyPoints(int x1, int x2, int yc, int lineY);

// The circles of radius R through a point P tangent to a line: their centres
// lie on the parallel to the line at distance R and on the circle of radius R
// around P. TrackBar1 is R, TrackBar2 moves P down across the line.
void DrawExercise1(Board& board);

// Exercise 1's data: the radius R and the distance from P to the line.
extern const LessonDataSpec kExercise1Data;

// The lesson as the program registers it (constructions/lessons.h).
extern const Lesson kExercise1Lesson;

}  // namespace constructions
