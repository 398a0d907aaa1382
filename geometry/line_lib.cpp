#include "geometry/line_lib.h"
