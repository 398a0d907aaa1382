#pragma once
// The lessons' words in the language chosen: Spanish as the constructions
// write them, another language from the program's translations. Letters
// that name points (F1, A´, Os2) are the same in every language and are not
// translated.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace constructions {

// A title, a status line or a word drawn in the figure.
[[nodiscard]] inline QString LessonText(const char* spanish) {
  return QCoreApplication::translate("constructions", spanish);
}

// The same, for a Spanish text that says two things other languages tell
// apart (QT_TRANSLATE_NOOP3 gives the text and its sense).
struct SensedText {
  const char* spanish;
  const char* sense;
};
[[nodiscard]] inline QString LessonText(SensedText text) {
  return QCoreApplication::translate("constructions", text.spanish, text.sense);
}

// An explanation: its lines, each a line of the narrow explanation box,
// parted by '\n' in one text (a translation lays its own lines out).
[[nodiscard]] inline QStringList ExplanationLines(const char* spanish) {
  return QCoreApplication::translate("explanations", spanish).split(QLatin1Char('\n'));
}

}  // namespace constructions
