/*
 * Turns one step of a recorded drawing into the objects a student has to construct, and judges the
 * student's drawing against them. TaskOfStep reads the step's calls, sorts them into circles,
 * lines, marked points and curve pixels, and sets how many are enough; CheckTask matches the drawn
 * objects against that task and words the messages. SameObject decides in both, first to drop
 * repeats from the task and then to compare the student's work. Lines count as endless and are
 * compared where they cross the shown area. No state is kept between calls.
 */
#include "lesson/practice.h"

#include <QCoreApplication>
#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "graph/recording.h"
#include "lesson/figure.h"

namespace lesson {

namespace {

// A drawing this small about a place marks a point (a ring, a cross).
constexpr double kMarkSize = 24.0;
// A step of more objects than this draws a family.
constexpr std::size_t kFewObjects = 12;
// Of a curve plotted pixel by pixel, this many of its points are offered
// as the task's objects.
constexpr std::size_t kCurvePointsShown = 8;
// Used where a step draws more than kFewObjects things. A family then has at least 13 objects, so
// a need of 2 stays below expect.size() and family() holds.
constexpr int kFamilyNeed = 2;
constexpr int kCurveNeed = 3;
// A point of the figure is named when the object passes this near it.
constexpr double kNameDistance = 4.0;

// The cross and dot products give atan2 the turn from a to b, folded at the end so that 179
// degrees becomes 1. A zero vector comes out as 0 degrees, so a line without length has to be
// ruled out separately.
double degreesBetween(QPointF a, QPointF b) {
  // Directions of lines, not of arrows: 0 to 90 degrees apart.
  const double angle =
      std::abs(std::atan2(a.x() * b.y() - a.y() * b.x(), a.x() * b.x() + a.y() * b.y())) * 180.0 /
      std::numbers::pi;
  return std::min(angle, 180.0 - angle);
}

// Cross product over length: the perpendicular distance to the endless line, not to the stretch
// between a and b. When a equals b there is no direction, and the distance to that one point is
// used.
double distanceToLine(QPointF point, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  if (length == 0) return QLineF(point, a).length();
  return std::abs(d.x() * (point.y() - a.y()) - d.y() * (point.x() - a.x())) / length;
}

// The part of the whole line through a and b that crosses `area`; a and b
// themselves when it does not cross it.
std::pair<QPointF, QPointF> acrossArea(QPointF a, QPointF b, const QRectF& area) {
  const QPointF d = b - a;
  double low = -1e18;
  double high = 1e18;
  auto clip = [&](double start, double delta, double least, double most) {
    if (delta == 0) return start >= least && start <= most;
    // With bounds 0 and 100, start 20 and delta 40 give t from -0.5 to 2. A negative delta yields
    // the ends in reverse, hence the swap.
    double t1 = (least - start) / delta;
    double t2 = (most - start) / delta;
    if (t1 > t2) std::swap(t1, t2);
    low = std::max(low, t1);
    high = std::min(high, t2);
    return true;
  };
  if (!clip(a.x(), d.x(), area.left(), area.right()) ||
      !clip(a.y(), d.y(), area.top(), area.bottom()) || low > high)
    return {a, b};
  // Here low may be negative and high above 1, since the line goes on past a and b. If a and b
  // coincide inside the area, d is zero and both results are that point.
  return {a + low * d, a + high * d};
}

QString coordinates(QPointF p) {
  return QStringLiteral("(%1, %2)").arg(std::lround(p.x())).arg(std::lround(p.y()));
}

// The figure's name for the point, or its coordinates.
QString nameOf(QPointF p, std::span<const NamedPoint> names) {
  // The limit is also the starting best distance, so a point exactly 4 px away still gives its
  // name; at equal distances the later one in the list wins.
  const NamedPoint* best = nullptr;
  double bestDistance = kNameDistance;
  for (const NamedPoint& named : names)
    if (const double d = QLineF(p, named.at).length(); d <= bestDistance)
      best = &named, bestDistance = d;
  return best != nullptr ? best->name : coordinates(p);
}

// The line's name: through the named points it passes, or through its two
// points inside the area.
QString lineName(const PracticeObject& line, std::span<const NamedPoint> names) {
  // The first two different names in list order are used. A name carried by two points is taken
  // once, or the line could be called "por A y A".
  QStringList through;
  for (const NamedPoint& named : names)
    if (distanceToLine(named.at, line.p, line.q) <= kNameDistance && !through.contains(named.name))
      through << named.name;
  if (through.size() >= 2)
    return QCoreApplication::translate("practice", "por %1 y %2").arg(through[0], through[1]);
  const auto [a, b] = acrossArea(line.p, line.q, QRectF(kShownArea));
  if (through.size() == 1)
    return QCoreApplication::translate("practice", "por %1 y %2")
        .arg(through[0], coordinates(QLineF(a, b).center()));
  return QCoreApplication::translate("practice", "por %1 y %2").arg(coordinates(a), coordinates(b));
}

// What is wrong with an expected object no drawn one matches.
QString whatIsOff(const PracticeObject& expected, std::span<const PracticeObject> drawn,
                  std::span<const NamedPoint> names) {
  using Kind = PracticeObject::Kind;
  // CheckTask asks this for expected objects without a match, so a drawn object that passes one
  // half of a test here has failed the other. Near misses are tried before the plain "missing"
  // sentence, and the first drawn object that fits supplies the numbers.
  switch (expected.kind) {
    case Kind::Circle: {
      const QString centre = nameOf(expected.p, names);
      for (const PracticeObject& d : drawn)
        if (d.kind == Kind::Circle && QLineF(d.p, expected.p).length() <= kCircleTolerance)
          return QCoreApplication::translate("practice",
                                             "El radio de la circunferencia de centro %1 debe ser "
                                             "%2 px; el tuyo mide %3 px")
              .arg(centre)
              .arg(std::lround(expected.r))
              .arg(std::lround(d.r));
      for (const PracticeObject& d : drawn)
        if (d.kind == Kind::Circle && std::abs(d.r - expected.r) <= kCircleTolerance &&
            QLineF(d.p, expected.p).length() <= 4 * kMarkSize)
          return QCoreApplication::translate(
                     "practice",
                     "La circunferencia de radio %1 px debe tener el centro en %2; el tuyo está a "
                     "%3 px")
              .arg(std::lround(expected.r))
              .arg(centre)
              .arg(std::lround(QLineF(d.p, expected.p).length()));
      return QCoreApplication::translate("practice",
                                         "Falta la circunferencia de centro %1 y radio %2 px")
          .arg(centre)
          .arg(std::lround(expected.r));
    }
    case Kind::Line: {
      const QString name = lineName(expected, names);
      const auto [a, b] = acrossArea(expected.p, expected.q, QRectF(kShownArea));
      for (const PracticeObject& d : drawn) {
        if (d.kind != Kind::Line) continue;
        const double degrees = degreesBetween(expected.q - expected.p, d.q - d.p);
        // The larger of the distances at the two ends of the expected line's crossing, so a slight
        // turn counts with its full effect.
        const double off = std::max(distanceToLine(a, d.p, d.q), distanceToLine(b, d.p, d.q));
        if (degrees <= kLineDegrees && off <= 4 * kMarkSize)
          return QCoreApplication::translate("practice", "La recta %1 está desplazada %2 px")
              .arg(name)
              .arg(std::lround(off));
        // A turned line still passes close to one end of the expected crossing. Beyond 15 degrees
        // it is taken for some other line and explains nothing.
        if (degrees <= 15 &&
            std::min(distanceToLine(a, d.p, d.q), distanceToLine(b, d.p, d.q)) <= kLineTolerance)
          return QCoreApplication::translate("practice", "La recta %1 está girada %2°")
              .arg(name)
              .arg(std::lround(degrees));
      }
      return QCoreApplication::translate("practice", "Falta la recta %1").arg(name);
    }
    case Kind::Point: {
      const QString name = nameOf(expected.p, names);
      for (const PracticeObject& d : drawn)
        if (d.kind == Kind::Point && QLineF(d.p, expected.p).length() <= kMarkSize)
          return QCoreApplication::translate("practice", "El punto %1 está a %2 px de su sitio")
              .arg(name)
              .arg(std::lround(QLineF(d.p, expected.p).length()));
      return QCoreApplication::translate("practice", "Falta el punto %1").arg(name);
    }
  }
  return {};
}

bool onDots(QPointF p, const std::vector<QPointF>& dots) {
  return std::any_of(dots.begin(), dots.end(),
                     [p](QPointF dot) { return QLineF(p, dot).length() <= kCurveTolerance; });
}

}  // namespace

std::pair<QPointF, QPointF> LineInArea(const PracticeObject& line) {
  return acrossArea(line.p, line.q, QRectF(kShownArea));
}

bool SameObject(const PracticeObject& expected, const PracticeObject& drawn) {
  using Kind = PracticeObject::Kind;
  if (expected.kind != drawn.kind) return false;
  switch (expected.kind) {
    case Kind::Point:
      return QLineF(expected.p, drawn.p).length() <= kPointTolerance;
    case Kind::Circle:
      return QLineF(expected.p, drawn.p).length() <= kCircleTolerance &&
             std::abs(expected.r - drawn.r) <= kCircleTolerance;
    case Kind::Line: {
      // Without length there is no direction: degreesBetween would give 0 and let it through as
      // parallel to the expected line.
      if (drawn.p == drawn.q) return false;
      if (degreesBetween(expected.q - expected.p, drawn.q - drawn.p) > kLineDegrees) return false;
      // The angle alone is not enough, as 1 degree over 500 px moves a line by almost 9 px.
      // Testing both ends of the crossing keeps it within tolerance all along the area.
      const auto [a, b] = acrossArea(expected.p, expected.q, QRectF(kShownArea));
      return distanceToLine(a, drawn.p, drawn.q) <= kLineTolerance &&
             distanceToLine(b, drawn.p, drawn.q) <= kLineTolerance;
    }
  }
  return false;
}

PracticeTask TaskOfStep(const graph::Recording& recording, int step, int steps,
                        const QString& caption) {
  using Kind = PracticeObject::Kind;
  PracticeTask task;
  task.step = step;
  task.of = steps;
  task.caption = caption;
  if (step < 1 || step > steps) return task;
  const std::vector<graph::RecordedCall>& calls = recording.calls();
  const std::size_t segment = recording.stepStart(1, steps);
  const std::size_t from = recording.stepStart(step, steps);
  const std::size_t to = std::min(recording.stepEnd(step, steps), calls.size());
  // What an earlier step drew already (the axes gone over again) is not
  // asked for again.
  auto drawnBefore = [&](const graph::RecordedCall& call) {
    // Only an exact repeat of the operation and its arguments counts, searched from the start of
    // step 1 up to this step. The same line drawn from its other end is not caught here.
    for (std::size_t i = segment; i < from && i < calls.size(); ++i)
      if (calls[i].op == call.op &&
          std::equal(std::begin(call.args), std::end(call.args), std::begin(calls[i].args)))
        return true;
    return false;
  };
  // A ring about a point says where the point is; a cross, where its
  // strokes meet; a dot, itself. Short strokes that do not cross (a small
  // arc, a tick) mark no point.
  struct Mark {
    QRectF bounds;
    std::optional<QPointF> ringed;
    std::vector<QLineF> strokes;
    bool dot = false;
  };
  std::vector<Mark> marks;
  auto addToMarks = [&marks](const QRectF& bounds, std::optional<QPointF> ringed,
                             std::optional<QLineF> stroke, bool dot) {
    // A stroke joins the first mark with which it stays within 24 by 24 px. Strokes spanning x 100
    // to 110 and 105 to 120 share a mark 20 px wide; one from 118 to 126 would make it 26 and
    // starts its own.
    for (Mark& mark : marks) {
      const QRectF united = mark.bounds.united(bounds);
      if (united.width() <= kMarkSize && united.height() <= kMarkSize) {
        mark.bounds = united;
        if (!mark.ringed) mark.ringed = ringed;
        if (stroke) mark.strokes.push_back(*stroke);
        mark.dot = mark.dot || dot;
        return;
      }
    }
    Mark mark{bounds, ringed, {}, dot};
    if (stroke) mark.strokes.push_back(*stroke);
    marks.push_back(mark);
  };
  auto markedPoint = [](const Mark& mark) -> std::optional<QPointF> {
    // The order matters: a ring's centre is taken before any crossing of strokes. Strokes must
    // cross within their own lengths, not on their extensions. An empty result means the mark adds
    // nothing to the task.
    if (mark.ringed) return mark.ringed;
    for (std::size_t i = 0; i < mark.strokes.size(); ++i)
      for (std::size_t j = i + 1; j < mark.strokes.size(); ++j) {
        QPointF at;
        if (mark.strokes[i].intersects(mark.strokes[j], &at) == QLineF::BoundedIntersection)
          return at;
      }
    if (mark.dot && mark.strokes.empty()) return mark.bounds.center();
    return std::nullopt;
  };
  std::vector<QPointF> dots;
  for (std::size_t i = from; i < to; ++i) {
    const graph::RecordedCall& call = calls[i];
    if (call.op == graph::Op::PutPixel) {
      dots.emplace_back(call.args[0], call.args[1]);
      continue;
    }
    if (call.op != graph::Op::DrawCircle && call.op != graph::Op::DrawLine) continue;
    if (drawnBefore(call)) continue;
    if (call.op == graph::Op::DrawCircle) {
      const QPointF centre(call.args[0], call.args[1]);
      const double r = call.args[2];
      if (2 * r <= kMarkSize)
        addToMarks(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)), centre, {}, false);
      else
        task.expect.push_back({Kind::Circle, centre, {}, r});
      continue;
    }
    const QPointF a(call.args[0], call.args[1]);
    const QPointF b(call.args[2], call.args[3]);
    // A stroke drawn leftwards or upwards gives a box of negative size, which normalized() turns
    // round before it is united with others.
    if (QLineF(a, b).length() < kMarkSize)
      addToMarks(QRectF(a, b).normalized(), {}, QLineF(a, b), false);
    else
      task.expect.push_back({Kind::Line, a, b, 0});
  }
  if (dots.size() > kFewObjects) {
    // A curve, or a family of tangents, plotted pixel by pixel: points of it
    // inside the area, spread along it.
    std::vector<QPointF> inside;
    for (QPointF dot : dots)
      if (QRectF(kShownArea).contains(dot)) inside.push_back(dot);
    // The points offered are spread evenly: of 100 pixels, 8 shown take the indices 0, 12, 25, 37,
    // 50, 62, 75 and 87. With no pixel inside, shown is 0 and the loop with its division does not
    // run.
    const std::size_t shown = std::min(kCurvePointsShown, inside.size());
    // The curve stands for the whole step: circles and lines found beside it are dropped, and the
    // marks are left unread.
    task.expect.clear();
    for (std::size_t k = 0; k < shown; ++k)
      task.expect.push_back({Kind::Point, inside[k * inside.size() / shown], {}, 0});
    task.dots = std::move(inside);
    task.need = std::min<int>(kCurveNeed, static_cast<int>(task.expect.size()));
    return task;
  }
  for (QPointF dot : dots) addToMarks(QRectF(dot, QSizeF(0, 0)), {}, {}, true);
  for (const Mark& mark : marks)
    if (const std::optional<QPointF> point = markedPoint(mark))
      task.expect.push_back({Kind::Point, *point, {}, 0});
  // An object drawn twice in the step (a line gone over from its other
  // end) is one object to construct.
  std::vector<PracticeObject> once;
  // With repeats left in, one student line would match both copies and count twice towards need,
  // and the extra entries could push an ordinary step over the family limit.
  for (const PracticeObject& object : task.expect)
    if (std::none_of(once.begin(), once.end(),
                     [&object](const PracticeObject& o) { return SameObject(o, object); }))
      once.push_back(object);
  task.expect = std::move(once);
  // Twelve objects must all be drawn; of thirteen, 2 are enough.
  task.need = task.expect.size() > kFewObjects ? kFamilyNeed : static_cast<int>(task.expect.size());
  return task;
}

PracticeVerdict CheckTask(const PracticeTask& task, std::span<const PracticeObject> drawn,
                          std::span<const NamedPoint> names) {
  PracticeVerdict verdict;
  // One entry for each expected object, in the same order. Objects drawn beyond the task do not
  // count against the student.
  verdict.matched.resize(task.expect.size(), false);
  for (std::size_t i = 0; i < task.expect.size(); ++i)
    verdict.matched[i] = std::any_of(drawn.begin(), drawn.end(), [&](const PracticeObject& d) {
      return SameObject(task.expect[i], d);
    });
  if (!task.dots.empty()) {
    // Any point of the curve will do, not only those offered.
    int on = 0;
    for (const PracticeObject& d : drawn)
      if (d.kind == PracticeObject::Kind::Point && onDots(d.p, task.dots)) ++on;
    // The verdict rests on this count and not on matched, which covers just the offered points and
    // can stay false for a point elsewhere on the curve.
    verdict.right = on >= task.need;
    if (!verdict.right)
      verdict.said << QCoreApplication::translate(
                          "practice",
                          "Faltan puntos de la curva: se necesitan %1 y hay %2 sobre ella")
                          .arg(task.need)
                          .arg(on);
    return verdict;
  }
  // In an ordinary step need equals the number expected, so a single miss fails it. A task
  // expecting nothing has 0 >= 0 and is right at once.
  const auto right = std::count(verdict.matched.begin(), verdict.matched.end(), true);
  verdict.right = right >= task.need;
  if (verdict.right) return verdict;
  // A family gets the count alone, since naming each missing member would ask for lines the
  // student need not draw.
  if (task.family()) {
    verdict.said << QCoreApplication::translate(
                        "practice", "De la familia se necesitan %1 bien trazadas; van bien %2")
                        .arg(task.need)
                        .arg(right);
    return verdict;
  }
  for (std::size_t i = 0; i < task.expect.size(); ++i)
    if (!verdict.matched[i]) verdict.said << whatIsOff(task.expect[i], drawn, names);
  return verdict;
}

}  // namespace lesson
