// The buttons that open the gallery and the about window, and the web link.
#include "app/form1.h"

namespace app {}  // namespace app
