// Recording a redraw and replaying it: the whole list gives the redraw's own
// picture, a prefix the picture as it stood part way, from the state the
// redraw started in; marks are kept but never traced; a replay leaves the
// layer as it was.
#include "graph/recording.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/layer_fixture.h"

namespace {

using testing_support::LayerTest;

class RecordingTest : public LayerTest {
 protected:
  // A redraw that leans on the state it starts in: the drawing colour, the
  // fill pattern and the text style are the ones set before it.
  static void drawSomething() {
    graph::MarkStep();
    graph::DrawLine(10, 10, 600, 400);
    graph::DrawCircle(320, 240, 100);
    graph::MarkStep();
    graph::FillBar(50, 300, 120, 360);
    graph::TextAt(200, 50, QStringLiteral("F1 «ñ»"));
    graph::SetDrawColor(12);
    graph::SetLineStyle(1, 0, 1);
    graph::DrawLine(0, 479, 639, 0);
    graph::MarkStep();
    for (int x = 0; x < 640; x += 3) graph::PutPixel(x, 200, x % 16);
    graph::SetFillPattern(7, 10);
    graph::FillBar(400, 50, 500, 150);
    graph::ClearScreen();  // a hatched clear keeps what is under it
    graph::DrawCircle(-70000, 240, 65000);
  }

  void prepareState() {
    graph::SetDrawColor(14);
    graph::SetFillPattern(1, 9);
    graph::SetFillColor(9);
    graph::SetTextStyle(1, 0, 14);
    graph::DrawLine(0, 0, 639, 479);  // something already on the area
  }
};

// A run of single pixels is recorded in one go when nothing traces: the
// same calls, and the same picture, as pixel by pixel; traced, or from inside
// the layer, it goes pixel by pixel.
TEST_F(RecordingTest, ARunOfPixelsRecordsAsItsSinglePixels) {
  const std::vector<graph::Point> points = {{3, 4}, {-1, 7}, {639, 479}, {700, 5}, {3, 4}};
  const auto record = [&](bool traced, bool oneByOne) {
    graph::GraphInit(&canvas);
    if (!traced) graph::SetTraceSink({});
    graph::Recording recording;
    recording.begin(canvas, raster.image());
    graph::SetRecording(&recording);
    for (const std::int32_t colour : {14, 23}) {
      if (oneByOne)
        for (const graph::Point p : points) graph::PutPixel(p.x, p.y, colour);
      else
        graph::PutPixels(points, colour);
    }
    graph::SetRecording(nullptr);
    startTrace();
    std::vector<std::array<std::int32_t, 5>> calls;
    for (const graph::RecordedCall& c : recording.calls())
      calls.push_back({static_cast<std::int32_t>(c.op), c.args[0], c.args[1], c.args[2], c.text});
    return std::pair{calls, raster.image().copy()};
  };
  const auto expected = record(false, true);
  ASSERT_EQ(expected.first.size(), 2 * points.size());
  EXPECT_EQ(expected.first[1], (std::array<std::int32_t, 5>{
                                   static_cast<std::int32_t>(graph::Op::PutPixel), -1, 7, 14, -1}));
  EXPECT_EQ(record(false, false), expected);
  EXPECT_EQ(record(true, false), expected);
}

// The call observer hears the routine of each call the trace lists, in the
// same order, a run of pixels included whether recorded or not, and nothing
// the layer calls itself.
TEST_F(RecordingTest, TheCallObserverHearsWhatTheTraceLists) {
  static const char* const kNames[] = {
      "GraphInit",    "DrawLine",     "DrawCircle",     "FillBar",      "ClearScreen",
      "TextAt",       "PutPixel",     "SetDrawColor",   "SetFillColor", "SetFillPattern",
      "SetLineStyle", "SetTextStyle", "SetBrushStyle"};
  const std::vector<graph::Point> points = {{1, 2}, {-4, 3}, {600, 400}};
  for (const bool recorded : {false, true}) {
    SCOPED_TRACE(recorded ? "recorded" : "not recorded");
    std::vector<std::string> heard;
    graph::SetCallObserver([&](graph::Op op) { heard.emplace_back(kNames[static_cast<int>(op)]); });
    const auto drawAll = [&] {
      graph::GraphInit(&canvas);
      drawSomething();
      graph::PutPixels(points, 5);
      graph::SetFillPattern(8, 3);
      graph::ClearScreen();  // its fill is the layer's own call
    };
    graph::Recording recording;
    recording.begin(canvas, raster.image());
    if (recorded) graph::SetRecording(&recording);
    startTrace();
    drawAll();
    graph::SetRecording(nullptr);
    // Only the observer now: a run of pixels takes the recording's quick way.
    graph::SetTraceSink({});
    std::vector<std::string> heardWithTrace;
    std::swap(heardWithTrace, heard);
    graph::SetRecording(recorded ? &recording : nullptr);
    drawAll();
    graph::SetRecording(nullptr);
    graph::SetCallObserver({});
    std::vector<std::string> listed;
    for (const std::string& line : trace) listed.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(heardWithTrace, listed);
    EXPECT_EQ(heard, listed);
  }
}

TEST_F(RecordingTest, TheWholeListReplaysToTheRedrawsPictureAndAPrefixToThePartDrawn) {
  prepareState();
  graph::Recording recording;
  recording.begin(canvas, raster.image());
  graph::SetRecording(&recording);
  drawSomething();
  graph::SetRecording(nullptr);
  const QImage drawn = raster.image().copy();

  graph::RasterCanvas otherRaster{640, 480};
  graph::Canvas other{otherRaster};
  recording.replay(other, recording.calls().size());
  EXPECT_TRUE(otherRaster.image() == drawn);

  // Step 1 alone: the line and the circle over the starting picture, in the
  // starting colour.
  const std::size_t end1 = recording.stepEnd(1, 3);
  EXPECT_EQ(end1, std::size_t{2});
  recording.replay(other, end1);
  graph::RasterCanvas expectedRaster{640, 480};
  graph::Canvas expected{expectedRaster};
  const graph::LayerState saved = graph::SaveLayerState();
  graph::SetTraceSink({});
  graph::GraphInit(&expected);
  prepareState();
  graph::DrawLine(10, 10, 600, 400);
  graph::DrawCircle(320, 240, 100);
  graph::RestoreLayerState(saved);
  EXPECT_TRUE(otherRaster.image() == expectedRaster.image());

  // Nothing replayed: the picture the redraw started from.
  recording.replay(other, 0);
  EXPECT_TRUE(otherRaster.image() == recording.startImage());
}

TEST_F(RecordingTest, MarksDivideTheCallsAndNeverReachTheTrace) {
  graph::Recording recording;
  recording.begin(canvas, raster.image());
  graph::SetRecording(&recording);
  startTrace();
  drawSomething();
  graph::SetRecording(nullptr);
  const std::vector<std::string> recordedTrace = trace;

  startTrace();
  drawSomething();
  EXPECT_EQ(trace, recordedTrace);
  EXPECT_EQ(recording.calls().size(), trace.size());
  for (const std::string& line : trace) EXPECT_EQ(line.find("Mark"), std::string::npos);

  // Three marks; the steps cover the calls in order without gaps.
  ASSERT_EQ(recording.marks().size(), std::size_t{3});
  const std::size_t total = recording.calls().size();
  struct Case {
    int steps;  // how many steps the lesson names
    std::vector<std::size_t> ends;
  };
  for (const Case& c : {Case{3, {2, 7, total}}, Case{2, {2, total}}, Case{5, {2, 7, total, total, total}}}) {
    std::size_t previous = 0;
    for (int s = 1; s <= c.steps; ++s) {
      EXPECT_EQ(recording.stepStart(s, c.steps), previous) << c.steps << " steps, step " << s;
      EXPECT_EQ(recording.stepEnd(s, c.steps), c.ends[static_cast<std::size_t>(s - 1)])
          << c.steps << " steps, step " << s;
      previous = recording.stepEnd(s, c.steps);
    }
  }
  EXPECT_EQ(recording.stepEnd(0, 3), std::size_t{0});
}

TEST_F(RecordingTest, AReplayLeavesTheLayerItsBindingAndItsTraceAsTheyWere) {
  graph::Recording recording;
  recording.begin(canvas, raster.image());
  graph::SetRecording(&recording);
  drawSomething();
  graph::SetRecording(nullptr);

  graph::SetDrawColor(3);
  graph::SetFillPattern(2, 5);
  const QImage before = raster.image().copy();
  startTrace();
  graph::RasterCanvas otherRaster{640, 480};
  graph::Canvas other{otherRaster};
  recording.replay(other, 5);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(graph::GraphCanvas(), &canvas);
  EXPECT_EQ(graph::CurrentColor(), 3);
  EXPECT_EQ(graph::FillPattern(), 2);
  EXPECT_EQ(graph::FillColor(), 5);
  EXPECT_TRUE(raster.image() == before);
  graph::DrawLine(1, 1, 2, 2);
  EXPECT_EQ(trace.size(), std::size_t{1});
}

// A handler that clears, redraws through a change handler and draws again:
// the calls between the drawings belong to step 0, each drawing goes on in
// the state it began in, and the frames show both drawings up to the step.
TEST_F(RecordingTest, SegmentsReplayTheHandlerExactlyAndShowEachDrawingUpToTheStep) {
  graph::Recording recording;
  graph::SetFillColor(7);
  graph::ClearScreen();
  recording.begin(canvas, raster.image());
  recording.endSegment();
  graph::SetRecording(&recording);
  graph::SetFillColor(7);  // the change handler's clear
  graph::ClearScreen();
  recording.beginSegment(canvas);
  drawSomething();  // leaves colour 12 and a hatched fill for the next drawing
  recording.endSegment();
  recording.beginSegment(canvas);
  drawSomething();
  recording.endSegment();
  graph::SetRecording(nullptr);
  const std::size_t perDrawing = (recording.calls().size() - 2) / 2;

  graph::RasterCanvas otherRaster{640, 480};
  graph::Canvas other{otherRaster};
  recording.replaySteps(other, 3, 3);
  EXPECT_TRUE(otherRaster.image() == raster.image());
  recording.replay(other, recording.calls().size());
  EXPECT_TRUE(otherRaster.image() == raster.image());

  EXPECT_EQ(recording.stepCalls(0, 3), std::size_t{2});
  EXPECT_EQ(recording.stepCalls(1, 3), std::size_t{4});
  std::size_t sum = 0;
  for (int k = 0; k <= 3; ++k) sum += recording.stepCalls(k, 3);
  EXPECT_EQ(sum, recording.calls().size());
  EXPECT_EQ(recording.stepEnd(3, 3), recording.calls().size());
  EXPECT_EQ(recording.stepStart(1, 3), 2 + perDrawing);

  // Step 1 of both drawings: the second line in the colour the first
  // drawing left, over the first line in the colour before it.
  recording.replaySteps(other, 1, 3);
  EXPECT_EQ(graph::colorRefToRgb(*otherRaster.pixel(10, 10)), 0xFC5454u);
  recording.replaySteps(other, 0, 3);
  EXPECT_TRUE(otherRaster.image() == recording.startImage());
  // Half of step 2 lies between steps 1 and 2.
  recording.replaySteps(other, 1, 3, 0.5);
  const QImage half = otherRaster.image().copy();
  recording.replaySteps(other, 1, 3);
  EXPECT_FALSE(half == otherRaster.image());
  recording.replaySteps(other, 2, 3);
  EXPECT_FALSE(half == otherRaster.image());
}

TEST_F(RecordingTest, ARecordingGoneStopsBeingFed) {
  {
    graph::Recording recording;
    recording.begin(canvas, raster.image());
    graph::SetRecording(&recording);
  }
  EXPECT_EQ(graph::CurrentRecording(), nullptr);
  graph::DrawLine(1, 1, 2, 2);  // must not write into the gone recording
  graph::MarkStep();
}

}  // namespace
