// The construction helpers: colour-restoring lines, circles and crosses, the
// bisector plot, labels, bevelled frames, distances and the rounding rule.
#include "geometry/helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/rounding.h"
#include "graph/recording.h"
#include "tests/support/layer_fixture.h"

namespace {

using namespace geometry;
using namespace graph;
using testing_support::LayerTest;

using Helpers = LayerTest;

// Every pairing of the 16 colours is tried, equal ones included. The passes draw over the same
// places, and consecutive passes differ in `colour`, so a pixel left from the pass before cannot
// satisfy the probes.
TEST_F(Helpers, ColourRoutinesDrawInTheirColourAndRestoreTheCurrentOne) {
  for (int before = 0; before < 16; ++before) {
    for (int colour = 0; colour < 16; ++colour) {
      const auto b = static_cast<std::uint8_t>(before);
      const auto c = static_cast<std::uint8_t>(colour);
      SetDrawColor(b);
      ColorLine(10, 10, 100, 10, c);
      EXPECT_EQ(CurrentColor(), b);
      ColorCircle(200, 200, 30, c);
      EXPECT_EQ(CurrentColor(), b);
      DrawCross(300, 300, c);
      EXPECT_EQ(CurrentColor(), b);
      // The layer's current colour and the canvas's pen are separate state; restoring just one
      // would let later lines come out in the wrong colour.
      EXPECT_EQ(canvas.penColor(), PaletteColor(b));
      EXPECT_EQ(*raster.pixel(50, 10), PaletteColor(c));
      EXPECT_EQ(*raster.pixel(300, 302), PaletteColor(c));
    }
  }
}

TEST_F(Helpers, CrossIsTwoLinesTheSecondDrawnUpwards) {
  SetDrawColor(2);
  // Tracing starts after the colour is set, so the list holds nothing but the cross's own calls.
  startTrace();
  DrawCross(100, 100, 14);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "SetDrawColor 14", "DrawLine 95 100 105 100", "SetDrawColor 2",
                       "SetDrawColor 14", "DrawLine 100 105 100 95", "SetDrawColor 2"}));
  // A line leaves out its last pixel, so the missing end tells the direction: the first arm covers
  // x = 95 to 104, the second y = 105 up to 96.
  EXPECT_EQ(rgb(95, 100), 0xFCFC54u);
  EXPECT_EQ(rgb(105, 100), 0u);   // end pixels left out
  EXPECT_EQ(rgb(100, 105), 0xFCFC54u);
  EXPECT_EQ(rgb(100, 95), 0u);
}

// A negative radius wraps modulo 65536 instead of being refused: -1 arrives as 65535.
TEST_F(Helpers, CircleRadiusReachesTheLayerAsSixteenBits) {
  ColorCircle(50, 50, -1, 3);
  EXPECT_EQ(trace[1], "DrawCircle 50 50 65535");
}

TEST_F(Helpers, BisectorOfAHorizontalSegmentShowsAsFiveDots) {
  DrawBisector(100, 200, 300, 200);
  EXPECT_EQ(trace[0], "SetDrawColor 12");
  EXPECT_EQ(trace[1], "DrawLine 100 200 300 200");
  EXPECT_EQ(trace[2], "SetDrawColor 1");
  EXPECT_EQ(trace[3], "DrawCircle 200 200 2");
  EXPECT_EQ(trace[4], "SetDrawColor 15");
  // One call follows for each of 640 columns, even though few of the dots land on the picture.
  EXPECT_EQ(trace.size(), 5u + 640u);
  // The slope is 0, and the 0.01 added to it makes the bisector fall 100 rows per column: x = 198
  // gives 200 + 2 * 100 = 400. Columns 197 and 203 would need rows 500 and -100, both off the
  // area.
  for (const auto& [x, y] : {std::pair{198, 400}, {199, 300}, {200, 200}, {201, 100}, {202, 0}})
    EXPECT_EQ(rgb(x, y), 0xFCFCFCu) << x;
  EXPECT_EQ(count(0xFCFCFC), 5);
  EXPECT_EQ(CurrentColor(), 15);
}

// Untraced, the dots take a quicker way, and a recording keeps them as one
// run: the picture is the same, segment by segment, on the area and on a
// smaller canvas, for segments of every slope, those that graze an edge or a
// corner and those whose bisector lies far away; the recording lists the
// calls the trace lists, and replays to the same picture.
TEST_F(Helpers, BisectorDrawsAlikeTracedRecordedOrNot) {
  // Besides ordinary slopes the list holds a segment of no length, steps of one pixel and ends
  // near the int limits, where x2 - x1 reaches 4294967294 and no longer fits 32 bits.
  std::vector<std::array<int, 4>> segments = {
      {100, 200, 300, 200}, {200, 100, 200, 300}, {0, 0, 99999, -1000},
      {-50, 470, 700, -20}, {320, 240, 321, 241}, {10, 400, 600, 380},
      {0, 0, 0, 0},         {0, 0, 1, 0},         {0, 0, 0, 1},
      {639, 479, 640, 480}, {-1, -1, 1, 1},       {0, 479, 1, 480},
      {-2000000000, 5, 2000000000, 7}, {5, -2000000000, 7, 2000000000},
      {-2147483647, -2147483647, 2147483647, 2147483647}};
  // Bisectors through a point on or beside the top and bottom edges, at
  // every steepness: their dots there round onto the edge row or just off it.
  for (const int my : {-1, 0, 1, 149, 150, 151, 478, 479, 480})
    for (const auto& [dx, dy] : {std::pair{2, 30}, {1, 300}, {5, 7}, {3, 1}, {7, 2}, {40, 1}})
      for (const int sign : {1, -1}) segments.push_back({320 - dx, my - sign * dy, 320 + dx, my + sign * dy});
  // The fixed seed makes the segments the same on each run with a given standard library, so a
  // failure can be repeated.
  std::mt19937 random(20261216);
  const auto near = [&](int reach) { return std::uniform_int_distribution(-reach, reach)(random); };
  for (int i = 0; i < 400; ++i) {
    // Every fourth segment may lie far off the canvas. Those have an odd i, so they also take the
    // wide spread of 400; the short segments all stay within the reach of 900.
    const int reach = i % 4 == 3 ? 100000 : 900;
    const int x = near(reach) + 320;
    const int y = near(reach) + 240;
    // Short segments make the steep and the nearly flat bisectors.
    const int spread = i % 2 == 0 ? 3 : 400;
    segments.push_back({x, y, x + near(spread), y + near(spread)});
  }
  const auto pixelLines = [](const std::vector<std::string>& lines) {
    std::vector<std::string> pixels;
    for (const std::string& line : lines)
      if (line.rfind("PutPixel ", 0) == 0) pixels.push_back(line);
    return pixels;
  };
  for (const auto& [width, height] : {std::pair{640, 480}, {200, 150}}) {
    // The four rasters are made once per size and serve all the segments. Each gets the same
    // bisectors in the same order, which is what lets whole images be compared after every one.
    RasterCanvas tracedRaster(width, height);
    Canvas traced(tracedRaster);
    RasterCanvas quickRaster(width, height);
    Canvas quick(quickRaster);
    RasterCanvas recordedRaster(width, height);
    Canvas recorded(recordedRaster);
    RasterCanvas replayedRaster(width, height);
    Canvas replayed(replayedRaster);
    Recording recording;
    for (const auto& [x1, y1, x2, y2] : segments) {
      const std::string where = std::to_string(width) + " x " + std::to_string(height) + ": " +
                                std::to_string(x1) + "," + std::to_string(y1) + " " +
                                std::to_string(x2) + "," + std::to_string(y2);
      // This has to precede GraphInit, whose line is counted as the first of the trace when the
      // recording's size is checked below.
      startTrace();
      GraphInit(&traced);
      DrawBisector(x1, y1, x2, y2);
      // An empty sink ends the tracing, so the next call takes the untraced way and `trace` keeps
      // the first drawing's lines for the comparisons further down.
      SetTraceSink({});
      GraphInit(&quick);
      DrawBisector(x1, y1, x2, y2);
      ASSERT_EQ(quickRaster.image(), tracedRaster.image()) << where;

      GraphInit(&recorded);
      // The recording is attached after GraphInit and detached before the replay, so it holds the
      // calls of this one bisector and nothing else.
      recording.begin(recorded, recordedRaster.image());
      SetRecording(&recording);
      DrawBisector(x1, y1, x2, y2);
      SetRecording(nullptr);
      ASSERT_EQ(recordedRaster.image(), tracedRaster.image()) << where;
      // The trace's first line is GraphInit, made before the recording began.
      ASSERT_EQ(recording.size(), trace.size() - 1) << where;
      std::vector<std::string> listed;
      for (const RecordedCall& call : recording.calls())
        if (call.op == Op::PutPixel)
          listed.push_back("PutPixel " + std::to_string(call.args[0]) + " " +
                           std::to_string(call.args[1]) + " " + std::to_string(call.args[2]));
      // A run of dots counts as its single calls in size() too, so size() can serve as the
      // replay's end.
      ASSERT_EQ(recording.calls().size(), recording.size()) << where;
      ASSERT_EQ(listed, pixelLines(trace)) << where;
      recording.replay(replayed, recording.size());
      ASSERT_EQ(replayedRaster.image(), tracedRaster.image()) << where;
    }
  }
}

// With both ends at x = 200 the dots all fall on the midpoint's row, (100 + 300) / 2 = 200.
TEST_F(Helpers, BisectorOfAVerticalSegmentIsOneRow) {
  DrawBisector(200, 100, 200, 300);
  for (int x = 1; x < 640; ++x) EXPECT_EQ(rgb(x, 200), 0xFCFCFCu) << x;
}

// The midpoints are 150.5 and 151.5. Rounding halves up would give 151 and 152, so the first case
// is the one that tells the rules apart.
TEST_F(Helpers, BisectorMidpointRoundsHalvesToEven) {
  DrawBisector(100, 100, 201, 100);
  EXPECT_EQ(trace[3], "DrawCircle 150 100 2");
  trace.clear();
  DrawBisector(100, 100, 203, 100);
  EXPECT_EQ(trace[3], "DrawCircle 152 100 2");
}

// The slope is about -0.0100001, which leaves -0.0000001 after the addition: some ten million rows
// per column. With the midpoint near x = 50000, the rows exceed an int, and RoundToInt would throw
// on them.
TEST_F(Helpers, BisectorOfANearlyFlatSlopeSkipsColumnsBeyondEveryPixel) {
  // m + 0.01 is tiny here, so the bisector is almost vertical and most of
  // its columns lie billions of pixels away.
  EXPECT_NO_THROW(DrawBisector(0, 0, 99999, -1000));
}

TEST_F(Helpers, LabelIsOrangeOnAClearBrushAndCutTo255Characters) {
  // The fill is set to a colour of its own first, so that a cell painted behind the text would
  // show up in the last count.
  SetFillPattern(1, 0);
  SetFillColor(4);
  DrawLabel(10, 10, QString(300, QLatin1Char('x')));
  EXPECT_EQ(CurrentColor(), 6);
  EXPECT_EQ(canvas.brushStyle(), BrushStyle::Clear);
  EXPECT_EQ(trace.back(), "TextAt 10 10 \"" + std::string(255, 'x') + "\"");
  EXPECT_EQ(count(0xA80000), 0);  // no text cell
}

// Each bevel is two pixels thick and the corners given are inclusive: columns 80 and 81 are light,
// 449 and 450 dark, and (448, 398) is the last pixel of the face.
TEST_F(Helpers, RaisedFrameHasALightTopLeftAndADarkBottomRight) {
  DrawFrame(80, 60, 450, 400, 1);
  EXPECT_EQ(rgb(81 + 5, 61 + 5), 0xA8A8A8u);
  EXPECT_EQ(rgb(448, 398), 0xA8A8A8u);
  for (const auto& [x, y] : {std::pair{100, 60}, {100, 61}, {80, 100}, {81, 100}})
    EXPECT_EQ(rgb(x, y), 0xFCFCFCu) << x << "," << y;
  for (const auto& [x, y] : {std::pair{450, 100}, {449, 100}, {100, 400}, {100, 399}})
    EXPECT_EQ(rgb(x, y), 0x545454u) << x << "," << y;
  // Unlike the colour routines, the frame leaves its own settings behind; code that draws after it
  // must set the colours it needs.
  EXPECT_EQ(CurrentColor(), 8);
  EXPECT_EQ(FillPattern(), 1);
  EXPECT_EQ(FillColor(), 3);
}

TEST_F(Helpers, SunkenFrameSwapsTheBevelColours) {
  DrawFrame(10, 10, 50, 50, 0);
  EXPECT_EQ(rgb(20, 10), 0x545454u);
  EXPECT_EQ(rgb(20, 49), 0xFCFCFCu);
  // The colour left current is that of the bottom right bevel: 15 here, 8 for the raised frame.
  EXPECT_EQ(CurrentColor(), 15);
}

TEST(PointDistance, RoundsTheEuclideanDistance) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(PointDistance(0, 0, 5, 5), 7);
  EXPECT_EQ(PointDistance(3, 4, 0, 0), 5);
  // The squares sum to 10,000,000,000, more than 32 bits hold, though the distance itself fits
  // easily.
  EXPECT_EQ(PointDistance(0, 0, 60000, 80000), 100000);  // no 32-bit wrap
  EXPECT_DOUBLE_EQ(Hypot(3, 4), 5);
}

TEST(RoundToInt, HalvesGoToEvenAndFaultsRaise) {
  EXPECT_EQ(RoundToInt(150.5), 150);
  EXPECT_EQ(RoundToInt(151.5), 152);
  EXPECT_EQ(RoundToInt(-0.5), 0);
  EXPECT_EQ(RoundToInt(-1.5), -2);
  EXPECT_EQ(RoundToInt(2147483647.4), 2147483647);
  // The range is judged after rounding: -2147483648.5 lies below the smallest int, but its half
  // goes to the even -2147483648, which fits.
  EXPECT_EQ(RoundToInt(-2147483648.5), std::numeric_limits<int>::min());
  EXPECT_THROW((void)RoundToInt(std::numeric_limits<double>::quiet_NaN()), FloatingPointError);
  EXPECT_THROW((void)RoundToInt(std::numeric_limits<double>::infinity()), FloatingPointError);
  EXPECT_THROW((void)RoundToInt(2147483648.0), FloatingPointError);
  EXPECT_THROW((void)RoundToInt(-2147483649.0), FloatingPointError);
}

// The conversion agrees with std::nearbyint wherever the result is an int,
// and each fault names its kind.
TEST(RoundToInt, AgreesWithNearbyintAndNamesItsFaults) {
  // Quarter steps are exact in binary, so this meets true halves as well as values on either side
  // of them, from -10000 to 10000.
  for (int quarter = -40000; quarter <= 40000; ++quarter) {
    const double v = quarter / 4.0;
    ASSERT_EQ(RoundToInt(v), static_cast<int>(std::nearbyint(v))) << v;
  }
  // The first value is the largest double below 0.5. Adding 0.5 and taking the floor would give 1
  // for it, as the sum itself rounds up to 1.
  for (const double v : {0.49999999999999994, -0.49999999999999994, 1e-300, -1e-300,
                         2147483646.5, 2147483647.49999, -2147483647.5, -2147483648.4999,
                         1048576.5, 1048577.5, -4503599627370495.5 / 4503599627370496.0})
    EXPECT_EQ(RoundToInt(v), static_cast<int>(std::nearbyint(v))) << v;
  const auto message = [](double v) {
    try {
      (void)RoundToInt(v);
    } catch (const FloatingPointError& e) {
      return std::string(e.what());
    }
    // A call that does not throw yields a text no fault uses, so a missing fault fails the
    // comparison too.
    return std::string("no fault");
  };
  EXPECT_EQ(message(2147483647.5), "Invalid floating point operation");  // rounds to 2^31
  EXPECT_EQ(message(1e300), "Invalid floating point operation");
  EXPECT_EQ(message(-1e19), "Invalid floating point operation");
  EXPECT_EQ(message(std::numeric_limits<double>::quiet_NaN()), "Invalid floating point operation");
  // Infinities are told apart from finite values that are merely too large, which share their
  // message with NaN.
  EXPECT_EQ(message(std::numeric_limits<double>::infinity()), "Floating point overflow");
  EXPECT_EQ(message(-std::numeric_limits<double>::infinity()), "Floating point overflow");
}

}  // namespace
