#pragma once
// The glyphs on the buttons that show a picture beside (or instead of) their
// caption.

#include <QIcon>
#include <QString>

namespace windows {

// A button's glyph from a picture of two 18 × 18 cells side by side: the
// normal look, then the disabled one. An empty icon, with a warning naming
// the picture, when it cannot be read.
[[nodiscard]] QIcon buttonGlyph(const QString& path);

}  // namespace windows
