// The lesson without a window: what a choice, a moved parameter and a lowered
// range redraw, in what order, and what the figure and its page say. This
// program links no widget.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

#include "constructions/lessons.h"
#include "graph/graph.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/qstring_print.h"

namespace {

using constructions::LessonByKind;
using lesson::LessonSession;

class LessonSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    // As the window starts: bound, the title card drawn.
    session.bind();
    session.showIntro();
    QObject::connect(&session, &LessonSession::statusChanged,
                     [this](const QString& status) { statuses << status; });
  }
  void TearDown() override {
    graph::SetTraceSink({});
    graph::ResetGraphState();
  }

  void startTrace() {
    trace.clear();
    statuses.clear();
    graph::SetTraceSink([this](std::string_view line) { trace.emplace_back(line); });
  }
  [[nodiscard]] long clears() const { return std::count(trace.begin(), trace.end(), "ClearScreen"); }

  LessonSession session;
  std::vector<std::string> trace;
  QStringList statuses;
};

TEST_F(LessonSessionTest, StartsWhereTheWindowStarts) {
  EXPECT_EQ(session.kind(), 0);
  EXPECT_EQ(session.range(LessonSession::kFirst).maximum, 150);
  EXPECT_EQ(session.range(LessonSession::kFirst).position, 4);
  EXPECT_EQ(session.range(LessonSession::kSecond).maximum, 100);
  EXPECT_EQ(session.range(LessonSession::kSecond).position, 100);
  EXPECT_EQ(session.title(), QStringLiteral("Korvela"));
  EXPECT_EQ(session.memoLines(), QStringList{QStringLiteral("Korvela.")});
  EXPECT_EQ(session.figureFileName(), QStringLiteral("korvela"));
}

// The title card over a lesson (the chooser left without a choice, the
// start-up timer again, a bare binding) shows no lesson: no handle, the
// card's name and no data on what leaves the program. A track-bar move draws the lesson again,
// and with it all comes back.
TEST_F(LessonSessionTest, TheTitleCardOverALessonShowsNoLesson) {
  const auto cards = {
      +[](LessonSession& s) {
        s.setTitle(QString());
        s.chooseRow(0);
      },
      +[](LessonSession& s) { s.showIntro(); },
      +[](LessonSession& s) { s.bind(); },
  };
  for (const auto card : cards) {
    session.choose(*LessonByKind(8));
    ASSERT_TRUE(session.lessonShown());
    ASSERT_FALSE(session.handles().empty());
    const QString title = session.title();
    card(session);
    EXPECT_EQ(session.kind(), 8);
    EXPECT_FALSE(session.lessonShown());
    EXPECT_TRUE(session.handles().empty());
    // The track bars still set the lesson kept: its data stay.
    EXPECT_FALSE(session.data().empty());
    const QString shown = session.title().trimmed().isEmpty() ? QStringLiteral("Korvela")
                                                              : session.title().trimmed();
    EXPECT_EQ(session.lessonName(), shown);
    EXPECT_EQ(session.figureTitle(), shown);
    EXPECT_EQ(session.figureFileName(), QStringLiteral("korvela"));
    const lesson::PrintedPage page = session.printedPage();
    EXPECT_TRUE(page.status.isEmpty());
    EXPECT_TRUE(page.explanation.isEmpty());
    EXPECT_EQ(session.figure().recording, nullptr);

    session.setPosition(LessonSession::kSecond, session.range(LessonSession::kSecond).position - 1);
    EXPECT_TRUE(session.lessonShown());
    EXPECT_FALSE(session.handles().empty());
    EXPECT_FALSE(session.data().empty());
    EXPECT_EQ(session.lessonName(), LessonByKind(8)->name());
    EXPECT_EQ(session.title(), title);
  }
}

// Step by step, a handle is live once the step shown has drawn its point:
// none at step 0 (the cleared area), the foci from their step, "A" from the
// step that rings it; with the mode off, every one.
TEST_F(LessonSessionTest, AHandleIsLiveOnceItsStepIsShown) {
  auto names = [this] {
    QStringList shown;
    for (const constructions::Handle& h : session.handles()) shown << h.name.toString();
    return shown;
  };
  lesson::Playback& playback = session.playback();
  playback.setOn(true);
  session.choose(*LessonByKind(8));
  ASSERT_EQ(playback.step(), 0);
  EXPECT_TRUE(session.handles().empty());
  playback.showStep(1);
  EXPECT_TRUE(session.handles().empty());
  playback.showStep(2);
  EXPECT_EQ(names(), (QStringList{QStringLiteral("F1"), QStringLiteral("F2")}));
  playback.showStep(4);
  EXPECT_EQ(names(), (QStringList{QStringLiteral("F1"), QStringLiteral("F2")}));
  playback.showStep(5);
  EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("F1"), QStringLiteral("F2")}));
  playback.showStep(0);
  EXPECT_TRUE(session.handles().empty());
  playback.setOn(false);
  EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("F1"), QStringLiteral("F2")}));
}

// A language switched over the title card keeps the card: the hidden lesson
// is not drawn in its place.
TEST_F(LessonSessionTest, ALanguageSwitchKeepsTheTitleCard) {
  session.choose(*LessonByKind(8));
  // As the chooser's report: the title emptied, then the card.
  session.setTitle(QString());
  session.chooseRow(0);
  const QImage card = session.areaImage().copy();
  session.retranslate();
  EXPECT_EQ(session.areaImage(), card);
  EXPECT_FALSE(session.lessonShown());
  EXPECT_TRUE(session.title().isEmpty());
  EXPECT_EQ(session.kind(), 8);
}

// A lesson whose table moves a position redraws inside its own choice, as the
// new lesson, before the choice draws it once more over it; chosen again
// where the position already stands, it draws once.
TEST_F(LessonSessionTest, AChoiceThatMovesAPositionRedrawsInsideIt) {
  const constructions::Lesson& lesson = *LessonByKind(3);
  ASSERT_EQ(lesson.trackBars.trackBar1Position, 100);
  startTrace();
  session.choose(lesson);
  EXPECT_EQ(clears(), 2);
  EXPECT_EQ(session.kind(), 3);
  EXPECT_EQ(session.range(LessonSession::kFirst).position, 100);
  ASSERT_EQ(statuses.size(), 2);
  EXPECT_EQ(statuses[0].toStdString(), statuses[1].toStdString());
  const std::vector<std::string> twice = trace;

  startTrace();
  session.choose(lesson);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(statuses.size(), 1);
  // The nested redraw is the whole of the second choice's drawing, once more.
  const auto nested = std::find(twice.begin() + 1, twice.end(), "ClearScreen") - 1;
  const auto own = std::find(trace.begin(), trace.end(), "ClearScreen") + 1;
  EXPECT_TRUE(std::search(twice.begin(), twice.end(), own, trace.end()) != twice.end());
  EXPECT_EQ(nested[0], "SetFillColor 7");
}

// The properties figure lowers the range before the lesson changes: the
// position above the new maximum redraws the previous lesson there first.
TEST_F(LessonSessionTest, ALoweredRangeRedrawsThePreviousLessonFirst) {
  session.choose(*LessonByKind(3));
  startTrace();
  session.choose(*LessonByKind(constructions::kPropertiesKind));
  EXPECT_EQ(clears(), 2);
  EXPECT_EQ(session.range(LessonSession::kFirst), (LessonSession::Range{16, 16}));
  ASSERT_EQ(statuses.size(), 2);
  // The first status is lesson 3's at 16, not the properties figure's.
  LessonSession other;
  graph::SetTraceSink({});
  other.bind();
  other.choose(*LessonByKind(3));
  other.setPosition(LessonSession::kFirst, 16);
  EXPECT_EQ(statuses[0], other.status());
  EXPECT_NE(statuses[1], other.status());
}

TEST_F(LessonSessionTest, AParameterRedrawsOnlyWhenItsPositionMoves) {
  session.choose(*LessonByKind(8));
  const LessonSession::Range start = session.range(LessonSession::kFirst);
  struct Case {
    const char* what;
    int position;
    int expected;
    long clears;
  };
  const Case cases[] = {
      {"the same position", start.position, start.position, 0},
      {"one step on", start.position + 1, start.position + 1, 1},
      {"past the end, clamped", 10'000, start.maximum, 1},
      {"at the end again", start.maximum, start.maximum, 0},
      {"below zero, clamped", -5, 0, 1},
  };
  for (const Case& c : cases) {
    startTrace();
    session.setPosition(LessonSession::kFirst, c.position);
    EXPECT_EQ(session.range(LessonSession::kFirst).position, c.expected) << c.what;
    EXPECT_EQ(clears(), c.clears) << c.what;
    if (c.clears > 0) {
      ASSERT_GE(trace.size(), 2u) << c.what;
      EXPECT_EQ(trace[0], "SetFillColor 7") << c.what;
      EXPECT_EQ(trace[1], "ClearScreen") << c.what;
    }
  }

  session.setPosition(LessonSession::kSecond, 50);
  startTrace();
  session.setRangeMaximum(LessonSession::kSecond, 60);
  EXPECT_EQ(clears(), 0);
  session.setRangeMaximum(LessonSession::kSecond, 20);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(session.range(LessonSession::kSecond), (LessonSession::Range{20, 20}));
}

TEST_F(LessonSessionTest, TheFigureAndItsPageFollowTheStepShown) {
  lesson::Playback& playback = session.playback();
  playback.setOn(true);
  session.choose(*LessonByKind(8));
  session.setPositions(51, 51);
  // Chosen, a lesson starts from its first step. The name carries the data
  // (major axis 308, focal distance 90 at these positions).
  EXPECT_TRUE(session.figureFileName().endsWith(QStringLiteral("-308-90-paso-0")));
  playback.last();
  const QString whole = session.figureFileName();
  EXPECT_TRUE(whole.endsWith(QStringLiteral("-308-90"))) << whole.toStdString();
  playback.showStep(2);
  lesson::Figure figure = session.figure();
  ASSERT_NE(figure.recording, nullptr);
  EXPECT_EQ(figure.step, 2);
  EXPECT_EQ(figure.steps, playback.stepCount());
  EXPECT_EQ(figure.pixels, playback.shownImage());
  EXPECT_EQ(session.figureFileName(), whole + QStringLiteral("-paso-2"));
  EXPECT_TRUE(session.printedPage().caption.startsWith(QStringLiteral("Paso 2 de ")));
  EXPECT_EQ(session.printedPage().status, session.status());
  EXPECT_EQ(session.printedPage().title, LessonByKind(8)->name());

  playback.last();
  figure = session.figure();
  EXPECT_EQ(figure.step, figure.steps);
  EXPECT_EQ(session.figureFileName(), whole);
  EXPECT_TRUE(session.printedPage().caption.isEmpty());

  // Anything drawn over the recorded redraw (the title card) leaves a
  // figure of pixels only.
  session.chooseRow(0);
  EXPECT_EQ(session.figure().recording, nullptr);
}

// The sheets that show a lesson step by step ask for any step: its figure is
// the frame step by step shows there, whatever step is shown and with the
// mode off too; asking shows nothing else.
TEST_F(LessonSessionTest, TheFigureAtAStepIsThatStepsFrame) {
  for (const int kind : {2, 8, 11}) {
    SCOPED_TRACE(kind);
    session.choose(*LessonByKind(kind));
    lesson::Playback& playback = session.playback();
    const int steps = playback.stepCount();
    std::vector<QImage> asked;
    for (int k = 0; k <= steps; ++k) asked.push_back(session.figureAtStep(k).pixels);
    EXPECT_EQ(asked[static_cast<std::size_t>(steps)], session.areaImage());
    playback.setOn(true);
    playback.showStep(1);
    for (int k = 0; k <= steps; ++k) {
      const lesson::Figure at = session.figureAtStep(k);
      EXPECT_EQ(playback.step(), 1);
      EXPECT_NE(at.recording, nullptr);
      EXPECT_EQ(at.step, k);
      EXPECT_EQ(at.steps, steps);
      EXPECT_EQ(at.pixels, asked[static_cast<std::size_t>(k)]) << "step " << k;
      playback.showStep(k);
      EXPECT_EQ(at.pixels, session.shownImage()) << "step " << k;
      playback.showStep(1);
    }
    EXPECT_EQ(session.figureAtStep(steps + 3).step, steps);
    EXPECT_EQ(session.figureAtStep(-2).step, 0);
    playback.setOn(false);
  }
  // The title card drawn over the lesson: no steps to show, its pixels.
  session.chooseRow(0);
  EXPECT_EQ(session.figureAtStep(1).recording, nullptr);
  EXPECT_EQ(session.figureAtStep(1).pixels, session.areaImage());
}

// The triangle's figure is made from the session's triangle, with no
// widget; its page keeps no status line of its own.
TEST_F(LessonSessionTest, TheTriangleFigureComesFromTheSessionsTriangle) {
  session.choose(*LessonByKind(8));
  const QString status = session.status();
  bool shown = false;
  QObject::connect(&session, &LessonSession::triangleShownChanged, [&](bool s) { shown = s; });
  session.choose(*LessonByKind(constructions::kTriangleKind));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(session.triangleShown());
  EXPECT_EQ(session.status(), status);
  EXPECT_TRUE(session.lessonStatus().isEmpty());
  EXPECT_TRUE(session.printedPage().status.isEmpty());
  // A change of language leaves no words of the last construction there in
  // the language they were written in.
  statuses.clear();
  session.retranslate();
  EXPECT_TRUE(session.status().isEmpty());
  EXPECT_EQ(statuses, QStringList{QString()});
  const lesson::Figure whole = session.figure();
  ASSERT_TRUE(whole.panel.has_value());
  EXPECT_EQ(whole.panel->control, constructions::kTriangleBox);
  EXPECT_EQ(whole.pixels.size(), constructions::kTrianglePanelSize);
  // The apex moved: another figure, and the triangle's own drawing.
  int triangleChanges = 0;
  QObject::connect(&session, &LessonSession::triangleChanged, [&] { ++triangleChanges; });
  session.setTriangleApex({10, 60});
  session.setTriangleApex({10, 60});
  EXPECT_EQ(triangleChanges, 1);
  EXPECT_EQ(session.triangle().apex, (graph::Point{10, 60}));
  EXPECT_NE(session.figure().pixels, whole.pixels);
  // Before its first step the panel is bare: its ground within its edges.
  const QImage bare = session.figureAtStep(0).pixels;
  const QColor ground = whole.panel->ground;
  for (const QPoint inside : {QPoint(1, 1), QPoint(276, 224), QPoint(551, 447)})
    EXPECT_EQ(bare.pixelColor(inside), ground) << inside.x() << "," << inside.y();
  // At a step, from the triangle too, the step kept within the lesson's.
  EXPECT_TRUE(session.figureAtStep(2).panel.has_value());
  EXPECT_EQ(session.figureAtStep(2).step, 2);
  EXPECT_EQ(session.figureAtStep(9).step,
            static_cast<int>(LessonByKind(constructions::kTriangleKind)->steps.size()));
  EXPECT_TRUE(session.figureFileName().startsWith(
      QStringLiteral("korvela-") + LessonByKind(constructions::kTriangleKind)->slug()));
  // No data: no numbers of the bars, which the triangle does not read.
  EXPECT_TRUE(session.dataInFileName().isEmpty());

  session.choose(*LessonByKind(2));
  EXPECT_FALSE(shown);
  EXPECT_FALSE(session.figure().panel.has_value());
}

// Data that make no hyperbola (an axis not shorter than the focal
// distance) are said wherever the lesson leaves the program, beside the
// figure; only over the lesson's own drawing.
TEST_F(LessonSessionTest, AHyperbolaItsDataMakeNoneIsSaidToBeNone) {
  const QString note = QStringLiteral(
      "Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)");
  session.choose(*LessonByKind(12));
  EXPECT_TRUE(session.brokenRelation().isEmpty());
  EXPECT_TRUE(session.printedPage().note.isEmpty());
  EXPECT_FALSE(session.figureTitle().contains(note));

  session.setPosition(LessonSession::kFirst, 30);
  EXPECT_EQ(session.brokenRelation(), note);
  EXPECT_EQ(session.printedPage().note, note);
  EXPECT_EQ(session.figureTitle(),
            LessonByKind(12)->name() +
                QStringLiteral(": Diámetro mayor 100 px, Distancia focal 60 px. ") + note);
  // The status line is the lesson's, word for word.
  EXPECT_EQ(session.status(), QStringLiteral(" Diámetro mayor: 100 - Distancia focal: 60"));
  EXPECT_EQ(session.figureFileName(),
            QStringLiteral("korvela-") + LessonByKind(12)->fileSlug() + QStringLiteral("-100-60"));
  EXPECT_EQ(session.dataInFileName(), QStringLiteral("-100-60"));

  // Left for the title card (a choice cancelled): no lesson drawn, no note.
  session.chooseRow(0);
  EXPECT_TRUE(session.brokenRelation().isEmpty());
  EXPECT_TRUE(session.printedPage().note.isEmpty());
  session.choose(*LessonByKind(11));
  session.setPosition(LessonSession::kFirst, 30);
  EXPECT_EQ(session.brokenRelation(), note);
  session.choose(*LessonByKind(constructions::kTriangleKind));
  EXPECT_TRUE(session.brokenRelation().isEmpty());
  EXPECT_FALSE(session.figureTitle().contains(note));
}

}  // namespace
