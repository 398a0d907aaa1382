#include "graph/white_ground.h"

#include <QHash>

#include <algorithm>
#include <cmath>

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

QRgb OnWhite(QRgb colour) {
  const int r = qRed(colour);
  const int g = qGreen(colour);
  const int b = qBlue(colour);
  // The ground, and what is drawn white on it.
  if (r == 0 && g == 0 && b == 0) return qRgb(255, 255, 255);
  if (std::min({r, g, b}) >= 0xF0) return qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  if (ContrastRatio(qRgb(r, g, b), white) >= kMinContrast) return qRgb(r, g, b);
  // Darkened by one factor on all three channels, which keeps the hue: the
  // largest factor that reaches the contrast, found by halving.
  double low = 0.0;
  double high = 1.0;
  for (int i = 0; i < 24; ++i) {
    const double f = (low + high) / 2;
    const QRgb darker = qRgb(static_cast<int>(r * f), static_cast<int>(g * f),
                             static_cast<int>(b * f));
    if (ContrastRatio(darker, white) >= kMinContrast)
      low = f;
    else
      high = f;
  }
  return qRgb(static_cast<int>(r * low), static_cast<int>(g * low), static_cast<int>(b * low));
}

QImage ImageOnWhite(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, QRgb> mapped;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x] & 0xFFFFFFu;
      auto it = mapped.constFind(c);
      if (it == mapped.constEnd()) it = mapped.insert(c, OnWhite(c) | 0xFF000000u);
      line[x] = *it;
    }
  }
  return out;
}

}  // namespace graph
