#pragma once
// The "Clase" panel: the class's exercises in order, the one shown marked
// (in bold, with an arrow); a click or Enter on a row goes to that exercise
// (its lesson, data and step). Its buttons add the lesson shown, remove the
// exercise chosen and move it up or down; under the list, the chosen
// exercise's title and the teacher's note, kept when the box is left. Every
// change is a command of the document, undone with Ctrl+Z.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace lesson {
class LessonDocument;
}

namespace app {

class TForm1;

class ClassPanel : public QWidget {
  Q_OBJECT
 public:
  ClassPanel(TForm1& form, QWidget* parent);
  ~ClassPanel() override;

  [[nodiscard]] QListWidget* list() const { return list_; }
  // The row chosen in the list (not necessarily the exercise shown); -1
  // for none.
  [[nodiscard]] int chosenRow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Brings the rows, the mark and the boxes up to the class.
  void follow();
  void showChosen();
  void keepTitle();
  void keepNote();
  void retranslate();

  TForm1& form_;
  lesson::LessonDocument& document_;
  QListWidget* list_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QLineEdit* title_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  // The exercise the boxes show.
  int boxesFor_ = -1;
};

}  // namespace app
