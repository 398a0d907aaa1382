// The table of lessons: one lesson per kind, buttons, chooser rows and
// gallery sheets that name each lesson once, settings the track bars can
// take, each kind drawing its own construction, and the teaching steps each
// construction marks as it draws.
#include "constructions/lessons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "constructions/by_kind.h"
#include "constructions/conic_point.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"
#include "tests/support/qstring_print.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace lessons_test {

namespace {

using constructions::ChooserLessons;
using constructions::Lesson;
using constructions::LessonByButton;
using constructions::LessonByKind;
using constructions::Lessons;
using testing_support::FakeBoard;

TEST(Lessons, EveryKindFromOneToTheTriangleOnce) {
  ASSERT_EQ(Lessons().size(), std::size_t{13});
  for (const Lesson& lesson : Lessons()) EXPECT_EQ(LessonByKind(lesson.kind), &lesson);
  EXPECT_EQ(Lessons().back().kind, constructions::kTriangleKind);
  for (const std::int32_t none : {0, -1, 14, INT32_MIN, INT32_MAX})
    EXPECT_EQ(LessonByKind(none), nullptr) << none;
}

// Each registration, in its own file, is where the table expects it and
// whole: a worksheet gives some steps and leaves some; the menu's keys run
// in the chooser's order, Ctrl+1 … Ctrl+0, then Alt+1 …, the triangle last.
TEST(Lessons, EachRegistrationIsWhole) {
  const auto lessons = constructions::Lessons();
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    const constructions::Lesson& lesson = lessons[i];
    EXPECT_EQ(lesson.kind, static_cast<std::int32_t>(i + 1));
    EXPECT_GE(lesson.givenSteps, 1) << lesson.kind;
    EXPECT_LT(lesson.givenSteps, static_cast<int>(lesson.steps.size())) << lesson.kind;
    // A lesson that draws has its data, handles and the data there.
    const bool draws = lesson.draw != nullptr;
    EXPECT_EQ(lesson.data != nullptr, draws) << lesson.kind;
    EXPECT_EQ(lesson.handles != nullptr, draws) << lesson.kind;
    EXPECT_EQ(lesson.dataAt != nullptr, draws) << lesson.kind;
  }
  const char* const keys[] = {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5",
                              "Ctrl+6", "Ctrl+7", "Ctrl+8", "Ctrl+9", "Ctrl+0",
                              "Alt+1",  "Alt+2"};
  const auto& rows = constructions::ChooserLessons();
  ASSERT_EQ(rows.size(), std::size(keys));
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_STREQ(rows[i]->menuKey, keys[i]) << rows[i]->kind;
  EXPECT_STREQ(constructions::LessonByKind(constructions::kTriangleKind)->menuKey, "Alt+3");
}

TEST(Lessons, ButtonsAreFoundByNameAndLieApart) {
  std::set<int> numbers;
  for (const Lesson& lesson : Lessons()) {
    const QString name = lesson.button.objectName();
    EXPECT_TRUE(numbers.insert(lesson.button.number).second) << name.toStdString();
    EXPECT_EQ(LessonByButton(name), &lesson) << name.toStdString();
    EXPECT_FALSE(lesson.button.text().isEmpty()) << name.toStdString();
    for (const Lesson& other : Lessons()) {
      if (&other == &lesson) continue;
      EXPECT_FALSE(lesson.button.geometry.intersects(other.button.geometry))
          << name.toStdString() << " and " << other.button.objectName().toStdString();
    }
  }
  // The window's other buttons belong to no lesson.
  for (const char* name : {"Button11", "Button12", "Button16", "BitBtn1", "Button", ""})
    EXPECT_EQ(LessonByButton(QString::fromLatin1(name)), nullptr) << name;
}

TEST(Lessons, TheChooserListsEveryConstructionInRowsWithIconsOfTheirOwn) {
  const auto& rows = ChooserLessons();
  ASSERT_EQ(rows.size(), std::size_t{12});
  std::set<int> cells;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Lesson& lesson = *rows[i];
    EXPECT_EQ(lesson.chooser.row, static_cast<int>(i + 1));
    EXPECT_FALSE(lesson.chooser.shownText().trimmed().isEmpty()) << lesson.kind;
    EXPECT_GE(lesson.chooser.iconCell, 1) << lesson.kind;
    EXPECT_LE(lesson.chooser.iconCell, static_cast<int>(rows.size())) << lesson.kind;
    EXPECT_TRUE(cells.insert(lesson.chooser.iconCell).second) << lesson.kind;
  }
  // In the chooser exactly the lessons that draw a construction.
  for (const Lesson& lesson : Lessons()) EXPECT_EQ(lesson.inChooser(), lesson.draw != nullptr);
}

TEST(Lessons, NamesAndGallerySheetsAreTheirOwn) {
  std::set<QString> names;
  std::set<int> sheets;
  for (const Lesson& lesson : Lessons()) {
    const QString name = lesson.name();
    EXPECT_FALSE(name.isEmpty()) << lesson.kind;
    EXPECT_EQ(name, name.trimmed()) << lesson.kind;
    EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    EXPECT_GE(lesson.gallerySheet, 1) << lesson.kind;
    EXPECT_LE(lesson.gallerySheet, 13) << lesson.kind;
    EXPECT_TRUE(sheets.insert(lesson.gallerySheet).second) << lesson.kind;
  }
  EXPECT_EQ(LessonByKind(constructions::kTriangleKind)->name(), QStringLiteral("Triángulo"));
  EXPECT_EQ(LessonByKind(9)->name(), QStringLiteral("Parábola (por tangentes)"));
}

TEST(Lessons, TrackBarPositionsLieInTheRangesTheySet) {
  for (const Lesson& lesson : Lessons()) {
    const auto& bars = lesson.trackBars;
    EXPECT_GE(bars.trackBar1Max, 0) << lesson.kind;
    EXPECT_LE(bars.trackBar1Position, bars.trackBar1Max) << lesson.kind;
    if (bars.trackBar2Position >= 0) {
      EXPECT_LE(bars.trackBar2Position, bars.trackBar2Max) << lesson.kind;
    }
  }
}

// Each kind draws its own construction, which writes its own title; kinds
// that name none draw and write nothing.
class DrawingByKind : public testing_support::LayerTest,
                      public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(DrawingByKind, WritesTheTitleOfItsConstruction) {
  const auto [kind, title] = GetParam();
  FakeBoard board(40, 30);
  constructions::DrawConstruction(board, kind);
  EXPECT_EQ(board.title, QString::fromUtf8(title));
  if (*title == '\0') {
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(board.memo.isEmpty());
  } else {
    EXPECT_FALSE(trace.empty());
    EXPECT_FALSE(board.memo.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawingByKind,
                         ::testing::Values(std::pair{1, "   Propiedades  "},
                                           std::pair{2, "   envolvente "},
                                           std::pair{3, "   C. tang. a una recta por P "},
                                           std::pair{4, "   C. tang. a O y R por T "},
                                           std::pair{5, "   C. de radio R tang. a O y R"},
                                           std::pair{6, "   Tangentes exteriores "},
                                           std::pair{7, "   Parábola (foco y directriz) "},
                                           std::pair{8, "   Elipse (focos y diámetro M. "},
                                           std::pair{9, "   Parábola (por tangentes) "},
                                           std::pair{10, "   Elipse (por tangentes) "},
                                           std::pair{11, "   Hipérbola (por tangentes) "},
                                           std::pair{12, "   Hipérbola (focos y diámetro)"},
                                           std::pair{0, ""}, std::pair{13, ""}, std::pair{14, ""},
                                           std::pair{-1, ""}));

TEST(Lessons, EveryLessonHasAFewShortCaptionsForItsSteps) {
  for (const Lesson& lesson : Lessons()) {
    SCOPED_TRACE(lesson.kind);
    EXPECT_GE(lesson.steps.size(), std::size_t{3});
    EXPECT_LE(lesson.steps.size(), std::size_t{10});
    for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
      const QString text = lesson.step(i);
      EXPECT_FALSE(text.trimmed().isEmpty());
      EXPECT_EQ(text, text.trimmed());
      // Characters, not UTF-16 units or bytes.
      EXPECT_LE(text.toUcs4().size(), 90) << text.toStdString();
      // The window puts "Paso k de N: " in front itself.
      EXPECT_FALSE(text.startsWith(QStringLiteral("Paso"))) << text.toStdString();
    }
  }
}

// The marks each construction leaves as it draws: one per caption where the
// lesson starts, each step drawing something, the first before any drawing;
// at other positions no more marks than captions (a construction with no
// solution stops early); and a redraw that is recorded draws and traces
// exactly what one that is not does.
struct Positions {
  int p1 = 0;
  int p2 = 0;
};

// The window's own track bars when the program starts, taken where a lesson
// leaves a value as it is (within the maximum it sets).
constexpr int kWindowPosition1 = 4;
constexpr int kWindowPosition2 = 100;
constexpr int kWindowMax2 = 100;

int Max2(const Lesson& lesson) {
  return lesson.trackBars.trackBar2Max >= 0 ? lesson.trackBars.trackBar2Max : kWindowMax2;
}

Positions StartPositions(const Lesson& lesson) {
  const auto& bars = lesson.trackBars;
  return {bars.trackBar1Position >= 0 ? bars.trackBar1Position
                                      : std::min(kWindowPosition1, bars.trackBar1Max),
          bars.trackBar2Position >= 0 ? bars.trackBar2Position
                                      : std::min(kWindowPosition2, Max2(lesson))};
}

// Both ends and the middle of each track bar's range, the other bar where
// the lesson starts.
std::vector<Positions> OtherPositions(const Lesson& lesson) {
  const Positions start = StartPositions(lesson);
  std::vector<Positions> others;
  for (const int max1 = lesson.trackBars.trackBar1Max; const int p1 : {0, max1 / 2, max1})
    others.push_back({p1, start.p2});
  for (const int max2 = Max2(lesson); const int p2 : {0, max2 / 2, max2})
    others.push_back({start.p1, p2});
  return others;
}

struct Redraw {
  std::vector<std::string> trace;
  QImage picture;
};

// Draws the lesson on a fresh canvas from the layer's starting state, traced,
// and recorded into `recording` unless it is null.
Redraw DrawLesson(const Lesson& lesson, Positions at, graph::Recording* recording) {
  graph::RasterCanvas raster{640, 480};
  graph::Canvas canvas{raster};
  graph::ResetGraphState();
  constructions::ResetConicPoint();
  graph::GraphInit(&canvas);
  Redraw redraw;
  graph::SetTraceSink([&redraw](std::string_view line) { redraw.trace.emplace_back(line); });
  if (recording != nullptr) {
    recording->begin(canvas, raster.image());
    graph::SetRecording(recording);
  }
  FakeBoard board(at.p1, at.p2);
  lesson.draw(board);
  graph::SetRecording(nullptr);
  graph::SetTraceSink({});
  redraw.picture = raster.image().copy();
  graph::ResetGraphState();
  return redraw;
}

class LessonSteps : public ::testing::TestWithParam<int> {
 protected:
  const Lesson& lesson() const { return *LessonByKind(GetParam()); }

  // Draws at `at` with and without a recording, and checks the marks against
  // the captions: never more marks, the first before any drawing, and the
  // marks themselves invisible in the picture and the trace.
  void drawAndCompare(Positions at, graph::Recording& recording) {
    SCOPED_TRACE(testing::Message() << "positions " << at.p1 << "," << at.p2);
    const Redraw plain = DrawLesson(lesson(), at, nullptr);
    const Redraw recorded = DrawLesson(lesson(), at, &recording);
    EXPECT_EQ(recorded.trace, plain.trace);
    EXPECT_TRUE(recorded.picture == plain.picture);
    ASSERT_FALSE(recording.marks().empty());
    EXPECT_EQ(recording.marks().front(), std::size_t{0});
    EXPECT_LE(recording.marks().size(), lesson().steps.size());
  }
};

TEST_P(LessonSteps, WhereTheLessonStartsEachCaptionHasAStepThatDraws) {
  graph::Recording recording;
  drawAndCompare(StartPositions(lesson()), recording);
  const int steps = static_cast<int>(lesson().steps.size());
  ASSERT_EQ(recording.marks().size(), lesson().steps.size());
  for (int step = 1; step <= steps; ++step)
    EXPECT_LT(recording.stepStart(step, steps), recording.stepEnd(step, steps))
        << "step " << step << ": "
        << lesson().step(static_cast<std::size_t>(step - 1)).toStdString();
}

TEST_P(LessonSteps, AcrossTheTrackBarRangesNoMoreMarksThanCaptions) {
  graph::Recording recording;
  for (const Positions at : OtherPositions(lesson())) drawAndCompare(at, recording);
}

std::vector<int> KindsThatDraw() {
  std::vector<int> kinds;
  for (const Lesson& lesson : Lessons())
    if (lesson.draw != nullptr) kinds.push_back(lesson.kind);
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(Constructions, LessonSteps, ::testing::ValuesIn(KindsThatDraw()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

}  // namespace

}  // namespace lessons_test
