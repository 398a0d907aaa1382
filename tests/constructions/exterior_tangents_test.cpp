// Tangents from an exterior point P to a circle, by the arc on the diameter
// OP.
#include "constructions/exterior_tangents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/drawn_calls.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace exterior_tangents_test {

namespace {

using namespace graph;
using testing_support::FakeBoard;
using testing_support::LayerTest;

std::vector<std::string> Drawn(const std::vector<std::string>& trace) {
  return testing_support::DrawnCalls(trace, {.withPixels = false});
}

class ExteriorTangents : public LayerTest {
 protected:
  FakeBoard draw(int position1, int position2) {
    FakeBoard board(position1, position2);
    startTrace();
    constructions::DrawExteriorTangents(board);
    return board;
  }
};

TEST_F(ExteriorTangents, WritesTitleAndExplanation) {
  const FakeBoard board = draw(0, 40);
  EXPECT_EQ(board.title, "   Tangentes exteriores ");
  EXPECT_EQ(
      board.memo,
      (QStringList{" Tangentes exteriores: ", " TRAZAR TANGENTES ", " DESDE UN PUNTO P  ",
                   " A UNA CIRC. DADA", "   ", " ", " Se halla el arco capaz",
                   " de diámetro OP trazando", " la mediatriz de dicho ", " segmento.",
                   " La intersección del", " arco capaz con la circ.", " permite obtener los",
                   " puntos de tang. T1 y T2", " (radios perpendiculares", " a las tangentes)"}));
  EXPECT_EQ(board.status, "radio de la circ.: 100 - Distancia punto/centro: 230");
}

TEST_F(ExteriorTangents, ClearsTheAreaItselfAndDrawsInOrder) {
  // Whatever was there before is cleared in the fill colour of the last
  // pattern, not in the colour just set.
  SetFillPattern(1, 0);
  SetDrawColor(14);
  DrawLine(0, 400, 500, 400);
  draw(0, 40);
  EXPECT_EQ(trace[0], "SetFillColor 1");
  EXPECT_EQ(trace[1], "ClearScreen");
  EXPECT_EQ(rgb(10, 400), 0u);
  EXPECT_EQ(
      Drawn(trace),
      (std::vector<std::string>{
          "c15 DrawCircle 120 150 100", "c12 TextAt 110 160 \"O\"", "c15 DrawCircle 350 150 3",
          "c12 TextAt 360 160 \"P\"", "c2 DrawLine 120 150 350 150", "c4 DrawCircle 235 150 115",
          // The first tangent: radius, tangent, the tangent again with
          // its bisector, label.
          "c5 DrawLine 120 150 164 60", "c15 DrawLine 164 60 350 150",
          "c12 DrawLine 350 150 164 60", "c1 DrawCircle 257 105 2", "c12 TextAt 164 70 \"T1\"",
          // The second.
          "c5 DrawLine 120 150 164 240", "c15 DrawLine 164 240 350 150",
          "c12 DrawLine 350 150 164 240", "c1 DrawCircle 257 195 2", "c12 TextAt 174 250 \"T2\""}));
  // The bisector's dots, one per column across the area.
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const std::string& l) { return l.rfind("PutPixel ", 0) == 0; }),
            2 * 640);
  EXPECT_EQ(CurrentColor(), 12);
}

struct TangentCase {
  int position1, position2;
  int t1x, t1y, t2x, t2y;
  const char* arc;
};

class ExteriorTangentsPoints : public ExteriorTangents,
                               public ::testing::WithParamInterface<TangentCase> {};

TEST_P(ExteriorTangentsPoints, FindsThePointsOfTangencyAndTheArc) {
  const TangentCase& c = GetParam();
  draw(c.position1, c.position2);
  const std::vector<std::string> drawn = Drawn(trace);
  const auto has = [&](const std::string& line) {
    return std::find(drawn.begin(), drawn.end(), line) != drawn.end();
  };
  const auto xy = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
  EXPECT_TRUE(has(std::string("c4 DrawCircle ") + c.arc));
  EXPECT_TRUE(has("c5 DrawLine 120 150 " + xy(c.t1x, c.t1y)));
  EXPECT_TRUE(has("c5 DrawLine 120 150 " + xy(c.t2x, c.t2y)));
  EXPECT_TRUE(has("c12 TextAt " + xy(c.t1x, c.t1y + 10) + " \"T1\""));
  EXPECT_TRUE(has("c12 TextAt " + xy(c.t2x + 10, c.t2y + 10) + " \"T2\""));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExteriorTangentsPoints,
                         ::testing::Values(TangentCase{0, 40, 164, 60, 164, 240, "235 150 115"},
                                           TangentCase{150, 100, 188, 5, 188, 295, "310 150 190"},
                                           TangentCase{0, 0, 135, 92, 135, 208, "235 150 115"},
                                           // Half-pixel centres and radii of the arc go to the even
                                           // neighbour.
                                           TangentCase{1, 0, 135, 92, 135, 208, "236 150 116"},
                                           TangentCase{75, 0, 131, 91, 131, 209, "272 150 152"},
                                           // A large circle, once the second track bar reaches 250.
                                           TangentCase{150, 250, 373, -29, 373, 329, "310 150 190"},
                                           // P on the circle: the tangents shrink to P.
                                           TangentCase{0, 170, 350, 150, 350, 150, "235 150 115"},
                                           TangentCase{80, 250, 430, 150, 430, 150,
                                                       "275 150 155"}));

TEST_F(ExteriorTangents, PointInsideTheCircleHasNoTangents) {
  struct {
    int position1, position2;
    const char* status;
    const char* arc;
  } const cases[] = {
      {0, 171, "radio de la circ.: 231 - Distancia punto/centro: 230 -->NO HAY SOLUCIÓN",
       "c4 DrawCircle 235 150 115"},
      {0, 250, "radio de la circ.: 310 - Distancia punto/centro: 230 -->NO HAY SOLUCIÓN",
       "c4 DrawCircle 235 150 115"},
      {79, 250, "radio de la circ.: 310 - Distancia punto/centro: 309 -->NO HAY SOLUCIÓN",
       "c4 DrawCircle 274 150 154"},
  };
  for (const auto& c : cases) {
    const FakeBoard board = draw(c.position1, c.position2);
    EXPECT_EQ(board.status, QString::fromUtf8(c.status));
    const std::string px = std::to_string(350 + c.position1);
    // The circle, the point and the arc on OP, which stays inside the circle.
    EXPECT_EQ(Drawn(trace), (std::vector<std::string>{
                                "c15 DrawCircle 120 150 " + std::to_string(60 + c.position2),
                                "c12 TextAt 110 160 \"O\"", "c15 DrawCircle " + px + " 150 3",
                                "c12 TextAt " + std::to_string(360 + c.position1) + " 160 \"P\"",
                                "c2 DrawLine 120 150 " + px + " 150", c.arc}));
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.rfind("PutPixel ", 0) == 0; }),
              0);
  }
}

TEST_F(ExteriorTangents, TangentsTouchTheCircleAtTheEndsOfTheRadii) {
  GraphCanvas() = nullptr;  // only the trace is read
  for (int position2 = 0; position2 <= 250; position2 += 10) {
    for (int position1 = 0; position1 <= 150; position1 += 10) {
      const int rc = 60 + position2;
      const int px = 350 + position1;
      if (rc >= px - 120) continue;  // no tangent, or one of length 0
      draw(position1, position2);
      for (const std::string& line : Drawn(trace)) {
        int tx = 0, ty = 0;
        if (std::sscanf(line.c_str(), "c5 DrawLine 120 150 %d %d", &tx, &ty) != 2) continue;
        // On the circle, and the line T P at the distance of the radius
        // from O, within the rounding of T.
        EXPECT_NEAR(std::hypot(tx - 120, ty - 150), rc, 1.0) << line;
        const double cross = (tx - px) * (150.0 - 150) - (ty - 150.0) * (120 - px);
        EXPECT_NEAR(std::abs(cross) / std::hypot(tx - px, ty - 150), rc, 1.0)
            << line << " P at " << px;
      }
    }
  }
}

// Every reachable pair of positions; one in 25 also on the canvas, since
// every drawing clears the whole area.
TEST_F(ExteriorTangents, EveryReachablePositionDraws) {
  expectEveryPositionDraws(150, 250, 25,
                           [](FakeBoard& board) { constructions::DrawExteriorTangents(board); });
}

}  // namespace

}  // namespace exterior_tangents_test
