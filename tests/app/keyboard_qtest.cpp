// The window from the keyboard and in front of a class: the "Lección" menu
// and its keys do what the buttons do, F1 lists every key, the projector
// view shows the area in exact square blocks and gives the window back as it
// was, and the settings kept between runs start it right, whatever the file
// holds.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

#include "app/figure_export.h"
#include "app/form1.h"
#include "i18n/languages.h"
#include "app/kept_settings.h"
#include "tests/support/main_window.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "lesson/playback.h"
#include "app/program.h"
#include "app/projector_view.h"
#include "app/track_bar.h"
#include "constructions/conic_point.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "graph/projector_colours.h"
#include "tests/support/qtest_registry.h"
#include "tests/support/bounded_wait.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace keyboard_qtest {

using app::TForm1;

// Counts the paint events of the object it filters.
class PaintCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  TForm1* form = nullptr;
  app::MainWindow* window = nullptr;
  QTemporaryDir settingsDir;

  void start() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }

  void stop() { shown.stop(); }

  QString settingsFile() const {
    return settingsDir.filePath(QStringLiteral("Velmora/Korvela.conf"));
  }

 private slots:
  void initTestCase() {
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvela"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
  }

  void init() {
    QFile::remove(settingsFile());
    start();
  }

  void cleanup() { stop(); }

  // Each entry of the menu, and its key, does what the lesson's button
  // does: the same kind, track-bar ranges, title and picture.
  void theLessonMenuDoesWhatTheButtonsDo() {
    auto* menu = window->menuBar()->findChild<QMenu*>(QStringLiteral("menuLeccion"));
    QVERIFY(menu != nullptr);
    QCOMPARE(window->lessonActions.size(), std::size_t{13});
    const auto& rows = constructions::ChooserLessons();
    for (std::size_t i = 0; i < window->lessonActions.size(); ++i) {
      QAction* action = window->lessonActions[i];
      const constructions::Lesson& lesson =
          i < rows.size() ? *rows[i] : *constructions::LessonByKind(constructions::kTriangleKind);
      QCOMPARE(action->text(), lesson.name());
      QVERIFY(menu->actions().contains(action));
      // By its button, after another lesson at the same positions; then by
      // its key after the same.
      const auto before = [this] {
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        form->TrackBar2->setMax(100);
        form->TrackBar2->setSliderPosition(100);
        form->TrackBar1->setSliderPosition(4);
      };
      before();
      QVERIFY(shown.pressButton(lesson));
      const QImage byButton = form->areaImage().copy();
      const QString title = form->title();
      const int max1 = form->TrackBar1->Max();
      before();
      const QKeyCombination key = action->shortcut()[0];
      QTest::keyClick(window, key.key(), key.keyboardModifiers());
      QCOMPARE(form->session().kind(), lesson.kind);
      QCOMPARE(form->title(), title);
      QCOMPARE(form->TrackBar1->Max(), max1);
      if (lesson.kind != constructions::kTriangleKind)
        QVERIFY2(form->areaImage() == byButton, qPrintable(lesson.name()));
    }
  }

  // The chooser from the keyboard gives what the mouse gives, for every row
  // and for leaving it.
  void theChooserByKeysIsTheChooserByMouse() {
    QWindow* handle = window->windowHandle();
    auto at = [this](QWidget* w, QPoint p) { return w->mapTo(window, p); };
    auto reset = [this] {
      QTest::mouseClick(form->Button2, Qt::LeftButton);
      form->TrackBar2->setMax(100);
      form->TrackBar2->setSliderPosition(100);
      form->TrackBar1->setSliderPosition(4);
    };
    struct Outcome {
      int kind;
      QString title;
      QImage area;
    };
    auto outcome = [this] { return Outcome{form->session().kind(), form->title(), form->areaImage().copy()}; };
    const int rows = static_cast<int>(constructions::ChooserLessons().size());
    for (int row = 0; row <= rows; ++row) {  // row == rows: leaving without a choice
      reset();
      QTest::mouseClick(handle, Qt::RightButton, {}, at(form, QPoint(300, 300)));
      auto* panel = static_cast<QWidget*>(form->chooserPanel());
      QVERIFY(panel != nullptr);
      const int rowHeight = panel->height() / rows;
      QTest::mouseMove(handle, at(panel, QPoint(40, rowHeight / 2)));
      if (row < rows) {
        QTest::mouseMove(handle, at(panel, QPoint(40, row * rowHeight + rowHeight / 2)));
        QTest::mouseClick(handle, Qt::LeftButton, {}, at(panel, QPoint(40, row * rowHeight + rowHeight / 2)));
      } else {
        QTest::mouseMove(handle, at(form, QPoint(20, 500)));
      }
      QTRY_VERIFY(form->chooserPanel() == nullptr);
      const Outcome byMouse = outcome();
      QTest::mouseMove(handle, at(form, QPoint(20, 500)));

      reset();
      QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
      panel = static_cast<QWidget*>(form->chooserPanel());
      QVERIFY(panel != nullptr);
      QCOMPARE(panel->pos(), form->PaintBox1->pos());
      QVERIFY(panel->hasFocus());
      if (row < rows) {
        QTest::keyClick(panel, Qt::Key_End);
        QTest::keyClick(panel, Qt::Key_Home);
        for (int i = 0; i < row; ++i) QTest::keyClick(panel, Qt::Key_Down);
        QTest::keyClick(panel, Qt::Key_Return);
      } else {
        QTest::keyClick(panel, Qt::Key_Escape);
      }
      QTRY_VERIFY(form->chooserPanel() == nullptr);
      const Outcome byKeys = outcome();
      QCOMPARE(byKeys.kind, byMouse.kind);
      QCOMPARE(byKeys.title, byMouse.title);
      QVERIFY2(byKeys.area == byMouse.area, qPrintable(QStringLiteral("row %1").arg(row + 1)));
    }
  }

  void f1ListsEveryKey() {
    QTest::keyClick(window, Qt::Key_F1);
    QDialog* shortcuts = window->shortcutsWindow();
    QVERIFY(shortcuts != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(shortcuts));
    auto* table = shortcuts->findChild<QTableWidget*>(QStringLiteral("ShortcutsTable"));
    QVERIFY(table != nullptr);
    QStringList keys;
    for (int row = 0; row < table->rowCount(); ++row)
      keys << table->item(row, 0)->text().split(QStringLiteral(", "));
    for (QAction* action : window->actions())
      for (const QKeySequence& key : action->shortcuts())
        QVERIFY2(keys.contains(key.toString(QKeySequence::NativeText)), qPrintable(action->text()));
    QVERIFY(keys.size() >= 13 + 8 + 4);
    // The keys of the controls and views too.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Right),
          QKeySequence(Qt::CTRL | Qt::Key_Tab)})
      QVERIFY2(keys.contains(key.toString(QKeySequence::NativeText)),
               qPrintable(key.toString(QKeySequence::NativeText)));
    // Tab leaves the list for its button.
    QVERIFY(!table->tabKeyNavigation());
  }

  // A control that shows nothing takes no focus; the toolkit's own words are
  // Spanish.
  void theBlankBarTakesNoFocusAndTheToolkitSpeaksSpanish() {
    QCOMPARE(form->Button16->focusPolicy(), Qt::NoFocus);
    QVERIFY(i18n::SetLanguage(QStringLiteral("es")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Nombre de fichero:"));
  }

  void theProjectorShowsExactBlocksAndGivesTheWindowBack_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("factor");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 2;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 4;
  }

  void theProjectorShowsExactBlocksAndGivesTheWindowBack() {
    QFETCH(QSize, screen);
    QFETCH(int, factor);
    QCOMPARE(app::ProjectorView::factorFor(screen), factor);
    QTest::mouseClick(form->Button10, Qt::LeftButton);
    const QRect before = window->geometry();
    window->setProjecting(true);
    app::ProjectorView* view = window->projectorView();
    QVERIFY(view != nullptr);
    view->showNormal();
    view->resize(screen);
    QTRY_COMPARE(view->size(), screen);
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect figure = view->figureRect();
    QCOMPARE(figure.size(), app::kShownArea.size() * factor);
    // In the projector's colours, each pixel of the area a block.
    const QImage area = graph::ImageOnBlack(form->shownImage());
    for (int y = 0; y < app::kShownArea.height(); y += 3)
      for (int x = 0; x < app::kShownArea.width(); x += 3)
        for (int d = 0; d < factor * factor; ++d)
          QCOMPARE(shown.pixel(figure.left() + x * factor + d % factor,
                               figure.top() + y * factor + d / factor) & 0xFFFFFFu,
                   area.pixel(x, y) & 0xFFFFFFu);
    // A track bar's key there moves the track bar, and the view repaints
    // with the new figure.
    const int position = form->TrackBar1->Position();
    PaintCounter paints;
    view->installEventFilter(&paints);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(form->TrackBar1->Position(), position + 1);
    QTRY_VERIFY(paints.count > 0);
    view->removeEventFilter(&paints);
    // Escape gives the window back as it was.
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(window->projectorView() == nullptr);
    QVERIFY(!window->projector->isChecked());
    QCOMPARE(window->geometry(), before);
    QVERIFY(window->isVisible());
  }

  // A screen less than twice the area (a classroom projector's 1024 × 768,
  // 1280 × 800) is filled all the same: the figure, drawn as vectors at the
  // fractional factor, takes at least nine tenths of the limiting side,
  // centred, in the projector's colours wherever the area has a colour of
  // the palette, each line where the area has it; where the area is black
  // the view is black (no blur of a picture stretched).
  void theProjectorFillsASmallScreenWithTheFigure_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("playing");  // half way through the step after
    QTest::newRow("1024 x 768") << QSize(1024, 768) << -1 << false;
    QTest::newRow("1280 x 800") << QSize(1280, 800) << -1 << false;
    QTest::newRow("1280 x 800, step 3") << QSize(1280, 800) << 3 << false;
    QTest::newRow("1280 x 800, playing step 4") << QSize(1280, 800) << 3 << true;
    QTest::newRow("800 x 600") << QSize(800, 600) << -1 << false;
  }

  void theProjectorFillsASmallScreenWithTheFigure() {
    QFETCH(QSize, screen);
    QFETCH(int, step);
    QFETCH(bool, playing);
    QCOMPARE(app::ProjectorView::factorFor(screen), 1);
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    if (step >= 0) {
      // The step's drawing alone, without its highlight over it.
      window->stepByStep->setChecked(true);
      form->playback().setHighlights(false);
      form->playback().showStep(step);
    }
    window->setProjecting(true);
    app::ProjectorView* view = window->projectorView();
    QVERIFY(view != nullptr);
    view->showNormal();
    view->resize(screen);
    QTRY_COMPARE(view->size(), screen);
    QVERIFY(!view->showsBlocks());
    if (playing) {
      // Half the circles of the family drawn: the area's frame shows them,
      // and so must the view (read at once, before the timer moves on).
      form->playback().play();
      form->playback().advance(lesson::Playback::kStepMilliseconds / 2);
      QVERIFY(form->playback().isPlaying());
      QCOMPARE(form->playback().step(), step);
    }
    const QRect figure = view->figureRect();
    const double scale = figure.width() / double(app::kShownArea.width());
    QVERIFY2(figure.width() >= 0.9 * screen.width() || figure.height() >= 0.9 * screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(figure.width()).arg(figure.height())));
    QVERIFY(QRect(QPoint(0, 0), screen).contains(figure));
    QVERIFY(qAbs(figure.center().x() - screen.width() / 2) <= 1);
    QVERIFY(qAbs(figure.center().y() - screen.height() / 2) <= 1);

    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage area = form->shownImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> palette;
    for (int c = 0; c < 16; ++c)
      palette << (graph::colorRefToRgb(graph::PaletteColor(static_cast<std::uint8_t>(c))) & 0xFFFFFFu);
    auto at = [&](int x, int y) { return area.pixel(x, y) & 0xFFFFFFu; };
    int lit = 0;
    for (int y = 1; y < app::kShownArea.height() - 1; ++y) {
      for (int x = 1; x < app::kShownArea.width() - 1; ++x) {
        const QRgb colour = at(x, y);
        // Where the area pixel falls in the view, a few pixels round it (a
        // dotted line's dots fall a little apart at another scale).
        const QRect block = QRectF(figure.left() + x * scale, figure.top() + y * scale, scale, scale)
                                .toAlignedRect()
                                .adjusted(-3, -3, 3, 3)
                                .intersected(figure);
        bool blackAround = true;
        for (int d = 0; d < 9; ++d) blackAround &= at(x - 1 + d % 3, y - 1 + d / 3) == 0;
        if (blackAround) {
          const QPoint centre = QRectF(figure.left() + x * scale, figure.top() + y * scale, scale, scale)
                                    .center()
                                    .toPoint();
          QCOMPARE(shown.pixel(centre) & 0xFFFFFFu, 0u);
          continue;
        }
        if (colour == 0 || !palette.contains(colour)) continue;
        // Where lines of other colours cross, which is drawn over which at
        // another scale is left to the drawing order.
        bool alone = true;
        for (int d = 0; d < 25; ++d) {
          const int u = std::clamp(x - 2 + d % 5, 0, app::kShownArea.width() - 1);
          const int v = std::clamp(y - 2 + d / 5, 0, app::kShownArea.height() - 1);
          alone &= at(u, v) == 0 || at(u, v) == colour;
        }
        if (!alone) continue;
        const QRgb wanted = graph::OnBlack(colour) & 0xFFFFFFu;
        bool found = false;
        for (int v = block.top(); v <= block.bottom() && !found; ++v)
          for (int u = block.left(); u <= block.right() && !found; ++u)
            found = (shown.pixel(u, v) & 0xFFFFFFu) == wanted;
        QVERIFY2(found, qPrintable(QStringLiteral("area (%1, %2) #%3 not at (%4, %5)")
                                       .arg(x)
                                       .arg(y)
                                       .arg(colour, 6, 16, QLatin1Char('0'))
                                       .arg(block.left())
                                       .arg(block.top())));
        ++lit;
      }
    }
    QVERIFY(lit > 0);
    form->playback().setHighlights(true);
    window->setProjecting(false);
    QTRY_VERIFY(window->projectorView() == nullptr);
  }

  // The window never stands past its screen: too large, it is made as large
  // as the free area; partly off it, moved back onto it, its title bar
  // first. Smaller than the client area, the client area keeps its size and
  // places and scrolls: Tab brings the strip's controls into view.
  void theWindowFitsItsScreenAndScrollsItsClientArea() {
    const QRect room = window->screen()->availableGeometry();
    window->resize(room.width() + 300, room.height() + 200);
    window->move(room.left() - 50, room.top() - 80);
    QTRY_COMPARE(window->size(), QSize(room.width() + 300, room.height() + 200));
    window->fitToScreen();
    QTRY_VERIFY(room.contains(window->frameGeometry()));
    QCOMPARE(window->frameGeometry().topLeft(), room.topLeft());

    window->resize(500, 300);
    QTRY_COMPARE(window->size(), QSize(500, 300));
    QCOMPARE(form->size(), QSize(874, 548));
    auto* box = window->findChild<QWidget*>(QStringLiteral("StepByStepBox"));
    QVERIFY(box != nullptr);
    auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
    QVERIFY(scroller != nullptr);
    const QWidget* viewport = scroller->viewport();
    const auto inView = [viewport](const QWidget* control) {
      return viewport->rect().contains(
          QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
    };
    QVERIFY(!inView(box));
    form->Button1->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40 && QApplication::focusWidget() != box; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QTRY_VERIFY(inView(box));
  }

  // On a screen of pixel ratio 2 the factor counts the screen's pixels: never
  // fewer blocks than the same screen at ratio 1 gives.
  void theProjectorsFactorOnHighDensityScreens() {
    QCOMPARE(app::ProjectorView::factorFor(QSize(640, 512), 2.0), 2);    // 1280 x 1024
    QCOMPARE(app::ProjectorView::factorFor(QSize(960, 540), 2.0), 2);    // 1920 x 1080
    QCOMPARE(app::ProjectorView::factorFor(QSize(1280, 800), 2.0), 3);   // 2560 x 1600
    QCOMPARE(app::ProjectorView::factorFor(QSize(1920, 1080), 2.0), 4);  // 3840 x 2160
  }

  // The projector shows the triangle's panel; showing it must not make the
  // view paint again and again (reading the panel paints the triangle).
  void theProjectorRestsOverTheTriangle_data() {
    QTest::addColumn<QSize>("screen");  // empty: the whole screen
    QTest::newRow("whole factor") << QSize();
    QTest::newRow("1024 x 768, as vectors") << QSize(1024, 768);
  }

  void theProjectorRestsOverTheTriangle() {
    QFETCH(QSize, screen);
    QTest::mouseClick(form->Button15, Qt::LeftButton);
    window->setProjecting(true);
    app::ProjectorView* view = window->projectorView();
    QVERIFY(view != nullptr);
    if (screen.isValid()) {
      view->showNormal();
      view->resize(screen);
      QTRY_COMPARE(view->size(), screen);
      QVERIFY(!view->showsBlocks());
    }
    PaintCounter paints;
    view->installEventFilter(&paints);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, 30000);
    // At rest after its first paint: at most one more in the next 300 ms (a
    // bounded wait). A view that keeps repainting itself paints at every turn
    // of the event loop, so even a loaded machine shows dozens; a view at
    // rest paints no more for being slow.
    paints.count = 0;
    QVERIFY(testing_support::runEventLoopFor(300));
    view->removeEventFilter(&paints);
    QVERIFY2(paints.count <= 1, qPrintable(QString::number(paints.count)));
    window->setProjecting(false);
  }

  // What the settings file holds, and what the window starts with.
  void settingsStickAndNonsenseGivesTheDefaults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("on");
    QTest::addColumn<double>("speed");
    QTest::addColumn<bool>("white");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("projector");
    QTest::addColumn<bool>("list");
    QTest::newRow("good") << QByteArray("[figura]\nfondoBlanco=true\n[pasoapaso]\nactivo=true\n"
                                        "velocidad=2\nresaltar=false\nlistaDePasos=false\n"
                                        "[ver]\ncoloresProyector=true\n")
                          << true << 2.0 << true << false << true << false;
    QTest::newRow("missing") << QByteArray() << false << 1.0 << false << true << false << true;
    QTest::newRow("wrong types") << QByteArray("[figura]\nfondoBlanco=azul\n[pasoapaso]\n"
                                               "activo=7\nvelocidad=rapido\nresaltar=quizas\n"
                                               "listaDePasos=no\n[ver]\ncoloresProyector=1.5\n")
                                 << false << 1.0 << false << true << false << true;
    QTest::newRow("out of range") << QByteArray("[pasoapaso]\nvelocidad=1000\n[ventana]\n"
                                                "posicion=@Point(-90000 -90000)\n")
                                  << false << 1.0 << false << true << false << true;
    QTest::newRow("garbage") << QByteArray("\\x00\\xff[[[=\\n\\x01\\x02 velocidad\\n\\n=") << false
                             << 1.0 << false << true << false << true;
  }

  void settingsStickAndNonsenseGivesTheDefaults() {
    QFETCH(QByteArray, file);
    QFETCH(bool, on);
    QFETCH(double, speed);
    QFETCH(bool, white);
    QFETCH(bool, highlight);
    QFETCH(bool, projector);
    QFETCH(bool, list);
    stop();
    QDir().mkpath(settingsDir.filePath(QStringLiteral("Velmora")));
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(file);
    settings.close();
    start();
    QCOMPARE(form->playback().isOn(), on);
    QCOMPARE(form->playback().speed(), speed);
    QCOMPARE(window->whiteGround->isChecked(), white);
    QCOMPARE(form->playback().highlights(), highlight);
    QCOMPARE(window->highlightStep->isChecked(), highlight);
    QCOMPARE(window->projectorColours->isChecked(), projector);
    QCOMPARE(static_cast<bool>(form->PaintBox1->shownColours), projector);
    QCOMPARE(window->listOfSteps->isChecked(), list);
    QCOMPARE(window->stepListShown(), on && list);
    // The title card first, no lesson chosen, whatever the file said.
    QCOMPARE(form->session().kind(), 0);
    QVERIFY(!window->savedPosition() || !file.contains("-90000"));
    // A change is kept for the next start.
    window->faster->trigger();
    window->stepByStep->setChecked(!on);
    window->whiteGround->setChecked(!white);
    window->highlightStep->setChecked(!highlight);
    window->projectorColours->setChecked(!projector);
    window->listOfSteps->setChecked(!list);
    const double changed = form->playback().speed();
    stop();
    start();
    QCOMPARE(form->playback().isOn(), !on);
    QCOMPARE(form->playback().speed(), changed);
    QCOMPARE(window->whiteGround->isChecked(), !white);
    QCOMPARE(form->playback().highlights(), !highlight);
    QCOMPARE(window->projectorColours->isChecked(), !projector);
    QCOMPARE(static_cast<bool>(form->PaintBox1->shownColours), !projector);
    QCOMPARE(window->listOfSteps->isChecked(), !list);
    QCOMPARE(window->stepListShown(), !on && !list);
  }

  // Something in the settings file's place that is not a settings file:
  // the start neither waits nor grows, and writing never goes through a link
  // nor replaces what is not a file.
  // The language chosen last is the one the next start speaks; a value that
  // names none gives the system's (Spanish here).
  void theLanguageChosenIsKept() {
    auto startWith = [this](const QByteArray& bytes) {
      stop();
      QDir().mkpath(settingsDir.filePath(QStringLiteral("Velmora")));
      QFile settings(settingsFile());
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write(bytes);
      settings.close();
      start();
    };
    startWith("[interfaz]\nidioma=eu\n");
    QCOMPARE(i18n::CurrentLanguage(), QStringLiteral("eu"));
    QVERIFY(window->findChild<QAction*>(QStringLiteral("actionIdioma_eu"))->isChecked());
    window->findChild<QAction*>(QStringLiteral("actionIdioma_gl"))->trigger();
    stop();
    start();
    QCOMPARE(i18n::CurrentLanguage(), QStringLiteral("gl"));
    startWith("[interfaz]\nidioma=klingon\n");
    QCOMPARE(i18n::CurrentLanguage(), QStringLiteral("es"));
    QVERIFY(window->findChild<QAction*>(QStringLiteral("actionIdioma_es"))->isChecked());
  }

  void settingsInPlacesThatAreNotSettings() {
    stop();
    const QString file = settingsFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    auto write = [](const QString& name, const QByteArray& bytes) {
      QFile f(name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    };

    // A FIFO: no wait, the defaults, left a FIFO.
    QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    start();
    QVERIFY(!window->whiteGround->isChecked());
    window->whiteGround->setChecked(true);
    stop();
    QVERIFY(!QFileInfo(file).isFile());
    QFile::remove(file);

    // A link to the teacher's notes: read, but written as a file of its own.
    const QString notes = settingsDir.filePath(QStringLiteral("notas.txt"));
    write(notes, "[figura]\nfondoBlanco=true\nmis notas de clase\n");
    QVERIFY(QFile::link(notes, file));
    start();
    QVERIFY(window->whiteGround->isChecked());
    window->whiteGround->setChecked(false);
    stop();
    QFile kept(notes);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("[figura]\nfondoBlanco=true\nmis notas de clase\n"));
    QVERIFY(!QFileInfo(file).isSymLink());
    QFile::remove(file);

    // A huge file: not read; once written, only what the program keeps.
    QByteArray junk("[figura]\nfondoBlanco=true\n[otra]\n");
    while (junk.size() <= app::KeptSettings::kMaxBytes) junk += "clave=valor\n";
    write(file, junk);
    start();
    QVERIFY(!window->whiteGround->isChecked());
    window->whiteGround->setChecked(true);
    stop();
    QVERIFY(QFileInfo(file).size() < 1024);
    QFile small(file);
    QVERIFY(small.open(QIODevice::ReadOnly));
    const QByteArray written = small.readAll();
    QVERIFY2(!written.contains("clave") && written.contains("fondoBlanco=true"), written.constData());

    // A position no screen has, even past the range of the numbers.
    write(file, "[ventana]\nposicion=@Point(99999999999 99999999999)\n");
    start();
    QVERIFY(!window->savedPosition());
  }
};

KORVELA_QTEST(KeyboardTest)

}  // namespace keyboard_qtest

#include "keyboard_qtest.moc"
