// The application's icon, in the drawing area's style: on a black rounded
// square, an ellipse drawn as the envelope of its tangents (the lesson that
// shows the method best), its two foci and the yellow construction point.
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

#include "tools/pictures/drawings.h"

namespace pictures {

namespace {

// The drawing on a square of side 1 (scaled by the painter).
void paintIcon(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0));
  p.drawRoundedRect(QRectF(0.02, 0.02, 0.96, 0.96), 0.16, 0.16);
  const double cx = 0.5, cy = 0.5, a = 0.36, b = 0.24;
  const double c = std::sqrt(a * a - b * b);
  // The tangents: for each point of the ellipse, a segment of its tangent.
  QPen tangent(QColor(0xFC, 0x54, 0x54), 0.012);
  tangent.setCapStyle(Qt::RoundCap);
  p.setPen(tangent);
  constexpr int kTangents = 24;
  for (int k = 0; k < kTangents; ++k) {
    const double t = 2 * M_PI * k / kTangents;
    const double x = cx + a * std::cos(t), y = cy + b * std::sin(t);
    double dx = -a * std::sin(t), dy = b * std::cos(t);
    const double n = std::hypot(dx, dy);
    dx /= n;
    dy /= n;
    const double half = 0.2;
    p.drawLine(QPointF(x - half * dx, y - half * dy), QPointF(x + half * dx, y + half * dy));
  }
  // The ellipse the tangents wrap, in white.
  p.setPen(QPen(QColor(0xFC, 0xFC, 0xFC), 0.02));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(cx, cy), a, b);
  // The foci and the construction point.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x54, 0xFC, 0xFC));
  p.drawEllipse(QPointF(cx - c, cy), 0.035, 0.035);
  p.drawEllipse(QPointF(cx + c, cy), 0.035, 0.035);
  p.setBrush(QColor(0xFC, 0xFC, 0x54));
  p.drawEllipse(QPointF(cx + a * std::cos(0.9), cy - b * std::sin(0.9)), 0.045, 0.045);
}

}  // namespace

QImage drawAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(size, size);
  paintIcon(p);
  return image;
}

QByteArray drawAppIconSvg() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRect(0, 0, 256, 256));
  svg.setTitle(QStringLiteral("Korvela"));
  {
    QPainter p(&svg);
    p.scale(256, 256);
    paintIcon(p);
  }
  return bytes;
}

}  // namespace pictures
