#pragma once
// A class written out from the command line: every exercise in one PDF (the
// printed page, the step sheet or the worksheet of each, in the class's
// order), or one exercise as any export writes a lesson.

#include "app/command_line.h"

namespace app {

// `request.classFile` set: the exit status (0 written, 1 a failure, 2 a bad
// request: a class that cannot be read whole, an exercise it has not).
[[nodiscard]] int RunClassExport(const ExportRequest& request);

}  // namespace app
