/*
 * Takes what the sheets say and show out of a lesson session once, into a LessonSheets; counting,
 * painting and titling the pages then work from that value and no longer need the session.
 * PaintSheet walks the pages of a device and PaintSheetPage hands each to the layouts in
 * sheet_page. WriteSheet runs the same painting into memory before it passes the bytes on to be
 * written.
 */
#include "app/lesson_sheets.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "app/figure_export.h"
#include "app/sheet_page.h"
#include "app/whole_file.h"
#include "constructions/lessons.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace app {

// The triangle is ready once it is shown; another lesson needs a current recording of its own
// kind, so one left by a different lesson does not count.
bool SheetsAvailable(const lesson::LessonSession& session) {
  const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
  if (lesson == nullptr || lesson->steps.empty()) return false;
  if (lesson->kind == constructions::kTriangleKind) return session.triangleShown();
  const lesson::Playback& playback = session.playback();
  return playback.kind() == lesson->kind && playback.recordingCurrent();
}

LessonSheets SheetsOf(const lesson::LessonSession& session) {
  LessonSheets sheets;
  sheets.title = session.lessonName();
  sheets.data = session.data();
  const lesson::PrintedPage page = session.printedPage();
  sheets.explanation = page.explanation;
  sheets.status = page.status;
  sheets.note = page.note;
  const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
  // With no such lesson the texts stay but the frames are empty, which SheetPageCount still counts
  // as one step page.
  if (lesson == nullptr) return sheets;
  const lesson::Playback& playback = session.playback();
  const int steps = static_cast<int>(lesson->steps.size());
  // Steps count from 1 and the lists from 0: captions[0] and frames[0] both belong to step 1, and
  // the two must stay in step.
  for (int step = 1; step <= steps; ++step) {
    sheets.captions << playback.stepCaption(step);
    sheets.frames.push_back(session.figureAtStep(step));
  }
  // Kept within the lesson: 5 given steps in a lesson of 3 become 3, so no figure past the last
  // step is asked for.
  sheets.givenSteps = std::min(lesson->givenSteps, steps);
  sheets.given = session.figureAtStep(sheets.givenSteps);
  sheets.whole = session.figureAtStep(steps);
  return sheets;
}

int SheetPageCount(Sheet sheet, const LessonSheets& sheets) {
  if (sheet == Sheet::Worksheet) return 2;
  const int steps = static_cast<int>(sheets.frames.size());
  // Rounds up: 6 frames give 11 / 6 = 1 page, 7 give 12 / 6 = 2; none give 0, raised to 1.
  return std::max(1, (steps + kStepsPerPage - 1) / kStepsPerPage);
}

// At 254 dots per inch a millimetre is 10 dots and the page 2100 by 2970.
SheetGeometry A4Sheet(double dotsPerInch) {
  const double dotsPerMm = dotsPerInch / 25.4;
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  return {a4 * dotsPerMm, dotsPerMm};
}

std::vector<QRectF> PaintSheetPage(QPainter& painter, const SheetGeometry& geometry, Sheet sheet,
                                   const LessonSheets& sheets, int index) {
  // The hints set here are undone at the end, since PaintSheet uses one painter for all its pages.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const sheet_page::Page page(painter, geometry);
  const int count = SheetPageCount(sheet, sheets);
  std::vector<QRectF> boxes = sheet == Sheet::Steps
                                  ? sheet_page::PaintStepSheetPage(page, sheets, index, count)
                                  : sheet_page::PaintWorksheetPage(page, sheets, index, count);
  painter.restore();
  return boxes;
}

void PaintSheet(QPagedPaintDevice& device, Sheet sheet, const LessonSheets& sheets) {
  const int dotsPerInch = device.logicalDpiX();
  // The full sheet, margins included, so that positions count from the paper's corner.
  const QRectF paper = device.pageLayout().fullRectPixels(dotsPerInch);
  const SheetGeometry geometry{paper.size(), dotsPerInch / 25.4};
  QPainter painter;
  if (!painter.begin(&device)) return;
  for (int index = 0; index < SheetPageCount(sheet, sheets); ++index) {
    // The device starts on its first page; a call before page 0 would leave a blank one in front.
    if (index > 0) device.newPage();
    PaintSheetPage(painter, geometry, sheet, sheets, index);
  }
  painter.end();
}

QString SheetTitle(Sheet sheet, const LessonSheets& sheets) {
  const QString title =
      (sheet == Sheet::Steps ? QCoreApplication::translate("sheets", "Hoja de pasos: %1")
                             : QCoreApplication::translate("sheets", "Ficha del alumno: %1"))
          .arg(sheets.title.trimmed());
  return sheets.note.isEmpty() ? title : title + QStringLiteral(". ") + sheets.note;
}

QString WriteSheet(const QString& file, Sheet sheet, const LessonSheets& sheets) {
  if (FormatOfFile(file) != FigureFormat::Pdf)
    return QCoreApplication::translate("sheets", "%1: las hojas se escriben en PDF (.pdf)")
        .arg(file);
  // The inner block ends the writer, then its buffer, before the bytes are examined.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // PaintSheet reads this back as the device's dots per inch: some 47.2 dots to a millimetre.
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("Korvela"));
    pdf.setTitle(SheetTitle(sheet, sheets));
    // A4 exactly, with no margins of the writer's own: the sheet keeps its
    // own, and the worksheet's figure its true scale.
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    PaintSheet(pdf, sheet, sheets);
  }
  if (bytes.isEmpty())
    return QCoreApplication::translate("sheets", "No se pudo hacer la hoja en PDF");
  return WriteWholeFile(file, bytes);
}

}  // namespace app
