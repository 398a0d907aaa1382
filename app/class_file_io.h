#pragma once
// The class file on the disk: read as hostile (only a regular file, opened
// without waiting on a FIFO or a device, at most 1 MB), written whole or not
// at all through the safe writer.

#include <QString>

#include "lesson/class_file.h"

namespace app {

// The class in `path`, or why it cannot be opened; the messages name the
// file by its name.
[[nodiscard]] lesson::ClassReading ReadClassFile(const QString& path);

// Writes `file` to `path` whole or not at all: an error message, empty when
// written.
[[nodiscard]] QString SaveClassFile(const QString& path, const lesson::ClassFile& file);

}  // namespace app
