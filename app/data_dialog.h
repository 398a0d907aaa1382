#pragma once
// "Datos de la construcción": the lesson's data as its status line names
// them, each with its value, a box to type it in and the extent it may
// take with the others as they stand in their boxes, kept up to date as
// they are typed. Data that break an extent or a relation the figure needs
// are not accepted: the window says which and why, and OK waits. OK sets
// the data exactly as typed; Cancel changes nothing.

#include <QDialog>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace lesson {
class LessonSession;
}

namespace app {

class DataDialog : public QDialog {
  Q_OBJECT
 public:
  DataDialog(const lesson::LessonSession& session, QWidget* parent);

  // The data in the boxes, one per datum.
  [[nodiscard]] std::vector<int> values() const;
  // Why they cannot be the lesson's data; empty while they can.
  [[nodiscard]] QString refusal() const;

  void accept() override;

 private:
  // Each datum's extent given the others, and the refusal, as the boxes
  // stand.
  void follow();

  struct Row {
    QSpinBox* box = nullptr;
    QLabel* note = nullptr;
  };
  std::int32_t kind_ = 0;
  std::vector<int> shown_;  // the data drawn when the window opened
  std::vector<Row> rows_;
  QLabel* refusal_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace app
