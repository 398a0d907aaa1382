/*
 * Runs a student's construction of a lesson, from loading new data to the last step. A click is
 * snapped to the figure or to earlier work, collected in pending_ until the tool has enough
 * points, and then becomes an entry in objects_. check compares those objects with the task of
 * step_; a right answer or a shown solution goes through advance, which reveals the lesson's own
 * drawing of the step. start has to succeed first, and both it and advance leave the playback
 * showing the steps before the one in hand.
 */
#include "lesson/practice_run.h"

#include <QCoreApplication>
#include <QLineF>
#include <algorithm>
#include <cmath>

#include "constructions/handles.h"
#include "constructions/lessons.h"
#include "graph/recording.h"
#include "lesson/fresh_data.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace lesson {

namespace {

using Kind = PracticeObject::Kind;

// The figure's own lines shorter than this are marks, its circles this
// small rings about a point: nothing to snap to.
constexpr double kLeastFigureLine = 24.0;
// A ring of exactly this radius is left out, in line with TaskOfStep, which takes 2 * 12 <= 24 as
// a mark.
constexpr double kLeastFigureRadius = 12.0;

struct ToolWord {
  PracticeRun::Tool tool;
  const char* word;
};
constexpr ToolWord kToolWords[] = {
    {PracticeRun::Tool::Punto, "punto"},
    {PracticeRun::Tool::Recta, "recta"},
    {PracticeRun::Tool::Segmento, "segmento"},
    {PracticeRun::Tool::Circunferencia, "circunferencia"},
    {PracticeRun::Tool::Compas, "compas"},
    {PracticeRun::Tool::Mediatriz, "mediatriz"},
    {PracticeRun::Tool::Perpendicular, "perpendicular"},
    {PracticeRun::Tool::Bisectriz, "bisectriz"},
};

// Where two objects meet (none for a point, or parallel lines).
std::vector<QPointF> meet(const PracticeObject& a, const PracticeObject& b) {
  if (a.kind == Kind::Point || b.kind == Kind::Point) return {};
  if (a.kind == Kind::Circle && b.kind == Kind::Line) return meet(b, a);
  if (a.kind == Kind::Line && b.kind == Kind::Line) {
    QPointF at;
    // Both lines count as endless, so a crossing beyond their drawn ends is returned too; parallel
    // lines give nothing.
    if (QLineF(a.p, a.q).intersects(QLineF(b.p, b.q), &at) == QLineF::NoIntersection) return {};
    return {at};
  }
  if (a.kind == Kind::Line) {
    // The foot of the centre on the line, then either way along it.
    const QPointF d = a.q - a.p;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return {};
    const QPointF u = d / length;
    const double t = QPointF::dotProduct(b.p - a.p, u);
    const QPointF foot = a.p + t * u;
    const double h = QLineF(foot, b.p).length();
    if (h > b.r) return {};
    // Half the chord cut from the line. With the centre 3 px off the line and a radius of 5, s is
    // 4 and the two points lie 8 px apart.
    const double s = std::sqrt(b.r * b.r - h * h);
    if (s == 0) return {foot};
    return {foot - s * u, foot + s * u};
  }
  const double d = QLineF(a.p, b.p).length();
  // No points for circles with the same centre (d would be a divisor of 0 below), too far apart,
  // or one inside the other without touching.
  if (d == 0 || d > a.r + b.r || d < std::abs(a.r - b.r)) return {};
  // The distance from a's centre to the common chord: radii 5 and 5 with d 6 give x = 3 and h = 4.
  // The max below absorbs rounding when the circles just touch.
  const double x = (d * d + a.r * a.r - b.r * b.r) / (2 * d);
  const double h = std::sqrt(std::max(0.0, a.r * a.r - x * x));
  const QPointF u = (b.p - a.p) / d;
  const QPointF base = a.p + x * u;
  const QPointF n(-u.y(), u.x());
  if (h == 0) return {base};
  return {base + h * n, base - h * n};
}

// The point of an object nearest `at`.
QPointF nearestOn(const PracticeObject& o, QPointF at) {
  if (o.kind == Kind::Point) return o.p;
  if (o.kind == Kind::Circle) {
    const QPointF d = at - o.p;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return o.p + QPointF(o.r, 0);
    return o.p + d * (o.r / length);
  }
  const QPointF d = o.q - o.p;
  const double length2 = QPointF::dotProduct(d, d);
  if (length2 == 0) return o.p;
  // The projection is not clamped to 0..1, so the result may lie on the line beyond its two
  // points.
  return o.p + d * (QPointF::dotProduct(at - o.p, d) / length2);
}

}  // namespace

std::vector<Snap> SnapCandidates(QPointF at, const std::vector<PracticeObject>& objects,
                                 const std::vector<NamedPoint>& named) {
  struct Found {
    double distance;
    Snap snap;
  };
  std::vector<Found> points;
  auto offer = [&](QPointF p, const QString& what, std::vector<Found>& into) {
    const double d = QLineF(at, p).length();
    if (d < kSnapDistance) into.push_back({d, {p, what}});
  };
  for (const NamedPoint& n : named) offer(n.at, n.name, points);
  for (const PracticeObject& o : objects) {
    if (o.kind == Kind::Point) offer(o.p, QCoreApplication::translate("practice", "punto"), points);
    // Where the compass stood: a circle's centre.
    if (o.kind == Kind::Circle)
      offer(o.p, QCoreApplication::translate("practice", "centro"), points);
  }
  // Each pair is intersected and offer drops results out of reach, so the work grows with the
  // square of the number of objects.
  for (std::size_t i = 0; i < objects.size(); ++i)
    for (std::size_t j = i + 1; j < objects.size(); ++j) {
      // Only pairs that pass near the pointer can meet within reach.
      for (QPointF p : meet(objects[i], objects[j]))
        offer(p, QCoreApplication::translate("practice", "intersección"), points);
    }
  std::vector<Found> on;
  for (const PracticeObject& o : objects) {
    if (o.kind == Kind::Point) continue;
    offer(nearestOn(o, at),
          o.kind == Kind::Line ? QCoreApplication::translate("practice", "sobre la recta")
                               : QCoreApplication::translate("practice", "sobre la circunferencia"),
          on);
  }
  auto nearestFirst = [](const Found& a, const Found& b) { return a.distance < b.distance; };
  // The sort must be stable: at equal distance the order of offering stands, so a named point
  // comes before a constructed point or centre, and those before an intersection. A handle lying
  // on a crossing keeps its name.
  std::stable_sort(points.begin(), points.end(), nearestFirst);
  std::stable_sort(on.begin(), on.end(), nearestFirst);
  std::vector<Snap> snaps;
  // Points go ahead of places on a line or circle even when farther from the pointer; otherwise
  // the line under the pointer would hide its own crossings.
  for (const Found& f : points) snaps.push_back(f.snap);
  for (const Found& f : on) snaps.push_back(f.snap);
  return snaps;
}

std::optional<PracticeRun::Tool> PracticeRun::ToolNamed(QStringView name) {
  for (const ToolWord& w : kToolWords)
    if (name == QLatin1String(w.word)) return w.tool;
  return std::nullopt;
}

QString PracticeRun::ToolName(Tool tool) {
  for (const ToolWord& w : kToolWords)
    if (w.tool == tool) return QString::fromLatin1(w.word);
  return {};
}

bool PracticeRun::start(LessonSession& session, const constructions::Lesson& lesson,
                        std::uint32_t seed) {
  Playback& playback = session.playback();
  // Kept so that a failed start can put the mode back; it then returns before any member of the
  // run is changed.
  const bool wasOn = playback.isOn();
  const std::vector<std::vector<int>> data = FreshData(session, lesson, seed, 1);
  if (data.empty()) {
    playback.setOn(wasOn);
    return false;
  }
  playback.setOn(true);
  session.setData(data.front(), LessonSession::Positions{lesson.teachingStart.first,
                                                         lesson.teachingStart.second});
  on_ = true;
  seed_ = seed;
  kind_ = lesson.kind;
  steps_ = playback.stepCount();
  // The first step left to the student: with 2 given of 6 it is 3, and steps 0 to 2 are shown
  // below. The min keeps it at most one past the last step.
  step_ = std::min(lesson.givenSteps, steps_) + 1;
  tries_ = right_ = rightFirstTime_ = solved_ = 0;
  said_.clear();
  pending_.clear();
  objects_.clear();
  playback.showStep(step_ - 1);
  // A step that asks for nothing to construct (the labels) is drawn at once.
  while (!finished() && task(session).need == 0) {
    playback.showStep(step_);
    ++step_;
  }
  return true;
}

void PracticeRun::stop() {
  on_ = false;
  pending_.clear();
  objects_.clear();
  said_.clear();
}

PracticeTask PracticeRun::task(const LessonSession& session) const {
  const Playback& playback = session.playback();
  // This empty task has need 0, the same as a step with nothing to construct. Loops that skip such
  // steps must therefore test finished() first, or they would not end.
  if (!on_ || finished()) return {};
  // Captioned as step by step captions it: "Paso 3 de 6: Se trazan …".
  return TaskOfStep(playback.recording(), step_, steps_,
                    QCoreApplication::translate("lesson::Playback", "Paso %1 de %2: %3")
                        .arg(step_)
                        .arg(steps_)
                        .arg(playback.stepCaption(step_)));
}

std::vector<NamedPoint> PracticeRun::namedPoints(const LessonSession& session) const {
  std::vector<NamedPoint> named;
  for (const constructions::Handle& h : constructions::LessonHandles(
           session.kind(), session.trackBar1Position(), session.trackBar2Position()))
    named.push_back({constructions::Shown(h.name), h.at});
  return named;
}

std::vector<PracticeObject> PracticeRun::snapObjects(const LessonSession& session) const {
  std::vector<PracticeObject> objects;
  const Playback& playback = session.playback();
  if (playback.isOn() && playback.recordingCurrent()) {
    const auto& calls = playback.recording().calls();
    const int shown = playback.step();
    const std::size_t from = playback.recording().stepStart(1, steps_);
    // Only steps already shown offer objects to snap to, so the pointer does not give away what is
    // still to be constructed. Before step 1 the range is empty.
    const std::size_t to =
        shown < 1 ? from : std::min(playback.recording().stepEnd(shown, steps_), calls.size());
    for (std::size_t i = from; i < to; ++i) {
      const graph::RecordedCall& c = calls[i];
      if (c.op == graph::Op::DrawLine) {
        const QPointF a(c.args[0], c.args[1]);
        const QPointF b(c.args[2], c.args[3]);
        if (QLineF(a, b).length() >= kLeastFigureLine) objects.push_back({Kind::Line, a, b, 0});
      } else if (c.op == graph::Op::DrawCircle && c.args[2] > kLeastFigureRadius) {
        objects.push_back({Kind::Circle, QPointF(c.args[0], c.args[1]), {}, double(c.args[2])});
      }
    }
  }
  objects.insert(objects.end(), objects_.begin(), objects_.end());
  return objects;
}

Snap PracticeRun::snap(const LessonSession& session, QPointF at) const {
  const std::vector<Snap> snaps = SnapCandidates(at, snapObjects(session), namedPoints(session));
  return snaps.empty() ? Snap{at, {}} : snaps.front();
}

void PracticeRun::setTool(Tool tool) {
  tool_ = tool;
  // Points gathered for one tool mean something else to the next, such as a vertex or a compass
  // opening, so they are dropped.
  pending_.clear();
}

Snap PracticeRun::click(const LessonSession& session, QPointF at, bool snapping) {
  const Snap snapped = snapping ? snap(session, at) : Snap{at, {}};
  // The snapped place is still returned when no step is in hand, but nothing is stored.
  if (!on_ || finished()) return snapped;
  const QPointF p = snapped.at;
  pending_.push_back(p);
  // Two equal points fix no line, so nothing is added; the tools below still clear their clicks
  // and start again.
  auto line = [this](QPointF a, QPointF b) {
    if (a != b) objects_.push_back({Kind::Line, a, b, 0});
  };
  switch (tool_) {
    case Tool::Punto:
      objects_.push_back({Kind::Point, p, {}, 0});
      pending_.clear();
      break;
    case Tool::Recta:
    case Tool::Segmento:
      if (pending_.size() < 2) return snapped;
      line(pending_[0], pending_[1]);
      pending_.clear();
      break;
    case Tool::Circunferencia:
      if (pending_.size() < 2) return snapped;
      objects_.push_back(
          {Kind::Circle, pending_[0], {}, QLineF(pending_[0], pending_[1]).length()});
      pending_.clear();
      break;
    case Tool::Compas:
      // The compass opened between two points, then set on a centre.
      if (pending_.size() < 3) return snapped;
      objects_.push_back(
          {Kind::Circle, pending_[2], {}, QLineF(pending_[0], pending_[1]).length()});
      pending_.clear();
      break;
    case Tool::Mediatriz: {
      if (pending_.size() < 2) return snapped;
      // The midpoint and the direction turned by a right angle: clicks at (0, 0) and (10, 0) give
      // the line through (5, 0) and (5, 10).
      const QPointF m = (pending_[0] + pending_[1]) / 2;
      const QPointF d = pending_[1] - pending_[0];
      line(m, m + QPointF(-d.y(), d.x()));
      pending_.clear();
      break;
    }
    case Tool::Perpendicular: {
      // A point, then the line it is drawn perpendicular to: the line of
      // the figure's or the student's nearest the second click.
      if (pending_.size() < 2) return snapped;
      const PracticeObject* to = nullptr;
      // The line is sought from the raw click and not from the snapped point, which may have moved
      // to a crossing of several lines. At equal distances the later object wins.
      double best = kSnapDistance;
      // Held in a local because the pointer to the chosen line refers into it until the
      // perpendicular is built.
      const std::vector<PracticeObject> objects = snapObjects(session);
      for (const PracticeObject& o : objects)
        if (o.kind == Kind::Line)
          if (const double d = QLineF(at, nearestOn(o, at)).length(); d <= best) best = d, to = &o;
      if (to == nullptr) {
        pending_.pop_back();  // not on a line: the point stays, the click goes
        return snapped;
      }
      const QPointF d = to->q - to->p;
      line(pending_[0], pending_[0] + QPointF(-d.y(), d.x()));
      pending_.clear();
      break;
    }
    case Tool::Bisectriz: {
      // A point of one arm, the vertex, a point of the other arm.
      if (pending_.size() < 3) return snapped;
      const QPointF v = pending_[1];
      const QLineF one(v, pending_[0]);
      const QLineF two(v, pending_[2]);
      // An arm with no length has no direction; no line is added then, but the three clicks are
      // still used up.
      if (one.length() > 0 && two.length() > 0) {
        // Unit vectors give both arms the same weight whatever their length: arms (10, 0) and (0,
        // 3) add up to (1, 1), the diagonal between them.
        const QPointF sum = (one.unitVector().p2() - v) + (two.unitVector().p2() - v);
        // Arms in one line: the bisector stands square to them.
        const QPointF along =
            std::hypot(sum.x(), sum.y()) < 1e-9 ? QPointF(-(one.dy()), one.dx()) : sum;
        line(v, v + along);
      }
      pending_.clear();
      break;
    }
  }
  return snapped;
}

void PracticeRun::eraseLast() {
  if (!pending_.empty())
    pending_.pop_back();
  else if (!objects_.empty())
    objects_.pop_back();
}

// The step is shown before step_ moves on, and steps with nothing to construct are passed over in
// the same way. objects_ is kept, so earlier constructions remain available for snapping and
// checking.
void PracticeRun::advance(LessonSession& session) {
  Playback& playback = session.playback();
  playback.showStep(step_);
  ++step_;
  tries_ = 0;
  pending_.clear();
  while (!finished() && task(session).need == 0) {
    playback.showStep(step_);
    ++step_;
  }
}

PracticeVerdict PracticeRun::check(LessonSession& session) {
  if (!on_ || finished()) return {};
  // Everything drawn since the start of the run is compared, so an object made during an earlier
  // step can also satisfy this one.
  const PracticeVerdict verdict = CheckTask(task(session), objects_, namedPoints(session));
  said_ = verdict.said;
  if (verdict.right) {
    ++right_;
    // This must come before advance, which sets tries_ back to 0 for the next step.
    if (tries_ == 0) ++rightFirstTime_;
    advance(session);
  } else {
    ++tries_;
  }
  return verdict;
}

bool PracticeRun::showSolution(LessonSession& session) {
  if (!solutionOffered()) return false;
  ++solved_;
  // The messages belong to the step being given up and would be out of place beside the next one.
  said_.clear();
  advance(session);
  return true;
}

}  // namespace lesson
