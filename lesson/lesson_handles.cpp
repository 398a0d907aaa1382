// The lesson's handles and data: where a handle lies for every setting of
// the bars it moves, and which setting gives the data typed. Everything
// comes from the constructions' own numbers: nothing is drawn to find out.
#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace lesson {

namespace {

// Every setting of the bars `first` and `second` allow (a bar not allowed
// keeps its position), each told to `visit`.
template <class Visit>
void everySetting(LessonSession::Positions now, LessonSession::Range one, LessonSession::Range two,
                  bool first, bool second, Visit visit) {
  const int firstFrom = first ? 0 : now.first;
  const int firstTo = first ? one.maximum : now.first;
  const int secondFrom = second ? 0 : now.second;
  const int secondTo = second ? two.maximum : now.second;
  for (int p1 = firstFrom; p1 <= firstTo; ++p1)
    for (int p2 = secondFrom; p2 <= secondTo; ++p2) visit(LessonSession::Positions{p1, p2});
}

int change(LessonSession::Positions a, LessonSession::Positions b) {
  return std::abs(a.first - b.first) + std::abs(a.second - b.second);
}

// Keeps the best setting seen: the least distance, then the least change.
struct Best {
  LessonSession::Positions now;
  LessonSession::Positions found;
  double distance = std::numeric_limits<double>::infinity();
  int moved = std::numeric_limits<int>::max();

  void offer(LessonSession::Positions at, double d) {
    const int m = change(now, at);
    if (d < distance || (d == distance && m < moved)) {
      found = at;
      distance = d;
      moved = m;
    }
  }
};

}  // namespace

std::vector<constructions::Handle> LessonSession::handles() const {
  if (triangleShown_ || !lessonShown()) return {};
  std::vector<constructions::Handle> handles =
      constructions::LessonHandles(kind_, trackBar1Position(), trackBar2Position());
  // Step by step, a point not yet drawn cannot be taken (at step 0, none);
  // while playing, the steps drawn whole count.
  const Playback& playback = *playback_;
  if (playback.isOn() && playback.stepCount() > 0 && playback.kind() == kind_) {
    const int drawn = playback.step();
    std::erase_if(handles, [drawn](const constructions::Handle& h) { return h.step > drawn; });
  }
  return handles;
}

std::vector<constructions::Datum> LessonSession::data() const {
  // Under the title card too: the track bars still set the lesson kept.
  if (triangleShown_) return {};
  std::vector<constructions::Datum> data =
      constructions::LessonData(kind_, trackBar1Position(), trackBar2Position());
  // Set exactly: the values set (the properties figure's second radius is
  // no bar's).
  if (exact_)
    for (std::size_t i = 0; i < data.size() && i < exact_->values.size(); ++i)
      data[i].value = exact_->values[i];
  return data;
}

std::vector<LessonSession::Place> LessonSession::placesOf(
    const constructions::Handle& handle) const {
  std::vector<Place> places;
  // By its name: a handle the figure does not draw at some setting is not
  // listed there, and the others move up.
  everySetting(drawnAt(), first_, second_, handle.movesFirst, handle.movesSecond,
               [&](Positions at) {
                 for (const constructions::Handle& h :
                      constructions::LessonHandles(kind_, at.first, at.second))
                   if (h.name == handle.name) {
                     places.push_back({at, h.at});
                     break;
                   }
               });
  return places;
}

LessonSession::Positions LessonSession::nearest(const std::vector<Place>& places, QPointF point,
                                                Positions now) {
  Best best{now, now};
  for (const Place& place : places) best.offer(place.at, QLineF(place.point, point).length());
  return best.found;
}

LessonSession::Positions LessonSession::positionsGiving(const std::vector<double>& values) const {
  const std::vector<constructions::Datum> now = data();
  Best best{positions(), positions()};
  bool first = false;
  bool second = false;
  for (std::size_t i = 0; i < now.size() && i < values.size(); ++i) {
    first = first || now[i].setByFirst;
    second = second || now[i].setBySecond;
  }
  everySetting(positions(), first_, second_, first, second, [&](Positions at) {
    const auto there = constructions::LessonData(kind_, at.first, at.second);
    double off = 0;
    for (std::size_t i = 0; i < there.size() && i < values.size(); ++i)
      off += std::abs(there[i].value - values[i]);
    best.offer(at, off);
  });
  return best.found;
}

QString LessonSession::figureTitle() const {
  if (!lessonShown()) return lessonName();
  QStringList data;
  for (const constructions::Datum& datum : this->data())
    data << QStringLiteral("%1 %2 %3")
                .arg(constructions::Shown(datum.name), QString::number(datum.value),
                     constructions::kDataUnit.toString());
  const QString name = lessonName();
  const QString title =
      data.isEmpty() ? name : name + QStringLiteral(": ") + data.join(QStringLiteral(", "));
  const QString broken = brokenRelation();
  return broken.isEmpty() ? title : title + QStringLiteral(". ") + broken;
}

QString LessonSession::brokenRelation() const {
  // Only over the lesson's own drawing: not over the title card a cancelled
  // choice leaves, nor the triangle's panel.
  if (triangleShown_ || playback_->kind() != kind_ || !playback_->recordingCurrent()) return {};
  return constructions::BrokenRelation(kind_, trackBar1Position(), trackBar2Position());
}

std::vector<LessonSession::Extent> LessonSession::dataExtents() const {
  // Each datum where it may go with the others as they are drawn.
  const std::vector<int> values = dataValues();
  std::vector<Extent> extents;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const constructions::DataExtent extent = constructions::ExtentGiven(kind_, values, i);
    extents.push_back(extent.empty() ? Extent{static_cast<double>(values[i]),
                                              static_cast<double>(values[i])}
                                     : Extent{static_cast<double>(extent.least),
                                              static_cast<double>(extent.most)});
  }
  return extents;
}

}  // namespace lesson
