// Step by step in the real window: every lesson's last step is its redraw,
// step 0 the cleared area, the steps share out the redraw's calls, and the
// mode changes nothing while off; a track-bar move keeps the step, a lesson
// change starts again; playing draws a step a little at a time and stops at
// the end; the triangle's panel shows its steps; the keys and the menu.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "tests/support/main_window.h"
#include "app/main_window.h"
#include "lesson/playback.h"
#include "app/track_bar.h"
#include "constructions/conic_point.h"
#include "constructions/lessons.h"
#include "app/triangle_shape.h"
#include "graph/graph.h"
#include "graph/recording.h"
#include "tests/support/qtest_registry.h"
#include "tests/support/bounded_wait.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace playback_qtest {

using lesson::Playback;
using app::TForm1;
using constructions::Lesson;

class PlaybackTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  TForm1* form = nullptr;
  app::MainWindow* window = nullptr;
  std::vector<std::string> trace;

  Playback& playback() { return form->playback(); }

  void pressButton(const Lesson& lesson) { QVERIFY(shown.pressButton(lesson)); }

  void startTrace() {
    trace.clear();
    graph::SetTraceSink([this](std::string_view line) { trace.emplace_back(line); });
  }

  // A drag of a track bar to `position`, as the driver's tb1/tb2 make it.
  static void drag(app::TTrackBar* bar, int position) { bar->setSliderPosition(position); }

  // The picture after the first `calls` recorded calls.
  QImage replayed(std::size_t calls) {
    graph::RasterCanvas raster{TForm1::kAreaWidth, TForm1::kAreaHeight};
    graph::Canvas canvas{raster};
    playback().recording().replay(canvas, calls);
    return raster.image();
  }

  // The frame of steps 0..`step`, and `fraction` of the next.
  QImage frame(int step, double fraction = 0) {
    graph::RasterCanvas raster{TForm1::kAreaWidth, TForm1::kAreaHeight};
    graph::Canvas canvas{raster};
    playback().recording().replaySteps(canvas, step, playback().stepCount(), fraction);
    return raster.image();
  }

  void pressKey(QWidget* target, QKeyCombination key) {
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
  }

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  // For every lesson at its start and at the ends and middle of its track
  // bars: the last step replays to the area byte for byte, step 0 is the
  // area as cleared (one colour), the steps' calls add up to the redraw's
  // calls (after its clear), and the same move with the mode off makes the
  // same trace and the same picture.
  void everyLessonPlaysBackToItsOwnPicture() {
    window->stepByStep->setChecked(true);
    for (const Lesson& lesson : constructions::Lessons()) {
      if (lesson.draw == nullptr) continue;
      pressButton(lesson);
      const QString name = lesson.name();
      QCOMPARE(playback().kind(), lesson.kind);
      QCOMPARE(playback().step(), 0);
      // Chosen from its button too, nested redraws and all.
      QVERIFY2(replayed(playback().recording().calls().size()) == form->areaImage(),
               qPrintable(name));
      const int max1 = form->TrackBar1->Max();
      const int max2 = form->TrackBar2->Max();
      struct Move {
        int tb1;
        int tb2;
      };
      const std::vector<Move> moves = {
          {form->TrackBar1->Position(), form->TrackBar2->Position()},
          {0, form->TrackBar2->Position()}, {max1, form->TrackBar2->Position()},
          {max1 / 2, 0}, {max1 / 2, max2}, {max1 / 3, max2 / 2}};
      for (const Move& move : moves) {
        const QString where = QStringLiteral("%1 at %2, %3").arg(name).arg(move.tb1).arg(move.tb2);
        for (const bool on : {false, true}) {
          window->stepByStep->setChecked(on);
          // Away and back, so that the last move redraws whatever the positions.
          drag(form->TrackBar2, move.tb2);
          drag(form->TrackBar1, move.tb1 == 0 ? 1 : 0);
          startTrace();
          drag(form->TrackBar1, move.tb1);
          if (!on) {
            const std::vector<std::string> offTrace = trace;
            const QImage offPicture = form->areaImage().copy();
            window->stepByStep->setChecked(true);
            drag(form->TrackBar1, move.tb1 == 0 ? 1 : 0);
            startTrace();
            drag(form->TrackBar1, move.tb1);
            QVERIFY2(trace == offTrace, qPrintable(where));
            QVERIFY2(form->areaImage() == offPicture, qPrintable(where));
            continue;
          }
          const graph::Recording& recording = playback().recording();
          // Everything after the redraw's clear.
          QVERIFY2(trace.size() >= 2 && trace[1] == "ClearScreen", qPrintable(where));
          QCOMPARE(recording.calls().size(), trace.size() - 2);
          std::size_t sum = 0;
          for (int k = 0; k <= playback().stepCount(); ++k) sum += playback().stepCalls(k);
          QVERIFY2(sum == recording.calls().size(), qPrintable(where));
          QVERIFY2(replayed(recording.calls().size()) == form->areaImage(), qPrintable(where));
          const QImage cleared = replayed(0);
          const QRgb ground = cleared.pixel(0, 0);
          bool uniform = true;
          for (int y = 0; y < cleared.height() && uniform; ++y)
            for (int x = 0; x < cleared.width() && uniform; ++x) uniform = cleared.pixel(x, y) == ground;
          QVERIFY2(uniform, qPrintable(where));
          // What the window shows at the first and last steps.
          playback().showStep(0);
          QVERIFY2(form->shownImage() == cleared, qPrintable(where));
          playback().last();
          QVERIFY2(form->shownImage() == form->areaImage(), qPrintable(where));
        }
      }
    }
  }

  void aMoveKeepsTheStepAndALessonStartsAtZero() {
    window->stepByStep->setChecked(true);
    const Lesson& ellipse = *constructions::LessonByKind(10);
    pressButton(ellipse);
    playback().showStep(3);
    const QImage third = form->shownImage().copy();
    QCOMPARE(third, frame(3));
    drag(form->TrackBar1, 90);
    QCOMPARE(playback().step(), 3);
    QCOMPARE(playback().kind(), 10);
    // The new figure, up to the same step.
    QVERIFY(form->shownImage() != third);
    QCOMPARE(form->shownImage(), frame(3));
    QVERIFY(window->captionLabel->text().startsWith(
        QStringLiteral("Paso 3 de %1: ").arg(playback().stepCount())));
    // The same lesson chosen again, and another one: both from the start.
    pressButton(ellipse);
    QCOMPARE(playback().step(), 0);
    playback().showStep(2);
    pressButton(*constructions::LessonByKind(2));
    QCOMPARE(playback().kind(), 2);
    QCOMPARE(playback().step(), 0);
    // Out of range: held to the ends.
    playback().showStep(-4);
    QCOMPARE(playback().step(), 0);
    playback().showStep(99);
    QCOMPARE(playback().step(), playback().stepCount());
  }

  // Playing draws the next step a part at a time, one step every 1.5 s at
  // speed 1, and stops at the last; a pause holds the whole step reached.
  void playDrawsStepsProgressivelyAndStopsAtTheEnd() {
    window->stepByStep->setChecked(true);
    pressButton(*constructions::LessonByKind(10));
    const int n = playback().stepCount();
    playback().showStep(3);
    playback().play();
    QVERIFY(playback().isPlaying());
    QVERIFY(window->playPause->text().contains(QStringLiteral("Pausa")));
    playback().advance(Playback::kStepMilliseconds / 2);
    QCOMPARE(playback().step(), 3);
    const QImage half = form->shownImage().copy();
    QCOMPARE(half, frame(3, 0.5));
    QVERIFY(half != frame(3));
    QVERIFY(half != frame(4));
    QVERIFY(playback().caption().startsWith(QStringLiteral("Paso 4 de ")));
    playback().pause();
    QVERIFY(!playback().isPlaying());
    QCOMPARE(playback().step(), 3);
    QCOMPARE(form->shownImage(), frame(3));
    // Paused, nothing moves on for three frames (a bounded wait that load
    // cannot fail, see runEventLoopFor).
    QSignalSpy changes(&playback(), &Playback::changed);
    QVERIFY(testing_support::runEventLoopFor(3 * Playback::kFrameMilliseconds));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(playback().step(), 3);
    QCOMPARE(form->shownImage(), frame(3));

    // Twice as fast: a step in 0.75 s.
    playback().setSpeed(2);
    playback().play();
    playback().advance(Playback::kStepMilliseconds / 2 + 1);
    QCOMPARE(playback().step(), 4);
    for (int i = 0; i < 20 && playback().isPlaying(); ++i)
      playback().advance(Playback::kStepMilliseconds);
    QVERIFY(!playback().isPlaying());
    QCOMPARE(playback().step(), n);
    QCOMPARE(form->shownImage(), form->areaImage());
    // Played from the end it starts again, and the timer runs it on its own.
    playback().setSpeed(4);
    playback().play();
    QCOMPARE(playback().step(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(playback().step() >= 1, 30000);
    playback().pause();
  }

  void theTrianglesPanelShowsItsSteps() {
    window->stepByStep->setChecked(true);
    const Lesson& triangle = *constructions::LessonByKind(constructions::kTriangleKind);
    pressButton(triangle);
    auto* shape = form->findChild<app::TTriangleShape*>(QStringLiteral("TriangleShape"));
    QVERIFY(shape != nullptr);
    QCOMPARE(playback().stepCount(), 4);
    QCOMPARE(shape->StepsShown(), 0);
    std::vector<QImage> pictures;
    for (int k = 0; k <= 4; ++k) {
      playback().showStep(k);
      QCOMPARE(shape->StepsShown(), k);
      pictures.push_back(shape->grab().toImage());
    }
    for (int k = 1; k <= 4; ++k) QVERIFY(pictures[k] != pictures[k - 1]);
    window->stepByStep->setChecked(false);
    QCOMPARE(shape->StepsShown(), -1);
    QCOMPARE(shape->grab().toImage(), pictures[4]);
    // Dragging the apex keeps the step.
    window->stepByStep->setChecked(true);
    playback().showStep(2);
    QWindow* handle = window->windowHandle();
    const QPoint apex = shape->mapTo(window, QPoint(263, 203));
    QTest::mousePress(handle, Qt::LeftButton, {}, apex);
    QTest::mouseMove(handle, apex + QPoint(30, -40));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, apex + QPoint(30, -40));
    QCOMPARE(playback().step(), 2);
    QCOMPARE(shape->StepsShown(), 2);
  }

  // The playback keys do not take the track bars' arrows, and every one of
  // them is in the menu.
  void keysAndTheMenu() {
    const Lesson& parabola = *constructions::LessonByKind(7);
    pressButton(parabola);
    form->TrackBar1->setFocus();
    pressKey(form->TrackBar1, QKeyCombination(Qt::Key_F5));
    QVERIFY(playback().isOn());
    QCOMPARE(playback().step(), 0);
    const int position = form->TrackBar1->Position();
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Right));
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Right));
    QCOMPARE(playback().step(), 2);
    QCOMPARE(form->TrackBar1->Position(), position);
    pressKey(form->TrackBar1, QKeyCombination(Qt::Key_Right));
    QCOMPARE(form->TrackBar1->Position(), position + 1);
    QCOMPARE(playback().step(), 2);
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Left));
    QCOMPARE(playback().step(), 1);
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_End));
    QCOMPARE(playback().step(), playback().stepCount());
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Home));
    QCOMPARE(playback().step(), 0);
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Up));
    QCOMPARE(playback().speed(), 1.5);
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Down));
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Down));
    QCOMPARE(playback().speed(), 0.75);
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Space));
    QVERIFY(playback().isPlaying());
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Space));
    QVERIFY(!playback().isPlaying());
    // At the ends the keys do nothing, and never reach the track bar.
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Home));
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Left));
    QCOMPARE(playback().step(), 0);
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_End));
    pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Right));
    QCOMPARE(playback().step(), playback().stepCount());
    for (int i = 0; i < 10; ++i)
      pressKey(form->TrackBar1, QKeyCombination(Qt::ControlModifier, Qt::Key_Up));
    QCOMPARE(playback().speed(), Playback::kMaxSpeed);
    QCOMPARE(form->TrackBar1->Position(), position + 1);
    pressKey(form->TrackBar1, QKeyCombination(Qt::Key_F5));
    QVERIFY(!playback().isOn());
    QCOMPARE(form->shownImage(), form->areaImage());

    auto* menu = window->menuBar()->findChild<QMenu*>(QStringLiteral("menuPasoAPaso"));
    QVERIFY(menu != nullptr);
    for (QAction* action : {window->stepByStep, window->firstStep, window->previousStep,
                            window->playPause, window->nextStep, window->lastStep,
                            window->faster, window->slower}) {
      QVERIFY(menu->actions().contains(action));
      QVERIFY(!action->shortcut().isEmpty());
    }
  }

  // With the mode off Ctrl+Space is still the program's, and does nothing:
  // the focused control never takes it (a button or a check box would take
  // it as Space). The F1 list says so.
  void ctrlSpaceWithTheModeOffDoesNothing_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("a lesson's button") << QStringLiteral("Button8");
    QTest::newRow("the step-by-step box") << QStringLiteral("StepByStepBox");
  }
  void ctrlSpaceWithTheModeOffDoesNothing() {
    QFETCH(QString, focused);
    pressButton(*constructions::LessonByKind(7));
    auto* control = window->findChild<QWidget*>(focused);
    QVERIFY(control != nullptr);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    const QImage before = form->shownImage();
    pressKey(control, QKeyCombination(Qt::ControlModifier, Qt::Key_Space));
    QCOMPARE(form->session().kind(), 7);
    QVERIFY(!playback().isOn());
    QVERIFY(!playback().isPlaying());
    QCOMPARE(form->shownImage(), before);
    // Turned on, the same key plays.
    pressKey(control, QKeyCombination(Qt::Key_F5));
    pressKey(control, QKeyCombination(Qt::ControlModifier, Qt::Key_Space));
    QVERIFY(playback().isPlaying());
    QCOMPARE(form->session().kind(), 7);
  }

  void theF1ListSaysWhatCtrlSpaceDoesWithTheModeOff() {
    QTest::keyClick(window, Qt::Key_F1);
    QVERIFY(window->shortcutsWindow() != nullptr);
    auto* table = window->shortcutsWindow()->findChild<QTableWidget*>();
    QVERIFY(table != nullptr);
    QStringList said;
    const QString key = QKeySequence(Qt::CTRL | Qt::Key_Space).toString(QKeySequence::NativeText);
    for (int row = 0; row < table->rowCount(); ++row)
      if (table->item(row, 0)->text() == key) said << table->item(row, 1)->text();
    said.sort();
    QCOMPARE(said, (QStringList{QStringLiteral("Reproducir"), QStringLiteral("Sin paso a paso: nada")}));
  }

  // The title card over a lesson shown part way: the area shows as drawn
  // and no step is named until a lesson is drawn again.
  void theTitleCardEndsTheSteps() {
    window->stepByStep->setChecked(true);
    pressButton(*constructions::LessonByKind(3));
    playback().showStep(2);
    QVERIFY(form->shownImage() != form->areaImage());
    form->ShowIntroScreen();
    QCOMPARE(playback().kind(), 0);
    QVERIFY(playback().caption().isEmpty());
    QCOMPARE(form->shownImage(), form->areaImage());
    playback().next();
    QCOMPARE(form->shownImage(), form->areaImage());
  }
};

KORVELA_QTEST(PlaybackTest)

}  // namespace playback_qtest

#include "playback_qtest.moc"
