#include "graph/canvas.h"

#include <QFontDatabase>

#include <cstdlib>

namespace graph {

void Canvas::copyStateFrom(const Canvas& other) {
  if (&other == this) return;
  penColor_ = other.penColor_;
  penStyle_ = other.penStyle_;
  penMode_ = other.penMode_;
  penWidth_ = other.penWidth_;
  brushColor_ = other.brushColor_;
  brushStyle_ = other.brushStyle_;
  fontName_ = other.fontName_;
  fontSize_ = other.fontSize_;
  fontCharset_ = other.fontCharset_;
  fontColor_ = other.fontColor_;
  bold_ = other.bold_;
  italic_ = other.italic_;
  underline_ = other.underline_;
  copyMode_ = other.copyMode_;
  raster_.state = other.raster_.state;
  const Point at = other.raster_.penPosition();
  raster_.moveTo(at.x, at.y);
}

void Canvas::setBrushColor(ColorRef c) {
  brushColor_ = c & 0xFFFFFFu;
  if (brushStyle_ == BrushStyle::Clear) brushStyle_ = BrushStyle::Solid;
}

void Canvas::setBrushStyle(BrushStyle s) {
  brushStyle_ = s;
  if (s == BrushStyle::Clear) brushColor_ = 0xFFFFFF;
}

void Canvas::setFontName(const QString& name) {
  if (!name.isEmpty()) fontName_ = name;
}

int pointsToPixels(int points) {
  const long long product = static_cast<long long>(points) * 96;
  const long long half = product >= 0 ? 36 : -36;
  return static_cast<int>((product + half) / 72);
}

QFont Canvas::resolvedFont() const {
  QFont font;
  if (fontName_.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0) {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    font.setFamily(fontName_);
  }
  font.setPixelSize(std::max(1, std::abs(pointsToPixels(fontSize_))));
  font.setBold(bold_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  return font;
}

void Canvas::realize() {
  DeviceState& s = raster_.state;
  s.penColor = penColor_;
  s.penStyle = penStyle_;
  s.penWidth = penWidth_;
  s.rop2 = penMode_;
  s.brushColor = brushColor_;
  s.brushStyle = brushStyle_;
  if (brushStyle_ == BrushStyle::Solid) {
    s.bkMode = BkMode::Opaque;
    s.bkColor = brushColor_;
  } else {
    // A hatch drawn on a background of its own colour would vanish; the
    // background is transparent anyway.
    s.bkMode = BkMode::Transparent;
    s.bkColor = ~brushColor_ & 0xFFFFFFu;
  }
  s.textColor = fontColor_;
}

void Canvas::moveTo(int x, int y) { raster_.moveTo(x, y); }

void Canvas::lineTo(int x, int y) {
  realize();
  raster_.lineTo(x, y);
}

void Canvas::polyline(std::span<const Point> points) {
  realize();
  raster_.polyline(points);
}

void Canvas::polygon(std::span<const Point> points) {
  realize();
  raster_.polygon(points);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  realize();
  raster_.ellipse(left, top, right, bottom);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
  realize();
  raster_.rectangle(left, top, right, bottom);
}

void Canvas::fillRect(const Rect& r) {
  realize();
  raster_.fillRect(r);
}

void Canvas::textOut(int x, int y, const QString& text) {
  realize();
  raster_.state.font = resolvedFont();
  raster_.textOut(x, y, text);
}

void Canvas::textRect(const Rect& clip, int x, int y, const QString& text) {
  realize();
  raster_.state.font = resolvedFont();
  raster_.textRect(clip, x, y, text);
}

QSize Canvas::textExtent(const QString& text) {
  raster_.state.font = resolvedFont();
  return raster_.textExtent(text);
}

void Canvas::copyRect(const Rect& dest, const QImage& image, const Rect& source) {
  raster_.copyRect(dest, image, source, copyMode_);
}

void Canvas::draw(int x, int y, const QImage& image) { raster_.draw(x, y, image, copyMode_); }

void Canvas::drawTransparent(int x, int y, const QImage& image, ColorRef transparent) {
  raster_.drawTransparent(x, y, image, transparent);
}

void Canvas::brushCopy(const Rect& dest, const QImage& image, const Rect& source,
                       ColorRef replaced) {
  realize();
  raster_.brushCopy(dest, image, source, replaced);
}

}  // namespace graph
