#include "app/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace app {

TPaintBox::TPaintBox(std::function<const QImage&()> image, QWidget* parent)
    : QWidget(parent), image_(std::move(image)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.drawImage(dirty.topLeft(), image_(), dirty);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(event->button(), event->position().toPoint());
  QWidget::mousePressEvent(event);
}

}  // namespace app
