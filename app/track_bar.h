#pragma once
// A track bar with the semantics the dispatch relies on: lowering `Max`
// below the position moves the position to the new maximum, and setting a
// different position moves it; either way the change handler (valueChanged)
// runs at once, inside the setting call.

#include <QSlider>

#include <optional>

namespace app {

class TTrackBar : public QSlider {
  Q_OBJECT
 public:
  TTrackBar(Qt::Orientation orientation, QWidget* parent);

  [[nodiscard]] int Max() const { return maximum(); }
  void setMax(int max) { setMaximum(max); }
  [[nodiscard]] int Position() const { return value(); }
  void setPosition(int position) { setValue(position); }

  // Where a key pressed on a bar of `orientation` (its arrows reversed when
  // `invertedControls`) takes it from `position` in minimum..maximum, as
  // the bar's own keys do: the arrows one step, Page Up and Page Down a
  // tenth of the range, Home and End to its ends. Nothing for another key.
  [[nodiscard]] static std::optional<int> positionAfterKey(int key, Qt::Orientation orientation,
                                                           bool invertedControls, int position,
                                                           int minimum, int maximum);

 protected:
  // Page Up and Page Down move a tenth of the range (a click beside the
  // handle keeps its own step of 2); the arrows move one step, as a drag
  // does, redrawing at each.
  void keyPressEvent(QKeyEvent* event) override;
  // Page Up and Page Down stay the focused bar's even where the window
  // gives them to the class's exercises.
  bool event(QEvent* event) override;
};

}  // namespace app
