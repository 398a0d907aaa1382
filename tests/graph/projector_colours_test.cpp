// The projector's colours: every colour too dark to read on the black
// ground lightened, hue kept, to a contrast of 4.5 : 1; what reads already,
// and the ground, untouched.
#include "graph/projector_colours.h"

#include <QColor>

#include <gtest/gtest.h>

#include "graph/graph.h"
#include "graph/white_ground.h"

namespace projector_colours_test {

const QRgb kBlack = qRgb(0, 0, 0);

QRgb paletteColour(int n) {
  graph::PaletteType palette;
  graph::DefaultPalette(palette);
  return graph::colorRefToRgb(palette.colors[static_cast<std::size_t>(n)]) & 0xFFFFFFu;
}

// The hue as a projector keeps it, in degrees; -1 for a grey.
int hue(QRgb colour) {
  return QColor(colour).hsvHue();
}

// The difference of two hues on the circle of hues.
int hueDistance(int a, int b) {
  const int d = std::abs(a - b) % 360;
  return std::min(d, 360 - d);
}

struct Case {
  const char* name;
  QRgb colour;
  bool lightened;  // too dark to read on black as it is
};

// The palette's colours that a projector loses (blue, red, magenta, dark
// grey, light blue), those it shows as they are, and dark colours of no
// palette.
const Case kCases[] = {
    {"navy", qRgb(0, 0, 0x80), true},
    {"dark red", qRgb(0x80, 0, 0), true},
    {"dark grey", qRgb(0x40, 0x40, 0x40), true},
    {"almost black", qRgb(1, 0, 0), true},
    {"dark teal", qRgb(0, 0x30, 0x28), true},
    {"palette blue", paletteColour(1), true},
    {"palette red", paletteColour(4), true},
    {"palette magenta", paletteColour(5), true},
    {"palette dark grey", paletteColour(8), true},
    {"palette light blue", paletteColour(9), true},
    {"pure blue", qRgb(0, 0, 0xFF), true},
    {"palette green", paletteColour(2), false},
    {"palette cyan", paletteColour(3), false},
    {"palette brown", paletteColour(6), false},
    {"palette light grey", paletteColour(7), false},
    {"palette light red", paletteColour(12), false},
    {"palette yellow", paletteColour(14), false},
    {"white", qRgb(0xFF, 0xFF, 0xFF), false},
};

TEST(ProjectorColours, EveryColourReadsOnBlackWithItsHue) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QRgb mapped = graph::OnBlack(c.colour);
    EXPECT_EQ(qAlpha(mapped), 255);
    EXPECT_GE(graph::ContrastRatio(mapped, kBlack), graph::kMinProjectorContrast);
    EXPECT_LE(hueDistance(hue(mapped), hue(c.colour)), 3)
        << hue(mapped) << " from " << hue(c.colour);
    if (c.lightened) {
      EXPECT_LT(graph::ContrastRatio(c.colour, kBlack), graph::kMinProjectorContrast);
      // Lightened no further than it takes: a little less would not read.
      EXPECT_LT(graph::ContrastRatio(mapped, kBlack), graph::kMinProjectorContrast + 0.25);
      EXPECT_GE(qRed(mapped), qRed(c.colour));
      EXPECT_GE(qGreen(mapped), qGreen(c.colour));
      EXPECT_GE(qBlue(mapped), qBlue(c.colour));
    } else {
      EXPECT_EQ(mapped, c.colour | 0xFF000000u);
    }
  }
}

TEST(ProjectorColours, TheGroundStaysBlackAndAHigherContrastLightensMore) {
  EXPECT_EQ(graph::OnBlack(kBlack), qRgb(0, 0, 0));
  EXPECT_EQ(graph::OnBlack(0x00000000u), qRgb(0, 0, 0));  // alpha ignored
  const QRgb red = paletteColour(4);
  EXPECT_GE(graph::ContrastRatio(graph::OnBlack(red, 7.0), kBlack), 7.0);
  EXPECT_GT(qGray(graph::OnBlack(red, 7.0)), qGray(graph::OnBlack(red)));
  // Two colours that read differently still differ: the darker red stays
  // the darker.
  EXPECT_NE(graph::OnBlack(red), graph::OnBlack(paletteColour(12)));
}

// The area's pixels are the palette's colours: each maps as the colour.
TEST(ProjectorColours, AnImageMapsPixelByPixel) {
  QImage image(16, 1, QImage::Format_ARGB32);
  for (int n = 0; n < 16; ++n) image.setPixel(n, 0, paletteColour(n) | 0xFF000000u);
  const QImage shown = graph::ImageOnBlack(image);
  EXPECT_EQ(shown.format(), QImage::Format_RGB32);
  EXPECT_EQ(shown.size(), image.size());
  for (int n = 0; n < 16; ++n) EXPECT_EQ(shown.pixel(n, 0), graph::OnBlack(paletteColour(n))) << n;
}

// A letter's soft edge is its colour blended with the black ground; shown,
// it is the lightened colour blended with the ground in the same part:
// darker than the letter's body, with its hue.
TEST(ProjectorColours, SoftEdgesBlendWithTheGround) {
  const QRgb blue = paletteColour(1);  // (0, 0, 0xA8)
  QImage image(4, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, blue);
  image.setPixel(1, 0, qRgb(0, 0, 0x70));        // two thirds of it
  image.setPixel(2, 0, qRgb(0, 0, 0x2A));        // a quarter
  image.setPixel(3, 0, qRgb(0x7E, 0x7E, 0x7E));  // half of white
  const QImage shown = graph::ImageOnBlack(image);
  const QRgb body = shown.pixel(0, 0);
  EXPECT_EQ(body, graph::OnBlack(blue));
  for (int x = 1; x < 3; ++x) {
    const QRgb edge = shown.pixel(x, 0);
    EXPECT_LT(qGray(edge), qGray(body)) << x;
    EXPECT_GT(qGray(edge), qGray(image.pixel(x, 0))) << x;  // lighter than it was
    EXPECT_LE(hueDistance(hue(edge), hue(body)), 3) << x;
    EXPECT_GT(qBlue(edge), qRed(edge)) << x;  // still a blue
  }
  EXPECT_LT(qGray(shown.pixel(2, 0)), qGray(shown.pixel(1, 0)));
  // White text's edge stays the grey it was: white reads on black.
  EXPECT_EQ(shown.pixel(3, 0), qRgb(0x7E, 0x7E, 0x7E));
}

}  // namespace projector_colours_test
