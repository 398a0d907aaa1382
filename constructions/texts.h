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

// An explanation: its lines, each a line of the narrow explanation box,
// parted by '\n' in one text (a translation lays its own lines out).
[[nodiscard]] inline QStringList ExplanationLines(const char* spanish) {
  return QCoreApplication::translate("explanations", spanish).split(QLatin1Char('\n'));
}

}  // namespace constructions
