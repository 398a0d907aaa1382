#pragma once
// The list of a lesson's steps while it is taught step by step, as the
// teacher's plan of the construction: "Paso 0" (the cleared area) to
// "Paso N", each with its caption, the step the area shows marked (the
// current row, in bold, with an arrow), and a click or Enter on a row shows
// that step. It follows the playback: while playing, the step being drawn is
// marked, the one the strip's caption names.

#include <QIcon>
#include <QListWidget>

#include <cstdint>

namespace lesson {
class Playback;
}

namespace app {

class StepList : public QListWidget {
  Q_OBJECT
 public:
  StepList(lesson::Playback& playback, QWidget* parent);

  // The row of the marked step; -1 with no lesson shown step by step.
  [[nodiscard]] int markedRow() const { return marked_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Brings the rows and the mark up to the playback (on each of its
  // changes; many while playing, and cheap then: the rows are written again
  // only for another lesson).
  void follow();
  void fill();
  void mark(int row);

  lesson::Playback& playback_;
  // The lesson the rows were written for, and how many steps it has.
  std::int32_t kind_ = -1;
  int steps_ = -1;
  bool on_ = false;
  int marked_ = -1;
  QIcon markIcon_;
  QIcon noIcon_;
};

}  // namespace app
