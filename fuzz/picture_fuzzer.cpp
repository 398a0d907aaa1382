// Feeds arbitrary bytes to the picture decoders the windows use: the libjpeg
// decoder and the BMP reading. Neither may crash, hang or leak; the JPEG
// decoder must give either a whole picture or an error text, never both and
// never neither.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

#include "windows/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                   static_cast<qsizetype>(size));

  const windows::JpegPicture jpeg = windows::decodeJpeg(bytes);
  if (jpeg.error.isEmpty() == jpeg.image.isNull()) std::abort();
  if (!jpeg.image.isNull() &&
      (jpeg.image.width() > windows::kMaxJpegSide || jpeg.image.height() > windows::kMaxJpegSide ||
       jpeg.image.format() != QImage::Format_RGB32))
    std::abort();

  // The BMP pictures are read by Qt's own reader, as loadPicture() does.
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  const QImage bmp = reader.read();
  if (bmp.isNull() && reader.errorString().isEmpty()) std::abort();
  return 0;
}
