/*
 * Turns canvas drawing calls into QPainter calls, with outlines running through pixel centres and
 * plain fills covering whole pixels. Single pixels are not painted as they come: they wait in a
 * hash keyed by position until flush() joins them into strokes. The other drawing methods call
 * flush() first, even when they then find nothing to draw, so that waiting pixels end up beneath
 * whatever is drawn after them. The destructor flushes what is left, so the painter must still be
 * usable when the sink is destroyed.
 */
#include "graph/vector_sink.h"

#include <QPainterPath>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace graph {

namespace {

Qt::PenStyle penStyleOf(PenStyle s) {
  switch (s) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Clear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle brushStyleOf(BrushStyle s) {
  switch (s) {
    case BrushStyle::Clear: return Qt::NoBrush;
    case BrushStyle::Horizontal: return Qt::HorPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::FDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

// A pixel's centre.
QPointF centre(Point p) { return {p.x + 0.5, p.y + 0.5}; }

QPolygonF centres(std::span<const Point> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point p : points) polygon << centre(p);
  return polygon;
}

}  // namespace

VectorSink::VectorSink(QPainter& painter, QRect area, ColourMap colours, ColourMap textColours)
    : painter_(painter),
      area_(area),
      colours_(std::move(colours)),
      textColours_(std::move(textColours)) {}

VectorSink::~VectorSink() { flush(); }

QColor VectorSink::colour(ColorRef c) const {
  if (colours_) return colours_(c);
  return QColor::fromRgb(colorRefToRgb(c));
}

QPen VectorSink::pen(const DeviceState& state) const {
  if (state.penStyle == PenStyle::Clear || state.rop2 == PenMode::Nop) return Qt::NoPen;
  ColorRef c = state.penColor;
  // The Black and White modes override the state's colour before the colour map is applied, so a
  // mapped sink may paint them as something else.
  if (state.rop2 == PenMode::Black) c = 0x000000;
  if (state.rop2 == PenMode::White) c = 0xFFFFFF;
  // A width of 0 is raised to 1, since Qt takes a zero-width pen as cosmetic, one device pixel
  // wide at any scale.
  return QPen(colour(c), std::max(1, state.penWidth), penStyleOf(state.penStyle), Qt::FlatCap,
              Qt::MiterJoin);
}

QBrush VectorSink::brush(const DeviceState& state) const {
  if (state.brushStyle == BrushStyle::Clear) return Qt::NoBrush;
  return QBrush(colour(state.brushColor), brushStyleOf(state.brushStyle));
}

void VectorSink::flush() {
  if (pixels_.isEmpty()) return;
  // Row runs of one colour: (y, x) sorted, consecutive x joined.
  std::map<ColorRef, std::vector<std::pair<int, int>>> byColour;
  for (auto it = pixels_.cbegin(); it != pixels_.cend(); ++it) {
    // Undoes the packing in pixel(): the row is in the high 32 bits, and the cast to int brings a
    // negative coordinate back.
    const int y = static_cast<int>(it.key() >> 32);
    const int x = static_cast<int>(it.key() & 0xFFFFFFFFu);
    byColour[it.value()].emplace_back(y, x);
  }
  pixels_.clear();
  painter_.save();
  painter_.setBrush(Qt::NoBrush);
  for (auto& [c, points] : byColour) {
    // The hash yields pixels in no useful order, and the run search below needs neighbours side by
    // side.
    std::sort(points.begin(), points.end());
    // Each run a stroke one pixel wide along the middle of its row: two
    // points a run in the file, where a filled square would take five.
    QPainterPath path;
    // For example, x = 3, 4 and 6 on row 5 give two runs: a stroke from 3 to 5 and another from 6
    // to 7, both at y = 5.5.
    for (std::size_t i = 0; i < points.size();) {
      std::size_t j = i + 1;
      while (j < points.size() && points[j].first == points[i].first &&
             points[j].second == points[j - 1].second + 1)
        ++j;
      const qreal y = points[i].first + 0.5;
      path.moveTo(points[i].second, y);
      path.lineTo(points[i].second + static_cast<qreal>(j - i), y);
      i = j;
    }
    // The flat cap ends a stroke exactly at the pixel's edge; a square cap would lengthen each run
    // by half a pixel at both ends.
    painter_.strokePath(path, QPen(colour(c), 1, Qt::SolidLine, Qt::FlatCap));
  }
  painter_.restore();
}

void VectorSink::line(Point from, Point to, const DeviceState& state) {
  flush();
  if (from == to) return;
  painter_.setPen(pen(state));
  painter_.drawLine(QLineF(centre(from), centre(to)));
}

void VectorSink::polyline(std::span<const Point> points, const DeviceState& state) {
  flush();
  if (points.size() < 2) return;
  painter_.setPen(pen(state));
  painter_.drawPolyline(centres(points));
}

void VectorSink::polygon(std::span<const Point> points, const DeviceState& state) {
  flush();
  if (points.size() < 2) return;
  painter_.setPen(pen(state));
  painter_.setBrush(brush(state));
  painter_.drawPolygon(centres(points), state.polyFillMode == PolyFillMode::Winding ? Qt::WindingFill
                                                                            : Qt::OddEvenFill);
}

void VectorSink::ellipse(const Rect& box, const DeviceState& state) {
  flush();
  // The outline is one less than the box in each direction, so a box one pixel wide would leave an
  // ellipse of no width.
  if (box.right - box.left < 2 || box.bottom - box.top < 2) return;
  painter_.setPen(pen(state));
  painter_.setBrush(brush(state));
  // Through the centres of the box's outer pixels.
  painter_.drawEllipse(QRectF(box.left + 0.5, box.top + 0.5, box.right - box.left - 1.0,
                              box.bottom - box.top - 1.0));
}

void VectorSink::rectangle(const Rect& box, const DeviceState& state) {
  flush();
  // Unlike an ellipse, a box one pixel wide is kept: it becomes a rectangle of zero width along
  // the middle of that pixel.
  if (box.right - box.left < 1 || box.bottom - box.top < 1) return;
  painter_.setPen(pen(state));
  painter_.setBrush(brush(state));
  painter_.drawRect(QRectF(box.left + 0.5, box.top + 0.5, box.right - box.left - 1.0,
                           box.bottom - box.top - 1.0));
}

void VectorSink::fillRect(const Rect& r, const DeviceState& state) {
  flush();
  if (r.right <= r.left || r.bottom <= r.top || state.brushStyle == BrushStyle::Clear) return;
  // Only what can show: a clear of the whole area is one rectangle of it.
  const QRectF shown = QRectF(r.left, r.top, static_cast<double>(r.right) - r.left,
                              static_cast<double>(r.bottom) - r.top)
                           .intersected(QRectF(area_));
  // The subtractions above are done in double, so a box with huge opposite coordinates cannot
  // overflow int before it is cut to the area.
  if (shown.isEmpty()) return;
  painter_.fillRect(shown, brush(state));
}

void VectorSink::text(int x, int y, const QString& text, QSize extent, const DeviceState& state) {
  flush();
  if (state.bkMode == BkMode::Opaque && !extent.isEmpty())
    painter_.fillRect(QRect(QPoint(x, y), extent), colour(state.bkColor));
  if (text.isEmpty()) return;
  painter_.setFont(state.font);
  painter_.setPen(textColours_ ? textColours_(state.textColor) : colour(state.textColor));
  const QFontMetricsF metrics(state.font);
  // The canvas gives the top of the text, while drawText at a point wants the baseline, one ascent
  // lower.
  painter_.drawText(QPointF(x, y + metrics.ascent()), text);
}

void VectorSink::pixel(int x, int y, ColorRef colour) {
  if (!area_.contains(x, y)) return;
  // Each coordinate goes through quint32 first, or a negative x would be sign-extended over the
  // row's half of the key. Dropping the colour's top byte lets equal RGB values share one path.
  pixels_.insert((static_cast<quint64>(static_cast<quint32>(y)) << 32) | static_cast<quint32>(x),
                 colour & 0xFFFFFFu);
}

void VectorSink::image(const Rect& dest, const QImage& image, const Rect& source) {
  flush();
  painter_.drawImage(QRectF(dest.left, dest.top, dest.width(), dest.height()), image,
                     QRectF(source.left, source.top, source.width(), source.height()));
}

}  // namespace graph
