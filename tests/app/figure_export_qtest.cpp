// The figure as it leaves the window: the PNG is the area's pixels (each
// enlarged pixel a square block); the SVG, drawn back at 1:1, lights the
// pixels the area lights (at least 95 % of the lit pixels of each have a lit
// pixel of a like colour within one pixel in the other: lit means a channel
// more than 48 from the ground's, like that the two, each scaled to full
// strength, differ by at most 140 in every channel, so that the dimmer
// antialiased edges of the drawing-back count); the PDF is one page
// with the figure's labels as text; the printed page holds the title, the
// explanation and the status line; copying puts PNG and SVG on the
// clipboard; the default file name says what the figure is.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTest>
#include <QTimer>

#include <memory>

#include <unistd.h>

#include "app/figure_export.h"
#include "app/form1.h"
#include "tests/support/main_window.h"
#include "app/main_window.h"
#include "lesson/playback.h"
#include "app/track_bar.h"
#include "constructions/conic_point.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace figure_export_qtest {

using app::Figure;
using app::TForm1;

namespace {

// Channels further than this from the ground: lit.
constexpr int kLit = 48;
// Channels within this of each other, both colours at full strength (as
// far from the ground as they go): a like colour. Two lines of different
// colours antialiased at one place blend, which this allows; palette colours
// of different hues stay apart.
constexpr int kLike = 140;

int distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// The colour at full strength (its largest channel 255), so that a line's
// antialiased edge, dimmer, is the line's colour still.
QRgb strength(QRgb c, QRgb ground) {
  const int r = std::abs(qRed(c) - qRed(ground));
  const int g = std::abs(qGreen(c) - qGreen(ground));
  const int b = std::abs(qBlue(c) - qBlue(ground));
  const int top = std::max({r, g, b, 1});
  return qRgb(r * 255 / top, g * 255 / top, b * 255 / top);
}

// The share of `from`'s lit pixels that have a lit pixel of a like colour
// within one pixel in `in`; those that have none are marked in `missing`
// when given.
double covered(const QImage& from, const QImage& in, QRgb ground, QImage* missing = nullptr) {
  long lit = 0;
  long found = 0;
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      const QRgb c = from.pixel(x, y);
      if (distance(c, ground) <= kLit) continue;
      ++lit;
      bool match = false;
      for (int dy = -1; dy <= 1 && !match; ++dy)
        for (int dx = -1; dx <= 1 && !match; ++dx) {
          const int u = x + dx;
          const int v = y + dy;
          if (u < 0 || v < 0 || u >= in.width() || v >= in.height()) continue;
          const QRgb d = in.pixel(u, v);
          match = distance(d, ground) > kLit &&
                  distance(strength(c, ground), strength(d, ground)) <= kLike;
        }
      found += match;
      if (!match && missing != nullptr) missing->setPixel(x, y, qRgb(255, 255, 255));
    }
  }
  return lit == 0 ? 1.0 : static_cast<double>(found) / static_cast<double>(lit);
}

QImage drawnBack(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  QImage image(app::kShownArea.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(app::kShownArea));
  return image;
}

QString pdfText(const QString& file) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  if (!process.waitForFinished(20000)) return {};
  // Ligatures ("ﬁ") as their letters.
  return QString::fromUtf8(process.readAllStandardOutput())
      .normalized(QString::NormalizationForm_KC);
}

int pdfPages(const QByteArray& pdf) {
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                          pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

}  // namespace

class FigureExportTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  TForm1* form = nullptr;
  app::MainWindow* window = nullptr;
  QTemporaryDir dir;

  void pressButton(int kind) { QVERIFY(shown.pressButton(*constructions::LessonByKind(kind))); }

  void checkAgainstPixels(const Figure& figure, const QString& what) {
    const QImage shown = figure.pixels.copy(app::kShownArea).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(app::FigurePicture(figure, {}) == shown, qPrintable(what));
    const QImage back = drawnBack(app::FigureSvg(figure, {}));
    const QRgb ground = shown.pixel(550, 2);
    if (qEnvironmentVariableIsSet("KORVELA_DUMP_FIGURES")) {
      // The figure, drawn back, and where each lacks the other.
      QImage missing(shown.size(), QImage::Format_RGB32);
      missing.fill(Qt::black);
      covered(back, shown, ground, &missing);
      shown.save(QStringLiteral("/tmp/fig-%1-raster.png").arg(what));
      back.save(QStringLiteral("/tmp/fig-%1-svg.png").arg(what));
      missing.save(QStringLiteral("/tmp/fig-%1-missing.png").arg(what));
      QFile svg(QStringLiteral("/tmp/fig-%1.svg").arg(what));
      if (svg.open(QIODevice::WriteOnly)) svg.write(app::FigureSvg(figure, {}));
    }
    const double rasterInVectors = covered(shown, back, ground);
    const double vectorsInRaster = covered(back, shown, ground);
    QVERIFY2(rasterInVectors >= 0.95,
             qPrintable(what + QStringLiteral(": %1 of the area's lit pixels in the SVG")
                                   .arg(rasterInVectors)));
    QVERIFY2(vectorsInRaster >= 0.95,
             qPrintable(what + QStringLiteral(": %1 of the SVG's lit pixels on the area")
                                   .arg(vectorsInRaster)));
  }

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  void theFigureIsThePixelsAndTheVectorsLieOnThem_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tb1");  // -1: as the button leaves it
    QTest::addColumn<int>("tb2");
    QTest::addColumn<int>("step");  // -1: step by step off
    for (const constructions::Lesson& lesson : constructions::Lessons())
      QTest::addRow("%s", qPrintable(lesson.name())) << lesson.kind << -1 << -1 << -1;
    QTest::newRow("ellipse by tangents 51, 51") << 10 << 51 << 51 << -1;
    QTest::newRow("hyperbola by tangents 141, 96") << 11 << 141 << 96 << -1;
    QTest::newRow("ellipse by its foci 152, 77") << 8 << 152 << 77 << -1;
    QTest::newRow("hyperbola by tangents, step 3") << 11 << -1 << -1 << 3;
    QTest::newRow("properties, step 2") << 1 << 9 << -1 << 2;
  }

  void theFigureIsThePixelsAndTheVectorsLieOnThem() {
    QFETCH(int, kind);
    QFETCH(int, tb1);
    QFETCH(int, tb2);
    QFETCH(int, step);
    if (step >= 0) window->stepByStep->setChecked(true);
    pressButton(kind);
    if (tb2 >= 0) form->TrackBar2->setSliderPosition(tb2);
    if (tb1 >= 0) form->TrackBar1->setSliderPosition(tb1);
    if (step >= 0) form->playback().showStep(step);
    const QImage before = form->shownImage().copy();
    const Figure figure = form->session().figure();
    // Exporting leaves the area as it was.
    QCOMPARE(form->shownImage(), before);
    if (kind == constructions::kTriangleKind) {
      QVERIFY(figure.panel.has_value());
    } else {
      QVERIFY(figure.recording != nullptr);
    }
    checkAgainstPixels(figure, QString::fromLatin1(QTest::currentDataTag()));
  }

  void enlargedPixelsAreSquareBlocksAndTheWhiteGroundMapsThem() {
    pressButton(10);
    const Figure figure = form->session().figure();
    const QImage one = app::FigurePicture(figure, {});
    const QImage three = app::FigurePicture(figure, {false, 3});
    QCOMPARE(three.size(), one.size() * 3);
    for (int y = 0; y < one.height(); y += 7)
      for (int x = 0; x < one.width(); x += 5)
        for (int d = 0; d < 9; ++d)
          QCOMPARE(three.pixel(3 * x + d % 3, 3 * y + d / 3), one.pixel(x, y));
    const QImage white = app::FigurePicture(figure, {true, 1});
    QCOMPARE(white.pixel(550, 2) & 0xFFFFFFu, 0xFFFFFFu);
    // The SVG on white: its ground is white too, and it still lies on the
    // (mapped) pixels.
    const QImage back = drawnBack(app::FigureSvg(figure, {true, 1}));
    QCOMPARE(back.pixel(550, 2) & 0xFFFFFFu, 0xFFFFFFu);
    QVERIFY(covered(white, back, qRgb(255, 255, 255)) >= 0.95);
  }

  // The tangents plotted pixel by pixel are a few paths, not one element a
  // pixel; the circles are circles.
  void pixelsMergeAndCirclesStayCircles() {
    pressButton(10);
    const QByteArray svg = app::FigureSvg(form->session().figure(), {});
    QVERIFY(svg.count("<path") < 200);
    QVERIFY(svg.count("<rect") < 20);
    QVERIFY(svg.count("<circle") + svg.count("<ellipse") > 0);
  }

  void filesAreWrittenWholeAndTheirNamesSayWhatTheyHold() {
    window->stepByStep->setChecked(true);
    pressButton(10);
    form->TrackBar2->setSliderPosition(51);
    form->TrackBar1->setSliderPosition(51);
    // Named by the data (major axis 308, focal distance 90), not the bars.
    QCOMPARE(form->session().figureFileName(), QStringLiteral("korvela-elipse-por-tangentes-308-90-paso-0"));
    form->playback().last();
    QCOMPARE(form->session().figureFileName(), QStringLiteral("korvela-elipse-por-tangentes-308-90"));
    const Figure figure = form->session().figure();
    for (const char* name : {"f.png", "f.svg", "f.pdf", "F.PDF"})
      QVERIFY2(app::WriteFigure(dir.filePath(QString::fromLatin1(name)), figure, {}).isEmpty(), name);
    QCOMPARE(QImage(dir.filePath("f.png")), app::FigurePicture(figure, {}));
    QFile pdf(dir.filePath("f.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPages(pdf.readAll()), 1);
    const QString text = pdfText(dir.filePath("f.pdf"));
    QVERIFY2(text.contains(QStringLiteral("F1")) && text.contains(QStringLiteral("F2")),
             qPrintable(text));
    // Faults: nothing under the name asked for.
    QVERIFY(!app::WriteFigure(dir.filePath("f.gif"), figure, {}).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("f.gif")));
    QVERIFY(!app::WriteFigure(dir.filePath("f9.png"), figure, {false, 9}).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("f9.png")));
    QVERIFY(!app::WriteFigure(QStringLiteral("/nonexistent/folder/f.png"), figure, {}).isEmpty());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString locked = app::WriteFigure(dir.filePath("g.svg"), figure, {});
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (geteuid() != 0) {  // root writes anywhere
      QVERIFY(!locked.isEmpty());
      QVERIFY(!QFile::exists(dir.filePath("g.svg")));
    }
  }

  void thePrintedPageHoldsTheTitleTheExplanationAndTheStatus() {
    pressButton(8);
    const QString file = dir.filePath("page.pdf");
    QVERIFY(app::PrintToPdf(file, form->session().figure(), form->session().printedPage()).isEmpty());
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPages(pdf.readAll()), 1);
    const QString text = pdfText(file).simplified();
    // The lesson's name from the table, not the screen's cut title.
    QVERIFY2(text.contains(QStringLiteral("Elipse (focos y diámetro M)")), qPrintable(text));
    for (const QString& line : form->memoLines())
      if (!line.trimmed().isEmpty())
        QVERIFY2(text.contains(line.simplified()), qPrintable(line + " in " + text));
    QVERIFY2(text.contains(form->status().simplified()), qPrintable(text));
    for (const char* field : {"Nombre:", "Curso:", "Fecha:", "Korvela"})
      QVERIFY2(text.contains(QString::fromUtf8(field)), field);
  }

  // Printed at a step, the page says which; the triangle prints no status
  // line left by the lesson before it.
  void thePrintedPageSaysTheStepAndNoStaleStatus() {
    window->stepByStep->setChecked(true);
    pressButton(8);
    form->playback().showStep(3);
    QCOMPARE(form->session().printedPage().caption, form->playback().caption());
    QVERIFY(form->session().printedPage().caption.startsWith(QStringLiteral("Paso 3 de ")));
    const QString file = dir.filePath("step.pdf");
    QVERIFY(app::PrintToPdf(file, form->session().figure(), form->session().printedPage()).isEmpty());
    QVERIFY2(pdfText(file).simplified().contains(form->playback().caption().simplified()),
             qPrintable(pdfText(file)));
    form->playback().last();
    QVERIFY(form->session().printedPage().caption.isEmpty());
    window->stepByStep->setChecked(false);
    QVERIFY(!form->status().isEmpty());
    pressButton(13);
    QVERIFY(form->session().printedPage().status.isEmpty());
    QCOMPARE(form->session().printedPage().title, constructions::LessonByKind(13)->name());
  }

  // The explanation runs to the page's width: the screen's breaks go, the
  // blank lines still part paragraphs, the words are the same.
  void theExplanationIsReflowed() {
    const QStringList lines = {"Ejercicio 2:", "CIRCUNFERENCIA", "TANG.A LA DADA  ", " ", "Se une  un",
                               "extremo", ""};
    QCOMPARE(app::ExplanationParagraphs(lines),
             (QStringList{"Ejercicio 2: CIRCUNFERENCIA TANG.A LA DADA", "Se une un extremo"}));
  }

  // On white paper the triangle's light panel and fill are the paper, its
  // black lines and letters stay black, in the picture and in vectors.
  void theTriangleOnWhitePaperKeepsItsLinesAndLetters() {
    pressButton(13);
    const Figure figure = form->session().figure();
    QVERIFY(figure.panel.has_value());
    const QImage screen = app::FigurePicture(figure, {});
    const QImage paper = app::FigurePicture(figure, {true, 1});
    const QImage back = drawnBack(app::FigureSvg(figure, {true, 1}));
    long light = 0, lightInBack = 0, black = 0;
    for (int y = 2; y < screen.height() - 2; ++y) {
      for (int x = 2; x < screen.width() - 2; ++x) {
        const QRgb c = screen.pixel(x, y) & 0xFFFFFFu;
        const QRgb p = paper.pixel(x, y) & 0xFFFFFFu;
        if (qGray(c) >= 200) {
          ++light;
          if (p != 0xFFFFFFu) QFAIL(qPrintable(QStringLiteral("light pixel %1,%2 (%3) is %4 on paper").arg(x).arg(y).arg(c, 6, 16).arg(p, 6, 16)));
          if (qGray(back.pixel(x, y)) >= 200) ++lightInBack;
        } else if (c == 0) {
          ++black;
          if (p != 0u) QFAIL(qPrintable(QStringLiteral("black pixel %1,%2 not black").arg(x).arg(y)));
        }
      }
    }
    QVERIFY(black > 300);
    QVERIFY2(lightInBack >= light * 98 / 100, qPrintable(QStringLiteral("%1 of %2").arg(lightInBack).arg(light)));
    QCOMPARE(paper.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
  }

  void copyingPutsBothFormsOnTheClipboard() {
    pressButton(7);
    window->CopyFigure();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QVERIFY(data->hasFormat(QStringLiteral("image/png")));
    QVERIFY(data->hasFormat(QStringLiteral("image/svg+xml")));
    QImage png;
    QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
             form->shownImage().copy(app::kShownArea).convertToFormat(QImage::Format_RGB32));
    QVERIFY(QSvgRenderer(data->data(QStringLiteral("image/svg+xml"))).isValid());
  }

  // Ctrl+C copies the explanation's selected text where the explanation has
  // the focus and a selection; anywhere else, the figure.
  void theCopyKeyCopiesSelectedTextOrTheFigure() {
    pressButton(8);
    QVERIFY(QTest::qWaitForWindowActive(window));
    form->Memo1->setFocus();
    QTextCursor cursor(form->Memo1->document());
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    form->Memo1->setTextCursor(cursor);
    const QString selected = cursor.selectedText();
    QVERIFY(!selected.isEmpty());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
    // No selection: the figure.
    form->Memo1->setTextCursor(QTextCursor(form->Memo1->document()));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
  }

  // The figure's files are titled by the lesson's name, not the screen's
  // cut title.
  void exportedFilesCarryTheLessonsName() {
    pressButton(8);
    QVERIFY(form->title().contains(QStringLiteral("M. ")));
    const QByteArray svg = app::FigureSvg(form->session().figure(), {}, form->session().lessonName());
    QVERIFY2(svg.contains("<title>Elipse (focos y diámetro M)</title>"), svg.left(600).constData());
  }
};

KORVELA_QTEST(FigureExportTest)

}  // namespace figure_export_qtest

#include "figure_export_qtest.moc"
