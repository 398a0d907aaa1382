#pragma once
// The figure on white paper: the black ground turns white, white lines turn
// black, and every colour too light to read on white (yellow, light cyan,
// light green, light grey…) is darkened, keeping its hue, until it stands
// out from white at least kMinContrast : 1 (the contrast ratio of the web
// accessibility guidelines, which they ask of lines and large text); text
// set in vectors at least kMinTextContrast : 1 (what they ask of text).

#include <QImage>
#include <QRgb>

namespace graph {

inline constexpr double kMinContrast = 3.0;
inline constexpr double kMinTextContrast = 4.5;

// The contrast ratio of two colours, 1 (the same light) to 21 (black on
// white).
[[nodiscard]] double ContrastRatio(QRgb a, QRgb b);

// A colour as it is drawn on white paper (alpha ignored, the result opaque),
// standing out from white at least `minContrast` : 1.
[[nodiscard]] QRgb OnWhite(QRgb colour, double minContrast = kMinContrast);

// A figure drawn dark on a light ground (the triangle on its panel) on
// white paper: the light ground and light fills become the paper, black
// stays black, every other colour is kept readable as OnWhite keeps it.
[[nodiscard]] QRgb LightGroundOnWhite(QRgb colour, double minContrast = kMinContrast);

// Every pixel of `image` mapped by OnWhite, as a Format_RGB32 image. A pixel
// that is not a colour of the default palette but a palette colour blended
// with the black ground (the soft edge of a letter) becomes the same blend
// of the mapped colour with the paper, so letters keep a clean edge.
[[nodiscard]] QImage ImageOnWhite(const QImage& image);

// Every pixel of `image` mapped by LightGroundOnWhite.
[[nodiscard]] QImage LightGroundImageOnWhite(const QImage& image);

}  // namespace graph
