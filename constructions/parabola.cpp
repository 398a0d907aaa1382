/*
 * Draws a parabola with a vertical directrix and registers it as two lessons, one plotting points
 * and one drawing tangents. The track-bar position p1 goes through ParabolaAt, which the drawing,
 * the focus handle and the reported datum share, so all three agree on the geometry. PlaceParabola
 * runs the other way, from a typed distance back to p1. DrawParabola draws the common parts around
 * one of two helpers, and its sequence of MarkStep calls has to keep pace with the step captions
 * of each lesson.
 */
#include "constructions/parabola.h"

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

constexpr int kDirectrixX = 50;
constexpr int kAxisY = 240;

// Points (X, 240 ± h) with h² = 2·d·(X − Vx), from X = Vx + 2 on, until the
// curve is 150 pixels wide of the axis or reaches X = 500. Every tenth point
// shows its distance to the directrix and its circle, which touches the
// directrix and passes through the focus.
void DrawByPoints(int vertexX, int d) {
  // n is the distance from the vertex along the axis. It is raised before it is used, so the first
  // point has n = 2. x and h live outside the loop because the closing circles reuse their last
  // values.
  int n = 1;
  int h = 0;
  int k = 0;  // colour counter, 1 to 30
  int x = vertexX + n;
  // Both limits are tested before the next point, so the last one may reach them. With d = 160 and
  // vertexX = 130 the plot ends at n = 70, where h = √22400 rounds to 150 and x = 200. With d = 10
  // and vertexX = 55 it ends at x = 500, with h only 94.
  while (h < 150 && vertexX + n < 500) {
    ++n;
    ++k;
    if (k > 30) k = 1;
    // The 0.01 cannot change h: rounding turns at squares of the form m² + m + 0.25, and 2·d·n is
    // a whole number.
    h = RoundToInt(std::sqrt(2 * d * n + 0.01));
    x = vertexX + n;
    // Colour k serves the two horizontals and the circle of a shown point. k is n − 1 wrapped at
    // 30, so n = 10, 20 and 30 get 9, 19 and 29, and n = 40 gets 9 again.
    SetDrawColor(static_cast<std::uint8_t>(k));
    const bool shown = n % 10 == 0;
    if (shown) {
      DrawLine(x, kAxisY + h, kDirectrixX, kAxisY + h);
      DrawLine(x, kAxisY - h, kDirectrixX, kAxisY - h);
    }
    // The dots of the curve keep one colour, whatever k was set for the horizontals.
    SetDrawColor(14);
    DrawCircle(x, kAxisY - h, 2);
    DrawCircle(x, kAxisY + h, 2);
    // The radius is the point's distance to the directrix, which on the parabola equals its
    // distance to the focus. Only the upper point of the pair gets its circle here.
    if (shown) ColorCircle(x, kAxisY - h, x - kDirectrixX, static_cast<std::uint8_t>(k));
  }
  // The circles of the last pair of points, where the plot stopped.
  MarkStep();
  ColorCircle(x, kAxisY - h, x - kDirectrixX, 14);
  ColorCircle(x, kAxisY + h, x - kDirectrixX, 15);
}

// The tangents: for 41 points of the directrix ten pixels apart, the
// perpendicular bisector of the segment joining the point to the focus.
void DrawByTangents(int focusX) {
  // No y equals 240, so the tangent at the vertex is not among these; the nearest start from 236
  // and 246. It also keeps the two ends of the segment distinct even when the focus lies on the
  // directrix.
  for (int y = 46; y <= 446; y += 10) DrawBisector(kDirectrixX, y, focusX, kAxisY);
}

}  // namespace

// For p1 = 76 the focus is at x = 136, the distance is 86 and the vertex is at x = 93.
ParabolaFigure ParabolaAt(int p1) {
  ParabolaFigure f;
  const int focusX = p1 + 60;
  f.focus = {focusX, kAxisY};
  // The distance is unsigned; which side the focus is on can be read only from focus.x().
  f.distance = std::abs(focusX - kDirectrixX);
  // The vertex halfway between focus and directrix, on a half pixel for an
  // odd distance.
  f.vertexX = RoundToInt((focusX + kDirectrixX) / 2.0);
  return f;
}

// MarkStep runs five times in mode 0, one of them inside DrawByPoints, and four times in any other
// mode. These counts match the caption arrays below, so a step added or removed here needs the
// same change there.
void DrawParabola(Board& board, std::uint8_t mode) {
  const ParabolaFigure figure = ParabolaAt(board.trackBar1Position());
  const int focusX = figure.focus.x();
  const int d = figure.distance;
  const int vertexX = figure.vertexX;

  MarkStep();
  SetDrawColor(12);
  DrawLine(kDirectrixX, 0, kDirectrixX, 480);
  DrawLine(kDirectrixX, kAxisY, 590, kAxisY);
  DrawCross(focusX, kAxisY, 12);
  // LessonText looks the text up in the context "constructions", so the marking macro must name
  // the same one. The number is filled in after translation, which means a translation has to keep
  // %1.
  board.setStatus(
      LessonText(QT_TRANSLATE_NOOP("constructions", " Distancia foco-directriz: %1")).arg(d));
  MarkStep();
  DrawCircle(vertexX, kAxisY, 2);

  if (mode == 0) {
    board.setTitle(
        LessonText(QT_TRANSLATE_NOOP("constructions", "   Parábola (foco y directriz) ")));
    board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                          " Parábola(Definición):\n"
                                                          "   \n"
                                                          " LA PARÁBOLA ES EL\n"
                                                          " LUGAR GEOMÉTRICO \n"
                                                          " DE PUNTOS QUE SON\n"
                                                          " CENTROS DE CIRC. \n"
                                                          " QUE PASAN POR EL \n"
                                                          " FOCO Y SON TANGENTES\n"
                                                          " A LA DIRECTRIZ.  \n"
                                                          " (definición geométrica\n"
                                                          " de la parábola)  ")));
    MarkStep();
    DrawByPoints(vertexX, d);
  } else {
    board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   Parábola (por tangentes) ")));
    board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                          " Tangentes a la parábola:\n"
                                                          "   \n"
                                                          " LA TANGENTE A UNA \n"
                                                          " PARÁBOLA ES LA MEDIATRIZ \n"
                                                          " DEL SEGMENTO QUE\n"
                                                          " UNE EL FOCO Y \n"
                                                          " CUALQUIER PUNTO \n"
                                                          " DE LA DIRECTRIZ\n"
                                                          " (simétrico del foco \n"
                                                          " respecto a la tangente)  ")));
    MarkStep();
    DrawByTangents(focusX);
  }

  MarkStep();
  // The helpers may have left another drawing colour, so the labels set theirs again.
  SetDrawColor(12);
  SetBrushStyle(1);
  TextAt(focusX + 5, 250, LessonText(QT_TRANSLATE_NOOP("constructions", "Foco")));
  TextAt(5, 400, LessonText(QT_TRANSLATE_NOOP("constructions", "Directriz")));
}

namespace {

// Distances run from 1 to 250, wider than the track bar: 250 to the right of the directrix needs
// p1 = 240, while the lessons set trackBar1Max to 150.
const DatumSpec kParabolaDatums[] = {
    {"distancia-foco-directriz", QT_TRANSLATE_NOOP("data", "Distancia foco-directriz"), 1, 250}};

// The focus at that distance from the directrix, on the side it stands now.
Setting PlaceParabola(std::span<const int> v, Setting now) {
  // A focus exactly on the directrix counts as being on the right.
  const int focusX =
      ParabolaAt(now.p1).focus.x() >= kDirectrixX ? kDirectrixX + v[0] : kDirectrixX - v[0];
  // Undoes the offset of 60 in ParabolaAt. From p1 = 75, a distance of 30 gives focusX = 80 and p1
  // = 20, which ParabolaAt turns back into 30. p2 passes through unchanged.
  return {focusX - 60, now.p2};
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; const alone would
// confine it to this translation unit.
const LessonDataSpec kParabolaData{kParabolaDatums, {}, &PlaceParabola};

// ---- The lessons ----

namespace {

// One caption for each MarkStep of mode 0, in drawing order; the fourth belongs to the closing
// circles in DrawByPoints.
constexpr std::array<const char*, 5> kParabolaByPointsSteps{
    QT_TRANSLATE_NOOP("steps", "Se dan la directriz y el foco, sobre el eje perpendicular a ella"),
    QT_TRANSLATE_NOOP("steps",
                      "El vértice se marca en el punto medio entre el foco y la directriz"),
    QT_TRANSLATE_NOOP("steps",
                      "Cada punto equidista del foco y de la directriz: centro de una "
                      "circunferencia por el foco"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Las circunferencias de los últimos puntos pasan por el foco y tocan la directriz"),
    QT_TRANSLATE_NOOP("steps", "Se rotulan el foco y la directriz"),
};

// One caption fewer than by points, since DrawByTangents marks no step of its own.
constexpr std::array<const char*, 4> kParabolaByTangentsSteps{
    QT_TRANSLATE_NOOP("steps", "Se dan la directriz y el foco, sobre el eje perpendicular a ella"),
    QT_TRANSLATE_NOOP("steps",
                      "El vértice se marca en el punto medio entre el foco y la directriz"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente"),
    QT_TRANSLATE_NOOP("steps", "Se rotulan el foco y la directriz"),
};

// p2 is accepted but has no effect, as the focus depends on p1 alone.
std::vector<Handle> ParabolaHandles(int p1, int p2) {
  return {{QT_TRANSLATE_NOOP("data", "Foco"),
           QT_TRANSLATE_NOOP("data", "la distancia del foco a la directriz"),
           HandlePoint(ParabolaAt(p1).focus), true, false}};
}

// Takes the name from kParabolaDatums, so the value reported and the value that can be set stay
// the same datum.
std::vector<Datum> ParabolaDataAt(int p1, int) {
  return {DatumOf(kParabolaDatums[0].name, ParabolaAt(p1).distance, true, false)};
}

}  // namespace

// The lambda fixes the mode, which lets both lessons share DrawParabola, the data, the handle and
// the datum.
constexpr Lesson kParabolaByPointsLesson{
    .kind = 7,
    .button = {7, QT_TRANSLATE_NOOP("lessons", "parábola foco-dir"), UpperButton(224)},
    .chooser = {7, QT_TRANSLATE_NOOP("lessons", "   Parábola (foco y directriz) "), 7},
    .trackBars = {.trackBar1Max = 150},
    .draw = [](Board& board) { DrawParabola(board, 0); },
    .gallerySheet = 7,
    .steps = kParabolaByPointsSteps,
    .teachingStart = {75, 50},
    .data = &kParabolaData,
    .handles = &ParabolaHandles,
    .dataAt = &ParabolaDataAt,
    .menuKey = "Ctrl+7"};

// The numbers are not interchangeable: kind, button and gallery sheet use 9, while the chooser and
// the menu key use 8.
constexpr Lesson kParabolaByTangentsLesson{
    .kind = 9,
    .button = {9, QT_TRANSLATE_NOOP("lessons", "parábola - tang."), UpperButton(248)},
    .chooser = {8, QT_TRANSLATE_NOOP("lessons", "   Parábola (por tangentes) "), 8},
    .trackBars = {.trackBar1Max = 150},
    .draw = [](Board& board) { DrawParabola(board, 1); },
    .gallerySheet = 9,
    .steps = kParabolaByTangentsSteps,
    .teachingStart = {75, 50},
    .data = &kParabolaData,
    .handles = &ParabolaHandles,
    .dataAt = &ParabolaDataAt,
    .menuKey = "Ctrl+8"};

}  // namespace constructions
