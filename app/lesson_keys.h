#pragma once
// The lessons as the "Lección" menu lists them, each with its key: the twelve
// constructions in the chooser's order (Ctrl+1 … Ctrl+9, Ctrl+0), then the
// triangle (Alt+3 after Alt+1 and Alt+2). The menu and the command line's
// help read this one list.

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

// The key of the menu's entry `index` (0 the first).
[[nodiscard]] inline QKeySequence MenuKey(std::size_t index) {
  static constexpr Qt::Key kDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                        Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
  return index < 10 ? QKeySequence(Qt::CTRL | kDigits[index])
                    : QKeySequence(Qt::ALT | kDigits[(index - 10) % 10]);
}

}  // namespace app
