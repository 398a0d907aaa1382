// Data that make no hyperbola (its axis not shorter than its focal distance)
// in the real window: the figure is drawn as always and the note that says
// so stands over it on the screen and in the projector view, never in the
// figure; the printed page and both sheets say it, and the sheets' titles.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/lesson_sheets.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/projector_view.h"
#include "app/track_bar.h"
#include "constructions/lessons.h"
#include "graph/projector_colours.h"
#include "lesson/lesson_session.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace relation_note_qtest {

namespace {

const QString kNote = QStringLiteral(
    "Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)");

// The text of a PDF, every run of blanks and line ends one space.
QString pdfText(const QString& file) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
  if (!process.waitForFinished(20000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput())
      .normalized(QString::NormalizationForm_KC)
      .simplified();
}

// Where `a` and `b` differ: the bounding box of the differing pixels.
QRect differences(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  QRect box;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column)
      if ((x.pixel(column, row) & 0xFFFFFF) != (y.pixel(column, row) & 0xFFFFFF))
        box |= QRect(column, row, 1, 1);
  return box;
}

// The note's place: a wide box across the top of the area.
bool acrossTheTop(QRect box) {
  return !box.isEmpty() && box.bottom() < 80 && box.width() > 400;
}

QString text(QRect box) {
  return QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

}  // namespace

class RelationNoteTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::TForm1* form = nullptr;
  app::MainWindow* window = nullptr;
  QTemporaryDir dir;

  // The screen's drawing area (step by step off: the area's own picture).
  QImage onScreen() {
    return form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QImage area() {
    return form->areaImage().copy(lesson::kShownArea).convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }
  void cleanup() { shown.stop(); }

  // Over the figure on the screen only, across its top; nothing with data
  // that make a hyperbola. In the projector view too, enlarged with it.
  void theNoteStandsOverTheFigureOnTheScreenOnly_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("hyperbola from its foci") << 12;
    QTest::newRow("hyperbola by tangents") << 11;
  }
  void theNoteStandsOverTheFigureOnTheScreenOnly() {
    QFETCH(int, kind);
    QVERIFY(shown.pressButton(*constructions::LessonByKind(kind)));
    QCOMPARE(differences(onScreen(), area()), QRect());
    form->TrackBar1->setValue(30);
    QCOMPARE(form->session().brokenRelation(), kNote);
    const QRect note = differences(onScreen(), area());
    QVERIFY2(acrossTheTop(note), qPrintable(text(note)));
    // The figure that leaves the program is the area, with no note in it.
    QCOMPARE(form->session()
                 .figure()
                 .pixels.copy(lesson::kShownArea)
                 .convertToFormat(QImage::Format_RGB32),
             area());

    window->setProjecting(true);
    app::ProjectorView* view = window->projectorView();
    QVERIFY(view != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QRect figure = view->figureRect();
    const QImage projected =
        view->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(figure);
    const QImage shrunk =
        projected.scaled(lesson::kShownArea.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // (Enlarged, the box's soft edges may fall a pixel apart.)
    const QRect there = differences(shrunk, graph::ImageOnBlack(area()));
    QVERIFY2(acrossTheTop(there) && std::abs(there.left() - note.left()) <= 2 &&
                 std::abs(there.bottom() - note.bottom()) <= 2,
             qPrintable(text(there) + QStringLiteral(" against ") + text(note)));
    window->setProjecting(false);
    QTRY_VERIFY(window->projectorView() == nullptr);

    form->TrackBar1->setValue(100);
    QCOMPARE(differences(onScreen(), area()), QRect());
  }

  // The printed page says it over the figure; both sheets under their
  // headers and in their titles.
  void thePageAndTheSheetsSayIt() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(12)));
    form->TrackBar1->setValue(30);
    const QString page = dir.filePath("page.pdf");
    QVERIFY(
        app::PrintToPdf(page, form->session().figure(), form->session().printedPage()).isEmpty());
    QVERIFY2(pdfText(page).contains(kNote), qPrintable(pdfText(page)));

    const app::LessonSheets sheets = app::SheetsOf(form->session());
    QCOMPARE(sheets.note, kNote);
    for (const app::Sheet sheet : {app::Sheet::Steps, app::Sheet::Worksheet}) {
      QVERIFY(app::SheetTitle(sheet, sheets).endsWith(QStringLiteral(". ") + kNote));
      const QString file = dir.filePath(sheet == app::Sheet::Steps ? "steps.pdf" : "work.pdf");
      QVERIFY(app::WriteSheet(file, sheet, sheets).isEmpty());
      // On every page of the worksheet: the exercise's and the solution's.
      const QString text = pdfText(file);
      QCOMPARE(text.count(kNote), sheet == app::Sheet::Steps ? 1 : 2);
    }

    form->TrackBar1->setValue(100);
    QVERIFY(app::SheetsOf(form->session()).note.isEmpty());
    QVERIFY(form->session().printedPage().note.isEmpty());
  }
};

KORVELA_QTEST(RelationNoteTest)

}  // namespace relation_note_qtest

#include "relation_note_qtest.moc"
