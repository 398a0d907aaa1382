// The palette drawing layer: module state, fills, dot patterns, the brush
// rules it relies on, colour restoring and the trace.
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "graph/canvas_sink.h"

#include "tests/support/layer_fixture.h"

namespace {

using namespace graph;
using testing_support::LayerTest;

// Drives the drawing functions on the fixture's canvas and judges them by what they leave there:
// rgb reads one pixel, count tallies a colour over the whole 640 x 480 area and so also catches
// stray pixels, and trace lists the reported calls. The functions take no canvas argument except
// GraphInit, which binds one; colours, fill pattern, line style and font are module state that
// later calls draw with. The order of the Set calls within a test therefore matters.
constexpr unsigned kBlack = 0x000000;

using GraphLayer = LayerTest;

TEST_F(GraphLayer, InitBindsBlackensAndResetsFillAndFontButKeepsDrawColour) {
  SetDrawColor(9);
  SetFillPattern(1, 7);
  ClearScreen();
  SetTextStyle(0, 0, 12);
  // Stops the test unless the area really is grey by now; otherwise the black count after
  // GraphInit would prove nothing.
  ASSERT_EQ(rgb(5, 5), 0xA8A8A8u);

  GraphInit(&canvas);
  EXPECT_EQ(count(kBlack), 640 * 480);
  EXPECT_EQ(FillPattern(), 1);
  EXPECT_EQ(FillColor(), 0);
  EXPECT_EQ(canvas.fontName(), "Arial");
  EXPECT_EQ(canvas.fontSize(), 8);
  EXPECT_EQ(canvas.fontCharset(), 1);
  EXPECT_EQ(CurrentColor(), 9);
  // Keeping the number is not enough: the newly bound canvas must also get its pen set to that
  // colour.
  EXPECT_EQ(canvas.penColor(), PaletteColor(9));
  EXPECT_EQ(FontNames()[0], "Default");
  EXPECT_EQ(FontNames()[4], "MS LineDraw");
  EXPECT_TRUE(FontNames()[5].isEmpty());
}

TEST_F(GraphLayer, PaletteHasTheSixteenColours) {
  const unsigned expected[16] = {0x000000, 0x0000A8, 0x00A800, 0x00A8A8, 0xA80000, 0xA800A8,
                                 0xFC5400, 0xA8A8A8, 0x545454, 0x5454FC, 0x54FC54, 0x54FCFC,
                                 0xFC5454, 0xFC54FC, 0xFCFC54, 0xFCFCFC};
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(colorRefToRgb(PaletteColor(static_cast<std::uint8_t>(i))), expected[i]) << i;
  EXPECT_EQ(Palette().count, 16);
}

TEST_F(GraphLayer, ColourNumbersPastThePaletteAreNeverBlack) {
  for (int n = 16; n <= 255; ++n)
    EXPECT_NE(PaletteColor(static_cast<std::uint8_t>(n)), 0u) << n;
  // The number is stored as given, not reduced to the range 0 to 15.
  SetDrawColor(23);
  EXPECT_EQ(CurrentColor(), 23);
}

TEST_F(GraphLayer, ClearScreenUsesTheFillPatternColourNotTheBrushColour) {
  // Two colours are kept apart: this one goes to the brush, while ClearScreen takes the one given
  // to SetFillPattern.
  SetFillColor(7);
  ClearScreen();
  EXPECT_EQ(count(kBlack), 640 * 480);
  SetFillPattern(1, 7);
  ClearScreen();
  EXPECT_EQ(count(0xA8A8A8), 640 * 480);
}

TEST_F(GraphLayer, FillBarIncludesBothCorners) {
  SetFillPattern(1, 3);
  FillBar(10, 20, 30, 40);
  // Columns 10 to 30 and rows 20 to 40 are 21 each, since both ends count.
  EXPECT_EQ(count(0x00A8A8), 21 * 21);
  EXPECT_EQ(rgb(10, 20), 0x00A8A8u);
  EXPECT_EQ(rgb(30, 40), 0x00A8A8u);
  EXPECT_EQ(rgb(31, 40), kBlack);
  EXPECT_EQ(rgb(30, 41), kBlack);
}

TEST_F(GraphLayer, PatternZeroFillsSolidInTheFillColour) {
  SetFillPattern(0, 3);
  FillBar(0, 0, 9, 9);
  EXPECT_EQ(count(0x00A8A8), 100);
}

struct DotCase {
  int pattern, colour, x1, y1, x2, y2;
  unsigned rrggbb;
  // One list serves both axes, so {0, 5, 10} stands for nine points, and an empty list for a bar
  // that plots nothing.
  std::vector<int> coordinates;  // x and y values that are plotted
};

class DotPatterns : public LayerTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DotPatterns, PlotOnlyTheGridPointsOneRowAndColumnPastTheBar) {
  const DotCase& c = GetParam();
  SetFillPattern(c.pattern, c.colour);
  FillBar(c.x1, c.y1, c.x2, c.y2);
  int expected = 0;
  for (int x : c.coordinates)
    for (int y : c.coordinates) {
      EXPECT_EQ(rgb(x, y), c.rrggbb) << x << "," << y;
      ++expected;
    }
  EXPECT_EQ(count(c.rrggbb), expected);
  EXPECT_EQ(count(kBlack), 640 * 480 - expected);
}

// Pattern 10 plots multiples of 5 and pattern 11 multiples of 2, counted from the canvas origin
// and not from the bar's corner: a bar from 3 to 9 gets 5 and 10, not 3 and 8. As a 16-bit number
// -5 is 65531, which lies beyond the right edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, DotPatterns,
    ::testing::Values(DotCase{10, 12, 0, 0, 9, 9, 0xFC5454, {0, 5, 10}},
                      DotCase{11, 15, 0, 0, 3, 3, 0xFCFCFC, {0, 2, 4}},
                      DotCase{10, 14, 3, 3, 9, 9, 0xFCFC54, {5, 10}},
                      // Right below left as 16-bit numbers: nothing.
                      DotCase{11, 15, 10, 0, 7, 3, 0xFCFCFC, {}},
                      // A negative left edge is a huge 16-bit number: nothing.
                      DotCase{10, 15, -5, 0, 20, 20, 0xFCFCFC, {}}));

TEST_F(GraphLayer, DotPatternOverTheWholeRangeCostsOnlyTheVisiblePoints) {
  SetFillPattern(11, 15);
  FillBar(0, 0, 65533, 65533);
  // Even columns 0 to 638 and even rows 0 to 478 are visible. Walking the full range would take
  // 32768 steps on each axis, over a billion points.
  EXPECT_EQ(count(0xFCFCFC), 320 * 240);
}

TEST_F(GraphLayer, CircleLeavesTheBrushClearSoTextHasNoBoxButFillBarStaysSolid) {
  SetDrawColor(14);
  DrawCircle(100, 100, 20);
  EXPECT_EQ(canvas.brushStyle(), BrushStyle::Clear);
  EXPECT_EQ(rgb(100, 100), kBlack);  // the inside is untouched
  TextAt(300, 300, "MMMM");
  EXPECT_EQ(rgb(300, 300), kBlack);  // no text cell fill

  SetFillPattern(1, 0);
  SetFillColor(12);  // a solid brush again
  TextAt(300, 200, "MMMM");
  EXPECT_EQ(rgb(300, 200), 0xFC5454u);  // the cell is filled with the brush

  SetFillPattern(1, 2);
  // The brush is now clear, yet the bar must come out solid in the pattern's colour 2, so FillBar
  // cannot lean on the brush left by earlier calls.
  SetBrushStyle(1);
  FillBar(400, 400, 409, 409);
  EXPECT_EQ(rgb(405, 405), 0x00A800u);
}

TEST_F(GraphLayer, DrawColourRestores) {
  SetDrawColor(9);
  EXPECT_EQ(CurrentColor(), 9);
  SetDrawColor(12);
  SetDrawColor(9);
  DrawLine(0, 0, 10, 0);
  EXPECT_EQ(rgb(0, 0), 0x5454FCu);
}

TEST_F(GraphLayer, WhiteDashDotPenIgnoresTheDrawingColour) {
  SetLineStyle(3, 1, 1);
  // Set after the line style on purpose: the new colour must not reach the dash-dot pen.
  SetDrawColor(10);
  SetBrushStyle(1);  // clear: the gaps leave the pixels alone
  DrawLine(0, 0, 100, 0);
  EXPECT_EQ(count(0x54FC54), 0);
  EXPECT_GT(count(0xFFFFFF), 0);
  EXPECT_EQ(rgb(10, 0), kBlack);  // the first gap
}

TEST_F(GraphLayer, LineLeavesOutItsEndPixel) {
  SetLineStyle(0, 0, 1);
  SetDrawColor(15);
  DrawLine(10, 10, 20, 10);
  EXPECT_EQ(count(0xFCFCFC), 10);
  EXPECT_EQ(rgb(20, 10), kBlack);
}

TEST_F(GraphLayer, TextStylesPickFaceAndSize) {
  SetTextStyle(0, 0, 12);
  EXPECT_EQ(canvas.fontName(), "Default");
  EXPECT_EQ(canvas.fontSize(), 12);
  SetTextStyle(2, 0, 0);
  EXPECT_EQ(canvas.fontName(), "MS Serif");
  // A size of 0 falls back to 8.
  EXPECT_EQ(canvas.fontSize(), 8);
  SetTextStyle(5, 0, 10);  // the empty entry keeps the face
  EXPECT_EQ(canvas.fontName(), "MS Serif");
  SetTextStyle(9, 0, 10);
  EXPECT_EQ(canvas.fontName(), "MS Serif");
}

TEST_F(GraphLayer, TextOfMaximumLengthIsDrawnWhole) {
  SetDrawColor(15);
  SetFillPattern(1, 4);
  SetFillColor(4);
  SetTextStyle(1, 0, 6);
  // A narrow letter in a small size keeps the cell's right edge within the 640 columns, where its
  // last pixel can be read.
  const QString text(255, QLatin1Char('i'));
  TextAt(0, 0, text);
  const QSize extent = canvas.textExtent(text);
  // The opaque cell covers the whole extent of all 255 characters.
  EXPECT_EQ(rgb(extent.width() - 1, 0), 0xA80000u);
  EXPECT_EQ(rgb(extent.width(), 0), kBlack);
}

TEST_F(GraphLayer, PutPixelTakesAColourNumber) {
  PutPixel(5, 5, 14);
  EXPECT_EQ(rgb(5, 5), 0xFCFC54u);
  PutPixel(-1, 5, 14);
  // One past the last column and row; a count of 1 shows that neither outside point was wrapped or
  // clamped onto the area.
  PutPixel(640, 480, 14);
  EXPECT_EQ(count(0xFCFC54), 1);
}

// Single pixels take a quicker way when nothing traces or records them; it
// must leave the same pixels, in every colour mode, one by one or in a run,
// and tell a canvas's listener of each.
TEST_F(GraphLayer, SinglePixelsDrawAlikeTracedOrNot) {
  struct Heard : CanvasSink {
    std::vector<std::pair<Point, ColorRef>> pixels;
    void pixel(int x, int y, ColorRef c) override { pixels.push_back({{x, y}, c}); }
    void line(Point, Point, const DeviceState&) override {}
    void polyline(std::span<const Point>, const DeviceState&) override {}
    void polygon(std::span<const Point>, const DeviceState&) override {}
    void ellipse(const Rect&, const DeviceState&) override {}
    void rectangle(const Rect&, const DeviceState&) override {}
    void fillRect(const Rect&, const DeviceState&) override {}
    void text(int, int, const QString&, QSize, const DeviceState&) override {}
    void image(const Rect&, const QImage&, const Rect&) override {}
  };
  // Covers points just outside the edges, the far corner, a repeated point and the smallest int,
  // which would overflow if it were negated or had something subtracted from it.
  const std::vector<Point> points = {{5, 5}, {-1, 5}, {639, 479}, {640, 0}, {0, -1},
                                     {320, 240}, {5, 5}, {std::numeric_limits<int>::min(), 3}};
  const auto draw = [&](RasterCanvas& raster, Canvas& target, bool traced, Heard& heard) {
    // Both runs must start alike, without the raw colour mode that the previous run set near its
    // end.
    ResetGraphState();
    GraphInit(&target);
    target.setSink(&heard);
    // Tracing is switched on after GraphInit so that the trace holds pixel calls alone.
    if (traced)
      startTrace();
    else
      SetTraceSink({});
    for (const std::int32_t colour : {14, 20, 3}) {
      PutPixel(points[0].x + colour, 7, colour);
      PutPixels(points, colour);
    }
    PixelColorMode() = 11;  // raw colours
    PutPixel(9, 9, 0x00123456);
    PutPixels({points.data(), 3}, 0x00654321);
    // The canvas outlives the listener, which is a local of the test, so it must not keep the
    // pointer.
    target.setSink(nullptr);
    return raster.image();
  };
  // The second run gets its own raster, so the fixture's still holds the traced picture for the
  // rgb checks at the end.
  RasterCanvas otherRaster(640, 480);
  Canvas other(otherRaster);
  Heard tracedHeard;
  Heard untracedHeard;
  const QImage traced = draw(raster, canvas, true, tracedHeard);
  // A colour gives one single pixel and a run of eight, traced point by point, hence 9; the raw
  // part adds 1 and 3. Entry 0 is the single pixel at 19, 7, so entry 1 opens the run.
  EXPECT_EQ(trace.size(), 3u * 9u + 4u);
  EXPECT_EQ(trace[1], "PutPixel 5 5 14");
  EXPECT_EQ(draw(otherRaster, other, false, untracedHeard), traced);
  EXPECT_EQ(untracedHeard.pixels, tracedHeard.pixels);
  EXPECT_EQ(rgb(5, 5), 0x214365u);  // raw colours are blue, green, red
  // This point is not among the first three, so the raw run skipped it and it keeps palette colour
  // 3, the last of the loop.
  EXPECT_EQ(rgb(320, 240), 0x00A8A8u);
  EXPECT_EQ(rgb(9, 9), 0x563412u);
}

TEST_F(GraphLayer, HugeCircleCostsOnlyWhatItTouches) {
  SetDrawColor(15);
  DrawCircle(200, 200, 65486);
  // The farthest pixel, (639, 479), is about 520 from the centre, far inside the radius, and the
  // circle's inside is not painted.
  EXPECT_EQ(count(kBlack), 640 * 480);  // the outline lies off the area
}

TEST_F(GraphLayer, TraceReportsOutsideCallsOnly) {
  SetDrawColor(3);
  DrawCircle(10, 20, static_cast<std::uint16_t>(-5));
  ClearScreen();
  TextAt(305, 250, QString::fromUtf8("A\u00B4\"q\""));
  FillBar(1, 2, 3, 4);
  // ClearScreen and FillBar appear as one entry each, without the steps they take inside. The
  // radius -5 shows as 65531, and quotes within the text get a backslash.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "SetDrawColor 3", "DrawCircle 10 20 65531", "ClearScreen",
                       "TextAt 305 250 \"A\u00B4\\\"q\\\"\"", "FillBar 1 2 3 4"}));
  trace.clear();
  GraphInit(&canvas);
  EXPECT_EQ(trace, std::vector<std::string>{"GraphInit"});
}

TEST_F(GraphLayer, DrawingWithoutACanvasDoesNothing) {
  // Unbinds the canvas; the calls below must then return quietly and leave the fixture's canvas
  // black.
  ResetGraphState();
  DrawLine(0, 0, 10, 10);
  DrawCircle(5, 5, 3);
  ClearScreen();
  TextAt(0, 0, "x");
  PutPixel(1, 1, 15);
  EXPECT_EQ(count(kBlack), 640 * 480);
}

}  // namespace
