// The student's construction checked step by step against the lesson's own
// recording: for every lesson at three seeds, drawing each step's objects
// passes every step; one object moved 5 px fails its step with a message
// naming it; a family passes with two of its members, a curve with three of
// its points.
#include "lesson/practice.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <vector>

#include "constructions/lessons.h"
#include "graph/graph.h"
#include "graph/recording.h"
#include "lesson/fresh_data.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/qstring_print.h"

namespace practice_test {

namespace {

using constructions::Lesson;
using lesson::LessonSession;
using lesson::PracticeObject;
using lesson::PracticeTask;
using Kind = PracticeObject::Kind;

class PracticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    session.bind();
    session.showIntro();
    session.playback().setOn(true);
  }
  void TearDown() override { graph::ResetGraphState(); }

  // The tasks of the lesson drawn now, after its given steps.
  std::vector<PracticeTask> tasks(const Lesson& lesson) {
    std::vector<PracticeTask> all;
    const lesson::Playback& playback = session.playback();
    const int steps = playback.stepCount();
    for (int step = lesson.givenSteps + 1; step <= steps; ++step)
      all.push_back(
          lesson::TaskOfStep(playback.recording(), step, steps, playback.stepCaption(step)));
    return all;
  }

  LessonSession session;
};

PracticeObject moved(PracticeObject object, QPointF by) {
  object.p += by;
  object.q += by;
  return object;
}

}  // namespace

TEST_F(PracticeTest, EveryLessonPassesWithItsOwnObjectsAndFailsWithOneMoved) {
  for (const Lesson& lesson : constructions::Lessons()) {
    if (lesson.data == nullptr) continue;
    for (const std::uint32_t seed : {1u, 2u, 2026u}) {
      SCOPED_TRACE(lesson.slug().toStdString() + " seed " + std::to_string(seed));
      const auto sets = lesson::FreshData(session, lesson, seed, 1);
      ASSERT_EQ(sets.size(), 1u);
      session.setData(sets[0], LessonSession::Positions{lesson.teachingStart.first,
                                                        lesson.teachingStart.second});
      for (const PracticeTask& task : tasks(lesson)) {
        SCOPED_TRACE(task.step);
        const lesson::PracticeVerdict verdict = lesson::CheckTask(task, task.expect);
        EXPECT_TRUE(verdict.right) << verdict.said.join(" | ").toStdString();
        if (task.family() || task.expect.empty()) continue;
        // One object 5 px off: the step fails, and the message names it.
        for (std::size_t i = 0; i < task.expect.size(); ++i) {
          std::vector<PracticeObject> drawn = task.expect;
          // Across a line, whatever its direction.
          const QPointF across =
              drawn[i].kind == Kind::Line
                  ? QLineF(drawn[i].p, drawn[i].q).normalVector().unitVector().p2() - drawn[i].p
                  : QPointF(1, 0);
          drawn[i] = moved(drawn[i], 5 * across);
          SCOPED_TRACE(testing::Message()
                       << "object " << i << " at " << drawn[i].p.x() << "," << drawn[i].p.y());
          const lesson::PracticeVerdict off = lesson::CheckTask(task, drawn);
          EXPECT_FALSE(off.right);
          ASSERT_EQ(off.said.size(), 1) << off.said.join(" | ").toStdString();
          const char* word = drawn[i].kind == Kind::Circle ? "circunferencia"
                             : drawn[i].kind == Kind::Line ? "recta"
                                                           : "punto";
          EXPECT_TRUE(off.said[0].contains(QString::fromUtf8(word))) << off.said[0].toStdString();
        }
      }
    }
  }
}

// The messages say what is off: the radius, the centre, a missing object.
TEST(PracticeCheckTest, MessagesSayWhatIsOff) {
  PracticeTask task;
  task.step = 3;
  task.of = 6;
  task.expect = {{Kind::Circle, {252, 240}, {}, 204}, {Kind::Line, {0, 100}, {640, 100}, 0}};
  task.need = 2;
  const lesson::NamedPoint names[] = {{QStringLiteral("F2"), {252, 240}}};
  struct Case {
    std::vector<PracticeObject> drawn;
    const char* says;
  } cases[] = {
      {{}, "Falta la circunferencia de centro F2 y radio 204 px"},
      {{{Kind::Circle, {253, 240}, {}, 190}},
       "El radio de la circunferencia de centro F2 debe ser 204 px; el tuyo mide 190 px"},
      {{{Kind::Circle, {262, 240}, {}, 204}},
       "La circunferencia de radio 204 px debe tener el centro en F2; el tuyo está a 10 px"},
      {{{Kind::Line, {0, 108}, {640, 108}, 0}}, "está desplazada 8 px"},
      {{{Kind::Line, {0, 100}, {640, 140}, 0}}, "está girada"},
  };
  for (const Case& c : cases) {
    const lesson::PracticeVerdict verdict = lesson::CheckTask(task, c.drawn, names);
    EXPECT_FALSE(verdict.right);
    EXPECT_TRUE(verdict.said.join(QStringLiteral(" | ")).contains(QString::fromUtf8(c.says)))
        << verdict.said.join(QStringLiteral(" | ")).toStdString();
  }
  // Within the tolerances: right (a line drawn by other points of it, in the
  // other direction).
  const std::vector<PracticeObject> close = {{Kind::Circle, {253.5, 241}, {}, 202.5},
                                             {Kind::Line, {500, 101.5}, {20, 101}, 0}};
  EXPECT_TRUE(lesson::CheckTask(task, close, names).right);
}

// A family of more lines than a few is right with two of them; a curve
// plotted pixel by pixel with three points on it.
TEST(PracticeCheckTest, FamiliesAndCurves) {
  PracticeTask family;
  for (int k = 0; k < 20; ++k)
    family.expect.push_back({Kind::Line, {0, 10.0 * k}, {640, 10.0 * k + 300}, 0});
  family.need = 2;
  ASSERT_TRUE(family.family());
  EXPECT_FALSE(lesson::CheckTask(family, std::vector{family.expect[3]}).right);
  EXPECT_TRUE(lesson::CheckTask(family, std::vector{family.expect[3], family.expect[9]}).right);

  PracticeTask curve;
  for (int x = 0; x < 200; ++x) curve.dots.emplace_back(x, 0.005 * x * x);
  curve.expect = {{Kind::Point, curve.dots[10], {}, 0},
                  {Kind::Point, curve.dots[100], {}, 0},
                  {Kind::Point, curve.dots[150], {}, 0},
                  {Kind::Point, curve.dots[190], {}, 0}};
  curve.need = 3;
  // Any points of it, not only those offered; one off it does not count.
  const std::vector<PracticeObject> three = {{Kind::Point, {50, 12.5}, {}, 0},
                                             {Kind::Point, {120, 72}, {}, 0},
                                             {Kind::Point, {180, 162}, {}, 0}};
  EXPECT_TRUE(lesson::CheckTask(curve, three).right);
  std::vector<PracticeObject> oneOff = three;
  oneOff[1].p.ry() += 6;
  EXPECT_FALSE(lesson::CheckTask(curve, oneOff).right);
}

}  // namespace practice_test
