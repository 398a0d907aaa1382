// The playback's bookkeeping without a window: a redraw that ends by an
// error still closes its recording, so the next redraw is recorded afresh
// and not taken for a part of the broken one.
#include "lesson/playback.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "constructions/lessons.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

namespace {

using testing_support::FakeBoard;

class PlaybackScopes : public testing_support::LayerTest {
 protected:
  // A redraw of the parabola as the window makes it, optionally failing
  // half way, inside a handler's recording.
  void redraw(lesson::Playback& playback, bool fail) {
    const constructions::Lesson& parabola = *constructions::LessonByKind(7);
    graph::SetFillColor(7);
    graph::ClearScreen();
    const lesson::Playback::RecordingScope recording(playback);
    const lesson::Playback::RedrawScope scope(playback, parabola.kind);
    FakeBoard board(40, 100);
    parabola.draw(board);
    if (fail) throw std::runtime_error("half way");
  }
};

TEST_F(PlaybackScopes, ARedrawEndedByAnErrorStillClosesItsRecording) {
  lesson::Playback playback(canvas);
  playback.setOn(true);
  playback.lessonChosen(7);
  EXPECT_THROW(redraw(playback, true), std::runtime_error);
  EXPECT_TRUE(playback.recordingCurrent());
  redraw(playback, false);
  EXPECT_TRUE(playback.recordingCurrent());
  // One drawing, not the broken one and this one nested in it.
  std::size_t calls = 0;
  for (int k = 0; k <= playback.stepCount(); ++k) calls += playback.stepCalls(k);
  EXPECT_EQ(calls, playback.recording().calls().size());
  EXPECT_EQ(playback.stepCalls(0), std::size_t{0});
  playback.showStep(playback.stepCount() - 1);
  EXPECT_TRUE(playback.showsFrame());
  // Drawing anything else on the area makes the frame stale.
  graph::DrawLine(0, 0, 10, 10);
  EXPECT_FALSE(playback.showsFrame());
  EXPECT_EQ(&playback.shownImage(), &raster.image());
}

TEST_F(PlaybackScopes, SpeedsStayInRangeAndStepThroughTheList) {
  lesson::Playback playback(canvas);
  for (const double bad : {0.0, -1.0, 100.0, std::numeric_limits<double>::infinity()})
    playback.setSpeed(bad);
  EXPECT_EQ(playback.speed(), lesson::Playback::kMaxSpeed);
  playback.setSpeed(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(playback.speed(), lesson::Playback::kMaxSpeed);
  playback.setSpeed(1.3);
  playback.faster();
  EXPECT_EQ(playback.speed(), 1.5);
  playback.slower();
  playback.slower();
  EXPECT_EQ(playback.speed(), 0.75);
  for (int i = 0; i < 10; ++i) playback.slower();
  EXPECT_EQ(playback.speed(), lesson::Playback::kMinSpeed);
}

}  // namespace
