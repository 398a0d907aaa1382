#pragma once

#include <QPoint>

#include "constructions/exercise1.h"

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// The figure's numbers at track-bar positions (p1, p2).
struct Exercise3Figure {
  int r = 0;      // R, the solutions' radius
  int given = 0;  // the given circle's radius
  TangentCentres centres;
  // The point of the given circle on the horizontal through its centre O,
  // right of O.
  QPoint givenPoint;
};
[[nodiscard]] Exercise3Figure Exercise3At(int p1, int p2);

// The circles of radius R tangent to a given circle and to a given line:
// their centres lie on the parallel to the line at distance R and on the
// circle around the given centre whose radius is the sum of the radii.
// R is 110 plus TrackBar1; the given circle's radius is 100 minus TrackBar2,
// negative once TrackBar2 passes 100.
void DrawExercise3(Board& board);

// Exercise 3's data: the given circle's radius and the solution's radius R.
extern const LessonDataSpec kExercise3Data;

// The lesson as the program registers it (constructions/lessons.h).
extern const Lesson kExercise3Lesson;

}  // namespace constructions
