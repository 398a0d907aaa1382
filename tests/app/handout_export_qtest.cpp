// The Figura menu's "Exportar página web…": beside "Exportar animación…",
// only while a lesson is shown; it proposes the lesson's name and data as
// the file's and writes the page of the lesson shown, whatever step the
// area shows, on the ground "Fondo blanco" chooses, its play at the speed
// of step by step.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/handout_export.h"
#include "app/main_window.h"
#include "constructions/lessons.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace handout_export_qtest {

class HandoutExportTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::MainWindow* window = nullptr;
  QTemporaryDir dir;

  lesson::LessonSession& session() { return shown.form->session(); }

  // Triggers `action` and answers its file dialog with `target`; returns
  // the name the dialog proposed.
  QString exportTo(QAction* action, const QString& target) {
    QString proposed;
    const char* const answered = "answeredByTheTest";
    QTimer answerer;
    answerer.setInterval(20);
    QElapsedTimer waiting;
    waiting.start();
    connect(&answerer, &QTimer::timeout, this, [&] {
      // A dialog not answered in time is closed unanswered: the test fails
      // rather than waits.
      if (waiting.elapsed() > 20000) {
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (widget->isVisible() && qobject_cast<QFileDialog*>(widget) != nullptr)
            QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
        return;
      }
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->property(answered).toBool()) continue;
        auto* files = qobject_cast<QFileDialog*>(widget);
        if (files == nullptr) continue;
        if (proposed.isEmpty()) proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
        if (files->selectedFiles().value(0) != target) {
          files->selectFile(target);
          if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(target).fileName());
          continue;
        }
        files->setProperty(answered, true);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
      }
    });
    answerer.start();
    action->trigger();
    answerer.stop();
    return proposed;
  }

 private slots:
  void init() {
    QVERIFY(shown.start());
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  void theFiguraMenuWritesTheLessonsPage_data() {
    QTest::addColumn<bool>("white");
    QTest::addColumn<bool>("stepByStep");
    QTest::addRow("black ground, step by step off") << false << false;
    QTest::addRow("Fondo blanco, at a step") << true << true;
  }

  void theFiguraMenuWritesTheLessonsPage() {
    QFETCH(bool, white);
    QFETCH(bool, stepByStep);
    QAction* action = window->exportHandout;
    QVERIFY(action != nullptr);
    QCOMPARE(action->objectName(), QStringLiteral("actionExportarPaginaWeb"));
    // In the Figura menu, right after the animation.
    auto* menu = window->findChild<QMenu*>(QStringLiteral("menuFigura"));
    QVERIFY(menu != nullptr);
    const QList<QAction*> entries = menu->actions();
    const qsizetype at = entries.indexOf(window->exportAnimation);
    QVERIFY(at >= 0);
    QCOMPARE(entries.value(at + 1), action);
    QVERIFY(!action->isEnabled());  // the title card
    QVERIFY(shown.pressButton(*constructions::LessonByKind(10)));
    QVERIFY(action->isEnabled());
    session().playback().setOn(stepByStep);
    session().playback().showStep(2);  // the page holds every step whatever is shown
    session().playback().setSpeed(white ? 2 : 1);  // the page's play starts at the window's
    if (window->whiteGround->isChecked() != white) window->whiteGround->trigger();

    const QString target =
        dir.filePath(white ? QStringLiteral("b.html") : QStringLiteral("n.html"));
    const QString proposed = exportTo(action, target);
    if (auto* box = window->findChild<QMessageBox*>(QStringLiteral("ExportErrorBox")))
      QFAIL(qPrintable(box->text()));
    QCOMPARE(proposed, app::HandoutFileName(session()) + QStringLiteral(".html"));
    QVERIFY(!proposed.contains(QStringLiteral("paso")));

    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray page = written.readAll();
    QCOMPARE(page, app::MakeHandout(session(), {white, white ? 2.0 : 1.0}).bytes);
    QVERIFY(page.contains(white ? "<option value=\"2\" selected>" : "<option value=\"1\" selected>"));
    const int steps = session().playback().stepCount();
    QVERIFY(page.contains(QStringLiteral("id=\"step-%1\"").arg(steps).toUtf8()));
    // The ground as the SVG export of the last step paints it.
    const QByteArray ground = white ? "fill=\"#ffffff\"" : "fill=\"#000000\"";
    QVERIFY(page.contains("<g id=\"d0\">\n<g " + ground));
  }
};

KORVELA_QTEST(HandoutExportTest)

}  // namespace handout_export_qtest

#include "handout_export_qtest.moc"
