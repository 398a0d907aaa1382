#include "graph/white_ground.h"

#include <algorithm>
#include <cmath>

#include "graph/palette_blend.h"

namespace graph {

namespace {

double channel(int value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c) {
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

}  // namespace

double ContrastRatio(QRgb a, QRgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb OnWhite(QRgb colour, double minContrast) {
  const int r = qRed(colour);
  const int g = qGreen(colour);
  const int b = qBlue(colour);
  // The ground, and what is drawn white on it.
  if (r == 0 && g == 0 && b == 0) return qRgb(255, 255, 255);
  if (std::min({r, g, b}) >= 0xF0) return qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  if (ContrastRatio(qRgb(r, g, b), white) >= minContrast) return qRgb(r, g, b);
  // Darkened by one factor on all three channels, which keeps the hue: the
  // largest factor that reaches the contrast, found by halving.
  double low = 0.0;
  double high = 1.0;
  for (int i = 0; i < 24; ++i) {
    const double f = (low + high) / 2;
    const QRgb darker = qRgb(static_cast<int>(r * f), static_cast<int>(g * f),
                             static_cast<int>(b * f));
    if (ContrastRatio(darker, white) >= minContrast)
      low = f;
    else
      high = f;
  }
  return qRgb(static_cast<int>(r * low), static_cast<int>(g * low), static_cast<int>(b * low));
}

QRgb LightGroundOnWhite(QRgb colour, double minContrast) {
  const QRgb plain = colour & 0xFFFFFFu;
  // Black lines and letters stay; what is light (the panel, a white fill,
  // the light greys of the screen's shading) is the paper.
  if (plain == 0) return qRgb(0, 0, 0);
  if (ContrastRatio(plain, qRgb(255, 255, 255)) < 2.0) return qRgb(255, 255, 255);
  return OnWhite(plain, minContrast);
}

namespace {

QRgb blendedOnWhite(QRgb c) {
  QRgb source = 0;
  double t = 0;
  if (!BlendOfPalette(c, source, t)) return OnWhite(c);
  const QRgb mapped = OnWhite(source);
  auto mix = [t](int m) { return static_cast<int>(std::lround(255 + t * (m - 255))); };
  return qRgb(mix(qRed(mapped)), mix(qGreen(mapped)), mix(qBlue(mapped)));
}

}  // namespace

QImage ImageOnWhite(const QImage& image) { return MapImageColours(image, blendedOnWhite); }

QImage LightGroundImageOnWhite(const QImage& image) {
  return MapImageColours(image, [](QRgb c) { return LightGroundOnWhite(c); });
}

}  // namespace graph
