#pragma once
// The lessons as the "Lección" menu lists them: the twelve constructions in
// the chooser's order, then the triangle, each with the key its
// registration gives (Ctrl+1 … Ctrl+9, Ctrl+0, Alt+1, Alt+2, Alt+3). The
// menu and the command line's help read this one list.

#include <QKeySequence>
#include <cstddef>
#include <vector>

#include "constructions/lessons.h"

namespace app {

[[nodiscard]] inline std::vector<const constructions::Lesson*> MenuLessons() {
  std::vector<const constructions::Lesson*> lessons = constructions::ChooserLessons();
  lessons.push_back(constructions::LessonByKind(constructions::kTriangleKind));
  return lessons;
}

// The key of a lesson's entry in the menu, as its registration gives it.
[[nodiscard]] inline QKeySequence MenuKey(const constructions::Lesson& lesson) {
  return QKeySequence(QString::fromLatin1(lesson.menuKey), QKeySequence::PortableText);
}

}  // namespace app
