// "Colores de proyector": the drawing area on screen shown in colours that
// read on a projector, the figure itself exact (the area's image, `area`,
// the exports), off by default and the window as it always was when off;
// the projector view shows those colours always.
#include <QAction>
#include <QTest>

#include <memory>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/projector_view.h"
#include "constructions/lessons.h"
#include "graph/projector_colours.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace projector_colours_qtest {

using app::TForm1;

// The area as it is on screen.
QImage onScreen(app::TPaintBox* area) {
  return area->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of the figure the area shows.
QImage shownPart(const QImage& image) {
  return image.copy(QRect(QPoint(0, 0), app::kShownArea.size()))
      .convertToFormat(QImage::Format_RGB32);
}

class ProjectorColoursTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  TForm1* form = nullptr;
  app::MainWindow* window = nullptr;

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  // For a lesson whole and at a step: on, the area on screen is the figure
  // in the projector's colours, and the figure, its export and its picture
  // stay as drawn; off again, the screen is as before to the pixel.
  void theAreaOnScreenIsMappedAndTheFigureStaysExact_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");  // -1: step by step off
    QTest::newRow("title card") << 0 << -1;
    QTest::newRow("ellipse from its foci") << 8 << -1;
    QTest::newRow("hyperbola at step 3") << 12 << 3;
    QTest::newRow("ellipse by tangents at step 2") << 10 << 2;
  }

  void theAreaOnScreenIsMappedAndTheFigureStaysExact() {
    QFETCH(int, kind);
    QFETCH(int, step);
    QVERIFY(!window->projectorColours->isChecked());  // off by default
    // The step's highlight is painted over the colours; this is about them.
    window->highlightStep->setChecked(false);
    if (step >= 0) window->stepByStep->setChecked(true);
    if (kind != 0) QVERIFY(shown.pressButton(*constructions::LessonByKind(kind)));
    if (step >= 0) form->playback().showStep(step);
    const QImage area = form->areaImage().copy();
    const QImage figure = shownPart(form->shownImage());
    const QImage exported = app::FigurePicture(form->session().figure(), {});
    const QImage before = onScreen(form->PaintBox1);
    const QImage window0 = form->grab().toImage();
    QCOMPARE(before, figure);

    window->projectorColours->setChecked(true);
    const QImage mapped = onScreen(form->PaintBox1);
    QCOMPARE(mapped, graph::ImageOnBlack(figure));
    // Every lesson draws in a colour a projector loses (the title card's
    // too): the option shows something else.
    QVERIFY(mapped != figure);
    QCOMPARE(form->areaImage(), area);
    QCOMPARE(shownPart(form->shownImage()), figure);
    QCOMPARE(app::FigurePicture(form->session().figure(), {}), exported);

    window->projectorColours->setChecked(false);
    QCOMPARE(onScreen(form->PaintBox1), before);
    QCOMPARE(form->grab().toImage(), window0);
  }

  // The projector view shows the projector's colours with the option off
  // too; the window's option changes nothing there.
  void theProjectorViewShowsThemAlways() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    const QImage expected = graph::ImageOnBlack(shownPart(form->shownImage()));
    for (const bool option : {false, true}) {
      window->projectorColours->setChecked(option);
      window->setProjecting(true);
      app::ProjectorView* view = window->projectorView();
      QVERIFY(view != nullptr);
      QVERIFY(QTest::qWaitForWindowExposed(view));
      const QImage screen = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRect figure = view->figureRect();
      const int factor = view->factor();
      QCOMPARE(figure.size(), app::kShownArea.size() * factor);
      QCOMPARE(screen.copy(figure).scaled(app::kShownArea.size(), Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation),
               expected);
      window->setProjecting(false);
      QTRY_VERIFY(window->projectorView() == nullptr);
    }
  }
};

KORVELA_QTEST(ProjectorColoursTest)

}  // namespace projector_colours_qtest

#include "projector_colours_qtest.moc"
