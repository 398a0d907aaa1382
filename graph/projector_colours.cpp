#include "graph/projector_colours.h"

#include <algorithm>
#include <cmath>

#include "graph/palette_blend.h"
#include "graph/white_ground.h"

namespace graph {

namespace {

// Halvings of a factor: far finer than a channel's step.
constexpr int kHalvings = 24;

// The least `f` in [low, high] for which `colourAt(f)` stands out from
// black at least `minContrast` : 1, the colour growing lighter with f and
// standing out enough at `high`.
template <typename ColourAt>
QRgb leastLightening(double low, double high, double minContrast, ColourAt colourAt) {
  const QRgb black = qRgb(0, 0, 0);
  for (int i = 0; i < kHalvings; ++i) {
    const double f = (low + high) / 2;
    if (ContrastRatio(colourAt(f), black) >= minContrast)
      high = f;
    else
      low = f;
  }
  return colourAt(high);
}

int rounded(double channel) {
  return static_cast<int>(std::lround(std::clamp(channel, 0.0, 255.0)));
}

}  // namespace

QRgb OnBlack(QRgb colour, double minContrast) {
  const int r = qRed(colour);
  const int g = qGreen(colour);
  const int b = qBlue(colour);
  const QRgb plain = qRgb(r, g, b);
  const QRgb black = qRgb(0, 0, 0);
  // The ground, and what reads on it already.
  if (r == 0 && g == 0 && b == 0) return black;
  if (ContrastRatio(plain, black) >= minContrast) return plain;
  // First brighter by one factor on all three channels, which keeps the
  // hue and the saturation, as far as the brightest channel can go.
  const int top = std::max({r, g, b});
  const double most = 255.0 / top;
  auto scaled = [r, g, b](double f) {
    return qRgb(rounded(r * f), rounded(g * f), rounded(b * f));
  };
  if (ContrastRatio(scaled(most), black) >= minContrast)
    return leastLightening(1.0, most, minContrast, scaled);
  // Then towards white (pure blue never reads on black): every channel moves
  // the same part of the way to 255, which keeps the hue and gives up
  // saturation.
  const QRgb brightest = scaled(most);
  const int br = qRed(brightest), bg = qGreen(brightest), bb = qBlue(brightest);
  auto whiter = [br, bg, bb](double s) {
    return qRgb(rounded(br + s * (255 - br)), rounded(bg + s * (255 - bg)),
                rounded(bb + s * (255 - bb)));
  };
  return leastLightening(0.0, 1.0, minContrast, whiter);
}

namespace {

QRgb blendedOnBlack(QRgb c, double minContrast) {
  QRgb source = 0;
  double t = 0;
  if (!BlendOfPalette(c, source, t)) return OnBlack(c, minContrast);
  const QRgb mapped = OnBlack(source, minContrast);
  auto part = [t](int m) { return static_cast<int>(std::lround(t * m)); };
  return qRgb(part(qRed(mapped)), part(qGreen(mapped)), part(qBlue(mapped)));
}

}  // namespace

QImage ImageOnBlack(const QImage& image, double minContrast) {
  return MapImageColours(image, [minContrast](QRgb c) { return blendedOnBlack(c, minContrast); });
}

}  // namespace graph
