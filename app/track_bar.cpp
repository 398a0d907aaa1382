/*
 * Runs a slider from 0 whose Page Up and Page Down move it by a tenth of its range, leaving the
 * other keys to QSlider. The event override claims those two keys before a window shortcut can
 * take them, so they arrive at keyPressEvent. positionAfterKey repeats the same arithmetic on
 * plain numbers, without a bar, so the two must change together.
 */
#include "app/track_bar.h"

#include <QKeyEvent>

#include <algorithm>

namespace app {

TTrackBar::TTrackBar(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {
  setMinimum(0);
  setSingleStep(1);
  setPageStep(2);
  setTracking(true);
  setTickPosition(orientation == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
  setTickInterval(10);
  if (orientation == Qt::Vertical) {
    // Position 0 at the top, and the arrow keys following what is seen.
    setInvertedAppearance(true);
    setInvertedControls(true);
  }
}

std::optional<int> TTrackBar::positionAfterKey(int key, Qt::Orientation orientation,
                                               bool invertedControls, int position, int minimum,
                                               int maximum) {
  Q_UNUSED(orientation);  // both orientations take every arrow alike
  // At least 1, since a range under 10 would divide to 0 and leave the page keys dead; 0..45 gives
  // 4.
  const int tenth = std::max(1, (maximum - minimum) / 10);
  // With inverted controls, Page Down at 30 in 0..100 adds 10 and gives 40.
  const int way = invertedControls ? -1 : 1;
  int step = 0;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      step = -way;
      break;
    case Qt::Key_Right:
    case Qt::Key_Up:
      step = way;
      break;
    case Qt::Key_PageUp:
      step = way * tenth;
      break;
    case Qt::Key_PageDown:
      step = -way * tenth;
      break;
    case Qt::Key_Home:
      return minimum;
    case Qt::Key_End:
      return maximum;
    default:
      return std::nullopt;
  }
  return std::clamp(position + step, minimum, maximum);
}

bool TTrackBar::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's own page keys carry KeypadModifier and still count; with Ctrl, Shift or Alt
    // held the key is not claimed here.
    if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      event->accept();
      return true;
    }
  }
  return QSlider::event(event);
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    const int tenth = std::max(1, (maximum() - minimum()) / 10);
    int step = event->key() == Qt::Key_PageUp ? tenth : -tenth;
    if (invertedControls()) step = -step;
    setValue(std::clamp(value() + step, minimum(), maximum()));
    event->accept();
    return;
  }
  QSlider::keyPressEvent(event);
}

}  // namespace app
