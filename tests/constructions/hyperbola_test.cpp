// The hyperbola lessons: foci, axis, status and labels across both track
// bars, the shortened axis when it equals the focal distance, the two tangent
// families, the plotted branches and their construction, the positions
// without a positive axis, the construction point and every position.
#include "constructions/hyperbola.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "constructions/conic_point.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"
#include "tests/support/qstring_print.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace hyperbola_test {

namespace {

using namespace graph;
using constructions::ConicPointX;
using constructions::ConicPointY;
using testing_support::FakeBoard;
using testing_support::LayerTest;

std::string Num(int v) {
  return std::to_string(v);
}
std::string At(int x, int y) {
  return Num(x) + " " + Num(y);
}

class Hyperbola : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    constructions::ResetConicPoint();
  }

  FakeBoard draw(int p1, int p2, std::uint8_t mode) {
    FakeBoard board(p1, p2);
    startTrace();
    constructions::DrawHyperbola(board, mode);
    return board;
  }

  [[nodiscard]] int countOf(const std::string& line) const {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
  }
  [[nodiscard]] int countIf(bool (*pred)(const std::string&)) const {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(), pred));
  }
  [[nodiscard]] int indexOf(const std::string& line) const {
    const auto it = std::find(trace.begin(), trace.end(), line);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
  }

  // The segments of the bisectors, each "x1 y1 x2 y2": colour 1 marks them.
  [[nodiscard]] std::vector<std::string> bisectorSegments() const {
    std::vector<std::string> segments;
    for (std::size_t i = 2; i < trace.size(); ++i)
      if (trace[i] == "SetDrawColor 1") segments.push_back(trace[i - 1].substr(9));
    return segments;
  }
};

bool IsPointMark(const std::string& l) {
  return l.rfind("DrawCircle ", 0) == 0 && l.ends_with(" 2");
}
bool IsPixel(const std::string& l) {
  return l.rfind("PutPixel ", 0) == 0;
}
bool IsVertexLabel(const std::string& l) {
  return l.ends_with(" \"A\"") || l.ends_with(" \"A´\"");
}

struct DataCase {
  int p1, p2;
  int f1x, f2x;
  int axis, focalDistance;  // as the status shows them
  int a;
};

class HyperbolaData : public Hyperbola, public ::testing::WithParamInterface<DataCase> {};

TEST_P(HyperbolaData, DrawsFociReportsTheAxesAndNamesVerticesAndFoci) {
  const DataCase& c = GetParam();
  for (const std::uint8_t mode : {0, 1}) {
    const FakeBoard board = draw(c.p1, c.p2, mode);
    EXPECT_EQ(board.status, QStringLiteral(" Diámetro mayor: %1 - Distancia focal: %2")
                                .arg(c.axis)
                                .arg(c.focalDistance));
    EXPECT_EQ(trace[0], "DrawLine 10 240 650 240");
    EXPECT_EQ(trace[1], "DrawLine 320 20 320 460");
    EXPECT_EQ(trace[1101], "DrawLine 318 4600 322 4600");
    EXPECT_EQ(trace[1102], "DrawCircle " + At(c.f1x, 240) + " 2");
    EXPECT_EQ(trace[1103], "DrawCircle " + At(c.f2x, 240) + " 2");
    EXPECT_EQ(trace[1104], "SetDrawColor 4");
    EXPECT_EQ(trace[1105], "DrawLine " + At(c.f1x, 240) + " " + At(c.f2x, 240));
    // The vertices 15 pixels left of and 10 below each vertex in light
    // cyan, the foci in light red.
    const std::vector<std::string> tail(trace.end() - 7, trace.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{
                  "SetDrawColor 11", "SetBrushStyle 1", "TextAt " + At(305 - c.a, 250) + " \"A\"",
                  "TextAt " + At(305 + c.a, 250) + " \"A´\"", "SetDrawColor 12",
                  "TextAt " + At(c.f1x - 15, 225) + " \"F1\"",
                  "TextAt " + At(c.f2x + 10, 225) + " \"F2\""}));
    EXPECT_EQ(CurrentColor(), 12);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HyperbolaData,
                         ::testing::Values(DataCase{100, 100, 220, 420, 100, 200, 50},
                                           // An axis equal to the focal distance is drawn 5
                                           // shorter; the half axis keeps the full length.
                                           DataCase{50, 100, 270, 370, 95, 100, 50},
                                           DataCase{100, 0, 220, 420, 195, 200, 100},
                                           // Half of an odd axis rounds to the even neighbour.
                                           DataCase{100, 1, 220, 420, 199, 200, 100},
                                           DataCase{100, 3, 220, 420, 197, 200, 98},
                                           DataCase{0, 100, 320, 320, 100, 0, 50},
                                           DataCase{150, 0, 170, 470, 200, 300, 100},
                                           DataCase{150, 198, 170, 470, 2, 300, 1}));

TEST_F(Hyperbola, WritesTheTextsOfEachLesson) {
  FakeBoard board = draw(100, 100, 0);
  EXPECT_EQ(board.title, "   Hipérbola (focos y diámetro)");
  EXPECT_EQ(board.memo,
            (QStringList{" Hipérbola (Definición):", "   ", " LA HIPÉRBOLA ES EL",
                         " LUGAR GEOMÉTRICO ", " DE PUNTOS(A) QUE ", " SON CENTROS DE ",
                         " CIRC. QUE PASAN ", " POR UN FOCO Y SON ", " TANGENTES A LA ",
                         " OTRA FOCAL  ", " (definición geométrica", " de la hipérbola)  "}));
  board = draw(100, 100, 1);
  EXPECT_EQ(board.title, "   Hipérbola (por tangentes) ");
  EXPECT_EQ(board.memo,
            (QStringList{" Tangentes a la hipérbola:", "   ", " LA TANGENTE A UNA ",
                         " HIPÉRBOLA ES LA MEDIATRIZ ", " DEL SEGMENTO QUE", " UNE UN FOCO Y ",
                         " CUALQUIER PUNTO ", " DE LA FOCAL DEL", " OTRO FOCO  ",
                         " (simétrico del foco ", " respecto a la tangente)  "}));
}

struct FamilyCase {
  int p1, p2;
  int count1, count2;
  // Each family's first and last segment, from a point of one focal circle
  // to the other focus.
  std::string first1, last1, first2, last2;
};

class HyperbolaTangents : public Hyperbola, public ::testing::WithParamInterface<FamilyCase> {};

// The first family takes every 6th degree on F1's focal circle around the
// side facing F2, the second every 3rd on F2's around the side facing F1.
TEST_P(HyperbolaTangents, DrawsTwoFamiliesOfBisectors) {
  const FamilyCase& c = GetParam();
  draw(c.p1, c.p2, 1);
  const std::vector<std::string> segments = bisectorSegments();
  ASSERT_EQ(static_cast<int>(segments.size()), c.count1 + c.count2);
  EXPECT_EQ(segments[0], c.first1);
  EXPECT_EQ(segments[c.count1 - 1], c.last1);
  EXPECT_EQ(segments[c.count1], c.first2);
  EXPECT_EQ(segments.back(), c.last2);
  EXPECT_EQ(countIf(IsPixel), 2 * 360 + (c.count1 + c.count2) * 640);
}

INSTANTIATE_TEST_SUITE_P(Cases, HyperbolaTangents,
                         ::testing::Values(
                             // k = 27..153 and 207..333: 21 tangents at k = 30, 36, …, 150 and 43
                             // at k = 207, 210, …, 333.
                             FamilyCase{100, 100, 21, 43, "270 153 420 240", "270 327 420 240",
                                        "375 329 220 240", "375 151 220 240"},
                             // Radius 95 after the 5 taken off.
                             FamilyCase{50, 100, 15, 29, "341 176 370 240", "341 304 370 240",
                                        "299 304 270 240", "299 176 270 240"},
                             FamilyCase{150, 0, 19, 37, "288 78 470 240", "288 402 470 240",
                                        "352 402 170 240", "352 78 170 240"},
                             // Axis 2, focal distance 300: nearly half turns.
                             FamilyCase{150, 198, 31, 61, "170 238 470 240", "170 242 470 240",
                                        "470 242 170 240", "470 238 170 240"},
                             // The foci inside each other's focal circles: the families still draw.
                             FamilyCase{0, 100, 9, 19, "411 199 320 240", "411 281 320 240",
                                        "231 285 320 240", "231 195 320 240"}));

// The focal circles of the tangent lesson are dotted, one pixel per degree
// with 3.14 for π, each followed by the focal segment drawn again: first in
// the 4 it already has, then in the white the bisectors leave.
TEST_F(Hyperbola, TangentLessonDotsTheFocalCircles) {
  draw(100, 100, 1);
  ASSERT_EQ(trace[1106 + 89], "PutPixel 320 240 1");
  EXPECT_EQ(trace[1106 + 359], "PutPixel 220 140 1");
  EXPECT_EQ(trace[1106 + 360], "DrawLine 220 240 420 240");
  const int second = indexOf("PutPixel 420 140 1");  // F2's circle at 360°
  ASSERT_GT(second, 0);
  EXPECT_EQ(trace[second + 1], "DrawLine 220 240 420 240");
  // Just before that circle: the last column of the first family's last
  // bisector.
  EXPECT_TRUE(trace[second - 360].starts_with("PutPixel 640 ")) << trace[second - 360];
  EXPECT_TRUE(trace[second - 360].ends_with(" 15")) << trace[second - 360];
}

// The branches from the focal radius r = c·x/a − a: at (100, 100) the
// vertices are (270, 240) and (370, 240), the point of abscissa 51 lies 17
// off the axis, those of abscissa 100 150 above and below the foci.
TEST_F(Hyperbola, FocalLessonPlotsBothBranches) {
  draw(100, 100, 0);
  EXPECT_EQ(trace[1106], "DrawCircle 220 240 100");
  EXPECT_EQ(trace[1107], "DrawCircle 420 240 100");
  EXPECT_EQ(trace[1108], "SetDrawColor 12");
  const std::vector<std::string> vertexPass(trace.begin() + 1108, trace.begin() + 1114);
  EXPECT_EQ(vertexPass, (std::vector<std::string>{"SetDrawColor 12", "DrawCircle 270 240 2",
                                                  "DrawCircle 270 240 2", "SetDrawColor 15",
                                                  "DrawCircle 370 240 2", "DrawCircle 370 240 2"}));
  for (const std::string point :
       {"269 223", "269 257", "371 223", "371 257", "220 90", "220 390", "420 90", "420 390"})
    EXPECT_EQ(countOf("DrawCircle " + point + " 2"), 1) << point;
  // Four marks per abscissa from 50 to 320, besides the foci.
  EXPECT_EQ(countIf(IsPointMark), 2 + 4 * 271);
  EXPECT_EQ(ConicPointX(), 640);
  EXPECT_EQ(ConicPointY(), -307);
}

// At the multiples of 18 below 200 the point shows its focal radii and its
// circle through F2, in the colour counter's ((x − a) mod 30) + 1.
TEST_F(Hyperbola, FocalLessonShowsTheConstructionAtMultiplesOf18) {
  draw(100, 100, 0);
  const int at = indexOf("DrawLine 220 240 374 205");
  ASSERT_GT(at, 0);
  const std::vector<std::string> shown(trace.begin() + at - 1, trace.begin() + at + 8);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "SetDrawColor 5", "DrawLine 220 240 374 205", "DrawLine 374 205 420 240",
                       "SetDrawColor 5", "DrawCircle 374 205 58", "SetDrawColor 5",
                       "SetDrawColor 15", "DrawCircle 374 205 2", "DrawCircle 374 275 2"}));
  std::vector<int> colours;
  for (std::size_t i = 1; i < trace.size(); ++i)
    if (trace[i].rfind("DrawLine 220 240 ", 0) == 0 && trace[i] != "DrawLine 220 240 420 240")
      colours.push_back(std::stoi(trace[i - 1].substr(13)));
  EXPECT_EQ(colours, (std::vector<int>{5, 23, 11, 29, 17, 5, 23, 11, 29}));
}

// With the axis shortened to 95 the half axis still equals c: every point
// falls on the axis.
TEST_F(Hyperbola, HalfAxisEqualToCFlattensTheBranches) {
  draw(50, 100, 0);
  EXPECT_EQ(trace[1106], "DrawCircle 270 240 95");
  EXPECT_EQ(trace[1107], "DrawCircle 370 240 95");
  for (const std::string& line : trace)
    if (IsPointMark(line)) {
      EXPECT_TRUE(line.ends_with(" 240 2")) << line;
    }
}

// With the foci inside each other's focal circles there is no hyperbola, yet
// the lesson draws with its formulas and says nothing: at p1 = 0 the points
// follow x² − h² = a², and a focal radius of −a reaches the layer as a
// 16-bit radius.
TEST_F(Hyperbola, FociCloserThanTheAxisStillDrawTheFormulas) {
  const FakeBoard board = draw(0, 100, 0);
  EXPECT_EQ(board.status, " Diámetro mayor: 100 - Distancia focal: 0");
  EXPECT_EQ(countOf("DrawCircle 269 230 2"), 1);  // x = 51: h = √(51² − 50²) ≈ 10
  EXPECT_EQ(countOf("DrawCircle 374 220 65486"), 1);
  EXPECT_EQ(countIf(IsVertexLabel), 2);
}

struct NoAxisCase {
  int p1, p2;
  QString status;
};

class HyperbolaWithoutAxis : public Hyperbola, public ::testing::WithParamInterface<NoAxisCase> {};

// From TrackBar2 = 199 on the half axis is 0 or negative (and two positions
// shorten an axis equal to the focal distance below zero): there are no
// vertices and no curve. The lesson draws its data, says so, and leaves the
// construction point alone.
TEST_P(HyperbolaWithoutAxis, DrawsTheDataAndSaysThereIsNoSolution) {
  const NoAxisCase& c = GetParam();
  constructions::ConicPointX() = 7;
  constructions::ConicPointY() = 8;
  for (const std::uint8_t mode : {0, 1}) {
    const FakeBoard board = draw(c.p1, c.p2, mode);
    EXPECT_EQ(board.status, c.status + QStringLiteral(" -->NO HAY SOLUCIÓN"));
    EXPECT_EQ(board.memo.size(), mode == 0 ? 12 : 11);
    EXPECT_TRUE(bisectorSegments().empty());
    EXPECT_EQ(countIf(IsPixel), 0);
    EXPECT_EQ(countIf(IsPointMark), 2);  // the foci
    EXPECT_EQ(countIf(IsVertexLabel), 0);
    const std::vector<std::string> tail(trace.end() - 2, trace.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"TextAt " + At(320 - c.p1 - 15, 225) + " \"F1\"",
                                              "TextAt " + At(320 + c.p1 + 10, 225) + " \"F2\""}));
    EXPECT_EQ(CurrentColor(), 12);
    EXPECT_EQ(ConicPointX(), 7);
    EXPECT_EQ(ConicPointY(), 8);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HyperbolaWithoutAxis,
    ::testing::Values(NoAxisCase{100, 199, " Diámetro mayor: 1 - Distancia focal: 200"},
                      NoAxisCase{100, 200, " Diámetro mayor: 0 - Distancia focal: 200"},
                      NoAxisCase{100, 201, " Diámetro mayor: -1 - Distancia focal: 200"},
                      NoAxisCase{150, 250, " Diámetro mayor: -50 - Distancia focal: 300"},
                      NoAxisCase{0, 200, " Diámetro mayor: -5 - Distancia focal: 0"},
                      NoAxisCase{1, 198, " Diámetro mayor: -3 - Distancia focal: 2"},
                      NoAxisCase{2, 196, " Diámetro mayor: -1 - Distancia focal: 4"}));

// The focal lesson leaves the upper point of the right branch at x = 320 in
// the construction point; the tangent lesson does not touch it.
TEST_F(Hyperbola, FocalLessonLeavesTheLastRightBranchPoint) {
  draw(100, 3, 0);
  EXPECT_EQ(ConicPointX(), 640);
  EXPECT_EQ(ConicPointY(), 176);
  draw(100, 100, 1);
  EXPECT_EQ(ConicPointX(), 640);
  EXPECT_EQ(ConicPointY(), 176);
}

// The focal lesson at every reachable position: TrackBar1 0..150, TrackBar2
// up to the largest maximum it can keep (250). The layer is unbound, so each
// position costs only its geometry: every rounding and every call into the
// layer still happens.
TEST_F(Hyperbola, FocalLessonComputesEveryPosition) {
  expectEveryPositionDraws(150, 250, 0,
                           [](FakeBoard& board) { constructions::DrawHyperbola(board, 0); });
}

// The tangent lesson at every reachable position: each tangent runs from a
// point of a focal circle (radius 2a, to the pixel) to the other focus, the
// first family every 6th degree around the side of F1's circle facing F2,
// the second every 3rd around F2's facing F1; with no positive axis there
// are none.
TEST_F(Hyperbola, TangentLessonComputesEveryPosition) {
  for (int p1 = 0; p1 <= 150; ++p1)
    for (int p2 = 0; p2 <= 250; ++p2) {
      const int f1x = 320 - p1;
      const int f2x = 320 + p1;
      const int axis = 200 - p2 == 2 * p1 ? 195 - p2 : 200 - p2;
      constructions::TangentFamilies tangents;
      ASSERT_NO_THROW(tangents = constructions::HyperbolaTangents(p1, p2)) << p1 << "," << p2;
      if (p2 >= 199 || axis <= 0) {
        ASSERT_TRUE(tangents.fromF1.empty() && tangents.fromF2.empty()) << p1 << "," << p2;
        continue;
      }
      // Each family at least holds the tangent at the focus-facing point.
      ASSERT_FALSE(tangents.fromF1.empty()) << p1 << "," << p2;
      ASSERT_FALSE(tangents.fromF2.empty()) << p1 << "," << p2;
      const auto check = [&](const std::vector<constructions::FocusSegment>& family, int centreX,
                             int focusX, int facing) {
        for (const constructions::FocusSegment& s : family) {
          ASSERT_LE(std::abs(std::hypot(s.from.x - centreX, s.from.y - 240) - axis), 1)
              << p1 << "," << p2;
          ASSERT_EQ(s.focusX, focusX);
          ASSERT_GE((s.from.x - centreX) * facing, 0) << p1 << "," << p2;
        }
      };
      check(tangents.fromF1, f1x, f2x, +1);
      check(tangents.fromF2, f2x, f1x, -1);
    }
}

// Both lessons on the canvas, over a grid across both ranges with the edges
// and the positions where the axis meets the focal distance or vanishes.
TEST_F(Hyperbola, PositionsAcrossTheRangesDrawOnTheCanvas) {
  SetTraceSink({});
  std::vector<int> p1s{1, 2, 49, 51, 149};
  for (int p1 = 0; p1 <= 150; p1 += 25) p1s.push_back(p1);
  std::vector<int> p2s{1, 196, 198, 199, 201};
  for (int p2 = 0; p2 <= 250; p2 += 25) p2s.push_back(p2);
  for (const std::uint8_t mode : {0, 1})
    for (const int p1 : p1s)
      for (const int p2 : p2s) {
        FakeBoard board(p1, p2);
        EXPECT_NO_THROW(constructions::DrawHyperbola(board, mode))
            << p1 << "," << p2 << " mode " << int(mode);
      }
}

}  // namespace

}  // namespace hyperbola_test
