// The step shown stands out in the real window: every step of every lesson,
// at the bars' ends and between, changes the drawing area as the screen
// shows it by at least 300 pixels; the highlight is painted over the
// picture, never into it, and with it off the screen shows the frames as
// they are; a point a step only marks gets its ring and its label.
#include <QAction>
#include <QPainter>
#include <QTest>

#include <tuple>
#include <vector>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "constructions/lessons.h"
#include "graph/white_ground.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "lesson/step_highlight.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace step_highlight_qtest {

using constructions::Lesson;
using lesson::LessonSession;

// How many pixels of `a` and `b` differ.
int differing(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  if (x.size() != y.size()) return x.width() * x.height();
  int count = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int column = 0; column < x.width(); ++column) count += (p[column] & 0xFFFFFF) != (q[column] & 0xFFFFFF);
  }
  return count;
}

class StepHighlightTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::TForm1* form = nullptr;
  app::MainWindow* window = nullptr;

  lesson::Playback& playback() { return form->playback(); }
  LessonSession& session() { return form->session(); }

  // The positions each lesson is tried at: as chosen, both bars at their
  // least and at their most, and part way.
  std::vector<LessonSession::Positions> positionsToTry() {
    const LessonSession::Positions chosen = session().positions();
    const int most1 = session().range(LessonSession::kFirst).maximum;
    const int most2 = session().range(LessonSession::kSecond).maximum;
    return {chosen, {0, 0}, {most1, most2}, {most1 / 2, most2 / 3}};
  }

  static QString where(const Lesson& lesson, LessonSession::Positions at, int step) {
    return QStringLiteral("%1 at %2,%3, step %4")
        .arg(lesson.name())
        .arg(at.first)
        .arg(at.second)
        .arg(step);
  }

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
    window->stepByStep->setChecked(true);
    QVERIFY(playback().highlights());
  }
  void cleanup() { shown.stop(); }

  void everyStepOfEveryLessonShowsSomething() {
    QStringList faint;
    for (const Lesson& lesson : constructions::Lessons()) {
      if (lesson.steps.empty()) continue;
      QVERIFY(shown.pressButton(lesson));
      for (const LessonSession::Positions at : positionsToTry()) {
        session().setPositions(at);
        const int steps = playback().stepCount();
        playback().showStep(0);
        QImage before = form->shownOnScreen();
        for (int step = 1; step <= steps; ++step) {
          playback().showStep(step);
          const QImage now = form->shownOnScreen();
          const int changed = differing(before, now);
          if (changed < 300)
            faint << where(lesson, session().positions(), step) +
                         QStringLiteral(": %1 pixels").arg(changed);
          before = now;
        }
      }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
  }

  // The highlight is painted over the picture: the frames, the figure and
  // the area are the same with it on and off, and off the screen shows the
  // frames exactly.
  void theHighlightIsNeverPartOfTheFigure() {
    for (const Lesson& lesson : constructions::Lessons()) {
      if (lesson.steps.empty() || lesson.kind == constructions::kTriangleKind) continue;
      QVERIFY(shown.pressButton(lesson));
      const QImage area = form->areaImage().copy();
      for (int step = 0; step <= playback().stepCount(); ++step) {
        window->highlightStep->setChecked(true);
        playback().showStep(step);
        const QImage frame = form->shownImage().copy();
        const QImage highlighted = form->PaintBox1->grab().toImage();
        window->highlightStep->setChecked(false);
        QCOMPARE(playback().step(), step);
        QCOMPARE(form->shownImage(), frame);
        const QImage plain = form->PaintBox1->grab().toImage();
        QVERIFY2(differing(plain, frame.copy(lesson::kShownArea)) == 0,
                 qPrintable(where(lesson, session().positions(), step)));
        if (step > 0)
          QVERIFY2(differing(plain, highlighted) > 0,
                   qPrintable(where(lesson, session().positions(), step)));
      }
      // The last step is the redraw itself, the area untouched.
      QCOMPARE(form->shownImage(), area);
      QCOMPARE(form->areaImage(), area);
    }
  }

  // While playing, the step under way stands out as far as it is drawn, and
  // the step just finished keeps its highlight until the next begins.
  void playingHighlightsTheStepUnderWay() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(9)));
    playback().showStep(2);
    QCOMPARE(playback().highlightedStep(), 2);
    playback().play();
    QCOMPARE(playback().highlightedStep(), 2);
    playback().advance(lesson::Playback::kStepMilliseconds / 2);
    QCOMPARE(playback().highlightedStep(), 3);
    playback().pause();
    QCOMPARE(playback().highlightedStep(), 2);
    window->highlightStep->setChecked(false);
    QCOMPARE(playback().highlightedStep(), 0);
    window->stepByStep->setChecked(false);
    window->highlightStep->setChecked(true);
    QCOMPARE(playback().highlightedStep(), 0);
  }

  // The foci only mark two points: each gets a ring, and the labels "F1",
  // "F2" the finished figure writes beside them appear with them.
  void marksGetRingsAndTheirLabels() {
    const Lesson& ellipse = *constructions::LessonByKind(8);
    QVERIFY(shown.pressButton(ellipse));
    playback().showStep(2);
    QImage marked(lesson::kShownArea.size(), QImage::Format_RGB32);
    marked.fill(Qt::black);
    {
      QPainter painter(&marked);
      playback().paintHighlight(painter);
    }
    // The foci stand on the axis, 2c apart about the centre; the rings are
    // orange around them and the labels above to their right.
    const QRgb orange = lesson::kHighlightOnBlack;
    auto orangeNear = [&](QRect box) {
      int count = 0;
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
          count += marked.pixel(x, y) == orange;
      return count;
    };
    int found = 0;
    for (int x = 0; x < marked.width(); ++x)
      found += marked.pixel(x, 240 - 17) == orange || marked.pixel(x, 240 + 17) == orange;
    QVERIFY2(found >= 4, qPrintable(QString::number(found)));
    // Nothing orange far from the axis: rings, not a blot.
    QCOMPARE(orangeNear(QRect(0, 0, 553, 200)), 0);
    QCOMPARE(orangeNear(QRect(0, 262, 553, 187)), 0);
  }

  // The hyperbola's focal circle, dotted in navy (0,0,168), stands out from
  // the black ground only 1.6 : 1: once past its step, beside the bright
  // highlight, it shows at least 3 : 1; with the highlight off, as drawn.
  void earlierStepsStayReadableBesideTheHighlight() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(11)));
    playback().showStep(4);
    const QImage frame =
        form->shownImage().copy(lesson::kShownArea).convertToFormat(QImage::Format_RGB32);
    const QRgb navy = qRgb(0, 0, 168);
    auto faintAndAll = [&] {
      const QImage screen = form->shownOnScreen();
      int all = 0;
      int faint = 0;
      int asDrawn = 0;
      for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
          if ((frame.pixel(x, y) | 0xFF000000u) != navy) continue;
          ++all;
          const QRgb p = screen.pixel(x, y) | 0xFF000000u;
          faint += graph::ContrastRatio(p, qRgb(0, 0, 0)) < lesson::kMinContrastBesideHighlight;
          asDrawn += p == navy;
        }
      return std::tuple{all, faint, asDrawn};
    };
    const auto [all, faint, asDrawn] = faintAndAll();
    QVERIFY2(all > 100, qPrintable(QString::number(all)));
    QCOMPARE(faint, 0);
    QCOMPARE(asDrawn, 0);
    window->highlightStep->setChecked(false);
    const auto [allOff, faintOff, asDrawnOff] = faintAndAll();
    QCOMPARE(faintOff, allOff);
    QCOMPARE(asDrawnOff, allOff);
  }
};

KORVELA_QTEST(StepHighlightTest)

}  // namespace step_highlight_qtest

#include "step_highlight_qtest.moc"
