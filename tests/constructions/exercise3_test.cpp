// Exercise 3: the circles of radius R tangent to a given circle and to a
// given line.
#include "constructions/exercise3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/drawn_calls.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace exercise3_test {

namespace {

using namespace graph;
using testing_support::FakeBoard;
using testing_support::LayerTest;

std::vector<std::string> Drawn(const std::vector<std::string>& trace) {
  return testing_support::DrawnCalls(trace, {});
}

class Exercise3 : public LayerTest {
 protected:
  FakeBoard draw(int position1, int position2) {
    FakeBoard board(position1, position2);
    startTrace();
    constructions::DrawExercise3(board);
    return board;
  }
};

TEST_F(Exercise3, WritesTitleAndExplanation) {
  const FakeBoard board = draw(0, 0);
  EXPECT_EQ(board.title, "   C. de radio R tang. a O y R");
  EXPECT_EQ(board.memo,
            (QStringList{" Ejercicio 3: ", " CIRCUNFERENCIA DE ", " RADIO R TANGENTE ",
                         " A LA DADA Y A LA", " RECTA  ", " ", " Se traza una paralela a",
                         " la recta a una distancia  ", " igual a R, y un arco ",
                         " igual a la suma de los", " radios. La intersección ",
                         " de los dos lugares ", " geométricos da la ", " solución"}));
}

TEST_F(Exercise3, DrawsDataLociSolutionsAndLabelsInOrder) {
  const FakeBoard board = draw(0, 0);
  EXPECT_EQ(board.status, " radio de la dada: 100 - Radio de la solución: 110");
  EXPECT_EQ(
      Drawn(trace),
      (std::vector<std::string>{
          // The circle and the line.
          "c15 DrawCircle 260 150 100", "c15 DrawLine 20 340 550 340",
          // The arc of the summed radii and the parallel at distance R.
          "c4 DrawCircle 260 150 3", "c4 DrawCircle 260 150 210", "c2 DrawLine 20 230 550 230",
          // Centres, points of tangency on the line, radii there.
          "c3 DrawLine 61 230 71 230", "c3 DrawLine 66 235 66 225", "c3 DrawLine 449 230 459 230",
          "c3 DrawLine 454 235 454 225", "c3 DrawLine 61 340 71 340", "c3 DrawLine 66 345 66 335",
          "c3 DrawLine 449 340 459 340", "c3 DrawLine 454 345 454 335", "c2 DrawLine 66 230 66 340",
          "c2 DrawLine 454 230 454 340",
          // The solutions and the lines of centres.
          "c12 DrawCircle 66 230 110", "c12 DrawCircle 454 230 110", "c2 DrawLine 454 230 260 150",
          "c2 DrawLine 66 230 260 150",
          // Labels.
          "c12 TextAt 265 160 \"O\"", "c12 TextAt 56 215 \"Os1\"", "c12 TextAt 444 215 \"Os2\""}));
  EXPECT_EQ(trace[trace.size() - 4], "SetBrushStyle 1");
}

struct SolutionCase {
  int position1, position2;
  const char* status;
  const char* given;                   // the given circle as drawn
  std::vector<const char*> solutions;  // the solution circles, in colour 12
};

class Exercise3Solutions : public Exercise3, public ::testing::WithParamInterface<SolutionCase> {};

TEST_P(Exercise3Solutions, ShowsTheCirclesThatExist) {
  const SolutionCase& c = GetParam();
  const FakeBoard board = draw(c.position1, c.position2);
  EXPECT_EQ(board.status, QString::fromUtf8(c.status));
  const std::vector<std::string> drawn = Drawn(trace);
  EXPECT_EQ(drawn[0], c.given);
  std::vector<std::string> solutions;
  for (const std::string& line : drawn)
    if (line.rfind("c12 DrawCircle ", 0) == 0) solutions.push_back(line.substr(4));
  EXPECT_EQ(solutions, std::vector<std::string>(c.solutions.begin(), c.solutions.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, Exercise3Solutions,
                         ::testing::Values(
                             // The parallel through O.
                             SolutionCase{80,
                                          0,
                                          " radio de la dada: 100 - Radio de la solución: 190",
                                          "c15 DrawCircle 260 150 100",
                                          {"DrawCircle -30 150 190", "DrawCircle 550 150 190"}},
                             // The parallel above O, centres outside the drawing area.
                             SolutionCase{150,
                                          0,
                                          " radio de la dada: 100 - Radio de la solución: 260",
                                          "c15 DrawCircle 260 150 100",
                                          {"DrawCircle -93 80 260", "DrawCircle 613 80 260"}},
                             // The given circle shrunk to O: the solutions pass through O.
                             SolutionCase{0,
                                          100,
                                          " radio de la dada: 0 - Radio de la solución: 110",
                                          "c15 DrawCircle 260 150 0",
                                          {"DrawCircle 185 230 110", "DrawCircle 335 230 110"}},
                             // A negative radius reaches the layer as 16 bits; the arc of the
                             // summed radii still gives two centres.
                             SolutionCase{150,
                                          150,
                                          " radio de la dada: -50 - Radio de la solución: 260",
                                          "c15 DrawCircle 260 150 65486",
                                          {"DrawCircle 62 80 260", "DrawCircle 458 80 260"}},
                             // The arc just touches the parallel: one centre, drawn twice.
                             SolutionCase{0,
                                          130,
                                          " radio de la dada: -30 - Radio de la solución: 110",
                                          "c15 DrawCircle 260 150 65506",
                                          {"DrawCircle 260 230 110", "DrawCircle 260 230 110"}},
                             SolutionCase{60,
                                          250,
                                          " radio de la dada: -150 - Radio de la solución: 170",
                                          "c15 DrawCircle 260 150 65386",
                                          {"DrawCircle 260 170 170", "DrawCircle 260 170 170"}}));

TEST_F(Exercise3, WithoutSolutionDrawsTheDataAndNamesOnlyO) {
  struct {
    int position1, position2;
    const char* status;
  } const cases[] = {
      {0, 131, " radio de la dada: -31 - Radio de la solución: 110 -->NO HAY SOLUCIÓN"},
      {40, 250, " radio de la dada: -150 - Radio de la solución: 150 -->NO HAY SOLUCIÓN"},
      {59, 250, " radio de la dada: -150 - Radio de la solución: 169 -->NO HAY SOLUCIÓN"},
  };
  for (const auto& c : cases) {
    const FakeBoard board = draw(c.position1, c.position2);
    EXPECT_EQ(board.status, QString::fromUtf8(c.status));
    const int given = 100 - c.position2;
    EXPECT_EQ(Drawn(trace), (std::vector<std::string>{
                                "c15 DrawCircle 260 150 " + std::to_string(65536 + given),
                                "c15 DrawLine 20 340 550 340", "c12 TextAt 265 160 \"O\""}));
  }
}

TEST_F(Exercise3, SolutionsTouchTheLineAndTheGivenCircle) {
  GraphCanvas() = nullptr;  // only the trace is read
  int solved = 0;
  for (int position2 = 0; position2 <= 250; position2 += 5) {
    for (int position1 = 0; position1 <= 150; position1 += 3) {
      draw(position1, position2);
      const int r = 110 + position1;
      const int given = 100 - position2;
      for (const std::string& line : Drawn(trace)) {
        int x = 0, y = 0, radius = 0;
        if (std::sscanf(line.c_str(), "c12 DrawCircle %d %d %d", &x, &y, &radius) != 3) continue;
        ++solved;
        EXPECT_EQ(radius, r) << line;
        EXPECT_EQ(340 - y, r) << line;
        // From outside, or, around a negative radius, from inside.
        EXPECT_NEAR(std::hypot(x - 260, y - 150), r + given, 1.0) << line;
      }
    }
  }
  EXPECT_GT(solved, 0);
}

// Every reachable pair of positions; one in five also on the canvas.
TEST_F(Exercise3, EveryReachablePositionDraws) {
  expectEveryPositionDraws(150, 250, 5,
                           [](FakeBoard& board) { constructions::DrawExercise3(board); });
}

}  // namespace

}  // namespace exercise3_test
