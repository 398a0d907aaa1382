#include "lesson/relation_note.h"

#include <QFontMetricsF>
#include <QPainter>

#include "lesson/figure.h"
#include "lesson/step_highlight.h"

namespace lesson {

void PaintRelationNote(QPainter& painter, const QString& note) {
  if (note.isEmpty()) return;
  // As the note of a step that draws nothing, which stands at the bottom:
  // this one stands at the top, so that both can show at once.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(14);
  font.setBold(true);
  constexpr double kWidth = 480;
  const QRectF room(0, 0, kWidth, 400);
  const QRectF noteBox =
      QFontMetricsF(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, note);
  const QRectF box((kShownArea.width() - kWidth - 20) / 2, 10, kWidth + 20, noteBox.height() + 16);
  const QColor colour = QColor::fromRgb(kHighlightOnBlack);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(colour, 2));
  painter.setBrush(QColor(0, 0, 0, 200));
  painter.drawRoundedRect(box, 6, 6);
  painter.setFont(font);
  painter.drawText(box.adjusted(10, 8, -10, -8), Qt::AlignCenter | Qt::TextWordWrap, note);
  painter.restore();
}

}  // namespace lesson
