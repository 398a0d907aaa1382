// The triangle exercise: the panel over the drawing area with the draggable
// triangle, and the button that shows it.
#include <QFrame>

#include "app/form1.h"
#include "app/playback.h"
#include "constructions/lessons.h"
#include "controls/triangle_shape.h"

namespace app {

void TForm1::buildTrianglePanel() {
  TriangleShape = new controls::TTriangleShape(Panel2);
  TriangleShape->setObjectName(QStringLiteral("TriangleShape"));
  TriangleShape->setGeometry(16, 16, 529, 409);
  TriangleShape->installEventFilter(this);
  // A clear brush, which leaves its colour white: the figure is still filled
  // white, because painting gives the canvas brush a colour.
  TriangleShape->Brush().setStyle(graph::BrushStyle::Clear);
}

void TForm1::Button15Click() {
  const constructions::Lesson& lesson = *constructions::LessonByKind(constructions::kTriangleKind);
  Panel2->setVisible(true);
  ExerciseKind = lesson.kind;
  playback_->lessonChosen(lesson.kind);
  // A position that moves runs its change handler, which only clears the
  // drawing area hidden under the panel: nothing draws the triangle's kind.
  applyTrackBars(lesson.trackBars);
  setTitle(QStringLiteral("   Incentro y Circuncentro  "));
  setMemoLines({
      "Puntos notables",
      " ",
      "Incentro y circuncentro:",
      "El incentro o centro de",
      "la circunferencia inscrita",
      "se obtiene por intersección",
      "de las bisectrices de los  ",
      "ángulos.",
      " ",
      "El circuncentro o centro ",
      "de la circunferencia ",
      "circunscrita se obtiene ",
      "por la intersección de ",
      "las mediatrices de los ",
      "lados.",
  });
  // The status line keeps what the last construction wrote.
}

}  // namespace app
