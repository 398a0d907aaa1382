// The Figura menu's "Fichas para la clase…": only while a lesson with data
// is shown (not the title card, not the triangle); it asks how many
// worksheets and a seed, proposes a file named by the lesson and the
// seed, and writes the worksheets and their key beside them, the very
// files the command line makes from that lesson, count and seed.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/class_worksheets.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "constructions/lessons.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace class_worksheets_qtest {

// Drives the worksheet menu action through a real window and checks both when it is enabled and
// what it writes. Each slot runs between init and cleanup, so it starts from a freshly started
// window. Triggering the action returns only once its dialogs are closed, so a timer started
// beforehand answers them from inside their event loops. The files on disk are then compared with
// a direct call to MakeClassWorksheets for the same lesson, count and seed.
class ClassWorksheetsMenuTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  // Borrowed from shown.window and set again by init before each slot; nothing here deletes it.
  app::MainWindow* window = nullptr;
  QTemporaryDir dir;

 private slots:
  void init() {
    QVERIFY(shown.start());
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  void onlyForALessonWithData() {
    QAction* action = window->classWorksheets;
    QVERIFY(action != nullptr);
    QCOMPARE(action->objectName(), QStringLiteral("actionFichasClase"));
    QVERIFY(!action->isEnabled());  // the title card
    QVERIFY(shown.pressButton(*constructions::LessonByKind(constructions::kTriangleKind)));
    QVERIFY(!action->isEnabled());  // the triangle: no data to draw
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    QVERIFY(action->isEnabled());
  }

  void writesTheWorksheetsAndTheirKey() {
    const constructions::Lesson& lesson = *constructions::LessonByKind(8);
    QVERIFY(shown.pressButton(lesson));
    const QString target = dir.filePath(QStringLiteral("fichas.pdf"));
    // Answers go by order of asking, so swapping the two questions in the program would break this
    // test.
    const int counts[] = {4, 31};  // the students, then a seed
    int asked = 0;
    QString proposed;
    const char* const answered = "answeredByTheTest";
    QTimer answerer;
    answerer.setInterval(20);
    QElapsedTimer waiting;
    waiting.start();
    connect(&answerer, &QTimer::timeout, this, [&] {
      // After 20 seconds, open dialogs are rejected so that trigger() can return and the checks
      // below fail, instead of the run hanging.
      if (waiting.elapsed() > 20000) {
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (widget->isVisible() && (qobject_cast<QFileDialog*>(widget) != nullptr ||
                                      qobject_cast<QInputDialog*>(widget) != nullptr))
            QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
        return;
      }
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The mark stops a later 20 ms tick from answering a dialog again while its queued accept
        // is pending.
        if (!widget->isVisible() || widget->property(answered).toBool()) continue;
        if (auto* files = qobject_cast<QFileDialog*>(widget)) {
          // Taken before selectFile replaces the program's own suggestion.
          if (proposed.isEmpty()) proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
          if (files->selectedFiles().value(0) != target) {
            files->selectFile(target);
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
              name->setText(QFileInfo(target).fileName());
            // Not accepted yet: a later tick must first see the dialog report the target as its
            // selection.
            continue;
          }
          files->setProperty(answered, true);
          QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto* input = qobject_cast<QInputDialog*>(widget)) {
          input->setProperty(answered, true);
          // The first dialog gets 4 and the second 31; a third would get 31 again rather than read
          // past the array, and the count check below would then fail.
          input->setIntValue(counts[std::min(asked, 1)]);
          ++asked;
          QMetaObject::invokeMethod(input, "accept", Qt::QueuedConnection);
        }
      }
    });
    answerer.start();
    window->classWorksheets->trigger();
    answerer.stop();
    if (auto* box = window->findChild<QMessageBox*>(QStringLiteral("ExportErrorBox")))
      QFAIL(qPrintable(box->text()));
    QCOMPARE(asked, 2);
    QCOMPARE(proposed, QStringLiteral("korvela-fichas-%1-semilla-31.pdf").arg(lesson.fileSlug()));
    const app::ClassWorksheets expected = app::MakeClassWorksheets(lesson, 4, 31, true);
    QCOMPARE(expected.error, QString());
    QFile sheets(target);
    // The key's name comes from the chosen one: fichas.pdf gives fichas-clave.pdf in the same
    // folder.
    QFile key(dir.filePath(QStringLiteral("fichas-clave.pdf")));
    QVERIFY(sheets.open(QIODevice::ReadOnly));
    QVERIFY(key.open(QIODevice::ReadOnly));
    QVERIFY(sheets.readAll() == expected.sheets);
    QVERIFY(key.readAll() == expected.key);
  }
};

KORVELA_QTEST(ClassWorksheetsMenuTest)

}  // namespace class_worksheets_qtest

#include "class_worksheets_qtest.moc"
