#pragma once
// Fresh data for a lesson: each student of a class gets a figure of their
// own to construct, drawn at random from a seed that a teacher can write on
// the board (the same seed gives the same data on every machine).
//
// The data are drawn within each datum's extent and on its step, keeping
// the relations the figure needs; a draw is kept only when the figure has a
// solution with them (no " -->NO HAY SOLUCIÓN", no relation broken) and
// every point that carries the data stands inside the shown area, clear of
// its edges, so that the whole exercise fits the worksheet's frame.

#include <cstdint>
#include <random>
#include <vector>

namespace constructions {
struct Lesson;
}  // namespace constructions

namespace lesson {

class LessonSession;

// A whole number in 0..count-1 (count ≥ 1), each equally likely, from the
// Mersenne twister's words, whose sequence the C++ standard fixes. The
// mapping is ours, not a library's distribution (those differ between
// libraries): words in the top, incomplete run of `count` are drawn again.
[[nodiscard]] int DrawBelow(std::mt19937& generator, int count);

// The clear margin the data's points keep from the shown area's edges and
// from each other, in the area's pixels.
inline constexpr int kFreshDataMargin = 12;

// Whether the data `session` draws now make an exercise a student can do:
// the figure has a solution, every point that carries the data lies inside
// the shown area, `kFreshDataMargin` from its edges and as far from the
// others, and with step by step
// on every label the figure writes (beside a point it names) starts inside
// the shown area.
[[nodiscard]] bool DataFitForPractice(const LessonSession& session);

// `count` sets of data for lesson `lesson` from `seed`, pairwise different,
// each allowed and fit for practice (DataFitForPractice), in the order
// drawn: the first set of a seed does not depend on `count`. Each one is
// drawn on `session` to be checked, step by step on (the session is left
// drawing the last, step by step as it was). Fewer than `count` sets when the lesson
// has no data (the triangle) or too few different fit ones were found.
[[nodiscard]] std::vector<std::vector<int>> FreshData(LessonSession& session,
                                                      const constructions::Lesson& lesson,
                                                      std::uint32_t seed, int count);

}  // namespace lesson
