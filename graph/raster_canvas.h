#pragma once
// A raster canvas with exact pixel rules: lines without their end pixel,
// ellipses inside their half-open box, fills without right column and bottom
// row, the sixteen pen modes, styled pens, hatched brushes with a brush
// origin, and pixel copies.
//
// The state here is the raw drawing state (pen, brush, background mode and
// colour, pen mode, polygon fill mode, brush origin, font). The friendlier
// pen/brush/font rules of the drawing layer's canvas (a clear brush means a
// transparent background, and so on) live one level up, in canvas.h.
//
// Colours are 0x00BBGGRR values; they are converted to QRgb only where a pixel
// is stored. Everything is clipped to the image, and no primitive costs more
// than the pixels it can touch plus a walk proportional to its size.

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "graph/round_half_even.h"

namespace graph {

namespace raster {
struct Surface;
}

using ColorRef = std::uint32_t;  // 0x00BBGGRR

[[nodiscard]] constexpr ColorRef rgbToColorRef(std::uint32_t rrggbb) {
  return ((rrggbb & 0xFFu) << 16) | (rrggbb & 0xFF00u) | ((rrggbb >> 16) & 0xFFu);
}
[[nodiscard]] constexpr std::uint32_t colorRefToRgb(ColorRef c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
// The pixel the canvas stores for a colour (opaque, Format_RGB32).
[[nodiscard]] constexpr std::uint32_t storedPixel(ColorRef c) {
  return 0xFF000000u | colorRefToRgb(c & 0xFFFFFFu);
}

// In the order of the drawing layer's line-style numbers.
enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
// The sixteen ways a pen pixel P combines with the pixel D under it, from
// Black (0) and White (1) to NotXor (NOT (P XOR D)); Copy paints P.
enum class PenMode : std::uint8_t {
  Black, White, Nop, Not, Copy, NotCopy, MergePenNot, MaskPenNot,
  MergeNotPen, MaskNotPen, Merge, NotMerge, Mask, NotMask, Xor, NotXor
};
enum class BrushStyle : std::uint8_t {
  Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross
};
enum class BkMode : std::uint8_t { Transparent, Opaque };
enum class PolyFillMode : std::uint8_t { Alternate, Winding };
// Block-transfer modes: the source as it is, inverted, ANDed with the
// destination, ORed with it.
enum class CopyMode : std::uint8_t { Copy, InvertedCopy, And, Or };

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// A dot in each column x of [first, last], in the row nearest to the line
// y = (x − cx) · slope + cy. Every such row lies within the int range: the
// line's rows at `first` and `last` bound all the others.
struct PixelRun {
  int first = 0;
  int last = -1;
  double cx = 0;
  double cy = 0;
  double slope = 0;
  // The line's height at column x, and the row of that column's dot.
  [[nodiscard]] double y(int x) const { return (x - cx) * slope + cy; }
  [[nodiscard]] int row(int x) const { return static_cast<int>(roundHalfEven(y(x))); }
  [[nodiscard]] std::size_t size() const {
    return last < first ? 0 : static_cast<std::size_t>(last) - first + 1;
  }
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  [[nodiscard]] constexpr int width() const { return right - left; }
  [[nodiscard]] constexpr int height() const { return bottom - top; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

// The raw drawing state. A new canvas starts with a black solid 1-pixel pen,
// a white solid brush, an opaque background in white, the Copy pen mode,
// alternate filling and the brush origin at (0, 0).
struct DeviceState {
  ColorRef penColor = 0x000000;
  PenStyle penStyle = PenStyle::Solid;  // Clear: no pen at all
  int penWidth = 1;
  PenMode rop2 = PenMode::Copy;
  ColorRef brushColor = 0xFFFFFF;
  BrushStyle brushStyle = BrushStyle::Solid;  // Clear acts as NULL_BRUSH
  BkMode bkMode = BkMode::Opaque;
  ColorRef bkColor = 0xFFFFFF;
  ColorRef textColor = 0x000000;
  PolyFillMode polyFillMode = PolyFillMode::Alternate;
  Point brushOrigin{};
  QFont font;  // pixel-sized; see canvas.h for how point sizes map
};

class RasterCanvas {
 public:
  // A canvas over a new width × height image, cleared to black.
  RasterCanvas(int width, int height);
  // A copy shares the pixels until either writes: both forget their
  // pointers to them.
  RasterCanvas(const RasterCanvas& other)
      : state(other.state), image_(other.image()), position_(other.position_) {}
  RasterCanvas& operator=(const RasterCanvas& other);

  [[nodiscard]] int width() const { return image_.width(); }
  [[nodiscard]] int height() const { return image_.height(); }
  // Format_RGB32. Callers may read it and blit it; writes should go through
  // the canvas so that the rules hold. (Handing the image out forgets the
  // canvas's pointer to its pixels: the caller may share or replace them.)
  [[nodiscard]] const QImage& image() const {
    pixels_ = nullptr;
    return image_;
  }
  [[nodiscard]] QImage& image() {
    pixels_ = nullptr;
    return image_;
  }

  DeviceState state;

  // Current position, as MoveToEx leaves it and LineTo advances it.
  [[nodiscard]] Point penPosition() const { return position_; }
  void moveTo(int x, int y);
  // Line from the current position to (x, y), without its end pixel; the
  // dash pattern restarts at every call. Moves the current position.
  void lineTo(int x, int y);
  // One connected polyline: the dash pattern carries on across vertices.
  void polyline(std::span<const Point> points);
  // Filled with the brush by the fill rule, then outlined with the pen
  // (closing edge added).
  void polygon(std::span<const Point> points);
  void ellipse(int left, int top, int right, int bottom);
  void rectangle(int left, int top, int right, int bottom);
  // Fills [left, right) × [top, bottom) with the brush; ignores the pen mode.
  void fillRect(const Rect& r);

  // SetPixel: stores exactly the colour given. Off the image it does nothing.
  // Inline, through a pointer to the pixels kept between calls: a family of
  // tangents is tens of thousands of single pixels.
  void setPixel(int x, int y, ColorRef colour) {
    if (pixels_ == nullptr) keepPixels();
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(pixelsWidth_) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(pixelsHeight_))
      return;
    pixels_[static_cast<qsizetype>(y) * pixelsStride_ + x] = storedPixel(colour);
  }
  // Single pixels of one colour, in order; those off the image are left out.
  void setPixels(std::span<const Point> points, ColorRef colour) {
    if (pixels_ == nullptr) keepPixels();
    QRgb* const pixels = pixels_;
    const qsizetype stride = pixelsStride_;
    const auto width = static_cast<unsigned>(pixelsWidth_);
    const auto height = static_cast<unsigned>(pixelsHeight_);
    const QRgb stored = storedPixel(colour);
    for (const Point p : points)
      if (static_cast<unsigned>(p.x) < width && static_cast<unsigned>(p.y) < height)
        pixels[static_cast<qsizetype>(p.y) * stride + p.x] = stored;
  }
  // The dots of `run` in one colour, as setPixel would store each in turn;
  // only the columns whose dot can land on the image are worked out.
  void setPixelRun(const PixelRun& run, ColorRef colour);
  // The pixel's colour, or nothing off the image.
  [[nodiscard]] std::optional<ColorRef> pixel(int x, int y) const;

  // Text with its cell's top-left corner at (x, y) in state.font and
  // state.textColor; in opaque background mode the cell
  // [x, x + extent.width) × [y, y + extent.height) is filled with bkColor
  // first. Returns the extent.
  QSize textOut(int x, int y, const QString& text);
  [[nodiscard]] QSize textExtent(const QString& text) const;
  // Like textOut, but everything (cell fill included) is clipped to `clip`.
  void textRect(const Rect& clip, int x, int y, const QString& text);

  // Block transfers from an image (any format; converted as needed) to this
  // canvas. `source` is a rectangle of `image`; when the sizes differ the
  // source is stretched by nearest neighbour. Parts outside either image are
  // skipped.
  void copyRect(const Rect& dest, const QImage& image, const Rect& source, CopyMode mode);
  // The whole image at (x, y), same size.
  void draw(int x, int y, const QImage& image, CopyMode mode = CopyMode::Copy);
  // The whole image at (x, y), leaving out every pixel of `transparent`
  // colour (as a transparent bitmap draws).
  void drawTransparent(int x, int y, const QImage& image, ColorRef transparent);
  // Copies `source` of `image` to `dest`, painting the pixels of colour
  // `replaced` with the current brush instead (the brush's hatch aligned to
  // the brush origin).
  void brushCopy(const Rect& dest, const QImage& image, const Rect& source, ColorRef replaced);

 private:
  // Takes the pointer to the pixels (detaching them from any sharer first)
  // and their size.
  void keepPixels();
  // The pixels kept between calls, as the drawing routines walk them.
  [[nodiscard]] raster::Surface surface();

  QImage image_;
  Point position_{};
  // The pixels, their row stride in pixels and the image's size, valid until
  // the image is handed out.
  mutable QRgb* pixels_ = nullptr;
  qsizetype pixelsStride_ = 0;
  int pixelsWidth_ = 0;
  int pixelsHeight_ = 0;
};

}  // namespace graph
