#pragma once
// A lesson practised: fresh data from a seed, the given steps drawn, and
// each step after them a task the student constructs with ruler and
// compass over the figure. The student's objects are kept here, beside the
// lesson's recording and never in it: exports of the lesson stay as they
// are.
//
// The tools take points in the area's pixels; each point snaps, within
// kSnapDistance, to the nearest of the data's points, the student's points,
// the circles' centres and the intersections of any two lines or circles (the student's and the
// figure's own), else onto the nearest line or circle; the snap says what
// it caught.

#include <QPointF>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

#include "lesson/practice.h"

namespace constructions {
struct Lesson;
}  // namespace constructions

namespace lesson {

class LessonSession;

inline constexpr double kSnapDistance = 6.0;

struct Snap {
  QPointF at;
  // What it caught: a data point's name ("F1"), "punto", "centro",
  // "intersección",
  // "sobre la recta", "sobre la circunferencia"; empty when free.
  QString what;
};

// Every point a pointer at `at` may snap to among `objects` (lines and
// circles meeting, their points) and `named` (the data's points), nearest
// first: points first, then the objects themselves; only those nearer than
// kSnapDistance (a line 6 px beside another can still be drawn).
[[nodiscard]] std::vector<Snap> SnapCandidates(QPointF at,
                                               const std::vector<PracticeObject>& objects,
                                               const std::vector<NamedPoint>& named);

class PracticeRun {
 public:
  enum class Tool {
    Punto,
    Recta,
    Segmento,
    Circunferencia,
    Compas,
    Mediatriz,
    Perpendicular,
    Bisectriz
  };
  // "punto", "recta", …, "bisectriz" (as the driver names them).
  [[nodiscard]] static std::optional<Tool> ToolNamed(QStringView name);
  [[nodiscard]] static QString ToolName(Tool tool);

  // Starts on `lesson` with fresh data from `seed`: the data drawn, step by
  // step on at the last given step. False when the lesson has no data to
  // draw (the triangle): nothing changes then.
  bool start(LessonSession& session, const constructions::Lesson& lesson, std::uint32_t seed);
  // Ends practice: the student's objects go; the lesson stays as it is.
  void stop();

  [[nodiscard]] bool on() const { return on_; }
  [[nodiscard]] std::uint32_t seed() const { return seed_; }
  // The step to construct (past the last when every one is done).
  [[nodiscard]] int step() const { return step_; }
  [[nodiscard]] int steps() const { return steps_; }
  [[nodiscard]] bool finished() const { return on_ && step_ > steps_; }
  // Wrong checks of the step to construct.
  [[nodiscard]] int tries() const { return tries_; }
  // Steps passed so far; of them, right at the first check.
  [[nodiscard]] int right() const { return right_; }
  [[nodiscard]] int rightFirstTime() const { return rightFirstTime_; }
  // Steps whose solution was shown.
  [[nodiscard]] int solved() const { return solved_; }
  // What the last check said (empty after a right one).
  [[nodiscard]] const QStringList& said() const { return said_; }

  // The step to construct, captioned "Paso 3 de 6: Se trazan …".
  [[nodiscard]] PracticeTask task(const LessonSession& session) const;
  // The figure's points the tools snap to and the messages name: the
  // data's points and the labelled points drawn so far.
  [[nodiscard]] std::vector<NamedPoint> namedPoints(const LessonSession& session) const;
  // The lines and circles the figure shows up to the step drawn, and the
  // student's: what points snap to.
  [[nodiscard]] std::vector<PracticeObject> snapObjects(const LessonSession& session) const;
  [[nodiscard]] Snap snap(const LessonSession& session, QPointF at) const;

  [[nodiscard]] Tool tool() const { return tool_; }
  // A tool chosen drops the points the last one had taken.
  void setTool(Tool tool);
  // The points the tool has taken towards its object.
  [[nodiscard]] const std::vector<QPointF>& pending() const { return pending_; }
  // A click of the tool at `at`, snapped (unless `snapping` is false: Alt
  // held, a point placed freely beside a line): the object is made when
  // the tool has all its points. Returns the snap.
  Snap click(const LessonSession& session, QPointF at, bool snapping = true);
  // Borrar: the last object made (or the tool's last point) goes.
  void eraseLast();
  [[nodiscard]] const std::vector<PracticeObject>& objects() const { return objects_; }

  // Comprobar: right, the step is drawn and the next comes (steps that ask
  // for nothing drawn with it); wrong, a try counted and what is off said.
  PracticeVerdict check(LessonSession& session);
  // Ver solución, after two wrong tries: the step drawn, and the next.
  [[nodiscard]] bool solutionOffered() const { return on_ && !finished() && tries_ >= 2; }
  bool showSolution(LessonSession& session);

 private:
  void advance(LessonSession& session);

  bool on_ = false;
  std::uint32_t seed_ = 0;
  std::int32_t kind_ = 0;
  int step_ = 0;
  int steps_ = 0;
  int tries_ = 0;
  int right_ = 0;
  int rightFirstTime_ = 0;
  int solved_ = 0;
  QStringList said_;
  Tool tool_ = Tool::Punto;
  std::vector<QPointF> pending_;
  std::vector<PracticeObject> objects_;
};

}  // namespace lesson
