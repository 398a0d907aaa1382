/*
 * Cuts one picture strip into the two state images of a QIcon.
 */
#include "windows/button_glyph.h"

#include <QPixmap>

#include "windows/pictures.h"

namespace windows {

QIcon buttonGlyph(const QString& path) {
  constexpr int kCell = 18;
  const QImage strip = loadPicture(path);
  QIcon icon;
  // A null image has width 0, so a failed load stops here too.
  if (strip.width() < 2 * kCell) return icon;
  icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, kCell, kCell)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(strip.copy(kCell, 0, kCell, kCell)), QIcon::Disabled);
  return icon;
}

}  // namespace windows
