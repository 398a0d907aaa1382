#pragma once
// Lightweight self-painting shapes with an optional drop shadow.
//
// TCustomShape holds the brush, the pen and the shadow settings and fixes
// the order of painting (shadow first, then the figure); TCustomPolyShape
// adds the conversion of a polygon given in percent of the drawable size
// into pixels. The figures are drawn with our raster canvas (graph/canvas.h)
// into an image of the shape's size whose untouched pixels stay transparent,
// so the parent shows through around the figure as it does around a
// windowless control. Colours here are ordinary RGB colours, not palette
// numbers.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "graph/canvas.h"

namespace controls {

// number · numerator / denominator with a 64-bit product, rounded to the
// nearest integer, halves away from zero (262.5 → 263, −262.5 → −263).
// Nothing when the denominator is 0 or the result does not fit an int.
[[nodiscard]] std::optional<int> MulDiv(int number, int numerator, int denominator);

// The system's button-shadow colour (the darker edge of a raised bevel).
[[nodiscard]] QColor clBtnShadow();

// A brush owned by a shape: colour and style, with a change notification.
// As with the canvas brush, giving a clear brush a colour makes it solid, and
// making it clear sets its colour to white.
class TBrush {
 public:
  TBrush() = default;
  // Copies the attributes, not the change notification.
  TBrush(const TBrush& other) : color_(other.color_), style_(other.style_) {}
  TBrush& operator=(const TBrush& other) {
    Assign(other);
    return *this;
  }

  [[nodiscard]] QColor Color() const { return color_; }
  void setColor(QColor color);
  [[nodiscard]] graph::BrushStyle Style() const { return style_; }
  void setStyle(graph::BrushStyle style);
  // Takes over the other brush's colour and style (one notification).
  void Assign(const TBrush& other);

  std::function<void()> OnChange;

 private:
  void changed() {
    if (OnChange) OnChange();
  }
  QColor color_ = Qt::white;
  graph::BrushStyle style_ = graph::BrushStyle::Solid;
};

// A pen owned by a shape: colour, style, width and mode, with a change
// notification. A width of 0 draws as thin as 1.
class TPen {
 public:
  TPen() = default;
  // Copies the attributes, not the change notification.
  TPen(const TPen& other)
      : color_(other.color_), style_(other.style_), width_(other.width_), mode_(other.mode_) {}
  TPen& operator=(const TPen& other) {
    Assign(other);
    return *this;
  }

  [[nodiscard]] QColor Color() const { return color_; }
  void setColor(QColor color);
  [[nodiscard]] graph::PenStyle Style() const { return style_; }
  void setStyle(graph::PenStyle style);
  [[nodiscard]] int Width() const { return width_; }
  // Negative widths are taken as 0.
  void setWidth(int width);
  [[nodiscard]] graph::PenMode Mode() const { return mode_; }
  void setMode(graph::PenMode mode);
  void Assign(const TPen& other);

  std::function<void()> OnChange;

 private:
  void changed() {
    if (OnChange) OnChange();
  }
  QColor color_ = Qt::black;
  graph::PenStyle style_ = graph::PenStyle::Solid;
  int width_ = 1;
  graph::PenMode mode_ = graph::PenMode::Copy;
};

class TCustomShape : public QWidget {
  Q_OBJECT
 public:
  // A new shape is 65 × 65 pixels with a white solid brush, a black pen of
  // width 1 and a 2-pixel shadow in the button-shadow colour.
  explicit TCustomShape(QWidget* parent = nullptr);
  ~TCustomShape() override;

  // The shape's own brush and pen: changing them repaints the shape.
  [[nodiscard]] TBrush& Brush() { return brush_; }
  [[nodiscard]] const TBrush& Brush() const { return brush_; }
  void setBrush(const TBrush& brush) { brush_.Assign(brush); }
  [[nodiscard]] TPen& Pen() { return pen_; }
  [[nodiscard]] const TPen& Pen() const { return pen_; }
  void setPen(const TPen& pen) { pen_.Assign(pen); }

  // Each repaints only when the value actually changes.
  [[nodiscard]] bool Shadow() const { return shadow_; }
  void setShadow(bool shadow);
  [[nodiscard]] std::uint32_t ShadowOffset() const { return shadowOffset_; }
  void setShadowOffset(std::uint32_t offset);
  [[nodiscard]] QColor ShadowColor() const { return shadowColor_; }
  void setShadowColor(QColor color);

  // Kept for the window description; nothing consults it.
  [[nodiscard]] bool Dragable() const { return dragable_; }
  void setDragable(bool dragable) { dragable_ = dragable; }

  // Mouse events, in the shape's client pixels.
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
  std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;

  // The shape as it paints itself: an image of its size, transparent where
  // nothing was drawn, painted afresh.
  [[nodiscard]] QImage paintToImage(graph::CanvasSink* sink = nullptr);
  // Paints the control as it paints on screen, telling `sink` every drawing
  // (the vectors of the figure).
  void paintVectors(graph::CanvasSink& sink) { (void)paintToImage(&sink); }

 protected:
  // Paint order: the brush and the pen go to the canvas, then the shadow (if
  // any), then the figure.
  virtual void Paint();
  // Base versions set the canvas brush and pen colours (to the shadow colour,
  // or to the brush's and the pen's colour); a clear canvas brush becomes
  // solid, so shadow and figure are always filled. Subclasses call them first
  // and then draw.
  virtual void PaintShadow();
  virtual void PaintShape();

  // The per-control mouse notifications; the base versions raise the events.
  virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  // The canvas of the paint in progress.
  [[nodiscard]] graph::Canvas& Canvas();
  // The outline of the circle of centre (cx, cy) and radius r with the
  // current pen, inside the box from (Round(cx − r), Round(cy − r)) to
  // (Round(cx + r), Round(cy + r)); the interior and the brush are left
  // alone. Nothing is drawn when the box lies beyond the int range.
  void CircleAt(double cx, double cy, double r);
  // Asks for a repaint with the figure painted anew. Every change to what
  // Paint() draws must come through here: the screen is painted from the
  // last figure until then.
  void ShapeChanged();

  // True while a mouse button is held down on the shape (subclasses keep it).
  bool Dragging = false;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TBrush brush_;
  TPen pen_;
  bool shadow_ = true;
  std::uint32_t shadowOffset_ = 2;
  QColor shadowColor_;
  bool dragable_ = false;
  // Only a left press captures the mouse; while it is not captured, events
  // outside the shape are not the shape's.
  bool captured_ = false;
  graph::Canvas* canvas_ = nullptr;
  // The figure as the screen shows it (premultiplied, ready to blend), kept
  // from one paint to the next until the shape changes or is resized; null
  // when it must be painted anew.
  QImage shown_;

  // paintToImage's pixels as the canvas stored them (Format_RGB32 bits,
  // alpha 0 where nothing was drawn).
  [[nodiscard]] QImage paintPixels(graph::CanvasSink* sink);
};

class TCustomPolyShape : public TCustomShape {
  Q_OBJECT
 public:
  using TCustomShape::TCustomShape;

 protected:
  // dest[i] = (MulDiv(src[i].x, xScale, 100), MulDiv(src[i].y, yScale, 100))
  // for every point of dest; src (a copy, so it may be the same points) must
  // hold at least as many. False when a point cannot be scaled (too few
  // source points, a result beyond the int range); callers then draw
  // nothing more.
  virtual bool ScalePoints(std::span<graph::Point> dest, std::vector<graph::Point> src, int xScale,
                           int yScale);
  // Moves every point by (dx, dy), in place; coordinates stop at the ends of
  // the int range.
  virtual void OffsetPoints(std::span<graph::Point> points, int dx, int dy);
};

}  // namespace controls
