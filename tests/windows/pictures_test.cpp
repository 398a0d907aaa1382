// The pictures kept with the windows: each in the format and at the size
// its window shows it.
#include "windows/pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdint>

#include "windows/jpeg_decoder.h"

namespace {

struct Stored {
  const char* path;
  int width;
  int height;
  int bits;  // per pixel as stored; 0 for the JPEG pictures
};

// Each row becomes one run of HasItsFormatAndSize, so a new picture needs only a new row; bits
// selects the JPEG checks or the bitmap checks.
const Stored kPictures[] = {
    {":/gallery/propiedades.bmp", 431, 186, 8},
    {":/gallery/envolvente.bmp", 249, 317, 8},
    {":/gallery/ejercicio1.bmp", 360, 252, 8},
    {":/gallery/ejercicio2.bmp", 411, 307, 8},
    {":/gallery/ejercicio3.bmp", 478, 342, 8},
    {":/gallery/tangentes_exteriores.bmp", 368, 270, 8},
    {":/gallery/parabola_foco_directriz.bmp", 412, 387, 8},
    {":/gallery/elipse_focos.bmp", 404, 335, 8},
    {":/gallery/parabola_tangentes.bmp", 440, 347, 8},
    {":/gallery/elipse_tangentes.bmp", 367, 342, 8},
    {":/gallery/hiperbola_tangentes.bmp", 384, 312, 8},
    {":/gallery/hiperbola_focos.bmp", 463, 343, 8},
    {":/gallery/circuncentro.jpg", 350, 237, 0},
    {":/gallery/incentro.jpg", 300, 197, 0},
    {":/about/marmol.bmp", 128, 128, 8},
    {":/about/logo.bmp", 98, 78, 24},
};

// Reads four bytes, lowest first, as bitmap headers store them: AF 01 00 00 gives 0xAF + 0x100 =
// 431. The cast to uint8_t comes first because a plain char of 0x80 or more may be negative and
// would fill the upper bits with ones. The caller must ensure that at + 3 lies inside the array.
std::uint32_t u32(const QByteArray& b, int at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

class StoredPicture : public testing::TestWithParam<Stored> {};

TEST_P(StoredPicture, HasItsFormatAndSize) {
  const Stored& p = GetParam();
  windows::initPictureResources();
  QFile file(QString::fromLatin1(p.path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.path;
  const QByteArray bytes = file.readAll();
  if (p.bits == 0) {
    // Baseline (SOF0), eight bits, three components.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // indexOf gives -1 when the marker is missing, and the offsets below would then be wrong, so
    // the test stops here.
    ASSERT_GT(frame, 0);
    // Counted from the marker: two bytes of marker, two of length, then the precision at 4, height
    // at 5, width at 7 and the component count at 9.
    EXPECT_EQ(bytes[frame + 4], 8);
    EXPECT_EQ(bytes[frame + 9], 3);
    EXPECT_EQ(bytes.indexOf(QByteArray("\xFF\xC2", 2)), -1);  // not progressive
    const windows::JpegPicture picture = windows::decodeJpeg(bytes);
    ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
    EXPECT_EQ(picture.image.size(), QSize(p.width, p.height));
    return;
  }
  // An uncompressed Windows bitmap; 8 bits with a 256-colour palette.
  ASSERT_GT(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  EXPECT_EQ(u32(bytes, 18), std::uint32_t(p.width));
  // A bitmap stored top row first has a negative height, which reads here as a huge unsigned
  // number and fails.
  EXPECT_EQ(u32(bytes, 22), std::uint32_t(p.height));
  EXPECT_EQ(bytes[28], p.bits);
  EXPECT_EQ(u32(bytes, 30), 0u);  // BI_RGB
  if (p.bits == 8) {
    EXPECT_EQ(u32(bytes, 46), 256u);
  }
  const QImage image = windows::loadPicture(QString::fromLatin1(p.path));
  EXPECT_EQ(image.size(), QSize(p.width, p.height));
}

INSTANTIATE_TEST_SUITE_P(Pictures, StoredPicture, testing::ValuesIn(kPictures));

TEST(StoredPicture, TheMarbleTileRepeatsWithoutASeam) {
  const QImage tile = windows::loadPicture(QStringLiteral(":/about/marmol.bmp"))
                          .convertToFormat(QImage::Format_RGB32);
  // The loops below read pixels up to 127 both ways, so another size must stop the test.
  ASSERT_EQ(tile.size(), QSize(128, 128));
  // Across the seam the tile changes no more than inside it.
  auto step = [&](QPoint a, QPoint b) {
    const QRgb p = tile.pixel(a), q = tile.pixel(b);
    return std::abs(qGray(p) - qGray(q));
  };
  long inside = 0, across = 0;
  for (int i = 0; i < 128; ++i) {
    inside += step({63, i}, {64, i}) + step({i, 63}, {i, 64});
    across += step({127, i}, {0, i}) + step({i, 127}, {i, 0});
  }
  // Both sums cover 256 pixel pairs. The 128 adds half a grey level per pair, so a nearly flat
  // tile can pass: inside 100 allows across up to 327.
  EXPECT_LT(across, inside * 2 + 128);
}

}  // namespace
