#include "constructions/exercise3.h"

#include "constructions/board.h"
#include "constructions/exercise1.h"
#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "constructions/texts.h"
#include "geometry/helpers.h"
#include "graph/graph.h"

namespace constructions {

using namespace geometry;
using namespace graph;

namespace {

// The given circle's centre O, and the given line y = 340 from x = 20 to
// x = 550, below the circle.
constexpr int kOx = 260;
constexpr int kOy = 150;
constexpr int kLineY = 340;
constexpr int kLineLeft = 20;
constexpr int kLineRight = 550;

}  // namespace

Exercise3Figure Exercise3At(int p1, int p2) {
  Exercise3Figure f;
  f.r = 110 + p1;
  // Negative once TrackBar2 goes past 100; the given circle then reaches the
  // drawing layer as a 16-bit radius far beyond the drawing area.
  f.given = 100 - p2;
  f.centres = FindTangentCentres(kLineY, kOx, kOy, f.r, f.given);
  f.givenPoint = {kOx + f.given, kOy};
  return f;
}

void DrawExercise3(Board& board) {
  const Exercise3Figure figure = Exercise3At(board.trackBar1Position(), board.trackBar2Position());
  const int r = figure.r;
  const int given = figure.given;

  board.setTitle(LessonText(QT_TRANSLATE_NOOP("constructions", "   C. de radio R tang. a O y R")));
  board.setMemoLines(ExplanationLines(QT_TRANSLATE_NOOP("explanations",
                                                        " Ejercicio 3: \n"
                                                        " CIRCUNFERENCIA DE \n"
                                                        " RADIO R TANGENTE \n"
                                                        " A LA DADA Y A LA\n"
                                                        " RECTA  \n"
                                                        " \n"
                                                        " Se traza una paralela a\n"
                                                        " la recta a una distancia  \n"
                                                        " igual a R, y un arco \n"
                                                        " igual a la suma de los\n"
                                                        " radios. La intersección \n"
                                                        " de los dos lugares \n"
                                                        " geométricos da la \n"
                                                        " solución")));

  // The data: the circle and the line.
  MarkStep();
  ColorCircle(kOx, kOy, given, 15);
  ColorLine(kLineLeft, kLineY, kLineRight, kLineY, 15);

  const TangentCentres& centres = figure.centres;
  QString status = LessonText(QT_TRANSLATE_NOOP("constructions",
                                                " radio de la dada: %1 - Radio de la solución: %2"))
                       .arg(given)
                       .arg(r);
  if (centres.count == 0)
    status += LessonText(QT_TRANSLATE_NOOP("constructions", " -->NO HAY SOLUCIÓN"));
  board.setStatus(status);

  if (centres.count > 0) {
    const int yc = centres.parallelY;
    const int x1 = centres.x1;
    const int x2 = centres.x2;
    // The two loci: the arc around O of the summed radii and the parallel at
    // distance R.
    MarkStep();
    ColorCircle(kOx, kOy, 3, 4);
    ColorCircle(kOx, kOy, r + given, 4);
    MarkStep();
    ColorLine(kLineLeft, yc, kLineRight, yc, 2);
    // Where they cross, the centres, and below them the points of tangency.
    MarkStep();
    DrawCentresAndTangencyPoints(x1, x2, yc, kLineY);
    // The solutions, and the lines of centres through the points where they
    // touch the given circle.
    MarkStep();
    ColorCircle(x1, yc, r, 12);
    ColorCircle(x2, yc, r, 12);
    ColorLine(x2, yc, kOx, kOy, 2);
    ColorLine(x1, yc, kOx, kOy, 2);
    // The names; with no solution "O" goes with the data.
    MarkStep();
  }

  SetDrawColor(12);
  SetBrushStyle(1);
  TextAt(kOx + 5, kOy + 10, QStringLiteral("O"));
  if (centres.count > 0) {
    TextAt(centres.x1 - 10, centres.parallelY - 15, QStringLiteral("Os1"));
    TextAt(centres.x2 - 10, centres.parallelY - 15, QStringLiteral("Os2"));
  }
}

namespace {

const DatumSpec kExercise3Datums[] = {
    {"radio-de-la-dada", QT_TRANSLATE_NOOP("data", "Radio de la dada"), 1, 100},
    {"radio-de-la-solucion", QT_TRANSLATE_NOOP("data", "Radio de la solución"), 10, 260}};

Setting PlaceExercise3(std::span<const int> v, Setting) {
  return {v[1] - 110, 100 - v[0]};
}

}  // namespace

const LessonDataSpec kExercise3Data{kExercise3Datums, {}, &PlaceExercise3};

// ---- The lesson ----

namespace {

constexpr std::array<const char*, 6> kExercise3Steps{
    QT_TRANSLATE_NOOP(
        "steps",
        "Se dan la circunferencia de centro O y la recta a las que ha de ser tangente la solución"),
    QT_TRANSLATE_NOOP("steps",
                      "Con centro en O se traza un arco de radio igual a la suma de los radios"),
    QT_TRANSLATE_NOOP("steps", "Se traza la paralela a la recta a una distancia igual a R"),
    QT_TRANSLATE_NOOP(
        "steps",
        "El arco corta la paralela en los centros; la perpendicular a la recta da cada tangencia"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se trazan las soluciones de radio R; la recta de cada centro a O pasa por la tangencia"),
    QT_TRANSLATE_NOOP(
        "steps", "Se rotulan el centro O de la dada y los centros Os1 y Os2 de las soluciones"),
};

std::vector<Handle> Exercise3Handles(int p1, int p2) {
  // The centre Os1 lies at R from the line and at R plus the given
  // radius from O: the given circle moves it sideways. There is always a
  // solution within the track bars' ranges.
  const Exercise3Figure f = Exercise3At(p1, p2);
  std::vector<Handle> handles{{QT_TRANSLATE_NOOP("data", "radio"),
                               QT_TRANSLATE_NOOP("data", "el radio de la circunferencia dada"),
                               HandlePoint(f.givenPoint), false, true}};
  if (f.centres.count > 0) {
    handles.push_back({QT_TRANSLATE_NOOP("data", "Os1"),
                       QT_TRANSLATE_NOOP("data", "el radio de la solución"),
                       QPointF(f.centres.x1, f.centres.parallelY), true, true, 4});
    handles.push_back({QT_TRANSLATE_NOOP("data", "Os2"),
                       QT_TRANSLATE_NOOP("data", "el radio de la solución"),
                       QPointF(f.centres.x2, f.centres.parallelY), true, true, 4});
  }
  return handles;
}

std::vector<Datum> Exercise3DataAt(int p1, int p2) {
  const Exercise3Figure f = Exercise3At(p1, p2);
  return {DatumOf(kExercise3Datums[0].name, f.given, false, true),
          DatumOf(kExercise3Datums[1].name, f.r, true, false)};
}

}  // namespace

constexpr Lesson kExercise3Lesson{
    .kind = 5,
    .button = {4, QT_TRANSLATE_NOOP("lessons", "Ejerc.3"), UpperButton(176)},
    .chooser = {5, QT_TRANSLATE_NOOP("lessons", "   C. de radio R tang. a O y R"), 5},
    .trackBars = {.trackBar1Max = 150},
    .draw = &DrawExercise3,
    .gallerySheet = 5,
    .steps = kExercise3Steps,
    .teachingStart = {75, 50},
    .data = &kExercise3Data,
    .handles = &Exercise3Handles,
    .dataAt = &Exercise3DataAt,
    .menuKey = "Ctrl+5"};

}  // namespace constructions
