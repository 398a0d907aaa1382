#include "constructions/exercise2.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "constructions/board.h"
#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "constructions/texts.h"
#include "geometry/helpers.h"
#include "geometry/rounding.h"
#include "graph/graph.h"

namespace constructions {

using namespace geometry;
using namespace graph;

namespace {

// The given circle's centre O; the given line is horizontal through it.
constexpr QPoint kO{150, 200};
constexpr int kLineY = kO.y();

void SolutionLine(QPoint from, QPoint to) {
  ColorLine(from.x(), from.y(), to.x(), to.y(), 4);
}

}  // namespace

void DrawSolution(int x, int y, int r, const InversionPass& pass) {
  const QPoint centre{x, y};
  ColorCircle(x, y, r, 12);
  SolutionLine(centre, pass.point);
  SolutionLine(pass.end, pass.point);
  SolutionLine(pass.end, kO);
  SolutionLine(kO, centre);
  SolutionLine(centre, pass.tangency);
  SolutionLine(pass.point, pass.tangency);
}

Exercise2Figure Exercise2At(int p1, int p2) {
  Exercise2Figure f;
  f.radius = 60 + p2;
  f.t = {120 + p1, kLineY};
  // The ends of the diameter perpendicular to the line: C.I. above, B below.
  f.inversionCentre = {kO.x(), kO.y() - f.radius};
  f.lowerEnd = {kO.x(), kO.y() + f.radius};
  f.distance = std::abs(kO.x() - f.t.x());
  const int radius = f.radius;
  const QPoint t = f.t;
  const int hx = f.distance;
  if (t.x() != kO.x()) {
    // The ray from an end of the diameter through T makes the angle θ with
    // the diameter and cuts the chord 2R·cos θ from the circle; T´ lies on it
    // at the distance tt from T. A circle tangent to the line at T cuts the
    // chord 2r·cos θ from the same ray, which gives its radius r.
    const double theta = std::atan(static_cast<double>(hx) / radius);
    const int toT = RoundToInt(Hypot(hx, radius));
    const int chord = RoundToInt(std::cos(theta) * 2 * radius);
    const int tt = std::abs(toT - chord);
    const int r = RoundToInt((tt / 2.0) / std::cos(theta));
    const double off = std::abs(std::sin(theta) * chord);
    const int dx0 = RoundToInt(std::cos(1.57 - theta) * tt);
    const int dy0 = RoundToInt(std::sin(1.57 - theta) * tt);
    // Towards the diameter, horizontally.
    const int w = t.x() < kO.x() ? 1 : -1;
    // T inside the circle: T´ lies beyond T on the ray, on the far side of
    // the line; T outside: T´ lies between E and T.
    const bool inside = hx < off;
    // From C.I., then from B, the mirror image in the line.
    f.byInversion = true;
    f.firstRadius = r;
    f.firstCentre = {t.x(), inside ? kLineY + r : kLineY - r};
    f.firstTangency =
        inside ? QPoint{t.x() - w * dx0, kLineY + dy0} : QPoint{t.x() + w * dx0, kLineY - dy0};
    f.secondRadius = r;
    f.secondCentre = {t.x(), inside ? kLineY - r : kLineY + r};
    f.secondTangency =
        inside ? QPoint{t.x() - w * dx0, kLineY - dy0} : QPoint{t.x() + w * dx0, kLineY + dy0};
  } else {
    // T at O: the solutions are the circles through O of radius R/2 that
    // touch the given circle at the ends of the diameter.
    f.firstRadius = RoundToInt(radius / 2.0);
    f.firstCentre = {kO.x(), kO.y() - f.firstRadius};
    f.firstTangency = f.inversionCentre;
    f.secondRadius = RoundToInt(radius / 2.0);
    f.secondCentre = {kO.x(), kO.y() + f.secondRadius};
    f.secondTangency = f.lowerEnd;
  }
  return f;
}

void DrawExercise2(Board& board) {
  const Exercise2Figure figure = Exercise2At(board.trackBar1Position(), board.trackBar2Position());
  const int radius = figure.radius;
  const QPoint t = figure.t;
  const QPoint inversionCentre = figure.inversionCentre;
  const QPoint lowerEnd = figure.lowerEnd;

  board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   C. tang. a O y R por T ")));
  board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                        " Ejercicio 2: \n"
                                                        " CIRCUNFERENCIA \n"
                                                        " TANG.A LA DADA Y \n"
                                                        " A LA RECTA, \n"
                                                        " CONOCIENDO UN \n"
                                                        " PUNTO DE TANGENCIA(T)\n"
                                                        " Se une un extremo del \n"
                                                        " diámetro (CI) perp.\n"
                                                        " a la recta con el punto\n"
                                                        " T. La intersección con \n"
                                                        " la circ. dada permite \n"
                                                        " obtener el 2º pto. de \n"
                                                        " tangencia (T´)\n"
                                                        " Este punto se une con O\n"
                                                        " para obtener el centro\n"
                                                        " de la solución (Os1) en\n"
                                                        " la perpendicular por T\n"
                                                        " T y T´ son inversos en \n"
                                                        " la inversión cuyo \n"
                                                        " centro es C.I.")));

  // The data: the circle, the centre of inversion, the line and T.
  MarkStep();
  ColorCircle(kO.x(), kO.y(), radius, 14);
  ColorCircle(inversionCentre.x(), inversionCentre.y(), 3, 11);
  DrawLabel(inversionCentre.x(), inversionCentre.y() - 20,
            LessonText(QT_TRANSLATE_NOOP("constructions", "C.I.")));
  MarkStep();
  ColorLine(50, kLineY, 500, kLineY, 15);
  DrawCross(t.x(), t.y(), 14);

  const int hx = figure.distance;
  board.setStatus(
      LessonText(QT_TRANSLATE_NOOP("constructions", " radio circ: %1 - Coordenadas punto: %2"))
          .arg(radius)
          .arg(hx));

  // T´ of the pass from C.I., for the last inversion line.
  QPoint firstTangency;
  // The centre of the solution drawn last, which carries "Os1".
  QPoint lastCentre;
  if (figure.byInversion) {
    // From C.I.
    const int r = figure.firstRadius;
    const int centreY1 = figure.firstCentre.y();
    const QPoint tangency1 = figure.firstTangency;
    MarkStep();
    ColorCircle(tangency1.x(), tangency1.y(), 3, 15);
    SetDrawColor(15);
    TextAt(tangency1.x() + 5, tangency1.y() - 10, QStringLiteral("T´"));
    SetDrawColor(12);
    firstTangency = tangency1;
    DrawSolution(t.x(), centreY1, r, {inversionCentre, t, tangency1});
    DrawLabel(t.x() + 10, centreY1 - 10, QStringLiteral("Os2"));
    ColorCircle(t.x(), centreY1, 3, 15);

    // From B, the mirror image in the line.
    const int centreY2 = figure.secondCentre.y();
    const QPoint tangency2 = figure.secondTangency;
    MarkStep();
    ColorCircle(tangency2.x(), tangency2.y(), 3, 15);
    DrawSolution(t.x(), centreY2, r, {lowerEnd, t, tangency2});
    DrawLabel(tangency2.x() + 10, tangency2.y() - 10, QStringLiteral("T2´"));
    ColorCircle(t.x(), centreY2, 3, 15);
    lastCentre = {t.x(), centreY2};
  } else {
    // T at O: the solutions are the circles through O of radius R/2 that
    // touch the given circle at the ends of the diameter. Each ray of the
    // inversion is then the diameter itself: from B through T it meets the
    // circle again at C.I., where the upper solution touches it; from C.I.
    // it meets it at B, where the lower one does.
    const int r1 = figure.firstRadius;
    MarkStep();
    DrawSolution(kO.x(), kO.y() - r1, r1, {lowerEnd, t, inversionCentre});
    const int r2 = figure.secondRadius;
    MarkStep();
    DrawSolution(kO.x(), kO.y() + r2, r2, {inversionCentre, t, lowerEnd});
    ColorCircle(kO.x(), kO.y() + r2, 3, 15);
    firstTangency = lowerEnd;
    lastCentre = {kO.x(), kO.y() + r2};
  }

  MarkStep();
  SetDrawColor(12);
  SetBrushStyle(1);
  TextAt(155, 210, QStringLiteral("O"));
  SetDrawColor(15);
  TextAt(t.x() + 5, 210, QStringLiteral("T"));
  SetDrawColor(12);
  TextAt(lastCentre.x() - 10, lastCentre.y() - 20, QStringLiteral("Os1"));
  // The inversion ray from C.I. through T to T´, as white dash-dot lines.
  SetLineStyle(3, 1, 1);
  SetDrawColor(10);
  DrawLine(inversionCentre.x(), inversionCentre.y(), t.x(), t.y());
  SetDrawColor(10);
  DrawLine(firstTangency.x(), firstTangency.y(), inversionCentre.x(), inversionCentre.y());
  SetLineStyle(0, 0, 1);
}

namespace {

const DatumSpec kExercise2Datums[] = {
    {"radio-circ", QT_TRANSLATE_NOOP("data", "Radio circ"), 1, 190},
    {"coordenadas-punto", QT_TRANSLATE_NOOP("data", "Coordenadas punto"), 0, 140}};

// T at that distance on the side of the centre's foot it stands now.
Setting PlaceExercise2(std::span<const int> v, Setting now) {
  const int tx = 120 + now.p1 <= kO.x() ? kO.x() - v[1] : kO.x() + v[1];
  return {tx - 120, v[0] - 60};
}

}  // namespace

const LessonDataSpec kExercise2Data{kExercise2Datums, {}, &PlaceExercise2};

// ---- The lesson ----

namespace {

constexpr std::array<const char*, 5> kExercise2Steps{
    QT_TRANSLATE_NOOP("steps",
                      "Se da la circunferencia de centro O y C.I., extremo del diámetro "
                      "perpendicular a la recta"),
    QT_TRANSLATE_NOOP("steps", "Se dan la recta y, sobre ella, el punto de tangencia T"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se une C.I. con T hasta cortar la circunferencia en T´; la recta OT´ da el centro Os2"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se repite desde el otro extremo del diámetro: T2´ da la segunda solución, de centro Os1"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se rotulan O, T y Os1 y se resalta la recta de C.I. por T y T´: T y T´ son inversos"),
};

std::vector<Handle> Exercise2Handles(int p1, int p2) {
  const Exercise2Figure f = Exercise2At(p1, p2);
  std::vector<Handle> handles{
      {QT_TRANSLATE_NOOP("data", "C.I."),
       QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"), HandlePoint(f.inversionCentre),
       false, true},
      {QT_TRANSLATE_NOOP("data", "T"), QT_TRANSLATE_NOOP("data", "la posición de T"),
       HandlePoint(f.t), true, false, 2}};
  // The solutions' centres and points of tangency, ringed with their
  // solution's step; by inversion both are named, with T at O only
  // the lower centre Os1.
  const char* both = QT_TRANSLATE_NOOP("data", "la posición de T y el radio");
  if (f.byInversion) {
    handles.push_back(
        {QT_TRANSLATE_NOOP("data", "T´"), both, HandlePoint(f.firstTangency), true, true, 3});
    handles.push_back(
        {QT_TRANSLATE_NOOP("data", "Os2"), both, HandlePoint(f.firstCentre), true, true, 3});
    handles.push_back(
        {QT_TRANSLATE_NOOP("data", "T2´"), both, HandlePoint(f.secondTangency), true, true, 4});
  }
  handles.push_back(
      {QT_TRANSLATE_NOOP("data", "Os1"), both, HandlePoint(f.secondCentre), true, true, 4});
  return handles;
}

std::vector<Datum> Exercise2DataAt(int p1, int p2) {
  const Exercise2Figure f = Exercise2At(p1, p2);
  return {DatumOf(kExercise2Datums[0].name, f.radius, false, true),
          DatumOf(kExercise2Datums[1].name, f.distance, true, false)};
}

}  // namespace

constexpr Lesson kExercise2Lesson{
    .kind = 4,
    .button = {6, QT_TRANSLATE_NOOP("lessons", "Ejerc.2"), UpperButton(152)},
    .chooser = {4, QT_TRANSLATE_NOOP("lessons", "   C. tang. a O y R por T "), 4},
    .trackBars = {.trackBar1Max = 150},
    .draw = &DrawExercise2,
    .gallerySheet = 4,
    .steps = kExercise2Steps,
    .givenSteps = 2,
    .teachingStart = {75, 50},
    .data = &kExercise2Data,
    .handles = &Exercise2Handles,
    .dataAt = &Exercise2DataAt,
    .menuKey = "Ctrl+4"};

}  // namespace constructions
