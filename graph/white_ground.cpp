#include "graph/white_ground.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "graph/graph.h"
#include "graph/raster_canvas.h"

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

// The default palette's colours but black: what the area's pixels are
// drawn in.
const std::array<QRgb, 15>& paletteColours() {
  static const std::array<QRgb, 15> colours = [] {
    PaletteType palette;
    DefaultPalette(palette);
    std::array<QRgb, 15> out{};
    for (std::size_t n = 1; n < 16; ++n) out[n - 1] = colorRefToRgb(palette.colors[n]) & 0xFFFFFFu;
    return out;
  }();
  return colours;
}

// `c` as a palette colour S blended with black, c = t·S: S and t, when one
// fits within a rounding's error on each channel.
bool blendOfPalette(QRgb c, QRgb& source, double& t) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  double bestError = 6.0;
  double bestNorm = 0.0;
  bool found = false;
  for (const QRgb s : paletteColours()) {
    if (s == c) return false;  // a colour of the palette itself
    const int sr = qRed(s), sg = qGreen(s), sb = qBlue(s);
    const double weight = double(r) * sr + double(g) * sg + double(b) * sb;
    const double norm = double(sr) * sr + double(sg) * sg + double(sb) * sb;
    const double k = weight / norm;
    if (k <= 0 || k > 1.0) continue;
    const double error = std::max({std::abs(r - k * sr), std::abs(g - k * sg), std::abs(b - k * sb)});
    // Greys fit several greys equally: the brightest wins (letters in the
    // lessons are white far more often than grey).
    if (error < bestError - 0.5 || (error <= bestError + 0.5 && found && norm > bestNorm) ||
        (!found && error < bestError)) {
      bestError = error;
      bestNorm = norm;
      source = s;
      t = k;
      found = true;
    }
  }
  return found;
}

QRgb blendedOnWhite(QRgb c) {
  QRgb source = 0;
  double t = 0;
  if (!blendOfPalette(c, source, t)) return OnWhite(c);
  const QRgb mapped = OnWhite(source);
  auto mix = [t](int m) { return static_cast<int>(std::lround(255 + t * (m - 255))); };
  return qRgb(mix(qRed(mapped)), mix(qGreen(mapped)), mix(qBlue(mapped)));
}

QImage mapImage(const QImage& image, const std::function<QRgb(QRgb)>& map) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, QRgb> mapped;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x] & 0xFFFFFFu;
      auto it = mapped.constFind(c);
      if (it == mapped.constEnd()) it = mapped.insert(c, map(c) | 0xFF000000u);
      line[x] = *it;
    }
  }
  return out;
}

}  // namespace

QImage ImageOnWhite(const QImage& image) { return mapImage(image, blendedOnWhite); }

QImage LightGroundImageOnWhite(const QImage& image) {
  return mapImage(image, [](QRgb c) { return LightGroundOnWhite(c); });
}

}  // namespace graph
