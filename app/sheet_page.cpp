/*
 * Draws the parts the printed pages share, with lengths and type sizes turned into device units by
 * Page. Text goes through prepare and then layOutLines both when measured and when painted, so
 * TextHeight foretells what PaintText takes for the same text and width. Callers can stack blocks
 * by the returned numbers: PaintText and PaintNote give a height, PaintHeader and PaintFooter a
 * position on the page.
 */
#include "app/sheet_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "app/figure_export.h"
#include "i18n/languages.h"
#include "lesson/step_highlight.h"

namespace app::sheet_page {

namespace {

// Lays `text` out in lines of `width` (broken at the spaces between words,
// a word longer than the line broken where it must); returns the height.
double layOutLines(QTextLayout& layout, double width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  double height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width comes first: it decides how much text the line takes, hence its height and where
    // createLine starts the next one.
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// Must run before the lines are laid out, as bold letters are wider and move the breaks. The
// length is held to the text's own: 10 asked of a 6-character text marks 6.
void prepare(QTextLayout& layout, const Text& text) {
  if (text.boldLength <= 0) return;
  QTextLayout::FormatRange bold;
  bold.start = 0;
  bold.length = std::min(text.boldLength, static_cast<int>(text.words.size()));
  bold.format.setFontWeight(QFont::Bold);
  layout.setFormats({bold});
}

}  // namespace

QFont Page::font(double points, bool bold, bool italic) const {
  QFont f(QStringLiteral("DejaVu Sans"));
  // Sized in pixels, already device units, so the device's resolution does not scale it again. At
  // 10 dots per millimetre, 9 points are 3.175 mm, 31.75 dots, rounded to 32; the floor is 1
  // because Qt refuses a pixel size of 0.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pt(points)))));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

double Page::lineHeight(const QFont& font) const {
  return QFontMetricsF(font, painter_.device()).lineSpacing();
}

double TextHeight(const Page& page, const Text& text, double width) {
  QTextLayout layout(text.words, text.font, page.painter().device());
  prepare(layout, text);
  return layOutLines(layout, width);
}

double PaintText(const Page& page, const Text& text, QPointF topLeft, double width) {
  QTextLayout layout(text.words, text.font, page.painter().device());
  prepare(layout, text);
  const double height = layOutLines(layout, width);
  QPainter& painter = page.painter();
  painter.save();
  painter.setPen(text.colour);
  layout.draw(&painter, topLeft);
  painter.restore();
  return height;
}

double PaintHeader(const Page& page, double left, double right, double top, const QString& title,
                   const QString& sheetName, const QString& data) {
  QPainter& painter = page.painter();
  const Text name{sheetName, page.font(9), Qt::darkGray};
  const double nameWidth = QFontMetricsF(name.font, painter.device()).horizontalAdvance(sheetName);
  const Text heading{title.trimmed(), page.font(15, true)};
  // The sheet's name at the right, on the title's first line.
  const QFontMetricsF titleMetrics(heading.font, painter.device());
  const QFontMetricsF nameMetrics(name.font, painter.device());
  const double titleWidth = right - left - nameWidth - page.mm(6);
  double y = top + PaintText(page, heading, QPointF(left, top), titleWidth);
  // Lowered by the difference in ascents, the small name stands on the title's baseline: ascents
  // of 50 and 30 start it 20 lower. The extra millimetre of width keeps rounding from wrapping a
  // name measured to fit exactly.
  PaintText(page, name,
            QPointF(right - nameWidth, top + titleMetrics.ascent() - nameMetrics.ascent()),
            nameWidth + page.mm(1));
  if (!data.isEmpty()) {
    y += page.mm(1);
    y += PaintText(page, Text{data, page.font(10), QColor(0x30, 0x30, 0x30)}, QPointF(left, y),
                   right - left);
  }
  y += page.mm(2.5);
  painter.save();
  painter.setPen(QPen(Qt::gray, page.mm(0.3)));
  painter.drawLine(QPointF(left, y), QPointF(right, y));
  painter.restore();
  return y + page.mm(0.3);
}

double PaintNote(const Page& page, const QString& note, QPointF topLeft, double width) {
  // No room is added for an absent note, so the result can be added to a position without a check.
  if (note.isEmpty()) return 0;
  return PaintText(page, Text{note, page.font(10, true), QColor(0x90, 0x10, 0x10)}, topLeft,
                   width) +
         page.mm(3);
}

double PaintFooter(const Page& page, double left, double right, const QString& sheetName, int index,
                   int count) {
  QPainter& painter = page.painter();
  const QFont font = page.font(8);
  const double lineHeight = page.lineHeight(font);
  // Worked out upwards from the paper's edge: with a page 297 mm high and a 4 mm line, the text
  // spans 281 to 285 mm and the rule, whose position is returned, lies at 279.5.
  const double bottom = page.height() - page.mm(12);
  const double top = bottom - lineHeight;
  painter.save();
  painter.setPen(QPen(Qt::lightGray, page.mm(0.2)));
  painter.drawLine(QPointF(left, top - page.mm(1.5)), QPointF(right, top - page.mm(1.5)));
  painter.setFont(font);
  painter.setPen(Qt::darkGray);
  const QRectF line(left, top, right - left, lineHeight);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("sheets", "Korvela · %1").arg(sheetName));
  painter.drawText(
      line, Qt::AlignRight | Qt::AlignVCenter,
      QCoreApplication::translate("sheets", "página %1 de %2").arg(index + 1).arg(count));
  painter.restore();
  return top - page.mm(1.5);
}

void PaintFigureInBox(const Page& page, const lesson::Figure& figure, QRectF box, bool highlight,
                      double leastLabelPixels) {
  QPainter& painter = page.painter();
  // The width alone sets the scale, so the height fits only if the box has kShownArea's
  // proportions.
  const double scale = box.width() / kShownArea.width();
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(scale, scale);
  PaintFigureVectors(painter, figure, true);
  if (highlight) {
    painter.save();
    painter.setClipRect(kShownArea);
    lesson::PaintStepHighlight(painter, figure, true);
    painter.restore();
  }
  if (leastLabelPixels > 0) {
    painter.save();
    painter.setClipRect(kShownArea);
    lesson::PaintLabelsAhead(painter, figure, true, leastLabelPixels);
    painter.restore();
  }
  painter.restore();
  painter.save();
  // Drawn after the scaling is undone, so the pen is 0.25 mm thick whatever the figure's size, and
  // last, so it lies over the figure's edge.
  painter.setPen(QPen(Qt::gray, page.mm(0.25)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.restore();
}

QString DataText(const std::vector<constructions::Datum>& data, double millimetresPerPixel) {
  // The data by their names and numbers in the language in force.
  const QLocale locale = i18n::CurrentLocale();
  QStringList items;
  for (const constructions::Datum& datum : data) {
    // The three texts go in by one arg call, so a percent sign within a name is not taken for a
    // placeholder.
    QString item = QStringLiteral("%1 %2 %3")
                       .arg(constructions::Shown(datum.name), locale.toString(datum.value),
                            constructions::kDataUnit.toString());
    if (millimetresPerPixel > 0)
      item += QStringLiteral(" (%1 mm)")
                  .arg(locale.toString(datum.value * millimetresPerPixel, 'f', 1));
    items << item;
  }
  // No data give an empty text, for which PaintHeader leaves its line out.
  return items.join(QStringLiteral(", "));
}

}  // namespace app::sheet_page
