// The JPEG decoder: a good picture decodes; a cut-off, damaged or foreign
// file gives an error and an empty picture, and never ends the program.
#include "windows/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdint>

#include "windows/pictures.h"

namespace {

QByteArray goodFile() {
  windows::initPictureResources();
  QFile file(QStringLiteral(":/gallery/circuncentro.jpg"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QByteArray noise(int size, std::uint32_t seed) {
  QByteArray bytes(size, '\0');
  for (char& b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<char>(seed >> 24);
  }
  return bytes;
}

void expectFailure(const windows::JpegPicture& picture) {
  EXPECT_FALSE(picture.ok());
  EXPECT_TRUE(picture.image.isNull());
  EXPECT_TRUE(picture.error.startsWith(QStringLiteral("JPEG: "))) << picture.error.toStdString();
  EXPECT_GT(picture.error.size(), 8);
}

TEST(JpegDecoder, DecodesAGoodPictureToRgb32) {
  const QByteArray bytes = goodFile();
  ASSERT_FALSE(bytes.isEmpty());
  const windows::JpegPicture picture = windows::decodeJpeg(bytes);
  ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
  EXPECT_EQ(picture.image.size(), QSize(350, 237));
  EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
  // A corner of the sheet is paper: light and a little warm.
  const QRgb corner = picture.image.pixel(2, 2);
  EXPECT_GT(qRed(corner), 225);
  EXPECT_GE(qRed(corner) + 4, qBlue(corner));
}

TEST(JpegDecoder, RefusesAFileCutOffAnywhere) {
  const QByteArray bytes = goodFile();
  ASSERT_GT(bytes.size(), 1000);
  // Inside the markers, inside the headers, inside the image data, and
  // short of the end marker only.
  for (const qsizetype keep : {qsizetype{1}, qsizetype{2}, qsizetype{20}, qsizetype{300},
                               bytes.size() / 2, bytes.size() - 2}) {
    SCOPED_TRACE(keep);
    expectFailure(windows::decodeJpeg(bytes.left(keep)));
  }
}

TEST(JpegDecoder, RefusesGarbageEmptinessAndAForeignFormat) {
  expectFailure(windows::decodeJpeg(QByteArray()));
  expectFailure(windows::decodeJpeg(noise(4096, 7)));
  // A start-of-image marker followed by noise.
  expectFailure(windows::decodeJpeg(QByteArray("\xFF\xD8", 2) + noise(4096, 11)));
  // A bitmap is not a JPEG.
  QFile bitmap(QStringLiteral(":/gallery/propiedades.bmp"));
  ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
  expectFailure(windows::decodeJpeg(bitmap.readAll()));
}

TEST(JpegDecoder, RefusesAHugePictureBeforeTakingMemoryForIt) {
  QByteArray bytes = goodFile();
  // The baseline frame header: FF C0, length, precision, height, width.
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  ASSERT_GT(frame, 0);
  for (const int offset : {5, 6, 7, 8}) bytes[frame + offset] = static_cast<char>(0xEA);
  const windows::JpegPicture picture = windows::decodeJpeg(bytes);
  expectFailure(picture);
  EXPECT_TRUE(picture.error.contains(QStringLiteral("too large"))) << picture.error.toStdString();
}

TEST(JpegDecoder, NamesAFileThatCannotBeRead) {
  const windows::JpegPicture picture = windows::loadJpeg(QStringLiteral(":/gallery/none.jpg"));
  expectFailure(picture);
  EXPECT_TRUE(picture.error.contains(QStringLiteral(":/gallery/none.jpg")));
}

TEST(JpegDecoder, DecodesAgainAfterAFailure) {
  // A failure leaves nothing behind that spoils the next picture.
  expectFailure(windows::decodeJpeg(goodFile().left(500)));
  EXPECT_TRUE(windows::decodeJpeg(goodFile()).ok());
}

}  // namespace
