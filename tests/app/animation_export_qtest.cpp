// The Figura menu's "Exportar animación…": only while a lesson is shown; it
// proposes the lesson's name and data as the file's, asks whether the
// captions go under the figure, and writes the lesson played at the speed
// of step by step, ending on the figure as the area shows it.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/animation_export.h"
#include "app/figure_export.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "constructions/lessons.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace animation_export_qtest {

class AnimationExportTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::MainWindow* window = nullptr;
  QTemporaryDir dir;

  lesson::LessonSession& session() { return shown.form->session(); }

 private slots:
  void init() {
    QVERIFY(shown.start());
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  void theFiguraMenuWritesTheLessonPlayed_data() {
    QTest::addColumn<QString>("band");
    QTest::addColumn<bool>("captions");
    QTest::addColumn<bool>("stepByStep");
    // Step by step off, the redraw is recorded all the same.
    QTest::addRow("figure alone, step by step off")
        << QStringLiteral("Solo la figura") << false << false;
    QTest::addRow("with captions, at a step")
        << QStringLiteral("Con el texto de cada paso debajo") << true << true;
  }

  void theFiguraMenuWritesTheLessonPlayed() {
    QFETCH(QString, band);
    QFETCH(bool, captions);
    QFETCH(bool, stepByStep);
    QAction* action = window->exportAnimation;
    QVERIFY(action != nullptr);
    QCOMPARE(action->objectName(), QStringLiteral("actionExportarAnimacion"));
    QVERIFY(!action->isEnabled());  // the title card
    QVERIFY(shown.pressButton(*constructions::LessonByKind(2)));
    QVERIFY(action->isEnabled());
    session().playback().setOn(stepByStep);
    session().playback().setSpeed(4);
    session().playback().showStep(1);  // the step shown does not matter

    // The dialogs are modal: a timer answers them as they come.
    const QString target = dir.filePath(captions ? QStringLiteral("c.gif") : QStringLiteral("f.gif"));
    QString proposed;
    bool asked = false;
    // Each dialog answered once, marked on itself: a later dialog may be
    // made where a closed one stood, so its address tells nothing.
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
          if (widget->isVisible() && (qobject_cast<QFileDialog*>(widget) != nullptr ||
                                      qobject_cast<QInputDialog*>(widget) != nullptr))
            QMetaObject::invokeMethod(widget, "reject", Qt::QueuedConnection);
        return;
      }
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->property(answered).toBool()) continue;
        if (auto* files = qobject_cast<QFileDialog*>(widget)) {
          if (proposed.isEmpty()) proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
          // The dialog reads its folders in the background: accepted once
          // the file chosen is the one it would give.
          if (files->selectedFiles().value(0) != target) {
            files->selectFile(target);
            // The name typed in its box, as a user does: selectFile may be
            // undone by the folder's late reading.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
              name->setText(QFileInfo(target).fileName());
            continue;
          }
          files->setProperty(answered, true);
          QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto* input = qobject_cast<QInputDialog*>(widget)) {
          input->setProperty(answered, true);
          asked = true;
          input->setTextValue(band);
          QMetaObject::invokeMethod(input, "accept", Qt::QueuedConnection);
        }
      }
    });
    answerer.start();
    action->trigger();
    answerer.stop();
    if (auto* box = window->findChild<QMessageBox*>(QStringLiteral("ExportErrorBox")))
      QFAIL(qPrintable(box->text()));
    QCOMPARE(proposed, app::AnimationFileName(session()) + QStringLiteral(".gif"));
    QVERIFY(proposed.startsWith(QStringLiteral("korvela-")));
    QVERIFY(!proposed.contains(QStringLiteral("paso")));
    QVERIFY(asked);

    // The last frame is the whole figure as the area shows it at the last
    // step; with captions, a band under it.
    QImageReader reader(target, "gif");
    QImage last;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) last = frame;
    QVERIFY(!last.isNull());
    session().playback().setOn(true);
    session().playback().last();
    const QImage area = app::FigurePicture(session().figure(), {});
    QCOMPARE(last.width(), area.width());
    QCOMPARE(last.height() > area.height(), captions);
    QVERIFY(last.convertToFormat(QImage::Format_RGB32).copy(area.rect()) == area);
  }
};

KORVELA_QTEST(AnimationExportTest)

}  // namespace animation_export_qtest

#include "animation_export_qtest.moc"
