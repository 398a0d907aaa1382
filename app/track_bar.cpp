#include "app/track_bar.h"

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

}  // namespace app
