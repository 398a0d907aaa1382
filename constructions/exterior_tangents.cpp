#include "constructions/exterior_tangents.h"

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

// The given circle's centre O; P lies on the horizontal through it.
constexpr int kOx = 120;
constexpr int kOy = 150;

void RedLabel(int x, int y, const QString& text) {
  SetDrawColor(12);
  SetBrushStyle(1);
  TextAt(x, y, text);
}

// One tangent from P to the point of tangency (tx, ty): the radius there,
// the tangent, its perpendicular bisector (through the centre of the arc on
// OP) and its label.
void DrawTangent(int px, int tx, int ty, int labelX, const QString& label) {
  SetDrawColor(5);
  DrawLine(kOx, kOy, tx, ty);
  SetDrawColor(15);
  DrawLine(tx, ty, px, kOy);
  DrawBisector(px, kOy, tx, ty);
  RedLabel(labelX, ty + 10, label);
}

}  // namespace

ExteriorTangentsFigure ExteriorTangentsAt(int p1, int p2) {
  ExteriorTangentsFigure f;
  f.radius = 60 + p2;
  f.p = {350 + p1, kOy};
  f.distance = std::abs(kOx - f.p.x());
  f.circlePoint = {kOx + f.radius, kOy};
  // A point inside the circle has no tangents: the arc on OP then lies
  // inside the circle and never cuts it. Otherwise the right triangle O T P
  // has legs Rc and the tangent's length, and T lies h from OP and xoff
  // along it from O.
  const int rc = f.radius;
  const int d = f.distance;
  f.hasTangents = !(rc > d);
  if (f.hasTangents) {
    const int tlen = RoundToInt(std::sqrt(static_cast<double>(d * d - rc * rc)));
    const int h = RoundToInt(static_cast<double>(rc * tlen) / d);
    const int xoff = RoundToInt(std::sqrt(static_cast<double>(rc * rc - h * h)));
    f.t1 = {kOx + xoff, kOy - h};
    f.t2 = {kOx + xoff, kOy + h};
  }
  return f;
}

void DrawExteriorTangents(Board& board) {
  const ExteriorTangentsFigure figure =
      ExteriorTangentsAt(board.trackBar1Position(), board.trackBar2Position());
  const int rc = figure.radius;
  const int px = figure.p.x();
  const int d = figure.distance;

  board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   Tangentes exteriores ")));
  board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                        " Tangentes exteriores: \n"
                                                        " TRAZAR TANGENTES \n"
                                                        " DESDE UN PUNTO P  \n"
                                                        " A UNA CIRC. DADA\n"
                                                        "   \n"
                                                        " \n"
                                                        " Se halla el arco capaz\n"
                                                        " de diámetro OP trazando\n"
                                                        " la mediatriz de dicho \n"
                                                        " segmento.\n"
                                                        " La intersección del\n"
                                                        " arco capaz con la circ.\n"
                                                        " permite obtener los\n"
                                                        " puntos de tang. T1 y T2\n"
                                                        " (radios perpendiculares\n"
                                                        " a las tangentes)")));

  MarkStep();
  SetFillColor(1);
  ClearScreen();
  ColorCircle(kOx, kOy, rc, 15);
  RedLabel(110, 160, QStringLiteral("O"));

  const bool inside = !figure.hasTangents;
  QString status =
      LessonText(
          QT_TRANSLATE_NOOP("constructions", "radio de la circ.: %1 - Distancia punto/centro: %2"))
          .arg(rc)
          .arg(d);
  if (inside) status += LessonText(QT_TRANSLATE_NOOP("constructions", " -->NO HAY SOLUCIÓN"));
  board.setStatus(status);

  MarkStep();
  ColorCircle(px, kOy, 3, 15);
  RedLabel(px + 10, 160, QStringLiteral("P"));
  SetDrawColor(2);
  DrawLine(kOx, kOy, px, kOy);
  // The arc capable of a right angle on OP, drawn as the whole circle.
  MarkStep();
  ColorCircle(RoundToInt(kOx + d / 2.0), kOy, RoundToInt(d / 2.0), 4);
  if (inside) return;

  MarkStep();
  DrawTangent(px, figure.t1.x(), figure.t1.y(), figure.t1.x(), QStringLiteral("T1"));
  MarkStep();
  DrawTangent(px, figure.t2.x(), figure.t2.y(), figure.t2.x() + 10, QStringLiteral("T2"));
}

namespace {

const DatumSpec kExteriorTangentsDatums[] = {
    {"radio", QT_TRANSLATE_NOOP("data", "Radio de la circ."), 1, 160},
    {"distancia-punto-centro", QT_TRANSLATE_NOOP("data", "Distancia punto/centro"), 0, 500}};

// P at that distance on the side of the centre it stands now.
Setting PlaceExteriorTangents(std::span<const int> v, Setting now) {
  const int px = 350 + now.p1 >= kOx ? kOx + v[1] : kOx - v[1];
  return {px - 350, v[0] - 60};
}

}  // namespace

const LessonDataSpec kExteriorTangentsData{kExteriorTangentsDatums, {}, &PlaceExteriorTangents};

// ---- The lesson ----

namespace {

constexpr std::array<const char*, 5> kExteriorTangentsSteps{
    QT_TRANSLATE_NOOP("steps",
                      "Se da la circunferencia de centro O a la que se trazan las tangentes"),
    QT_TRANSLATE_NOOP("steps", "Se da el punto P, exterior a ella, y se une con el centro O"),
    QT_TRANSLATE_NOOP("steps",
                      "Sobre OP se traza el arco capaz de 90°: la circunferencia de diámetro OP"),
    QT_TRANSLATE_NOOP(
        "steps",
        "El arco capaz corta la circunferencia en T1: se trazan el radio OT1 y la tangente PT1"),
    QT_TRANSLATE_NOOP(
        "steps", "Igual en el otro corte, T2: el radio OT2 es perpendicular a la tangente PT2"),
};

std::vector<Handle> ExteriorTangentsHandles(int p1, int p2) {
  const ExteriorTangentsFigure f = ExteriorTangentsAt(p1, p2);
  std::vector<Handle> handles{
      {QT_TRANSLATE_NOOP("data", "radio"),
       QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"), HandlePoint(f.circlePoint),
       false, true},
      {QT_TRANSLATE_NOOP("data", "P"), QT_TRANSLATE_NOOP("data", "la posición de P"),
       HandlePoint(f.p), true, false, 2}};
  // The points of tangency, each with its own step; drawn only when P
  // is outside the circle.
  if (f.hasTangents) {
    handles.push_back({QT_TRANSLATE_NOOP("data", "T1"),
                       QT_TRANSLATE_NOOP("data", "el radio y la posición de P"), HandlePoint(f.t1),
                       true, true, 4});
    handles.push_back({QT_TRANSLATE_NOOP("data", "T2"),
                       QT_TRANSLATE_NOOP("data", "el radio y la posición de P"), HandlePoint(f.t2),
                       true, true, 5});
  }
  return handles;
}

std::vector<Datum> ExteriorTangentsDataAt(int p1, int p2) {
  const ExteriorTangentsFigure f = ExteriorTangentsAt(p1, p2);
  return {DatumOf(kExteriorTangentsDatums[0].name, f.radius, false, true),
          DatumOf(kExteriorTangentsDatums[1].name, f.distance, true, false)};
}

}  // namespace

constexpr Lesson kExteriorTangentsLesson{
    .kind = 6,
    .button = {3, QT_TRANSLATE_NOOP("lessons", "Tang.Exteriores"), UpperButton(200)},
    .chooser = {6, QT_TRANSLATE_NOOP("lessons", "   Tangentes exteriores "), 6},
    .trackBars = {.trackBar1Max = 150},
    .draw = &DrawExteriorTangents,
    .gallerySheet = 6,
    .steps = kExteriorTangentsSteps,
    .givenSteps = 2,
    .teachingStart = {75, 50},
    .data = &kExteriorTangentsData,
    .handles = &ExteriorTangentsHandles,
    .dataAt = &ExteriorTangentsDataAt,
    .menuKey = "Ctrl+6"};

}  // namespace constructions
