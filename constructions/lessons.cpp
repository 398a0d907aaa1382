#include "constructions/lessons.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "constructions/ellipse.h"
#include "constructions/exercise1.h"
#include "constructions/exercise2.h"
#include "constructions/exercise3.h"
#include "constructions/exterior_tangents.h"
#include "constructions/hyperbola.h"
#include "constructions/involute.h"
#include "constructions/lesson_data.h"
#include "constructions/parabola.h"
#include "constructions/properties.h"
#include "constructions/triangle.h"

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
constexpr std::array<const char*, 4> kInvoluteSteps{
    QT_TRANSLATE_NOOP("steps", "Se traza la circunferencia dada, de centro O"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia"),
    QT_TRANSLATE_NOOP(
        "steps", "Se unen los extremos de las tangentes: la curva que forman es la envolvente"),
    QT_TRANSLATE_NOOP("steps", "Se repasa la circunferencia y se acota su radio"),
};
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
constexpr std::array<const char*, 4> kParabolaByTangentsSteps{
    QT_TRANSLATE_NOOP("steps", "Se dan la directriz y el foco, sobre el eje perpendicular a ella"),
    QT_TRANSLATE_NOOP("steps",
                      "El vértice se marca en el punto medio entre el foco y la directriz"),
    QT_TRANSLATE_NOOP(
        "steps",
        "Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente"),
    QT_TRANSLATE_NOOP("steps", "Se rotulan el foco y la directriz"),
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

// By kind. The chooser lists the parabola by tangents before the ellipse
// from its foci, and the hyperbola from its foci before the one by tangents.
constexpr std::array<Lesson, 13> kLessons{{
    {.kind = 1,
     .button = {1, QT_TRANSLATE_NOOP("lessons", "propiedades"), upperButton(80)},
     .chooser = {1, QT_TRANSLATE_NOOP("lessons", "   teoremas "), 1},
     .trackBars = {.trackBar1Max = 16},
     .draw = &DrawProperties,
     .gallerySheet = 1,
     .steps = kPropertiesSteps,
     .teachingStart = {8, 50},
     .data = &kPropertiesData},
    {.kind = 2,
     .button = {2, QT_TRANSLATE_NOOP("lessons", "envolvente"), upperButton(104)},
     .chooser = {2, QT_TRANSLATE_NOOP("lessons", "   envolvente "), 2},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawInvolute,
     .gallerySheet = 2,
     .steps = kInvoluteSteps,
     .teachingStart = {60, 50},
     .data = &kInvoluteData},
    {.kind = 3,
     .button = {5, QT_TRANSLATE_NOOP("lessons", "Ejerc.1"), upperButton(128)},
     .chooser = {3, QT_TRANSLATE_NOOP("lessons", "   C. tang. a una recta por P "), 3},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = &DrawExercise1,
     .gallerySheet = 3,
     .steps = kExercise1Steps,
     .teachingStart = {100, 50},
     .data = &kExercise1Data},
    {.kind = 4,
     .button = {6, QT_TRANSLATE_NOOP("lessons", "Ejerc.2"), upperButton(152)},
     .chooser = {4, QT_TRANSLATE_NOOP("lessons", "   C. tang. a O y R por T "), 4},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExercise2,
     .gallerySheet = 4,
     .steps = kExercise2Steps,
     .givenSteps = 2,
     .teachingStart = {75, 50},
     .data = &kExercise2Data},
    {.kind = 5,
     .button = {4, QT_TRANSLATE_NOOP("lessons", "Ejerc.3"), upperButton(176)},
     .chooser = {5, QT_TRANSLATE_NOOP("lessons", "   C. de radio R tang. a O y R"), 5},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExercise3,
     .gallerySheet = 5,
     .steps = kExercise3Steps,
     .teachingStart = {75, 50},
     .data = &kExercise3Data},
    {.kind = 6,
     .button = {3, QT_TRANSLATE_NOOP("lessons", "Tang.Exteriores"), upperButton(200)},
     .chooser = {6, QT_TRANSLATE_NOOP("lessons", "   Tangentes exteriores "), 6},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExteriorTangents,
     .gallerySheet = 6,
     .steps = kExteriorTangentsSteps,
     .givenSteps = 2,
     .teachingStart = {75, 50},
     .data = &kExteriorTangentsData},
    {.kind = 7,
     .button = {7, QT_TRANSLATE_NOOP("lessons", "parábola foco-dir"), upperButton(224)},
     .chooser = {7, QT_TRANSLATE_NOOP("lessons", "   Parábola (foco y directriz) "), 7},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawParabola(board, 0); },
     .gallerySheet = 7,
     .steps = kParabolaByPointsSteps,
     .teachingStart = {75, 50},
     .data = &kParabolaData},
    {.kind = 8,
     .button = {8, QT_TRANSLATE_NOOP("lessons", "elipse 2a.2c"), upperButton(272)},
     .chooser = {9, QT_TRANSLATE_NOOP("lessons", "   Elipse (focos y diámetro M)"), 9},
     .trackBars = {.trackBar1Max = 180, .trackBar2Max = 80},
     .draw = [](Board& board) { DrawEllipse(board, 0); },
     .gallerySheet = 8,
     .steps = kEllipseByPointsSteps,
     .givenSteps = 2,
     .teachingStart = {1, 50},
     .data = &kEllipseData},
    {.kind = 9,
     .button = {9, QT_TRANSLATE_NOOP("lessons", "parábola - tang."), upperButton(248)},
     .chooser = {8, QT_TRANSLATE_NOOP("lessons", "   Parábola (por tangentes) "), 8},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawParabola(board, 1); },
     .gallerySheet = 9,
     .steps = kParabolaByTangentsSteps,
     .teachingStart = {75, 50},
     .data = &kParabolaData},
    {.kind = 10,
     .button = {10, QT_TRANSLATE_NOOP("lessons", "elipse por tang"), upperButton(296)},
     .chooser = {10, QT_TRANSLATE_NOOP("lessons", "   Elipse (por tangentes) "), 10},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawEllipse(board, 1); },
     .gallerySheet = 10,
     .steps = kEllipseByTangentsSteps,
     .givenSteps = 2,
     .teachingStart = {1, 50},
     .data = &kEllipseData},
    {.kind = 11,
     .button = {14, QT_TRANSLATE_NOOP("lessons", "hipérbola - tang."), lowerButton(344)},
     .chooser = {12, QT_TRANSLATE_NOOP("lessons", "   Hipérbola (por tangentes) "), 12},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = [](Board& board) { DrawHyperbola(board, 1); },
     .gallerySheet = 11,
     .steps = kHyperbolaByTangentsSteps,
     .givenSteps = 2,
     .teachingStart = {100, 50},
     .data = &kHyperbolaData},
    {.kind = 12,
     .button = {13, QT_TRANSLATE_NOOP("lessons", "hipérbola focos"), lowerButton(320)},
     .chooser = {11, QT_TRANSLATE_NOOP("lessons", "   Hipérbola (focos y diámetro)"), 11},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = [](Board& board) { DrawHyperbola(board, 0); },
     .gallerySheet = 12,
     .steps = kHyperbolaByPointsSteps,
     .givenSteps = 2,
     .teachingStart = {100, 50},
     .data = &kHyperbolaData},
    // The triangle is dragged on its panel over the drawing area, which
    // nothing draws on meanwhile; it has no row in the chooser.
    {.kind = kTriangleKind,
     .button = {15, QT_TRANSLATE_NOOP("lessons", "Triángulo"), lowerButton(380)},
     .chooser = {},
     .trackBars = {.trackBar1Max = 300,
                   .trackBar1Position = 100,
                   .trackBar2Max = 250,
                   .trackBar2Position = 40},
     .draw = nullptr,
     .gallerySheet = 13,
     .steps = kTriangleSteps,
     .teachingStart = {100, 40}},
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

QString LessonButton::text() const {
  return QCoreApplication::translate("lessons", caption);
}

QString ChooserEntry::shownText() const {
  return QCoreApplication::translate("lessons", text);
}

QString Lesson::name() const {
  return (inChooser() ? chooser.shownText() : button.text()).trimmed();
}

QString Lesson::step(std::size_t index) const {
  return index < steps.size() ? QCoreApplication::translate("steps", steps[index]) : QString();
}

namespace {

// "Elipse (por tangentes)" → "elipse-por-tangentes": letters without
// accents, lower case, one hyphen between words.
QString slugOf(const QString& name) {
  const QString plain = name.normalized(QString::NormalizationForm_D);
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

}  // namespace

QString Lesson::slug() const {
  return slugOf(QString::fromUtf8(inChooser() ? chooser.text : button.caption).trimmed());
}

QString Lesson::fileSlug() const {
  return slugOf(name());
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
