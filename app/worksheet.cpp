// The student's worksheet. Page 1: lines for the name, class and date, the
// exercise's data, the figure of the data alone at true scale (the space the
// student constructs on) and the steps to follow, numbered. Page 2: the
// solution, the finished figure at the same scale with the explanation and
// the status line.
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <algorithm>

#include "app/figure_export.h"
#include "app/sheet_page.h"
#include "i18n/languages.h"

namespace app::sheet_page {

namespace {

QString worksheetName() {
  return QCoreApplication::translate("sheets", "Ficha del alumno");
}

// The figure's box at true scale, its top at `top`, centred on the page.
QRectF trueScaleBox(const Page& page, double top) {
  const double width = page.mm(kShownArea.width() * kWorksheetMillimetresPerPixel);
  const double height = page.mm(kShownArea.height() * kWorksheetMillimetresPerPixel);
  return QRectF((page.width() - width) / 2, top, width, height);
}

// A numbered item: its number in bold in a column of its own, the text
// wrapped beside it. Returns its height.
double paintItem(const Page& page, int number, const Text& text, double left, double top,
                 double width) {
  const double indent = page.mm(7);
  PaintText(page, Text{QStringLiteral("%1.").arg(number), text.font, text.colour, 9},
            QPointF(left, top), indent);
  return PaintText(page, text, QPointF(left + indent, top), width - indent);
}

std::vector<QRectF> paintExercise(const Page& page, const LessonSheets& sheets, double left,
                                  double right, double y) {
  QPainter& painter = page.painter();
  const double width = right - left;
  y = PaintStudentLines(painter, page.font(10), left, y, width, page.pt(1)) + page.mm(6);
  if (!sheets.data.empty()) {
    const QString label = QCoreApplication::translate("sheets", "Datos:");
    y += PaintText(page,
                   Text{QStringLiteral("%1 %2").arg(
                            label, DataText(sheets.data, kWorksheetMillimetresPerPixel)),
                        page.font(10), Qt::black, static_cast<int>(label.size())},
                   QPointF(left, y), width) +
         page.mm(1);
  }
  y += PaintNote(page, sheets.note, QPointF(left, y), width);
  y += PaintText(page,
                 Text{QCoreApplication::translate(
                          "sheets",
                          "Escala: 1 px = %1 mm. Imprímase a tamaño real (100 %), sin "
                          "ajustar a la página.")
                          .arg(i18n::CurrentLocale().toString(kWorksheetMillimetresPerPixel)),
                      page.font(8.5), Qt::darkGray},
                 QPointF(left, y), width) +
       page.mm(2.5);
  const QRectF box = trueScaleBox(page, y);
  // The given points carry the names the steps call them by (F1, F2, P),
  // which the finished figure writes only at its end, large enough to read.
  PaintFigureInBox(page, sheets.given, box, false,
                   kWorksheetLeastLabelMillimetres / kWorksheetMillimetresPerPixel);
  y = box.bottom() + page.mm(6);

  y += PaintText(page, Text{QCoreApplication::translate("sheets", "Pasos"), page.font(11, true)},
                 QPointF(left, y), width) +
       page.mm(1.5);
  const QFont itemFont = page.font(9.5);
  for (int step = 1; step <= sheets.captions.size(); ++step) {
    // The given steps are drawn already: the student starts after them.
    const bool given = step <= sheets.givenSteps;
    const Text item{given ? QCoreApplication::translate("sheets", "%1 (ya dibujado en la ficha)")
                                .arg(sheets.captions[step - 1])
                          : sheets.captions[step - 1],
                    itemFont, given ? QColor(Qt::darkGray) : QColor(Qt::black)};
    y += paintItem(page, step, item, left, y, width) + page.mm(1);
  }
  return {box};
}

std::vector<QRectF> paintSolution(const Page& page, const LessonSheets& sheets, double left,
                                  double right, double y) {
  const double width = right - left;
  y += PaintText(page, Text{QCoreApplication::translate("sheets", "Solución"), page.font(13, true)},
                 QPointF(left, y), width) +
       page.mm(3);
  const QRectF box = trueScaleBox(page, y);
  PaintFigureInBox(page, sheets.whole, box, false);
  y = box.bottom() + page.mm(6);
  for (const QString& paragraph : ExplanationParagraphs(sheets.explanation))
    y += PaintText(page, Text{paragraph, page.font(9.5)}, QPointF(left, y), width) + page.mm(2);
  if (!sheets.status.trimmed().isEmpty())
    PaintText(page, Text{sheets.status.trimmed(), page.font(9.5, true)},
              QPointF(left, y + page.mm(1.5)), width);
  return {box};
}

}  // namespace

std::vector<QRectF> PaintWorksheetPage(const Page& page, const LessonSheets& sheets, int index,
                                       int count) {
  // The text stands in the figure's column.
  const QRectF column = trueScaleBox(page, 0);
  const double left = column.left();
  const double right = column.right();
  const bool copy = !sheets.copy.isEmpty();
  if (copy)
    PaintFooter(page, left, right, worksheetName(), sheets.filePage, sheets.filePages);
  else
    PaintFooter(page, left, right, worksheetName(), index, count);
  double top = PaintHeader(page, left, right, page.mm(14), sheets.title,
                           copy ? sheets.copy : worksheetName(),
                           index == 0 ? QString() : DataText(sheets.data)) +
               page.mm(4);
  // The first page says it under the data.
  if (index > 0) top += PaintNote(page, sheets.note, QPointF(left, top), right - left);
  return index == 0 ? paintExercise(page, sheets, left, right, top)
                    : paintSolution(page, sheets, left, right, top);
}

}  // namespace app::sheet_page
