/*
 * Both loaders register the resources before reading and log a failure, so a caller need only test
 * for a null image.
 */
#include "windows/pictures.h"

#include <QtGlobal>

#include "windows/jpeg_decoder.h"

// Outside any namespace, as the resource system requires.
static void initAssets() {
  Q_INIT_RESOURCE(assets);
}

namespace windows {

void initPictureResources() {
  // A local static is initialised once, on the first call, even when several threads arrive
  // together.
  static const bool done = [] {
    initAssets();
    return true;
  }();
  (void)done;
}

QImage loadPicture(const QString& path) {
  initPictureResources();
  QImage picture(path);
  if (picture.isNull()) qWarning("cannot read the picture %s", qPrintable(path));
  return picture;
}

QImage loadJpegPicture(const QString& path) {
  initPictureResources();
  JpegPicture picture = loadJpeg(path);
  if (!picture.ok()) qWarning("%s", qPrintable(picture.error));
  return picture.image;
}

}  // namespace windows
