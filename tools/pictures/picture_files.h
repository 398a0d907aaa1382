#pragma once
// Writing the pictures in the formats the windows store them in.

#include <QImage>
#include <QString>

namespace pictures {

// The picture reduced to at most 256 colours (median cut, nearest colour,
// no dithering: line drawings keep clean edges). The result is Indexed8
// with a colour table of exactly 256 entries.
[[nodiscard]] QImage toPalette(const QImage& picture);

// An uncompressed 8-bit Windows bitmap with a 256-colour palette.
void writeBmp8(const QImage& indexed, const QString& path);
// An uncompressed 24-bit Windows bitmap.
void writeBmp24(const QImage& picture, const QString& path);
// A baseline JPEG with three components (YCbCr), no chroma subsampling.
void writeJpeg(const QImage& picture, const QString& path, int quality);
// A PNG with transparency.
void writePng(const QImage& picture, const QString& path);

}  // namespace pictures
