#pragma once
// The figure on white paper: the black ground turns white, white lines turn
// black, and every colour too light to read on white (yellow, light cyan,
// light green, light grey…) is darkened, keeping its hue, until it stands
// out from white at least kMinContrast : 1 (the contrast ratio of the web
// accessibility guidelines, which they ask of lines and large text).

#include <QImage>
#include <QRgb>

namespace graph {

inline constexpr double kMinContrast = 3.0;

// The contrast ratio of two colours, 1 (the same light) to 21 (black on
// white).
[[nodiscard]] double ContrastRatio(QRgb a, QRgb b);

// A colour as it is drawn on white paper (alpha ignored, the result opaque).
[[nodiscard]] QRgb OnWhite(QRgb colour);

// Every pixel of `image` mapped by OnWhite, as a Format_RGB32 image.
[[nodiscard]] QImage ImageOnWhite(const QImage& image);

}  // namespace graph
