/*
 * Exports a class file as a command asks: one exercise as an animation, a sheet or a figure, or
 * all exercises as a single PDF. RunClassExport reads the class, opens it in a document that
 * drives one session, checks the exercises wanted and then writes. goToExercise changes what that
 * shared session shows, so it must come before each reading of the session's figure, sheets or
 * broken relation.
 */
#include "app/class_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <exception>

#include "app/animation_export.h"
#include "app/class_file_io.h"
#include "app/figure_export.h"
#include "app/lesson_sheets.h"
#include "app/whole_file.h"
#include "graph/fonts.h"
#include "lesson/document.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace app {

namespace {

// Every exercise's pages, one after another, in one PDF.
QString WriteClassPdf(const QString& file, const ExportRequest& request,
                      lesson::LessonDocument& document) {
  lesson::LessonSession& session = document.session();
  QByteArray bytes;
  {
    // The PDF is built in memory, and the block ends the writer and its buffer before bytes is
    // looked at.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("Korvela"));
    pdf.setTitle(QFileInfo(request.classFile).completeBaseName());
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // SheetGeometry gets dots per millimetre: 1200 dots an inch over 25.4 is about 47.2, so 10 mm
    // are some 472 dots.
    const int dotsPerInch = pdf.logicalDpiX();
    const QRectF paper = pdf.pageLayout().fullRectPixels(dotsPerInch);
    const SheetGeometry geometry{paper.size(), dotsPerInch / 25.4};
    QPainter painter;
    if (!painter.begin(&pdf))
      return QCoreApplication::translate("command line", "No se pudo escribir la clase en PDF");
    // The writer begins with a page open, so newPage comes before every page but the very first.
    // The flag runs on across exercises: two exercises of 2 pages each call newPage three times.
    bool first = true;
    const int count = static_cast<int>(document.classFile().exercises.size());
    for (int k = 0; k < count; ++k) {
      document.goToExercise(k);
      if (request.sheet) {
        const LessonSheets sheets = SheetsOf(session);
        for (int index = 0; index < SheetPageCount(*request.sheet, sheets); ++index) {
          if (!first) pdf.newPage();
          first = false;
          PaintSheetPage(painter, geometry, *request.sheet, sheets, index);
        }
      } else {
        if (!first) pdf.newPage();
        first = false;
        PaintPrintedPage(painter, pdf.pageLayout().paintRectPixels(pdf.resolution()),
                         session.figure(), session.printedPage());
      }
    }
    painter.end();
  }
  if (bytes.isEmpty())
    return QCoreApplication::translate("command line", "No se pudo escribir la clase en PDF");
  return WriteWholeFile(file, bytes);
}

}  // namespace

// Returns 0 when the file is written, 2 when the class has problems or lacks the exercise asked
// for, and 1 when an exercise's data are refused or the work fails later.
int RunClassExport(const ExportRequest& request) {
  const lesson::ClassReading reading = ReadClassFile(request.classFile);
  // Whole or nothing: a class with an exercise left out is not written.
  if (!reading.file || !reading.problems.isEmpty()) {
    for (const QString& problem : reading.problems) PrintError(problem);
    return 2;
  }
  const int count = static_cast<int>(reading.file->exercises.size());
  if (count == 0 || (request.exercise && *request.exercise > count)) {
    ReportBadRequest(
        QCoreApplication::translate("command line", "--exercise %1: la clase tiene %2 ejercicios")
            .arg(request.exercise.value_or(1))
            .arg(count));
    return 2;
  }
  graph::installFontSubstitutions();
  lesson::LessonSession session;
  lesson::LessonDocument document(session);
  QString error;
  try {
    // As the window starts: the area bound, the title card drawn.
    session.bind();
    session.showIntro();
    session.playback().setOn(true);
    document.openClass(*reading.file);
    // Data that make no figure of what their lesson names are not written
    // as if they did, unless asked.
    const int from = request.exercise ? *request.exercise - 1 : 0;
    // The request counts exercises from 1, the loop from 0: exercise 3 gives from 2 and to 3, a
    // single pass.
    const int to = request.exercise ? *request.exercise : count;
    // Every exercise wanted is checked before anything is written, so a fifth one that breaks its
    // relation leaves no PDF of the first four. The first one found ends the run.
    for (int k = from; k < to; ++k) {
      document.goToExercise(k);
      if (const QString broken = session.brokenRelation(); !broken.isEmpty() && !request.force) {
        PrintError(
            QCoreApplication::translate("command line", "ejercicio %1: %2").arg(k + 1).arg(broken));
        return 1;
      }
    }
    if (request.exercise) {
      document.goToExercise(*request.exercise - 1);
      // An animation goes before a sheet when both are asked for; the plain figure is what
      // remains.
      error = request.animation
                  ? WriteAnimation(request.file, session,
                                   {request.white, request.scale, request.speed, request.captions})
              : request.sheet ? WriteSheet(request.file, *request.sheet, SheetsOf(session))
                              : WriteFigure(request.file, session.figure(),
                                            {request.white, request.scale}, session.figureTitle());
    } else {
      error = WriteClassPdf(request.file, request, document);
    }
  } catch (const std::exception& failure) {
    PrintError(QString::fromLocal8Bit(failure.what()));
    return 1;
  }
  if (!error.isEmpty()) {
    PrintError(error);
    return 1;
  }
  return 0;
}

}  // namespace app
