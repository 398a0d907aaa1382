// Exercise 1: the circles of radius R through a point tangent to a line, and
// the solver that intersects the parallel at distance R with a circle.
#include "constructions/exercise1.h"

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
namespace exercise1_test {

namespace {

using namespace graph;
using constructions::FindTangentCentres;
using constructions::TangentCentres;
using testing_support::FakeBoard;
using testing_support::LayerTest;

struct SolverCase {
  int lineY, cx, cy, a, b;
  int count, parallelY, x1, x2;
};

class Solver : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Solver, FindsTheCentresOnTheParallelAtTheGivenDistance) {
  const SolverCase& c = GetParam();
  const TangentCentres found = FindTangentCentres(c.lineY, c.cx, c.cy, c.a, c.b);
  EXPECT_EQ(found.count, c.count);
  EXPECT_EQ(found.parallelY, c.parallelY);
  if (c.count > 0) {
    EXPECT_EQ(found.x1, c.x1);
    EXPECT_EQ(found.x2, c.x2);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Solver,
                         ::testing::Values(
                             // A point above the line: two, one or no centres as d <, = or > 2R.
                             SolverCase{220, 260, 150, 100, 0, 2, 120, 165, 355},
                             SolverCase{220, 260, 150, 35, 0, 1, 185, 260, 260},
                             SolverCase{220, 260, 150, 30, 0, 0, 190, 0, 0},
                             SolverCase{220, 260, 150, 0, 0, 0, 220, 0, 0},
                             // Below the line the parallel lies below it too.
                             SolverCase{220, 260, 250, 100, 0, 2, 320, 189, 331},
                             // On the line: one centre straight below, the point itself for a = 0.
                             SolverCase{220, 260, 220, 40, 0, 1, 260, 260, 260},
                             SolverCase{220, 260, 220, 0, 0, 1, 220, 260, 260},
                             // Around a circle of radius b: at distance a + b from its centre.
                             SolverCase{340, 260, 150, 110, 100, 2, 230, 66, 454},
                             SolverCase{340, 260, 150, 190, 100, 2, 150, -30, 550},
                             SolverCase{340, 260, 150, 260, 100, 2, 80, -93, 613},
                             SolverCase{340, 260, 150, 110, 0, 2, 230, 185, 335},
                             // A negative b shortens the reach; it may meet the parallel once or
                             // not at all.
                             SolverCase{340, 260, 150, 260, -50, 2, 80, 62, 458},
                             SolverCase{340, 260, 150, 110, -30, 1, 230, 260, 260},
                             SolverCase{340, 260, 150, 110, -31, 0, 230, 0, 0},
                             SolverCase{340, 260, 150, 150, -150, 0, 190, 0, 0}));

std::vector<std::string> Drawn(const std::vector<std::string>& trace) {
  return testing_support::DrawnCalls(trace, {.markDashDot = true});
}

class Exercise1 : public LayerTest {
 protected:
  FakeBoard draw(int r, int position2) {
    FakeBoard board(r, position2);
    startTrace();
    constructions::DrawExercise1(board);
    return board;
  }
};

TEST_F(Exercise1, WritesTitleAndExplanation) {
  const FakeBoard board = draw(100, 0);
  EXPECT_EQ(board.title, "   C. tang. a una recta por P ");
  EXPECT_EQ(board.memo, (QStringList{" Ejercicio 1: ", " CIRCUNFERENCIA DE ", " RADIO R QUE PASE ",
                                     " POR P Y SEA TANGENTE", " A UNA RECTA DADA  ", " ",
                                     " Se traza una paralela a", " la recta a una distancia  ",
                                     " igual a R, y desde el pto.", " se corta dicha paralela",
                                     " con un arco igual a R", " "}));
}

TEST_F(Exercise1, DrawsDataLociSolutionsAndLabelsInOrder) {
  const FakeBoard board = draw(100, 0);
  EXPECT_EQ(board.status, " radio de la circ.: 100 - Distancia punto recta: 70");
  EXPECT_EQ(
      Drawn(trace),
      (std::vector<std::string>{
          // P and the line.
          "c15 DrawLine 255 150 265 150", "c15 DrawLine 260 155 260 145",
          "c15 DrawLine 50 220 500 220",
          // The loci.
          "c4 DrawCircle 260 150 3", "c4 DrawCircle 260 150 100", "c12 DrawLine 50 120 500 120",
          // Centres, points of tangency, radii to them.
          "c3 DrawLine 160 120 170 120", "c3 DrawLine 165 125 165 115",
          "c3 DrawLine 350 120 360 120", "c3 DrawLine 355 125 355 115",
          "c3 DrawLine 160 220 170 220", "c3 DrawLine 165 225 165 215",
          "c3 DrawLine 350 220 360 220", "c3 DrawLine 355 225 355 215",
          "c2 DrawLine 165 120 165 220", "c2 DrawLine 355 120 355 220",
          // The solutions and their radii to P.
          "c14 DrawCircle 165 120 100", "c14 DrawCircle 355 120 100", "c2 DrawLine 165 120 260 150",
          "c2 DrawLine 355 120 260 150", "c12 TextAt 260 160 \"P\"", "c12 TextAt 155 105 \"O\"",
          "c12 TextAt 345 105 \"O\"",
          // The radii to P again, white dash-dot.
          "dashdot DrawLine 165 120 260 150", "dashdot DrawLine 355 120 260 150"}));
  EXPECT_EQ(trace.back(), "SetLineStyle 0 0 1");
  EXPECT_EQ(rgb(165, 20), 0xFCFC54u);  // the top of a solution, yellow
}

struct SolutionCase {
  int r, position2;
  const char* status;
  std::vector<const char*> solutions;  // the solution circles, in colour 14
};

class Exercise1Solutions : public Exercise1, public ::testing::WithParamInterface<SolutionCase> {};

TEST_P(Exercise1Solutions, ShowsTheCirclesThatExist) {
  const SolutionCase& c = GetParam();
  const FakeBoard board = draw(c.r, c.position2);
  EXPECT_EQ(board.status, QString::fromUtf8(c.status));
  std::vector<std::string> solutions;
  for (const std::string& line : Drawn(trace))
    if (line.rfind("c14 DrawCircle ", 0) == 0) solutions.push_back(line.substr(4));
  EXPECT_EQ(solutions, std::vector<std::string>(c.solutions.begin(), c.solutions.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Exercise1Solutions,
    ::testing::Values(SolutionCase{100,
                                   100,
                                   " radio de la circ.: 100 - Distancia punto recta: 30",
                                   {"DrawCircle 189 320 100", "DrawCircle 331 320 100"}},
                      // d = 2R: one circle, drawn twice on the same place.
                      SolutionCase{35,
                                   0,
                                   " radio de la circ.: 35 - Distancia punto recta: 70",
                                   {"DrawCircle 260 185 35", "DrawCircle 260 185 35"}},
                      // P on the line: the circle below it touching the line at P.
                      SolutionCase{40,
                                   70,
                                   " radio de la circ.: 40 - Distancia punto recta: 0",
                                   {"DrawCircle 260 260 40", "DrawCircle 260 260 40"}},
                      SolutionCase{0,
                                   70,
                                   " radio de la circ.: 0 - Distancia punto recta: 0",
                                   {"DrawCircle 260 220 0", "DrawCircle 260 220 0"}},
                      // Far below, once the second track bar reaches 250.
                      SolutionCase{150,
                                   250,
                                   " radio de la circ.: 150 - Distancia punto recta: 180",
                                   {"DrawCircle 113 370 150", "DrawCircle 407 370 150"}}));

TEST_F(Exercise1, WithoutSolutionDrawsOnlyTheData) {
  struct {
    int r, position2;
    const char* status;
  } const cases[] = {
      {30, 0, " radio de la circ.: 30 - Distancia punto recta: 70 -->NO HAY SOLUCIÓN"},
      {0, 69, " radio de la circ.: 0 - Distancia punto recta: 1 -->NO HAY SOLUCIÓN"},
      {50, 250, " radio de la circ.: 50 - Distancia punto recta: 180 -->NO HAY SOLUCIÓN"},
  };
  for (const auto& c : cases) {
    const FakeBoard board = draw(c.r, c.position2);
    EXPECT_EQ(board.status, QString::fromUtf8(c.status));
    const int py = 150 + c.position2;
    EXPECT_EQ(Drawn(trace),
              (std::vector<std::string>{
                  "c15 DrawLine 255 " + std::to_string(py) + " 265 " + std::to_string(py),
                  "c15 DrawLine 260 " + std::to_string(py + 5) + " 260 " + std::to_string(py - 5),
                  "c15 DrawLine 50 220 500 220"}));
  }
}

TEST_F(Exercise1, SolutionsPassThroughPAndTouchTheLine) {
  GraphCanvas() = nullptr;  // only the trace is read
  // Wherever P is, each drawn centre lies R from the line and R from P
  // (within the rounding of its x).
  for (int position2 = 0; position2 <= 250; position2 += 10) {
    for (int r = 0; r <= 150; r += 7) {
      draw(r, position2);
      const int py = 150 + position2;
      for (const std::string& line : Drawn(trace)) {
        int x = 0, y = 0, radius = 0;
        if (std::sscanf(line.c_str(), "c14 DrawCircle %d %d %d", &x, &y, &radius) != 3) continue;
        EXPECT_EQ(radius, r);
        EXPECT_EQ(std::abs(y - 220), r) << line;
        EXPECT_NEAR(std::hypot(x - 260, y - py), r, 1.0) << line << " P at " << py;
      }
    }
  }
}

// Every reachable pair of positions; one in five also on the canvas.
TEST_F(Exercise1, EveryReachablePositionDraws) {
  expectEveryPositionDraws(150, 250, 5,
                           [](FakeBoard& board) { constructions::DrawExercise1(board); });
}

}  // namespace

}  // namespace exercise1_test
