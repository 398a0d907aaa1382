#pragma once
// The canvas the drawing layer and the controls draw on: a pen, a brush and
// a font whose settings act on each other, over a RasterCanvas.
//
// What differs from the raw raster canvas:
// - setting the brush colour turns a clear brush into a solid one;
// - setting the brush style to clear sets the brush colour to white;
// - a solid brush means an opaque background in the brush colour (a dashed
//   pen's gaps and a text cell are painted with it); any other brush means a
//   transparent background, so gaps and text cells leave the pixels alone;
// - an empty face name leaves the face as it was;
// - font sizes are points at 96 dots per inch.

#include <QString>

#include "graph/raster_canvas.h"

namespace graph {

class CanvasSink;

class Canvas {
 public:
  explicit Canvas(RasterCanvas& raster) : raster_(raster) {}

  [[nodiscard]] RasterCanvas& raster() { return raster_; }
  // Takes over another canvas's pen, brush, font, copy mode and current
  // position (not its pixels): the same calls then draw the same picture.
  void copyStateFrom(const Canvas& other);
  [[nodiscard]] const RasterCanvas& raster() const { return raster_; }
  [[nodiscard]] int width() const { return raster_.width(); }
  [[nodiscard]] int height() const { return raster_.height(); }

  // Pen.
  [[nodiscard]] ColorRef penColor() const { return style_.penColor; }
  void setPenColor(ColorRef c) { style_.penColor = c & 0xFFFFFFu; }
  [[nodiscard]] PenStyle penStyle() const { return style_.penStyle; }
  void setPenStyle(PenStyle s) { style_.penStyle = s; }
  [[nodiscard]] PenMode penMode() const { return style_.penMode; }
  void setPenMode(PenMode m) { style_.penMode = m; }
  [[nodiscard]] int penWidth() const { return style_.penWidth; }
  void setPenWidth(int w) { style_.penWidth = w; }

  // Brush.
  [[nodiscard]] ColorRef brushColor() const { return style_.brushColor; }
  void setBrushColor(ColorRef c);
  [[nodiscard]] BrushStyle brushStyle() const { return style_.brushStyle; }
  void setBrushStyle(BrushStyle s);

  // Font.
  [[nodiscard]] const QString& fontName() const { return style_.fontName; }
  void setFontName(const QString& name);
  [[nodiscard]] int fontSize() const { return style_.fontSize; }  // points
  void setFontSize(int points) { style_.fontSize = points; }
  [[nodiscard]] int fontCharset() const { return style_.fontCharset; }
  void setFontCharset(int charset) { style_.fontCharset = charset; }
  [[nodiscard]] ColorRef fontColor() const { return style_.fontColor; }
  void setFontColor(ColorRef c) { style_.fontColor = c & 0xFFFFFFu; }
  void setFontBold(bool on) { style_.bold = on; }
  void setFontItalic(bool on) { style_.italic = on; }
  void setFontUnderline(bool on) { style_.underline = on; }
  // The font as the raster canvas gets it: the face resolved ("Default" is
  // the platform's default face) and the size in pixels.
  [[nodiscard]] QFont resolvedFont() const;

  // Tells `sink` (nullptr: none) every drawing from now on, as it draws it.
  void setSink(CanvasSink* sink) { sink_ = sink; }
  [[nodiscard]] CanvasSink* sink() const { return sink_; }

  // Copy mode of copyRect and draw.
  [[nodiscard]] CopyMode copyMode() const { return style_.copyMode; }
  void setCopyMode(CopyMode m) { style_.copyMode = m; }

  // Drawing.
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  void polyline(std::span<const Point> points);
  void polygon(std::span<const Point> points);
  void ellipse(int left, int top, int right, int bottom);
  void rectangle(int left, int top, int right, int bottom);
  void fillRect(const Rect& r);
  void textOut(int x, int y, const QString& text);
  void textRect(const Rect& clip, int x, int y, const QString& text);
  [[nodiscard]] QSize textExtent(const QString& text);
  [[nodiscard]] std::optional<ColorRef> pixel(int x, int y) const { return raster_.pixel(x, y); }
  void setPixel(int x, int y, ColorRef c) {
    raster_.setPixel(x, y, c);
    if (sink_ != nullptr) tellPixel(x, y, c);
  }
  void setPixels(std::span<const Point> points, ColorRef c) {
    raster_.setPixels(points, c);
    if (sink_ != nullptr)
      for (const Point p : points) tellPixel(p.x, p.y, c);
  }
  void setPixelRun(const PixelRun& run, ColorRef c) {
    if (sink_ == nullptr) {
      raster_.setPixelRun(run, c);
      return;
    }
    // The sink is told every dot, those off the canvas too.
    for (int x = run.first; x <= run.last; ++x) setPixel(x, run.row(x), c);
  }
  void copyRect(const Rect& dest, const QImage& image, const Rect& source);
  void draw(int x, int y, const QImage& image);
  void drawTransparent(int x, int y, const QImage& image, ColorRef transparent);
  void brushCopy(const Rect& dest, const QImage& image, const Rect& source, ColorRef replaced);

 private:
  // Hands the pen, brush, background and font to the raster canvas.
  void realize();
  void tellPixel(int x, int y, ColorRef c);

  // What the canvas keeps between calls: pen, brush, font, copy mode.
  struct Style {
    ColorRef penColor = 0x000000;
    PenStyle penStyle = PenStyle::Solid;
    PenMode penMode = PenMode::Copy;
    int penWidth = 1;
    ColorRef brushColor = 0xFFFFFF;
    BrushStyle brushStyle = BrushStyle::Solid;
    QString fontName = QStringLiteral("MS Sans Serif");
    int fontSize = 8;
    int fontCharset = 1;
    ColorRef fontColor = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    CopyMode copyMode = CopyMode::Copy;
  };

  RasterCanvas& raster_;
  Style style_;
  CanvasSink* sink_ = nullptr;
};

// Pixel height of a font of `points` points at 96 dots per inch, rounded
// halves away from zero.
[[nodiscard]] int pointsToPixels(int points);

}  // namespace graph
