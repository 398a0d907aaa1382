// Text: the glyphs drawn by QPainter onto the canvas's image, over a cell
// filled with the background colour in opaque background mode.
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <algorithm>

#include "graph/raster_canvas.h"
#include "graph/raster_canvas_internal.h"

namespace graph {
namespace raster {
namespace {

// Fills the text cell with the background colour and draws the glyphs, all
// within `clip` (image coordinates, already inside the image).
void drawText(QImage& image, const DeviceState& st, i64 x, i64 y, const QString& text,
              const QRect& clip) {
  if (clip.isEmpty()) return;
  const QFontMetrics metrics(st.font, &image);
  const i64 cx = metrics.horizontalAdvance(text);
  const i64 cy = metrics.height();
  Surface s(image);
  if (st.bkMode == BkMode::Opaque) {
    const i64 l = std::max<i64>(x, clip.left());
    const i64 r = std::min<i64>(x + cx, i64{clip.right()} + 1);
    const i64 t = std::max<i64>(y, clip.top());
    const i64 b = std::min<i64>(y + cy, i64{clip.bottom()} + 1);
    paintBox(s, l, t, r, b, solidBrush(pixelOf(st.bkColor)), PenMode::Copy);
  }
  if (text.isEmpty()) return;
  // Glyphs may overhang their cell a little; far outside, skip them.
  const i64 margin = cy + 8;
  if (x + cx + margin < clip.left() || x - margin > clip.right() || y + cy + margin < clip.top() ||
      y - margin > clip.bottom())
    return;
  QPainter painter(&image);
  painter.setClipRect(clip);
  painter.setFont(st.font);
  painter.setPen(QColor::fromRgb(pixelOf(st.textColor)));
  painter.drawText(QPoint(static_cast<int>(x), static_cast<int>(y + metrics.ascent())), text);
}

}  // namespace
}  // namespace raster

using namespace raster;

QSize RasterCanvas::textExtent(const QString& text) const {
  const QFontMetrics metrics(state.font, &image_);
  return {metrics.horizontalAdvance(text), metrics.height()};
}

QSize RasterCanvas::textOut(int x, int y, const QString& text) {
  drawText(image_, state, x, y, text, image_.rect());
  return textExtent(text);
}

void RasterCanvas::textRect(const Rect& clip, int x, int y, const QString& text) {
  const i64 l = std::max<i64>(std::min(clip.left, clip.right), 0);
  const i64 r = std::min<i64>(std::max(clip.left, clip.right), image_.width());
  const i64 t = std::max<i64>(std::min(clip.top, clip.bottom), 0);
  const i64 b = std::min<i64>(std::max(clip.top, clip.bottom), image_.height());
  if (l >= r || t >= b) return;
  drawText(image_, state, x, y, text,
           QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                 static_cast<int>(b - t)));
}

}  // namespace graph
