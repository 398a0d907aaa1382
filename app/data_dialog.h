#pragma once
// "Datos de la construcción": the lesson's data as its status line names
// them, each with its value, the least and most it can take and a box to
// type it in. OK sets the track bars to the positions whose data come
// nearest to what was typed; a value past its extent is taken at the end
// of it, and the window says so beside it. Cancel changes nothing.

#include <QDialog>
#include <vector>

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

  // What OK gives: one value per datum, each within its extent.
  [[nodiscard]] std::vector<double> values() const;

 private:
  struct Row {
    QSpinBox* box = nullptr;
    QLabel* note = nullptr;
    double least = 0;
    double most = 0;
  };
  std::vector<Row> rows_;
};

}  // namespace app
