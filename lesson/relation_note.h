#pragma once
// The note that says the lesson's data break a relation its figure needs
// ("Con estos datos no hay hipérbola: …"), painted over the top of the
// drawing area on the screen: never into the figure.

#include <QString>

class QPainter;

namespace lesson {

// Paints `note` (nothing when it is empty) across the top of the shown area,
// in the area's coordinates, as a box of its own over the figure.
void PaintRelationNote(QPainter& painter, const QString& note);

}  // namespace lesson
