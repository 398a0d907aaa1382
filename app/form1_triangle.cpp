// The triangle exercise: the panel over the drawing area with the draggable
// triangle, and the button that shows it.
#include <QFrame>

#include "app/form1.h"
#include "app/track_bar.h"
#include "controls/triangle_shape.h"

namespace app {

void TForm1::buildTrianglePanel() {
  TriangleShape = new controls::TTriangleShape(Panel2);
  TriangleShape->setObjectName(QStringLiteral("TriangleShape"));
  TriangleShape->setGeometry(16, 16, 529, 409);
  // A clear brush, which leaves its colour white: the figure is still filled
  // white, because painting gives the canvas brush a colour.
  TriangleShape->Brush().setStyle(graph::BrushStyle::Clear);
}

void TForm1::Button15Click() {
  Panel2->setVisible(true);
  ExerciseKind = 13;
  // A position that moves runs its change handler, which only clears the
  // drawing area hidden under the panel: nothing draws kind 13.
  setTrackBarMax(TrackBar1, 300);
  setTrackBarPosition(TrackBar1, 100);
  setTrackBarMax(TrackBar2, 250);
  setTrackBarPosition(TrackBar2, 40);
  setTitle(QStringLiteral("   Incentro y Circuncentro  "));
  clearMemo();
  static const char* const kLines[] = {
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
  };
  for (const char* line : kLines) addMemoLine(QString::fromUtf8(line));
  // The status line keeps what the last construction wrote.
}

}  // namespace app
