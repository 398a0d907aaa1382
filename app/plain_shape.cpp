/*
 * Fills each exposed rectangle with the one colour given at construction.
 */
#include "app/plain_shape.h"

#include <QPaintEvent>
#include <QPainter>

namespace app {

PlainShape::PlainShape(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  // Qt need not erase first: the fill covers the exposed rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlainShape::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), colour_);
}

}  // namespace app
