// The handles and the data of every lesson, at both ends of each track bar's
// range and inside it: each datum is the number the status line shows under
// its name, each handle stands on the point of the figure it names, and each
// follows exactly the track bars it lists.
#include "constructions/handles.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "constructions/by_kind.h"
#include "constructions/conic_point.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "graph/recording.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"
#include "tests/support/qstring_print.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace handles_test {

namespace {

using constructions::Datum;
using constructions::Handle;
using constructions::LessonByKind;
using constructions::LessonData;
using constructions::LessonHandles;
using testing_support::FakeBoard;
using testing_support::LayerTest;

const QString kNoSolution = QStringLiteral(" -->NO HAY SOLUCIÓN");

// The lessons with a construction.
constexpr std::int32_t kFirstKind = 1;
constexpr std::int32_t kLastKind = 12;

// A track bar's range, 0 to its maximum: the lesson's, or the window's where
// the lesson sets none.
int Max(std::int32_t kind, int bar) {
  const constructions::TrackBarSettings& bars = LessonByKind(kind)->trackBars;
  const int set = bar == 1 ? bars.trackBar1Max : bars.trackBar2Max;
  return set >= 0 ? set : (bar == 1 ? 150 : 100);
}

// Both ends of a bar's range and two positions inside it (one of them odd
// where the range allows).
std::vector<int> Stops(int max) {
  return {0, max / 3, 2 * max / 3 + 1, max};
}

struct Position {
  int p1;
  int p2;
};

std::vector<Position> Positions(std::int32_t kind) {
  std::vector<Position> positions;
  for (const int p1 : Stops(Max(kind, 1)))
    for (const int p2 : Stops(Max(kind, 2))) positions.push_back({p1, p2});
  return positions;
}

std::string Where(std::int32_t kind, Position at) {
  return "lesson " + std::to_string(kind) + " at (" + std::to_string(at.p1) + ", " +
         std::to_string(at.p2) + ")";
}

// The status line's numbers under their names, in its order: "name: value"
// pieces joined by " - ", the name without the blanks and stray colons
// around it and with a capital first letter.
struct Shown {
  QString name;
  int value = 0;
  friend bool operator==(const Shown&, const Shown&) = default;
};
void PrintTo(const Shown& s, std::ostream* os) {
  *os << s.name.toStdString() << " = " << s.value;
}

std::vector<Shown> StatusNumbers(QString status) {
  if (status.endsWith(kNoSolution)) status.chop(kNoSolution.size());
  std::vector<Shown> shown;
  for (const QString& piece : status.split(QStringLiteral(" - "))) {
    const QString name = piece.section(QLatin1Char(':'), 0, 0).trimmed();
    bool isNumber = false;
    const int value = piece.section(QLatin1Char(':'), -1).trimmed().toInt(&isNumber);
    EXPECT_TRUE(isNumber) << piece.toStdString();
    shown.push_back({name.left(1).toUpper() + name.mid(1), value});
  }
  return shown;
}

std::vector<Shown> DataShown(const std::vector<Datum>& data) {
  std::vector<Shown> shown;
  for (const Datum& d : data) {
    EXPECT_EQ(d.value, static_cast<int>(d.value)) << d.name.toString().toStdString();
    shown.push_back({d.name.toString(), static_cast<int>(d.value)});
  }
  return shown;
}

// What the figure draws at a handle's point.
enum class Mark {
  Circle,          // a circle of radius `size` centred on it
  Cross,           // a cross centred on it, arms of 5
  LineEnd,         // a line that ends on it
  CircleRightEnd,  // a circle whose rightmost point it is
  Label,           // the label `text` written at `offset` from it
};

struct Drawn {
  std::int32_t kind = 0;
  QStringView name;
  Mark mark = Mark::Circle;
  int size = 0;
  const char* text = "";
  QPoint offset;
  // Present only while the figure has a solution (its point is drawn only
  // then).
  bool onlyWithSolution = false;
};

Drawn Marked(std::int32_t kind, QStringView name, Mark mark) {
  Drawn d;
  d.kind = kind;
  d.name = name;
  d.mark = mark;
  return d;
}
Drawn Ringed(std::int32_t kind, QStringView name, int radius) {
  Drawn d = Marked(kind, name, Mark::Circle);
  d.size = radius;
  return d;
}
Drawn Crossed(std::int32_t kind, QStringView name) {
  return Marked(kind, name, Mark::Cross);
}
Drawn LineEnd(std::int32_t kind, QStringView name) {
  return Marked(kind, name, Mark::LineEnd);
}
Drawn RightEnd(std::int32_t kind, QStringView name, bool onlyWithSolution = false) {
  Drawn d = Marked(kind, name, Mark::CircleRightEnd);
  d.onlyWithSolution = onlyWithSolution;
  return d;
}
Drawn CrossedCentre(std::int32_t kind, QStringView name) {
  Drawn d = Crossed(kind, name);
  d.onlyWithSolution = true;
  return d;
}
Drawn TangencyPoint(std::int32_t kind, QStringView name) {
  Drawn d = Marked(kind, name, Mark::LineEnd);
  d.onlyWithSolution = true;
  return d;
}
Drawn Labelled(std::int32_t kind, QStringView name, const char* text, QPoint offset) {
  Drawn d = Marked(kind, name, Mark::Label);
  d.text = text;
  d.offset = offset;
  return d;
}

// Every handle of every lesson, and what the figure draws at its point.
const Drawn kDrawn[] = {
    // The point of contact of the two circles, labelled below right.
    Labelled(1, u"T1", "T1", {5, 10}),
    // The point of contact of the tangent shown, ringed.
    Ringed(1, u"T2", 3),
    // The end of the dimensioned radius, the circle's right end.
    LineEnd(2, u"radio"),
    RightEnd(2, u"radio"),
    // The arc of radius R around P.
    RightEnd(3, u"radio", true),
    Crossed(3, u"P"),
    // The centres of the solutions, crossed where the loci meet.
    CrossedCentre(3, u"O (izquierda)"),
    CrossedCentre(3, u"O (derecha)"),
    // C.I., ringed on top of the given circle.
    Ringed(4, u"C.I.", 3),
    Crossed(4, u"T"),
    // The solutions' points of tangency and centres, ringed.
    Ringed(4, u"T´", 3),
    Ringed(4, u"Os2", 3),
    Ringed(4, u"T2´", 3),
    Ringed(4, u"Os1", 3),
    // The given circle, and the centre of the first solution, crossed where
    // the loci meet.
    RightEnd(5, u"radio"),
    Crossed(5, u"Os1"),
    Crossed(5, u"Os2"),
    // The given circle, and P ringed; the radii end at the points of
    // tangency, drawn only when P is outside the circle.
    RightEnd(6, u"radio"),
    Ringed(6, u"P", 3),
    TangencyPoint(6, u"T1"),
    TangencyPoint(6, u"T2"),
    Crossed(7, u"Foco"),
    Crossed(9, u"Foco"),
    // The last plotted point "A", ringed in red; the focus ringed.
    Ringed(8, u"A", 3),
    Ringed(8, u"F1", 2),
    Ringed(8, u"F2", 2),
    // The midpoint of the segment whose bisector is the tangent at the
    // vertex; the foci ringed with the axes' step (their labels come last).
    Ringed(10, u"vértice", 2),
    Ringed(10, u"F1", 2),
    Ringed(10, u"F2", 2),
    // By tangents the vertices are labelled; by points they are the first
    // points plotted. The foci are ringed.
    Labelled(11, u"A", "A", {-15, 10}),
    Labelled(11, u"A´", "A´", {-15, 10}),
    Ringed(11, u"F1", 2),
    Ringed(11, u"F2", 2),
    Ringed(12, u"A", 2),
    Ringed(12, u"A´", 2),
    Ringed(12, u"F1", 2),
    Ringed(12, u"F2", 2),
};

const Drawn* DrawnOf(std::int32_t kind, QStringView name) {
  for (const Drawn& d : kDrawn)
    if (d.kind == kind && d.name == name) return &d;
  return nullptr;
}

// The integer arguments of a trace line "Name a b c …".
std::vector<int> Args(const std::string& line) {
  std::istringstream in(line.substr(line.find(' ') + 1));
  std::vector<int> args;
  for (int v = 0; in >> v;) args.push_back(v);
  return args;
}

bool Starts(const std::string& line, const char* prefix) {
  return line.rfind(prefix, 0) == 0;
}

// The index of the first trace line that draws `d`'s mark at `p` (of a
// cross, the later of its two strokes); none when the figure draws none.
std::optional<std::size_t> FirstDrawnAt(const Drawn& d, QPoint p,
                                        const std::vector<std::string>& trace) {
  const auto first = [&](auto matches) -> std::optional<std::size_t> {
    const auto it = std::find_if(trace.begin(), trace.end(), matches);
    if (it == trace.end()) return std::nullopt;
    return static_cast<std::size_t>(it - trace.begin());
  };
  const auto line = [&](const std::string& wanted) {
    return first([&](const std::string& l) { return l == wanted; });
  };
  const auto num = [](int v) { return std::to_string(v); };
  const int x = p.x();
  const int y = p.y();
  switch (d.mark) {
    case Mark::Circle:
      return line("DrawCircle " + num(x) + " " + num(y) + " " + num(d.size));
    case Mark::Cross: {
      const auto across = line("DrawLine " + num(x - 5) + " " + num(y) + " " + num(x + 5) + " " + num(y));
      const auto down = line("DrawLine " + num(x) + " " + num(y + 5) + " " + num(x) + " " + num(y - 5));
      if (!across || !down) return std::nullopt;
      return std::max(*across, *down);
    }
    case Mark::LineEnd:
      return first([&](const std::string& l) {
        if (!Starts(l, "DrawLine ")) return false;
        const std::vector<int> a = Args(l);
        return (a[0] == x && a[1] == y) || (a[2] == x && a[3] == y);
      });
    case Mark::CircleRightEnd:
      return first([&](const std::string& l) {
        if (!Starts(l, "DrawCircle ")) return false;
        const std::vector<int> a = Args(l);
        return a[1] == y && a[0] + a[2] == x;
      });
    case Mark::Label:
      return line("TextAt " + num(x + d.offset.x()) + " " + num(y + d.offset.y()) + " \"" +
                  d.text + "\"");
  }
  return std::nullopt;
}

bool DrawsAt(const Drawn& d, QPoint p, const std::vector<std::string>& trace) {
  const auto has = [&](const std::string& line) {
    return std::find(trace.begin(), trace.end(), line) != trace.end();
  };
  const auto num = [](int v) { return std::to_string(v); };
  const int x = p.x();
  const int y = p.y();
  switch (d.mark) {
    case Mark::Circle:
      return has("DrawCircle " + num(x) + " " + num(y) + " " + num(d.size));
    case Mark::Cross:
      return has("DrawLine " + num(x - 5) + " " + num(y) + " " + num(x + 5) + " " + num(y)) &&
             has("DrawLine " + num(x) + " " + num(y + 5) + " " + num(x) + " " + num(y - 5));
    case Mark::LineEnd:
      return std::any_of(trace.begin(), trace.end(), [&](const std::string& line) {
        if (!Starts(line, "DrawLine ")) return false;
        const std::vector<int> a = Args(line);
        return (a[0] == x && a[1] == y) || (a[2] == x && a[3] == y);
      });
    case Mark::CircleRightEnd:
      return std::any_of(trace.begin(), trace.end(), [&](const std::string& line) {
        if (!Starts(line, "DrawCircle ")) return false;
        const std::vector<int> a = Args(line);
        return a[1] == y && a[0] + a[2] == x;
      });
    case Mark::Label:
      return has("TextAt " + num(x + d.offset.x()) + " " + num(y + d.offset.y()) + " \"" + d.text +
                 "\"");
  }
  return false;
}

class LessonHandlesTest : public LayerTest {
 protected:
  // Draws lesson `kind` at `at` and keeps its trace and its step marks.
  FakeBoard draw(std::int32_t kind, Position at) {
    constructions::ResetConicPoint();
    FakeBoard board(at.p1, at.p2);
    startTrace();
    recording.begin(canvas, raster.image());
    graph::SetRecording(&recording);
    constructions::DrawConstruction(board, kind);
    graph::SetRecording(nullptr);
    return board;
  }

  // The teaching step (1 the first) that the trace line `line` is drawn in:
  // the trace lists exactly the recorded calls, in order.
  [[nodiscard]] int stepOf(std::size_t line) const {
    const std::vector<std::size_t>& marks = recording.marks();
    return static_cast<int>(std::count_if(marks.begin(), marks.end(),
                                          [line](std::size_t mark) { return mark <= line; }));
  }

  graph::Recording recording;
};

TEST_F(LessonHandlesTest, DataAreTheNumbersTheStatusLineShowsUnderTheirNames) {
  for (std::int32_t kind = kFirstKind; kind <= kLastKind; ++kind)
    for (const Position at : Positions(kind)) {
      const FakeBoard board = draw(kind, at);
      EXPECT_EQ(DataShown(LessonData(kind, at.p1, at.p2)), StatusNumbers(board.status))
          << Where(kind, at) << ": " << board.status.toStdString();
    }
}

TEST_F(LessonHandlesTest, EachHandleStandsWhereTheFigureDrawsItsPoint) {
  for (std::int32_t kind = kFirstKind; kind <= kLastKind; ++kind)
    for (const Position at : Positions(kind)) {
      const FakeBoard board = draw(kind, at);
      const bool solved = !board.status.endsWith(kNoSolution);
      const std::vector<Handle> handles = LessonHandles(kind, at.p1, at.p2);
      // The first step that draws each handle's point.
      std::map<QString, int> firstStep;
      for (const Drawn& d : kDrawn) {
        if (d.kind != kind) continue;
        const auto handle = std::find_if(handles.begin(), handles.end(),
                                         [&](const Handle& h) { return h.name.toString() == d.name; });
        const std::string what = Where(kind, at) + ", " + d.name.toString().toStdString();
        ASSERT_EQ(handle != handles.end(), solved || !d.onlyWithSolution) << what;
        if (handle == handles.end()) continue;
        EXPECT_FALSE(handle->changes.isEmpty()) << what;
        const QPoint p = handle->at.toPoint();
        ASSERT_EQ(QPointF(p), handle->at) << what << ": not on a pixel";
        EXPECT_TRUE(DrawsAt(d, p, trace)) << what << " at " << p.x() << ", " << p.y();
        if (const auto drawn = FirstDrawnAt(d, p, trace)) {
          const auto [known, added] = firstStep.try_emplace(d.name.toString(), stepOf(*drawn));
          if (!added) known->second = std::min(known->second, stepOf(*drawn));
        }
      }
      // Live step by step from the step that first draws its point; where
      // another handle stands on the same point (a vertex on a focus), that
      // one's mark may show it sooner.
      for (const Handle& h : handles) {
        const auto drawn = firstStep.find(h.name.toString());
        if (drawn == firstStep.end()) continue;
        const std::string what = Where(kind, at) + ", " + h.name.toString().toStdString();
        const bool shared = std::any_of(handles.begin(), handles.end(), [&](const Handle& other) {
          return other.name != h.name && other.at == h.at;
        });
        if (shared)
          EXPECT_LE(drawn->second, h.step) << what;
        else
          EXPECT_EQ(h.step, drawn->second) << what;
      }
      for (const Handle& h : handles)
        EXPECT_EQ(std::count_if(handles.begin(), handles.end(),
                                [&](const Handle& other) { return other.name == h.name; }),
                  1)
            << Where(kind, at) << ": " << h.name.toString().toStdString();
      for (const Handle& h : handles)
        EXPECT_NE(DrawnOf(kind, h.name.toString()), nullptr)
            << Where(kind, at) << ": " << h.name.toString().toStdString() << " not in the table";
    }
}

// Where a handle stays put along a bar it lists because the figure collapses
// there.
struct Standstill {
  std::int32_t kind;
  QStringView name;
  int bar;
  Position at;  // -1: any position of that bar
};
const Standstill kStandstills[] = {
    // The first circle has radius 0: every tangent touches it at its centre.
    {1, u"T2", 1, {-1, 0}},
};

bool StandsStill(std::int32_t kind, QStringView name, int bar, Position at) {
  return std::any_of(std::begin(kStandstills), std::end(kStandstills), [&](const Standstill& s) {
    return s.kind == kind && s.name == name && s.bar == bar && (s.at.p1 < 0 || s.at.p1 == at.p1) &&
           (s.at.p2 < 0 || s.at.p2 == at.p2);
  });
}

// The position `at` with bar `bar` at `value`.
Position Along(Position at, int bar, int value) {
  return bar == 1 ? Position{value, at.p2} : Position{at.p1, value};
}

TEST(LessonHandles, EachHandleFollowsExactlyTheBarsItLists) {
  for (std::int32_t kind = kFirstKind; kind <= kLastKind; ++kind)
    for (const Position at : Positions(kind))
      for (const Handle& h : LessonHandles(kind, at.p1, at.p2))
        for (const int bar : {1, 2}) {
          const std::string what = Where(kind, at) + ", " + h.name.toString().toStdString() +
                                   ", bar " + std::to_string(bar);
          bool moved = false;
          for (int v = 0; v <= Max(kind, bar); ++v) {
            const Position there = Along(at, bar, v);
            for (const Handle& g : LessonHandles(kind, there.p1, there.p2))
              if (g.name == h.name) moved = moved || g.at != h.at;
          }
          const bool lists = bar == 1 ? h.movesFirst : h.movesSecond;
          EXPECT_EQ(moved, lists && !StandsStill(kind, h.name.toString(), bar, at)) << what;
        }
}

TEST(LessonHandles, EachDatumFollowsExactlyTheBarsItLists) {
  for (std::int32_t kind = kFirstKind; kind <= kLastKind; ++kind) {
    const std::vector<Datum> names = LessonData(kind, 0, 0);
    for (std::size_t i = 0; i < names.size(); ++i)
      for (const int bar : {1, 2}) {
        const bool lists = bar == 1 ? names[i].setByFirst : names[i].setBySecond;
        // A bar it lists changes it from some position; one it does not
        // list, from none.
        bool changed = false;
        for (const Position at : Positions(kind)) {
          const std::vector<Datum> here = LessonData(kind, at.p1, at.p2);
          ASSERT_EQ(here.size(), names.size());
          EXPECT_EQ(here[i].name.toString(), names[i].name.toString());
          EXPECT_EQ(bar == 1 ? here[i].setByFirst : here[i].setBySecond, lists);
          for (int v = 0; v <= Max(kind, bar); ++v) {
            const Position there = Along(at, bar, v);
            changed = changed || LessonData(kind, there.p1, there.p2)[i].value != here[i].value;
          }
        }
        EXPECT_EQ(changed, lists) << "lesson " << kind << ", "
                                  << names[i].name.toString().toStdString() << ", bar " << bar;
      }
  }
}

TEST(LessonHandles, NoneWithoutAConstruction) {
  for (const std::int32_t kind : {0, constructions::kTriangleKind, 14}) {
    EXPECT_TRUE(LessonHandles(kind, 100, 40).empty()) << kind;
    EXPECT_TRUE(LessonData(kind, 100, 40).empty()) << kind;
    EXPECT_TRUE(constructions::BrokenRelation(kind, 0, 0).isEmpty()) << kind;
  }
}

// A hyperbola needs its axis shorter than its focal distance, both as the
// status line shows them; past that the formulas still draw two "branches"
// with the foci between the vertices, and the lesson says there is none.
struct Relation {
  Position at;
  bool broken;
  const char* why;
};
const Relation kHyperbolaRelations[] = {
    {{100, 100}, false, "axis 100, focal distance 200: the lesson's start"},
    {{30, 100}, true, "axis 100, focal distance 60"},
    {{49, 100}, true, "axis 100, focal distance 98"},
    {{50, 100}, false, "axis 100 = focal distance: drawn and shown 5 shorter, 95 < 100"},
    {{51, 100}, false, "axis 100, focal distance 102"},
    {{50, 99}, true, "axis 101, focal distance 100"},
    {{0, 0}, true, "both foci at the centre, axis 200"},
    {{0, 199}, true, "axis 1, focal distance 0 (and no vertices)"},
    {{100, 210}, false, "an axis of -10: no vertices, the status line says so"},
    {{150, 0}, false, "axis 200, focal distance 300"},
};

TEST(LessonHandles, TheHyperbolasSayWhenTheirDataMakeNone) {
  for (const std::int32_t kind : {11, 12})
    for (const Relation& r : kHyperbolaRelations) {
      const QString note = constructions::BrokenRelation(kind, r.at.p1, r.at.p2);
      EXPECT_EQ(!note.isEmpty(), r.broken) << Where(kind, r.at) << ": " << r.why;
      if (r.broken)
        EXPECT_EQ(note, QStringLiteral("Con estos datos no hay hipérbola: el eje (2a) debe ser "
                                       "menor que la distancia focal (2c)"));
    }
  // The other lessons have no such relation, wherever their bars stand.
  for (std::int32_t kind = kFirstKind; kind <= kLastKind; ++kind) {
    if (kind == 11 || kind == 12) continue;
    for (const Position at : Positions(kind))
      EXPECT_TRUE(constructions::BrokenRelation(kind, at.p1, at.p2).isEmpty()) << Where(kind, at);
  }
}

}  // namespace

}  // namespace handles_test
