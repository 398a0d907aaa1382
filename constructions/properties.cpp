#include "constructions/properties.h"

#include <QCoreApplication>
#include <cmath>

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

PropertiesFigure PropertiesAt(int p1, int p2) {
  return PropertiesAt(p1, p2, 250 - p2);
}

PropertiesFigure PropertiesAt(int p1, int p2, int r2) {
  PropertiesFigure f;
  f.r1 = p2;
  f.r2 = r2;
  f.o2x = 150 + f.r1 + f.r2;
  f.tangent = p1;
  f.t1 = {150 + f.r1, 200};
  return f;
}

UnrolledTangent PropertiesTangent(int r1, int i) {
  // The angle and the arc are summed a sixteenth at a time, with the
  // lesson's value of π.
  const double pi = 3.14;
  const double da = 2 * pi / 16;
  const double ds = 2 * pi * r1 / 16;
  double a = 0;
  double s = 0;
  for (int j = 0; j < i; ++j) {
    a += da;
    s += ds;
  }
  // The end of the tangent seen from O1: at distance ρ, behind the point of
  // contact by the angle φ that the tangent subtends.
  const double rho = std::sqrt(s * s + static_cast<double>(r1 * r1));
  const double phi = s != 0 ? std::atan(s / r1) : 0.0;
  const double px = r1 * std::cos(a);
  const double py = r1 * std::sin(a);
  const double qx = rho * std::cos(a - phi);
  const double qy = rho * std::sin(a - phi);
  return {{150 + RoundToInt(px), 200 - RoundToInt(py)},
          {150 + RoundToInt(qx), 200 - RoundToInt(qy)}};
}

void DrawProperties(Board& board) {
  const std::vector<int>* exact = board.exactData();
  const PropertiesFigure f =
      exact != nullptr && exact->size() == 2
          ? PropertiesAt(board.trackBar1Position(), board.trackBar2Position(), (*exact)[1])
          : PropertiesAt(board.trackBar1Position(), board.trackBar2Position());
  const int r1 = f.r1;
  const int k = f.tangent;
  const int r2 = f.r2;

  board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   Propiedades  ")));
  board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                        "Korvela:\n"
                                                        " \n"
                                                        "Enunciado 1 (Circ-Recta):\n"
                                                        "El radio que termina en\n"
                                                        "el pto. de tangencia es\n"
                                                        "perpendicular a la tang.\n"
                                                        " \n"
                                                        "Enunciado 2 (Circ-Circ):\n"
                                                        "Los centros de dos \n"
                                                        "circ. tangentes estan\n"
                                                        "alineados con el pto.\n"
                                                        "de tangencia")));

  // Two circles tangent at T1, centres O1 and O2 on one line through it.
  MarkStep();
  ColorLine(150, 200, f.t1.x(), f.t1.y(), 12);
  ColorCircle(150, 200, r1, 14);
  DrawCross(150, 200, 14);
  DrawLabel(155, 185, QStringLiteral("O1"));
  DrawLabel(f.t1.x() + 5, f.t1.y() + 10, QStringLiteral("T1"));
  MarkStep();
  ColorLine(f.t1.x(), f.t1.y(), f.o2x, 200, 15);
  ColorCircle(f.o2x, 200, r2, 13);
  DrawCross(f.o2x, 200, 14);
  DrawLabel(f.o2x + 5, 185, QStringLiteral("O2"));

  // The first circle again, with the tangent at the k-th of seventeen points
  // a sixteenth of a turn apart, as long as the arc unrolled up to it.
  MarkStep();
  SetDrawColor(4);
  ColorCircle(150, 200, r1, 2);
  for (int i = 0; i <= kPropertiesLastTangent; ++i) {
    SetDrawColor(15);
    if (i == k) {
      const UnrolledTangent tangent = PropertiesTangent(r1, i);
      const int tx = tangent.touch.x();
      const int ty = tangent.touch.y();
      const int ex = tangent.end.x();
      const int ey = tangent.end.y();
      DrawLine(tx, ty, ex, ey);
      ColorCircle(tx, ty, 3, 14);
      DrawLabel(tx + 5, ty - 15, QStringLiteral("T2"));
      ColorCircle(ex, ey, 3, 15);
      // The radius to T2, square to the tangent.
      MarkStep();
      ColorLine(tx, ty, 150, 200, 13);
      ColorLine(ex, ey, 150, 200, 12);
    }
  }

  board.setStatus(
      LessonText(QT_TRANSLATE_NOOP("constructions", " radio circ1: %1 -  radio circ2: : %2"))
          .arg(r1)
          .arg(r2));
}

namespace {

const DatumSpec kPropertiesDatums[] = {
    {"radio-circ1", QT_TRANSLATE_NOOP("data", "Radio circ1"), 1, 240},
    {"radio-circ2", QT_TRANSLATE_NOOP("data", "Radio circ2"), 1, 240}};

// The first radius is TrackBar2's; the second goes with the data drawn
// (Board::exactData), which tangent is shown stays.
Setting PlaceProperties(std::span<const int> v, Setting now) {
  return {now.p1, v[0]};
}

}  // namespace

const LessonDataSpec kPropertiesData{kPropertiesDatums, {}, &PlaceProperties};

// ---- The lesson ----

namespace {

constexpr std::array<const char*, 4> kPropertiesSteps{
    QT_TRANSLATE_NOOP(
        "steps",
        "Se traza la circunferencia de centro O1 y su radio O1T1, que termina en el punto T1"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se traza la circunferencia de centro O2, tangente en T1: O1, T1 y O2 están alineados"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se repasa la primera circunferencia y se traza su tangente en T2, igual al arco T1T2"),
    QT_TRANSLATE_NOOP(
        "steps", "Se une T2 con O1: el radio que termina en T2 es perpendicular a la tangente"),
};

std::vector<Handle> PropertiesHandles(int p1, int p2) {
  // T1 sets both radii at once (their sum is O1O2); T2 runs round the
  // first circle with the tangent shown, and out with its radius.
  const PropertiesFigure f = PropertiesAt(p1, p2);
  std::vector<Handle> handles{{QT_TRANSLATE_NOOP("data", "T1"),
                               QT_TRANSLATE_NOOP("data", "los radios de las circunferencias"),
                               HandlePoint(f.t1), false, true}};
  if (f.tangent >= 0 && f.tangent <= kPropertiesLastTangent)
    handles.push_back({QT_TRANSLATE_NOOP("data", "T2"), QT_TRANSLATE_NOOP("data", "la tangente"),
                       HandlePoint(PropertiesTangent(f.r1, f.tangent).touch), true, true, 3});
  return handles;
}

std::vector<Datum> PropertiesDataAt(int p1, int p2) {
  const PropertiesFigure f = PropertiesAt(p1, p2);
  return {DatumOf(kPropertiesDatums[0].name, f.r1, false, true),
          DatumOf(kPropertiesDatums[1].name, f.r2, false, true)};
}

std::optional<DraggedData> PropertiesDrag(QStringView name, int p1, int p2,
                                          const std::vector<int>& values, QPointF point) {
  constexpr std::int32_t kind = 1;
  const LessonDataSpec* spec = &kPropertiesData;
  auto is = [name](const char* handle) { return name == QString::fromUtf8(handle); };
  {
    const PropertiesFigure f = PropertiesAt(p1, p2, values[1]);
    if (is("T1")) {
      // O1 and O2 stay: T1 parts O1O2 into the two radii.
      const int sum = f.o2x - 150;
      const DataExtent r1 = ExtentGiven(kind, values, 0);
      const int least = std::max({r1.least, sum - spec->data[1].most, 1});
      const int most = std::min({r1.most, sum - spec->data[1].least});
      if (least > most) return DraggedData{values, p1, p2};
      const int first = std::clamp(static_cast<int>(std::lround(point.x() - 150)), least, most);
      return DraggedData{{first, sum - first}, p1, p2};
    }
    if (is("T2")) {
      // The tangent whose point of contact is nearest the pointer.
      int nearest = f.tangent;
      double best = std::numeric_limits<double>::infinity();
      for (int i = 0; i <= kPropertiesLastTangent; ++i) {
        const QPoint touch = PropertiesTangent(f.r1, i).touch;
        const double d = std::hypot(touch.x() - point.x(), touch.y() - point.y());
        if (d < best) {
          best = d;
          nearest = i;
        }
      }
      return DraggedData{values, nearest, p2};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

constexpr Lesson kPropertiesLesson{
    .kind = 1,
    .button = {1, QT_TRANSLATE_NOOP("lessons", "propiedades"), UpperButton(80)},
    .chooser = {1, QT_TRANSLATE_NOOP("lessons", "   teoremas "), 1},
    .trackBars = {.trackBar1Max = 16},
    .draw = &DrawProperties,
    .gallerySheet = 1,
    .steps = kPropertiesSteps,
    .teachingStart = {8, 50},
    .data = &kPropertiesData,
    .handles = &PropertiesHandles,
    .dataAt = &PropertiesDataAt,
    .drag = &PropertiesDrag,
    .menuKey = "Ctrl+1"};

}  // namespace constructions
