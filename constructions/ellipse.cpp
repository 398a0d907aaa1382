#include "constructions/ellipse.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "constructions/board.h"
#include "constructions/conic_point.h"
#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "constructions/tangent_family.h"
#include "constructions/texts.h"
#include "geometry/helpers.h"
#include "geometry/rounding.h"
#include "graph/graph.h"

namespace constructions {

using namespace geometry;
using namespace graph;

namespace {

constexpr double kLessonPi = 3.14;  // the focal circles and the points use it

}  // namespace

EllipseData EllipseAt(int p1, int p2) {
  EllipseData e{};
  e.f1x = 250 + p1 / 2;
  e.f2x = 640 - e.f1x;
  e.majorAxis = 2 * (p2 + 70 - e.f1x);
  e.a = e.majorAxis / 2;
  e.focalDistance = e.f2x - e.f1x;
  e.c = std::abs(e.focalDistance) / 2;
  e.exists = std::abs(e.a) > e.c;
  if (e.exists) e.b = RoundToInt(std::sqrt(e.a * e.a - e.c * e.c + 0.01));
  e.vertex = {320 + e.a, 240};
  return e;
}

PixelPoint EllipsePlottedPoint(const EllipseData& e, int k) {
  const double t = k * kLessonPi / 180;
  return {320 + RoundToInt(e.a * std::cos(t)), 240 - RoundToInt(e.b * std::sin(t))};
}

namespace {

// The two focal circles, one pixel per degree.
void DrawFocalCircles(const EllipseData& e) {
  for (int k = 1; k <= 360; ++k) {
    const double t = k * kLessonPi / 180;
    const PixelPoint p1 = FocalCirclePoint(e.f1x, e.majorAxis, t);
    PutPixel(p1.x, p1.y, 9);
    const PixelPoint p2 = FocalCirclePoint(e.f2x, e.majorAxis, t);
    PutPixel(p2.x, p2.y, 9);
  }
}

// The plotted points, one per degree; each is the centre of a circle
// through F1 that touches the focal circle of F2, shown for every tenth. The
// last point, next to the vertex (320 + a, 240), is the construction point
// "A" and keeps its circle in yellow.
void DrawByPoints(const EllipseData& e) {
  int r = 0;
  for (int k = 1; k <= kEllipsePlottedPoints; ++k) {
    const PixelPoint point = EllipsePlottedPoint(e, k);
    const int x = point.x;
    const int y = point.y;
    SetDrawColor(4);
    DrawCircle(x, y, 2);
    r = PointDistance(x, y, e.f1x, 240);
    ConicPointX() = x;
    ConicPointY() = y;
    if (k % 10 == 0) ColorCircle(x, y, r, 2);
  }
  MarkStep();
  ColorCircle(ConicPointX(), ConicPointY(), r, 14);
  ColorCircle(ConicPointX(), ConicPointY(), 3, 12);
}

}  // namespace

TangentFamilies EllipseTangents(int p1, int p2) {
  const EllipseData e = EllipseAt(p1, p2);
  if (!e.exists) return {};
  // φ is in radians and is added to the degrees as it is: it only widens
  // each family by a degree at each end.
  const double minorAxis =
      std::sqrt(std::abs(static_cast<double>(e.focalDistance) * e.focalDistance -
                         static_cast<double>(e.majorAxis) * e.majorAxis));
  const double phi = std::atan(e.majorAxis / minorAxis);
  return {
      TangentFamily(RoundToInt(phi), RoundToInt(270 - phi), 6, e.f1x, e.majorAxis, e.f2x),
      TangentFamily(RoundToInt(phi + 270), RoundToInt(360 - phi), 6, e.f2x, e.majorAxis, e.f1x)};
}

void DrawEllipse(Board& board, std::uint8_t mode) {
  const int p1 = board.trackBar1Position();
  const int p2 = board.trackBar2Position();
  const EllipseData e = EllipseAt(p1, p2);

  // The axes, then the foci (DrawAxesAndFoci marks them).
  MarkStep();
  DrawAxesAndFoci(e.f1x, e.f2x);

  QString status =
      LessonText(QT_TRANSLATE_NOOP("constructions", " Diámetro mayor: %1 - Distancia focal: %2"))
          .arg(std::abs(e.majorAxis))
          .arg(std::abs(e.focalDistance));
  if (!e.exists) status += LessonText(QT_TRANSLATE_NOOP("constructions", " -->NO HAY SOLUCIÓN"));
  board.setStatus(status);

  MarkStep();
  DrawFocalCircles(e);

  if (mode == 0) {
    board.setTitle(
        LessonText(QT_TRANSLATE_NOOP("constructions", "   Elipse (focos y diámetro M. ")));
    board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                          " Elipse(Definición):\n"
                                                          "   \n"
                                                          " LA ELIPSE ES EL\n"
                                                          " LUGAR GEOMÉTRICO \n"
                                                          " DE PUNTOS(A) QUE \n"
                                                          " SON CENTROS DE \n"
                                                          " CIRC. QUE PASAN \n"
                                                          " POR UN FOCO Y SON \n"
                                                          " TANGENTES A LA \n"
                                                          " OTRA FOCAL  \n"
                                                          " (definición geométrica\n"
                                                          " de la elipse)  ")));
    DrawConicAxes();  // again, now in colour 4
    if (e.exists) {
      MarkStep();
      DrawByPoints(e);
      // The foci and the names; with no ellipse they stay with the focal
      // circles.
      MarkStep();
    }
    ColorCircle(e.f1x, 240, 3, 14);
    ColorCircle(e.f2x, 240, 3, 14);
  } else {
    board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   Elipse (por tangentes) ")));
    board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                          " Tangentes a la elipse:\n"
                                                          "   \n"
                                                          " LA TANGENTE A UNA \n"
                                                          " ELIPSE ES LA MEDIATRIZ \n"
                                                          " DEL SEGMENTO QUE\n"
                                                          " UNE UN FOCO Y \n"
                                                          " CUALQUIER PUNTO \n"
                                                          " DE LA FOCAL DEL\n"
                                                          " OTRO FOCO  \n"
                                                          " (simétrico del foco \n"
                                                          " respecto a la tangente)  ")));
    const TangentFamilies tangents = EllipseTangents(p1, p2);
    MarkStep();
    DrawTangentFamily(tangents.fromF1);
    MarkStep();
    DrawTangentFamily(tangents.fromF2);
    MarkStep();
  }

  SetDrawColor(12);
  SetBrushStyle(1);
  // "A" names the point the focal construction ended on; the tangents have
  // no such point.
  if (mode == 0 && e.exists) TextAt(ConicPointX() - 15, ConicPointY() - 15, QStringLiteral("A"));
  TextAt(e.f1x + 10, 225, QStringLiteral("F1"));
  TextAt(e.f2x + 10, 225, QStringLiteral("F2"));
}

namespace {

const DatumSpec kEllipseDatums[] = {
    {"diametro-mayor", QT_TRANSLATE_NOOP("data", "Diámetro mayor"), 20, 540, 2},
    {"distancia-focal", QT_TRANSLATE_NOOP("data", "Distancia focal"), 0, 300, 2}};

const DataRelation kEllipseRelations[] = {
    {{QT_TRANSLATE_NOOP("data", "La distancia focal debe ser menor que el diámetro mayor")},
     [](std::span<const int> v) { return v[1] < v[0]; }}};

// F1 = 320 ∓ c on the side it stands now, and the half axis with the sign it
// has now (the lesson's own settings draw it negative, the vertex on F1's
// side): EllipseAt gives back exactly these data there.
Setting PlaceEllipse(std::span<const int> v, Setting now) {
  const EllipseData e = EllipseAt(now.p1, now.p2);
  const int c = v[1] / 2;
  const int f1x = e.focalDistance < 0 ? 320 + c : 320 - c;
  const int a = e.majorAxis > 0 ? v[0] / 2 : -v[0] / 2;
  return {2 * (f1x - 250), a + f1x - 70};
}

}  // namespace

const LessonDataSpec kEllipseData{kEllipseDatums, kEllipseRelations, &PlaceEllipse};

// ---- The lessons ----

namespace {

constexpr std::array<const char*, 6> kEllipseByPointsSteps{
    QT_TRANSLATE_NOOP("steps", "Se trazan los ejes de la elipse, que se cortan en su centro"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c"),
    QT_TRANSLATE_NOOP("steps",
                      "Se trazan las circunferencias focales de centros F1 y F2 y radio 2a"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Cada punto de la elipse es centro de una circunferencia por F1 tangente a la focal de F2"),
    QT_TRANSLATE_NOOP(
        "steps",
        "El último punto es A: su circunferencia pasa por F1 y es tangente a la focal de F2"),
    QT_TRANSLATE_NOOP("steps", "Se resaltan los focos y se rotulan el punto A y los focos F1 y F2"),
};

constexpr std::array<const char*, 6> kEllipseByTangentsSteps{
    QT_TRANSLATE_NOOP("steps", "Se trazan los ejes de la elipse, que se cortan en su centro"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c"),
    QT_TRANSLATE_NOOP("steps",
                      "Se trazan las circunferencias focales de centros F1 y F2 y radio 2a"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente"),
    QT_TRANSLATE_NOOP(
        "steps", "Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la elipse"),
    QT_TRANSLATE_NOOP("steps", "Se rotulan los focos F1 y F2"),
};

std::vector<Handle> EllipseHandles(std::int32_t kind, int p1, int p2) {
  // The major axis follows both bars: F1 moving right lengthens it,
  // TrackBar2 shortens it. By points its end is the last point plotted,
  // "A"; by tangents, the vertex where the tangent from the point of
  // F1's focal circle on the axis touches.
  const EllipseData e = EllipseAt(p1, p2);
  if (!e.exists) return FociHandles(e.f1x, e.f2x);
  // "A" is the last point plotted, ringed in its own step (5); the vertex
  // by tangents is the midpoint of the first tangent's segment (step 4).
  const Handle vertex = kind == 8
                            ? Handle{QT_TRANSLATE_NOOP("data", "A"),
                                     QT_TRANSLATE_NOOP("data", "el diámetro mayor"),
                                     HandlePoint(EllipsePlottedPoint(e, kEllipsePlottedPoints)),
                                     true,
                                     true,
                                     5}
                            : Handle{QT_TRANSLATE_NOOP("data", "vértice"),
                                     QT_TRANSLATE_NOOP("data", "el diámetro mayor"),
                                     HandlePoint(e.vertex),
                                     true,
                                     true,
                                     4};
  return JoinedHandles({vertex}, FociHandles(e.f1x, e.f2x));
}

// Shown without sign.
std::vector<Datum> EllipseDataAt(int p1, int p2) {
  const EllipseData e = EllipseAt(p1, p2);
  return {DatumOf(kEllipseDatums[0].name, std::abs(e.majorAxis), true, true),
          DatumOf(kEllipseDatums[1].name, std::abs(e.focalDistance), true, false)};
}

std::optional<DraggedData> EllipseDrag(std::int32_t kind, QStringView name, int p1, int p2,
                                       const std::vector<int>& values, QPointF point) {
  auto is = [name](const char* handle) { return name == QString::fromUtf8(handle); };
  {
    const EllipseData e = EllipseAt(p1, p2);
    // F1 keeps its side of the centre, F2 the other; the vertex the side
    // the half axis has.
    const int f1Side = e.focalDistance < 0 ? 1 : -1;
    if (is("F1") || is("F2")) {
      const int c = FromCentre(point, is("F1") ? f1Side : -f1Side);
      return DraggedData{WithDatum(kind, values, 1, 2 * c), p1, p2};
    }
    if (is("A") || is("vértice")) {
      const int a = FromCentre(point, e.majorAxis > 0 ? 1 : -1);
      return DraggedData{WithDatum(kind, values, 0, 2 * a), p1, p2};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

constexpr Lesson kEllipseByPointsLesson{
    .kind = 8,
    .button = {8, QT_TRANSLATE_NOOP("lessons", "elipse 2a.2c"), UpperButton(272)},
    .chooser = {9, QT_TRANSLATE_NOOP("lessons", "   Elipse (focos y diámetro M)"), 9},
    .trackBars = {.trackBar1Max = 180, .trackBar2Max = 80},
    .draw = [](Board& board) { DrawEllipse(board, 0); },
    .gallerySheet = 8,
    .steps = kEllipseByPointsSteps,
    .givenSteps = 2,
    .teachingStart = {1, 50},
    .data = &kEllipseData,
    .handles = [](int p1, int p2) { return EllipseHandles(8, p1, p2); },
    .dataAt = &EllipseDataAt,
    .drag = [](QStringView name, int p1, int p2, const std::vector<int>& values,
               QPointF point) { return EllipseDrag(8, name, p1, p2, values, point); },
    .menuKey = "Ctrl+9"};

constexpr Lesson kEllipseByTangentsLesson{
    .kind = 10,
    .button = {10, QT_TRANSLATE_NOOP("lessons", "elipse por tang"), UpperButton(296)},
    .chooser = {10, QT_TRANSLATE_NOOP("lessons", "   Elipse (por tangentes) "), 10},
    .trackBars = {.trackBar1Max = 150},
    .draw = [](Board& board) { DrawEllipse(board, 1); },
    .gallerySheet = 10,
    .steps = kEllipseByTangentsSteps,
    .givenSteps = 2,
    .teachingStart = {1, 50},
    .data = &kEllipseData,
    .handles = [](int p1, int p2) { return EllipseHandles(10, p1, p2); },
    .dataAt = &EllipseDataAt,
    .drag = [](QStringView name, int p1, int p2, const std::vector<int>& values,
               QPointF point) { return EllipseDrag(10, name, p1, p2, values, point); },
    .menuKey = "Ctrl+0"};

}  // namespace constructions
