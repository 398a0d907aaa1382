// Practicar in the window: F6 only for a lesson with data; the tools click
// through the drawing area, the student's work is painted over it and never
// into the figure (what is exported stays the lesson's); Enter in the area
// checks; another lesson ends the exercise.
#include <QAction>
#include <QLineF>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/projector_view.h"
#include "constructions/lessons.h"
#include "lesson/document.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "lesson/practice_run.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace practice_qtest {

class PracticeWindowTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::MainWindow* window = nullptr;

  lesson::LessonSession& session() { return shown.form->session(); }

 private slots:
  void init() {
    QVERIFY(shown.start());
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  void onlyForALessonWithData() {
    QAction* practice = window->practiceAction;
    QVERIFY(practice != nullptr);
    QCOMPARE(practice->shortcut(), QKeySequence(Qt::Key_F6));
    QVERIFY(!practice->isEnabled());  // the title card
    QVERIFY(shown.pressButton(*constructions::LessonByKind(constructions::kTriangleKind)));
    QVERIFY(!practice->isEnabled());
    QVERIFY(!window->setPracticing(true));
    QVERIFY(shown.pressButton(*constructions::LessonByKind(6)));
    QVERIFY(practice->isEnabled());
    QTest::keyClick(window, Qt::Key_F6);
    QVERIFY(window->practiceRun().on());
    QVERIFY(practice->isChecked());
    QVERIFY(window->practiceTools->isVisible());
    // Another lesson: the exercise is over.
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    QVERIFY(!window->practiceRun().on());
    QVERIFY(!practice->isChecked());
    QVERIFY(!window->practiceTools->isVisible());
  }

  void theToolsDrawOverTheAreaNotIntoTheFigure() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(6)));
    QVERIFY(window->setPracticing(true, 7));
    const QByteArray before = app::FigureSvg(session().figure(), {});
    const QImage pixels = session().figure().pixels;
    const QImage screenBefore = shown.form->shownOnScreen();
    // The arc capable on OP, as the driver's test draws it: its centre on
    // OP, then P.
    window->practiceRun().setTool(lesson::PracticeRun::Tool::Circunferencia);
    app::TPaintBox* area = shown.form->PaintBox1;
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(272, 150));
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(425, 150));
    QCOMPARE(window->practiceRun().objects().size(), std::size_t{1});
    QVERIFY(shown.form->shownOnScreen() != screenBefore);
    QVERIFY(session().figure().pixels == pixels);
    QCOMPARE(app::FigureSvg(session().figure(), {}), before);
    // Enter in the area: Comprobar.
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(window->practiceRun().right(), 1);
    QCOMPARE(session().playback().step(), window->practiceRun().step() - 1);
  }

  // The fresh data are a change: Deshacer names it and gives the data
  // before back, which ends the exercise.
  void theFreshDataAreUndone() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(6)));
    const std::vector<int> before = session().dataValues();
    QVERIFY(window->setPracticing(true, 7));
    QVERIFY(session().dataValues() != before);
    QCOMPARE(shown.form->document().undoText(),
             QStringLiteral("Deshacer práctica con la semilla 7"));
    shown.form->undo();
    QCOMPARE(session().dataValues(), before);
    QVERIFY(!window->practiceRun().on());
  }

  // In the projector view the tools click at its scale, and the work shows.
  void theProjectorTakesTheClicks() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(6)));
    QVERIFY(window->setPracticing(true, 7));
    window->practiceRun().setTool(lesson::PracticeRun::Tool::Punto);
    window->projector->setChecked(true);
    app::ProjectorView* view = window->projectorView();
    QVERIFY(view != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QPointF at = view->figureRectF().topLeft() +
                       QPointF(40, 400) * view->scale() / view->devicePixelRatioF();
    QTest::mouseClick(view, Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(window->practiceRun().objects().size(), std::size_t{1});
    QVERIFY(QLineF(window->practiceRun().objects()[0].p, QPointF(40, 400)).length() < 2);
    window->projector->setChecked(false);
  }

  // One whole lesson practised with keys only: F6, the tools' keys, the
  // arrows to the points (Shift ten pixels at a time), Space to place,
  // Enter to check.
  void aWholeLessonWithKeysOnly() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(6)));
    window->setPracticeSeed(7);
    app::TPaintBox* area = shown.form->PaintBox1;
    area->setFocus();
    QTest::keyClick(window, Qt::Key_F6);
    lesson::PracticeRun& run = window->practiceRun();
    QVERIFY(run.on());
    QCOMPARE(run.seed(), 7u);
    auto moveTo = [&](QPointF target) {
      for (;;) {
        const QPointF at = window->practiceCrossHair();
        const QPointF d = target - at;
        if (std::abs(d.x()) < 0.5 && std::abs(d.y()) < 0.5) return;
        const bool far = std::max(std::abs(d.x()), std::abs(d.y())) >= 10;
        const Qt::KeyboardModifiers shift = far ? Qt::ShiftModifier : Qt::NoModifier;
        const double reach = far ? 10 : 1;
        if (std::abs(d.x()) >= reach)
          QTest::keyClick(area, d.x() > 0 ? Qt::Key_Right : Qt::Key_Left, shift);
        else if (std::abs(d.y()) >= reach)
          QTest::keyClick(area, d.y() > 0 ? Qt::Key_Down : Qt::Key_Up, shift);
        else if (std::abs(d.x()) >= 0.5)
          QTest::keyClick(area, d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        else
          QTest::keyClick(area, d.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
      }
    };
    // The arc capable: its centre on OP, then P, which the cross-hair
    // snaps to.
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(run.tool(), lesson::PracticeRun::Tool::Circunferencia);
    moveTo({272, 150});
    QTest::keyClick(area, Qt::Key_Space);
    moveTo({424, 151});
    QTest::keyClick(area, Qt::Key_Space);
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(run.right(), 1);
    // The tangents, plotted pixel by pixel: three points of each.
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(run.tool(), lesson::PracticeRun::Tool::Punto);
    while (!run.finished()) {
      const lesson::PracticeTask task = run.task(session());
      QVERIFY(!task.dots.empty());
      int placed = 0;
      for (std::size_t k = 0; k < task.dots.size() && placed < task.need; k += 11) {
        const QPointF dot(std::round(task.dots[k].x()), std::round(task.dots[k].y()));
        if (QLineF(run.snap(session(), dot).at, dot).length() > 1.5) continue;
        moveTo(dot);
        QTest::keyClick(area, Qt::Key_Space);
        ++placed;
      }
      QCOMPARE(placed, task.need);
      const int right = run.right();
      QTest::keyClick(area, Qt::Key_Return);
      QCOMPARE(run.right(), right + 1);
    }
    QCOMPARE(run.rightFirstTime(), run.right());
  }
};

KORVELA_QTEST(PracticeWindowTest)

}  // namespace practice_qtest

#include "practice_qtest.moc"
