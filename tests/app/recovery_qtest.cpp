// The recovery copy and the recent classes, both kept for a program that
// names its maker. The recovery copy: written while the class has changes not saved (and only
// then), under the program's own number and lock; removed when the class is
// saved and on a clean close; a copy a dead program left is offered back at
// the next start and opens the class as it was, marked as not saved.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/class_file_io.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/recovery.h"
#include "constructions/lessons.h"
#include "lesson/document.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace recovery_qtest {

class RecoveryTest : public QObject {
  Q_OBJECT
  QTemporaryDir state;
  testing_support::ShownWindow shown;
  app::MainWindow& window() { return *shown.window; }

 private slots:
  void initTestCase() {
    QVERIFY(state.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvela"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(state.filePath(QStringLiteral("config"))));
  }
  void init() { QVERIFY(shown.start()); }
  void cleanup() {
    shown.form->document().newClass();
    shown.stop();
  }

  void writtenWhileModifiedRemovedWhenSavedAndOnClose() {
    app::RecoveryCopy* copy = window().recoveryCopy();
    QVERIFY(copy);
    QCOMPARE(
        copy->path(),
        QDir(state.filePath(QStringLiteral("korvela")))
            .filePath(
                QStringLiteral("recuperacion-%1.korvela").arg(QCoreApplication::applicationPid())));
    QVERIFY(QFile::exists(copy->path() + QStringLiteral(".lock")));
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window().addExercise->trigger();
    // Within a few seconds of the change.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy->path()), 5000);
    const lesson::ClassReading reading = app::ReadClassFile(copy->path());
    QVERIFY(reading.file.has_value());
    QCOMPARE(reading.file->exercises.size(), 1U);
    QTemporaryDir dir;
    QCOMPARE(window().saveClassFile(dir.filePath(QStringLiteral("a.korvela"))), QString());
    QVERIFY(!QFile::exists(copy->path()));
    window().addExercise->trigger();
    copy->writeNow();
    QVERIFY(QFile::exists(copy->path()));
    const QString path = copy->path();
    shown.form->document().classSaved();  // nothing to ask about on close
    window().close();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
  }

  void aLeftCopyIsOfferedAndRecovered() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window().addExercise->trigger();
    QVERIFY(shown.pressButton(*constructions::LessonByKind(2)));
    window().addExercise->trigger();
    app::RecoveryCopy* copy = window().recoveryCopy();
    copy->writeNow();
    const lesson::ClassFile made = shown.form->document().classFile();
    // As a killed Korvela leaves it: a copy under a number no program has,
    // its lock gone with it.
    const QString left = QDir(app::RecoveryCopy::folder())
                             .filePath(QStringLiteral("recuperacion-2147480000.korvela"));
    QVERIFY(QFile::copy(copy->path(), left));
    shown.form->document().newClass();
    int offered = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      ++offered;
      for (QAbstractButton* button : box->buttons())
        if (button->text() == QStringLiteral("Recuperar")) button->click();
    });
    app::RecoveryCopy::offerLeftCopies(&window(),
                                       [&](const QString& from, const QString& original) {
                                         window().recoverClass(from, original);
                                       });
    QCOMPARE(offered, 1);
    QCOMPARE(shown.form->document().classFile(), made);
    QVERIFY(shown.form->document().classModified());
    QVERIFY(window().isWindowModified());
    QVERIFY(!QFile::exists(left));
    // This program's own copy, locked, is never offered.
    app::RecoveryCopy::offerLeftCopies(&window(), [](const QString&, const QString&) {
      QFAIL("a live program's copy was offered");
    });
  }

  // The recent classes (kept with the settings): the last eight, the newest
  // first; one no longer there is taken off the list when chosen.
  void recentClassesKeepEightAndLoseAMissingOne() {
    QTemporaryDir dir;
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window().addExercise->trigger();
    for (int k = 1; k <= 9; ++k)
      QCOMPARE(window().saveClassFile(dir.filePath(QStringLiteral("c%1.korvela").arg(k))),
               QString());
    QList<QAction*> recent = window().recentMenu->actions();
    QCOMPARE(recent.size(), 8);
    QCOMPARE(recent.front()->text(), QStringLiteral("c9.korvela"));
    QCOMPARE(recent.back()->text(), QStringLiteral("c2.korvela"));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("c5.korvela"))));
    QAction* gone = nullptr;
    for (QAction* action : recent)
      if (action->text() == QLatin1String("c5.korvela")) gone = action;
    QVERIFY(gone);
    gone->trigger();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr ||
                window().findChild<QMessageBox*>(QStringLiteral("ExportErrorBox")) != nullptr);
    QCOMPARE(window().recentMenu->actions().size(), 7);
    for (QAction* action : window().recentMenu->actions())
      QVERIFY(action->text() != QLatin1String("c5.korvela"));
    // Kept between runs: a window made now lists the same.
    shown.form->document().classSaved();
    shown.stop();
    QVERIFY(shown.start());
    QCOMPARE(window().recentMenu->actions().size(), 7);
    QCOMPARE(window().recentMenu->actions().front()->text(), QStringLiteral("c9.korvela"));
  }
};

KORVELA_QTEST(RecoveryTest)

}  // namespace recovery_qtest

#include "recovery_qtest.moc"
