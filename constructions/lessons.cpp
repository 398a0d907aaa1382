/*
 * Gathers the lesson registrations into one constant table and answers lookups by kind, button
 * name, slug and chooser row from it. The lookups hand out pointers into that table, which stays
 * in place until the program ends, so callers may keep them but never own them. Captions, names
 * and steps are stored in Spanish and translated at each call, so they follow a change of
 * language; slug() alone skips the translation.
 */
#include "constructions/lessons.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "constructions/ellipse.h"
#include "constructions/exercise1.h"
#include "constructions/exercise2.h"
#include "constructions/exercise3.h"
#include "constructions/exterior_tangents.h"
#include "constructions/hyperbola.h"
#include "constructions/involute.h"
#include "constructions/parabola.h"
#include "constructions/properties.h"
#include "constructions/triangle.h"

namespace constructions {

namespace {

// Every lesson, by kind: each registration copied from its construction's
// file when first asked for (all of them are constant, so none is read
// before it is made).
const std::array<Lesson, 13>& AllLessons() {
  // The order matters: LessonByKind takes kind k from place k - 1, so the involute, kind 2, must
  // stand second.
  static const std::array<Lesson, 13> lessons{kPropertiesLesson,
                                              kInvoluteLesson,
                                              kExercise1Lesson,
                                              kExercise2Lesson,
                                              kExercise3Lesson,
                                              kExteriorTangentsLesson,
                                              kParabolaByPointsLesson,
                                              kEllipseByPointsLesson,
                                              kParabolaByTangentsLesson,
                                              kEllipseByTangentsLesson,
                                              kHyperbolaByTangentsLesson,
                                              kHyperbolaByPointsLesson,
                                              kTriangleLesson};
  return lessons;
}

}  // namespace

QString LessonButton::objectName() const {
  return QStringLiteral("Button%1").arg(number);
}

QString LessonButton::text() const {
  return QCoreApplication::translate("lessons", caption);
}

QString ChooserEntry::shownText() const {
  return QCoreApplication::translate("lessons", text);
}

QString Lesson::name() const {
  return (inChooser() ? chooser.shownText() : button.text()).trimmed();
}

QString Lesson::step(std::size_t index) const {
  // An index past the last step gives an empty string, as does any index for a lesson without
  // steps.
  return index < steps.size() ? QCoreApplication::translate("steps", steps[index]) : QString();
}

namespace {

// "Elipse (por tangentes)" → "elipse-por-tangentes": letters without
// accents, lower case, one hyphen between words.
QString slugOf(const QString& name) {
  // Form D splits "é" into "e" and a combining accent, which the loop then drops as a mark.
  const QString plain = name.normalized(QString::NormalizationForm_D);
  QString out;
  for (const QChar c : plain) {
    if (c.isMark()) continue;
    if (c.isLetterOrNumber())
      out += c.toLower();
    else if (!out.isEmpty() && !out.endsWith(QLatin1Char('-')))
      out += QLatin1Char('-');
  }
  while (out.endsWith(QLatin1Char('-'))) out.chop(1);
  return out;
}

}  // namespace

QString Lesson::slug() const {
  // Built from the Spanish source, not from name(), so that LessonBySlug finds the same word in
  // every language: "   envolvente " gives "envolvente".
  return slugOf(QString::fromUtf8(inChooser() ? chooser.text : button.caption).trimmed());
}

QString Lesson::fileSlug() const {
  return slugOf(name());
}

std::span<const Lesson> Lessons() {
  return AllLessons();
}

const Lesson* LessonByKind(std::int32_t kind) {
  // Checked before the cast, since kind 0 would turn into a huge unsigned index.
  if (kind < 1 || kind > static_cast<std::int32_t>(AllLessons().size())) return nullptr;
  return &AllLessons()[static_cast<std::size_t>(kind - 1)];
}

const Lesson* LessonByButton(QStringView objectName) {
  for (const Lesson& lesson : AllLessons())
    if (lesson.button.objectName() == objectName) return &lesson;
  return nullptr;
}

const Lesson* LessonBySlug(QStringView slug) {
  for (const Lesson& lesson : AllLessons())
    if (lesson.slug() == slug) return &lesson;
  return nullptr;
}

const std::vector<const Lesson*>& ChooserLessons() {
  // Filtered and sorted once, on the first call; lessons with row 0 are left out.
  static const std::vector<const Lesson*> rows = [] {
    std::vector<const Lesson*> inChooser;
    for (const Lesson& lesson : AllLessons())
      if (lesson.inChooser()) inChooser.push_back(&lesson);
    std::sort(inChooser.begin(), inChooser.end(),
              [](const Lesson* a, const Lesson* b) { return a->chooser.row < b->chooser.row; });
    return inChooser;
  }();
  return rows;
}

}  // namespace constructions
