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

 protected:
  // Page Up and Page Down move a tenth of the range (a click beside the
  // handle keeps its own step of 2); the arrows move one step, as a drag
  // does, redrawing at each.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace app
