// The selection panel under the mouse and the keys: the row under the
// pointer highlighted, a press reporting it, leaving without one reporting
// no choice; the arrows, Home, End, Enter and Escape doing the same from the
// keyboard.
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "controls/sel_panel.h"
#include "graph/canvas.h"

namespace controls {

namespace {

// The pen a release leaves on the panel's canvas.
constexpr graph::ColorRef kPenAfterRelease = 0x000000;

}  // namespace

void TSelPanel::MouseMove(int x, int y) {
  Q_UNUSED(x);
  if (itemCount_ > 0) {
    const int row = rowAt(y);
    if (row >= 0) {
      const int newTop = height() * row / itemCount_;
      if (newTop != hoverTop_) {
        hoverTop_ = newTop;
        repaint();
        tellHighlight();
      }
    }
  }
  if (OnMouseMove) OnMouseMove(this);
}

void TSelPanel::MouseDown(Qt::MouseButton button, int x, int y) {
  Q_UNUSED(button);
  pressed_ = true;
  downX_ = static_cast<std::int16_t>(x);
  downY_ = static_cast<std::int16_t>(y);
  const QPointer<TSelPanel> alive(this);
  if (const int row = rowAt(y); row >= 0) {
    const QString& text = items_[row];
    // A text equal to the current choice keeps the choice's number.
    if (text != resp_) {
      resp_ = text;
      respIndex_ = row + 1;
    }
    Change();
  }
  if (alive && OnMouseDown) OnMouseDown(this);
}

void TSelPanel::MouseUp(Qt::MouseButton button, int x, int y) {
  Q_UNUSED(button);
  Q_UNUSED(x);
  Q_UNUSED(y);
  unsetCursor();
  pressed_ = false;
  if (graph::Canvas* c = screen()) c->setPenColor(kPenAfterRelease);
  if (OnMouseUp) OnMouseUp(this);
}

void TSelPanel::startKeyboardUse() {
  if (itemCount_ == 0) itemCount_ = static_cast<std::int32_t>(items_.size());
  setFocusPolicy(Qt::StrongFocus);
  setFocus(Qt::OtherFocusReason);
  CMMouseEnter();
  const int rowH = rowHeight();
  if (rowH > 0) MouseMove(0, rowH / 2);
  // The first row was highlighted already: told all the same.
  tellHighlight();
}

void TSelPanel::keyPressEvent(QKeyEvent* event) {
  const int rows = std::min<int>(itemCount_, static_cast<int>(items_.size()));
  const int rowH = rowHeight();
  if (rows <= 0 || rowH <= 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int current = std::clamp(hoverTop_ / rowH, 0, rows - 1);
  auto centre = [rowH](int row) { return row * rowH + rowH / 2; };
  switch (event->key()) {
    case Qt::Key_Up:
      MouseMove(0, centre(std::max(0, current - 1)));
      break;
    case Qt::Key_Down:
      MouseMove(0, centre(std::min(rows - 1, current + 1)));
      break;
    case Qt::Key_Home:
      MouseMove(0, centre(0));
      break;
    case Qt::Key_End:
      MouseMove(0, centre(rows - 1));
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      const QPointer<TSelPanel> alive(this);
      MouseDown(Qt::LeftButton, 0, centre(current));
      if (alive) MouseUp(Qt::LeftButton, 0, centre(current));
      break;
    }
    case Qt::Key_Escape:
      CMMouseLeave();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TSelPanel::CMMouseEnter() {
  if (!isEnabled()) return;
  resp_.clear();
  respIndex_ = 0;
  if (OnEnter) OnEnter(this);
}

void TSelPanel::CMMouseLeave() {
  unsetCursor();
  // A closed panel (hidden by its user, usually after it reported) has
  // nothing more to report.
  if (!isEnabled() || !isVisible()) return;
  const QPointer<TSelPanel> alive(this);
  repaint();
  Change();
  if (alive && OnExit) OnExit(this);
}

void TSelPanel::Change() {
  if (!OnChange) return;
  // The handler may replace OnChange or close the panel: call a copy, with
  // copies of the values.
  const TSelPanelChangeEvent handler = OnChange;
  const QString value = resp_;
  handler(this, value, respIndex_);
}

void TSelPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  MouseMove(p.x(), p.y());
  event->accept();
}

void TSelPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  event->accept();
  MouseDown(event->button(), p.x(), p.y());
}

void TSelPanel::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  event->accept();
  MouseUp(event->button(), p.x(), p.y());
}

void TSelPanel::enterEvent(QEnterEvent* event) {
  CMMouseEnter();
  QWidget::enterEvent(event);
}

void TSelPanel::leaveEvent(QEvent* event) {
  const QPointer<TSelPanel> alive(this);
  CMMouseLeave();
  if (alive) QWidget::leaveEvent(event);
}

}  // namespace controls
