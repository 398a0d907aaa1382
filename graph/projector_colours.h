#pragma once
// The figure on a projector: a projector washes dark colours out, and a
// navy dotted circle or a dark red axis on the black ground is lost from the
// back of a classroom. Every colour too dark to read on black is lightened,
// keeping its hue, until it stands out from black at least
// kMinProjectorContrast : 1 (the contrast ratio the web accessibility
// guidelines ask of text); a colour that reads already is kept, and black
// stays black: it is the ground.

#include <QImage>
#include <QRgb>

namespace graph {

inline constexpr double kMinProjectorContrast = 4.5;

// A colour as it is shown on the projector (alpha ignored, the result
// opaque), standing out from black at least `minContrast` : 1.
[[nodiscard]] QRgb OnBlack(QRgb colour, double minContrast = kMinProjectorContrast);

// Every pixel of `image` mapped by OnBlack, as a Format_RGB32 image. A pixel
// that is not a colour of the default palette but a palette colour blended
// with the black ground (the soft edge of a letter) becomes the same blend
// of the mapped colour with the ground, so letters keep a clean edge.
[[nodiscard]] QImage ImageOnBlack(const QImage& image, double minContrast = kMinProjectorContrast);

}  // namespace graph
