#pragma once
// The texts of the window's controls, kept with their Spanish source: a
// change of language shows each again in the new language. Each setter
// shows the text at once (translated by Qt's translators in place) and
// keeps the source on the object; Retranslate puts every kept text again.
//
// The source goes through QT_TRANSLATE_NOOP in the "window" context at the
// call, so that lupdate finds it:
//   SetText(button, QT_TRANSLATE_NOOP("window", "Volver"));

#include <QString>

class QObject;
class QAction;
class QWidget;
class QMenu;

namespace app {

// The context of the window's texts in the translations.
inline constexpr const char* kWindowTexts = "window";

// A QAction's, a button's or a label's text or a menu's title; a window's
// title; a tooltip.
void SetText(QObject* object, const char* spanish);
void SetTitle(QWidget* widget, const char* spanish);
void SetToolTip(QObject* object, const char* spanish);
// A widget's accessible name (what a screen reader calls it).
void SetAccessibleName(QWidget* widget, const char* spanish);
// A text of the window's in the language in force.
[[nodiscard]] QString WindowText(const char* spanish);

// Every text kept on `root` and the objects under it, again.
void Retranslate(QObject* root);

}  // namespace app
