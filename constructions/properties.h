#pragma once

#include <QPoint>

namespace constructions {

class Board;
struct LessonDataSpec;
struct Lesson;

// The figure's numbers at track-bar positions (p1, p2): the first circle has
// its centre O1 at (150, 200), the second its centre O2 at (400, 200), and
// the two touch at T1 on the line of centres.
struct PropertiesFigure {
  int r1 = 0;       // the first circle's radius, TrackBar2
  int r2 = 0;       // the second circle's radius: 250 − r1 by the bars
  int o2x = 400;    // O2 = (o2x, 200), r1 + r2 from O1: 400 by the bars
  int tangent = 0;  // which of the seventeen tangents is shown, TrackBar1
  QPoint t1;        // the point of contact T1
};
[[nodiscard]] PropertiesFigure PropertiesAt(int p1, int p2);
// With the second radius set on its own: O2 moves out to r1 + r2.
[[nodiscard]] PropertiesFigure PropertiesAt(int p1, int p2, int r2);

// The figure shows one of the tangents 0 to 16.
inline constexpr int kPropertiesLastTangent = 16;

// The tangent at the i-th of the seventeen points a sixteenth of a turn
// apart on the first circle of radius r1 (the 0-th at T1, counterclockwise),
// as long as the arc unrolled up to it: its point of contact T2 and its end.
struct UnrolledTangent {
  QPoint touch;
  QPoint end;
};
[[nodiscard]] UnrolledTangent PropertiesTangent(int r1, int i);

// The two properties of tangency in one figure: two tangent circles with the
// point of contact on the line of centres, and a circle with one of its
// seventeen tangents whose radius to the point of contact is perpendicular.
// TrackBar2 is the first circle's radius, TrackBar1 which tangent is shown.
void DrawProperties(Board& board);

// The properties figure's data: the two circles' radii, each on its own (O2
// stands at r1 + r2 from O1, the circles touching at T1).
extern const LessonDataSpec kPropertiesData;

// The lesson as the program registers it (constructions/lessons.h).
extern const Lesson kPropertiesLesson;

}  // namespace constructions
