#include "controls/custom_shape.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>

#include "geometry/rounding.h"

namespace controls {

namespace {

graph::ColorRef colorRefOf(QColor color) {
  return graph::rgbToColorRef(color.rgb() & 0xFFFFFFu);
}

int clampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int> MulDiv(int number, int numerator, int denominator) {
  return geometry::MulDiv(number, numerator, denominator);
}

QColor clBtnShadow() {
  return QGuiApplication::palette().color(QPalette::Active, QPalette::Dark);
}

// ---- Brush and pen -------------------------------------------------------------

void TBrush::setColor(QColor color) {
  if (color == color_ && style_ != graph::BrushStyle::Clear) return;
  color_ = color;
  if (style_ == graph::BrushStyle::Clear) style_ = graph::BrushStyle::Solid;
  changed();
}

void TBrush::setStyle(graph::BrushStyle style) {
  if (style == style_) return;
  style_ = style;
  if (style == graph::BrushStyle::Clear) color_ = Qt::white;
  changed();
}

void TBrush::Assign(const TBrush& other) {
  if (&other == this || (other.color_ == color_ && other.style_ == style_)) return;
  color_ = other.color_;
  style_ = other.style_;
  changed();
}

void TPen::setColor(QColor color) {
  if (color == color_) return;
  color_ = color;
  changed();
}

void TPen::setStyle(graph::PenStyle style) {
  if (style == style_) return;
  style_ = style;
  changed();
}

void TPen::setWidth(int width) {
  width = std::max(width, 0);
  if (width == width_) return;
  width_ = width;
  changed();
}

void TPen::setMode(graph::PenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  changed();
}

void TPen::Assign(const TPen& other) {
  if (&other == this || (other.color_ == color_ && other.style_ == style_ &&
                         other.width_ == width_ && other.mode_ == mode_))
    return;
  color_ = other.color_;
  style_ = other.style_;
  width_ = other.width_;
  mode_ = other.mode_;
  changed();
}

// ---- TCustomShape ----------------------------------------------------------------

TCustomShape::TCustomShape(QWidget* parent) : QWidget(parent), shadowColor_(clBtnShadow()) {
  resize(65, 65);
  brush_.OnChange = [this] { ShapeChanged(); };
  pen_.OnChange = [this] { ShapeChanged(); };
  // Moves without a button held reach the shape too (a drag that the mouse
  // did not capture goes on over it).
  setMouseTracking(true);
}

TCustomShape::~TCustomShape() {
  brush_.OnChange = nullptr;
  pen_.OnChange = nullptr;
}

void TCustomShape::setShadow(bool shadow) {
  if (shadow == shadow_) return;
  shadow_ = shadow;
  ShapeChanged();
}

void TCustomShape::setShadowOffset(std::uint32_t offset) {
  if (offset == shadowOffset_) return;
  shadowOffset_ = offset;
  ShapeChanged();
}

void TCustomShape::setShadowColor(QColor color) {
  if (color == shadowColor_) return;
  shadowColor_ = color;
  ShapeChanged();
}

void TCustomShape::ShapeChanged() {
  shown_ = QImage();
  update();
}

graph::Canvas& TCustomShape::Canvas() {
  Q_ASSERT(canvas_ != nullptr);
  return *canvas_;
}

QImage TCustomShape::paintPixels(graph::CanvasSink* sink) {
  graph::RasterCanvas raster(0, 0);
  // Every pixel the canvas stores gets an opaque alpha byte; what it does not
  // touch keeps alpha 0 and lets the parent show through.
  QImage& pixels = raster.image();
  pixels = QImage(std::max(width(), 0), std::max(height(), 0), QImage::Format_RGB32);
  if (!pixels.isNull())
    std::memset(pixels.bits(), 0, static_cast<std::size_t>(pixels.sizeInBytes()));
  graph::Canvas canvas(raster);
  canvas.setSink(sink);
  canvas_ = &canvas;
  try {
    Paint();
  } catch (const std::exception& e) {
    // A figure that cannot be drawn (a coordinate beyond any pixel) ends
    // this paint; what was drawn so far shows.
    qWarning("%s: painting stopped: %s", metaObject()->className(), e.what());
  }
  canvas_ = nullptr;
  // The canvas is done with its pixels: hand them over without a copy.
  return std::move(raster.image());
}

QImage TCustomShape::paintToImage(graph::CanvasSink* sink) {
  QImage result = paintPixels(sink);
  result.reinterpretAsFormat(QImage::Format_ARGB32);
  return result;
}

void TCustomShape::paintEvent(QPaintEvent* event) {
  if (shown_.isNull() || shown_.size() != size()) {
    // Shown as the ARGB32 image paintToImage gives (what the canvas blends
    // over untouched pixels, a text's edges say, is partly transparent),
    // premultiplied once here rather than at every blend.
    QImage pixels = paintPixels(nullptr);
    pixels.reinterpretAsFormat(QImage::Format_ARGB32);
    shown_ = std::move(pixels).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.drawImage(dirty.topLeft(), shown_, dirty);
}

void TCustomShape::resizeEvent(QResizeEvent* event) {
  shown_ = QImage();
  QWidget::resizeEvent(event);
}

void TCustomShape::Paint() {
  graph::Canvas& canvas = Canvas();
  // The canvas gets copies of the brush and the pen as they are.
  canvas.setBrushStyle(brush_.Style());
  if (brush_.Style() != graph::BrushStyle::Clear) canvas.setBrushColor(colorRefOf(brush_.Color()));
  canvas.setPenColor(colorRefOf(pen_.Color()));
  canvas.setPenStyle(pen_.Style());
  canvas.setPenWidth(pen_.Width());
  canvas.setPenMode(pen_.Mode());
  if (shadow_) PaintShadow();
  PaintShape();
}

void TCustomShape::PaintShadow() {
  Canvas().setBrushColor(colorRefOf(shadowColor_));
  Canvas().setPenColor(colorRefOf(shadowColor_));
}

void TCustomShape::PaintShape() {
  Canvas().setBrushColor(colorRefOf(brush_.Color()));
  Canvas().setPenColor(colorRefOf(pen_.Color()));
}

void TCustomShape::CircleAt(double cx, double cy, double r) {
  using geometry::RoundToInt;
  // A box no pixel coordinate can hold (a centre at an absurd distance) is
  // not drawn.
  for (const double edge : {cx - r, cy - r, cx + r, cy + r})
    if (!geometry::fitsInt(edge)) return;
  const int left = RoundToInt(cx - r);
  const int top = RoundToInt(cy - r);
  const int right = RoundToInt(cx + r);
  const int bottom = RoundToInt(cy + r);
  graph::Canvas& canvas = Canvas();
  const graph::BrushStyle style = canvas.brushStyle();
  const graph::ColorRef colour = canvas.brushColor();
  canvas.setBrushStyle(graph::BrushStyle::Clear);
  canvas.ellipse(left, top, right, bottom);
  canvas.setBrushStyle(style);
  if (style != graph::BrushStyle::Clear) canvas.setBrushColor(colour);
}

// ---- Mouse -------------------------------------------------------------------------

void TCustomShape::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void TCustomShape::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(buttons, shift, x, y);
}

void TCustomShape::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(button, shift, x, y);
}

void TCustomShape::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) captured_ = true;
  MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TCustomShape::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The toolkit keeps sending moves to the pressed widget whatever the
  // button; without a capture those outside the shape belong elsewhere.
  if (!captured_ && !rect().contains(at)) {
    event->ignore();
    return;
  }
  MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TCustomShape::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!captured_ && !rect().contains(at)) {
    event->ignore();
    return;
  }
  if (event->button() == Qt::LeftButton) captured_ = false;
  MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

// ---- TCustomPolyShape -------------------------------------------------------------

bool TCustomPolyShape::ScalePoints(std::span<graph::Point> dest, std::vector<graph::Point> src,
                                   int xScale, int yScale) {
  if (src.size() < dest.size()) return false;
  for (std::size_t i = 0; i < dest.size(); ++i) {
    const auto x = MulDiv(src[i].x, xScale, 100);
    const auto y = MulDiv(src[i].y, yScale, 100);
    if (!x || !y) return false;
    dest[i] = {*x, *y};
  }
  return true;
}

void TCustomPolyShape::OffsetPoints(std::span<graph::Point> points, int dx, int dy) {
  for (graph::Point& p : points) {
    p.x = clampToInt(std::int64_t{p.x} + dx);
    p.y = clampToInt(std::int64_t{p.y} + dy);
  }
}

}  // namespace controls
