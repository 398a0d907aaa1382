/*
 * Shows the class's exercises as a list with buttons and two text boxes, and turns what the user
 * does there into calls on the document. The rows are not edited by the handlers: a handler passes
 * its call to the form's `run`, and when the document signals `classChanged`, `follow` rebuilds
 * the rows and hands over to `showChosen` for the buttons and boxes. The chosen row lives in the
 * list widget and may differ from the exercise the document shows. `boxesFor_` remembers whose
 * title and note the boxes hold, so a text is kept under that exercise.
 */
#include "app/class_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/form1.h"
#include "lesson/document.h"

namespace app {

ClassPanel::ClassPanel(TForm1& form, QWidget* parent)
    : QWidget(parent), form_(form), document_(form.document()) {
  setObjectName(QStringLiteral("ClassPanel"));
  auto* column = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ClassList"));
  list_->setWordWrap(true);
  list_->installEventFilter(this);
  column->addWidget(list_, 1);
  auto* row = new QHBoxLayout;
  auto button = [this, row](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    row->addWidget(b);
    return b;
  };
  add_ = button("ClassAdd");
  remove_ = button("ClassRemove");
  up_ = button("ClassUp");
  down_ = button("ClassDown");
  column->addLayout(row);
  title_ = new QLineEdit(this);
  title_->setObjectName(QStringLiteral("ClassTitle"));
  column->addWidget(title_);
  note_ = new QPlainTextEdit(this);
  note_->setObjectName(QStringLiteral("ClassNote"));
  // Tab leaves the note instead of typing a tab, and the loss of focus is what makes eventFilter
  // keep the text.
  note_->setTabChangesFocus(true);
  note_->setMaximumHeight(90);
  note_->installEventFilter(this);
  column->addWidget(note_);
  // Called once the widgets above exist: it ends in follow(), which fills the list and sets the
  // buttons and both boxes.
  retranslate();

  connect(add_, &QPushButton::clicked, this,
          [this] { form_.run([this] { document_.addExercise(); }); });
  connect(remove_, &QPushButton::clicked, this,
          [this] { form_.run([this, k = chosenRow()] { document_.removeExercise(k); }); });
  connect(up_, &QPushButton::clicked, this, [this] {
    // Read before the move, since follow() may select another row while the document changes. The
    // moved exercise is then chosen again: row 2 moved up ends with row 1 chosen, ready to be
    // moved on.
    const int k = chosenRow();
    form_.run([&] { document_.moveExercise(k, -1); });
    list_->setCurrentRow(k - 1);
  });
  connect(down_, &QPushButton::clicked, this, [this] {
    const int k = chosenRow();
    form_.run([&] { document_.moveExercise(k, 1); });
    list_->setCurrentRow(k + 1);
  });
  // A click on a row, or Enter on it (eventFilter), goes to the exercise.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int k = list_->row(item);
    form_.run([&] { document_.goToExercise(k); });
  });
  connect(list_, &QListWidget::currentRowChanged, this, [this] { showChosen(); });
  connect(title_, &QLineEdit::editingFinished, this, &ClassPanel::keepTitle);
  connect(&document_, &lesson::LessonDocument::classChanged, this, &ClassPanel::follow);
  connect(&form_.session(), &lesson::LessonSession::changed, this,
          [this] { add_->setEnabled(form_.session().lessonShown()); });
  follow();
}

ClassPanel::~ClassPanel() {
  // The boxes going with the panel tell it nothing more (a note losing the
  // focus as the window closes would be kept into a document gone).
  list_->removeEventFilter(this);
  note_->removeEventFilter(this);
}

int ClassPanel::chosenRow() const {
  return list_->currentRow();
}

void ClassPanel::retranslate() {
  add_->setText(tr("Añadir"));
  add_->setToolTip(tr("Añadir la lección mostrada como ejercicio"));
  remove_->setText(tr("Quitar"));
  up_->setText(tr("Subir"));
  down_->setText(tr("Bajar"));
  title_->setPlaceholderText(tr("Título del ejercicio"));
  note_->setPlaceholderText(tr("Nota para el profesor"));
  list_->setAccessibleName(tr("Ejercicios de la clase"));
  title_->setAccessibleName(tr("Título del ejercicio"));
  note_->setAccessibleName(tr("Nota para el profesor"));
  follow();
}

void ClassPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void ClassPanel::follow() {
  const std::vector<lesson::Exercise>& exercises = document_.classFile().exercises;
  const int chosen = list_->currentRow();
  // The list's signals are held while it is emptied and refilled, or currentRowChanged would run
  // showChosen() on half-built rows; it is called once at the end instead.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const bool shown = static_cast<int>(i) == document_.exercise();
    auto* item =
        new QListWidgetItem(tr("%1. %2").arg(i + 1).arg(lesson::ExerciseName(exercises[i])), list_);
    if (shown) {
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
      item->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    }
    if (!exercises[i].note.isEmpty()) item->setToolTip(exercises[i].note);
  }
  const int count = static_cast<int>(exercises.size());
  // The exercise shown takes the choice; with none shown the old row stays, drawn back to the last
  // one. With row 2 chosen and two exercises left, min(2, 1) gives 1; an empty class gives -1, no
  // row.
  const int row = document_.exercise() >= 0 ? document_.exercise() : std::min(chosen, count - 1);
  list_->setCurrentRow(row);
  add_->setEnabled(form_.session().lessonShown());
  showChosen();
}

void ClassPanel::showChosen() {
  const int k = chosenRow();
  const int count = static_cast<int>(document_.classFile().exercises.size());
  remove_->setEnabled(k >= 0);
  up_->setEnabled(k > 0);
  down_->setEnabled(k >= 0 && k + 1 < count);
  title_->setEnabled(k >= 0);
  note_->setEnabled(k >= 0);
  boxesFor_ = k;
  const lesson::Exercise* exercise =
      k >= 0 && k < count ? &document_.classFile().exercises[static_cast<std::size_t>(k)] : nullptr;
  const QString title = exercise != nullptr ? exercise->title : QString();
  const QString note = exercise != nullptr ? exercise->note : QString();
  // Setting an equal text would still move the cursor and drop the box's own undo history, so an
  // unchanged box is left alone.
  if (title_->text() != title) title_->setText(title);
  if (note_->toPlainText() != note) note_->setPlainText(note);
}

void ClassPanel::keepTitle() {
  if (boxesFor_ < 0) return;
  // Copied before the call, as the text is: the change can come round through follow() to
  // showChosen(), which rewrites both `boxesFor_` and the box.
  const int k = boxesFor_;
  const QString title = title_->text().trimmed();
  form_.run([&] { document_.setExerciseTitle(k, title); });
}

void ClassPanel::keepNote() {
  if (boxesFor_ < 0) return;
  const int k = boxesFor_;
  const QString note = note_->toPlainText();
  form_.run([&] { document_.setExerciseNote(k, note); });
}

// Enter on a chosen row is consumed here. A note losing the focus is kept and the event still
// passed on, so the editor does its own work with it.
bool ClassPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && chosenRow() >= 0) {
      const int k = chosenRow();
      form_.run([&] { document_.goToExercise(k); });
      return true;
    }
  }
  if (watched == note_ && event->type() == QEvent::FocusOut) keepNote();
  return QWidget::eventFilter(watched, event);
}

}  // namespace app
