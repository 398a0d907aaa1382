#pragma once
// A track bar with the semantics the dispatch relies on: lowering `Max`
// below the position moves the position to the new maximum, and setting a
// different position moves it; either way the change handler (valueChanged)
// runs at once, inside the setting call.

#include <QSlider>

namespace app {

class TTrackBar : public QSlider {
  Q_OBJECT
 public:
  TTrackBar(Qt::Orientation orientation, QWidget* parent);

  [[nodiscard]] int Max() const { return maximum(); }
  void setMax(int max) { setMaximum(max); }
  [[nodiscard]] int Position() const { return value(); }
  void setPosition(int position) { setValue(position); }
};

}  // namespace app
