// The tangency-properties figure: texts, the two tangent circles and the
// tangent shown for each position.
#include "constructions/properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace properties_test {

namespace {

using namespace graph;
using testing_support::FakeBoard;
using testing_support::LayerTest;

// Shared helpers for the figure's tests: texts are read from the board that draw() returns, shapes
// from the trace the fixture keeps.
class Properties : public LayerTest {
 protected:
  // Tracing starts just before the drawing, so that a test can count entries from the beginning of
  // the trace.
  FakeBoard draw(int k, int r1) {
    FakeBoard board(k, r1);
    startTrace();
    constructions::DrawProperties(board);
    return board;
  }

  // The trace line after the first one equal to `after`.
  [[nodiscard]] std::string lineAfter(const std::string& after, int offset = 1) const {
    const auto it = std::find(trace.begin(), trace.end(), after);
    // An offset equal to the distance left would land on end(), hence <=. The marker text makes
    // the comparison fail with the line that was sought.
    if (it == trace.end() || trace.end() - it <= offset) return "<missing " + after + ">";
    return *(it + offset);
  }
};

TEST_F(Properties, WritesTitleExplanationAndStatus) {
  const FakeBoard board = draw(4, 100);
  EXPECT_EQ(board.title, "   Propiedades  ");
  EXPECT_EQ(board.memo,
            (QStringList{"Korvela:", " ", "Enunciado 1 (Circ-Recta):", "El radio que termina en",
                         "el pto. de tangencia es", "perpendicular a la tang.", " ",
                         "Enunciado 2 (Circ-Circ):", "Los centros de dos ",
                         "circ. tangentes estan", "alineados con el pto.", "de tangencia"}));
  // The centres lie 250 pixels apart, at x = 150 and x = 400, so the second radius is 250 - 100 =
  // 150.
  EXPECT_EQ(board.status, " radio circ1: 100 -  radio circ2: : 150");
}

TEST_F(Properties, DrawsTheTwoTangentCirclesInOrder) {
  draw(4, 100);
  // Shapes put the earlier colour back after themselves, while labels leave colour 6 set. That is
  // why the restored colour is 0 before the labels and 6 after them.
  const std::vector<std::string> head(trace.begin(), trace.begin() + 29);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "SetDrawColor 12", "DrawLine 150 200 250 200", "SetDrawColor 0",
                      "SetDrawColor 14", "DrawCircle 150 200 100", "SetDrawColor 0",
                      "SetDrawColor 14", "DrawLine 145 200 155 200", "SetDrawColor 0",
                      "SetDrawColor 14", "DrawLine 150 205 150 195", "SetDrawColor 0",
                      "SetDrawColor 6", "SetBrushStyle 1", "TextAt 155 185 \"O1\"",
                      "SetDrawColor 6", "SetBrushStyle 1", "TextAt 255 210 \"T1\"",
                      "SetDrawColor 15", "DrawLine 250 200 400 200", "SetDrawColor 6",
                      "SetDrawColor 13", "DrawCircle 400 200 150", "SetDrawColor 6",
                      "SetDrawColor 14", "DrawLine 395 200 405 200", "SetDrawColor 6",
                      "SetDrawColor 14", "DrawLine 400 205 400 195"}));
  // The first circle once more, in the colour it finally shows.
  EXPECT_EQ(lineAfter("SetDrawColor 4"), "SetDrawColor 2");
  EXPECT_EQ(lineAfter("SetDrawColor 4", 2), "DrawCircle 150 200 100");
}

// p is the point of tangency on the first circle, q the tangent's far end. The tangent is as long
// as the arc from T1 to p: for k = 4 and r1 = 100 a quarter turn gives 1.57 × 100 = 157, so q is
// (150 + 157, 100).
struct TangentCase {
  int k, r1;
  int px, py, qx, qy;
};

class PropertiesTangent : public Properties,
                          public ::testing::WithParamInterface<TangentCase> {};

TEST_P(PropertiesTangent, ShowsTheTangentAtTheChosenPoint) {
  const TangentCase& c = GetParam();
  draw(c.k, c.r1);
  const std::string p = std::to_string(c.px) + " " + std::to_string(c.py);
  const std::string q = std::to_string(c.qx) + " " + std::to_string(c.qy);
  const std::string label =
      "TextAt " + std::to_string(c.px + 5) + " " + std::to_string(c.py - 15) + " \"T2\"";
  // Exactly one tangent is drawn; its label anchors the rest.
  ASSERT_EQ(std::count(trace.begin(), trace.end(), label), 1) << label;
  // The count asserted above guarantees a match, so the iterator can be dereferenced.
  const auto it = std::find(trace.begin(), trace.end(), label);
  const auto at = [&](int offset) { return *(it + offset); };
  // Each shape takes three entries (colour, shape, colour back), which spaces the offsets below.
  EXPECT_EQ(at(-7), "SetDrawColor 15");
  EXPECT_EQ(at(-6), "DrawLine " + p + " " + q);
  EXPECT_EQ(at(-4), "DrawCircle " + p + " 3");
  EXPECT_EQ(at(2), "DrawCircle " + q + " 3");
  // The two lines to the centre close the triangle O1, p, q.
  EXPECT_EQ(at(5), "DrawLine " + p + " 150 200");
  EXPECT_EQ(at(8), "DrawLine " + q + " 150 200");
}

// The expected values fit an angle of k × 3.14 / 8. With 3.14 for pi a full turn falls just short:
// at k = 16 the tangent ends at x = 248, not 250. Zero radius collapses every point onto the
// centre.
INSTANTIATE_TEST_SUITE_P(Cases, PropertiesTangent,
                         ::testing::Values(TangentCase{4, 100, 150, 100, 307, 100},
                                           TangentCase{8, 100, 50, 200, 51, -114},
                                           TangentCase{0, 100, 250, 200, 250, 200},
                                           TangentCase{0, 37, 187, 200, 187, 200},
                                           TangentCase{16, 100, 250, 200, 248, 828},
                                           TangentCase{0, 0, 150, 200, 150, 200},
                                           TangentCase{9, 0, 150, 200, 150, 200},
                                           TangentCase{16, 0, 150, 200, 150, 200}));

TEST_F(Properties, ZeroRadiusGivesTheSecondCircleTheWholeDistance) {
  const FakeBoard board = draw(5, 0);
  EXPECT_EQ(board.status, " radio circ1: 0 -  radio circ2: : 250");
  EXPECT_EQ(lineAfter("SetDrawColor 13"), "DrawCircle 400 200 250");
}

// At r1 = 250 the second circle shrinks to radius 0, the opposite extreme to r1 = 0.
TEST_F(Properties, EveryReachablePositionDrawsWithinTheIntRange) {
  for (int r1 = 0; r1 <= 250; ++r1)
    for (int k = 0; k <= 16; ++k) EXPECT_NO_THROW(draw(k, r1)) << k << "," << r1;
}

TEST_F(Properties, ThePictureDependsOnlyOnThePositions) {
  draw(7, 60);
  // A deep copy, since the raster is drawn on again before the comparison.
  const QImage first = raster.image().copy();
  SetFillPattern(1, 0);
  ClearScreen();
  draw(3, 90);
  // A leftover colour from outside the figure must not show in the next picture.
  SetDrawColor(11);
  SetFillPattern(1, 0);
  ClearScreen();
  draw(7, 60);
  EXPECT_EQ(raster.image(), first);
}

}  // namespace

}  // namespace properties_test
