#pragma once
// What the step sheet and the worksheet share on their pages: lengths in
// millimetres and type in points turned into the device's units, blocks of
// text wrapped at the spaces between words (never hyphenated), the header
// with the lesson's title, the footer with the page's number, and a figure
// in vectors on white in a thin box.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

#include "app/lesson_sheets.h"

class QPainter;

namespace app::sheet_page {

class Page {
 public:
  Page(QPainter& painter, const SheetGeometry& geometry) : painter_(painter), geometry_(geometry) {}

  [[nodiscard]] QPainter& painter() const { return painter_; }
  [[nodiscard]] double width() const { return geometry_.paper.width(); }
  [[nodiscard]] double height() const { return geometry_.paper.height(); }
  [[nodiscard]] double mm(double length) const { return length * geometry_.dotsPerMm; }
  [[nodiscard]] double pt(double points) const { return mm(points * 25.4 / 72.0); }
  // DejaVu Sans, as the printed page has it, at `points`.
  [[nodiscard]] QFont font(double points, bool bold = false, bool italic = false) const;
  // The height of a line of `font`.
  [[nodiscard]] double lineHeight(const QFont& font) const;

 private:
  QPainter& painter_;
  SheetGeometry geometry_;
};

// A block of text.
struct Text {
  QString words;
  QFont font;
  QColor colour = Qt::black;
  int boldLength = 0;  // the first characters in bold
};
// The height `text` takes wrapped to `width`.
[[nodiscard]] double TextHeight(const Page& page, const Text& text, double width);
// Paints `text` wrapped to `width` from `topLeft`; returns its height.
double PaintText(const Page& page, const Text& text, QPointF topLeft, double width);

// The header between `left` and `right` from `top`: the title (wrapped if
// long), the sheet's name at the right in grey, the data under them, and a
// rule. Returns the height below it.
double PaintHeader(const Page& page, double left, double right, double top, const QString& title,
                   const QString& sheetName, const QString& data);
// The relation the data break (`note`), in bold from `topLeft` across
// `width`, with the room after it; nothing (0) when there is none. Returns
// the height it takes.
double PaintNote(const Page& page, const QString& note, QPointF topLeft, double width);
// The footer above the bottom margin: a rule, "Korvela · NAME" at the left
// and "página i de n" at the right. Returns its top.
double PaintFooter(const Page& page, double left, double right, const QString& sheetName, int index,
                   int count);

// The figure in vectors on white filling `box` (the shown area's shape);
// the highlight of the step it shows over it when `highlight`; with
// `leastLabelPixels`, the labels the finished figure writes later beside
// the points it shows, each at least that high (in the area's pixels); a
// thin grey frame around it.
void PaintFigureInBox(const Page& page, const lesson::Figure& figure, QRectF box, bool highlight,
                      double leastLabelPixels = 0);

// The data as the status line names them, with their unit: "Diámetro
// mayor 204 px, Distancia focal 136 px"; with `millimetresPerPixel`, each
// also in millimetres on paper ("204 px (61,2 mm)").
[[nodiscard]] QString DataText(const std::vector<constructions::Datum>& data,
                               double millimetresPerPixel = 0);

// The pages of each sheet (step_sheet.cpp, worksheet.cpp): page `index`
// of `count`; each returns where its figures stand.
std::vector<QRectF> PaintStepSheetPage(const Page& page, const LessonSheets& sheets, int index,
                                       int count);
std::vector<QRectF> PaintWorksheetPage(const Page& page, const LessonSheets& sheets, int index,
                                       int count);

}  // namespace app::sheet_page
