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

// An explanation as the box shows it, from its text in the language in
// force (`shown`) and in Spanish. Spanish keeps its lines, each a line of
// the narrow box. A translation flows: its lines run together into
// paragraphs that the box wraps at its own width, so that no fixed break
// meets the box's wrapping and leaves a word alone on a line. A blank line
// parts two paragraphs and stays, as the space between them; a line that
// ends in a colon (a heading, "Teorema 1:") stands on its own line.
[[nodiscard]] inline QStringList ExplanationLayout(const QString& shown, const char* spanish) {
  const QStringList lines = shown.split(QLatin1Char('\n'));
  if (shown == QString::fromUtf8(spanish)) return lines;
  QStringList flowed;
  QString paragraph;
  const auto close = [&] {
    if (!paragraph.isEmpty()) flowed << paragraph;
    paragraph.clear();
  };
  for (const QString& line : lines) {
    const QString words = line.simplified();
    if (words.isEmpty()) {
      close();
      flowed << QString();
      continue;
    }
    paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + words;
    if (words.endsWith(QLatin1Char(':'))) close();
  }
  close();
  return flowed;
}

// A lesson's explanation, given in the code's Spanish.
[[nodiscard]] inline QStringList ExplanationLines(const char* spanish) {
  return ExplanationLayout(QCoreApplication::translate("explanations", spanish), spanish);
}

}  // namespace constructions
