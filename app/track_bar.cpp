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
