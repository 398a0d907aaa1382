#pragma once

#include <QPoint>
#include <cstdint>

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// The figure's numbers at TrackBar1's position p1 (TrackBar2 changes
// nothing).
struct ParabolaFigure {
  QPoint focus;      // on the axis y = 240
  int distance = 0;  // from the focus to the directrix
  int vertexX = 0;   // the vertex, halfway
};
[[nodiscard]] ParabolaFigure ParabolaAt(int p1);

// The parabola of directrix x = 50 and focus (TrackBar1 + 60, 240) on the
// axis y = 240. Mode 0 plots it point by point as the locus of the centres of
// the circles through the focus that touch the directrix; mode 1 outlines it
// by its tangents, the perpendicular bisectors of the segments from the focus
// to points of the directrix.
void DrawParabola(Board& board, std::uint8_t mode);

// The parabola's datum: the focus's distance from the directrix.
extern const LessonDataSpec kParabolaData;

// The lessons as the program registers them (constructions/lessons.h).
extern const Lesson kParabolaByPointsLesson;
extern const Lesson kParabolaByTangentsLesson;

}  // namespace constructions
