// The Edición menu: undo and redo of the lesson's changes, named by the
// change they undo or redo; and the lesson's starting data in the Lección
// menu.
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/shown_texts.h"
#include "constructions/lessons.h"
#include "lesson/document.h"

namespace app {

// Builds the undo, redo and starting-data actions and keeps their state in step with the lesson.
// Triggering one only calls the form; the actions are brought up to date by the signals that
// follow, undoChanged from the document and changed from the session. Both handlers are also run
// once by hand while building, since a signal comes only with a later change. The undo and redo
// actions must exist before that first run, which writes to them at once.
void MainWindow::buildEditActions() {
  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "&Edición"));
  menu->setObjectName(QStringLiteral("menuEdicion"));
  lesson::LessonDocument& document = form_.document();
  undoAction = makeAction(QStringLiteral("actionDeshacer"), QString(),
                          {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  redoAction = makeAction(QStringLiteral("actionRehacer"), QString(),
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                           QKeySequence(Qt::CTRL | Qt::Key_Y)});
  menu->addAction(undoAction);
  menu->addAction(redoAction);
  connect(undoAction, &QAction::triggered, this, [this] { form_.undo(); });
  connect(redoAction, &QAction::triggered, this, [this] { form_.redo(); });
  connect(&document, &lesson::LessonDocument::undoChanged, this, &MainWindow::showUndoTexts);
  showUndoTexts();
}

// The document's texts serve twice, as the label and as the sign that there is something to undo
// or redo: an empty text disables the action.
void MainWindow::showUndoTexts() {
  const lesson::LessonDocument& document = form_.document();
  const QString undo = document.undoText();
  const QString redo = document.redoText();
  // With nothing to undo the action keeps its bare verb, disabled.
  undoAction->setText(undo.isEmpty() ? WindowText(QT_TRANSLATE_NOOP("window", "&Deshacer")) : undo);
  redoAction->setText(redo.isEmpty() ? WindowText(QT_TRANSLATE_NOOP("window", "&Rehacer")) : redo);
  undoAction->setEnabled(!undo.isEmpty());
  redoAction->setEnabled(!redo.isEmpty());
}

void MainWindow::buildStartDataAction(QMenu* menu) {
  startData = makeAction(QStringLiteral("actionDatosDePartida"), QString(),
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)});
  SetText(startData, QT_TRANSLATE_NOOP("window", "Datos de &partida"));
  menu->addAction(startData);
  connect(startData, &QAction::triggered, this, [this] { form_.setStartData(); });
  // Kind 0 means that no lesson is shown, so there is no start to go back to.
  auto follow = [this] { startData->setEnabled(form_.session().kind() != 0); };
  connect(&form_.session(), &lesson::LessonSession::changed, this, follow);
  follow();
}

}  // namespace app
