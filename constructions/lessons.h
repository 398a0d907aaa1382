#pragma once
// The program's thirteen lessons. Each is one registration in its own
// construction's file (kEllipseByPointsLesson in ellipse.cpp…): the number
// the window knows it by (its ExerciseKind), its button in the window's
// column, its row in the chooser and its key in the menu, the track-bar
// ranges it sets, the construction that draws it, its teaching steps, its
// data with their relations, its handles, its teaching start and the
// gallery sheet that shows it solved by hand. The window, its chooser and
// menu, the command line's help, the handles, the gallery and the tests'
// model of the window all read the registrations, listed here by kind.

#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "constructions/handles.h"

namespace constructions {

class Board;
struct LessonDataSpec;

// The first lesson, the properties figure, and the last, the triangle on its
// own panel, which no construction draws.
inline constexpr std::int32_t kPropertiesKind = 1;
inline constexpr std::int32_t kTriangleKind = 13;

// The button column's upper run, and its lower one (from the hyperbolas
// on), a pixel to the right and narrower: a button's rectangle from its top.
constexpr QRect UpperButton(int top) {
  return {6, top, 90, 24};
}
constexpr QRect LowerButton(int top) {
  return {8, top, 89, 24};
}

// A lesson's button in the window.
struct LessonButton {
  int number = 0;            // the object name is "Button<number>"
  const char* caption = "";  // in Spanish, UTF-8
  QRect geometry;

  [[nodiscard]] QString objectName() const;
  // The caption in the language in force.
  [[nodiscard]] QString text() const;
};

// A lesson's row in the chooser.
struct ChooserEntry {
  int row = 0;            // 1 to 12 from the top, as the list reports it; 0: no row
  const char* text = "";  // in Spanish (UTF-8), exactly as the list shows it, blanks included
  int iconCell = 0;       // the cell of the icon strip shown at its left, 1 the leftmost

  // The text in the language in force.
  [[nodiscard]] QString shownText() const;
};

// What choosing a lesson sets on the track bars, in this order; -1 leaves a
// value as it is.
struct TrackBarSettings {
  int trackBar1Max = -1;
  int trackBar1Position = -1;
  int trackBar2Max = -1;
  int trackBar2Position = -1;
};

struct Lesson {
  std::int32_t kind = 0;  // 1 to 12 the constructions, 13 the triangle
  LessonButton button;
  ChooserEntry chooser;
  TrackBarSettings trackBars;
  // Draws the lesson's construction (its routine, in its mode) on the
  // drawing layer; nullptr for a lesson that draws nothing there.
  void (*draw)(Board& board) = nullptr;
  int gallerySheet = 0;  // the gallery's sheet, 1 the first (TabSheet<n>)
  // The construction's teaching steps in order, each a short sentence that
  // says what the step draws (and why, where it matters). The construction
  // marks the start of each one (graph::MarkStep) as it draws.
  // In Spanish (UTF-8); step() gives one in the language in force.
  std::span<const char* const> steps;
  // How many of those steps draw what the exercise gives (the axes and the
  // foci, a given circle, the point and the line): the student's worksheet
  // prints the figure up to that step and leaves the rest to be
  // constructed on it.
  int givenSteps = 1;
  // Where a teacher starts the lesson from ("Datos de partida"): the two
  // track bars' positions, each figure whole and readable there. The
  // lesson's button keeps the positions the bars have.
  struct StartPositions {
    int first = 0;
    int second = 0;
  };
  StartPositions teachingStart;
  // The data it is drawn from, with their keys, extents and relations
  // (constructions/lesson_data.h); nullptr for the triangle.
  const LessonDataSpec* data = nullptr;
  // What can be taken hold of in the figure at positions (p1, p2), and the
  // data there as the status line shows them (constructions/handles.h);
  // nullptr for a lesson with neither.
  std::vector<Handle> (*handles)(int p1, int p2) = nullptr;
  std::vector<Datum> (*dataAt)(int p1, int p2) = nullptr;
  // The relation the data at (p1, p2) break, said; nullptr for a lesson
  // whose bars cannot break one.
  QString (*brokenAt)(int p1, int p2) = nullptr;
  // The handles that move one datum by the figure's geometry
  // (constructions::DragHandle); nullptr where every handle goes through
  // its bars' settings.
  std::optional<DraggedData> (*drag)(QStringView name, int p1, int p2,
                                     const std::vector<int>& values, QPointF point) = nullptr;
  // Its key in the "Lección" menu, as QKeySequence's portable text
  // ("Ctrl+9").
  const char* menuKey = "";

  [[nodiscard]] bool inChooser() const { return chooser.row > 0; }
  // The lesson's name for menus and captions: its chooser entry without the
  // surrounding blanks; a lesson with no entry (the triangle) goes by its
  // button's caption.
  [[nodiscard]] QString name() const;
  // Step `index` (0 the first teaching step) in the language in force.
  [[nodiscard]] QString step(std::size_t index) const;
  // The Spanish name as a command-line word: "elipse-por-tangentes" (the
  // same in every language).
  [[nodiscard]] QString slug() const;
  // The name in the language in force as a file name: "el-lipse-per-tangents".
  [[nodiscard]] QString fileSlug() const;
};

// Every lesson, by kind: Lessons()[k - 1] is kind k.
[[nodiscard]] std::span<const Lesson> Lessons();

// The lesson of a kind, or nullptr for a kind that names none (0, before any
// choice).
[[nodiscard]] const Lesson* LessonByKind(std::int32_t kind);

// The lesson of a button, by the button's object name ("Button8"), or
// nullptr for a button that belongs to no lesson.
[[nodiscard]] const Lesson* LessonByButton(QStringView objectName);

// The lesson of a slug ("elipse-por-tangentes"), or nullptr.
[[nodiscard]] const Lesson* LessonBySlug(QStringView slug);

// The lessons in the chooser, top row first.
[[nodiscard]] const std::vector<const Lesson*>& ChooserLessons();

}  // namespace constructions
