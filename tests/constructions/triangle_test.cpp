// The triangle of the centres exercise apart from any window: its vertices
// in pixels, its centres, and its figure step by step.
#include "constructions/triangle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <limits>
#include <vector>

#include "graph/canvas.h"
#include "graph/raster_canvas.h"

namespace triangle_test {

namespace {

using constructions::Triangle;
using constructions::TriangleLook;
using graph::Point;

// The panel's triangle as it starts: the vertices the window shows.
TEST(TriangleTest, StartingVerticesInThePanelsPixels) {
  const auto drawn = constructions::TriangleDrawnVertices(Triangle{}, TriangleLook{});
  ASSERT_TRUE(drawn.has_value());
  // The drawable box is 525 × 405 (the shadow's 2 pixels and the pen's
  // width left out); 50 % of it rounds half away from zero.
  EXPECT_EQ((*drawn)[0], (Point{105, 405}));
  EXPECT_EQ((*drawn)[1], (Point{263, 203}));
  EXPECT_EQ((*drawn)[2], (Point{420, 405}));
  // A wider pen moves the figure by half its width inside the box.
  TriangleLook thick;
  thick.penWidth = 4;
  EXPECT_EQ((*constructions::TriangleDrawnVertices(Triangle{}, thick))[0], (Point{106, 404}));
  // A vertex no pixel can hold: nothing.
  Triangle far;
  far.apex = {std::numeric_limits<int>::max(), 50};
  EXPECT_FALSE(constructions::TriangleDrawnVertices(far, TriangleLook{}).has_value());
}

struct CentresCase {
  const char* name;
  std::array<Point, 3> vertices;
  double ix, iy, inRadius, cx, cy, outRadius;
};

TEST(TriangleTest, CentresAndRadii) {
  const std::vector<CentresCase> cases = {
      // Right-angled at (0, 0): the incircle's radius (a + b − c) / 2 = 1,
      // the circumcentre at the hypotenuse's middle.
      {"right", {{{0, 0}, {4, 0}, {0, 3}}}, 1, 1, 1, 2, 1.5, 2.5},
      {"isosceles", {{{0, 0}, {6, 8}, {12, 0}}}, 6, 3, 3, 6, 1.75, 6.25},
      // No circumcentre: it stays at the incentre.
      {"flat", {{{0, 0}, {1, 0}, {2, 0}}}, 1, 0, 0, 1, 0, 1},
  };
  for (const CentresCase& c : cases) {
    const constructions::TriangleCentres centres = constructions::CentresOf(c.vertices);
    EXPECT_NEAR(centres.incentreX, c.ix, 1e-9) << c.name;
    EXPECT_NEAR(centres.incentreY, c.iy, 1e-9) << c.name;
    EXPECT_NEAR(centres.inRadius, c.inRadius, 1e-9) << c.name;
    EXPECT_NEAR(centres.circumcentreX, c.cx, 1e-9) << c.name;
    EXPECT_NEAR(centres.circumcentreY, c.cy, 1e-9) << c.name;
    EXPECT_NEAR(centres.outRadius, c.outRadius, 1e-9) << c.name;
  }
}

// Each teaching step adds to the figure, the first nothing before it; the
// last is the whole figure, and steps past it (or -1) draw that.
TEST(TriangleTest, EachStepAddsToTheFigure) {
  const QSize box = constructions::kTriangleBox.size();
  QImage ground(box, QImage::Format_RGB32);
  ground.fill(Qt::black);
  const auto figureAt = [&](int steps) {
    graph::RasterCanvas raster(box.width(), box.height());
    raster.image() = ground.copy();
    graph::Canvas canvas(raster);
    constructions::PaintPanelTriangle(canvas, Triangle{}, steps, graph::rgbToColorRef(0x808080));
    return raster.image().copy();
  };
  QImage before = figureAt(0);
  EXPECT_EQ(before, ground);
  for (int step = 1; step <= static_cast<int>(constructions::kTriangleSteps.size()); ++step) {
    const QImage at = figureAt(step);
    EXPECT_NE(at, before) << "step " << step;
    before = at;
  }
  EXPECT_EQ(figureAt(-1), before);
  EXPECT_EQ(figureAt(9), before);
}

}  // namespace

}  // namespace triangle_test
