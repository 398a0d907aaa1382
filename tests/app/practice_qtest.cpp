// Practicar in the window: F6 only for a lesson with data; the tools click
// through the drawing area, the student's work is painted over it and never
// into the figure (what is exported stays the lesson's); Enter in the area
// checks; another lesson ends the exercise.
#include <QAction>
#include <QTest>
#include <QToolBar>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "constructions/lessons.h"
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
};

KORVELA_QTEST(PracticeWindowTest)

}  // namespace practice_qtest

#include "practice_qtest.moc"
