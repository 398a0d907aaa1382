#include "constructions/involute.h"

#include <QCoreApplication>
#include <array>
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

namespace {

// Centre of the circle on screen.
constexpr int kCx = 320;
constexpr int kCy = 200;

struct RealPoint {
  double x = 0;
  double y = 0;
};

}  // namespace

InvoluteFigure InvoluteAt(int p1) {
  return {p1, {kCx + p1, kCy}};
}

void DrawInvolute(Board& board) {
  const InvoluteFigure figure = InvoluteAt(board.trackBar1Position());
  const int r = figure.r;

  board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   envolvente ")));
  board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                        "Envolvente del círculo:\n"
                                                        " \n"
                                                        "Se divide la circ. en \n"
                                                        "partes iguales y se traza \n"
                                                        "una tangente por cada pto.\n"
                                                        "con una medida proporcional \n"
                                                        "a su posición y a la longitud \n"
                                                        "de la circunferencia\n"
                                                        " \n"
                                                        "Ejemplo: 1/8 por el 1º pto,\n"
                                                        "2/8 por el segundo, etc.")));
  board.setStatus(LessonText(QT_TRANSLATE_NOOP("constructions", "radio del circulo: %1")).arg(r));

  MarkStep();
  SetDrawColor(4);
  ColorCircle(kCx, kCy, r, 2);
  SetDrawColor(12);
  SetBrushStyle(1);
  TextAt(306, 190, QStringLiteral("O"));

  // Sixteen equal parts of a turn, with the lesson's value of π; the tangent
  // at the i-th division point is i sixteenths of the circumference long.
  // Points are relative to the centre with y pointing up.
  const double pi = 3.14;
  const double da = 2 * pi / 16;
  const double ds = 2 * pi * r / 16;
  std::array<RealPoint, 17> ends{};
  double a = 0;
  double s = 0;
  MarkStep();
  for (RealPoint& end : ends) {
    // The end of the tangent seen from the centre: at distance ρ, behind the
    // division point by the angle φ that the tangent subtends.
    const double rho = std::sqrt(s * s + static_cast<double>(r) * r);
    const double phi = s != 0 ? std::atan(s / r) : 0.0;
    const RealPoint p{r * std::cos(a), r * std::sin(a)};
    end = {rho * std::cos(a - phi), rho * std::sin(a - phi)};
    SetDrawColor(15);
    DrawLine(kCx + RoundToInt(p.x), kCy - RoundToInt(p.y), kCx + RoundToInt(end.x),
             kCy - RoundToInt(end.y));
    a += da;
    s += ds;
  }

  // The curve through the ends of the tangents; the first segment joins the
  // first end to itself.
  MarkStep();
  RealPoint previous{kCx + ends[0].x, kCy - ends[0].y};
  for (const RealPoint& end : ends) {
    const RealPoint next{kCx + end.x, kCy - end.y};
    SetDrawColor(4);
    DrawLine(RoundToInt(previous.x), RoundToInt(previous.y), RoundToInt(next.x),
             RoundToInt(next.y));
    previous = next;
  }

  // The circle again on top, and the radius with its value.
  MarkStep();
  SetDrawColor(12);
  ColorCircle(kCx, kCy, r, 15);
  SetDrawColor(12);
  DrawLine(kCx - 5, kCy, figure.radiusEnd.x(), figure.radiusEnd.y());
  DrawLine(kCx, kCy - r, kCx, kCy + 10);
  SetDrawColor(12);
  SetBrushStyle(1);
  TextAt(kCx + r / 2, 185, QString::number(r));
}

namespace {

const DatumSpec kInvoluteDatums[] = {
    {"radio-del-circulo", QT_TRANSLATE_NOOP("data", "Radio del circulo"), 1, 150}};

Setting PlaceInvolute(std::span<const int> v, Setting now) {
  return {v[0], now.p2};
}

}  // namespace

const LessonDataSpec kInvoluteData{kInvoluteDatums, {}, &PlaceInvolute};

// ---- The lesson ----

namespace {

constexpr std::array<const char*, 4> kInvoluteSteps{
    QT_TRANSLATE_NOOP("steps", "Se traza la circunferencia dada, de centro O"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia"),
    QT_TRANSLATE_NOOP(
        "steps", "Se unen los extremos de las tangentes: la curva que forman es la envolvente"),
    QT_TRANSLATE_NOOP("steps", "Se repasa la circunferencia y se acota su radio"),
};

std::vector<Handle> InvoluteHandles(int p1, int p2) {
  return {{QT_TRANSLATE_NOOP("data", "radio"),
           QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"),
           HandlePoint(InvoluteAt(p1).radiusEnd), true, false}};
}

std::vector<Datum> InvoluteDataAt(int p1, int) {
  return {DatumOf(kInvoluteDatums[0].name, InvoluteAt(p1).r, true, false)};
}

}  // namespace

constexpr Lesson kInvoluteLesson{
    .kind = 2,
    .button = {2, QT_TRANSLATE_NOOP("lessons", "envolvente"), UpperButton(104)},
    .chooser = {2, QT_TRANSLATE_NOOP("lessons", "   envolvente "), 2},
    .trackBars = {.trackBar1Max = 150},
    .draw = &DrawInvolute,
    .gallerySheet = 2,
    .steps = kInvoluteSteps,
    .teachingStart = {60, 50},
    .data = &kInvoluteData,
    .handles = &InvoluteHandles,
    .dataAt = &InvoluteDataAt,
    .menuKey = "Ctrl+2"};

}  // namespace constructions
