// The ellipse lessons: foci, axis and status for positions across both
// track bars, the focal circles, the plotted vertices and the last point "A",
// the two tangent families, the positions with no ellipse, the construction
// point and every track-bar position.
#include "constructions/ellipse.h"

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
namespace ellipse_test {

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

const QString kNoSolution = QStringLiteral(" -->NO HAY SOLUCIÓN");

class Ellipse : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    constructions::ResetConicPoint();
  }

  FakeBoard draw(int p1, int p2, std::uint8_t mode) {
    FakeBoard board(p1, p2);
    startTrace();
    constructions::DrawEllipse(board, mode);
    return board;
  }

  [[nodiscard]] int countOf(const std::string& line) const {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
  }
  [[nodiscard]] bool has(const std::string& line) const { return countOf(line) > 0; }

  // The segments of the bisectors drawn, each "x1 y1 x2 y2": a bisector is
  // the only thing drawn in colour 1.
  [[nodiscard]] std::vector<std::string> bisectorSegments() const {
    std::vector<std::string> segments;
    for (std::size_t i = 2; i < trace.size(); ++i)
      if (trace[i] == "SetDrawColor 1") segments.push_back(trace[i - 1].substr(9));
    return segments;
  }

  // The plotted points of the focal construction, each "x y".
  [[nodiscard]] std::vector<std::string> plottedPoints() const {
    std::vector<std::string> points;
    for (std::size_t i = 1; i < trace.size(); ++i)
      if (trace[i - 1] == "SetDrawColor 4" && trace[i].rfind("DrawCircle ", 0) == 0 &&
          trace[i].ends_with(" 2"))
        points.push_back(trace[i].substr(11, trace[i].size() - 13));
    return points;
  }
};

struct DataCase {
  int p1, p2;
  int f1x, f2x;
  int majorAxis, focalDistance;  // as the status shows them
  // Two pixels of the focal circles, whose angles are in steps of 3.14/180:
  // F1's at 90° (a radius away along the axis) and at 360°.
  int f1At90X, f1At360X, f1At360Y;
  int f2At90X;
};

class EllipseData : public Ellipse, public ::testing::WithParamInterface<DataCase> {};

TEST_P(EllipseData, DrawsFociFocalCirclesAndReportsTheAxes) {
  const DataCase& c = GetParam();
  for (const std::uint8_t mode : {0, 1}) {
    const FakeBoard board = draw(c.p1, c.p2, mode);
    EXPECT_EQ(board.status, QStringLiteral(" Diámetro mayor: %1 - Distancia focal: %2")
                                .arg(c.majorAxis)
                                .arg(c.focalDistance));
    // Axes and ticks, then the foci in the colour found on entry; the focal
    // segment in colour 4.
    EXPECT_EQ(trace[0], "DrawLine 10 240 650 240");
    EXPECT_EQ(trace[1], "DrawLine 320 20 320 460");
    EXPECT_EQ(trace[2], "DrawLine 10 238 10 242");
    EXPECT_EQ(trace[642], "DrawLine 318 10 322 10");
    EXPECT_EQ(trace[1101], "DrawLine 318 4600 322 4600");
    EXPECT_EQ(trace[1102], "DrawCircle " + At(c.f1x, 240) + " 2");
    EXPECT_EQ(trace[1103], "DrawCircle " + At(c.f2x, 240) + " 2");
    EXPECT_EQ(trace[1104], "SetDrawColor 4");
    EXPECT_EQ(trace[1105], "DrawLine " + At(c.f1x, 240) + " " + At(c.f2x, 240));
    // Focal circles one pixel per degree, alternating F1 and F2.
    EXPECT_EQ(trace[1106 + 2 * 89], "PutPixel " + At(c.f1At90X, 240) + " 9");
    EXPECT_EQ(trace[1107 + 2 * 89], "PutPixel " + At(c.f2At90X, 240) + " 9");
    EXPECT_EQ(trace[1106 + 2 * 359], "PutPixel " + At(c.f1At360X, c.f1At360Y) + " 9");
    EXPECT_EQ(trace[1106 + 720].rfind("PutPixel", 0), std::string::npos);
    // The foci named last.
    const std::vector<std::string> tail(trace.end() - 2, trace.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"TextAt " + At(c.f1x + 10, 225) + " \"F1\"",
                                              "TextAt " + At(c.f2x + 10, 225) + " \"F2\""}));
    EXPECT_EQ(CurrentColor(), 12);
  }
}

// The lesson's starting position, where 360° at 6.28 rad lands a pixel right
// of where the full turn would; an odd p1, drawn as p1 − 1; both foci on the
// centre, where the focal circles coincide; F1 right of the centre, where the
// focal distance is shown without sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, EllipseData,
    ::testing::Values(DataCase{4, 80, 252, 388, 204, 136, 48, 253, 444, 184},
                      DataCase{5, 80, 252, 388, 204, 136, 48, 253, 444, 184},
                      DataCase{140, 80, 320, 320, 340, 0, -20, 321, 580, -20},
                      DataCase{141, 80, 320, 320, 340, 0, -20, 321, 580, -20},
                      DataCase{180, 80, 340, 300, 380, 40, -40, 341, 620, -80},
                      DataCase{180, 0, 340, 300, 540, 40, -200, 342, 780, -240},
                      DataCase{0, 100, 250, 390, 160, 140, 90, 251, 400, 230}));

TEST_F(Ellipse, WritesTheTextsOfEachLesson) {
  FakeBoard board = draw(4, 80, 0);
  EXPECT_EQ(board.title, "   Elipse (focos y diámetro M. ");
  EXPECT_EQ(board.memo,
            (QStringList{" Elipse(Definición):", "   ", " LA ELIPSE ES EL", " LUGAR GEOMÉTRICO ",
                         " DE PUNTOS(A) QUE ", " SON CENTROS DE ", " CIRC. QUE PASAN ",
                         " POR UN FOCO Y SON ", " TANGENTES A LA ", " OTRA FOCAL  ",
                         " (definición geométrica", " de la elipse)  "}));
  board = draw(4, 80, 1);
  EXPECT_EQ(board.title, "   Elipse (por tangentes) ");
  EXPECT_EQ(board.memo,
            (QStringList{" Tangentes a la elipse:", "   ", " LA TANGENTE A UNA ",
                         " ELIPSE ES LA MEDIATRIZ ", " DEL SEGMENTO QUE", " UNE UN FOCO Y ",
                         " CUALQUIER PUNTO ", " DE LA FOCAL DEL", " OTRO FOCO  ",
                         " (simétrico del foco ", " respecto a la tangente)  "}));
}

struct VertexCase {
  int p1, p2;
  int topY, rightX, bottomX, bottomY;  // the points at 90°, 180° and 270°
  int lastX, lastY, lastR;             // the point at 360° and its distance to F1
};

class EllipseVertices : public Ellipse, public ::testing::WithParamInterface<VertexCase> {};

// The points run from next to the left vertex over the top, the right vertex
// and the bottom back to the left vertex, the construction point "A".
TEST_P(EllipseVertices, PlotsTheCurveAndNamesTheLastPointA) {
  const VertexCase& c = GetParam();
  draw(c.p1, c.p2, 0);
  const std::vector<std::string> points = plottedPoints();
  ASSERT_EQ(points.size(), 360u);
  EXPECT_EQ(points[89], At(320, c.topY));
  EXPECT_EQ(points[179], At(c.rightX, 240));
  EXPECT_EQ(points[269], At(c.bottomX, c.bottomY));
  EXPECT_EQ(points[359], At(c.lastX, c.lastY));
  EXPECT_EQ(ConicPointX(), c.lastX);
  EXPECT_EQ(ConicPointY(), c.lastY);

  // 36 demonstration circles in colour 2; the last in yellow once more, then
  // its mark and the foci's marks.
  EXPECT_EQ(countOf("SetDrawColor 2"), 36);
  const std::string last = At(c.lastX, c.lastY);
  const auto it = std::find(trace.begin(), trace.end(), "DrawCircle " + last + " 3");
  ASSERT_NE(it, trace.end());
  EXPECT_EQ(*(it - 7), "SetDrawColor 2");
  EXPECT_EQ(*(it - 6), "DrawCircle " + last + " " + Num(c.lastR));
  EXPECT_EQ(*(it - 4), "SetDrawColor 14");
  EXPECT_EQ(*(it - 3), "DrawCircle " + last + " " + Num(c.lastR));
  EXPECT_EQ(*(it - 1), "SetDrawColor 12");
  EXPECT_EQ(*(it + 1), "SetDrawColor 4");
  const int f1x = 250 + c.p1 / 2;
  EXPECT_EQ(*(it + 3), "DrawCircle " + At(f1x, 240) + " 3");
  EXPECT_EQ(*(it + 6), "DrawCircle " + At(640 - f1x, 240) + " 3");
  // "A" fifteen pixels left of and above the last point.
  EXPECT_TRUE(has("TextAt " + At(c.lastX - 15, c.lastY - 15) + " \"A\""));
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseVertices,
                         ::testing::Values(VertexCase{4, 80, 164, 422, 320, 316, 218, 240, 34},
                                           VertexCase{140, 80, 70, 490, 320, 410, 150, 241, 170},
                                           VertexCase{180, 0, -29, 590, 321, 509, 50, 241, 290},
                                           VertexCase{0, 100, 201, 400, 320, 279, 240, 240, 10},
                                           VertexCase{0, 0, 74, 500, 320, 406, 140, 241, 110}));

struct FamilyCase {
  int p1, p2;
  // Each family's first and last segment, from a point of one focal circle
  // (angles in full-precision degrees) to the other focus.
  std::string first1, last1, first2, last2;
};

class EllipseTangents : public Ellipse, public ::testing::WithParamInterface<FamilyCase> {};

// φ, a little under −0.78 rad, widens each family by one degree at each end
// (k = −1..271 and 269..361): 46 tangents from F1's focal circle at
// k = 0, 6, …, 270 and 16 from F2's at k = 270, …, 360.
TEST_P(EllipseTangents, DrawsTwoFamiliesOfBisectors) {
  const FamilyCase& c = GetParam();
  draw(c.p1, c.p2, 1);
  const std::vector<std::string> segments = bisectorSegments();
  ASSERT_EQ(segments.size(), 46u + 16u);
  EXPECT_EQ(segments[0], c.first1);
  EXPECT_EQ(segments[45], c.last1);
  EXPECT_EQ(segments[46], c.first2);
  EXPECT_EQ(segments[61], c.last2);
  // Mode 1 has no construction point to name.
  EXPECT_FALSE(std::any_of(trace.begin(), trace.end(),
                           [](const std::string& l) { return l.ends_with(" \"A\""); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseTangents,
                         ::testing::Values(
                             // At 360° the full π gives x = 388, where 3.14 would give 389.
                             FamilyCase{4, 80, "252 444 388 240", "456 240 388 240",
                                        "592 240 252 240", "388 444 252 240"},
                             FamilyCase{0, 0, "250 600 390 240", "610 240 390 240",
                                        "750 240 250 240", "390 600 250 240"},
                             FamilyCase{0, 100, "250 400 390 240", "410 240 390 240",
                                        "550 240 250 240", "390 400 250 240"},
                             // The thinnest ellipse of the column p1 = 0 (b = 12), φ ≈ −1.41.
                             FamilyCase{0, 109, "250 382 390 240", "392 240 390 240",
                                        "532 240 250 240", "390 382 250 240"},
                             FamilyCase{180, 0, "340 780 300 240", "880 240 300 240",
                                        "840 240 340 240", "300 780 340 240"}));

struct NoEllipseCase {
  int p1, p2;
  QString status;
};

class EllipseWithoutCurve : public Ellipse, public ::testing::WithParamInterface<NoEllipseCase> {};

// A major axis no longer than the focal distance gives no ellipse (at equal
// lengths only the focal segment): the lesson keeps its texts and its data,
// the focal circles, says so in the status line, and plots, traces and names
// nothing more.
TEST_P(EllipseWithoutCurve, DrawsTheDataAndSaysThereIsNoSolution) {
  const NoEllipseCase& c = GetParam();
  constructions::ConicPointX() = 7;
  constructions::ConicPointY() = 8;
  for (const std::uint8_t mode : {0, 1}) {
    const FakeBoard board = draw(c.p1, c.p2, mode);
    EXPECT_EQ(board.status, c.status + kNoSolution);
    EXPECT_EQ(board.title,
              mode == 0 ? "   Elipse (focos y diámetro M. " : "   Elipse (por tangentes) ");
    EXPECT_EQ(board.memo.size(), mode == 0 ? 12 : 11);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.rfind("PutPixel ", 0) == 0; }),
              720);
    EXPECT_TRUE(bisectorSegments().empty());
    EXPECT_TRUE(plottedPoints().empty());
    EXPECT_EQ(countOf("SetDrawColor 2"), 0);
    EXPECT_FALSE(std::any_of(trace.begin(), trace.end(),
                             [](const std::string& l) { return l.ends_with(" \"A\""); }));
    const int f1x = 250 + c.p1 / 2;
    EXPECT_EQ(trace.back(), "TextAt " + At(640 - f1x + 10, 225) + " \"F2\"");
    EXPECT_EQ(ConicPointX(), 7);
    EXPECT_EQ(ConicPointY(), 8);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseWithoutCurve,
                         ::testing::Values(
                             // 2a = 2c: the flat ellipse, the focal segment.
                             NoEllipseCase{0, 110, " Diámetro mayor: 140 - Distancia focal: 140"},
                             NoEllipseCase{0, 111, " Diámetro mayor: 138 - Distancia focal: 140"},
                             // 2a shrinks to nothing and grows again with the other sign.
                             NoEllipseCase{0, 180, " Diámetro mayor: 0 - Distancia focal: 140"},
                             NoEllipseCase{0, 245, " Diámetro mayor: 130 - Distancia focal: 140"},
                             NoEllipseCase{0, 250, " Diámetro mayor: 140 - Distancia focal: 140"},
                             NoEllipseCase{100, 215, " Diámetro mayor: 30 - Distancia focal: 40"},
                             NoEllipseCase{100, 250, " Diámetro mayor: 40 - Distancia focal: 40"},
                             NoEllipseCase{150, 250, " Diámetro mayor: 10 - Distancia focal: 10"}));

// With F1 just right of the centre a small ellipse still exists at the
// largest positions of TrackBar2, and is drawn.
TEST_F(Ellipse, SmallEllipsesAtTheTopOfTrackBar2AreDrawn) {
  struct Small {
    int p1, p2;
    const char* status;
    int lastX;
  };
  for (const Small s : {Small{142, 246, " Diámetro mayor: 10 - Distancia focal: 2", 315},
                        Small{150, 249, " Diámetro mayor: 12 - Distancia focal: 10", 314}}) {
    FakeBoard board = draw(s.p1, s.p2, 0);
    EXPECT_EQ(board.status, QString::fromUtf8(s.status));
    EXPECT_EQ(plottedPoints().size(), 360u);
    EXPECT_EQ(ConicPointX(), s.lastX);
    board = draw(s.p1, s.p2, 1);
    EXPECT_EQ(board.status, QString::fromUtf8(s.status));
    EXPECT_EQ(bisectorSegments().size(), 62u);
  }
}

// Only every second position of TrackBar1 moves F1.
TEST_F(Ellipse, OddFirstPositionDrawsAsTheEvenOneBelow) {
  for (const std::uint8_t mode : {0, 1}) {
    for (const int even : {4, 140, 178}) {
      const FakeBoard evenBoard = draw(even, 60, mode);
      const std::vector<std::string> evenTrace = trace;
      const FakeBoard oddBoard = draw(even + 1, 60, mode);
      EXPECT_EQ(trace, evenTrace) << even;
      EXPECT_EQ(oddBoard.status, evenBoard.status);
    }
  }
}

// The construction point is the last point of the last focal ellipse; the
// tangent lesson neither moves nor uses it.
TEST_F(Ellipse, FocalLessonLeavesItsLastPointForTheLabel) {
  EXPECT_EQ(ConicPointX(), 0);
  EXPECT_EQ(ConicPointY(), 0);
  draw(4, 80, 0);
  EXPECT_EQ(ConicPointX(), 218);
  EXPECT_EQ(ConicPointY(), 240);
  draw(0, 0, 1);
  EXPECT_EQ(ConicPointX(), 218);
  EXPECT_EQ(ConicPointY(), 240);
  constructions::ResetConicPoint();
  EXPECT_EQ(ConicPointX(), 0);
  EXPECT_EQ(ConicPointY(), 0);
}

TEST_F(Ellipse, LabelAIsDrawnAtTheLastPoint) {
  draw(4, 80, 0);  // "A" at (203, 225) in light red, without background
  const std::vector<std::string> tail(trace.end() - 5, trace.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"SetDrawColor 12", "SetBrushStyle 1", "TextAt 203 225 \"A\"",
                                      "TextAt 262 225 \"F1\"", "TextAt 398 225 \"F2\""}));
  // The letter's pixels are light red, smoothed at its edges.
  int lit = 0;
  for (int y = 225; y < 240; ++y)
    for (int x = 203; x < 212; ++x)
      lit += (rgb(x, y) >> 16) >= 0xC0 && (rgb(x, y) & 0xFF00) < 0x8000;
  EXPECT_GE(lit, 8);
}

// The focal lesson at every reachable position: TrackBar1 up to 180,
// TrackBar2 up to the 80 its button sets. The layer is unbound, so each
// position costs only its geometry: every rounding and every call into the
// layer still happens.
TEST_F(Ellipse, FocalLessonComputesEveryPosition) {
  expectEveryPositionDraws(180, 80, 0,
                           [](FakeBoard& board) { constructions::DrawEllipse(board, 0); });
}

// The tangent lesson at every reachable position: TrackBar1 up to 150,
// TrackBar2 up to the largest maximum it can keep (250). Whenever an ellipse
// exists (2a longer than 2c) there are 46 + 16 tangents, each from a point
// of a focal circle (radius |2a|, to the pixel) to the other focus; else
// none.
TEST_F(Ellipse, TangentLessonComputesEveryPosition) {
  for (int p1 = 0; p1 <= 150; ++p1)
    for (int p2 = 0; p2 <= 250; ++p2) {
      const int f1x = 250 + p1 / 2;
      const int f2x = 640 - f1x;
      const int majorAxis = std::abs(2 * (p2 + 70 - f1x));
      constructions::TangentFamilies tangents;
      ASSERT_NO_THROW(tangents = constructions::EllipseTangents(p1, p2)) << p1 << "," << p2;
      const bool exists = majorAxis > std::abs(f2x - f1x);
      ASSERT_EQ(tangents.fromF1.size(), exists ? 46u : 0u) << p1 << "," << p2;
      ASSERT_EQ(tangents.fromF2.size(), exists ? 16u : 0u) << p1 << "," << p2;
      const auto onFocalCircle = [&](const constructions::FocusSegment& s, int centreX) {
        return std::abs(std::hypot(s.from.x - centreX, s.from.y - 240) - majorAxis) <= 1;
      };
      for (const auto& s : tangents.fromF1)
        ASSERT_TRUE(onFocalCircle(s, f1x) && s.focusX == f2x) << p1 << "," << p2;
      for (const auto& s : tangents.fromF2)
        ASSERT_TRUE(onFocalCircle(s, f2x) && s.focusX == f1x) << p1 << "," << p2;
    }
}

// Both lessons on the canvas, over a grid of the whole square of positions
// with the edges and the positions where an ellipse ends.
TEST_F(Ellipse, PositionsAcrossTheRangesDrawOnTheCanvas) {
  SetTraceSink({});
  std::vector<int> p1s{1, 139, 140, 141, 142, 151, 179};
  for (int p1 = 0; p1 <= 180; p1 += 30) p1s.push_back(p1);
  std::vector<int> p2s{1, 109, 110, 111, 245, 246, 249};
  for (int p2 = 0; p2 <= 250; p2 += 25) p2s.push_back(p2);
  for (const std::uint8_t mode : {0, 1})
    for (const int p1 : p1s)
      for (const int p2 : p2s) {
        FakeBoard board(p1, p2);
        EXPECT_NO_THROW(constructions::DrawEllipse(board, mode))
            << p1 << "," << p2 << " mode " << int(mode);
      }
}

}  // namespace

}  // namespace ellipse_test
