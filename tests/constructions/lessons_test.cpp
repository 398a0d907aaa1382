// The table of lessons: one lesson per kind, buttons, chooser rows and
// gallery sheets that name each lesson once, settings the track bars can
// take, and each kind drawing its own construction.
#include "constructions/lessons.h"

#include <gtest/gtest.h>

#include <set>

#include "constructions/by_kind.h"
#include "tests/support/fake_board.h"
#include "tests/support/layer_fixture.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

using constructions::ChooserLessons;
using constructions::Lesson;
using constructions::LessonByButton;
using constructions::LessonByKind;
using constructions::Lessons;
using testing_support::FakeBoard;

TEST(Lessons, EveryKindFromOneToTheTriangleOnce) {
  ASSERT_EQ(Lessons().size(), std::size_t{13});
  for (const Lesson& lesson : Lessons()) EXPECT_EQ(LessonByKind(lesson.kind), &lesson);
  EXPECT_EQ(Lessons().back().kind, constructions::kTriangleKind);
  for (const std::int32_t none : {0, -1, 14, INT32_MIN, INT32_MAX})
    EXPECT_EQ(LessonByKind(none), nullptr) << none;
}

TEST(Lessons, ButtonsAreFoundByNameAndLieApart) {
  std::set<int> numbers;
  for (const Lesson& lesson : Lessons()) {
    const QString name = lesson.button.objectName();
    EXPECT_TRUE(numbers.insert(lesson.button.number).second) << name.toStdString();
    EXPECT_EQ(LessonByButton(name), &lesson) << name.toStdString();
    EXPECT_FALSE(lesson.button.caption.isEmpty()) << name.toStdString();
    for (const Lesson& other : Lessons()) {
      if (&other == &lesson) continue;
      EXPECT_FALSE(lesson.button.geometry.intersects(other.button.geometry))
          << name.toStdString() << " and " << other.button.objectName().toStdString();
    }
  }
  // The window's other buttons belong to no lesson.
  for (const char* name : {"Button11", "Button12", "Button16", "BitBtn1", "Button", ""})
    EXPECT_EQ(LessonByButton(QString::fromLatin1(name)), nullptr) << name;
}

TEST(Lessons, TheChooserListsEveryConstructionInRowsWithIconsOfTheirOwn) {
  const auto& rows = ChooserLessons();
  ASSERT_EQ(rows.size(), std::size_t{12});
  std::set<int> cells;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Lesson& lesson = *rows[i];
    EXPECT_EQ(lesson.chooser.row, static_cast<int>(i + 1));
    EXPECT_FALSE(lesson.chooser.text.trimmed().isEmpty()) << lesson.kind;
    EXPECT_GE(lesson.chooser.iconCell, 1) << lesson.kind;
    EXPECT_LE(lesson.chooser.iconCell, static_cast<int>(rows.size())) << lesson.kind;
    EXPECT_TRUE(cells.insert(lesson.chooser.iconCell).second) << lesson.kind;
  }
  // In the chooser exactly the lessons that draw a construction.
  for (const Lesson& lesson : Lessons()) EXPECT_EQ(lesson.inChooser(), lesson.draw != nullptr);
}

TEST(Lessons, NamesAndGallerySheetsAreTheirOwn) {
  std::set<QString> names;
  std::set<int> sheets;
  for (const Lesson& lesson : Lessons()) {
    const QString name = lesson.name();
    EXPECT_FALSE(name.isEmpty()) << lesson.kind;
    EXPECT_EQ(name, name.trimmed()) << lesson.kind;
    EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    EXPECT_GE(lesson.gallerySheet, 1) << lesson.kind;
    EXPECT_LE(lesson.gallerySheet, 13) << lesson.kind;
    EXPECT_TRUE(sheets.insert(lesson.gallerySheet).second) << lesson.kind;
  }
  EXPECT_EQ(LessonByKind(constructions::kTriangleKind)->name(), QStringLiteral("Triángulo"));
  EXPECT_EQ(LessonByKind(9)->name(), QStringLiteral("Parábola (por tangentes)"));
}

TEST(Lessons, TrackBarPositionsLieInTheRangesTheySet) {
  for (const Lesson& lesson : Lessons()) {
    const auto& bars = lesson.trackBars;
    EXPECT_GE(bars.trackBar1Max, 0) << lesson.kind;
    EXPECT_LE(bars.trackBar1Position, bars.trackBar1Max) << lesson.kind;
    if (bars.trackBar2Position >= 0) {
      EXPECT_LE(bars.trackBar2Position, bars.trackBar2Max) << lesson.kind;
    }
  }
}

// Each kind draws its own construction, which writes its own title; kinds
// that name none draw and write nothing.
class DrawingByKind : public testing_support::LayerTest,
                      public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(DrawingByKind, WritesTheTitleOfItsConstruction) {
  const auto [kind, title] = GetParam();
  FakeBoard board(40, 30);
  constructions::DrawConstruction(board, kind);
  EXPECT_EQ(board.title, QString::fromUtf8(title));
  if (*title == '\0') {
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(board.memo.isEmpty());
  } else {
    EXPECT_FALSE(trace.empty());
    EXPECT_FALSE(board.memo.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawingByKind,
                         ::testing::Values(std::pair{1, "   Propiedades  "},
                                           std::pair{2, "   envolvente "},
                                           std::pair{3, "   C. tang. a una recta por P "},
                                           std::pair{4, "   C. tang. a O y R por T "},
                                           std::pair{5, "   C. de radio R tang. a O y R"},
                                           std::pair{6, "   Tangentes exteriores "},
                                           std::pair{7, "   Parábola (foco y directriz) "},
                                           std::pair{8, "   Elipse (focos y diámetro M. "},
                                           std::pair{9, "   Parábola (por tangentes) "},
                                           std::pair{10, "   Elipse (por tangentes) "},
                                           std::pair{11, "   Hipérbola (por tangentes) "},
                                           std::pair{12, "   Hipérbola (focos y diámetro)"},
                                           std::pair{0, ""}, std::pair{13, ""}, std::pair{14, ""},
                                           std::pair{-1, ""}));

}  // namespace
