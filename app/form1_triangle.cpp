// The triangle exercise: the panel over the drawing area with the draggable
// triangle, and the button that shows it.
#include "app/form1.h"

namespace app {

void TForm1::buildTrianglePanel() {}

void TForm1::Button15Click() {}

}  // namespace app
