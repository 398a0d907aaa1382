// The involute of a circle: texts, the seventeen tangents, the curve through
// their ends and the radius with its value.
#include "constructions/involute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace involute_test {

namespace {

using namespace graph;
using testing_support::FakeBoard;
using testing_support::LayerTest;

class Involute : public LayerTest {
 protected:
  FakeBoard draw(int r, int position2 = 100) {
    FakeBoard board(r, position2);
    startTrace();
    constructions::DrawInvolute(board);
    return board;
  }

  // The lines drawn right after the drawing colour was set to `colour`: the
  // tangents are the lines drawn in 15, the curve the lines drawn in 4.
  [[nodiscard]] std::vector<std::string> linesAfter(const std::string& colour) const {
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < trace.size(); ++i)
      if (trace[i - 1] == "SetDrawColor " + colour && trace[i].rfind("DrawLine ", 0) == 0)
        lines.push_back(trace[i]);
    return lines;
  }
};

TEST_F(Involute, WritesTitleExplanationAndRadius) {
  const FakeBoard board = draw(100);
  EXPECT_EQ(board.title, "   envolvente ");
  EXPECT_EQ(board.memo, (QStringList{"Envolvente del círculo:", " ", "Se divide la circ. en ",
                                     "partes iguales y se traza ", "una tangente por cada pto.",
                                     "con una medida proporcional ",
                                     "a su posición y a la longitud ", "de la circunferencia", " ",
                                     "Ejemplo: 1/8 por el 1º pto,", "2/8 por el segundo, etc."}));
  EXPECT_EQ(board.status, "radio del circulo: 100");
}

struct TangentCase {
  int r, i;
  const char* line;
};

class InvoluteTangent : public Involute, public ::testing::WithParamInterface<TangentCase> {};

TEST_P(InvoluteTangent, RunsFromTheDivisionPointAlongTheUnrolledArc) {
  const TangentCase& c = GetParam();
  draw(c.r);
  const std::vector<std::string> tangents = linesAfter("15");
  ASSERT_EQ(tangents.size(), 17u);
  EXPECT_EQ(tangents[c.i], c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoluteTangent,
                         ::testing::Values(TangentCase{100, 0, "DrawLine 420 200 420 200"},
                                           TangentCase{100, 1, "DrawLine 412 162 427 198"},
                                           TangentCase{100, 4, "DrawLine 320 100 477 100"},
                                           TangentCase{100, 8, "DrawLine 220 200 221 -114"},
                                           TangentCase{100, 16, "DrawLine 420 200 418 828"},
                                           // 6.28 falls short of a full turn: the last tangent is
                                           // not a point, although it starts where the first does.
                                           TangentCase{60, 0, "DrawLine 380 200 380 200"},
                                           TangentCase{60, 16, "DrawLine 380 200 379 577"},
                                           TangentCase{37, 8, "DrawLine 283 200 283 84"},
                                           TangentCase{0, 0, "DrawLine 320 200 320 200"},
                                           TangentCase{0, 9, "DrawLine 320 200 320 200"},
                                           TangentCase{0, 16, "DrawLine 320 200 320 200"}));

TEST_F(Involute, CurveJoinsTheEndsOfTheTangentsInOrder) {
  draw(100);
  const std::vector<std::string> tangents = linesAfter("15");
  const std::vector<std::string> curve = linesAfter("4");
  ASSERT_EQ(curve.size(), 17u);
  EXPECT_EQ(curve[0], "DrawLine 420 200 420 200");
  EXPECT_EQ(curve[1], "DrawLine 420 200 427 198");
  EXPECT_EQ(curve[2], "DrawLine 427 198 446 185");
  EXPECT_EQ(curve[4], "DrawLine 467 153 477 100");
  // Every segment ends at the end of the tangent of the same number and
  // starts where the one before ended.
  const auto endOf = [](const std::string& line) {
    const auto third = line.find(' ', line.find(' ', line.find(' ') + 1) + 1);
    return line.substr(third + 1);
  };
  for (std::size_t i = 0; i < 17; ++i) {
    EXPECT_EQ(endOf(curve[i]), endOf(tangents[i])) << i;
    if (i > 0) {
      EXPECT_EQ(curve[i].substr(9).rfind(endOf(curve[i - 1]), 0), 0u) << i;
    }
  }
}

TEST_F(Involute, DrawsCircleTwiceAndTheRadiusWithItsValue) {
  draw(100);
  const std::vector<std::string> head(trace.begin(), trace.begin() + 7);
  EXPECT_EQ(head,
            (std::vector<std::string>{"SetDrawColor 4", "SetDrawColor 2", "DrawCircle 320 200 100",
                                      "SetDrawColor 4", "SetDrawColor 12", "SetBrushStyle 1",
                                      "TextAt 306 190 \"O\""}));
  const std::vector<std::string> tail(trace.end() - 10, trace.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{
                "SetDrawColor 12", "SetDrawColor 15", "DrawCircle 320 200 100", "SetDrawColor 12",
                "SetDrawColor 12", "DrawLine 315 200 420 200", "DrawLine 320 100 320 210",
                "SetDrawColor 12", "SetBrushStyle 1", "TextAt 370 185 \"100\""}));
  // The circle finally shows white over its first colour, the curve red.
  EXPECT_EQ(rgb(320 - 71, 200 + 71), 0xFCFCFCu);
  EXPECT_EQ(rgb(477, 101), 0xA80000u);
}

TEST_F(Involute, RadiusLabelStandsAboveTheMiddleOfTheRadius) {
  struct {
    int r;
    const char* label;
  } const cases[] = {{100, "TextAt 370 185 \"100\""},
                     {101, "TextAt 370 185 \"101\""},  // the half truncates
                     {1, "TextAt 320 185 \"1\""},
                     {0, "TextAt 320 185 \"0\""}};
  for (const auto& c : cases) {
    const FakeBoard board = draw(c.r);
    EXPECT_EQ(trace.back(), c.label);
    EXPECT_EQ(board.status, QStringLiteral("radio del circulo: %1").arg(c.r));
  }
}

TEST_F(Involute, SecondTrackBarDoesNotChangeTheFigure) {
  draw(75, 0);
  const std::vector<std::string> first = trace;
  const QImage picture = raster.image().copy();
  SetFillPattern(1, 0);
  ClearScreen();
  draw(75, 250);
  EXPECT_EQ(trace, first);
  EXPECT_EQ(raster.image(), picture);
}

// Every reachable pair of positions; one in five also on the canvas.
TEST_F(Involute, EveryReachablePositionDraws) {
  expectEveryPositionDraws(150, 250, 5,
                           [](FakeBoard& board) { constructions::DrawInvolute(board); });
}

}  // namespace

}  // namespace involute_test
