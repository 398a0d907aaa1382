#pragma once
// A drawing layer bound to a fresh 640 × 480 canvas, with its trace recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"
#include "tests/support/fake_board.h"

namespace testing_support {

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    graph::GraphInit(&canvas);
    startTrace();
  }
  void TearDown() override {
    graph::SetTraceSink({});
    graph::ResetGraphState();
  }

  void startTrace() {
    trace.clear();
    graph::SetTraceSink([this](std::string_view line) { trace.emplace_back(line); });
  }

  // Draws through a FakeBoard at every pair of positions 0..max1 × 0..max2
  // and expects nothing to throw. Every pair runs the construction's
  // arithmetic in full, which is where an error could arise; one pair in
  // `canvasEvery`, along the diagonals (so every position of each track bar
  // among them), also draws on the canvas, the others leave the layer
  // unbound, which keeps the sweep fast (0: none draws on the canvas).
  template <class Draw>
  void expectEveryPositionDraws(int max1, int max2, int canvasEvery, Draw draw) {
    graph::SetTraceSink({});
    for (int p1 = 0; p1 <= max1; ++p1) {
      for (int p2 = 0; p2 <= max2; ++p2) {
        const bool onCanvas = canvasEvery > 0 && (p1 + p2) % canvasEvery == 0;
        graph::GraphCanvas() = onCanvas ? &canvas : nullptr;
        FakeBoard board(p1, p2);
        EXPECT_NO_THROW(draw(board)) << p1 << "," << p2;
      }
    }
    graph::GraphCanvas() = &canvas;
  }

  // The pixel as 0xRRGGBB.
  [[nodiscard]] unsigned rgb(int x, int y) const {
    return graph::colorRefToRgb(*raster.pixel(x, y));
  }

  // How many pixels of the whole area have this 0xRRGGBB colour.
  [[nodiscard]] int count(unsigned rrggbb) const {
    int n = 0;
    for (int y = 0; y < raster.height(); ++y)
      for (int x = 0; x < raster.width(); ++x) n += rgb(x, y) == rrggbb;
    return n;
  }

  graph::RasterCanvas raster{640, 480};
  graph::Canvas canvas{raster};
  std::vector<std::string> trace;
};

}  // namespace testing_support
