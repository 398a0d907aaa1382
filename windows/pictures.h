#pragma once
// The pictures stored with the windows: Qt resources compiled into the
// program from assets/.

#include <QImage>
#include <QString>

namespace windows {

// Makes the resources reachable (they live in a static library, which keeps
// them only when something refers to them). Safe to call more than once.
void initPictureResources();

// A BMP or PNG picture from the resources; a null picture, with a warning
// naming it, when it cannot be read.
[[nodiscard]] QImage loadPicture(const QString& path);

// A JPEG picture from the resources, decoded with libjpeg; a null picture,
// with a warning giving the decoder's error, when it cannot be decoded.
[[nodiscard]] QImage loadJpegPicture(const QString& path);

}  // namespace windows
