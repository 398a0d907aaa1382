// The title card drawn after start, and the chooser that a right-button
// press in the drawing area opens.
#include "app/form1.h"

namespace app {

void TForm1::PaintBox1MouseDown(Qt::MouseButton, QPoint) {}

}  // namespace app
