// The lesson on paper: the step sheet has a page for every six steps, each
// frame the figure at its step with its highlight and the step's caption
// under it; the worksheet's first page draws the given data alone (no
// drawing of a later step) at true scale on an A4 page, with the steps to
// follow, and its second the solution; both name the lesson and its data on
// the page. From the window, the Figura menu opens each in a print preview.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/lesson_sheets.h"
#include "app/main_window.h"
#include "app/triangle_panel.h"
#include "constructions/lessons.h"
#include "app/triangle_shape.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "lesson/step_highlight.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace lesson_sheets_qtest {

using app::LessonSheets;
using app::Sheet;

namespace {

// The text of a PDF in the order it was drawn (a caption's lines one after
// the other), every run of blanks and line ends one space, ligatures and
// spacing accents as their letters.
QString pdfText(const QString& file) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
  if (!process.waitForFinished(20000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput())
      .normalized(QString::NormalizationForm_KC)
      .simplified();
}

QString comparable(const QString& text) {
  return text.normalized(QString::NormalizationForm_KC).simplified();
}

// pdfinfo's answer for one field ("Pages", "Page size").
QString pdfInfo(const QString& file, const QString& field) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {file});
  if (!process.waitForFinished(20000)) return {};
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                QRegularExpression::MultilineOption);
  return line.match(out).captured(1).trimmed();
}

// A page painted at `dotsPerInch` on white, and where its figures stand.
struct PaintedPage {
  QImage image;
  std::vector<QRectF> boxes;
};
PaintedPage paintPage(Sheet sheet, const LessonSheets& sheets, int index, double dotsPerInch) {
  const app::SheetGeometry geometry = app::A4Sheet(dotsPerInch);
  PaintedPage page;
  page.image = QImage(geometry.paper.toSize(), QImage::Format_RGB32);
  page.image.fill(Qt::white);
  QPainter painter(&page.image);
  page.boxes = app::PaintSheetPage(painter, geometry, sheet, sheets, index);
  return page;
}

// `figure` painted by itself into `box` of a white page the size of
// `like`, as a sheet paints its figures (with the step's highlight when
// `highlight`, with the labels ahead at least `leastLabelPixels` high when
// given, as the worksheet's first page).
QImage figureAlone(const QImage& like, QRectF box, const lesson::Figure& figure, bool highlight,
                   double leastLabelPixels = 0) {
  QImage image(like.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(box.topLeft());
  const double scale = box.width() / app::kShownArea.width();
  painter.scale(scale, scale);
  app::PaintFigureVectors(painter, figure, true);
  if (highlight) {
    painter.setClipRect(app::kShownArea);
    lesson::PaintStepHighlight(painter, figure, true);
  }
  if (leastLabelPixels > 0) {
    painter.setClipRect(app::kShownArea);
    lesson::PaintLabelsAhead(painter, figure, true, leastLabelPixels);
  }
  return image;
}

// Whether the inside of `box` (its frame left out) is the same drawing in
// both: no pixel further apart than a glyph's edge antialiased another way
// (the raster engine draws a transformed glyph from its cache or as a path,
// as the painter's history has it) in more than a handful of places. A
// drawing of another step differs in whole lines.
bool sameInside(const QImage& a, const QImage& b, QRectF box) {
  const QRect inside = box.toAlignedRect().adjusted(3, 3, -3, -3);
  int apart = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
      if (most > 48) ++apart;
    }
  return apart <= 8;
}

// The pixels of the screen's highlight colour.
int orangePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += (image.pixel(x, y) | 0xFF000000u) == lesson::kHighlightOnBlack;
  return count;
}

// The longest run of dark pixels along a row of `image`.
int longestDarkRun(const QImage& image) {
  int longest = 0;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = qGray(image.pixel(x, y)) < 200 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

const constructions::Lesson& lessonOf(int kind) {
  return *constructions::LessonByKind(kind);
}

}  // namespace

class LessonSheetsTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::TForm1* form = nullptr;
  app::MainWindow* window = nullptr;
  QTemporaryDir dir;

  lesson::LessonSession& session() { return form->session(); }

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }

  void cleanup() {
    window->setLanguage(QStringLiteral("es"));
    shown.stop();
  }

  void everyLesson_data() {
    QTest::addColumn<int>("kind");
    for (const constructions::Lesson& lesson : constructions::Lessons())
      QTest::addRow("%s", qPrintable(lesson.slug())) << lesson.kind;
  }

  // Both sheets as PDF: A4, their pages, and on them the lesson's name, its
  // data as the exported figure's title gives them, every step's caption
  // and the page numbers; the worksheet also the student's lines, the scale,
  // the solution with the explanation and the status line.
  void everyLesson() {
    QFETCH(int, kind);
    QVERIFY(shown.pressButton(lessonOf(kind)));
    QVERIFY(app::SheetsAvailable(session()));
    const LessonSheets sheets = app::SheetsOf(session());
    const int steps = static_cast<int>(lessonOf(kind).steps.size());
    QCOMPARE(sheets.captions.size(), steps);
    const QString name = session().lessonName();
    // The data as the figure's title has them, after the lesson's name.
    const QString data = session().figureTitle().mid(name.size() + 2);

    const struct {
      Sheet sheet;
      const char* file;
      int pages;
    } cases[] = {{Sheet::Steps, "steps.pdf", (steps + 5) / 6}, {Sheet::Worksheet, "ficha.pdf", 2}};
    for (const auto& c : cases) {
      const QString file = dir.filePath(QString::fromLatin1(c.file));
      QCOMPARE(app::WriteSheet(file, c.sheet, sheets), QString());
      QCOMPARE(pdfInfo(file, QStringLiteral("Pages")), QString::number(c.pages));
      QVERIFY2(pdfInfo(file, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")),
               qPrintable(pdfInfo(file, QStringLiteral("Page size"))));
      const QString text = pdfText(file);
      QVERIFY2(text.count(comparable(name)) >= c.pages, qPrintable(text));
      if (!sheets.data.empty()) QVERIFY2(text.contains(comparable(data)), qPrintable(text));
      for (int page = 1; page <= c.pages; ++page)
        QVERIFY2(text.contains(QStringLiteral("página %1 de %2").arg(page).arg(c.pages)),
                 qPrintable(text));
      for (int step = 1; step <= steps; ++step) {
        const QString caption = comparable(session().playback().stepCaption(step));
        const QString expected =
            c.sheet == Sheet::Steps
                ? QStringLiteral("Paso %1 de %2: %3").arg(step).arg(steps).arg(caption)
                : QStringLiteral("%1. %2").arg(step).arg(caption);
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\nin: ") + text));
      }
      if (c.sheet == Sheet::Worksheet) {
        for (const char* words :
             {"Nombre:", "Curso:", "Fecha:", "Escala: 1 px = 0,3 mm", "Pasos", "Solución"})
          QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        for (const QString& paragraph : app::ExplanationParagraphs(session().memoLines()))
          QVERIFY2(text.contains(comparable(paragraph)), qPrintable(paragraph));
        const QString status = session().printedPage().status;
        if (!status.trimmed().isEmpty())
          QVERIFY2(text.contains(comparable(status)), qPrintable(status));
      }
    }
  }

  void theFiguresAreTheirSteps_data() { everyLesson_data(); }

  // Each frame of the step sheet is the figure at its step with that step's
  // highlight; the worksheet's first page draws the figure up to the given
  // steps and nothing later, its second the finished figure.
  void theFiguresAreTheirSteps() {
    QFETCH(int, kind);
    QVERIFY(shown.pressButton(lessonOf(kind)));
    const LessonSheets sheets = app::SheetsOf(session());
    const int steps = static_cast<int>(sheets.frames.size());
    const double dotsPerInch = 100;
    for (int index = 0; index < app::SheetPageCount(Sheet::Steps, sheets); ++index) {
      const PaintedPage page = paintPage(Sheet::Steps, sheets, index, dotsPerInch);
      const int first = index * app::kStepsPerPage + 1;
      QCOMPARE(static_cast<int>(page.boxes.size()),
               std::min(app::kStepsPerPage, steps - first + 1));
      for (std::size_t slot = 0; slot < page.boxes.size(); ++slot) {
        const int step = first + static_cast<int>(slot);
        const QRectF box = page.boxes[slot];
        QVERIFY2(sameInside(page.image,
                            figureAlone(page.image, box, session().figureAtStep(step), true), box),
                 qPrintable(QStringLiteral("step %1").arg(step)));
      }
    }

    const int given = lessonOf(kind).givenSteps;
    QCOMPARE(sheets.givenSteps, given);
    const PaintedPage exercise = paintPage(Sheet::Worksheet, sheets, 0, dotsPerInch);
    QCOMPARE(static_cast<int>(exercise.boxes.size()), 1);
    const QRectF box = exercise.boxes.front();
    // The given figure with the labels of its points, which the finished
    // figure writes only at its end.
    const QImage atGiven =
        figureAlone(exercise.image, box, session().figureAtStep(given), false,
                    app::kWorksheetLeastLabelMillimetres / app::kWorksheetMillimetresPerPixel);
    const QImage finished = figureAlone(exercise.image, box, session().figureAtStep(steps), false);
    QVERIFY(!sameInside(atGiven, finished, box));
    QVERIFY(sameInside(exercise.image, atGiven, box));
    QVERIFY(!sameInside(exercise.image, finished, box));
    const PaintedPage solution = paintPage(Sheet::Worksheet, sheets, 1, dotsPerInch);
    QCOMPARE(static_cast<int>(solution.boxes.size()), 1);
    QVERIFY(sameInside(
        solution.image,
        figureAlone(solution.image, solution.boxes.front(), session().figureAtStep(steps), false),
        solution.boxes.front()));
  }

  void theFiguresStayInTheirFrames_data() { everyLesson_data(); }

  // Every figure of both sheets, at the bars' ends too, stays inside its
  // frame: nothing is drawn in a strip just outside it.
  void theFiguresStayInTheirFrames() {
    QFETCH(int, kind);
    QVERIFY(shown.pressButton(lessonOf(kind)));
    std::vector<lesson::LessonSession::Positions> positions{session().positions()};
    if (kind != constructions::kTriangleKind)
      positions.insert(positions.end(),
                       {{0, 0},
                        {session().range(lesson::LessonSession::kFirst).maximum,
                         session().range(lesson::LessonSession::kSecond).maximum}});
    for (const lesson::LessonSession::Positions at : positions) {
      session().setPositions(at);
      if (!app::SheetsAvailable(session())) continue;
      const LessonSheets sheets = app::SheetsOf(session());
      for (const Sheet sheet : {Sheet::Steps, Sheet::Worksheet})
        for (int index = 0; index < app::SheetPageCount(sheet, sheets); ++index) {
          const PaintedPage page = paintPage(sheet, sheets, index, 100);
          for (const QRectF& box : page.boxes) {
            const QRect frame = box.toAlignedRect();
            int inked = 0;
            for (const QRect strip : {QRect(frame.left() - 8, frame.top(), 6, frame.height()),
                                      QRect(frame.right() + 3, frame.top(), 6, frame.height()),
                                      QRect(frame.left(), frame.top() - 4, frame.width(), 2),
                                      QRect(frame.left(), frame.bottom() + 3, frame.width(), 2)})
              for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                  inked += qGray(page.image.pixel(x, y)) < 230;
            QVERIFY2(inked == 0, qPrintable(QStringLiteral("%1,%2 page %3: %4 pixels outside")
                                                .arg(at.first)
                                                .arg(at.second)
                                                .arg(index + 1)
                                                .arg(inked)));
          }
        }
    }
  }

  void theDataSpeakTheLanguageInForce_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("scale");
    // Spanish exactly as it was; the others name the data in their words and
    // write the numbers as they do. The hyperbola's axis is not the
    // ellipse's major axis but its transverse axis.
    QTest::newRow("es ellipse") << "es" << 8
                                << "Diámetro mayor 204 px (61,2 mm), Distancia focal 136 px (40,8 mm)"
                                << "Escala: 1 px = 0,3 mm.";
    QTest::newRow("en ellipse") << "en" << 8
                                << "Major axis 204 px (61.2 mm), Focal distance 136 px (40.8 mm)"
                                << "Scale: 1 px = 0.3 mm.";
    QTest::newRow("ca ellipse") << "ca" << 8
                                << "Eix major 204 px (61,2 mm), Distància focal 136 px (40,8 mm)"
                                << "Escala: 1 px = 0,3 mm.";
    QTest::newRow("es hyperbola") << "es" << 11
                                  << "Diámetro mayor 100 px (30,0 mm), Distancia focal 200 px (60,0 mm)"
                                  << "Escala: 1 px = 0,3 mm.";
    QTest::newRow("en hyperbola") << "en" << 11
                                  << "Transverse axis 100 px (30.0 mm), Focal distance 200 px (60.0 mm)"
                                  << "Scale: 1 px = 0.3 mm.";
    QTest::newRow("gl hyperbola") << "gl" << 11
                                  << "Eixe real 100 px (30,0 mm), Distancia focal 200 px (60,0 mm)"
                                  << "Escala: 1 px = 0,3 mm.";
  }

  // The worksheet names the data and writes their numbers and the scale in
  // the language in force, as the step sheet's heading does.
  void theDataSpeakTheLanguageInForce() {
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(QString, data);
    QFETCH(QString, scale);
    QVERIFY(window->setLanguage(code));
    QVERIFY(shown.pressButton(lessonOf(kind)));
    const LessonSheets sheets = app::SheetsOf(session());
    const QString file = dir.filePath(QStringLiteral("data-%1.pdf").arg(code));
    QCOMPARE(app::WriteSheet(file, Sheet::Worksheet, sheets), QString());
    const QString text = pdfText(file);
    QVERIFY2(text.contains(comparable(data)), qPrintable(text));
    QVERIFY2(text.contains(comparable(scale)), qPrintable(text));
  }

  // Printed from the PDF at 100 % the worksheet's figure is 553 × 0.3 mm
  // wide: the PDF's page is A4 and the figure is drawn at that size on it.
  void theWorksheetIsAtTrueScale() {
    QVERIFY(shown.pressButton(lessonOf(8)));
    const QString file = dir.filePath(QStringLiteral("scale.pdf"));
    QCOMPARE(app::WriteSheet(file, Sheet::Worksheet, app::SheetsOf(session())), QString());
    const QString prefix = dir.filePath(QStringLiteral("scale"));
    QCOMPARE(
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                           QStringLiteral("-singlefile"), QStringLiteral("-png"), file, prefix}),
        0);
    const QImage page(prefix + QStringLiteral(".png"));
    // A4 at 100 dots to the inch (the page's height in whole points).
    QCOMPARE(page.width(), 827);
    QVERIFY2(std::abs(page.height() - 1169) <= 1, qPrintable(QString::number(page.height())));
    // The figure's frame: its longest line.
    const double expected = 553 * 0.3 / 25.4 * 100;
    QVERIFY2(std::abs(longestDarkRun(page) - expected) <= 3,
             qPrintable(
                 QStringLiteral("%1 pixels, %2 expected").arg(longestDarkRun(page)).arg(expected)));
  }

  // The triangle's sheets come from its panel at each step, and leave the
  // panel at the step it shows.
  void theTrianglesStepsComeFromItsPanel() {
    QVERIFY(shown.pressButton(lessonOf(constructions::kTriangleKind)));
    auto* shape = form->findChild<app::TTriangleShape*>(QStringLiteral("TriangleShape"));
    QVERIFY(shape != nullptr);
    window->stepByStep->setChecked(true);
    window->nextStep->trigger();
    window->nextStep->trigger();
    QCOMPARE(shape->StepsShown(), 2);
    // The step's highlight over the triangle is on the screen, not in the
    // figure, nor in the figure of a step.
    QVERIFY(window->highlightStep->isChecked());
    auto* panel = form->findChild<app::TrianglePanel*>();
    QVERIFY(panel != nullptr);
    QVERIFY(orangePixels(panel->grab().toImage()) > 0);
    QCOMPARE(orangePixels(session().figure().pixels), 0);
    QCOMPARE(orangePixels(session().figureAtStep(3).pixels), 0);
    QVERIFY(orangePixels(panel->grab().toImage()) > 0);
    const LessonSheets sheets = app::SheetsOf(session());
    QCOMPARE(shape->StepsShown(), 2);
    QCOMPARE(static_cast<int>(sheets.frames.size()), 4);
    for (const lesson::Figure& frame : sheets.frames) QVERIFY(frame.panel.has_value());
    const PaintedPage page = paintPage(Sheet::Steps, sheets, 0, 100);
    for (std::size_t a = 0; a < page.boxes.size(); ++a)
      for (std::size_t b = a + 1; b < page.boxes.size(); ++b)
        QVERIFY2(!sameInside(figureAlone(page.image, page.boxes[a], sheets.frames[a], false),
                             figureAlone(page.image, page.boxes[a], sheets.frames[b], false),
                             page.boxes[a]),
                 qPrintable(QStringLiteral("steps %1 and %2 look alike").arg(a + 1).arg(b + 1)));
    QCOMPARE(shape->StepsShown(), 2);
  }

  // The Figura menu's two entries: off on the title card, then each opens
  // its sheet in a print preview with its pages and a button to save the
  // PDF.
  void theFiguraMenuOpensEachSheetInAPreview() {
    QVERIFY(window->stepSheet != nullptr && window->worksheet != nullptr);
    QCOMPARE(window->stepSheet->objectName(), QStringLiteral("actionHojaPasos"));
    QCOMPARE(window->worksheet->objectName(), QStringLiteral("actionFichaAlumno"));
    QVERIFY(!window->stepSheet->isEnabled());
    QVERIFY(!window->worksheet->isEnabled());
    QVERIFY(shown.pressButton(lessonOf(11)));  // seven steps: two pages
    QVERIFY(window->stepSheet->isEnabled());
    QVERIFY(window->worksheet->isEnabled());

    const struct {
      QAction* action;
      const char* title;
      int pages;
    } cases[] = {{window->stepSheet, "Hoja de pasos", 2},
                 {window->worksheet, "Ficha del alumno", 2}};
    for (const auto& c : cases) {
      // The preview is modal: a timer looks for it while it runs, notes what
      // it shows, and closes it.
      QString title;
      int pages = -1;
      bool canSave = false;
      QTimer closer;
      closer.setInterval(20);
      connect(&closer, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          auto* preview = qobject_cast<QPrintPreviewDialog*>(widget);
          if (preview == nullptr || !preview->isVisible()) continue;
          auto* pagesShown = preview->findChild<QPrintPreviewWidget*>();
          if (pagesShown == nullptr || pagesShown->pageCount() == 0) return;
          title = preview->windowTitle();
          pages = pagesShown->pageCount();
          canSave = preview->findChild<QAction*>(QStringLiteral("actionGuardarHojaPdf")) != nullptr;
          preview->reject();
        }
      });
      closer.start();
      c.action->trigger();
      closer.stop();
      QCOMPARE(title, QString::fromUtf8(c.title));
      QCOMPARE(pages, c.pages);
      QVERIFY(canSave);
    }
    // Back on the title card: no lesson, no sheets.
    session().chooseRow(0);
    QVERIFY(!window->stepSheet->isEnabled());
  }
};

KORVELA_QTEST(LessonSheetsTest)

}  // namespace lesson_sheets_qtest

#include "lesson_sheets_qtest.moc"
