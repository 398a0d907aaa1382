// One long class hour: the program as it starts, every window and the
// chooser opened and closed many times over, every construction drawn, the
// triangle dragged. Nothing may pile up: after each round the windows hold
// exactly the objects they held after the first, no list outlives its
// report, and (in the sanitizer build, where this test runs with the leak
// checker on) nothing is left unfreed once the program is gone.
//
// KORVELA_ROUNDS chooses how many rounds.
// Clang names its address sanitizer through __has_feature, not a macro.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVELA_CLANG_ASAN 1
#endif
#endif
#ifndef KORVELA_CLANG_ASAN
#define KORVELA_CLANG_ASAN 0
#endif

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <map>
#include <memory>

#include <malloc.h>

#include "app/form1.h"
#include "app/main_window.h"
#include "lesson/playback.h"
#include "app/paint_box.h"
#include "app/program.h"
#include "app/track_bar.h"
#include "constructions/conic_point.h"
#include "constructions/lessons.h"
#include "controls/sel_panel.h"
#include "graph/graph.h"
#include "tests/support/long_run.h"
#include "tests/support/recording_opener.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "windows/gallery.h"

namespace {


// Every object under each window, by class: what a round must leave as it
// found it.
std::map<QString, int> census() {
  std::map<QString, int> counts;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    ++counts[QStringLiteral("window ") + QString::fromLatin1(top->metaObject()->className())];
    for (QObject* child : top->findChildren<QObject*>())
      ++counts[QString::fromLatin1(child->metaObject()->className())];
  }
  return counts;
}

QString describe(const std::map<QString, int>& before, const std::map<QString, int>& after) {
  QStringList changes;
  std::map<QString, int> all = before;
  for (const auto& [name, count] : after) all.emplace(name, 0);
  for (const auto& [name, unused] : all) {
    const int was = before.contains(name) ? before.at(name) : 0;
    const int is = after.contains(name) ? after.at(name) : 0;
    if (was != is) changes << QStringLiteral("%1 %2 -> %3").arg(name).arg(was).arg(is);
  }
  return changes.join(QStringLiteral(", "));
}


}  // namespace

class LongSession : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<app::Program> program;
  testing_support::RecordingOpener* opener = nullptr;

  app::TForm1& form() { return *program->form1; }
  QWindow* mainWindow() { return form().window()->windowHandle(); }
  // A point of the main form, in the coordinates of the window around it.
  QPoint inWindow(QPoint p) { return form().mapTo(form().window(), p); }

  void clickIn(QWidget* control) {
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(top, control->rect().center()));
    testing_support::turnEventLoop();
  }

  void click(const char* name) { clickIn(form().findChild<QWidget*>(QString::fromLatin1(name))); }
  void click(const constructions::Lesson& lesson) {
    clickIn(form().findChild<QWidget*>(lesson.button.objectName()));
  }

  void pointer(QPoint at, Qt::MouseButton button) {
    QTest::mousePress(mainWindow(), button, {}, inWindow(at));
    QTest::mouseRelease(mainWindow(), button, {}, inWindow(at));
    testing_support::turnEventLoop();
  }

  int liveLists() {
    return static_cast<int>(
        form().findChildren<controls::TSelPanel*>(Qt::FindDirectChildrenOnly).size());
  }

  // The chooser: each entry chosen from a list of its own, a list left
  // without a choice, and a second list opened over the first.
  void chooser() {
    // The triangle's panel covers the drawing area: a construction first.
    click("Button2");
    // A corner of the drawing area that the lists do not cover.
    const QPoint inArea = form().PaintBox1->geometry().bottomRight() - QPoint(8, 8);
    const int rows = static_cast<int>(constructions::ChooserLessons().size());
    for (int row = 0; row < rows; ++row) {
      pointer(inArea, Qt::RightButton);
      auto* list = qobject_cast<controls::TSelPanel*>(form().chooserPanel());
      QVERIFY(list != nullptr);
      const QPoint at = list->mapTo(
          &form(), QPoint(list->width() / 2, (2 * row + 1) * list->height() / (2 * rows)));
      QTest::mouseMove(mainWindow(), inWindow(at));
      pointer(at, Qt::LeftButton);
      QCOMPARE(liveLists(), 0);
    }
    pointer(inArea, Qt::RightButton);
    pointer(inArea - QPoint(4, 4), Qt::RightButton);
    QCOMPARE(liveLists(), 2);
    // Leaving the lists for the button column ends both without a choice.
    auto* top = qobject_cast<controls::TSelPanel*>(form().chooserPanel());
    QVERIFY(top != nullptr);
    QTest::mouseMove(mainWindow(), inWindow(top->geometry().center()));
    QTest::mouseMove(mainWindow(), inWindow(QPoint(20, 300)));
    testing_support::turnEventLoop();
    QCOMPARE(liveLists(), 1);
    for (auto* list : form().findChildren<controls::TSelPanel*>(Qt::FindDirectChildrenOnly)) {
      QTest::mouseMove(mainWindow(), inWindow(list->geometry().center()));
      QTest::mouseMove(mainWindow(), inWindow(QPoint(20, 300)));
    }
    testing_support::turnEventLoop();
    QCOMPARE(liveLists(), 0);
  }

  void gallery() {
    click("BitBtn1");
    QVERIFY(form().galleryVisible());
    windows::TForm2& gallery = *form().Form2;
    QTabBar* tabs = gallery.PageControl1->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
      QTest::mouseClick(gallery.windowHandle(), Qt::LeftButton, {},
                        tabs->mapTo(&gallery, tabs->tabRect(tab).center()));
      testing_support::turnEventLoop();
    }
    clickIn(gallery.BitBtn1);  // "Volver"
    QVERIFY(!gallery.isVisible());
    click("BitBtn1");
    gallery.close();  // the close box
    testing_support::turnEventLoop();
    QVERIFY(!gallery.isVisible());
  }

  void about() {
    click("SpeedButton1");
    QVERIFY(form().aboutVisible());
    windows::TAboutComponent& about = *form().AboutComponent;
    clickIn(about.BitBtn1);  // "OK"
    QVERIFY(!about.isVisible());
    click("SpeedButton1");
    about.close();  // the close box
    testing_support::turnEventLoop();
    QVERIFY(!about.isVisible());
  }

  void constructionsAndTriangle() {
    for (const constructions::Lesson& lesson : constructions::Lessons()) {
      if (lesson.kind == constructions::kTriangleKind) continue;
      click(lesson);
      form().TrackBar1->setSliderPosition(form().TrackBar1->Max());
      form().TrackBar2->setSliderPosition(form().TrackBar2->Max() / 3);
      testing_support::turnEventLoop();
    }
    click(*constructions::LessonByKind(constructions::kTriangleKind));
    const QRect panel = form().Panel2->geometry();
    QTest::mousePress(mainWindow(), Qt::LeftButton, {}, inWindow(panel.center()));
    QTest::mouseMove(mainWindow(), inWindow(panel.center() + QPoint(40, -30)));
    QTest::mouseRelease(mainWindow(), Qt::LeftButton, {}, inWindow(panel.center() + QPoint(40, -30)));
    testing_support::turnEventLoop();
    program->window->resize(program->window->sizeForClientArea(QSize(300, 250)));
    testing_support::turnEventLoop();
    program->window->resize(program->window->sizeForClientArea(QSize(874, 548)));
    testing_support::turnEventLoop();
  }

  void round() {
    constructionsAndTriangle();
    if (QTest::currentTestFailed()) return;
    chooser();
    if (QTest::currentTestFailed()) return;
    gallery();
    if (QTest::currentTestFailed()) return;
    about();
    if (QTest::currentTestFailed()) return;
    click("Label5");
    // The title card the gallery and the about window asked for: drawn when
    // the timer they started has fired and stopped.
    QVERIFY(QTest::qWaitFor([&] { return !form().Timer1->isActive(); }, 30000));
    testing_support::turnEventLoop();
  }

 private slots:
  void initTestCase() {
    graph::ResetGraphState();
    constructions::ResetConicPoint();
    auto recording = std::make_unique<testing_support::RecordingOpener>();
    opener = recording.get();
    program = app::startProgram(std::move(recording));
    QVERIFY(QTest::qWaitForWindowExposed(form().window()));
    QVERIFY(QTest::qWaitFor([&] { return !form().Timer1->isActive(); }));
  }

  void everyWindowManyTimes() {
    round();
    if (QTest::currentTestFailed()) return;
    const auto first = census();
    const int count = std::max(1, testing_support::environmentNumber("KORVELA_ROUNDS", 40));
    for (int i = 1; i < count; ++i) {
      round();
      if (QTest::currentTestFailed()) return;
      const auto now = census();
      if (now != first)
        QFAIL(qPrintable(QStringLiteral("round %1 left: %2").arg(i + 1).arg(describe(first, now))));
    }
    QCOMPARE(opener->tries.size(), qsizetype(count));
  }

  // Step by step used for a long lesson: track-bar moves and step changes
  // by the thousand. After a warm-up the heap must not grow (a redraw that
  // makes a new object each time, an icon say, shows here).
  void longStepByStepUseDoesNotGrow() {
#if defined(__SANITIZE_ADDRESS__) || KORVELA_CLANG_ASAN
    QSKIP("the sanitizer's quarantine holds freed memory");
#else
    app::MainWindow& window = *program->window;
    window.stepByStep->setChecked(true);
    click("Button10");
    lesson::Playback& playback = form().playback();
    QVERIFY(playback.stepCount() > 2);
    auto pairs = [&](int count) {
      for (int i = 0; i < count; ++i) {
        form().TrackBar1->setSliderPosition(20 + i % 60);
        playback.showStep(1 + i % (playback.stepCount() - 1));
        // Painted as a user sees it, pair by pair.
        testing_support::turnEventLoop();
      }
    };
    auto heap = [] {
      const struct mallinfo2 info = mallinfo2();
      return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    };
    pairs(300);
    const double warm = heap();
    pairs(testing_support::environmentNumber("KORVELA_STEP_PAIRS", 3000));
    const double after = heap();
    window.stepByStep->setChecked(false);
    qInfo("heap %.2f MB after the warm-up, %.2f MB after", warm, after);
    QVERIFY2(after - warm < 2.0,
             qPrintable(QStringLiteral("heap grew from %1 MB to %2 MB").arg(warm).arg(after)));
#endif
  }

  void cleanupTestCase() {
    // The program goes as it does when the main window closes: the leak
    // checker then looks at what is left when the process ends.
    program.reset();
    testing_support::turnEventLoop();
    graph::ResetGraphState();
  }
};

QTEST_MAIN(LongSession)
#include "long_session_qtest.moc"
