// Exercise 2: the circles tangent to a given circle and to a line at a given
// point T, by inversion from each end of the diameter perpendicular to the
// line.
#include "constructions/exercise2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/drawn_calls.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace exercise2_test {

namespace {

using namespace graph;
using testing_support::FakeBoard;
using testing_support::LayerTest;

std::vector<std::string> Drawn(const std::vector<std::string>& trace) {
  return testing_support::DrawnCalls(trace, {.markDashDot = true});
}

struct Circle {
  int x = 0, y = 0, r = 0;
};

// The circles drawn in one colour, with an optional radius, in order.
std::vector<Circle> CirclesIn(const std::vector<std::string>& drawn, int colour, int radius = -1) {
  std::vector<Circle> circles;
  const std::string format = "c" + std::to_string(colour) + " DrawCircle %d %d %d";
  for (const std::string& line : drawn) {
    Circle c;
    if (std::sscanf(line.c_str(), format.c_str(), &c.x, &c.y, &c.r) == 3 &&
        (radius < 0 || c.r == radius))
      circles.push_back(c);
  }
  return circles;
}

bool HasText(const std::vector<std::string>& drawn, const std::string& text) {
  for (const std::string& line : drawn)
    if (line.find("TextAt ") != std::string::npos &&
        line.substr(line.size() - text.size() - 2) == "\"" + text + "\"")
      return true;
  return false;
}

class Exercise2 : public LayerTest {
 protected:
  FakeBoard draw(int position1, int position2) {
    FakeBoard board(position1, position2);
    startTrace();
    constructions::DrawExercise2(board);
    return board;
  }
};

TEST_F(Exercise2, WritesTitleAndExplanation) {
  const FakeBoard board = draw(0, 40);
  EXPECT_EQ(board.title, "   C. tang. a O y R por T ");
  EXPECT_EQ(board.memo, (QStringList{" Ejercicio 2: ",           " CIRCUNFERENCIA ",
                                     " TANG.A LA DADA Y ",       " A LA RECTA, ",
                                     " CONOCIENDO UN ",          " PUNTO DE TANGENCIA(T)",
                                     " Se une un extremo del ",  " diámetro (CI) perp.",
                                     " a la recta con el punto", " T. La intersección con ",
                                     " la circ. dada permite ",  " obtener el 2º pto. de ",
                                     " tangencia (T´)",          " Este punto se une con O",
                                     " para obtener el centro",  " de la solución (Os1) en",
                                     " la perpendicular por T",  " T y T´ son inversos en ",
                                     " la inversión cuyo ",      " centro es C.I."}));
  EXPECT_EQ(board.status, " radio circ: 100 - Coordenadas punto: 30");
}

TEST_F(Exercise2, SolutionDrawsTheCircleAndItsConstructionLinesInOrder) {
  constructions::DrawSolution(120, 246, 46, {{150, 100}, {120, 200}, {95, 284}});
  EXPECT_EQ(Drawn(trace),
            (std::vector<std::string>{"c12 DrawCircle 120 246 46", "c4 DrawLine 120 246 120 200",
                                      "c4 DrawLine 150 100 120 200", "c4 DrawLine 150 100 150 200",
                                      "c4 DrawLine 150 200 120 246", "c4 DrawLine 120 246 95 284",
                                      "c4 DrawLine 120 200 95 284"}));
  EXPECT_EQ(CurrentColor(), 0);
}

TEST_F(Exercise2, PointInsideTheCircleDrawsBothPassesInOrder) {
  draw(0, 40);
  EXPECT_EQ(
      Drawn(trace),
      (std::vector<std::string>{
          // The data.
          "c14 DrawCircle 150 200 100", "c11 DrawCircle 150 100 3", "c6 TextAt 150 80 \"C.I.\"",
          "c15 DrawLine 50 200 500 200", "c14 DrawLine 115 200 125 200",
          "c14 DrawLine 120 205 120 195",
          // From C.I.: T´ beyond T, below the line, and the circle below.
          "c15 DrawCircle 95 284 3", "c15 TextAt 100 274 \"T´\"", "c12 DrawCircle 120 246 46",
          "c4 DrawLine 120 246 120 200", "c4 DrawLine 150 100 120 200",
          "c4 DrawLine 150 100 150 200", "c4 DrawLine 150 200 120 246",
          "c4 DrawLine 120 246 95 284", "c4 DrawLine 120 200 95 284", "c6 TextAt 130 236 \"Os2\"",
          "c15 DrawCircle 120 246 3",
          // From B: the mirror image.
          "c15 DrawCircle 95 116 3", "c12 DrawCircle 120 154 46", "c4 DrawLine 120 154 120 200",
          "c4 DrawLine 150 300 120 200", "c4 DrawLine 150 300 150 200",
          "c4 DrawLine 150 200 120 154", "c4 DrawLine 120 154 95 116", "c4 DrawLine 120 200 95 116",
          "c6 TextAt 105 106 \"T2´\"", "c15 DrawCircle 120 154 3",
          // Labels and the inversion ray from C.I. through T to T´.
          "c12 TextAt 155 210 \"O\"", "c15 TextAt 125 210 \"T\"", "c12 TextAt 110 134 \"Os1\"",
          "dashdot DrawLine 150 100 120 200", "dashdot DrawLine 95 284 150 100"}));
  EXPECT_EQ(trace.back(), "SetLineStyle 0 0 1");
}

struct PassCase {
  int position1, position2;
  Circle tangency1, centre1, tangency2, centre2;
};

class Exercise2Passes : public Exercise2, public ::testing::WithParamInterface<PassCase> {};

TEST_P(Exercise2Passes, FindsTheSecondPointsOfTangencyAndTheCentres) {
  const PassCase& c = GetParam();
  draw(c.position1, c.position2);
  const std::vector<std::string> drawn = Drawn(trace);
  const std::vector<Circle> marks = CirclesIn(drawn, 15, 3);  // T´, Os2, T2´, Os1
  const std::vector<Circle> solutions = CirclesIn(drawn, 12);
  ASSERT_EQ(marks.size(), 4u);
  ASSERT_EQ(solutions.size(), 2u);
  const auto at = [](const Circle& k) { return std::to_string(k.x) + "," + std::to_string(k.y); };
  EXPECT_EQ(at(marks[0]), at(c.tangency1));
  EXPECT_EQ(at(marks[2]), at(c.tangency2));
  EXPECT_EQ(at(solutions[0]), at(c.centre1));
  EXPECT_EQ(at(solutions[1]), at(c.centre2));
  EXPECT_EQ(at(marks[1]), at(c.centre1));
  EXPECT_EQ(at(marks[3]), at(c.centre2));
  EXPECT_EQ(solutions[0].r, c.centre1.r);
  EXPECT_EQ(solutions[1].r, c.centre2.r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Exercise2Passes,
    ::testing::Values(
        // T inside, left of the diameter.
        PassCase{0, 40, {95, 284}, {120, 246, 46}, {95, 116}, {120, 154, 46}},
        // T outside: T´ between C.I. and T, towards the diameter.
        PassCase{150, 40, {248, 182}, {270, 178, 22}, {248, 218}, {270, 222, 22}},
        PassCase{150, 0, {198, 164}, {270, 111, 89}, {198, 236}, {270, 289, 89}},
        // T on the circle: both solutions shrink to T.
        PassCase{130, 40, {250, 200}, {250, 200, 0}, {250, 200}, {250, 200, 0}},
        // T inside, right of the diameter; a circle far larger than the area.
        PassCase{60, 0, {198, 236}, {180, 222, 22}, {198, 164}, {180, 178, 22}},
        PassCase{0, 250, {90, 505}, {120, 354, 154}, {90, -105}, {120, 46, 154}},
        // Next to O the solutions approach the circles of radius R/2.
        PassCase{29, 40, {148, 300}, {149, 250, 50}, {148, 100}, {149, 150, 50}}));

TEST_F(Exercise2, CrossingTheDiameterMirrorsThePointsOfTangency) {
  for (const int position2 : {0, 40, 100, 250}) {
    for (int k = 1; k <= 30; ++k) {
      draw(30 - k, position2);
      const std::vector<Circle> left = CirclesIn(Drawn(trace), 15, 3);
      draw(30 + k, position2);
      const std::vector<Circle> right = CirclesIn(Drawn(trace), 15, 3);
      ASSERT_EQ(left.size(), 4u);
      ASSERT_EQ(right.size(), 4u);
      for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(left[i].x, 300 - right[i].x) << k << "," << position2 << " mark " << i;
        EXPECT_EQ(left[i].y, right[i].y) << k << "," << position2 << " mark " << i;
      }
    }
  }
}

TEST_F(Exercise2, SolutionsTouchTheLineAtTAndTheCircleAtTheirPointOfTangency) {
  GraphCanvas() = nullptr;  // only the trace is read
  for (int position2 = 0; position2 <= 250; position2 += 5) {
    for (int position1 = 0; position1 <= 150; ++position1) {
      if (position1 == 30) continue;  // T at O, below
      draw(position1, position2);
      const int radius = 60 + position2;
      const int tx = 120 + position1;
      const bool inside = std::abs(tx - 150) < radius;
      const std::vector<std::string> drawn = Drawn(trace);
      const std::vector<Circle> marks = CirclesIn(drawn, 15, 3);
      const std::vector<Circle> solutions = CirclesIn(drawn, 12);
      ASSERT_EQ(marks.size(), 4u);
      ASSERT_EQ(solutions.size(), 2u);
      for (int pass = 0; pass < 2; ++pass) {
        const Circle& s = solutions[pass];
        const Circle& t = marks[2 * pass];
        const std::string where = std::to_string(position1) + "," + std::to_string(position2) +
                                  " pass " + std::to_string(pass);
        // On the perpendicular at T, touching the line there.
        EXPECT_EQ(s.x, tx) << where;
        EXPECT_EQ(std::abs(s.y - 200), s.r) << where;
        // T´ on the given circle and on the solution.
        EXPECT_NEAR(std::hypot(t.x - 150, t.y - 200), radius, 1.5) << where;
        EXPECT_NEAR(std::hypot(t.x - s.x, t.y - s.y), s.r, 1.5) << where;
        // Touching the given circle: from inside when T is inside, else from
        // outside.
        EXPECT_NEAR(std::hypot(s.x - 150, s.y - 200), inside ? radius - s.r : radius + s.r, 2.5)
            << where;
      }
      // The first pass, from C.I., ends on the far side of the line from
      // C.I. exactly when T is inside.
      EXPECT_EQ(solutions[0].y > 200 || solutions[0].r == 0, inside || solutions[0].r == 0)
          << position1 << "," << position2;
    }
  }
}

TEST_F(Exercise2, TAtTheCentreGivesTheCirclesOnTheHalvesOfTheDiameter) {
  struct {
    int position2;
    int r;
  } const cases[] = {{40, 50}, {1, 30}, {0, 30}, {250, 155}};  // Round(30.5) = 30
  for (const auto& c : cases) {
    const FakeBoard board = draw(30, c.position2);
    const int radius = 60 + c.position2;
    EXPECT_EQ(board.status, QStringLiteral(" radio circ: %1 - Coordenadas punto: 0").arg(radius));
    const std::vector<std::string> drawn = Drawn(trace);
    const std::vector<Circle> solutions = CirclesIn(drawn, 12);
    ASSERT_EQ(solutions.size(), 2u);
    EXPECT_EQ(solutions[0].x, 150);
    EXPECT_EQ(solutions[0].y, 200 - c.r);
    EXPECT_EQ(solutions[0].r, c.r);
    EXPECT_EQ(solutions[1].x, 150);
    EXPECT_EQ(solutions[1].y, 200 + c.r);
    EXPECT_EQ(solutions[1].r, c.r);
    // Every construction line lies on the diameter, between its ends.
    for (const std::string& line : drawn) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (std::sscanf(line.c_str(), "c4 DrawLine %d %d %d %d", &x1, &y1, &x2, &y2) != 4 &&
          std::sscanf(line.c_str(), "dashdot DrawLine %d %d %d %d", &x1, &y1, &x2, &y2) != 4)
        continue;
      EXPECT_EQ(x1, 150) << line;
      EXPECT_EQ(x2, 150) << line;
      for (const int y : {y1, y2}) {
        EXPECT_GE(y, 200 - radius) << line;
        EXPECT_LE(y, 200 + radius) << line;
      }
    }
    // No second point of tangency is named: it is an end of the diameter.
    EXPECT_FALSE(HasText(drawn, "T´"));
    EXPECT_FALSE(HasText(drawn, "T2´"));
    EXPECT_FALSE(HasText(drawn, "Os2"));
    const std::vector<std::string> tail(drawn.end() - 6, drawn.end());
    const std::string below = std::to_string(200 + c.r);
    const std::string ci = std::to_string(200 - radius);
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "c15 DrawCircle 150 " + below + " 3", "c12 TextAt 155 210 \"O\"",
                        "c15 TextAt 155 210 \"T\"",
                        "c12 TextAt 140 " + std::to_string(200 + c.r - 20) + " \"Os1\"",
                        "dashdot DrawLine 150 " + ci + " 150 200",
                        "dashdot DrawLine 150 " + std::to_string(200 + radius) + " 150 " + ci}));
  }
}

// Every reachable pair of positions; one in five also on the canvas.
TEST_F(Exercise2, EveryReachablePositionDraws) {
  expectEveryPositionDraws(150, 250, 5,
                           [](FakeBoard& board) { constructions::DrawExercise2(board); });
}

}  // namespace

}  // namespace exercise2_test
