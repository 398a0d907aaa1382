/*
 * Turns style settings and drawing calls into pixels on a raster canvas, and tells an optional
 * sink about them. The setters change only the kept style. Shape and text calls run realize()
 * first, which copies that style into the raster's device state, then draw, and where the sink is
 * told it gets that same state. The order matters: a call that skipped realize() would draw with
 * the settings of an earlier one. The font takes a separate path, resolved by the text routines
 * just before they use it.
 */
#include "graph/canvas.h"

#include <QFontDatabase>

#include "graph/canvas_sink.h"

#include <cstdlib>

namespace graph {

// The current position is not part of the device state, so it is read and set through the raster.
// The sink is not taken over.
void Canvas::copyStateFrom(const Canvas& other) {
  if (&other == this) return;
  style_ = other.style_;
  raster_.state = other.raster_.state;
  const Point at = other.raster_.penPosition();
  raster_.moveTo(at.x, at.y);
}

void Canvas::setBrushColor(ColorRef c) {
  style_.brushColor = c & 0xFFFFFFu;
  // Order matters to callers: a colour set after Clear makes the brush solid, while Clear set
  // after a colour loses that colour.
  if (style_.brushStyle == BrushStyle::Clear) style_.brushStyle = BrushStyle::Solid;
}

void Canvas::setBrushStyle(BrushStyle s) {
  style_.brushStyle = s;
  if (s == BrushStyle::Clear) style_.brushColor = 0xFFFFFF;
}

void Canvas::setFontName(const QString& name) {
  if (!name.isEmpty()) style_.fontName = name;
}

int pointsToPixels(int points) {
  const long long product = static_cast<long long>(points) * 96;
  // Division truncates towards zero, so half the divisor is added with the product's sign: 8
  // points give (768 + 36) / 72 = 11, and −8 give −11.
  const long long half = product >= 0 ? 36 : -36;
  return static_cast<int>((product + half) / 72);
}

QFont Canvas::resolvedFont() const {
  QFont font;
  if (style_.fontName.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0) {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    font.setFamily(style_.fontName);
  }
  // The sign of the size is dropped and 0 becomes 1, because Qt accepts only pixel sizes above
  // zero.
  font.setPixelSize(std::max(1, std::abs(pointsToPixels(style_.fontSize))));
  font.setBold(style_.bold);
  font.setItalic(style_.italic);
  font.setUnderline(style_.underline);
  // The hinting a screen of pixel ratio 1 gives (the system's slight
  // hinting), whatever the screen: the toolkit drops hinting on high-density
  // screens, and the canvas's letters would come out other pixels there.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

// Overwrites these fields before a drawing, so values put straight into the raster's state do not
// last. The font is not among them.
void Canvas::realize() {
  DeviceState& s = raster_.state;
  s.penColor = style_.penColor;
  s.penStyle = style_.penStyle;
  s.penWidth = style_.penWidth;
  s.rop2 = style_.penMode;
  s.brushColor = style_.brushColor;
  s.brushStyle = style_.brushStyle;
  if (style_.brushStyle == BrushStyle::Solid) {
    s.bkMode = BkMode::Opaque;
    s.bkColor = style_.brushColor;
  } else {
    // A hatch drawn on a background of its own colour would vanish; the
    // background is transparent anyway.
    s.bkMode = BkMode::Transparent;
    // The mask drops the high byte that the inversion sets: 0x0000FF gives 0xFFFF00.
    s.bkColor = ~style_.brushColor & 0xFFFFFFu;
  }
  s.textColor = style_.fontColor;
}

void Canvas::moveTo(int x, int y) { raster_.moveTo(x, y); }

void Canvas::lineTo(int x, int y) {
  realize();
  // Read before drawing, since the sink needs the line's start and the raster's position may move
  // with the line.
  const Point from = raster_.penPosition();
  raster_.lineTo(x, y);
  if (sink_ != nullptr) sink_->line(from, {x, y}, raster_.state);
}

void Canvas::polyline(std::span<const Point> points) {
  realize();
  raster_.polyline(points);
  if (sink_ != nullptr) sink_->polyline(points, raster_.state);
}

void Canvas::polygon(std::span<const Point> points) {
  realize();
  raster_.polygon(points);
  if (sink_ != nullptr) sink_->polygon(points, raster_.state);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  realize();
  raster_.ellipse(left, top, right, bottom);
  if (sink_ != nullptr) sink_->ellipse({left, top, right, bottom}, raster_.state);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
  realize();
  raster_.rectangle(left, top, right, bottom);
  if (sink_ != nullptr) sink_->rectangle({left, top, right, bottom}, raster_.state);
}

void Canvas::fillRect(const Rect& r) {
  realize();
  raster_.fillRect(r);
  if (sink_ != nullptr) sink_->fillRect(r, raster_.state);
}

void Canvas::textOut(int x, int y, const QString& text) {
  realize();
  raster_.state.font = resolvedFont();
  const QSize extent = raster_.textOut(x, y, text);
  if (sink_ != nullptr) sink_->text(x, y, text, extent, raster_.state);
}

// Does not test the sink: setPixel() and setPixels() in the header do so before calling.
void Canvas::tellPixel(int x, int y, ColorRef c) { sink_->pixel(x, y, c); }

void Canvas::textRect(const Rect& clip, int x, int y, const QString& text) {
  realize();
  raster_.state.font = resolvedFont();
  raster_.textRect(clip, x, y, text);
}

// Measuring needs the font but no pen or brush, so realize() is not run; the resolved font stays
// in the raster's state.
QSize Canvas::textExtent(const QString& text) {
  raster_.state.font = resolvedFont();
  return raster_.textExtent(text);
}

void Canvas::copyRect(const Rect& dest, const QImage& image, const Rect& source) {
  raster_.copyRect(dest, image, source, style_.copyMode);
  if (sink_ != nullptr) sink_->image(dest, image, source);
}

void Canvas::draw(int x, int y, const QImage& image) {
  // The sink gets this as a copy of the whole picture: 30 × 40 pixels at (10, 20) go to the box
  // {10, 20, 40, 60}.
  raster_.draw(x, y, image, style_.copyMode);
  if (sink_ != nullptr)
    sink_->image({x, y, x + image.width(), y + image.height()}, image,
                 {0, 0, image.width(), image.height()});
}

void Canvas::drawTransparent(int x, int y, const QImage& image, ColorRef transparent) {
  raster_.drawTransparent(x, y, image, transparent);
}

void Canvas::brushCopy(const Rect& dest, const QImage& image, const Rect& source,
                       ColorRef replaced) {
  realize();
  raster_.brushCopy(dest, image, source, replaced);
}

}  // namespace graph
