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

// By kind. The chooser lists the parabola by tangents before the ellipse
// from its foci, and the hyperbola from its foci before the one by tangents.
constexpr std::array<Lesson, 13> kLessons{{
    {.kind = 1,
     .button = {1, u"propiedades", upperButton(80)},
     .chooser = {1, u"   teoremas ", 1},
     .trackBars = {.trackBar1Max = 16},
     .draw = &DrawProperties,
     .gallerySheet = 1},
    {.kind = 2,
     .button = {2, u"envolvente", upperButton(104)},
     .chooser = {2, u"   envolvente ", 2},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawInvolute,
     .gallerySheet = 2},
    {.kind = 3,
     .button = {5, u"Ejerc.1", upperButton(128)},
     .chooser = {3, u"   C. tang. a una recta por P ", 3},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = &DrawExercise1,
     .gallerySheet = 3},
    {.kind = 4,
     .button = {6, u"Ejerc.2", upperButton(152)},
     .chooser = {4, u"   C. tang. a O y R por T ", 4},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExercise2,
     .gallerySheet = 4},
    {.kind = 5,
     .button = {4, u"Ejerc.3", upperButton(176)},
     .chooser = {5, u"   C. de radio R tang. a O y R", 5},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExercise3,
     .gallerySheet = 5},
    {.kind = 6,
     .button = {3, u"Tang.Exteriores", upperButton(200)},
     .chooser = {6, u"   Tangentes exteriores ", 6},
     .trackBars = {.trackBar1Max = 150},
     .draw = &DrawExteriorTangents,
     .gallerySheet = 6},
    {.kind = 7,
     .button = {7, u"parábola foco-dir", upperButton(224)},
     .chooser = {7, u"   Parábola (foco y directriz) ", 7},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawParabola(board, 0); },
     .gallerySheet = 7},
    {.kind = 8,
     .button = {8, u"elipse 2a.2c", upperButton(272)},
     .chooser = {9, u"   Elipse (focos y diámetro M)", 9},
     .trackBars = {.trackBar1Max = 180, .trackBar2Max = 80},
     .draw = [](Board& board) { DrawEllipse(board, 0); },
     .gallerySheet = 8},
    {.kind = 9,
     .button = {9, u"parábola - tang.", upperButton(248)},
     .chooser = {8, u"   Parábola (por tangentes) ", 8},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawParabola(board, 1); },
     .gallerySheet = 9},
    {.kind = 10,
     .button = {10, u"elipse por tang", upperButton(296)},
     .chooser = {10, u"   Elipse (por tangentes) ", 10},
     .trackBars = {.trackBar1Max = 150},
     .draw = [](Board& board) { DrawEllipse(board, 1); },
     .gallerySheet = 10},
    {.kind = 11,
     .button = {14, u"hipérbola - tang.", lowerButton(344)},
     .chooser = {12, u"   Hipérbola (por tangentes) ", 12},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = [](Board& board) { DrawHyperbola(board, 1); },
     .gallerySheet = 11},
    {.kind = 12,
     .button = {13, u"hipérbola focos", lowerButton(320)},
     .chooser = {11, u"   Hipérbola (focos y diámetro)", 11},
     .trackBars = {.trackBar1Max = 150, .trackBar1Position = 100},
     .draw = [](Board& board) { DrawHyperbola(board, 0); },
     .gallerySheet = 12},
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
     .gallerySheet = 13},
}};

// Lessons() and LessonByKind() index the table by kind.
static_assert(
    [] {
      for (std::size_t i = 0; i < kLessons.size(); ++i)
        if (kLessons[i].kind != static_cast<std::int32_t>(i + 1)) return false;
      return true;
    }(),
    "the lessons stand in the order of their kinds");

}  // namespace

QString LessonButton::objectName() const {
  return QStringLiteral("Button%1").arg(number);
}

QString Lesson::name() const {
  return (inChooser() ? chooser.text : button.caption).trimmed().toString();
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
