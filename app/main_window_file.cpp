// The Archivo menu: the teacher's class file, opened, saved and walked
// through; the window's title names it and marks it while it has changes
// not saved.
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "app/class_file_io.h"
#include "app/class_panel.h"
#include "app/recovery.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/shown_texts.h"
#include "lesson/document.h"

namespace app {

namespace {

// Ties one class, held by the form's lesson document, to the path in classPath_, which is empty
// while the class has no file. Opening and saving go through openClassFile and saveClassFile,
// which set the path, put it in the recent list and refresh the title. New, Open and the recent
// entries first ask maySetClassAside, which can itself save. classChanged from the document brings
// the exercise actions and the title up to date, so classPath_ has to be right before the document
// is changed.
constexpr int kRecentClasses = 8;

// Built at each call, so the text is in the language in force when the dialog opens.
QString classFilter() {
  return MainWindow::tr("Clases de Korvela (*.korvela)");
}

}  // namespace

// Makes the actions first, then the connections, then the floating panel. follow() and
// showRecentClasses() use the actions and recentMenu through their pointers, so they can run only
// after those have been made.
void MainWindow::buildFileActions() {
  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "&Archivo"));
  menu->setObjectName(QStringLiteral("menuArchivo"));
  // `spanish` is the marked source text, handed to SetText as it is. An empty key becomes an empty
  // list, since a list holding an empty sequence would count as one shortcut.
  auto make = [this](const char* name, const char* spanish, const QKeySequence& key) {
    QAction* action = makeAction(QString::fromLatin1(name), QString(),
                                 key.isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{key});
    SetText(action, spanish);
    return action;
  };
  // QKeySequence::New turns into the platform's first binding for that standard key, and into an
  // empty sequence where the platform has none; `make` copes with both.
  newClass = make("actionNuevo", QT_TRANSLATE_NOOP("window", "&Nuevo"), QKeySequence::New);
  openClass = make("actionAbrir", QT_TRANSLATE_NOOP("window", "&Abrir…"), QKeySequence::Open);
  recentMenu = new QMenu(menu);
  SetText(recentMenu, QT_TRANSLATE_NOOP("window", "Abrir &reciente"));
  recentMenu->setObjectName(QStringLiteral("menuAbrirReciente"));
  saveClass = make("actionGuardar", QT_TRANSLATE_NOOP("window", "&Guardar"),
                   QKeySequence(Qt::CTRL | Qt::Key_S));
  saveClassAs = make("actionGuardarComo", QT_TRANSLATE_NOOP("window", "Guardar &como…"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  addExercise = make("actionAnadirEjercicio",
                     QT_TRANSLATE_NOOP("window", "Añadir la lección a la c&lase"), QKeySequence());
  nextExercise =
      make("actionEjercicioSiguiente", QT_TRANSLATE_NOOP("window", "Ejercicio &siguiente"),
           QKeySequence(Qt::Key_PageDown));
  previousExercise =
      make("actionEjercicioAnterior", QT_TRANSLATE_NOOP("window", "Ejercicio an&terior"),
           QKeySequence(Qt::Key_PageUp));
  quit = make("actionSalir", QT_TRANSLATE_NOOP("window", "&Salir"),
              QKeySequence(Qt::CTRL | Qt::Key_Q));
  menu->addActions({newClass, openClass});
  menu->addMenu(recentMenu);
  menu->addActions({saveClass, saveClassAs});
  menu->addSeparator();
  classPanelAction = make("actionPanelClase", QT_TRANSLATE_NOOP("window", "&Panel de la clase"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  classPanelAction->setCheckable(true);
  menu->addActions({classPanelAction, addExercise, nextExercise, previousExercise});
  menu->addSeparator();
  menu->addAction(quit);

  lesson::LessonDocument& document = form_.document();
  connect(newClass, &QAction::triggered, this, &MainWindow::NewClass);
  connect(openClass, &QAction::triggered, this, &MainWindow::OpenClass);
  connect(saveClass, &QAction::triggered, this, &MainWindow::SaveClass);
  connect(saveClassAs, &QAction::triggered, this, &MainWindow::SaveClassAs);
  connect(quit, &QAction::triggered, this, &QWidget::close);
  // Edits of the class go through form_.run, as opening one does.
  connect(addExercise, &QAction::triggered, this,
          [this] { form_.run([this] { form_.document().addExercise(); }); });
  connect(nextExercise, &QAction::triggered, this,
          [this] { form_.run([this] { form_.document().nextExercise(); }); });
  connect(previousExercise, &QAction::triggered, this,
          [this] { form_.run([this] { form_.document().previousExercise(); }); });
  // The state that depends on the class: with no exercises there is nothing to walk through, and
  // an exercise can be added only while a lesson is shown.
  auto follow = [this] {
    const lesson::LessonDocument& document = form_.document();
    const int count = static_cast<int>(document.classFile().exercises.size());
    nextExercise->setEnabled(count > 0);
    previousExercise->setEnabled(count > 0);
    addExercise->setEnabled(form_.session().lessonShown());
    showClassTitle();
  };
  connect(&document, &lesson::LessonDocument::classChanged, this, follow);
  // Showing another lesson alters what could be added, not the class, so neither the title nor the
  // walking actions are touched here.
  connect(&form_.session(), &lesson::LessonSession::changed, this,
          [this] { addExercise->setEnabled(form_.session().lessonShown()); });
  // No signal has come yet, so the first state is set by hand.
  follow();
  showRecentClasses();

  // The panel floats beside the window: docked, it would take the room of
  // the client area's fixed places.
  classDock_ = new QDockWidget(this);
  SetTitle(classDock_, QT_TRANSLATE_NOOP("window", "Clase"));
  classDock_->setObjectName(QStringLiteral("ClassDock"));
  classDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
  // With no area allowed, dragging the panel to an edge of the window does not dock it.
  classDock_->setAllowedAreas(Qt::NoDockWidgetArea);
  classPanel_ = new ClassPanel(form_, classDock_);
  classDock_->setWidget(classPanel_);
  classDock_->setFloating(true);
  classDock_->resize(320, 420);
  classDock_->hide();
  // The test against isVisible() makes this do nothing when the panel already stands as the tick
  // says.
  connect(classPanelAction, &QAction::toggled, this, [this](bool on) {
    if (on == classDock_->isVisible()) return;
    if (on)
      showClassPanel();
    else
      classDock_->hide();
  });
  // Closing the panel by its own button has to clear the tick in the menu too. The blocker keeps
  // that setChecked from coming back through toggled as a request to show or hide.
  connect(classDock_, &QDockWidget::visibilityChanged, this, [this](bool) {
    const QSignalBlocker quiet(classPanelAction);
    classPanelAction->setChecked(classDock_->isVisible());
  });
  // A second slot on the same action. Qt calls slots in the order they were connected, so the
  // exercise has been added by the time the panel is shown.
  connect(addExercise, &QAction::triggered, this, &MainWindow::showClassPanel);
  // The path is given as a function, not a value: a class saved under another name later is seen
  // with its new path.
  recovery_ = new RecoveryCopy(form_.document(), [this] { return classPath_; }, this);
}

// Opens a recovery copy under the path of the class it was made from; `original` is empty for a
// class never saved. A copy that cannot be read leaves the present class as it is.
void MainWindow::recoverClass(const QString& copy, const QString& original) {
  const lesson::ClassReading reading = ReadClassFile(copy);
  if (!reading.file) return;
  lesson::ClassFile recovered = *reading.file;
  // The marker belongs to the recovery copy, so it is taken out before the contents become the
  // open class.
  recovered.unknown.remove(QLatin1String(kRecoveredFromKey));
  // Marked against the file as it is on the disk (none: a class never
  // saved).
  std::optional<lesson::ClassFile> saved = lesson::ClassFile{};
  // If the original has gone or cannot be read, `saved` stays an empty class, and the recovered
  // one is set against that.
  if (!original.isEmpty())
    if (const lesson::ClassReading there = ReadClassFile(original); there.file)
      saved = *there.file;
  // Set before the document changes: classChanged leads to showClassTitle, which reads this path.
  classPath_ = original;
  form_.run([&] { form_.document().openClass(recovered, saved); });
  showClassTitle();
  showClassPanel();
}

void MainWindow::showClassPanel() {
  // A panel already open stays where the user has moved it.
  if (classDock_->isVisible()) return;
  // Beside the window's right edge, where the screen has room.
  classDock_->move(frameGeometry().topRight() + QPoint(8, 0));
  classDock_->show();
}

void MainWindow::showClassTitle() {
  const lesson::LessonDocument& document = form_.document();
  // Without a class the window keeps its own title.
  if (classPath_.isEmpty() && document.classFile().exercises.empty() && !document.classModified()) {
    setWindowTitle(form_.windowTitle());
    setWindowModified(false);
    return;
  }
  const QString name =
      classPath_.isEmpty() ? tr("Clase sin guardar") : QFileInfo(classPath_).fileName();
  // Qt shows "[*]" as the modified mark, or as nothing, following setWindowModified. Both texts go
  // in one arg call, so a "%2" within a file name is not taken for a place to fill.
  setWindowTitle(QStringLiteral("%1[*] — %2").arg(name, form_.windowTitle()));
  setWindowModified(document.classModified());
}

// Rebuilds the whole menu from the settings, so a change to the list must be stored before this is
// called.
void MainWindow::showRecentClasses() {
  recentMenu->clear();
  const QStringList recent = settings_.value(KeptSettings::Key::RecentClasses).toStringList();
  // Cut here as well as in rememberClass, so a longer list found in the settings still shows no
  // more than the limit.
  for (const QString& path : recent.mid(0, kRecentClasses)) {
    QAction* action = recentMenu->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    action->setData(path);
    connect(action, &QAction::triggered, this, [this, path] {
      // Checked before maySetClassAside: nobody is asked about unsaved changes for a file that is
      // no longer there.
      if (!QFileInfo::exists(path)) {
        QStringList kept = settings_.value(KeptSettings::Key::RecentClasses).toStringList();
        kept.removeAll(path);
        settings_.setValue(KeptSettings::Key::RecentClasses, kept);
        showRecentClasses();
        showError(tr("«%1» ya no está: se quita de la lista de recientes").arg(path));
        return;
      }
      if (!maySetClassAside()) return;
      const QStringList problems = openClassFile(path);
      if (!problems.isEmpty()) showError(problems.join(u'\n'));
    });
  }
  recentMenu->setEnabled(!recentMenu->isEmpty());
}

// Puts the class at the head of the list. The path is made absolute and its old entry removed
// first, so a class opened again moves up and is not listed twice: A, B, C becomes C, A, B on
// opening C. With eight kept, a ninth pushes out the last.
void MainWindow::rememberClass(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = settings_.value(KeptSettings::Key::RecentClasses).toStringList();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  settings_.setValue(KeptSettings::Key::RecentClasses, recent.mid(0, kRecentClasses));
  showRecentClasses();
}

// Returns the problems to show, which may come with a class that did open. When there is no class
// to read, the present one, its path and the recent list stay untouched. It asks nothing about
// unsaved changes: the callers do that first.
QStringList MainWindow::openClassFile(const QString& path) {
  const lesson::ClassReading reading = ReadClassFile(path);
  if (!reading.file) return reading.problems;
  // Before openClass, so that a title refreshed by classChanged already has the new name.
  classPath_ = path;
  form_.run([&] { form_.document().openClass(*reading.file); });
  rememberClass(path);
  showClassTitle();
  showClassPanel();
  return reading.problems;
}

// Returns the error, empty on success. The path and the saved state change only after the write
// has succeeded, so a failed save under a new name leaves the class at its old path and still
// marked as modified.
QString MainWindow::saveClassFile(const QString& path) {
  const QString error = SaveClassFile(path, form_.document().classFile());
  if (!error.isEmpty()) return error;
  classPath_ = path;
  // Before showClassTitle, which reads classModified() for the mark.
  form_.document().classSaved();
  rememberClass(path);
  showClassTitle();
  return {};
}

// True when the caller may replace the class. Choosing to save counts only if the save succeeds: a
// write error, or a cancelled file dialog, gives false and the caller stops.
bool MainWindow::maySetClassAside() {
  if (!form_.document().classModified()) return true;
  QMessageBox box(
      QMessageBox::Warning, windowTitle().remove(QStringLiteral("[*]")),
      classPath_.isEmpty()
          ? tr("La clase tiene cambios sin guardar.")
          : tr("La clase «%1» tiene cambios sin guardar.").arg(QFileInfo(classPath_).fileName()),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("UnsavedClassBox"));
  box.setInformativeText(tr("¿Quiere guardarlos?"));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveClass();
    case QMessageBox::Discard:
      return true;
    // Cancel, and also Escape or closing the box, which Qt reports as Cancel.
    default:
      return false;
  }
}

void MainWindow::NewClass() {
  if (!maySetClassAside()) return;
  // Cleared first, so that the title and the next save treat the new class as one without a file.
  classPath_.clear();
  form_.document().newClass();
  showClassTitle();
}

void MainWindow::OpenClass() {
  // Asked before the file dialog. Discard drops nothing by itself: if the dialog is then
  // cancelled, the class stays open with its changes.
  if (!maySetClassAside()) return;
  const QString folder = classPath_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(classPath_).absolutePath();
  const QString path = QFileDialog::getOpenFileName(this, tr("Abrir clase"), folder, classFilter());
  if (path.isEmpty()) return;
  const QStringList problems = openClassFile(path);
  // Shown for a class that opened with problems as well as for one that did not open.
  if (!problems.isEmpty()) showError(problems.join(u'\n'));
}

// False means that the class is still not saved, by an error or by a cancelled dialog;
// maySetClassAside relies on it.
bool MainWindow::SaveClass() {
  if (classPath_.isEmpty()) return SaveClassAs();
  const QString error = saveClassFile(classPath_);
  if (error.isEmpty()) return true;
  showError(error);
  return false;
}

bool MainWindow::SaveClassAs() {
  const QString folder = classPath_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(classPath_).absolutePath();
  // The dialog starts on the class's own file, or on a translated default name in the documents
  // folder.
  const QString name = classPath_.isEmpty() ? tr("clase") + QStringLiteral(".korvela")
                                            : QFileInfo(classPath_).fileName();
  QString path = QFileDialog::getSaveFileName(this, tr("Guardar clase"),
                                              QDir(folder).filePath(name), classFilter());
  if (path.isEmpty()) return false;
  if (!path.endsWith(QStringLiteral(".korvela"))) path += QStringLiteral(".korvela");
  const QString error = saveClassFile(path);
  if (error.isEmpty()) return true;
  showError(error);
  return false;
}

}  // namespace app
