#include "constructions/lessons.h"

#include <algorithm>
#include <array>

#include "constructions/ellipse.h"
#include "constructions/exercise1.h"
#include "constructions/exercise2.h"
#include "constructions/exercise3.h"
#include "constructions/exterior_tangents.h"
#include "constructions/hyperbola.h"
#include "constructions/involute.h"
#include "constructions/parabola.h"
#include "constructions/properties.h"

namespace constructions {

namespace {

// The upper run of the button column, and the lower one (from the
// hyperbolas on), a pixel to the right and narrower.
constexpr QRect upperButton(int top) {
  return {6, top, 90, 24};
}
constexpr QRect lowerButton(int top) {
  return {8, top, 89, 24};
}

// The teaching steps of each lesson, in the order the constructions mark
// them.
constexpr std::array<QStringView, 4> kPropertiesSteps{
    u"Se traza la circunferencia de centro O1 y su radio O1T1, que termina en el punto T1",
    u"Se traza la circunferencia de centro O2, tangente en T1: O1, T1 y O2 están alineados",
    u"Se repasa la primera circunferencia y se traza su tangente en T2, igual al arco T1T2",
    u"Se une T2 con O1: el radio que termina en T2 es perpendicular a la tangente",
};
constexpr std::array<QStringView, 4> kInvoluteSteps{
    u"Se traza la circunferencia dada, de centro O",
    u"Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia",
    u"Se unen los extremos de las tangentes: la curva que forman es la envolvente",
    u"Se repasa la circunferencia y se acota su radio",
};
constexpr std::array<QStringView, 6> kExercise1Steps{
    u"Se dan el punto P y la recta a la que ha de ser tangente la circunferencia de radio R",
    u"Con centro en P se traza un arco de radio R: el centro de la solución está en él",
    u"Se traza la paralela a la recta a una distancia igual a R: el centro también está en ella",
    u"El arco corta la paralela en los centros O; la perpendicular a la recta da cada tangencia",
    u"Con centro en cada O y radio R se trazan las dos soluciones, que pasan por P",
    u"Se rotulan P y los centros O, y se resaltan los radios que van de cada O a P",
};
constexpr std::array<QStringView, 5> kExercise2Steps{
    u"Se da la circunferencia de centro O y C.I., extremo del diámetro perpendicular a la recta",
    u"Se dan la recta y, sobre ella, el punto de tangencia T",
    u"Se une C.I. con T hasta cortar la circunferencia en T´; la recta OT´ da el centro Os2",
    u"Se repite desde el otro extremo del diámetro: T2´ da la segunda solución, de centro Os1",
    u"Se rotulan O, T y Os1 y se resalta la recta de C.I. por T y T´: T y T´ son inversos",
};
constexpr std::array<QStringView, 6> kExercise3Steps{
    u"Se dan la circunferencia de centro O y la recta a las que ha de ser tangente la solución",
    u"Con centro en O se traza un arco de radio igual a la suma de los radios",
    u"Se traza la paralela a la recta a una distancia igual a R",
    u"El arco corta la paralela en los centros; la perpendicular a la recta da cada tangencia",
    u"Se trazan las soluciones de radio R; la recta de cada centro a O pasa por la tangencia",
    u"Se rotulan el centro O de la dada y los centros Os1 y Os2 de las soluciones",
};
constexpr std::array<QStringView, 5> kExteriorTangentsSteps{
    u"Se da la circunferencia de centro O a la que se trazan las tangentes",
    u"Se da el punto P, exterior a ella, y se une con el centro O",
    u"Sobre OP se traza el arco capaz de 90°: la circunferencia de diámetro OP",
    u"El arco capaz corta la circunferencia en T1: se trazan el radio OT1 y la tangente PT1",
    u"Igual en el otro corte, T2: el radio OT2 es perpendicular a la tangente PT2",
};
constexpr std::array<QStringView, 5> kParabolaByPointsSteps{
    u"Se dan la directriz y el foco, sobre el eje perpendicular a ella",
    u"El vértice se marca en el punto medio entre el foco y la directriz",
    u"Cada punto equidista del foco y de la directriz: centro de una circunferencia por el foco",
    u"Las circunferencias de los últimos puntos pasan por el foco y tocan la directriz",
    u"Se rotulan el foco y la directriz",
};
constexpr std::array<QStringView, 6> kEllipseByPointsSteps{
    u"Se trazan los ejes de la elipse, que se cortan en su centro",
    u"Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c",
    u"Se trazan las circunferencias focales de centros F1 y F2 y radio 2a",
    u"Cada punto de la elipse es centro de una circunferencia por F1 tangente a la focal de F2",
    u"El último punto es A: su circunferencia pasa por F1 y es tangente a la focal de F2",
    u"Se resaltan los focos y se rotulan el punto A y los focos F1 y F2",
};
constexpr std::array<QStringView, 4> kParabolaByTangentsSteps{
    u"Se dan la directriz y el foco, sobre el eje perpendicular a ella",
    u"El vértice se marca en el punto medio entre el foco y la directriz",
    u"Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente",
    u"Se rotulan el foco y la directriz",
};
constexpr std::array<QStringView, 6> kEllipseByTangentsSteps{
    u"Se trazan los ejes de la elipse, que se cortan en su centro",
    u"Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c",
    u"Se trazan las circunferencias focales de centros F1 y F2 y radio 2a",
    u"Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente",
    u"Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la elipse",
    u"Se rotulan los focos F1 y F2",
};
constexpr std::array<QStringView, 7> kHyperbolaByTangentsSteps{
    u"Se trazan los ejes de la hipérbola, que se cortan en su centro",
    u"Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c",
    u"Se traza la circunferencia focal de centro F1 y radio 2a",
    u"Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente",
    u"Se traza la circunferencia focal de centro F2 y radio 2a",
    u"Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la hipérbola",
    u"Se rotulan los vértices A y A´ y los focos F1 y F2",
};
constexpr std::array<QStringView, 5> kHyperbolaByPointsSteps{
    u"Se trazan los ejes de la hipérbola, que se cortan en su centro",
    u"Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c",
    u"Se trazan las circunferencias focales de centros F1 y F2 y radio 2a",
    u"Cada punto de las ramas es centro de una circunferencia por F2 tangente a la focal de F1",
    u"Se rotulan los vértices A y A´ y los focos F1 y F2",
};
constexpr std::array<QStringView, 4> kTriangleSteps{
    u"Se dibuja el triángulo; su vértice superior se arrastra con el ratón",
    u"Se trazan las bisectrices de los ángulos: se cortan en el incentro I",
    u"Con centro en I se traza la circunferencia inscrita, tangente a los tres lados",
    u"Se trazan las mediatrices de los lados: se cortan en el circuncentro C",
};

// By kind. The chooser lists the parabola by tangents before the ellipse
// from its foci, and the hyperbola from its foci before the one by tangents.
constexpr std::array<Lesson, 13> kLessons{{
    {.kind = 1,
     .button = {1, u"propiedades", upperButton(80)},
     .chooser = {1, u"   teoremas ", 1},
     .trackBars = {.trackBar1Max = 16},
     .draw = &DrawProperties,
     .gallerySheet = 1,
     .steps = kPropertiesSteps},
    {.kind = 2,
     .button = {2, u"envolvente", upperButton(104)},
     .chooser = {2, u"   envolvente ", 2},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawInvolute,
     .gallerySheet = 2,
     .steps = kInvoluteSteps},
    {.kind = 3,
     .button = {5, u"Ejerc.1", upperButton(128)},
     .chooser = {3, u"   C. tang. a una recta por P ", 3},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = &DrawExercise1,
     .gallerySheet = 3,
     .steps = kExercise1Steps},
    {.kind = 4,
     .button = {6, u"Ejerc.2", upperButton(152)},
     .chooser = {4, u"   C. tang. a O y R por T ", 4},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExercise2,
     .gallerySheet = 4,
     .steps = kExercise2Steps,
     .givenSteps = 2},
    {.kind = 5,
     .button = {4, u"Ejerc.3", upperButton(176)},
     .chooser = {5, u"   C. de radio R tang. a O y R", 5},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExercise3,
     .gallerySheet = 5,
     .steps = kExercise3Steps},
    {.kind = 6,
     .button = {3, u"Tang.Exteriores", upperButton(200)},
     .chooser = {6, u"   Tangentes exteriores ", 6},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExteriorTangents,
     .gallerySheet = 6,
     .steps = kExteriorTangentsSteps,
     .givenSteps = 2},
    {.kind = 7,
     .button = {7, u"parábola foco-dir", upperButton(224)},
     .chooser = {7, u"   Parábola (foco y directriz) ", 7},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawParabola(board, 0); },
     .gallerySheet = 7,
     .steps = kParabolaByPointsSteps},
    {.kind = 8,
     .button = {8, u"elipse 2a.2c", upperButton(272)},
     .chooser = {9, u"   Elipse (focos y diámetro M)", 9},
     .trackBars = {.trackBar1Max = 180, .trackBar2Max = 80},
     .draw = [](Board& board) { DrawEllipse(board, 0); },
     .gallerySheet = 8,
     .steps = kEllipseByPointsSteps,
     .givenSteps = 2},
    {.kind = 9,
     .button = {9, u"parábola - tang.", upperButton(248)},
     .chooser = {8, u"   Parábola (por tangentes) ", 8},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawParabola(board, 1); },
     .gallerySheet = 9,
     .steps = kParabolaByTangentsSteps},
    {.kind = 10,
     .button = {10, u"elipse por tang", upperButton(296)},
     .chooser = {10, u"   Elipse (por tangentes) ", 10},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawEllipse(board, 1); },
     .gallerySheet = 10,
     .steps = kEllipseByTangentsSteps,
     .givenSteps = 2},
    {.kind = 11,
     .button = {14, u"hipérbola - tang.", lowerButton(344)},
     .chooser = {12, u"   Hipérbola (por tangentes) ", 12},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = [](Board& board) { DrawHyperbola(board, 1); },
     .gallerySheet = 11,
     .steps = kHyperbolaByTangentsSteps,
     .givenSteps = 2},
    {.kind = 12,
     .button = {13, u"hipérbola focos", lowerButton(320)},
     .chooser = {11, u"   Hipérbola (focos y diámetro)", 11},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = [](Board& board) { DrawHyperbola(board, 0); },
     .gallerySheet = 12,
     .steps = kHyperbolaByPointsSteps,
     .givenSteps = 2},
    // The triangle is dragged on its panel over the drawing area, which
    // nothing draws on meanwhile; it has no row in the chooser.
    {.kind = kTriangleKind,
     .button = {15, u"Triángulo", lowerButton(380)},
     .chooser = {},
     .trackBars = {.trackBar1Max = 300,
                   .trackBar1Position = 100,
                   .trackBar2Max = 250,
                   .trackBar2Position = 40},
     .draw = nullptr,
     .gallerySheet = 13,
     .steps = kTriangleSteps},
}};

// Lessons() and LessonByKind() index the table by kind.
static_assert(
    [] {
      for (std::size_t i = 0; i < kLessons.size(); ++i)
        if (kLessons[i].kind != static_cast<std::int32_t>(i + 1)) return false;
      return true;
    }(),
    "the lessons stand in the order of their kinds");
// A worksheet gives at least one step and leaves at least one to construct.
static_assert(
    [] {
      for (const Lesson& lesson : kLessons)
        if (lesson.givenSteps < 1 || lesson.givenSteps >= static_cast<int>(lesson.steps.size()))
          return false;
      return true;
    }(),
    "every lesson gives some of its steps and leaves some");

}  // namespace

QString LessonButton::objectName() const {
  return QStringLiteral("Button%1").arg(number);
}

QString Lesson::name() const {
  return (inChooser() ? chooser.text : button.caption).trimmed().toString();
}

QString Lesson::slug() const {
  // "Elipse (por tangentes)" → "elipse-por-tangentes": letters without
  // accents, lower case, one hyphen between words.
  const QString plain = name().normalized(QString::NormalizationForm_D);
  QString out;
  for (const QChar c : plain) {
    if (c.isMark()) continue;
    if (c.isLetterOrNumber())
      out += c.toLower();
    else if (!out.isEmpty() && !out.endsWith(QLatin1Char('-')))
      out += QLatin1Char('-');
  }
  while (out.endsWith(QLatin1Char('-'))) out.chop(1);
  return out;
}

std::span<const Lesson> Lessons() {
  return kLessons;
}

const Lesson* LessonByKind(std::int32_t kind) {
  if (kind < 1 || kind > static_cast<std::int32_t>(kLessons.size())) return nullptr;
  return &kLessons[static_cast<std::size_t>(kind - 1)];
}

const Lesson* LessonByButton(QStringView objectName) {
  for (const Lesson& lesson : kLessons)
    if (lesson.button.objectName() == objectName) return &lesson;
  return nullptr;
}

const Lesson* LessonBySlug(QStringView slug) {
  for (const Lesson& lesson : kLessons)
    if (lesson.slug() == slug) return &lesson;
  return nullptr;
}

const std::vector<const Lesson*>& ChooserLessons() {
  static const std::vector<const Lesson*> rows = [] {
    std::vector<const Lesson*> inChooser;
    for (const Lesson& lesson : kLessons)
      if (lesson.inChooser()) inChooser.push_back(&lesson);
    std::sort(inChooser.begin(), inChooser.end(),
              [](const Lesson* a, const Lesson* b) { return a->chooser.row < b->chooser.row; });
    return inChooser;
  }();
  return rows;
}

}  // namespace constructions
