// The parabola lessons: the fixed data, the vertex on half pixels, the end of
// the point plot and its final circles, the demonstration circles, the 41
// tangents, the labels and every track-bar position.
#include "constructions/parabola.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace parabola_test {

namespace {

using namespace graph;
using testing_support::FakeBoard;
using testing_support::LayerTest;

std::string Num(int v) {
  return std::to_string(v);
}

class Parabola : public LayerTest {
 protected:
  FakeBoard draw(int p1, std::uint8_t mode) {
    FakeBoard board(p1, 100);
    startTrace();
    constructions::DrawParabola(board, mode);
    return board;
  }

  [[nodiscard]] int countOf(const std::string& line) const {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
  }
  [[nodiscard]] int countPrefix(const std::string& prefix) const {
    return static_cast<int>(std::count_if(
        trace.begin(), trace.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // Index of the first trace line equal to `line`, or -1.
  [[nodiscard]] int indexOf(const std::string& line) const {
    const auto it = std::find(trace.begin(), trace.end(), line);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
  }
};

struct DataCase {
  int p1;
  int focusX, vertexX, d;
};

class ParabolaData : public Parabola, public ::testing::WithParamInterface<DataCase> {};

TEST_P(ParabolaData, DrawsDirectrixAxisFocusAndVertexAndReportsTheDistance) {
  const DataCase& c = GetParam();
  for (const std::uint8_t mode : {0, 1}) {
    const FakeBoard board = draw(c.p1, mode);
    EXPECT_EQ(board.status, QString(" Distancia foco-directriz: ") + QString::number(c.d));
    const std::string fx = Num(c.focusX);
    // Directrix, axis, the focus's cross and the vertex; then the lesson
    // begins: the first point's colour, or the first bisector's segment.
    const std::vector<std::string> head(trace.begin(), trace.begin() + 12);
    EXPECT_EQ(
        head,
        (std::vector<std::string>{
            "SetDrawColor 12", "DrawLine 50 0 50 480", "DrawLine 50 240 590 240", "SetDrawColor 12",
            "DrawLine " + Num(c.focusX - 5) + " 240 " + Num(c.focusX + 5) + " 240",
            "SetDrawColor 12", "SetDrawColor 12", "DrawLine " + fx + " 245 " + fx + " 235",
            "SetDrawColor 12", "DrawCircle " + Num(c.vertexX) + " 240 2",
            mode == 0 ? "SetDrawColor 1" : "SetDrawColor 12",
            mode == 0 ? "SetDrawColor 14" : "DrawLine 50 46 " + fx + " 240"}))
        << "mode " << int(mode);
    // The labels close the drawing, in colour 12 without background.
    const std::vector<std::string> tail(trace.end() - 4, trace.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SetDrawColor 12", "SetBrushStyle 1",
                                              "TextAt " + Num(c.focusX + 5) + " 250 \"Foco\"",
                                              "TextAt 5 400 \"Directriz\""}));
    EXPECT_EQ(CurrentColor(), 12);
  }
}

// An odd distance puts the exact vertex on a half pixel; it goes to the even
// neighbour.
INSTANTIATE_TEST_SUITE_P(Cases, ParabolaData,
                         ::testing::Values(DataCase{4, 64, 57, 14}, DataCase{0, 60, 55, 10},
                                           DataCase{1, 61, 56, 11}, DataCase{3, 63, 56, 13},
                                           DataCase{150, 210, 130, 160}));

TEST_F(Parabola, WritesTheTextsOfEachLesson) {
  FakeBoard board = draw(4, 0);
  EXPECT_EQ(board.title, "   Parábola (foco y directriz) ");
  EXPECT_EQ(board.memo,
            (QStringList{" Parábola(Definición):", "   ", " LA PARÁBOLA ES EL",
                         " LUGAR GEOMÉTRICO ", " DE PUNTOS QUE SON", " CENTROS DE CIRC. ",
                         " QUE PASAN POR EL ", " FOCO Y SON TANGENTES", " A LA DIRECTRIZ.  ",
                         " (definición geométrica", " de la parábola)  "}));
  board = draw(4, 1);
  EXPECT_EQ(board.title, "   Parábola (por tangentes) ");
  EXPECT_EQ(board.memo, (QStringList{" Tangentes a la parábola:", "   ", " LA TANGENTE A UNA ",
                                     " PARÁBOLA ES LA MEDIATRIZ ", " DEL SEGMENTO QUE",
                                     " UNE EL FOCO Y ", " CUALQUIER PUNTO ", " DE LA DIRECTRIZ",
                                     " (simétrico del foco ", " respecto a la tangente)  "}));
}

struct EndCase {
  int p1;
  int lastX, lastN, lastH;
  int shownColour;  // the counter's colour when the last n is a multiple of 10, else 0
};

class ParabolaEnd : public Parabola, public ::testing::WithParamInterface<EndCase> {};

// The plot stops after the first pair of points 150 pixels off the axis or at
// X = 500, draws that pair in full, then its two circles touching the
// directrix in yellow and white.
TEST_P(ParabolaEnd, StopsWhereTheCurveLeavesTheFigureAndRingsTheLastPoints) {
  const EndCase& c = GetParam();
  draw(c.p1, 0);
  const std::string x = Num(c.lastX);
  const std::string up = x + " " + Num(240 - c.lastH);
  const std::string down = x + " " + Num(240 + c.lastH);
  const std::string r = Num(c.lastX - 50);
  const int last = indexOf("DrawCircle " + up + " 2");
  ASSERT_GE(last, 0);
  std::vector<std::string> expected{"DrawCircle " + up + " 2", "DrawCircle " + down + " 2"};
  if (c.shownColour != 0)
    expected.insert(expected.end(), {"SetDrawColor " + Num(c.shownColour),
                                     "DrawCircle " + up + " " + r, "SetDrawColor 14"});
  expected.insert(
      expected.end(),
      {"SetDrawColor 14", "DrawCircle " + up + " " + r, "SetDrawColor 14", "SetDrawColor 15",
       "DrawCircle " + down + " " + r, "SetDrawColor 14", "SetDrawColor 12"});
  const std::vector<std::string> got(
      trace.begin() + last, trace.begin() + std::min<int>(trace.size(), last + expected.size()));
  EXPECT_EQ(got, expected);
  // Two points for each n from 2 to the last, besides the vertex.
  const int points =
      static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.rfind("DrawCircle ", 0) == 0 && l.ends_with(" 2");
      }));
  EXPECT_EQ(points, 1 + 2 * (c.lastN - 1));
  EXPECT_EQ(countPrefix("DrawCircle "), points + c.lastN / 10 + 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParabolaEnd,
                         ::testing::Values(EndCase{4, 500, 443, 111, 0},
                                           EndCase{0, 500, 445, 94, 0},
                                           EndCase{150, 200, 70, 150, 9}));

TEST_F(Parabola, FirstPointIsTwoPixelsPastTheVertex) {
  draw(4, 0);  // d = 14, Vx = 57: n = 2 gives h = Round(√56.01) = 7
  const int first = indexOf("SetDrawColor 1");
  ASSERT_GE(first, 0);
  EXPECT_EQ(trace[first + 1], "SetDrawColor 14");
  EXPECT_EQ(trace[first + 2], "DrawCircle 59 233 2");
  EXPECT_EQ(trace[first + 3], "DrawCircle 59 247 2");
}

// Every tenth point shows its distances to the directrix and its circle, in
// the colour counter's 9, 19, 29, 9, … .
TEST_F(Parabola, EveryTenthPointShowsItsCircleInTheCounterColours) {
  draw(4, 0);
  struct Shown {
    int n, h, colour;
  };
  for (const Shown s : {Shown{10, 17, 9}, Shown{20, 24, 19}, Shown{30, 29, 29}, Shown{40, 33, 9},
                        Shown{440, 111, 19}}) {
    const int x = 57 + s.n;
    const std::string colour = "SetDrawColor " + Num(s.colour);
    const int at = indexOf("DrawLine " + Num(x) + " " + Num(240 + s.h) + " 50 " + Num(240 + s.h));
    ASSERT_GE(at, 1) << s.n;
    EXPECT_EQ(trace[at - 1], colour);
    EXPECT_EQ(trace[at + 1], "DrawLine " + Num(x) + " " + Num(240 - s.h) + " 50 " + Num(240 - s.h));
    const std::string upper = Num(x) + " " + Num(240 - s.h);
    EXPECT_EQ(trace[at + 5], colour);
    EXPECT_EQ(trace[at + 6], "DrawCircle " + upper + " " + Num(x - 50)) << s.n;
  }
  // 44 shown points from n = 10 to 440, each with two lines to the directrix.
  EXPECT_EQ(countPrefix("DrawLine ") - 4, 2 * 44);  // besides directrix, axis and the cross
}

TEST_F(Parabola, CounterColoursPastTheFifteenthAreVisible) {
  draw(4, 0);
  // The right-most pixels of the circles of n = 20 (colour 19, centre
  // (77, 216), radius 27) and n = 30 (colour 29, centre (87, 211), radius
  // 37), where nothing else is drawn.
  EXPECT_EQ(rgb(103, 216), colorRefToRgb(PaletteColor(19)));
  EXPECT_EQ(rgb(123, 211), colorRefToRgb(PaletteColor(29)));
  EXPECT_NE(rgb(103, 216), 0u);
  EXPECT_NE(rgb(123, 211), 0u);
}

// The tangents: one bisector for each of the 41 directrix points y = 46 to
// 446, whatever the focus.
TEST_F(Parabola, TangentLessonDrawsFortyOneBisectors) {
  for (const int p1 : {0, 4, 77, 150}) {
    draw(p1, 1);
    std::vector<std::string> segments;
    for (const std::string& line : trace)
      if (line.rfind("DrawLine 50 ", 0) == 0 && line != "DrawLine 50 0 50 480" &&
          line != "DrawLine 50 240 590 240")
        segments.push_back(line);
    std::vector<std::string> expected;
    for (int y = 46; y <= 446; y += 10)
      expected.push_back("DrawLine 50 " + Num(y) + " " + Num(p1 + 60) + " 240");
    EXPECT_EQ(segments, expected) << p1;
    EXPECT_EQ(countOf("SetDrawColor 1"), 41);
    EXPECT_EQ(countPrefix("PutPixel "), 41 * 640);
  }
}

TEST_F(Parabola, EveryPositionDraws) {
  SetTraceSink({});
  for (int p1 = 0; p1 <= 150; ++p1)
    for (const std::uint8_t mode : {0, 1}) {
      FakeBoard board(p1, 100);
      EXPECT_NO_THROW(constructions::DrawParabola(board, mode)) << p1 << " mode " << int(mode);
    }
}

}  // namespace

}  // namespace parabola_test
