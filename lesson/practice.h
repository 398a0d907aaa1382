#pragma once
// The student constructs the lesson: each teaching step after the given
// ones is a task, and what the student drew for it is checked against what
// the step draws in the lesson's recording, so every lesson is covered by
// its own construction and stays in step with it.
//
// A step's recording gives the objects to construct: each circle (centre
// and radius), each line (two of its points), each point the step marks (a
// small ring or cross about it). A step that draws a family (more lines
// than a few, or a curve or a family of tangents plotted pixel by pixel) is
// right with two of its lines, or three of its points. Labels are
// Korvela's: they are not asked for.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

namespace graph {
class Recording;
}  // namespace graph

namespace lesson {

// One object of the student's or of the step's, in the area's pixels.
struct PracticeObject {
  enum class Kind { Point, Line, Circle };
  Kind kind = Kind::Point;
  QPointF p;     // the point; a circle's centre; a line's first point
  QPointF q;     // a line's second point
  double r = 0;  // a circle's radius
  friend bool operator==(const PracticeObject&, const PracticeObject&) = default;
};

// How near is near enough: a circle's centre and radius, a line over the
// area, a point; a line's direction in degrees.
inline constexpr double kCircleTolerance = 2.0;
inline constexpr double kLineTolerance = 2.0;
inline constexpr double kLineDegrees = 1.0;
inline constexpr double kPointTolerance = 3.0;
// A curve's or a family's pixels: a point constructed on it.
inline constexpr double kCurveTolerance = 2.0;

// A point the figure names (a handle, a label beside it): messages name
// the objects by them ("la circunferencia de centro F2").
struct NamedPoint {
  QString name;
  QPointF at;
};

struct PracticeTask {
  int step = 0;  // 1 to `of`
  int of = 0;
  QString caption;
  // What the step draws anew, to construct.
  std::vector<PracticeObject> expect;
  // How many of them make the step right: all of them for an ordinary
  // step, 2 for a family of lines, 3 for the points of a curve.
  int need = 0;
  // A curve or a family plotted pixel by pixel: its pixels (a point is on
  // it within kCurveTolerance, a line lies along it).
  std::vector<QPointF> dots;
  [[nodiscard]] bool family() const { return need < static_cast<int>(expect.size()); }
};

// The task of step `step` (1 to `steps`) of `recording`, captioned
// `caption`.
[[nodiscard]] PracticeTask TaskOfStep(const graph::Recording& recording, int step, int steps,
                                      const QString& caption);

struct PracticeVerdict {
  bool right = false;
  // What is missing or off, one sentence each (in the language in force).
  QStringList said;
  // Of the expected objects, those the student drew right.
  std::vector<bool> matched;
};

// Whether `drawn` (the student's objects) construct `task`; `names` name
// the figure's points in the messages.
[[nodiscard]] PracticeVerdict CheckTask(const PracticeTask& task,
                                        std::span<const PracticeObject> drawn,
                                        std::span<const NamedPoint> names = {});

// Two points of the whole line through `line`'s points where it crosses
// the shown area (its own two points when it misses the area).
[[nodiscard]] std::pair<QPointF, QPointF> LineInArea(const PracticeObject& line);

// Whether `drawn` is `expected` within the tolerances above (a line as the
// whole line through its two points, over the area).
[[nodiscard]] bool SameObject(const PracticeObject& expected, const PracticeObject& drawn);

}  // namespace lesson
