#include "constructions/hyperbola.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>
#include <numbers>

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

HyperbolaData HyperbolaAt(int p1, int p2) {
  HyperbolaData h{};
  h.f1x = 320 - p1;
  h.f2x = 640 - h.f1x;
  h.focalDistance = h.f2x - h.f1x;
  h.c = RoundToInt(h.focalDistance / 2.0);
  const int axis = 200 - p2;
  h.a = RoundToInt(axis / 2.0);
  // An axis as long as the focal distance would put F2 on the focal circle
  // of F1, where its tangent degenerates; it is drawn 5 pixels shorter.
  h.axis = axis == h.focalDistance ? axis - 5 : axis;
  h.hasVertices = h.a > 0 && h.axis > 0;
  h.vertexA = {320 - h.a, 240};
  return h;
}

namespace {

constexpr double kLessonPi = 3.14;  // the dotted focal circles use it

// The focal circle of centre (x0, 240) and radius axis, one pixel per degree.
void DrawDottedFocalCircle(int x0, int axis) {
  for (int k = 1; k <= 360; ++k) {
    const PixelPoint p = FocalCirclePoint(x0, axis, k * kLessonPi / 180);
    PutPixel(p.x, p.y, 1);
  }
}

// The dotted focal circles, each followed by its family of tangents. The
// focal segment is drawn again over each circle: first in the colour 4 it
// already has, then in the white the bisectors leave.
void DrawByTangents(const HyperbolaData& h, const TangentFamilies& tangents) {
  MarkStep();
  if (h.hasVertices) DrawDottedFocalCircle(h.f1x, h.axis);
  DrawLine(h.f1x, 240, h.f2x, 240);
  MarkStep();
  DrawTangentFamily(tangents.fromF1);
  MarkStep();
  if (h.hasVertices) DrawDottedFocalCircle(h.f2x, h.axis);
  DrawLine(h.f1x, 240, h.f2x, 240);
  MarkStep();
  DrawTangentFamily(tangents.fromF2);
}

// Both branches from the focal radius: the right-branch point of abscissa x
// lies r = c·x/a − a from F2 and h above the axis. At the multiples of 18
// below 200 the point shows its two focal radii and its circle through F2,
// which touches the focal circle of F1.
void DrawByPoints(const HyperbolaData& h) {
  MarkStep();
  DrawCircle(h.f1x, 240, static_cast<std::uint16_t>(h.axis));
  DrawCircle(h.f2x, 240, static_cast<std::uint16_t>(h.axis));
  MarkStep();
  int n = 0;  // colour counter, 1 to 30
  for (int x = h.a; x <= 320; ++x) {
    const int r = RoundToInt(static_cast<double>(h.c) * x / h.a - h.a);
    const double dx = std::abs(x) - h.c;
    const int height = RoundToInt(std::sqrt(std::abs(static_cast<double>(r) * r - dx * dx)) + 0.01);
    ++n;
    if (n > 30) n = 1;
    SetDrawColor(12);
    DrawCircle(320 - x, 240 - height, 2);
    DrawCircle(320 - x, 240 + height, 2);
    ConicPointX() = 320 + x;
    ConicPointY() = 240 - height;
    if (x % 18 == 0 && x < 200) {
      const auto colour = static_cast<std::uint8_t>(n);
      SetDrawColor(colour);
      DrawLine(h.f1x, 240, ConicPointX(), ConicPointY());
      DrawLine(ConicPointX(), ConicPointY(), h.f2x, 240);
      ColorCircle(ConicPointX(), ConicPointY(), r, colour);
    }
    SetDrawColor(15);
    DrawCircle(320 + x, 240 - height, 2);
    DrawCircle(320 + x, 240 + height, 2);
  }
}

}  // namespace

TangentFamilies HyperbolaTangents(int p1, int p2) {
  const HyperbolaData h = HyperbolaAt(p1, p2);
  if (!h.hasVertices) return {};
  // φ stands for the direction of the asymptotes; it is taken with the half
  // axis against the whole focal distance, which widens the families by a
  // few degrees.
  const double s = std::sqrt(std::abs(static_cast<double>(h.focalDistance) * h.focalDistance -
                                      static_cast<double>(h.a) * h.a));
  const double phi = std::atan(h.axis / (s + 0.01)) * 180 / std::numbers::pi;
  return {TangentFamily(RoundToInt(phi), RoundToInt(180 - phi), 6, h.f1x, h.axis, h.f2x),
          TangentFamily(RoundToInt(180 + phi), RoundToInt(360 - phi), 3, h.f2x, h.axis, h.f1x)};
}

void DrawHyperbola(Board& board, std::uint8_t mode) {
  const int p1 = board.trackBar1Position();
  const int p2 = board.trackBar2Position();
  const HyperbolaData h = HyperbolaAt(p1, p2);

  // The axes, then the foci (DrawAxesAndFoci marks them).
  MarkStep();
  DrawAxesAndFoci(h.f1x, h.f2x);

  QString status =
      LessonText(QT_TRANSLATE_NOOP3("constructions", " Diámetro mayor: %1 - Distancia focal: %2",
                                    "the hyperbola's transverse axis"))
          .arg(h.axis)
          .arg(h.focalDistance);
  if (!h.hasVertices)
    status += LessonText(QT_TRANSLATE_NOOP("constructions", " -->NO HAY SOLUCIÓN"));
  board.setStatus(status);

  if (mode == 0) {
    board.setTitle(
        LessonText(QT_TRANSLATE_NOOP("constructions", "   Hipérbola (focos y diámetro)")));
    board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                          " Hipérbola (Definición):\n"
                                                          "   \n"
                                                          " LA HIPÉRBOLA ES EL\n"
                                                          " LUGAR GEOMÉTRICO \n"
                                                          " DE PUNTOS(A) QUE \n"
                                                          " SON CENTROS DE \n"
                                                          " CIRC. QUE PASAN \n"
                                                          " POR UN FOCO Y SON \n"
                                                          " TANGENTES A LA \n"
                                                          " OTRA FOCAL  \n"
                                                          " (definición geométrica\n"
                                                          " de la hipérbola)  ")));
    // The names are a step of their own after the points; with no vertices
    // the foci's names stay with the foci.
    if (h.hasVertices) {
      DrawByPoints(h);
      MarkStep();
    }
  } else {
    board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   Hipérbola (por tangentes) ")));
    board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                          " Tangentes a la hipérbola:\n"
                                                          "   \n"
                                                          " LA TANGENTE A UNA \n"
                                                          " HIPÉRBOLA ES LA MEDIATRIZ \n"
                                                          " DEL SEGMENTO QUE\n"
                                                          " UNE UN FOCO Y \n"
                                                          " CUALQUIER PUNTO \n"
                                                          " DE LA FOCAL DEL\n"
                                                          " OTRO FOCO  \n"
                                                          " (simétrico del foco \n"
                                                          " respecto a la tangente)  ")));
    DrawByTangents(h, HyperbolaTangents(p1, p2));
    MarkStep();
  }

  SetDrawColor(11);
  SetBrushStyle(1);
  if (h.hasVertices) {
    TextAt(h.vertexA.x - 15, h.vertexA.y + 10, QStringLiteral("A"));
    TextAt(305 + h.a, 250, QStringLiteral("A´"));
  }
  SetDrawColor(12);
  TextAt(h.f1x - 15, 225, QStringLiteral("F1"));
  TextAt(h.f2x + 10, 225, QStringLiteral("F2"));
}

namespace {

const DatumSpec kHyperbolaDatums[] = {
    {"diametro-mayor", Term QT_TRANSLATE_NOOP3("data", "Diámetro mayor", "the hyperbola's transverse axis"), 2, 298},
    {"distancia-focal", QT_TRANSLATE_NOOP("data", "Distancia focal"), 4, 300, 2}};

const DataRelation kHyperbolaRelations[] = {
    {QT_TRANSLATE_NOOP3("data", "El diámetro mayor debe ser menor que la distancia focal",
                        "the hyperbola's transverse axis"),
     [](std::span<const int> v) { return v[0] < v[1]; }}};

// F1 = 320 − c, the axis 200 − p2: HyperbolaAt gives back exactly these
// data there (the axis is never the focal distance, so never shortened).
Setting PlaceHyperbola(std::span<const int> v, Setting) {
  return {v[1] / 2, 200 - v[0]};
}

}  // namespace

const LessonDataSpec kHyperbolaData{kHyperbolaDatums, kHyperbolaRelations, &PlaceHyperbola};

// ---- The lessons ----

namespace {

constexpr std::array<const char*, 7> kHyperbolaByTangentsSteps{
    QT_TRANSLATE_NOOP("steps", "Se trazan los ejes de la hipérbola, que se cortan en su centro"),
    QT_TRANSLATE_NOOP(
        "steps", "Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c"),
    QT_TRANSLATE_NOOP("steps", "Se traza la circunferencia focal de centro F1 y radio 2a"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente"),
    QT_TRANSLATE_NOOP("steps", "Se traza la circunferencia focal de centro F2 y radio 2a"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la hipérbola"),
    QT_TRANSLATE_NOOP("steps", "Se rotulan los vértices A y A´ y los focos F1 y F2"),
};

constexpr std::array<const char*, 5> kHyperbolaByPointsSteps{
    QT_TRANSLATE_NOOP("steps", "Se trazan los ejes de la hipérbola, que se cortan en su centro"),
    QT_TRANSLATE_NOOP(
        "steps", "Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c"),
    QT_TRANSLATE_NOOP("steps",
                      "Se trazan las circunferencias focales de centros F1 y F2 y radio 2a"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Cada punto de las ramas es centro de una circunferencia por F2 tangente a la focal de F1"),
    QT_TRANSLATE_NOOP("steps", "Se rotulan los vértices A y A´ y los focos F1 y F2"),
};

std::vector<Handle> HyperbolaHandles(std::int32_t kind, int p1, int p2) {
  // The vertices A and A´, mirror images about the centre: by points
  // they are the first points plotted (step 4), by tangents they are
  // named with the foci in the last step (7).
  const HyperbolaData h = HyperbolaAt(p1, p2);
  std::vector<Handle> handles;
  const int vertices = kind == 12 ? 4 : 7;
  if (h.hasVertices) {
    handles.push_back(
        {QT_TRANSLATE_NOOP("data", "A"),
         QT_TRANSLATE_NOOP3("data", "el diámetro mayor", "the hyperbola's transverse axis"),
         HandlePoint(h.vertexA), false, true, vertices});
    handles.push_back(
        {QT_TRANSLATE_NOOP("data", "A´"),
         QT_TRANSLATE_NOOP3("data", "el diámetro mayor", "the hyperbola's transverse axis"),
         QPointF(320 + h.a, 240), false, true, vertices});
  }
  return JoinedHandles(handles, FociHandles(h.f1x, h.f2x));
}

// The axis is shown 5 shorter where it would equal the focal distance:
// there TrackBar1 changes it too.
std::vector<Datum> HyperbolaDataAt(int p1, int p2) {
  const HyperbolaData h = HyperbolaAt(p1, p2);
  return {DatumOf(kHyperbolaDatums[0].name, h.axis, true, true),
          DatumOf(kHyperbolaDatums[1].name, h.focalDistance, true, false)};
}

QString HyperbolaBrokenAt(int p1, int p2) {
  if (HyperbolaExists(HyperbolaAt(p1, p2))) return {};
  return QCoreApplication::translate("data",
                                     "Con estos datos no hay hipérbola: el eje (2a) debe ser "
                                     "menor que la distancia focal (2c)");
}

std::optional<DraggedData> HyperbolaDrag(std::int32_t kind, QStringView name, int p1, int p2,
                                         const std::vector<int>& values, QPointF point) {
  auto is = [name](const char* handle) { return name == QString::fromUtf8(handle); };
  {
    if (is("F1") || is("F2")) {
      const int c = FromCentre(point, is("F1") ? -1 : 1);
      return DraggedData{WithDatum(kind, values, 1, 2 * c), p1, p2};
    }
    if (is("A") || is("A´")) {
      const int a = FromCentre(point, is("A") ? -1 : 1);
      return DraggedData{WithDatum(kind, values, 0, 2 * a), p1, p2};
    }
    return std::nullopt;
  }

  return std::nullopt;
}

}  // namespace

constexpr Lesson kHyperbolaByTangentsLesson{
    .kind = 11,
    .button = {14, QT_TRANSLATE_NOOP("lessons", "hipérbola - tang."), LowerButton(344)},
    .chooser = {12, QT_TRANSLATE_NOOP("lessons", "   Hipérbola (por tangentes) "), 12},
    .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
    .draw = [](Board& board) { DrawHyperbola(board, 1); },
    .gallerySheet = 11,
    .steps = kHyperbolaByTangentsSteps,
    .givenSteps = 2,
    .teachingStart = {100, 50},
    .data = &kHyperbolaData,
    .handles = [](int p1, int p2) { return HyperbolaHandles(11, p1, p2); },
    .dataAt = &HyperbolaDataAt,
    .brokenAt = &HyperbolaBrokenAt,
    .drag = [](QStringView name, int p1, int p2, const std::vector<int>& values,
               QPointF point) { return HyperbolaDrag(11, name, p1, p2, values, point); },
    .menuKey = "Alt+2"};

constexpr Lesson kHyperbolaByPointsLesson{
    .kind = 12,
    .button = {13, QT_TRANSLATE_NOOP("lessons", "hipérbola focos"), LowerButton(320)},
    .chooser = {11, QT_TRANSLATE_NOOP("lessons", "   Hipérbola (focos y diámetro)"), 11},
    .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
    .draw = [](Board& board) { DrawHyperbola(board, 0); },
    .gallerySheet = 12,
    .steps = kHyperbolaByPointsSteps,
    .givenSteps = 2,
    .teachingStart = {100, 50},
    .data = &kHyperbolaData,
    .handles = [](int p1, int p2) { return HyperbolaHandles(12, p1, p2); },
    .dataAt = &HyperbolaDataAt,
    .brokenAt = &HyperbolaBrokenAt,
    .drag = [](QStringView name, int p1, int p2, const std::vector<int>& values,
               QPointF point) { return HyperbolaDrag(12, name, p1, p2, values, point); },
    .menuKey = "Alt+1"};

}  // namespace constructions
