// The class in the window: the Archivo menu first in the bar, the title
// naming the class and marking its changes (undo back to the saved class
// clears the mark), the question before changes are set aside, and Page
// Down and Page Up walking the exercises while a focused track bar keeps
// them.
#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/class_panel.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/track_bar.h"
#include "constructions/lessons.h"
#include "lesson/document.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace class_window_qtest {

// Answers the question about unsaved changes with `button` once it shows;
// what the question said, empty when none came.
class Answer {
 public:
  explicit Answer(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [this, button] { poll(button); });
  }
  QString said;

 private:
  void poll(QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->objectName() != QLatin1String("UnsavedClassBox")) {
      if (++tries_ < 200) QTimer::singleShot(10, [this, button] { poll(button); });
      return;
    }
    said = box->text();
    box->button(button)->click();
  }
  int tries_ = 0;
};

class ClassWindowTest : public QObject {
  Q_OBJECT
  testing_support::ShownWindow shown;
  app::MainWindow& window() { return *shown.window; }
  lesson::LessonDocument& document() { return shown.form->document(); }
  void moveBar(int position) {
    shown.form->run([&] {
      document().change(QStringLiteral("movimiento"), QString(), [&] {
        shown.form->session().setPosition(lesson::LessonSession::kFirst, position);
      });
    });
  }

 private slots:
  void init() { QVERIFY(shown.start()); }
  void cleanup() {
    // Nothing left to ask about when the window goes.
    document().newClass();
    shown.stop();
  }

  void archivoIsFirstAndTakesTheUsualKeys() {
    const QList<QAction*> menus = window().menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.front()->menu()->objectName(), QStringLiteral("menuArchivo"));
    QCOMPARE(window().saveClass->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(window().saveFigure->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(window().newClass->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(window().quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // With no class the Page keys are not taken from the track bars.
    QVERIFY(!window().nextExercise->isEnabled());
  }

  void titleMarksChangesAndUndoToTheSavedClassClearsIt() {
    QCOMPARE(window().windowTitle(), QStringLiteral("Korvela"));
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window().addExercise->trigger();
    QCOMPARE(window().windowTitle(), QStringLiteral("Clase sin guardar[*] — Korvela"));
    QVERIFY(window().isWindowModified());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lunes.korvela"));
    QCOMPARE(window().saveClassFile(path), QString());
    QCOMPARE(window().windowTitle(), QStringLiteral("lunes.korvela[*] — Korvela"));
    QVERIFY(!window().isWindowModified());
    moveBar(30);
    QVERIFY(window().isWindowModified());
    shown.form->undo();
    QVERIFY(!window().isWindowModified());
    shown.form->redo();
    QVERIFY(window().isWindowModified());
    // Another language names an unsaved class in it.
    document().classSaved();
    window().NewClass();
    window().addExercise->trigger();
    QVERIFY(window().setLanguage(QStringLiteral("en")));
    QCOMPARE(window().windowTitle(), QStringLiteral("Unsaved class[*] — Korvela"));
    QVERIFY(window().setLanguage(QStringLiteral("es")));
    QCOMPARE(window().windowTitle(), QStringLiteral("Clase sin guardar[*] — Korvela"));
  }

  void unsavedChangesAreAskedAbout() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window().addExercise->trigger();
    {
      Answer cancel(QMessageBox::Cancel);
      window().close();
      QVERIFY2(!cancel.said.isEmpty(), "closing did not ask");
      QVERIFY(window().isVisible());
    }
    {
      Answer cancel(QMessageBox::Cancel);
      window().NewClass();
      QVERIFY2(!cancel.said.isEmpty(), "Nuevo did not ask");
      QCOMPARE(document().classFile().exercises.size(), 1U);
    }
    {
      // Cancelled, Abrir opens no file dialog either.
      Answer cancel(QMessageBox::Cancel);
      window().OpenClass();
      QVERIFY2(!cancel.said.isEmpty(), "Abrir did not ask");
    }
    {
      Answer discard(QMessageBox::Discard);
      window().NewClass();
      QCOMPARE(discard.said, QStringLiteral("La clase tiene cambios sin guardar."));
      QVERIFY(document().classFile().exercises.empty());
      QVERIFY(!window().isWindowModified());
    }
  }

  void pageKeysWalkTheClassButAFocusedBarKeepsThem() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window().addExercise->trigger();
    QVERIFY(shown.pressButton(*constructions::LessonByKind(2)));
    window().addExercise->trigger();
    QCOMPARE(document().exercise(), 1);
    shown.form->PaintBox1->setFocus();
    QTest::keyClick(shown.form->PaintBox1, Qt::Key_PageUp);
    QCOMPARE(document().exercise(), 0);
    QCOMPARE(shown.form->session().kind(), 8);
    QTest::keyClick(shown.form->PaintBox1, Qt::Key_PageDown);
    QCOMPARE(document().exercise(), 1);
    QCOMPARE(shown.form->session().kind(), 2);
    // On a focused bar Page Up is the bar's tenth of its range.
    app::TTrackBar* bar = shown.form->TrackBar1;
    bar->setFocus();
    const int before = bar->value();
    QTest::keyClick(bar, Qt::Key_PageUp);
    QCOMPARE(document().exercise(), 1);
    QVERIFY(bar->value() != before);
  }

  void panelListsGoesToRenamesAndReorders() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window().addExercise->trigger();
    QVERIFY(window().classDock()->isVisible());
    QVERIFY(window().classPanelAction->isChecked());
    QVERIFY(shown.pressButton(*constructions::LessonByKind(2)));
    auto* add = window().classPanel()->findChild<QPushButton*>(QStringLiteral("ClassAdd"));
    QVERIFY(add);
    add->click();
    QListWidget* list = window().classPanel()->list();
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(1)->font().bold());
    QVERIFY(!list->item(0)->font().bold());
    // A click on a row goes to its exercise; Enter too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QCOMPARE(document().exercise(), 0);
    QCOMPARE(shown.form->session().kind(), 8);
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(document().exercise(), 1);
    QCOMPARE(shown.form->session().kind(), 2);
    // Renamed: the row says the title; undone, the lesson's name again.
    auto* title = window().classPanel()->findChild<QLineEdit*>(QStringLiteral("ClassTitle"));
    QVERIFY(title);
    title->setText(QStringLiteral("La envolvente, despacio"));
    emit title->editingFinished();
    QCOMPARE(list->item(1)->text(), QStringLiteral("2. La envolvente, despacio"));
    shown.form->undo();
    QVERIFY(!list->item(1)->text().contains(QStringLiteral("despacio")));
    // Up: the exercise shown goes first and stays the one shown.
    window().classPanel()->findChild<QPushButton*>(QStringLiteral("ClassUp"))->click();
    QCOMPARE(document().exercise(), 0);
    QCOMPARE(document().classFile().exercises[0].kind, 2);
    QVERIFY(list->item(0)->font().bold());
    window().classPanel()->findChild<QPushButton*>(QStringLiteral("ClassRemove"))->click();
    QCOMPARE(list->count(), 1);
    QCOMPARE(document().exercise(), -1);
  }
};

KORVELA_QTEST(ClassWindowTest)

}  // namespace class_window_qtest

#include "class_window_qtest.moc"
