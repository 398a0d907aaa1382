#pragma once
// A drawing layer bound to a fresh 640 × 480 canvas, with its trace recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"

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
