#pragma once
// JPEG pictures decoded with libjpeg. A damaged or cut-off file gives an
// error text and an empty picture: the library never ends the program and a
// half-decoded picture is never shown.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace windows {

struct JpegPicture {
  QImage image;   // Format_RGB32; null when decoding failed
  QString error;  // empty when decoding succeeded

  [[nodiscard]] bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Pictures wider or taller than this are refused before any memory is taken
// for them (the program's own are a few hundred pixels).
inline constexpr int kMaxJpegSide = 8192;

// Decodes a whole JPEG file held in memory (grey, YCbCr or RGB).
[[nodiscard]] JpegPicture decodeJpeg(const QByteArray& data);

// Reads and decodes a JPEG file or Qt resource (":/...").
[[nodiscard]] JpegPicture loadJpeg(const QString& path);

}  // namespace windows
