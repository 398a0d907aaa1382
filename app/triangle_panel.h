#pragma once
// The triangle exercise's raised panel with its draggable triangle, laid over
// the drawing area: it hands the lesson its figure (the panel's pixels and
// the triangle's drawing as vectors).

#include <QFrame>

#include "lesson/lesson_session.h"

namespace controls {
class TTriangleShape;
}

namespace app {

class TriangleStepHighlight;

class TrianglePanel : public QFrame, public lesson::PanelFigureSource {
  Q_OBJECT
 public:
  // The panel's size: the drawing area's as the window shows it.
  static constexpr QSize kSize{553, 449};

  explicit TrianglePanel(QWidget* parent = nullptr);

  [[nodiscard]] controls::TTriangleShape* shape() const { return shape_; }
  // The triangle drawn up to the step shown while step by step shows the
  // triangle, whole otherwise.
  void showSteps(const lesson::Playback& playback);
  [[nodiscard]] lesson::Figure panelFigure() override;
  [[nodiscard]] lesson::Figure panelFigureAtStep(int steps) override;
  // What a screen reader is told of the triangle, again: its vertices, where
  // its incentre and circumcentre lie and their circles' radii, in the
  // panel's pixels.
  void describe();

 signals:
  // The arrow keys moved the apex.
  void apexMoved();

 protected:
  // With the focus, the arrow keys move the apex (Shift: ten times as far).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  controls::TTriangleShape* shape_ = nullptr;
  TriangleStepHighlight* highlight_ = nullptr;
};

}  // namespace app
