/*
 * Looks a lesson up by its kind and hands the question to the function pointer its registration
 * carries, so the geometry stays with each construction. An unknown kind or a null pointer gives
 * an empty result, which lets lessons leave out what they don't support. The rest builds the
 * foci's handles and translates the Spanish words.
 */
#include "constructions/handles.h"

#include <QCoreApplication>

#include "constructions/lessons.h"

namespace constructions {

std::vector<Handle> LessonHandles(std::int32_t kind, int p1, int p2) {
  const Lesson* lesson = LessonByKind(kind);
  return lesson != nullptr && lesson->handles != nullptr ? lesson->handles(p1, p2)
                                                         : std::vector<Handle>{};
}

std::vector<Datum> LessonData(std::int32_t kind, int p1, int p2) {
  const Lesson* lesson = LessonByKind(kind);
  return lesson != nullptr && lesson->dataAt != nullptr ? lesson->dataAt(p1, p2)
                                                        : std::vector<Datum>{};
}

QString BrokenRelation(std::int32_t kind, int p1, int p2) {
  const Lesson* lesson = LessonByKind(kind);
  return lesson != nullptr && lesson->brokenAt != nullptr ? lesson->brokenAt(p1, p2) : QString();
}

std::optional<DraggedData> DragHandle(std::int32_t kind, QStringView name, int p1, int p2,
                                      const std::vector<int>& values, QPointF point) {
  const Lesson* lesson = LessonByKind(kind);
  // A drag yields new data values, so a lesson without a data spec is refused even if it has a
  // drag function.
  if (lesson == nullptr || lesson->drag == nullptr || lesson->data == nullptr) return std::nullopt;
  return lesson->drag(name, p1, p2, values, point);
}

std::vector<Handle> FociHandles(int f1x, int f2x) {
  // Both foci lie on the horizontal axis, y = 240; HyperbolaAt(100, 50), for instance, passes 220
  // and 420.
  return {{QT_TRANSLATE_NOOP("data", "F1"), QT_TRANSLATE_NOOP("data", "la distancia focal"),
           QPointF(f1x, 240), true, false, 2},
          {QT_TRANSLATE_NOOP("data", "F2"), QT_TRANSLATE_NOOP("data", "la distancia focal"),
           QPointF(f2x, 240), true, false, 2}};
}

QString Shown(QUtf8StringView spanish) {
  // The view need not end in a null, which translate() requires; the QByteArray copy adds one and
  // lives until the call returns.
  return QCoreApplication::translate("data",
                                     QByteArray(spanish.data(), spanish.size()).constData());
}

QString Shown(const Term& term) {
  // The sense is Qt's disambiguation and must match the one marked with QT_TRANSLATE_NOOP3; null
  // means none.
  return QCoreApplication::translate(
      "data", QByteArray(term.spanish.data(), term.spanish.size()).constData(), term.sense);
}

}  // namespace constructions
