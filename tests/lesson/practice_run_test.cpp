// A lesson practised with the tools: each step's objects drawn by clicks
// that snap to the figure's points pass every step of every lesson at three
// seeds; two wrong checks offer the solution; snapping takes the nearest
// point of each kind within reach before the objects themselves.
#include "lesson/practice_run.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "constructions/lessons.h"
#include "graph/graph.h"
#include "lesson/figure.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/qstring_print.h"

namespace practice_run_test {

namespace {

using constructions::Lesson;
using lesson::PracticeObject;
using lesson::PracticeRun;
using Kind = PracticeObject::Kind;
using Tool = PracticeRun::Tool;

class PracticeRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    session.bind();
    session.showIntro();
  }
  void TearDown() override { graph::ResetGraphState(); }

  // A click that makes the point meant: snapped where the snap lands
  // within `within` of it, else with Alt held (free). Counts the free ones.
  void place(QPointF p, double within) {
    const bool snapped = QLineF(run.snap(session, p).at, p).length() <= within;
    ++allClicks;
    if (!snapped) ++freeClicks;
    run.click(session, p, snapped);
  }

  // Draws `object` with the tools, as a student would click it.
  void draw(const PracticeObject& object) {
    switch (object.kind) {
      case Kind::Point:
        run.setTool(Tool::Punto);
        place(object.p, 0.95 * lesson::kPointTolerance);
        return;
      case Kind::Circle: {
        run.setTool(Tool::Circunferencia);
        place(object.p, 1.0);
        // A point of it where a snap lands on it, else its rightmost.
        QPointF on = object.p + QPointF(object.r, 0);
        for (int k = 0; k < 16; ++k) {
          const double a = k * std::numbers::pi / 8;
          const QPointF p = object.p + object.r * QPointF(std::cos(a), std::sin(a));
          if (QRectF(lesson::kShownArea).contains(p) &&
              QLineF(run.snap(session, p).at, p).length() <= 0.5) {
            on = p;
            break;
          }
        }
        place(on, 0.5);
        return;
      }
      case Kind::Line: {
        // Two points of it inside the area, far apart: a line must hold
        // within 2 px over the whole area.
        const auto [a, b] = acrossLine(object);
        run.setTool(Tool::Recta);
        place(a, 1e-6);
        place(b, 1e-6);
        return;
      }
    }
  }

  static std::pair<QPointF, QPointF> acrossLine(const PracticeObject& line) {
    const QLineF l(line.p, line.q);
    std::vector<QPointF> inside;
    for (int k = -2000; k <= 2000; ++k)
      if (const QPointF p = l.pointAt(k * 0.01); QRectF(lesson::kShownArea).contains(p))
        inside.push_back(p);
    if (inside.size() < 2) return {line.p, line.q};
    return {inside[inside.size() / 5], inside[4 * inside.size() / 5]};
  }

  int allClicks = 0;
  int freeClicks = 0;
  lesson::LessonSession session;
  PracticeRun run;
};

}  // namespace

TEST(SnapTest, NearestOfEachKindFirst) {
  const std::vector<PracticeObject> objects = {
      {Kind::Circle, {100, 100}, {}, 50},  // meets the next at (130, 60) and (130, 140)
      {Kind::Circle, {160, 100}, {}, 50},
      {Kind::Line, {0, 200}, {400, 200}, 0},  // meets the next at (170, 200) and (230, 200)
      {Kind::Circle, {200, 200}, {}, 30},
      {Kind::Point, {50, 300}, {}, 0},
      {Kind::Point, {134, 140}, {}, 0},  // 4 px from an intersection
  };
  const std::vector<lesson::NamedPoint> named = {{QStringLiteral("F1"), {300, 300}}};
  const struct Case {
    QPointF at;
    QPointF snapped;
    const char* what;
  } cases[] = {
      {{301, 302}, {300, 300}, "F1"},
      {{52, 299}, {50, 300}, "punto"},
      {{131, 62}, {130, 60}, "intersección"},               // two circles
      {{171, 203}, {170, 200}, "intersección"},             // a line and a circle
      {{131, 141}, {130, 140}, "intersección"},             // nearer than the point
      {{134, 141}, {134, 140}, "punto"},                    // nearer than the intersection
      {{100, 154}, {100, 150}, "sobre la circunferencia"},  // no point within reach
      {{50, 204}, {50, 200}, "sobre la recta"},
      {{162, 103}, {160, 100}, "centro"},  // a circle's centre
      {{20, 20}, {20, 20}, ""},            // free
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
    const std::vector<lesson::Snap> snaps = lesson::SnapCandidates(c.at, objects, named);
    if (*c.what == 0) {
      EXPECT_TRUE(snaps.empty());
      continue;
    }
    ASSERT_FALSE(snaps.empty());
    EXPECT_EQ(snaps.front().what, QString::fromUtf8(c.what));
    EXPECT_NEAR(snaps.front().at.x(), c.snapped.x(), 1e-6);
    EXPECT_NEAR(snaps.front().at.y(), c.snapped.y(), 1e-6);
  }
}

// Every lesson with data, at three seeds: drawing each task's objects with
// the tools passes every step to the end, each at the first check.
TEST_F(PracticeRunTest, EveryLessonConstructedToTheEnd) {
  for (const Lesson& lesson : constructions::Lessons()) {
    if (lesson.data == nullptr) continue;
    for (const std::uint32_t seed : {1u, 2u, 2026u}) {
      SCOPED_TRACE(lesson.slug().toStdString() + " seed " + std::to_string(seed));
      ASSERT_TRUE(run.start(session, lesson, seed));
      int tasks = 0;
      while (!run.finished()) {
        const lesson::PracticeTask task = run.task(session);
        SCOPED_TRACE(task.step);
        ASSERT_GT(task.need, 0);
        if (!task.dots.empty()) {
          // Three points of the curve, wherever they snap cleanly.
          std::vector<QPointF> onCurve;
          for (std::size_t k = 0; k < task.dots.size(); k += 3) onCurve.push_back(task.dots[k]);
          int placed = 0;
          for (QPointF p : onCurve) {
            if (placed == task.need) break;
            if (QLineF(run.snap(session, p).at, p).length() > 1.5) continue;
            run.setTool(Tool::Punto);
            run.click(session, p);
            ++placed;
          }
          ASSERT_EQ(placed, task.need);
        } else {
          for (int k = 0; k < task.need; ++k) draw(task.expect[static_cast<std::size_t>(k)]);
        }
        const lesson::PracticeVerdict verdict = run.check(session);
        ASSERT_TRUE(verdict.right) << verdict.said.join(" | ").toStdString();
        ++tasks;
      }
      EXPECT_EQ(run.right(), tasks);
      EXPECT_GT(allClicks, 2 * freeClicks) << "most clicks snap";
      EXPECT_EQ(run.rightFirstTime(), tasks);
      EXPECT_EQ(session.playback().step(), session.playback().stepCount());
      run.stop();
    }
  }
}

TEST_F(PracticeRunTest, TwoWrongChecksOfferTheSolution) {
  const Lesson& lesson = *constructions::LessonByKind(8);
  ASSERT_TRUE(run.start(session, lesson, 5));
  EXPECT_EQ(run.step(), lesson.givenSteps + 1);
  EXPECT_EQ(session.playback().step(), lesson.givenSteps);
  EXPECT_FALSE(run.check(session).right);
  EXPECT_FALSE(run.solutionOffered());
  EXPECT_FALSE(run.showSolution(session));
  EXPECT_FALSE(run.check(session).right);
  EXPECT_EQ(run.tries(), 2);
  EXPECT_FALSE(run.said().isEmpty());
  ASSERT_TRUE(run.solutionOffered());
  ASSERT_TRUE(run.showSolution(session));
  EXPECT_EQ(run.solved(), 1);
  EXPECT_EQ(run.right(), 0);
  EXPECT_EQ(run.tries(), 0);
  EXPECT_EQ(run.step(), lesson.givenSteps + 2);
  EXPECT_EQ(session.playback().step(), lesson.givenSteps + 1);
  // Borrar takes the last object back.
  run.setTool(Tool::Punto);
  run.click(session, {30, 30});
  run.click(session, {60, 30});
  run.eraseLast();
  ASSERT_EQ(run.objects().size(), 1u);
  EXPECT_EQ(run.objects()[0].p, QPointF(30, 30));
}

}  // namespace practice_run_test
