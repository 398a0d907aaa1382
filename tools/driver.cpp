// korvela-driver: runs the real program headless (Qt's offscreen platform)
// and plays a script of user actions given on the command line, printing the
// drawing layer's trace, the window state as JSON, and screenshots.
//
//   korvela-driver click Button1 tb2 60 trace on tb1 7 trace off state
//
// Commands: click NAME | tb1 N | tb2 N | press X Y BUTTON | move X Y |
// release X Y BUTTON | wait MS | trace on|off | state | area FILE |
// window FILE | quit-on-card (waits until the title card is on the drawing
// area, then ends the program at once with status 0, printing nothing: the
// start-up benchmark's end mark) | close WINDOW (the window's close box:
// Form2, AboutComponent; Form1 ends the program, and with it the script) |
// tab N (a click on the gallery's N-th tab, counted from 1) | resize W H
// (the main window's inside, in pixels) | links off (from then on the web
// pages are counted, not opened: no browser starts). Step by step:
// playback on|off | step N (shows steps 0..N) | play | pause | speed X
// (0.25 to 4) | steps (one JSON line: the lesson's steps, each with its
// caption and how many drawing calls it adds) | key SEQUENCE (a key press,
// as Qt writes it: Ctrl+Right, F5, to the focused control or the window) |
// frame FILE (the whole window, menu bar and step strip included) |
// highlight on|off (the step shown stands out, as "Resaltar el paso") |
// lang CODE (es, ca, gl, eu, en: the language, as the Idioma menu sets it;
// `state` ends with it, "lang") |
// shown FILE (the drawing area as the screen shows it, 553 x 449: the
// step's highlight, a handle's ring, the triangle's panel; `area` saves the
// figure alone). The
// figure: copy (to the clipboard, as "Copiar figura"; state then lists the
// formats held) | export FILE [white] [scale F] (the figure shown, format
// from the extension) | print FILE.pdf (the printed page, no dialog) |
// stepsheet FILE.pdf, worksheet FILE.pdf (the lesson's step sheet, the
// student's worksheet, no dialog) |
// fullscreen on|off (the projector view) | projector-colours on|off (the
// area shown in the projector's colours, as the menu's "Colores de
// proyector"). `state` ends with the focused control's name, whether the
// projector view is on, the figure's handle under the pointer or dragged
// ("handle", "" for none), whether the area shows the projector's colours
// ("projectorColours") and whether the list of steps is on show
// ("stepList"), then what Edición would undo and redo ("undo": {"undo":
// "Deshacer …", "redo": "Rehacer …"}, empty when nothing). undo, redo: as
// Edición's Deshacer and Rehacer. The figure's
// handles: handles (one JSON line: each handle's name, its place in the
// area's pixels x y and in the coordinates press and move take wx wy, and
// the track bars it moves) | values (one JSON line: the lesson's data, each
// with its value, the least and most it can take with the others as they
// are, and its key) | values V1 [V2] (sets them as the data window's OK
// does; data it would refuse fail with its reason).
// The class file: open FILE (a file refused whole fails; some bad exercises
// are named on standard error, the others open) | save FILE | new |
// exercise K (from 1) | class-add (the lesson shown added as an exercise) |
// next | previous. `state` tells the class's file ("file", its name), whether
// it has changes not saved ("modified"), the exercise shown ("exercise", 0
// for none) and how many there are ("exercises"), just before "undo".
// Coordinates are the main window's inside, as for `window`. Bad input: one
// line on standard error, exit status 2; so is a command that opens a
// dialog waiting for an answer (closed unanswered, named).
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/class_file_io.h"
#include "app/command_line.h"
#include "app/figure_export.h"
#include "app/form1.h"
#include "app/handle_grip.h"
#include "app/lesson_sheets.h"
#include "app/paint_box.h"
#include "app/main_window.h"
#include "i18n/languages.h"
#include "lesson/playback.h"
#include "lesson/practice.h"
#include "lesson/practice_run.h"
#include "app/program.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "app/whole_file.h"
#include "lesson/document.h"
#include "graph/graph.h"
#include "app/headless_screen.h"
#include "constructions/lesson_data.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "windows/gallery.h"

namespace {

// The private folder of this run (screen description, runtime folder).
std::filesystem::path& scratchFolder() {
  static std::filesystem::path folder;
  return folder;
}

// Leaves nothing behind in the temporary folder, whichever way the run ends.
[[noreturn]] void finish(int status) {
  std::fflush(stdout);
  std::error_code ignored;
  if (!scratchFolder().empty()) std::filesystem::remove_all(scratchFolder(), ignored);
  std::_Exit(status);
}

[[noreturn]] void fail(const QString& command, const QString& problem) {
  std::fprintf(stderr, "korvela-driver: %s: %s\n", qPrintable(app::OneLine(command)),
               qPrintable(app::OneLine(problem)));
  finish(2);
}

// The platform's notes on what it cannot do ("This plugin does not support
// raise()") are not the program's: they stay off standard error.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1String category(context.category != nullptr ? context.category : "");
  if (type != QtFatalMsg &&
      (category.startsWith(QLatin1String("qt.qpa")) ||
       message.startsWith(QLatin1String("This plugin does not support"))))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) std::abort();
}

// Saves `image` as a PNG file through the program's safe writer: whole or
// not at all, and never into a FIFO or a device.
QString savePng(const QImage& image, const QString& file) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return QStringLiteral("cannot make the PNG image");
  return app::WriteWholeFile(file, bytes);
}

// The driver's commands, to tell a command from a missing argument.
bool isCommand(const QString& word) {
  static const char* const kCommands[] = {
      "click", "tb1", "tb2", "press", "move", "release", "wait", "trace", "state", "handles",
      "values", "area", "window", "shown", "frame", "fullscreen", "projector-colours", "copy",
      "export", "print", "stepsheet", "worksheet", "playback", "lang", "highlight", "step",
      "play", "pause", "speed", "steps", "key", "close", "tab", "resize", "links", "quit-on-card", "undo", "redo",
      "open", "save", "new", "exercise", "class-add", "next", "previous",
      "practice", "seed", "tool", "check", "solution", "task"};
  return std::any_of(std::begin(kCommands), std::end(kCommands),
                     [&word](const char* command) { return word == QLatin1String(command); });
}

QString jsonString(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

std::optional<int> toInt(const QString& word) {
  bool ok = false;
  const int value = word.toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

// The desktop's opener, which can be told to count the pages instead of
// opening them.
class DriverWebOpener final : public windows::WebOpener {
 public:
  bool openWithDesktop(const QUrl& address) override {
    ++opened;
    return counting || desktop_.openWithDesktop(address);
  }
  bool startBrowser(const QString& program, const QString& address) override {
    return desktop_.startBrowser(program, address);
  }
  void reportNoBrowser(QWidget* parent, const QString& message) override {
    desktop_.reportNoBrowser(parent, message);
  }
  bool counting = false;
  int opened = 0;

 private:
  windows::DesktopWebOpener desktop_;
};

class Driver {
 public:
  Driver(app::Program& program, DriverWebOpener& opener, QStringList words)
      : program_(program), form_(*program.form1), opener_(opener), words_(std::move(words)) {}

  void run() {
    while (next_ < words_.size()) {
      const QString command = words_[next_++];
      executeAnswered(command);
      QCoreApplication::processEvents();
    }
  }

 private:
  // The next word; a command's name there means the argument is missing
  // (a file of such a name is written ./NAME).
  QString argument(const QString& command) {
    if (next_ >= words_.size() || isCommand(words_[next_]))
      fail(command, QStringLiteral("missing argument"));
    return words_[next_++];
  }

  // A command that opens a window waiting for an answer (a save or print
  // dialog, a question) would hold the script there: the dialog is closed
  // as its Cancel does, and the command fails naming it.
  void executeAnswered(const QString& command) {
    QString dialog;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&dialog] {
      // Only a window that holds the command in an event loop of its own
      // (exec); one merely shown (the about window) lets the script go on.
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || QThread::currentThread()->loopLevel() == 0) return;
      if (dialog.isEmpty()) dialog = modal->windowTitle().isEmpty() ? modal->objectName() : modal->windowTitle();
      if (auto* box = qobject_cast<QDialog*>(modal))
        box->reject();
      else
        modal->close();
    });
    watcher.start();
    execute(command);
    watcher.stop();
    if (!dialog.isEmpty())
      fail(command, QStringLiteral("opened a dialog that waits for an answer (%1), closed unanswered;"
                                   " use export, print, stepsheet or worksheet")
                        .arg(dialog));
  }

  int number(const QString& command) {
    const QString word = argument(command);
    const auto value = toInt(word);
    if (!value) fail(command, QStringLiteral("not a number: ") + word);
    return *value;
  }

  Qt::MouseButton button(const QString& command) {
    const QString word = argument(command);
    if (word == QLatin1String("left")) return Qt::LeftButton;
    if (word == QLatin1String("right")) return Qt::RightButton;
    if (word == QLatin1String("middle")) return Qt::MiddleButton;
    fail(command, QStringLiteral("unknown button: ") + word);
  }

  QWidget* control(const QString& command, const QString& name) {
    QWidget* window = &form_;
    QString child = name;
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) {
      const QString windowName = name.left(dot);
      child = name.mid(dot + 1);
      window = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == windowName) window = top;
      if (window == nullptr) fail(command, QStringLiteral("unknown window: ") + windowName);
    }
    auto* widget = window->findChild<QWidget*>(child);
    if (widget == nullptr) fail(command, QStringLiteral("unknown control: ") + name);
    if (!widget->isVisible()) fail(command, QStringLiteral("control not visible: ") + name);
    return widget;
  }

  void moveTrackBar(const QString& command, app::TTrackBar* bar) {
    const int position = number(command);
    if (position < bar->minimum() || position > bar->Max())
      fail(command, QStringLiteral("position %1 outside 0..%2").arg(position).arg(bar->Max()));
    // One move, one change that can be undone.
    form_.document().closeGesture();
    bar->setSliderPosition(position);
    form_.document().closeGesture();
  }

  // Pointer events go to the window as real ones do: Qt finds the widget
  // under the point, sends enter and leave, and keeps the pressed widget
  // grabbing the mouse until the release.
  QWindow* window() { return form_.window()->windowHandle(); }
  // A point of the main window's inside, in the coordinates of the window
  // around it (below its menu bar).
  QPoint inWindow(int x, int y) { return form_.mapTo(form_.window(), QPoint(x, y)); }

  lesson::Playback& playback() { return form_.playback(); }

  // A pointer's place must lie in the window: anywhere else no press or
  // move of a real pointer reaches it.
  void requireInWindow(const QString& command, int x, int y) {
    const QRect inside = form_.window()->rect();
    const qint64 wx = qint64(x) + form_.mapTo(form_.window(), QPoint(0, 0)).x();
    const qint64 wy = qint64(y) + form_.mapTo(form_.window(), QPoint(0, 0)).y();
    if (wx < inside.left() || wx > inside.right() || wy < inside.top() || wy > inside.bottom())
      fail(command, QStringLiteral("point %1 %2 outside the window").arg(x).arg(y));
  }

  // The keys the driver can type: printable ASCII and the named keys of a
  // keyboard; anything else (a € sign, a control character) is not a key
  // press it can make.
  static bool typeableKey(int key) {
    if (key >= 0x20 && key <= 0x7E) return true;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return true;
    switch (key) {
      case Qt::Key_Escape: case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Backspace:
      case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Insert: case Qt::Key_Delete:
      case Qt::Key_Pause: case Qt::Key_Print: case Qt::Key_Home: case Qt::Key_End:
      case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
      case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Menu:
        return true;
      default:
        return false;
    }
  }

  void requirePlayback(const QString& command) {
    if (!playback().isOn()) fail(command, QStringLiteral("step by step is off"));
    if (playback().stepCount() == 0) fail(command, QStringLiteral("no lesson shown step by step"));
  }

  void execute(const QString& command) {
    if (command == QLatin1String("click")) {
      QWidget* widget = control(command, argument(command));
      QWidget* top = widget->window();
      QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                        widget->mapTo(top, widget->rect().center()));
    } else if (command == QLatin1String("tb1")) {
      moveTrackBar(command, form_.TrackBar1);
    } else if (command == QLatin1String("tb2")) {
      moveTrackBar(command, form_.TrackBar2);
    } else if (command == QLatin1String("press") || command == QLatin1String("release")) {
      const int x = number(command);
      const int y = number(command);
      const Qt::MouseButton b = button(command);
      requireInWindow(command, x, y);
      if (command == QLatin1String("press"))
        QTest::mousePress(window(), b, {}, inWindow(x, y));
      else
        QTest::mouseRelease(window(), b, {}, inWindow(x, y));
    } else if (command == QLatin1String("move")) {
      const int x = number(command);
      const int y = number(command);
      requireInWindow(command, x, y);
      QTest::mouseMove(window(), inWindow(x, y));
    } else if (command == QLatin1String("wait")) {
      const int ms = number(command);
      if (ms < 0) fail(command, QStringLiteral("negative time"));
      QTest::qWait(ms);
    } else if (command == QLatin1String("trace")) {
      const QString mode = argument(command);
      if (mode == QLatin1String("on")) {
        graph::SetTraceSink([](std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), stdout);
          std::fputc('\n', stdout);
        });
      } else if (mode == QLatin1String("off")) {
        graph::SetTraceSink({});
      } else {
        fail(command, QStringLiteral("expected on or off: ") + mode);
      }
    } else if (command == QLatin1String("undo")) {
      form_.undo();
    } else if (command == QLatin1String("redo")) {
      form_.redo();
    } else if (command == QLatin1String("open")) {
      // A file refused whole fails; one with some bad exercises opens the
      // others and says which were left out, a line each.
      const QString file = argument(command);
      if (!program_.window->maySetClassAside()) fail(command, QStringLiteral("changes kept"));
      const lesson::ClassReading reading = app::ReadClassFile(file);
      if (!reading.file) fail(command, reading.problems.join(QStringLiteral("; ")));
      const QStringList problems = program_.window->openClassFile(file);
      for (const QString& problem : problems)
        std::fprintf(stderr, "korvela-driver: open: %s\n", qPrintable(app::OneLine(problem)));
    } else if (command == QLatin1String("save")) {
      const QString file = argument(command);
      if (const QString error = program_.window->saveClassFile(file); !error.isEmpty())
        fail(command, error);
    } else if (command == QLatin1String("new")) {
      program_.window->NewClass();
    } else if (command == QLatin1String("exercise")) {
      const int k = number(command);
      const int count = static_cast<int>(form_.document().classFile().exercises.size());
      if (k < 1 || k > count)
        fail(command, QStringLiteral("exercise %1 outside 1..%2").arg(k).arg(count));
      form_.run([&] { form_.document().goToExercise(k - 1); });
    } else if (command == QLatin1String("class-add")) {
      if (!form_.session().lessonShown()) fail(command, QStringLiteral("needs a lesson shown"));
      program_.window->addExercise->trigger();
    } else if (command == QLatin1String("next")) {
      form_.run([&] { form_.document().nextExercise(); });
    } else if (command == QLatin1String("previous")) {
      form_.run([&] { form_.document().previousExercise(); });
    } else if (command == QLatin1String("state")) {
      printState();
    } else if (command == QLatin1String("handles")) {
      printHandles();
    } else if (command == QLatin1String("values")) {
      // The values that follow (as many as the lesson has data), set as the
      // data window's OK sets them; none: the data printed.
      std::vector<int> values;
      const std::size_t count = form_.session().data().size();
      while (values.size() < count && next_ < words_.size()) {
        bool ok = false;
        const int value = words_[next_].toInt(&ok);
        if (!ok) break;
        values.push_back(value);
        ++next_;
      }
      if (values.empty()) {
        printValues();
      } else if (values.size() < count) {
        fail(command, QStringLiteral("%1 values, %2 given").arg(count).arg(values.size()));
      } else if (const QString why =
                     constructions::DataRefusal(form_.session().kind(), values);
                 !why.isEmpty()) {
        // Refused as the data window refuses them.
        fail(command, why);
      } else {
        form_.setData(values);
      }
    } else if (command == QLatin1String("area")) {
      const QString file = argument(command);
      if (const QString error = savePng(form_.shownImage().copy(0, 0, 553, 449), file); !error.isEmpty())
        fail(command, error);
    } else if (command == QLatin1String("window")) {
      const QString file = argument(command);
      if (const QString error = savePng(form_.grab().toImage(), file); !error.isEmpty())
        fail(command, error);
    } else if (command == QLatin1String("shown")) {
      // The drawing area as the screen shows it: the step's highlight, a
      // handle's ring and the triangle's panel over the figure.
      const QString file = argument(command);
      if (const QString error = savePng(form_.shownOnScreen(), file); !error.isEmpty())
        fail(command, error);
    } else if (command == QLatin1String("frame")) {
      const QString file = argument(command);
      if (const QString error = savePng(form_.window()->grab().toImage(), file); !error.isEmpty())
        fail(command, error);
    } else if (command == QLatin1String("fullscreen")) {
      const QString mode = argument(command);
      if (mode != QLatin1String("on") && mode != QLatin1String("off"))
        fail(command, QStringLiteral("expected on or off: ") + mode);
      program_.window->setProjecting(mode == QLatin1String("on"));
    } else if (command == QLatin1String("projector-colours")) {
      const QString mode = argument(command);
      if (mode != QLatin1String("on") && mode != QLatin1String("off"))
        fail(command, QStringLiteral("expected on or off: ") + mode);
      program_.window->projectorColours->setChecked(mode == QLatin1String("on"));
    } else if (command == QLatin1String("copy")) {
      program_.window->CopyFigure();
    } else if (command == QLatin1String("export")) {
      const QString file = argument(command);
      app::ExportOptions options;
      while (next_ < words_.size() && (words_[next_] == QLatin1String("white") ||
                                       words_[next_] == QLatin1String("scale"))) {
        if (words_[next_++] == QLatin1String("white")) {
          options.white = true;
        } else {
          options.scale = number(command);
          if (options.scale < 1 || options.scale > 4)
            fail(command, QStringLiteral("scale %1 outside 1..4").arg(options.scale));
        }
      }
      if (!app::FormatOfFile(file))
        fail(command, QStringLiteral("unknown extension (png, svg, pdf): ") + file);
      const QString error =
          app::WriteFigure(file, form_.session().figure(), options, form_.session().figureTitle());
      if (!error.isEmpty()) fail(command, error);
    } else if (command == QLatin1String("print")) {
      const QString file = argument(command);
      if (app::FormatOfFile(file) != app::FigureFormat::Pdf)
        fail(command, QStringLiteral("prints to a .pdf file: ") + file);
      const QString error = app::PrintToPdf(
          file, form_.session().figure(), form_.session().printedPage());
      if (!error.isEmpty()) fail(command, error);
    } else if (command == QLatin1String("stepsheet") || command == QLatin1String("worksheet")) {
      const QString file = argument(command);
      if (app::FormatOfFile(file) != app::FigureFormat::Pdf)
        fail(command, QStringLiteral("writes a .pdf file: ") + file);
      if (!app::SheetsAvailable(form_.session()))
        fail(command, QStringLiteral("needs a lesson shown"));
      const QString error = app::WriteSheet(
          file, command == QLatin1String("stepsheet") ? app::Sheet::Steps : app::Sheet::Worksheet,
          app::SheetsOf(form_.session()));
      if (!error.isEmpty()) fail(command, error);
    } else if (command == QLatin1String("practice")) {
      const QString mode = argument(command);
      if (mode != QLatin1String("on") && mode != QLatin1String("off"))
        fail(command, QStringLiteral("expected on or off: ") + mode);
      if (!program_.window->setPracticing(mode == QLatin1String("on")) &&
          mode == QLatin1String("on"))
        fail(command, QStringLiteral("the lesson shown has no data to practise with"));
    } else if (command == QLatin1String("seed")) {
      const QString word = argument(command);
      bool ok = false;
      const qulonglong seed = word.toULongLong(&ok);
      if (!ok || seed > 0xFFFFFFFFull) fail(command, QStringLiteral("expected 0..4294967295: ") + word);
      program_.window->setPracticeSeed(static_cast<std::uint32_t>(seed));
    } else if (command == QLatin1String("tool")) {
      const QString name = argument(command);
      if (!program_.window->practiceRun().on()) fail(command, QStringLiteral("practice is off"));
      if (name == QLatin1String("borrar")) {
        program_.window->eraseAction->trigger();
      } else if (const auto tool = lesson::PracticeRun::ToolNamed(name)) {
        program_.window->practiceRun().setTool(*tool);
      } else {
        fail(command, QStringLiteral("unknown tool: ") + name);
      }
    } else if (command == QLatin1String("check")) {
      if (!program_.window->practiceRun().on()) fail(command, QStringLiteral("practice is off"));
      program_.window->checkPractice();
    } else if (command == QLatin1String("solution")) {
      if (!program_.window->showPracticeSolution())
        fail(command, QStringLiteral("no solution offered (two wrong checks first)"));
    } else if (command == QLatin1String("task")) {
      if (!program_.window->practiceRun().on()) fail(command, QStringLiteral("practice is off"));
      printTask();
    } else if (command == QLatin1String("playback")) {
      const QString mode = argument(command);
      if (mode != QLatin1String("on") && mode != QLatin1String("off"))
        fail(command, QStringLiteral("expected on or off: ") + mode);
      program_.window->stepByStep->setChecked(mode == QLatin1String("on"));
    } else if (command == QLatin1String("lang")) {
      const QString code = argument(command);
      if (!program_.window->setLanguage(code))
        fail(command, QStringLiteral("unknown language (es, ca, gl, eu, en): ") + code);
    } else if (command == QLatin1String("highlight")) {
      const QString mode = argument(command);
      if (mode != QLatin1String("on") && mode != QLatin1String("off"))
        fail(command, QStringLiteral("expected on or off: ") + mode);
      program_.window->highlightStep->setChecked(mode == QLatin1String("on"));
    } else if (command == QLatin1String("step")) {
      const int step = number(command);
      requirePlayback(command);
      if (step < 0 || step > playback().stepCount())
        fail(command,
             QStringLiteral("step %1 outside 0..%2").arg(step).arg(playback().stepCount()));
      playback().showStep(step);
    } else if (command == QLatin1String("play")) {
      requirePlayback(command);
      playback().play();
    } else if (command == QLatin1String("pause")) {
      requirePlayback(command);
      playback().pause();
    } else if (command == QLatin1String("speed")) {
      const QString word = argument(command);
      bool ok = false;
      const double speed = word.toDouble(&ok);
      if (!ok || !(speed >= lesson::Playback::kMinSpeed && speed <= lesson::Playback::kMaxSpeed))
        fail(command, QStringLiteral("speed %1 outside 0.25..4").arg(word));
      playback().setSpeed(speed);
    } else if (command == QLatin1String("steps")) {
      requirePlayback(command);
      printSteps();
    } else if (command == QLatin1String("key")) {
      const QString text = argument(command);
      const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
      if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown ||
          !typeableKey(sequence[0].key()))
        fail(command, QStringLiteral("not a key: ") + text);
      // As a window manager gives the focus back when a window above it
      // closes: keys go to the main window again once its dialogs are gone.
      if (QApplication::activeWindow() == nullptr && QApplication::activeModalWidget() == nullptr) {
        form_.window()->activateWindow();
        QCoreApplication::processEvents();
      }
      QWidget* target = QApplication::focusWidget();
      if (target == nullptr) target = form_.window();
      QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
    } else if (command == QLatin1String("close")) {
      const QString name = argument(command);
      // The gallery and the about window exist only once first opened.
      const std::pair<const char*, QWidget*> windows[] = {
          {"Form1", &form_}, {"Form2", form_.Form2}, {"AboutComponent", form_.AboutComponent}};
      const auto known =
          std::find_if(std::begin(windows), std::end(windows),
                       [&name](const auto& w) { return name == QLatin1String(w.first); });
      if (known == std::end(windows)) fail(command, QStringLiteral("unknown window: ") + name);
      QWidget* target = known->second;
      if (target == nullptr || !target->isVisible())
        fail(command, QStringLiteral("window not open: ") + name);
      if (target == &form_) {
        form_.window()->close();
        finish(0);
      }
      target->close();
    } else if (command == QLatin1String("tab")) {
      const int tab = number(command);
      if (!form_.galleryVisible()) fail(command, QStringLiteral("the gallery is not open"));
      windows::TForm2& gallery = *form_.Form2;
      QTabBar* tabs = gallery.PageControl1->tabBar();
      if (tab < 1 || tab > tabs->count())
        fail(command, QStringLiteral("tab %1 outside 1..%2").arg(tab).arg(tabs->count()));
      QTest::mouseClick(gallery.windowHandle(), Qt::LeftButton, {},
                        tabs->mapTo(&gallery, tabs->tabRect(tab - 1).center()));
    } else if (command == QLatin1String("resize")) {
      const int width = number(command);
      const int height = number(command);
      if (width < 1 || height < 1 || width > 4096 || height > 4096)
        fail(command, QStringLiteral("size %1 x %2 outside 1..4096").arg(width).arg(height));
      program_.window->resize(program_.window->sizeForClientArea(QSize(width, height)));
    } else if (command == QLatin1String("links")) {
      const QString mode = argument(command);
      if (mode != QLatin1String("off")) fail(command, QStringLiteral("expected off: ") + mode);
      opener_.counting = true;
    } else if (command == QLatin1String("quit-on-card")) {
      // The card's cyan box, at a corner no text reaches.
      const QRgb cyan = graph::colorRefToRgb(graph::PaletteColor(3));
      QElapsedTimer clock;
      clock.start();
      while ((form_.areaImage().pixel(428, 338) & 0xFFFFFFu) != cyan) {
        if (clock.elapsed() > 10000) fail(command, QStringLiteral("no title card"));
        QTest::qWait(1);
      }
      QCoreApplication::processEvents();
      finish(0);
    } else {
      fail(command, QStringLiteral("unknown command"));
    }
    std::fflush(stdout);
  }

  void printState() {
    QStringList memo;
    for (const QString& line : form_.memoLines()) memo << jsonString(line);
    auto flag = [](bool value) {
      return value ? QStringLiteral("true") : QStringLiteral("false");
    };
    auto bar = [](const app::TTrackBar* b) {
      return QStringLiteral("{\"pos\":%1,\"max\":%2}").arg(b->Position()).arg(b->Max());
    };
    const QString state =
        QStringLiteral("{\"kind\":") + QString::number(form_.session().kind()) +
        QStringLiteral(",\"title\":") + jsonString(form_.title()) +
        QStringLiteral(",\"memo\":[") + memo.join(QLatin1Char(',')) +
        QStringLiteral("],\"status\":") + jsonString(form_.status()) +
        QStringLiteral(",\"tb1\":") + bar(form_.TrackBar1) + QStringLiteral(",\"tb2\":") +
        bar(form_.TrackBar2) + QStringLiteral(",\"trianglePanel\":") +
        (form_.Panel2->isVisible() ? QStringLiteral("true") : QStringLiteral("false")) +
        QStringLiteral(",\"gallery\":{\"visible\":") + flag(form_.galleryVisible()) +
        QStringLiteral(",\"page\":") + jsonString(form_.galleryPage()) +
        QStringLiteral("},\"about\":{\"visible\":") + flag(form_.aboutVisible()) +
        QStringLiteral("},\"links\":") + QString::number(opener_.opened) +
        QStringLiteral(",\"playback\":{\"on\":") + flag(playback().isOn()) +
        QStringLiteral(",\"step\":") + QString::number(playback().step()) +
        QStringLiteral(",\"of\":") + QString::number(playback().stepCount()) +
        QStringLiteral(",\"playing\":") + flag(playback().isPlaying()) +
        QStringLiteral(",\"speed\":") + QString::number(playback().speed()) +
        QStringLiteral(",\"caption\":") + jsonString(playback().caption()) +
        QStringLiteral(",\"highlight\":") + flag(playback().highlights()) +
        QStringLiteral("},\"clipboard\":[") + clipboardFormats() +
        QStringLiteral("],\"focus\":") + jsonString(focusName()) +
        QStringLiteral(",\"fullscreen\":") + flag(program_.window->projectorView() != nullptr) +
        QStringLiteral(",\"handle\":") + jsonString(form_.grip().markedName()) +
        QStringLiteral(",\"projectorColours\":") +
        flag(program_.window->projectorColours->isChecked()) +
        QStringLiteral(",\"stepList\":") + flag(program_.window->stepListShown()) +
        QStringLiteral(",\"file\":") +
        jsonString(program_.window->classPath().isEmpty()
                       ? QString()
                       : QFileInfo(program_.window->classPath()).fileName()) +
        QStringLiteral(",\"modified\":") + flag(form_.document().classModified()) +
        QStringLiteral(",\"exercise\":") + QString::number(form_.document().exercise() + 1) +
        QStringLiteral(",\"exercises\":") +
        QString::number(form_.document().classFile().exercises.size()) +
        QStringLiteral(",\"practice\":{\"on\":") + flag(program_.window->practiceRun().on()) +
        QStringLiteral(",\"step\":") + QString::number(program_.window->practiceRun().step()) +
        QStringLiteral(",\"tries\":") + QString::number(program_.window->practiceRun().tries()) +
        QStringLiteral(",\"right\":") + QString::number(program_.window->practiceRun().right()) +
        QStringLiteral(",\"seed\":") + QString::number(program_.window->practiceRun().seed()) +
        QStringLiteral("}") +
        QStringLiteral(",\"undo\":{\"undo\":") + jsonString(form_.document().undoText()) +
        QStringLiteral(",\"redo\":") + jsonString(form_.document().redoText()) +
        QStringLiteral("},\"lang\":") + jsonString(i18n::CurrentLanguage()) +
        QStringLiteral("}");
    std::puts(state.toUtf8().constData());
  }

  // The task of the step to construct: its objects in the area's pixels,
  // a line by two of its points inside the area.
  void printTask() {
    const lesson::PracticeRun& run = program_.window->practiceRun();
    const lesson::PracticeTask task = run.task(form_.session());
    QStringList expect;
    auto n = [](double v) { return QString::number(v, 'g', 10); };
    for (const lesson::PracticeObject& o : task.expect) {
      switch (o.kind) {
        case lesson::PracticeObject::Kind::Circle:
          expect << QStringLiteral("{\"kind\":\"circle\",\"x\":%1,\"y\":%2,\"r\":%3}")
                        .arg(n(o.p.x()), n(o.p.y()), n(o.r));
          break;
        case lesson::PracticeObject::Kind::Line: {
          const auto [a, b] = lesson::LineInArea(o);
          expect << QStringLiteral(
                        "{\"kind\":\"line\",\"x1\":%1,\"y1\":%2,\"x2\":%3,\"y2\":%4}")
                        .arg(n(a.x()), n(a.y()), n(b.x()), n(b.y()));
          break;
        }
        case lesson::PracticeObject::Kind::Point:
          expect << QStringLiteral("{\"kind\":\"point\",\"x\":%1,\"y\":%2}")
                        .arg(n(o.p.x()), n(o.p.y()));
          break;
      }
    }
    const QString line = QStringLiteral("{\"step\":%1,\"of\":%2,\"caption\":%3,\"need\":%4,"
                                        "\"expect\":[%5]}")
                             .arg(run.finished() ? run.steps() + 1 : task.step)
                             .arg(run.steps())
                             .arg(jsonString(task.caption))
                             .arg(task.need)
                             .arg(expect.join(QLatin1Char(',')));
    std::puts(line.toUtf8().constData());
  }

  void printHandles() {
    QStringList handles;
    const QPoint area = form_.PaintBox1->pos();
    for (const constructions::Handle& handle : form_.session().handles()) {
      const QPoint at(qRound(handle.at.x()), qRound(handle.at.y()));
      QStringList bars;
      if (handle.movesFirst) bars << QStringLiteral("1");
      if (handle.movesSecond) bars << QStringLiteral("2");
      handles << QStringLiteral("{\"name\":%1,\"x\":%2,\"y\":%3,\"wx\":%4,\"wy\":%5,\"bars\":[%6]}")
                     .arg(jsonString(handle.name.toString()))
                     .arg(at.x())
                     .arg(at.y())
                     .arg(area.x() + at.x())
                     .arg(area.y() + at.y())
                     .arg(bars.join(QLatin1Char(',')));
    }
    const QString line = QStringLiteral("{\"kind\":%1,\"handles\":[%2]}")
                             .arg(form_.session().kind())
                             .arg(handles.join(QLatin1Char(',')));
    std::puts(line.toUtf8().constData());
  }

  void printValues() {
    QStringList values;
    const auto data = form_.session().data();
    const auto extents = form_.session().dataExtents();
    std::vector<QString> keys;
    if (const auto* spec = constructions::DataSpec(form_.session().kind()))
      for (const auto& datum : spec->data) keys.push_back(QString::fromUtf8(datum.key));
    for (std::size_t i = 0; i < data.size(); ++i)
      values << QStringLiteral("{\"name\":%1,\"value\":%2,\"min\":%3,\"max\":%4,\"key\":%5}")
                    .arg(jsonString(data[i].name.toString()))
                    .arg(data[i].value)
                    .arg(extents[i].least)
                    .arg(extents[i].most)
                    .arg(jsonString(i < keys.size() ? keys[i] : QString()));
    const QString line = QStringLiteral("{\"kind\":%1,\"values\":[%2]}")
                             .arg(form_.session().kind())
                             .arg(values.join(QLatin1Char(',')));
    std::puts(line.toUtf8().constData());
  }

  static QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
  }

  static QString clipboardFormats() {
    QStringList formats;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
      for (const QString& format : data->formats()) formats << jsonString(format);
    return formats.join(QLatin1Char(','));
  }

  void printSteps() {
    QStringList steps;
    for (int k = 0; k <= playback().stepCount(); ++k)
      steps << QStringLiteral("{\"caption\":") + jsonString(playback().stepCaption(k)) +
                   QStringLiteral(",\"calls\":") + QString::number(playback().stepCalls(k)) +
                   QStringLiteral("}");
    const QString line = QStringLiteral("{\"kind\":") + QString::number(playback().kind()) +
                         QStringLiteral(",\"steps\":[") + steps.join(QLatin1Char(',')) +
                         QStringLiteral("]}");
    std::puts(line.toUtf8().constData());
  }

  app::Program& program_;
  app::TForm1& form_;
  DriverWebOpener& opener_;
  QStringList words_;
  qsizetype next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    scratchFolder() = app::prepareHeadlessScreen("korvela-driver");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "korvela-driver: start: %s\n", error.what());
    return 2;
  }
  qInstallMessageHandler(quietPlatform);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvela"));
  auto webOpener = std::make_unique<DriverWebOpener>();
  DriverWebOpener& opener = *webOpener;
  const auto program = app::startProgram(std::move(webOpener));
  app::TForm1& form = *program->form1;
  if (!QTest::qWaitForWindowExposed(form.window())) fail(QStringLiteral("start"), "window not shown");
  // Let the one-shot start-up timer fire before the script begins.
  QElapsedTimer clock;
  clock.start();
  while (form.Timer1->isActive() && clock.elapsed() < 2000) QTest::qWait(5);
  QTest::qWait(20);

  QStringList words = QApplication::arguments().mid(1);
  Driver(*program, opener, std::move(words)).run();
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder(), ignored);
  return 0;
}
