#include "constructions/exercise1.h"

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

TangentCentres FindTangentCentres(int lineY, int cx, int cy, int a, int b) {
  // Distance from C to the parallel at distance a on C's side, and the
  // distance the centres keep from C.
  const double gap = std::abs(std::abs(static_cast<double>(lineY) - cy) - a);
  const double reach = static_cast<double>(a) + b;

  TangentCentres centres;
  centres.parallelY = lineY > cy ? lineY - a : lineY + a;
  if (reach < gap) return centres;
  if (reach == gap) {
    centres.count = 1;
    centres.x1 = centres.x2 = cx;
    return centres;
  }
  // The circle of radius `reach` around C cuts the parallel at ±e from the
  // foot of the perpendicular from C.
  const double e = std::sqrt(reach * reach - gap * gap);
  centres.count = 2;
  centres.x1 = RoundToInt(cx - e);
  centres.x2 = RoundToInt(cx + e);
  return centres;
}

namespace {

// The given line y = 220 from x = 50 to x = 500, and the x of P.
constexpr int kLineY = 220;
constexpr int kLineLeft = 50;
constexpr int kLineRight = 500;
constexpr int kPx = 260;

}  // namespace

void DrawCentresAndTangencyPoints(int x1, int x2, int yc, int lineY) {
  DrawCross(x1, yc, 3);
  DrawCross(x2, yc, 3);
  DrawCross(x1, lineY, 3);
  DrawCross(x2, lineY, 3);
  ColorLine(x1, yc, x1, lineY, 2);
  ColorLine(x2, yc, x2, lineY, 2);
}

Exercise1Figure Exercise1At(int p1, int p2) {
  Exercise1Figure f;
  f.r = p1;
  f.p = {kPx, 150 + p2};
  f.distance = std::abs(kLineY - f.p.y());
  f.centres = FindTangentCentres(kLineY, kPx, f.p.y(), f.r, 0);
  f.arcPoint = {kPx + f.r, f.p.y()};
  return f;
}

void DrawExercise1(Board& board) {
  const Exercise1Figure figure = Exercise1At(board.trackBar1Position(), board.trackBar2Position());
  const int r = figure.r;
  const int py = figure.p.y();
  const int d = figure.distance;

  board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   C. tang. a una recta por P ")));
  board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                        " Ejercicio 1: \n"
                                                        " CIRCUNFERENCIA DE \n"
                                                        " RADIO R QUE PASE \n"
                                                        " POR P Y SEA TANGENTE\n"
                                                        " A UNA RECTA DADA  \n"
                                                        " \n"
                                                        " Se traza una paralela a\n"
                                                        " la recta a una distancia  \n"
                                                        " igual a R, y desde el pto.\n"
                                                        " se corta dicha paralela\n"
                                                        " con un arco igual a R\n"
                                                        " ")));

  // The data: the point and the line.
  MarkStep();
  DrawCross(kPx, py, 15);
  ColorLine(kLineLeft, kLineY, kLineRight, kLineY, 15);

  const TangentCentres& centres = figure.centres;
  QString status =
      LessonText(
          QT_TRANSLATE_NOOP("constructions", " radio de la circ.: %1 - Distancia punto recta: %2"))
          .arg(r)
          .arg(d);
  if (centres.count == 0)
    status += LessonText(QT_TRANSLATE_NOOP("constructions", " -->NO HAY SOLUCIÓN"));
  board.setStatus(status);
  if (centres.count == 0) return;

  const int yc = centres.parallelY;
  const int x1 = centres.x1;
  const int x2 = centres.x2;
  // The two loci: the arc of radius R around P and the parallel at distance R.
  MarkStep();
  ColorCircle(kPx, py, 3, 4);
  ColorCircle(kPx, py, r, 4);
  MarkStep();
  ColorLine(kLineLeft, yc, kLineRight, yc, 12);
  // Where they cross, the centres, and below them the points of tangency.
  MarkStep();
  DrawCentresAndTangencyPoints(x1, x2, yc, kLineY);
  // The solutions and their radii to P.
  MarkStep();
  ColorCircle(x1, yc, r, 14);
  ColorCircle(x2, yc, r, 14);
  ColorLine(x1, yc, kPx, py, 2);
  ColorLine(x2, yc, kPx, py, 2);

  MarkStep();
  SetDrawColor(12);
  SetBrushStyle(1);
  TextAt(kPx, py + 10, QStringLiteral("P"));
  TextAt(x1 - 10, yc - 15, QStringLiteral("O"));
  TextAt(x2 - 10, yc - 15, QStringLiteral("O"));
  // The radii to P once more, as white dash-dot lines.
  SetLineStyle(3, 1, 1);
  SetDrawColor(10);
  DrawLine(x1, yc, kPx, py);
  SetDrawColor(10);
  DrawLine(x2, yc, kPx, py);
  SetLineStyle(0, 0, 1);
}

namespace {

const DatumSpec kExercise1Datums[] = {
    {"radio", QT_TRANSLATE_NOOP("data", "Radio de la circ."), 1, 200},
    {"distancia-punto-recta", QT_TRANSLATE_NOOP("data", "Distancia punto recta"), 0, 200}};

// P at that distance on the side of the line it stands now.
Setting PlaceExercise1(std::span<const int> v, Setting now) {
  const int py = 150 + now.p2 <= kLineY ? kLineY - v[1] : kLineY + v[1];
  return {v[0], py - 150};
}

}  // namespace

const LessonDataSpec kExercise1Data{kExercise1Datums, {}, &PlaceExercise1};

// ---- The lesson ----

namespace {

constexpr std::array<const char*, 6> kExercise1Steps{
    QT_TRANSLATE_NOOP(
        "steps",
        "Se dan el punto P y la recta a la que ha de ser tangente la circunferencia de radio R"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Con centro en P se traza un arco de radio R: el centro de la solución está en él"),
    QT_TRANSLATE_NOOP("steps",
                      "Se traza la paralela a la recta a una distancia igual a R: el centro "
                      "también está en ella"),
    QT_TRANSLATE_NOOP("steps",
                      "El arco corta la paralela en los centros O; la perpendicular a la recta da "
                      "cada tangencia"),
    QT_TRANSLATE_NOOP(
        "steps", "Con centro en cada O y radio R se trazan las dos soluciones, que pasan por P"),
    QT_TRANSLATE_NOOP(
        "steps", "Se rotulan P y los centros O, y se resaltan los radios que van de cada O a P"),
};

std::vector<Handle> Exercise1Handles(int p1, int p2) {
  // The arc of radius R around P goes with P; it is drawn only when
  // there is a solution, and so is its handle.
  const Exercise1Figure f = Exercise1At(p1, p2);
  std::vector<Handle> handles;
  if (f.centres.count > 0)
    handles.push_back({QT_TRANSLATE_NOOP("data", "radio"),
                       QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"),
                       HandlePoint(f.arcPoint), true, true, 2});
  handles.push_back({QT_TRANSLATE_NOOP("data", "P"), QT_TRANSLATE_NOOP("data", "la posición de P"),
                     HandlePoint(f.p), false, true});
  // The two centres, both labelled "O", told apart by their side.
  if (f.centres.count > 0) {
    handles.push_back({QT_TRANSLATE_NOOP("data", "O (izquierda)"),
                       QT_TRANSLATE_NOOP("data", "el radio y la posición de P"),
                       QPointF(f.centres.x1, f.centres.parallelY), true, true, 4});
    handles.push_back({QT_TRANSLATE_NOOP("data", "O (derecha)"),
                       QT_TRANSLATE_NOOP("data", "el radio y la posición de P"),
                       QPointF(f.centres.x2, f.centres.parallelY), true, true, 4});
  }
  return handles;
}

std::vector<Datum> Exercise1DataAt(int p1, int p2) {
  const Exercise1Figure f = Exercise1At(p1, p2);
  return {DatumOf(kExercise1Datums[0].name, f.r, true, false),
          DatumOf(kExercise1Datums[1].name, f.distance, false, true)};
}

}  // namespace

constexpr Lesson kExercise1Lesson{
    .kind = 3,
    .button = {5, QT_TRANSLATE_NOOP("lessons", "Ejerc.1"), UpperButton(128)},
    .chooser = {3, QT_TRANSLATE_NOOP("lessons", "   C. tang. a una recta por P "), 3},
    .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
    .draw = &DrawExercise1,
    .gallerySheet = 3,
    .steps = kExercise1Steps,
    .teachingStart = {100, 50},
    .data = &kExercise1Data,
    .handles = &Exercise1Handles,
    .dataAt = &Exercise1DataAt,
    .menuKey = "Ctrl+3"};

}  // namespace constructions
