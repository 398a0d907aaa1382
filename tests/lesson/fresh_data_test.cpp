// Fresh data for a class: drawn from a seed the same way on every machine,
// within the data's extents and relations, each set a figure with a
// solution whose points stand inside the shown area, thirty of them
// pairwise different.
#include "lesson/fresh_data.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "graph/recording.h"
#include "lesson/figure.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/qstring_print.h"

namespace fresh_data_test {

namespace {

using constructions::Lesson;
using lesson::LessonSession;

class FreshDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    session.bind();
    session.showIntro();
  }
  void TearDown() override { graph::ResetGraphState(); }

  LessonSession session;
};

std::vector<const Lesson*> lessonsWithData() {
  std::vector<const Lesson*> lessons;
  for (const Lesson& lesson : constructions::Lessons())
    if (lesson.data != nullptr && !lesson.data->data.empty()) lessons.push_back(&lesson);
  return lessons;
}

}  // namespace

// The Mersenne twister's words are fixed by the standard (its first for the
// default seed 5489 is 3499211612); the mapping onto 0..n-1 is the
// program's own, so these numbers hold with any standard library.
TEST(DrawBelowTest, IsTheSameOnEveryLibrary) {
  std::mt19937 generator;  // seed 5489
  EXPECT_EQ(lesson::DrawBelow(generator, 100), 3499211612u % 100);
  std::mt19937 again;
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) first.push_back(lesson::DrawBelow(again, 7));
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int v) { return v >= 0 && v < 7; }));
  // Every value comes up, none far more often than the others.
  for (int v = 0; v < 7; ++v) {
    const auto n = std::count(first.begin(), first.end(), v);
    EXPECT_GT(n, 100) << v;
    EXPECT_LT(n, 190) << v;
  }
  std::mt19937 one;
  EXPECT_EQ(lesson::DrawBelow(one, 1), 0);
}

// For every lesson with data: thirty sets, pairwise different, each
// allowed, and each, drawn again on a session of its own, a figure with a
// solution whose data points stand inside the area.
TEST_F(FreshDataTest, ThirtyDifferentSetsThatFitForEveryLesson) {
  for (const Lesson* lesson : lessonsWithData()) {
    SCOPED_TRACE(lesson->slug().toStdString());
    const auto sets = lesson::FreshData(session, *lesson, 7, 30);
    ASSERT_EQ(sets.size(), 30u);
    EXPECT_EQ(std::set(sets.begin(), sets.end()).size(), sets.size());
    LessonSession fresh;
    fresh.bind();
    fresh.showIntro();
    fresh.playback().setOn(true);
    fresh.choose(*lesson);
    const QRectF inside = QRectF(lesson::kShownArea)
                              .adjusted(lesson::kFreshDataMargin, lesson::kFreshDataMargin,
                                        -lesson::kFreshDataMargin, -lesson::kFreshDataMargin);
    for (const std::vector<int>& values : sets) {
      EXPECT_EQ(constructions::DataRefusal(lesson->kind, values), QString());
      fresh.setData(values, LessonSession::Positions{lesson->teachingStart.first,
                                                     lesson->teachingStart.second});
      EXPECT_EQ(fresh.dataValues(), values);
      EXPECT_TRUE(fresh.brokenRelation().isEmpty());
      EXPECT_FALSE(fresh.status().contains(QStringLiteral("NO HAY SOLUCIÓN")))
          << fresh.status().toStdString();
      for (const constructions::Handle& h : constructions::LessonHandles(
               lesson->kind, fresh.trackBar1Position(), fresh.trackBar2Position()))
        EXPECT_TRUE(inside.contains(h.at)) << h.name.toString().toStdString();
      // The points the figure names, by their labels.
      for (const graph::RecordedCall& call : fresh.playback().recording().calls())
        if (call.op == graph::Op::TextAt)
          EXPECT_TRUE(QRectF(lesson::kShownArea).contains(QPointF(call.args[0], call.args[1])))
              << fresh.playback().recording().text(call).toStdString();
    }
  }
}

// The same seed gives the same data, whatever the count asked; another
// seed other data.
TEST_F(FreshDataTest, TheSeedDecides) {
  const Lesson& ellipse = *constructions::LessonByKind(8);
  const auto five = lesson::FreshData(session, ellipse, 2026, 5);
  const auto ten = lesson::FreshData(session, ellipse, 2026, 10);
  ASSERT_EQ(five.size(), 5u);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_TRUE(std::equal(five.begin(), five.end(), ten.begin()));
  EXPECT_NE(lesson::FreshData(session, ellipse, 2027, 5), five);
}

// Data the extents allow but whose figure leaves the area (the point P
// 500 px from the centre), whose points cannot be told apart, or that have
// no solution (P inside the circle it
// takes tangents from) are not handed out.
TEST_F(FreshDataTest, UnfitDataAreNotFit) {
  struct Case {
    int kind;
    std::vector<int> values;
    bool fit;
  } cases[] = {
      {8, {204, 136}, true}, {6, {60, 500}, false},  // P past the area's side
      {8, {106, 4}, false},                          // F1 and F2 4 px apart: one point on the sheet
      {6, {100, 300}, true}, {6, {100, 40}, false},  // P inside the circle: no tangent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    session.playback().setOn(true);
    session.choose(*constructions::LessonByKind(c.kind));
    ASSERT_EQ(constructions::DataRefusal(c.kind, c.values), QString());
    session.setData(c.values);
    EXPECT_EQ(lesson::DataFitForPractice(session), c.fit) << session.status().toStdString();
  }
  // The triangle has no data to draw.
  const Lesson& triangle = *constructions::LessonByKind(constructions::kTriangleKind);
  EXPECT_TRUE(lesson::FreshData(session, triangle, 1, 3).empty());
}

}  // namespace fresh_data_test
