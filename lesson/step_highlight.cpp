// The step's highlight painted over its frame: the step's new drawing again,
// thicker and in the highlight's colour (on paper in a band of clear paper),
// a ring around each point it marks, the labels shown ahead, and what
// the highlight would cover of the labels and marked points painted again
// above it.
#include "lesson/step_highlight.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "graph/projector_colours.h"
#include "graph/white_ground.h"
#include "lesson/step_shapes.h"

namespace lesson {

using namespace step_shapes;

namespace {

using Shape = StepHighlights::Shapes::Shape;
using Dot = StepHighlights::Shapes::Dot;

// On paper, the highlight's line stands in a band of clear paper this much
// wider than the line, the figure under it left out: printed in grey, where
// its colour is a grey like any other line's, the step's part is a dark
// line set apart from what it crosses, and the figure's own lines are thin
// and run on.
constexpr double kBandWidening = 5.0;
constexpr double kFamilyBandWidening = 2.0;
// The dark edge that keeps a label or a marked point readable above the
// highlight.
constexpr double kHaloWidth = 4.0;

// Under the figure: the step draws nothing with these data (a circle of
// radius 0, a construction with no solution), and what it would draw.
void paintNothingDrawn(QPainter& painter, const QColor& colour, const QString& caption) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(14);
  font.setBold(true);
  QFont quoted = font;
  quoted.setBold(false);
  quoted.setItalic(true);
  const QString note = QStringLiteral("Con estos datos, este paso no traza nada");
  const QString what = caption.trimmed().isEmpty() ? QString() : QStringLiteral("«%1»").arg(caption.trimmed());
  constexpr double kWidth = 480;
  const QRectF room(0, 0, kWidth, 400);
  const QRectF noteBox = QFontMetricsF(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, note);
  const QRectF whatBox = what.isEmpty() ? QRectF()
                                        : QFontMetricsF(quoted).boundingRect(
                                              room, Qt::AlignCenter | Qt::TextWordWrap, what);
  const double height = noteBox.height() + (what.isEmpty() ? 0 : whatBox.height() + 4) + 16;
  const QRectF box((kShownArea.width() - kWidth - 20) / 2, kShownArea.height() - height - 14,
                   kWidth + 20, height);
  painter.save();
  painter.setPen(QPen(colour, 2));
  painter.setBrush(QColor(0, 0, 0, 160));
  painter.drawRoundedRect(box, 6, 6);
  painter.setFont(font);
  const QRectF inside = box.adjusted(10, 8, -10, -8);
  painter.drawText(QRectF(inside.left(), inside.top(), kWidth, noteBox.height()),
                   Qt::AlignCenter | Qt::TextWordWrap, note);
  if (!what.isEmpty()) {
    painter.setFont(quoted);
    painter.drawText(QRectF(inside.left(), inside.top() + noteBox.height() + 4, kWidth, whatBox.height()),
                     Qt::AlignCenter | Qt::TextWordWrap, what);
  }
  painter.restore();
}

QPainterPath textPath(const Shape& shape, const QFont& font, QPointF topLeft) {
  QPainterPath path;
  path.addText(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent(), font, shape.text);
  return path;
}

// A text filled with `fill`, thickened by a line of its colour (`thick`) or
// edged with `halo` (when valid) so that it reads over what is under it.
void paintText(QPainter& painter, const QPainterPath& path, const QColor& fill, bool thick,
               const QColor& halo = {}) {
  if (halo.isValid())
    painter.strokePath(path, QPen(halo, kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (thick) painter.strokePath(path, QPen(fill, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, fill);
}

void paintText(QPainter& painter, const Shape& shape, const QColor& fill, bool thick,
               const QColor& halo = {}) {
  paintText(painter, textPath(shape, shape.font, shape.box.topLeft()), fill, thick, halo);
}

// The highlight's line for a step of `count` new shapes.
double coreWidth(long count) {
  return count > kFewShapes ? kFamilyPenWidth : kPenWidth;
}

QPen bandPen(const QPen& core, long count) {
  QPen band = core;
  band.setColor(Qt::white);
  band.setWidthF(core.widthF() + (count > kFewShapes ? kFamilyBandWidening : kBandWidening));
  return band;
}

}  // namespace

void StepHighlights::paintStepShapes(QPainter& painter, int step, const QPen& pen, bool band,
                                     const std::function<bool(std::size_t)>& drawn) const {
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const Shape& shape : shapes_->shapesOf(step)) {
    if (shape.again || (drawn && !drawn(shape.call))) continue;
    switch (shape.kind) {
      case Shape::Kind::Line:
        if (shape.points.first() == shape.points.last())
          painter.drawPoint(shape.points.first());
        else
          painter.drawLine(shape.points.first(), shape.points.last());
        break;
      case Shape::Kind::Polyline: painter.drawPolyline(shape.points); break;
      case Shape::Kind::Polygon: painter.drawPolygon(shape.points); break;
      case Shape::Kind::Ellipse: painter.drawEllipse(shape.box); break;
      case Shape::Kind::Rectangle: painter.drawRect(shape.box); break;
      case Shape::Kind::Fill: {
        if (!band) {
          QColor tint = pen.color();
          tint.setAlpha(110);
          painter.fillRect(shape.box, tint);
        }
        painter.drawRect(shape.box);
        break;
      }
      case Shape::Kind::Text:
        if (band)
          painter.strokePath(textPath(shape, shape.font, shape.box.topLeft()), pen);
        else
          paintText(painter, shape, pen.color(), true);
        break;
    }
  }
  // Single pixels (a family of tangents drawn point by point), thickened:
  // each row's run of pixels one bar three pixels high.
  std::vector<QRectF> partial;
  if (drawn) {
    std::vector<Dot> dots;
    for (const Dot& dot : shapes_->dotsOf(step))
      if (!shapes_->isAgain(dot) && drawn(dot.call)) dots.push_back(dot);
    std::sort(dots.begin(), dots.end(),
              [](const Dot& a, const Dot& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    partial = BarsOfDots(dots);
  }
  const std::vector<QRectF>& bars = drawn ? partial : shapes_->barsOfStep(step);
  if (bars.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(pen.color());
  if (band) {
    const double out = (pen.widthF() - kPenWidth) / 2;
    for (const QRectF& bar : bars) painter.drawRect(bar.adjusted(-out, -out, out, out));
  } else {
    painter.drawRects(bars.data(), static_cast<int>(bars.size()));
  }
  painter.restore();
}

const QImage& StepHighlights::coverOf(int step, bool white) const {
  const int key = white ? -step - 1 : step;
  if (shapes_->coverStep == key) return shapes_->cover;
  QImage cover(kShownArea.size(), QImage::Format_Alpha8);
  cover.fill(0);
  {
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const long count = shapes_->newShapes(step);
    const QPen core(Qt::black, coreWidth(count), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen pen = white ? bandPen(core, count) : core;
    paintStepShapes(
        painter, step,
        QPen(QColor(0, 0, 0, 255), pen.widthF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), white,
        {});
    painter.setPen(pen);
    for (const Shapes::Mark& mark : shapes_->marks)
      if (mark.step == step) painter.drawEllipse(mark.centre, mark.radius, mark.radius);
  }
  shapes_->cover = std::move(cover);
  shapes_->coverStep = key;
  return shapes_->cover;
}

void StepHighlights::paintAbove(QPainter& painter, int step, bool white,
                                const std::function<bool(std::size_t)>& drawn) const {
  const QImage& cover = coverOf(step, white);
  auto covered = [&cover](const QRectF& box) {
    const QRect r = box.toAlignedRect().intersected(cover.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const uchar* line = cover.constScanLine(y);
      for (int x = r.left(); x <= r.right(); ++x)
        if (line[x] != 0) return true;
    }
    return false;
  };
  const QColor ground = white || lightGround_ ? QColor(Qt::white) : QColor(Qt::black);
  auto own = [&](QRgb colour, double contrast) {
    if (white) return QColor::fromRgb(graph::OnWhite(colour, contrast));
    if (lightGround_) return QColor::fromRgb(colour);
    return QColor::fromRgb(graph::OnBlack(colour, contrast));
  };
  // The points earlier steps marked (the foci under a family of circles
  // through one of them): their drawing again, edged with the ground.
  for (const Shapes::Mark& mark : shapes_->marks) {
    if (mark.step >= step || !covered(mark.bounds.adjusted(-2, -2, 2, 2))) continue;
    const QRectF reach = mark.bounds.adjusted(-1, -1, 1, 1);
    for (int pass = 0; pass < 2; ++pass) {
      for (const Shape& shape : shapes_->shapesOf(mark.step)) {
        if (shape.kind == Shape::Kind::Text || !reach.contains(shape.bounds())) continue;
        const QColor colour = pass == 0 ? ground : own(shape.colour, graph::kMinContrast);
        painter.setPen(QPen(colour, pass == 0 ? 1 + 2 * kHaloWidth / 2 : 1.0));
        painter.setBrush(shape.filled && pass == 1 ? QBrush(own(shape.fill, graph::kMinContrast))
                                                   : QBrush(Qt::NoBrush));
        switch (shape.kind) {
          case Shape::Kind::Line:
            painter.drawLine(shape.points.first(), shape.points.last());
            break;
          case Shape::Kind::Polyline:
            painter.drawPolyline(shape.points);
            break;
          case Shape::Kind::Polygon:
            painter.drawPolygon(shape.points);
            break;
          case Shape::Kind::Ellipse:
            painter.drawEllipse(shape.box);
            break;
          case Shape::Kind::Rectangle:
          case Shape::Kind::Fill:
            painter.drawRect(shape.box);
            break;
          case Shape::Kind::Text:
            break;
        }
      }
      for (const Dot& dot : shapes_->dotsOf(mark.step)) {
        if (!reach.contains(QPointF(dot.x + 0.5, dot.y + 0.5))) continue;
        const QRectF pixel(dot.x, dot.y, 1, 1);
        if (pass == 0)
          painter.fillRect(pixel.adjusted(-1, -1, 1, 1), ground);
        else
          painter.fillRect(pixel, own(dot.colour, graph::kMinContrast));
      }
    }
  }
  // The labels written so far, where the highlight covers them: the
  // step's own in the highlight's colour, earlier ones in theirs.
  const QColor colour = QColor::fromRgb(white ? kHighlightOnWhite : kHighlightOnBlack);
  for (int k = 1; k <= step; ++k)
    for (const Shape& shape : shapes_->shapesOf(k)) {
      if (shape.kind != Shape::Kind::Text || !covered(shape.box)) continue;
      if (k == step && drawn && !drawn(shape.call)) continue;
      const bool new_ = k == step && !shape.again;
      paintText(painter, shape, new_ ? colour : own(shape.colour, graph::kMinTextContrast), new_,
                ground);
    }
}

void StepHighlights::paint(QPainter& painter, int step, bool white,
                           const std::function<bool(std::size_t)>& shown,
                           const QString& caption) const {
  if (!shapes_ || step < 1 || step > steps_) return;
  auto drawn = [&shown](std::size_t call) { return !shown || shown(call); };
  const QColor colour = QColor::fromRgb(white ? kHighlightOnWhite : kHighlightOnBlack);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // A family of many lines or circles is drawn again less thick: thick, it
  // would hide the figure under one blot.
  const long count = shapes_->newShapes(step);
  const QPen pen(colour, coreWidth(count), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QColor ground = white || lightGround_ ? QColor(Qt::white) : QColor(Qt::black);
  auto paintRings = [&](const QPen& ringPen) {
    painter.setPen(ringPen);
    painter.setBrush(Qt::NoBrush);
    for (const Shapes::Mark& mark : shapes_->marks)
      if (mark.step == step && drawn(mark.call))
        painter.drawEllipse(mark.centre, mark.radius, mark.radius);
  };
  // Labels of points marked so far that the figure writes only later: the
  // step that marks the point shows its label in the highlight, the steps
  // after it in the label's own colour.
  std::vector<std::pair<const Shape*, bool>> ahead;  // and whether this step marks its point
  for (const Shapes::Label& label : shapes_->labels)
    if (step >= label.from && step < label.to)
      ahead.emplace_back(&shapes_->shapes[label.shape], step == label.from);
  auto own = [&](const Shape& shape) {
    if (white) return QColor::fromRgb(graph::OnWhite(shape.colour, graph::kMinTextContrast));
    if (lightGround_) return QColor::fromRgb(shape.colour);
    return QColor::fromRgb(graph::OnBlack(shape.colour, graph::kMinProjectorContrast));
  };
  // On paper, printed in grey the highlight's colour is a grey like any
  // other line's: a band of clear paper around the step's part sets it
  // apart, all the bands first so that none cuts another's line.
  if (white) {
    paintStepShapes(painter, step, bandPen(pen, count), true, shown);
    paintRings(bandPen(pen, 0));
    for (const auto& [shape, marked] : ahead)
      if (marked)
        painter.strokePath(textPath(*shape, shape->font, shape->box.topLeft()), bandPen(pen, 0));
  }
  paintStepShapes(painter, step, pen, false, shown);
  // A step that draws nothing with these data says so, where the drawing
  // would be expected to appear.
  if (!shown && shapes_->drawsNothing(step)) paintNothingDrawn(painter, colour, caption);
  // A point marked with a few pixels: a ring around it.
  paintRings(pen);
  // What the highlight covers of the labels and the points marked before
  // stays readable above it.
  paintAbove(painter, step, white, shown);
  for (const auto& [shape, marked] : ahead)
    paintText(painter, *shape, marked ? colour : own(*shape), marked,
              white && marked ? QColor() : ground);
  painter.restore();
}

void StepHighlights::paintLabelsAhead(QPainter& painter, int step, bool white,
                                      double leastPixels) const {
  if (!shapes_) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor ground = white || lightGround_ ? QColor(Qt::white) : QColor(Qt::black);
  for (const Shapes::Label& label : shapes_->labels) {
    if (step < label.from || step >= label.to) continue;
    const Shape& shape = shapes_->shapes[label.shape];
    QFont font = shape.font;
    QRectF box = shape.box;
    const double pixels = QFontMetricsF(font).height();
    if (pixels > 0 && pixels < leastPixels) {
      // Larger, it grows away from the point it names.
      const double grow = leastPixels / pixels;
      font.setPixelSize(
          std::max(1, static_cast<int>(
                          std::lround((font.pixelSize() > 0 ? font.pixelSize() : pixels) * grow))));
      const QSizeF size(box.width() * grow, box.height() * grow);
      const QPointF fixed(label.at.x() < box.center().x() ? box.left() : box.right(),
                          label.at.y() < box.center().y() ? box.top() : box.bottom());
      box = QRectF(QPointF(fixed.x() == box.left() ? box.left() : box.right() - size.width(),
                           fixed.y() == box.top() ? box.top() : box.bottom() - size.height()),
                   size);
    }
    QRgb own = shape.colour;
    if (white)
      own = graph::OnWhite(shape.colour, graph::kMinTextContrast);
    else if (!lightGround_)
      own = graph::OnBlack(shape.colour, graph::kMinProjectorContrast);
    paintText(painter, textPath(shape, font, box.topLeft()), QColor::fromRgb(own), false, ground);
  }
  painter.restore();
}

namespace {

// The figure's steps, read from its drawing.
std::optional<StepHighlights> highlightsOf(const Figure& figure) {
  if (figure.panel && figure.panel->paintStepVectors)
    return StepHighlights::ofDrawing(figure.panel->paintStepVectors, figure.steps);
  if (figure.recording == nullptr) return std::nullopt;
  return StepHighlights(*figure.recording, figure.steps);
}

// A control's drawing on its panel: over the control's place on the panel.
void overTheControl(QPainter& painter, const Figure& figure) {
  if (!figure.panel) return;
  painter.translate(figure.panel->control.topLeft());
  painter.setClipRect(QRect(QPoint(0, 0), figure.panel->control.size()), Qt::IntersectClip);
}

}  // namespace

void PaintStepHighlight(QPainter& painter, const Figure& figure, bool white,
                        const QString& caption) {
  if (figure.step < 1 || figure.step > figure.steps) return;
  const std::optional<StepHighlights> highlights = highlightsOf(figure);
  if (!highlights) return;
  painter.save();
  overTheControl(painter, figure);
  highlights->paint(painter, figure.step, white, {}, caption);
  painter.restore();
}

void PaintLabelsAhead(QPainter& painter, const Figure& figure, bool white, double leastPixels) {
  if (figure.step < 1 || figure.step >= figure.steps) return;
  const std::optional<StepHighlights> highlights = highlightsOf(figure);
  if (!highlights) return;
  painter.save();
  overTheControl(painter, figure);
  highlights->paintLabelsAhead(painter, figure.step, white, leastPixels);
  painter.restore();
}

}  // namespace lesson
