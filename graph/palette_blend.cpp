/*
 * Finds which palette colour a pixel is a dimmed form of, and recolours images through a caller's
 * function. BlendOfPalette tests a colour against a table built on first use. MapImageColours
 * knows nothing of palettes: the function passed in may call BlendOfPalette, as the one from
 * ImageOnBlack does.
 */
#include "graph/palette_blend.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

#include "graph/graph.h"
#include "graph/raster_canvas.h"

namespace graph {

namespace {

// The default palette's colours but black: what the area's pixels are
// drawn in.
const std::array<QRgb, 15>& paletteColours() {
  static const std::array<QRgb, 15> colours = [] {
    PaletteType palette;
    DefaultPalette(palette);
    std::array<QRgb, 15> out{};
    // Entry 0 is skipped: a black source would make the norm that BlendOfPalette divides by zero.
    for (std::size_t n = 1; n < 16; ++n) out[n - 1] = colorRefToRgb(palette.colors[n]) & 0xFFFFFFu;
    return out;
  }();
  return colours;
}

}  // namespace

bool BlendOfPalette(QRgb c, QRgb& source, double& t) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  double bestError = 6.0;
  double bestNorm = 0.0;
  bool found = false;
  for (const QRgb s : paletteColours()) {
    // An earlier entry may already have set source and t, so they count only when the result is
    // true.
    if (s == c) return false;  // a colour of the palette itself
    const int sr = qRed(s), sg = qGreen(s), sb = qBlue(s);
    const double weight = double(r) * sr + double(g) * sg + double(b) * sb;
    const double norm = double(sr) * sr + double(sg) * sg + double(sb) * sb;
    // Least-squares factor: (0, 0, 100) against (0, 0, 255) gives 25500 / 65025 ≈ 0.39, error 0.
    const double k = weight / norm;
    if (k <= 0 || k > 1.0) continue;
    const double error =
        std::max({std::abs(r - k * sr), std::abs(g - k * sg), std::abs(b - k * sb)});
    // Errors within 0.5 count as equal and the larger norm wins; the last clause admits a first
    // fit between 5.5 and 6.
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

QImage MapImageColours(const QImage& image, const std::function<QRgb(QRgb)>& map) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, QRgb> mapped;
  // The area is mostly long runs of one colour (the ground): the colour
  // just met is looked up first.
  QRgb lastIn = 0;
  QRgb lastOut = 0;
  // Needed because lastIn's initial 0 is also black's key.
  bool last = false;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x] & 0xFFFFFFu;
      if (!last || c != lastIn) {
        auto it = mapped.constFind(c);
        if (it == mapped.constEnd()) it = mapped.insert(c, map(c) | 0xFF000000u);
        lastIn = c;
        lastOut = *it;
        last = true;
      }
      line[x] = lastOut;
    }
  }
  return out;
}

}  // namespace graph
