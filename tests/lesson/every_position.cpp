// Every position of both track bars of every lesson draws what it always
// drew: each bar swept over its whole range with the other at its ends and
// at its middle, the drawing layer's trace of every redraw and the title,
// explanation and status line after each sweep, hashed per lesson. The
// table was made from the program whose traces were compared line by line,
// at all these positions, with those of the builds before the lessons' data
// could be set exactly; a change that moves one call of one redraw at one
// position changes its lesson's hash.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QString>
#include <QStringList>
#include <set>
#include <string>

#include "constructions/lessons.h"
#include "graph/graph.h"
#include "lesson/lesson_session.h"

namespace every_position {

namespace {

using lesson::LessonSession;

struct Kept {
  std::int32_t kind;
  const char* hash;  // the first 16 hexadecimal digits of the SHA-256
};

const Kept kKept[] = {
    {1, "53c8f32476eb7ba3"},  {2, "4a6906b9fa90fb1a"},  {3, "3c8b32430b93320d"},
    {4, "4920cff871b6f6ed"},  {5, "6cba5e766d604878"},  {6, "6ae49aa664d0a102"},
    {7, "69398a20aceb05d0"},  {8, "2eccef301fcc4a77"},  {9, "43dd29f5246c4796"},
    {10, "cd671e5803ed6cc7"}, {11, "d00505ea5f8318aa"}, {12, "b0a102bc2ede766a"},
    {13, "0699d663d2f8acfb"},
};

class EveryPosition : public ::testing::TestWithParam<Kept> {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    // As the window starts: bound, the title card drawn.
    session.bind();
    session.showIntro();
  }
  void TearDown() override {
    graph::SetTraceSink({});
    graph::ResetGraphState();
  }

  void texts() {
    const QString shown = session.title() + u'\n' + session.memoLines().join(u'\n') + u'\n' +
                          session.status() + u'\n';
    hash.addData(shown.toUtf8());
  }

  LessonSession session;
  QCryptographicHash hash{QCryptographicHash::Sha256};
};

TEST_P(EveryPosition, DrawsWhatItAlwaysDrew) {
  const Kept& kept = GetParam();
  session.choose(*constructions::LessonByKind(kept.kind));
  graph::SetTraceSink([this](std::string_view line) {
    hash.addData(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    hash.addData("\n");
  });
  const int m1 = session.range(LessonSession::kFirst).maximum;
  const int m2 = session.range(LessonSession::kSecond).maximum;
  for (const int p2 : std::set<int>{0, m2 / 2, m2}) {
    session.setPosition(LessonSession::kSecond, p2);
    for (int p1 = 0; p1 <= m1; ++p1) session.setPosition(LessonSession::kFirst, p1);
    texts();
  }
  for (const int p1 : std::set<int>{0, m1 / 3, m1}) {
    session.setPosition(LessonSession::kFirst, p1);
    for (int p2 = 0; p2 <= m2; ++p2) session.setPosition(LessonSession::kSecond, p2);
    texts();
  }
  EXPECT_EQ(hash.result().toHex().left(16).toStdString(), kept.hash) << "lesson " << kept.kind;
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryPosition, ::testing::ValuesIn(kKept),
                         [](const ::testing::TestParamInfo<Kept>& info) {
                           return "Kind" + std::to_string(info.param.kind);
                         });

}  // namespace

}  // namespace every_position
