#include "lesson/fresh_data.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <exception>
#include <set>

#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "constructions/texts.h"
#include "graph/recording.h"
#include "lesson/figure.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace lesson {

namespace {

// Draws before a lesson is given up on: far more than any lesson needs
// (the narrowest, the exterior tangents, keeps about one draw in four).
constexpr int kTriesPerSet = 400;

// One value of each datum, on its step within its extent.
std::vector<int> drawValues(const constructions::LessonDataSpec& spec, std::mt19937& generator) {
  std::vector<int> values;
  values.reserve(spec.data.size());
  for (const constructions::DatumSpec& datum : spec.data) {
    const int choices = (datum.most - datum.least) / datum.step + 1;
    values.push_back(datum.least + datum.step * DrawBelow(generator, choices));
  }
  return values;
}

}  // namespace

int DrawBelow(std::mt19937& generator, int count) {
  if (count <= 1) return 0;
  // 2^32 words; the last 2^32 mod count of them would favour the small
  // numbers.
  constexpr std::uint64_t kWords = std::uint64_t{1} << 32;
  const std::uint64_t n = static_cast<std::uint64_t>(count);
  const std::uint64_t limit = kWords - kWords % n;
  for (;;) {
    const std::uint64_t word = generator();
    if (word < limit) return static_cast<int>(word % n);
  }
}

bool DataFitForPractice(const LessonSession& session) {
  if (!session.lessonShown() || !session.brokenRelation().isEmpty()) return false;
  // The words a construction adds to its status line when the data give
  // nothing to construct, as the language in force writes them.
  const char* const noSolutionWords = " -->NO HAY SOLUCIÓN";
  const QString noSolution = constructions::LessonText(noSolutionWords).trimmed();
  if (session.status().contains(noSolution)) return false;
  const QRectF inside =
      QRectF(kShownArea)
          .adjusted(kFreshDataMargin, kFreshDataMargin, -kFreshDataMargin, -kFreshDataMargin);
  const std::vector<constructions::Handle> points = constructions::LessonHandles(
      session.kind(), session.trackBar1Position(), session.trackBar2Position());
  if (!std::all_of(points.begin(), points.end(),
                   [&inside](const constructions::Handle& h) { return inside.contains(h.at); }))
    return false;
  // Two of them closer than their labels are wide would read as one (foci
  // 4 px apart): a student could not tell them apart on the sheet.
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j)
      if (QLineF(points[i].at, points[j].at).length() < kFreshDataMargin) return false;
  // The points the figure names but the data do not carry (the vertex A´
  // mirroring A, the second focus of a parabola's family): their labels
  // stand beside them.
  const Playback& playback = session.playback();
  if (!playback.isOn() || !playback.recordingCurrent()) return true;
  const auto& calls = playback.recording().calls();
  const QRectF shown(kShownArea);
  return std::all_of(calls.begin(), calls.end(), [&shown](const graph::RecordedCall& call) {
    return call.op != graph::Op::TextAt || shown.contains(QPointF(call.args[0], call.args[1]));
  });
}

std::vector<std::vector<int>> FreshData(LessonSession& session, const constructions::Lesson& lesson,
                                        std::uint32_t seed, int count) {
  std::vector<std::vector<int>> sets;
  const constructions::LessonDataSpec* spec = lesson.data;
  if (spec == nullptr || spec->data.empty() || count <= 0) return sets;
  if (session.kind() != lesson.kind || !session.lessonShown()) session.choose(lesson);
  // What the data leave open (the side P stands on, the tangent shown) as
  // a teacher starts the lesson.
  const LessonSession::Positions sides{lesson.teachingStart.first, lesson.teachingStart.second};
  // The labels the figure writes are read from its recording.
  Playback& playback = session.playback();
  const bool wasOn = playback.isOn();
  playback.setOn(true);
  std::mt19937 generator(seed);
  std::set<std::vector<int>> seen;
  int tries = 0;
  while (static_cast<int>(sets.size()) < count && tries < kTriesPerSet * (count + 1)) {
    ++tries;
    std::vector<int> values = drawValues(*spec, generator);
    if (seen.contains(values)) continue;
    seen.insert(values);
    if (!constructions::DataRefusal(lesson.kind, values).isEmpty()) continue;
    try {
      session.setData(values, sides);
    } catch (const std::exception&) {
      continue;  // data the construction cannot draw are not handed out
    }
    if (DataFitForPractice(session)) sets.push_back(std::move(values));
  }
  playback.setOn(wasOn);
  return sets;
}

}  // namespace lesson
