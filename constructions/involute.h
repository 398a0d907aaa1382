#pragma once

#include <QPoint>

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// The figure's numbers at TrackBar1's position p1 (TrackBar2 changes
// nothing): the circle of centre O and its radius, drawn from O to the right
// and dimensioned.
struct InvoluteFigure {
  int r = 0;         // the circle's radius, TrackBar1
  QPoint radiusEnd;  // the end of the radius on the circle, right of O
};
[[nodiscard]] InvoluteFigure InvoluteAt(int p1);

// The involute of a circle by tangents: the circle divided into sixteen equal
// parts, at each division point the tangent as long as the circumference
// unrolled up to it, and the ends of the tangents joined into the curve.
// TrackBar1 is the circle's radius; TrackBar2 does not change the figure.
void DrawInvolute(Board& board);

// The involute's datum: the circle's radius.
extern const LessonDataSpec kInvoluteData;

// The lesson as the program registers it (constructions/lessons.h).
extern const Lesson kInvoluteLesson;

}  // namespace constructions
