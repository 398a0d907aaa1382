// The white ground: the palette mapped so that every colour reads on white,
// the black ground turned white and white lines black, hues kept.
#include "graph/white_ground.h"

#include <gtest/gtest.h>

#include "graph/graph.h"

namespace {

TEST(WhiteGround, EveryPaletteColourReadsOnWhite) {
  graph::PaletteType palette;
  graph::DefaultPalette(palette);
  const QRgb white = qRgb(255, 255, 255);
  for (int n = 1; n < 16; ++n) {
    const QRgb colour = graph::colorRefToRgb(palette.colors[static_cast<std::size_t>(n)]);
    const QRgb mapped = graph::OnWhite(colour);
    EXPECT_GE(graph::ContrastRatio(mapped, white), graph::kMinContrast) << "colour " << n;
  }
  // Colours past the palette (the conic lessons' numbers above 15, direct
  // colours) too.
  for (const QRgb colour : {qRgb(255, 255, 0), qRgb(200, 255, 200), qRgb(250, 250, 250),
                            qRgb(1, 1, 1), qRgb(128, 128, 255)})
    EXPECT_GE(graph::ContrastRatio(graph::OnWhite(colour), white), graph::kMinContrast);
}

TEST(WhiteGround, GroundAndWhiteSwapAndHuesStay) {
  EXPECT_EQ(graph::OnWhite(qRgb(0, 0, 0)), qRgb(255, 255, 255));
  EXPECT_EQ(graph::OnWhite(qRgb(0xFC, 0xFC, 0xFC)), qRgb(0, 0, 0));
  // Dark enough already: unchanged.
  EXPECT_EQ(graph::OnWhite(qRgb(0, 0, 0xA8)), qRgb(0, 0, 0xA8));
  EXPECT_EQ(graph::OnWhite(qRgb(0xA8, 0, 0)), qRgb(0xA8, 0, 0));
  // Yellow, light cyan, light green: darker, same hue.
  for (const QRgb light : {qRgb(0xFC, 0xFC, 0x54), qRgb(0x54, 0xFC, 0xFC), qRgb(0x54, 0xFC, 0x54)}) {
    const QRgb dark = graph::OnWhite(light);
    EXPECT_LT(qGray(dark), qGray(light));
    EXPECT_NEAR(QColor(dark).hsvHue(), QColor(light).hsvHue(), 3);
  }
}

TEST(WhiteGround, AnImageMapsPixelByPixel) {
  QImage image(3, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(0, 0, 0));
  image.setPixel(1, 0, qRgb(0xFC, 0xFC, 0x54));
  image.setPixel(2, 0, qRgb(0xFC, 0xFC, 0xFC));
  const QImage white = graph::ImageOnWhite(image);
  for (int x = 0; x < 3; ++x)
    EXPECT_EQ(white.pixel(x, 0) & 0xFFFFFFu, graph::OnWhite(image.pixel(x, 0)) & 0xFFFFFFu);
}

// A letter's soft edge is its colour blended with the black ground; on
// white it is the mapped colour blended with the paper, lighter than the
// letter's body, never a dark fringe around it.
TEST(WhiteGround, SoftEdgesBlendWithThePaper) {
  const QRgb lightRed = qRgb(0xFC, 0x54, 0x54);
  QImage image(4, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, lightRed);
  image.setPixel(1, 0, qRgb(0xA9, 0x39, 0x39));  // two thirds of it
  image.setPixel(2, 0, qRgb(0x3C, 0x15, 0x15));  // a quarter
  image.setPixel(3, 0, qRgb(0x7E, 0x7E, 0x7E));  // half of white
  const QImage white = graph::ImageOnWhite(image);
  const QRgb body = white.pixel(0, 0);
  EXPECT_EQ(body & 0xFFFFFFu, graph::OnWhite(lightRed) & 0xFFFFFFu);
  for (int x = 1; x < 3; ++x) {
    const QRgb edge = white.pixel(x, 0);
    EXPECT_GE(qRed(edge), qRed(body)) << x;
    EXPECT_GE(qGreen(edge), qGreen(body)) << x;
    EXPECT_GT(qGreen(edge), qRed(edge) / 3) << x;  // still a red, not black
  }
  EXPECT_GT(qGray(white.pixel(2, 0)), qGray(white.pixel(1, 0)));
  // White text's edge: grey between black and the paper.
  EXPECT_NEAR(qGray(white.pixel(3, 0)), 128, 3);
}

// A figure drawn dark on a light ground: light becomes the paper, black
// stays, colours keep readable.
TEST(WhiteGround, LightGroundFigures) {
  EXPECT_EQ(graph::LightGroundOnWhite(qRgb(0xF0, 0xF0, 0xF0)), qRgb(255, 255, 255));
  EXPECT_EQ(graph::LightGroundOnWhite(qRgb(255, 255, 255)), qRgb(255, 255, 255));
  EXPECT_EQ(graph::LightGroundOnWhite(qRgb(0, 0, 0)), qRgb(0, 0, 0));
  EXPECT_EQ(graph::LightGroundOnWhite(qRgb(0, 0x80, 0)), qRgb(0, 0x80, 0));
  EXPECT_GE(graph::ContrastRatio(graph::LightGroundOnWhite(qRgb(0xFF, 0, 0), graph::kMinTextContrast),
                                 qRgb(255, 255, 255)),
            graph::kMinTextContrast);
}

}  // namespace
