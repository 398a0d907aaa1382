/*
 * Dispatches drawing from a lesson's kind to its draw callback.
 */
#include "constructions/by_kind.h"

#include "constructions/lessons.h"

namespace constructions {

void DrawConstruction(Board& board, std::int32_t kind) {
  const Lesson* lesson = LessonByKind(kind);
  // The lesson test must come first: the second dereferences it.
  if (lesson != nullptr && lesson->draw != nullptr) lesson->draw(board);
}

}  // namespace constructions
