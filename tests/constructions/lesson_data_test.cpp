// The lessons' data set exactly: data the track bars cannot reach are drawn
// as typed (the status line shows them, the figure's points stand where the
// construction's numbers put them), data that break an extent, a step or a
// relation are refused with the reason, and a handle's drag moves the one
// datum its tooltip names.
#include "constructions/lesson_data.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <string>
#include <vector>

#include "constructions/handles.h"
#include "constructions/lessons.h"
#include "constructions/properties.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"
#include "tests/support/qstring_print.h"

namespace lesson_data_test {

namespace {

using constructions::DataRefusal;
using constructions::DataSpec;
using constructions::LessonByKind;
using constructions::PlaceData;
using constructions::Setting;
using testing_support::FakeBoard;
using testing_support::LayerTest;

// The whole numbers of a status line, in its order ("NO HAY SOLUCIÓN"
// aside).
std::vector<int> StatusNumbers(const QString& status) {
  std::vector<int> numbers;
  for (const QString& piece : status.split(QStringLiteral(" - "))) {
    bool ok = false;
    const int n = piece.section(QLatin1Char(':'), -1).section(QStringLiteral("-->"), 0, 0)
                      .trimmed()
                      .toInt(&ok);
    if (ok) numbers.push_back(n);
  }
  return numbers;
}

// Draws lesson `kind` with `values` set exactly, placed from `from`.
FakeBoard DrawnWith(std::int32_t kind, const std::vector<int>& values, Setting from) {
  const Setting at = PlaceData(kind, values, from);
  FakeBoard board(at.p1, at.p2);
  board.exact = values;
  LessonByKind(kind)->draw(board);
  return board;
}

struct Typed {
  std::int32_t kind;
  std::vector<int> values;
  Setting from;  // the sides the data leave open
  const char* why;
};

// Data no setting of the bars gives: an ellipse whose two data are each
// inside what the window shows, radii that do not add up to 250, P and the
// focus past the bars' ends, on either side.
const Typed kUnreachable[] = {
    {1, {60, 60}, {8, 50}, "radii with any sum"},
    {1, {200, 30}, {0, 50}, "the first radius past TrackBar2's end"},
    {3, {180, 190}, {100, 0}, "R and P past the bars, P above the line"},
    {3, {40, 150}, {100, 100}, "P below the line, far"},
    {4, {190, 140}, {0, 0}, "T left of the centre's foot"},
    {4, {30, 100}, {150, 0}, "T right of it"},
    {5, {7, 20}, {75, 50}, "a small given circle and solution"},
    {6, {150, 480}, {75, 50}, "P far to the right"},
    {7, {230}, {75, 0}, "the focus past TrackBar1's end"},
    {8, {210, 10}, {1, 50}, "the ellipse by foci the bars turn into 210 / 130"},
    {8, {540, 298}, {1, 50}, "both at their ends"},
    {10, {300, 150}, {75, 50}, "by tangents"},
    {11, {40, 300}, {100, 50}, "a narrow hyperbola"},
    {12, {297, 298}, {100, 50}, "an odd axis one pixel short of 2c"},
};

TEST(LessonData, EveryLessonWithAConstructionDeclaresItsDataWithKeys) {
  for (const constructions::Lesson& lesson : constructions::Lessons()) {
    const constructions::LessonDataSpec* spec = DataSpec(lesson.kind);
    if (lesson.draw == nullptr) {
      EXPECT_EQ(spec, nullptr) << lesson.kind;
      continue;
    }
    ASSERT_NE(spec, nullptr) << lesson.kind;
    // The data are those the status line names, in its order.
    const auto data = constructions::LessonData(lesson.kind, 50, 50);
    ASSERT_EQ(spec->data.size(), data.size()) << lesson.kind;
    for (std::size_t i = 0; i < data.size(); ++i) {
      EXPECT_EQ(spec->data[i].name.spanish, data[i].name.spanish) << lesson.kind;
      const QString key = QString::fromUtf8(spec->data[i].key);
      EXPECT_FALSE(key.isEmpty());
      for (const QChar c : key) EXPECT_TRUE(c.isLower() || c == u'-' || c.isDigit()) << key.toStdString();
      EXPECT_LT(spec->data[i].least, spec->data[i].most);
    }
  }
}

class TypedData : public LayerTest {};

TEST_F(TypedData, AreDrawnExactlyWhereTheBarsCannotReachThem) {
  for (const Typed& t : kUnreachable) {
    SCOPED_TRACE(t.why);
    ASSERT_EQ(DataRefusal(t.kind, t.values), QString()) << t.kind;
    const FakeBoard board = DrawnWith(t.kind, t.values, t.from);
    EXPECT_EQ(StatusNumbers(board.status), t.values) << board.status.toStdString();
    // No setting within the bars' ranges gives them: they are past reach.
    bool reachable = false;
    for (int p1 = 0; p1 <= 180 && !reachable; ++p1)
      for (int p2 = 0; p2 <= 100 && !reachable; ++p2) {
        std::vector<int> there;
        for (const auto& d : constructions::LessonData(t.kind, p1, p2))
          there.push_back(static_cast<int>(d.value));
        reachable = there == t.values && t.kind != 1;
      }
    EXPECT_FALSE(reachable) << t.kind;
  }
}

TEST_F(TypedData, PutTheFiguresPointsWhereTheNumbersSay) {
  struct Point {
    std::int32_t kind;
    std::vector<int> values;
    Setting from;
    const char* handle;
    QPointF at;
  };
  const Point points[] = {
      // F1 = 320 − c, F2 its mirror image; the vertex at 320 − a on F1's side.
      {8, {210, 10}, {1, 50}, "F1", {315, 240}},
      {8, {210, 10}, {1, 50}, "F2", {325, 240}},
      {10, {210, 10}, {1, 50}, "vértice", {215, 240}},
      {12, {40, 300}, {100, 50}, "F1", {170, 240}},
      {12, {40, 300}, {100, 50}, "A´", {340, 240}},
      // T1 at r1 from O1 = (150, 200); O2 then stands r1 + r2 away.
      {1, {60, 60}, {8, 50}, "T1", {210, 200}},
      {2, {1}, {0, 0}, "radio", {321, 200}},
      {3, {180, 190}, {100, 0}, "P", {260, 30}},
      {3, {40, 150}, {100, 100}, "P", {260, 370}},
      {4, {190, 140}, {0, 0}, "T", {10, 200}},
      {6, {150, 480}, {75, 50}, "P", {600, 150}},
      {7, {230}, {75, 0}, "Foco", {280, 240}},
  };
  for (const Point& p : points) {
    const Setting at = PlaceData(p.kind, p.values, p.from);
    bool found = false;
    for (const auto& h : constructions::LessonHandles(p.kind, at.p1, at.p2))
      if (h.name == QUtf8StringView(p.handle)) {
        found = true;
        EXPECT_EQ(h.at, p.at) << p.kind << " " << p.handle;
      }
    EXPECT_TRUE(found) << p.kind << " " << p.handle;
  }
  // The properties figure: O2 is the second circle's centre at r1 + r2.
  EXPECT_EQ(constructions::PropertiesAt(8, 60, 60).o2x, 270);
  EXPECT_EQ(constructions::PropertiesAt(8, 60).o2x, 400);
}

TEST(LessonData, AreRefusedNamingTheExtentTheStepOrTheRelation) {
  struct Refused {
    std::int32_t kind;
    std::vector<int> values;
    const char* says;
  };
  const Refused refused[] = {
      {8, {210, 230}, "La distancia focal debe ser menor que el diámetro mayor"},
      {10, {200, 200}, "La distancia focal debe ser menor que el diámetro mayor"},
      {12, {200, 200}, "El diámetro mayor debe ser menor que la distancia focal"},
      {11, {250, 100}, "El diámetro mayor debe ser menor que la distancia focal"},
      {8, {211, 10}, "Diámetro mayor debe ser un número par de px"},
      {12, {100, 151}, "Distancia focal debe ser un número par de px"},
      {2, {0}, "Radio del circulo debe estar entre 1 y 150 px"},
      {1, {60, 0}, "Radio circ2 debe estar entre 1 y 240 px"},
      {6, {60, 501}, "Distancia punto/centro debe estar entre 0 y 500 px"},
  };
  for (const Refused& r : refused)
    EXPECT_TRUE(DataRefusal(r.kind, r.values).startsWith(QString::fromUtf8(r.says)))
        << r.kind << ": " << DataRefusal(r.kind, r.values).toStdString();
  // The nearest data the figure takes: the later datum gives way.
  EXPECT_EQ(constructions::NearestAllowed(8, std::vector<int>{210, 230}),
            (std::vector<int>{210, 208}));
  EXPECT_EQ(constructions::NearestAllowed(12, std::vector<int>{301, 151}),
            (std::vector<int>{298, 300}));
  EXPECT_EQ(constructions::NearestAllowed(2, std::vector<int>{-4}), (std::vector<int>{1}));
  // Each datum's extent given the other.
  const std::vector<int> ellipse{210, 10};
  const auto focal = constructions::ExtentGiven(8, ellipse, 1);
  EXPECT_EQ(focal.least, 0);
  EXPECT_EQ(focal.most, 208);
  const auto axis = constructions::ExtentGiven(8, std::vector<int>{210, 100}, 0);
  EXPECT_EQ(axis.least, 102);
  EXPECT_EQ(axis.most, 540);
}

TEST(LessonData, AreFoundByKeyOrByName) {
  EXPECT_EQ(constructions::DatumIndex(8, u"diametro-mayor"), 0);
  EXPECT_EQ(constructions::DatumIndex(8, u"  distancia   FOCAL "), 1);
  EXPECT_EQ(constructions::DatumIndex(12, u"Diámetro mayor"), 0);
  EXPECT_EQ(constructions::DatumIndex(3, u"distancia-punto-recta"), 1);
  EXPECT_EQ(constructions::DatumIndex(3, u"diametro-mayor"), -1);
  EXPECT_EQ(constructions::DatumIndex(13, u"radio"), -1);
}

TEST(LessonData, ADragMovesTheOneDatumItsHandleNames) {
  struct Drag {
    std::int32_t kind;
    std::vector<int> values;
    const char* handle;
    QPointF to;
    std::vector<int> then;
  };
  // At the ellipse's start (1, 50) by the bars: 2a = 260, 2c = 140 with F1
  // at 250 and the vertex on F1's side; the hyperbola at (100, 50): 2a =
  // 150, 2c = 200.
  const Drag drags[] = {
      // F1 20 px inward: 2c shrinks by 40, 2a stays.
      {8, {260, 140}, "F1", {270, 240}, {260, 100}},
      {8, {260, 140}, "F2", {371.4, 240}, {260, 102}},
      // Outward past what 2a allows: 2c stops one step short of it.
      {8, {260, 140}, "F1", {20, 240}, {260, 258}},
      {8, {260, 140}, "A", {150, 240}, {340, 140}},
      {10, {260, 140}, "vértice", {300, 240}, {142, 140}},
      {12, {150, 200}, "A", {280, 240}, {80, 200}},
      {12, {150, 200}, "A´", {400, 240}, {160, 200}},
      {11, {150, 200}, "F2", {330, 240}, {150, 152}},
      {12, {150, 200}, "F1", {100, 240}, {150, 300}},
      // T1 parts O1O2 = 250 afresh; both radii change, O2 stays.
      {1, {50, 200}, "T1", {230, 200}, {80, 170}},
  };
  for (const Drag& d : drags) {
    const Setting from = PlaceData(d.kind, d.values, d.kind == 8 || d.kind == 10 ? Setting{1, 50} : Setting{100, 50});
    const auto dragged = constructions::DragHandle(d.kind, QString::fromUtf8(d.handle), from.p1,
                                                   from.p2, d.values, d.to);
    ASSERT_TRUE(dragged.has_value()) << d.kind << " " << d.handle;
    EXPECT_EQ(dragged->values, d.then) << d.kind << " " << d.handle;
  }
  // T2 chooses the tangent nearest the pointer and keeps both radii.
  const auto t2 = constructions::DragHandle(
      1, u"T2", 8, 50, {50, 200},
      QPointF(constructions::PropertiesTangent(50, 3).touch));
  ASSERT_TRUE(t2.has_value());
  EXPECT_EQ(t2->values, (std::vector<int>{50, 200}));
  EXPECT_EQ(t2->p1, 3);
  // P, T and the radii's ends go through their bars' settings.
  EXPECT_FALSE(constructions::DragHandle(3, u"P", 100, 50, {100, 20}, {260, 100}).has_value());
}

TEST(LessonData, PlacedDataGiveBackEveryAllowedValue) {
  // Every allowed value of each datum, the others at a value that allows
  // them, comes back from the setting it is placed at: to the pixel.
  for (const constructions::Lesson& lesson : constructions::Lessons()) {
    const constructions::LessonDataSpec* spec = DataSpec(lesson.kind);
    if (spec == nullptr || lesson.kind == constructions::kPropertiesKind) continue;
    const Setting from{lesson.teachingStart.first, lesson.teachingStart.second};
    std::vector<int> start;
    for (const auto& d : constructions::LessonData(lesson.kind, from.p1, from.p2))
      start.push_back(static_cast<int>(d.value));
    start = constructions::NearestAllowed(lesson.kind, start);
    for (std::size_t i = 0; i < spec->data.size(); ++i) {
      const auto extent = constructions::ExtentGiven(lesson.kind, start, i);
      for (int v = extent.least; v <= extent.most; v += spec->data[i].step) {
        std::vector<int> values = start;
        values[i] = v;
        const Setting at = PlaceData(lesson.kind, values, from);
        std::vector<int> there;
        for (const auto& d : constructions::LessonData(lesson.kind, at.p1, at.p2))
          there.push_back(static_cast<int>(d.value));
        ASSERT_EQ(there, values) << "lesson " << lesson.kind << " datum " << i;
      }
    }
  }
}

}  // namespace

}  // namespace lesson_data_test
