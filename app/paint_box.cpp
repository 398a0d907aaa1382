/*
 * Repaints only the exposed part of an image fetched anew through a callback, then passes mouse
 * and key events to optional callbacks. Mouse events go on to QWidget afterwards; a key that onKey
 * takes stops there.
 */
#include "app/paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace app {

TPaintBox::TPaintBox(std::function<const QImage&()> image, QWidget* parent)
    : QWidget(parent), image_(std::move(image)) {
  // Qt erases nothing before paintEvent, which has to fill the exposed rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  // shownColours gets just the exposed part, so its result is drawn whole at that part's corner.
  if (shownColours)
    painter.drawImage(dirty.topLeft(), shownColours(image_().copy(dirty)));
  else
    painter.drawImage(dirty.topLeft(), image_(), dirty);
  if (overlay) overlay(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(event->button(), event->position().toPoint());
  QWidget::mousePressEvent(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(event->position());
  QWidget::mouseMoveEvent(event);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouseUp) onMouseUp(event->button());
  QWidget::mouseReleaseEvent(event);
}

void TPaintBox::leaveEvent(QEvent* event) {
  if (onLeave) onLeave();
  QWidget::leaveEvent(event);
}

bool TPaintBox::event(QEvent* event) {
  // QWidget::event turns Tab into a focus move before keyPressEvent is called, so onKey is asked
  // here.
  if (event->type() == QEvent::KeyPress && onKey) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && onKey(key)) return true;
  }
  return QWidget::event(event);
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace app
