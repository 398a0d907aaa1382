#include "app/class_worksheets.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <exception>
#include <memory>
#include <optional>

#include "app/figure_export.h"
#include "app/lesson_sheets.h"
#include "app/whole_file.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "lesson/fresh_data.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace app {

namespace {

// A PDF of A4 pages with no margins of the writer's own, as the worksheet's
// (its figure keeps its true scale), written into memory.
class PdfPages {
 public:
  explicit PdfPages(const QString& title) : buffer_(&bytes_) {
    buffer_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&buffer_);
    pdf_->setResolution(1200);
    pdf_->setCreator(QStringLiteral("Korvela"));
    pdf_->setTitle(title);
    pdf_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const int dotsPerInch = pdf_->logicalDpiX();
    geometry_ = {pdf_->pageLayout().fullRectPixels(dotsPerInch).size(), dotsPerInch / 25.4};
  }

  // Page `index` of the worksheet of `sheets` as the next page.
  void paint(const LessonSheets& sheets, int index) {
    if (!painter_.isActive()) {
      if (!painter_.begin(pdf_.get())) return;
    } else {
      pdf_->newPage();
    }
    PaintSheetPage(painter_, geometry_, Sheet::Worksheet, sheets, index);
  }

  QByteArray finish() {
    if (painter_.isActive()) painter_.end();
    pdf_.reset();
    return bytes_;
  }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> pdf_;
  SheetGeometry geometry_;
  QPainter painter_;
};

// The writer dates the file by the clock: a fixed date in its place, of
// the same length (the cross-reference table's offsets stay right).
void FixCreationDate(QByteArray& pdf) {
  static constexpr char kField[] = "/CreationDate (D:";
  static constexpr char kFixed[] = "20000101000000";
  const qsizetype at = pdf.indexOf(kField);
  if (at < 0) return;
  const qsizetype from = at + qsizetype(sizeof kField) - 1;
  for (qsizetype i = 0; i < qsizetype(sizeof kFixed) - 1 && from + i < pdf.size(); ++i) {
    if (pdf[from + i] < '0' || pdf[from + i] > '9') break;
    pdf[from + i] = kFixed[i];
  }
}

// The writer lists the fonts it embeds in the order of a hash table, which
// Qt seeds at random in each run: seeded the same while the files are made,
// they come out in the same order.
class SameHashOrder {
 public:
  SameHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }
  ~SameHashOrder() { QHashSeed::resetRandomGlobalSeed(); }
  SameHashOrder(const SameHashOrder&) = delete;
  SameHashOrder& operator=(const SameHashOrder&) = delete;
};

}  // namespace

QString ClassCopyName(int student, int students, std::uint32_t seed) {
  return QCoreApplication::translate("sheets", "Ficha %1 de %2 · semilla %3")
      .arg(student)
      .arg(students)
      .arg(seed);
}

ClassWorksheets MakeClassWorksheets(const constructions::Lesson& lesson, int students,
                                    std::uint32_t seed, bool withKey) {
  ClassWorksheets made;
  if (lesson.data == nullptr || lesson.data->data.empty()) {
    made.error = QCoreApplication::translate(
                     "sheets", "%1 no tiene datos que cambiar: sus fichas serían todas iguales")
                     .arg(lesson.name());
    return made;
  }
  lesson::LessonSession session;
  lesson::Playback& playback = session.playback();
  std::optional<SameHashOrder> sameOrder;
  std::optional<PdfPages> sheets;
  std::optional<PdfPages> key;
  try {
    // As the window starts: the area bound, the title card drawn.
    session.bind();
    session.showIntro();
    playback.setOn(true);
    session.choose(lesson);
    made.data = lesson::FreshData(session, lesson, seed, students);
    if (static_cast<int>(made.data.size()) < students) {
      made.error = QCoreApplication::translate(
                       "sheets", "%1 no da %2 fichas distintas que quepan en el área (solo %3)")
                       .arg(lesson.name())
                       .arg(students)
                       .arg(made.data.size());
      made.data.clear();
      return made;
    }
    sameOrder.emplace();
    const QString title =
        QCoreApplication::translate("sheets", "Fichas para la clase: %1 (semilla %2)")
            .arg(lesson.name())
            .arg(seed);
    sheets.emplace(title);
    if (withKey)
      key.emplace(QCoreApplication::translate("sheets", "Soluciones: %1 (semilla %2)")
                      .arg(lesson.name())
                      .arg(seed));
    const lesson::LessonSession::Positions sides{lesson.teachingStart.first,
                                                 lesson.teachingStart.second};
    for (int student = 0; student < students; ++student) {
      session.setData(made.data[static_cast<std::size_t>(student)], sides);
      playback.last();
      // The figures point into the session's recording: painted before the
      // next data redraw it.
      LessonSheets copy = SheetsOf(session);
      copy.copy = ClassCopyName(student + 1, students, seed);
      copy.filePage = student;
      copy.filePages = students;
      sheets->paint(copy, 0);
      if (key) key->paint(copy, 1);
    }
  } catch (const std::exception& error) {
    made.error = QString::fromLocal8Bit(error.what());
    made.data.clear();
    return made;
  }
  made.sheets = sheets->finish();
  FixCreationDate(made.sheets);
  if (key) {
    made.key = key->finish();
    FixCreationDate(made.key);
  }
  if (made.sheets.isEmpty() || (withKey && made.key.isEmpty()))
    made.error = QCoreApplication::translate("sheets", "No se pudo hacer la hoja en PDF");
  return made;
}

QString WriteClassWorksheets(const QString& file, const QString& keyFile,
                             const constructions::Lesson& lesson, int students,
                             std::uint32_t seed) {
  for (const QString& name : {file, keyFile})
    if (!name.isEmpty() && FormatOfFile(name) != FigureFormat::Pdf)
      return QCoreApplication::translate("sheets", "%1: las hojas se escriben en PDF (.pdf)")
          .arg(name);
  const ClassWorksheets made = MakeClassWorksheets(lesson, students, seed, !keyFile.isEmpty());
  if (!made.error.isEmpty()) return made.error;
  if (QString error = WriteWholeFile(file, made.sheets); !error.isEmpty()) return error;
  return keyFile.isEmpty() ? QString() : WriteWholeFile(keyFile, made.key);
}

}  // namespace app
