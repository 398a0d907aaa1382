#pragma once
// A lesson on paper for the classroom, two sheets on A4 made from the
// lesson's session:
// - the step sheet ("Hoja de pasos"): every teaching step's frame, in
//   vectors on white, what the step adds made to stand out, and its caption
//   under it, six steps to a page;
// - the student's worksheet ("Ficha del alumno"): lines for the name, class
//   and date, the exercise's data drawn alone at true scale (one pixel of
//   the area a stated length on paper) for the student to construct on, the
//   steps to follow; on its second page the solution, the finished figure
//   with the explanation and the status line.
// Printed through the print preview, or written as PDF whole or not at all.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

#include "constructions/handles.h"
#include "lesson/figure.h"

class QPagedPaintDevice;
class QPainter;

namespace lesson {
class LessonSession;
}  // namespace lesson

namespace app {

// The worksheet's scale: one pixel of the drawing area is this many
// millimetres on paper (the 553-pixel area, 165.9 mm, fits A4's width with
// margins of 22 mm).
inline constexpr double kWorksheetMillimetresPerPixel = 0.3;
// On the worksheet's first page the given points carry their labels, each
// line of them at least this high on the paper (type of some 9 points).
inline constexpr double kWorksheetLeastLabelMillimetres = 3.5;

// What the sheets say and show, read from a session at once.
struct LessonSheets {
  QString title;                           // the lesson's name
  std::vector<constructions::Datum> data;  // its data, none for the triangle
  QStringList captions;                    // steps 1..N
  std::vector<lesson::Figure> frames;      // the figure up to steps 1..N
  int givenSteps = 0;                      // the steps the worksheet gives drawn
  lesson::Figure given;                    // the figure up to them
  lesson::Figure whole;                    // the finished figure
  QStringList explanation;
  QString status;
  // The relation the data break ("Con estos datos no hay hipérbola: …"),
  // or empty: said under the header of every page.
  QString note;
  // One student's copy among a class's worksheets, each with data of its
  // own: "Ficha 7 de 30 · semilla 2026" heads its pages in place of the
  // sheet's name, and the footer numbers the page in its file
  // (`filePage` from 0 of `filePages`). Empty for the lesson's one
  // worksheet.
  QString copy;
  int filePage = 0;
  int filePages = 0;
};

// Whether the session shows a lesson whose sheets can be made: a
// construction just drawn, or the triangle on its panel.
[[nodiscard]] bool SheetsAvailable(const lesson::LessonSession& session);
// The sheets of the lesson the session shows (SheetsAvailable first).
[[nodiscard]] LessonSheets SheetsOf(const lesson::LessonSession& session);

enum class Sheet { Steps, Worksheet };

// The pages of a sheet: the step sheet six steps to a page, the worksheet
// two.
inline constexpr int kStepsPerPage = 6;
[[nodiscard]] int SheetPageCount(Sheet sheet, const LessonSheets& sheets);

// A page as a paint device holds it: the paper's size in the device's units
// (its origin at the paper's corner) and how many of them make a millimetre.
struct SheetGeometry {
  QSizeF paper;
  double dotsPerMm = 0;
};
// The geometry of an A4 page on a device whose `dotsPerInch` units make an
// inch.
[[nodiscard]] SheetGeometry A4Sheet(double dotsPerInch);

// Paints page `index` (from 0) of `sheet` on `painter`; returns where each
// figure of the page stands, in the device's units.
std::vector<QRectF> PaintSheetPage(QPainter& painter, const SheetGeometry& geometry, Sheet sheet,
                                   const LessonSheets& sheets, int index);
// Paints every page of `sheet` on `device` (a PDF writer with no margins, a
// printer set to print the full page): A4 portrait, exactly.
void PaintSheet(QPagedPaintDevice& device, Sheet sheet, const LessonSheets& sheets);
// The sheet's title in a document's properties and in its window:
// "Hoja de pasos: Elipse (focos y diámetro M)", and what the data break
// when they break a relation the figure needs.
[[nodiscard]] QString SheetTitle(Sheet sheet, const LessonSheets& sheets);
// Writes the sheet as a PDF file, whole or not at all. Returns an error
// message in Spanish, empty when written.
[[nodiscard]] QString WriteSheet(const QString& file, Sheet sheet, const LessonSheets& sheets);

}  // namespace app
