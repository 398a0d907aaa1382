#pragma once
// What a screen reader is told of the window: the figure's name and its
// data in words, what each track bar sets, and the roles of the controls Qt
// does not know by itself (the drawing area and the triangle are pictures,
// the web link is a link).

#include <QAccessible>
#include <QString>
#include <functional>
#include <vector>

#include "constructions/handles.h"

class QWidget;

namespace lesson {
class LessonSession;
}

namespace app {

// The interfaces of the program's own controls, known to Qt from then on
// (once is enough; again does nothing).
void InstallAccessibleControls();

// `widget` told as a picture (QAccessible::Graphic) or a link
// (QAccessible::Link, whose press action runs `press`).
void ShowAsGraphic(QWidget* widget);
void ShowAsLink(QWidget* widget, std::function<void()> press);
// A top-level widget told as a window (a frame), not a plain area.
void ShowAsWindow(QWidget* widget);

// The name and the description given to `widget`, each told to the screen
// reader only when it changed.
void SetAccessibleTexts(QWidget* widget, const QString& name, const QString& description);

// "Figura: Elipse (focos y diámetro M)"; before any lesson "Figura: Korvela".
[[nodiscard]] QString FigureName(const lesson::LessonSession& session);
// The lesson's data with their values and units ("Diámetro mayor 204 px,
// Distancia focal 136 px"), what they break when they make no figure of
// what the lesson names ("Con estos datos no hay hipérbola: …"), then with
// step by step on the step shown and its caption.
[[nodiscard]] QString FigureDescription(const lesson::LessonSession& session);
// The same, the step and its caption those of step `step` (0 to the
// lesson's steps), whatever step is shown.
[[nodiscard]] QString FigureDescriptionAtStep(const lesson::LessonSession& session, int step);
// What a track bar sets in the lesson shown: the names of the data it
// moves ("Diámetro mayor y Distancia focal"), or "Barra horizontal" /
// "Barra vertical" when it moves none.
[[nodiscard]] QString TrackBarName(const lesson::LessonSession& session, bool first);
// The same from the lesson's data as they were.
[[nodiscard]] QString TrackBarNameOf(const std::vector<constructions::Datum>& data, bool first);

}  // namespace app
