#pragma once
// The triangle exercise's raised panel with its draggable triangle, laid over
// the drawing area: it shows the session's triangle and asks for the apex's
// moves (a drag, the arrow keys); the figure that leaves the program is the
// session's, made from the triangle (lesson/triangle_figure).

#include <QFrame>
#include <QPoint>

#include <optional>

#include "constructions/triangle.h"
#include "lesson/playback.h"

namespace app {

class TTriangleShape;
class TriangleStepHighlight;
class ApexRing;

class TrianglePanel : public QFrame {
  Q_OBJECT
 public:
  // The panel's size: the drawing area's as the window shows it.
  static constexpr QSize kSize{553, 449};

  explicit TrianglePanel(QWidget* parent = nullptr);

  [[nodiscard]] TTriangleShape* shape() const { return shape_; }
  // The triangle drawn up to the step shown while step by step shows the
  // triangle, whole otherwise.
  void showSteps(const lesson::Playback& playback);
  // The triangle shown (the session's).
  void showTriangle(const constructions::Triangle& triangle);
  // What a screen reader is told of the triangle, again: its vertices, where
  // its incentre and circumcentre lie and their circles' radii, in the
  // panel's pixels.
  void describe();

  // The apex taken as the lessons' handles are: within reach of the pointer
  // it is ringed (over the panel only), the cursor an open hand, with its
  // tooltip; Escape during a drag puts it back where the drag began. Step by
  // step, nothing can be taken before the step that draws the triangle.
  static constexpr double kReach = 6;
  [[nodiscard]] bool apexMarked() const { return apexMarked_; }
  // Where the apex is drawn, in the panel's pixels; none when the triangle
  // cannot be drawn.
  [[nodiscard]] std::optional<QPoint> apexOnPanel() const;

 signals:
  // A drag takes the apex to `apex` (Escape in a drag, back where the drag
  // began): the session's apex follows it at once.
  void apexDragged(QPoint apex);
  // The arrow keys ask for the apex at `apex`.
  void apexKeyed(QPoint apex);
  // A drag given up with Escape: the apex is back where it began.
  void apexMoved();

 protected:
  // With the focus, the arrow keys move the apex (Shift: ten times as far).
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the step shown has drawn the triangle (always with the mode
  // off).
  [[nodiscard]] bool apexLive() const;
  // The ring, the cursor and the tooltip for the pointer at `at` (the
  // shape's pixels), or for none.
  void markApex(std::optional<QPoint> at);
  void endApexDrag();

  TTriangleShape* shape_ = nullptr;
  TriangleStepHighlight* highlight_ = nullptr;
  ApexRing* ring_ = nullptr;
  bool apexMarked_ = false;
  bool apexDrag_ = false;
  graph::Point dragStart_{};
};

}  // namespace app
