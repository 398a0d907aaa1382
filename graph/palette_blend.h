#pragma once
// What the ground mappings (white paper, the projector) share: the pixels
// of the drawing area are the default palette's colours, and the soft edges
// of letters are those colours blended with the black ground; a mapping of
// the colours maps each pixel once per colour.

#include <QImage>
#include <QRgb>

#include <functional>

namespace graph {

// `colour` as a colour S of the default palette (black aside) blended with
// black, colour = t·S, 0 < t ≤ 1: S and t, when one fits within a rounding's
// error on each channel. A colour of the palette itself is no blend.
// Greys fit several greys equally: the brightest wins (letters in the
// lessons are white far more often than grey).
[[nodiscard]] bool BlendOfPalette(QRgb colour, QRgb& source, double& t);

// Every pixel of `image` mapped by `map` (alpha ignored, the result opaque),
// as a Format_RGB32 image; each colour is mapped once.
[[nodiscard]] QImage MapImageColours(const QImage& image, const std::function<QRgb(QRgb)>& map);

}  // namespace graph
