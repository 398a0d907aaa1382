// Random user sessions on the real main window: each session starts the
// program as it starts (with a web opener that only counts), then
// plays a few hundred seeded random user actions through Qt's window-level
// mouse functions, checking after every action that the window still agrees
// with a model of what the user did.
//
// The model predicts what each click does from the table of lessons (the
// kind and track-bar ranges of each button and chooser row), from what lies
// under the pointer and from the about window's modality; the lists' reports
// are listened to, since a list reports an empty choice whenever the pointer
// leaves it. Step by step is turned on and off, stepped, played and driven
// by its keys among the other actions. The texts are compared with a fresh
// redraw through a FakeBoard
// at the positions on the bars. The drawing area is compared with its last
// drawing made again on a canvas of our own, from the layer's state and
// picture at the moment that drawing began; and, now and then, the area on
// screen with what the area shows. With step by step on, the recorded
// redraw replayed whole must give the area's picture, and the area shows
// that picture or a frame named by the step's caption.
//
// KORVELA_SESSIONS, KORVELA_ACTIONS and KORVELA_SEED choose how many sessions,
// how many actions each, and the first session's seed (session i uses
// seed + i). A failure prints its session seed and the actions as driver
// commands, starting with "links off" since the session's web pages are
// only counted.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "app/form1.h"
#include "app/handle_grip.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "lesson/playback.h"
#include "app/triangle_shape.h"
#include "app/program.h"
#include "app/track_bar.h"
#include "constructions/by_kind.h"
#include "constructions/handles.h"
#include "constructions/conic_point.h"
#include "constructions/lessons.h"
#include "controls/sel_panel.h"
#include "graph/fonts.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"
#include "tests/support/fake_board.h"
#include "tests/support/long_run.h"
#include "tests/support/recording_opener.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "windows/gallery.h"

namespace {

using constructions::Lesson;
using testing_support::environmentNumber;
using testing_support::FakeBoard;

// The lessons' buttons by object name (the order a random pick counts in).
const std::map<QString, const Lesson*>& lessonButtons() {
  static const std::map<QString, const Lesson*> buttons = [] {
    std::map<QString, const Lesson*> byName;
    for (const Lesson& lesson : constructions::Lessons())
      byName.emplace(lesson.button.objectName(), &lesson);
    return byName;
  }();
  return buttons;
}

// Whether the kind's lesson draws a construction on the drawing area (not
// before any choice, not the triangle).
bool drawsConstruction(std::int32_t kind) {
  const Lesson* lesson = constructions::LessonByKind(kind);
  return lesson != nullptr && lesson->draw != nullptr;
}

// Leaves the drawing layer and the conics' construction point as it found
// them, whatever is drawn in between.
class KeepLayer {
 public:
  KeepLayer()
      : layer_(graph::SaveLayerState()),
        x_(constructions::ConicPointX()),
        y_(constructions::ConicPointY()) {}
  ~KeepLayer() {
    graph::RestoreLayerState(layer_);
    constructions::ConicPointX() = x_;
    constructions::ConicPointY() = y_;
  }
  KeepLayer(const KeepLayer&) = delete;
  KeepLayer& operator=(const KeepLayer&) = delete;

 private:
  graph::LayerState layer_;
  int x_;
  int y_;
};

// Byte for byte: both are the drawing layer's 32-bit pictures, whose unused
// byte is always set, and comparing them is most of what a check costs.
bool samePixels(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.format() == b.format() &&
         a.bytesPerLine() == b.bytesPerLine() &&
         std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

// Calls back on every timer event of the object it filters.
class TimerWatch : public QObject {
 public:
  explicit TimerWatch(std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Timer) onTimer_();
    return false;
  }

 private:
  std::function<void()> onTimer_;
};

struct Texts {
  QString title;
  QStringList memo;
  QString status;
  friend bool operator==(const Texts&, const Texts&) = default;
};

class Session {
 public:
  explicit Session(unsigned seed) : random_(seed) {}

  // Runs the session; on the first broken invariant returns its description.
  std::optional<QString> run(int actions) {
    graph::ResetGraphState();
    constructions::ResetConicPoint();
    // Every drawing on the area starts by clearing it (or by binding it,
    // which clears it): remember the layer and the picture at that moment,
    // so that the drawing can be made again on a canvas of our own.
    watchLayer();
    auto recording = std::make_unique<testing_support::RecordingOpener>();
    opener_ = recording.get();
    const auto program = app::startProgram(std::move(recording));
    program_ = program.get();
    // Declared after the program: gone, with the watch, before it is.
    const struct StopTrace {
      Session* session;
      ~StopTrace() {
        graph::SetCallObserver({});
        session->program_ = nullptr;
      }
    } stopTrace{this};
    freshRaster_ = std::make_unique<graph::RasterCanvas>(form().areaImage().width(),
                                                         form().areaImage().height());
    freshCanvas_ = std::make_unique<graph::Canvas>(*freshRaster_);
    // The title card: the timer's handler draws it after clearing the area,
    // unless the area is not bound yet. The filter sees the timer's event
    // before the handler runs, the connection below after it.
    TimerWatch watch([this] { markersBeforeTimer_ = markers_; });
    form().Timer1->installEventFilter(&watch);
    QObject::connect(form().Timer1, &QTimer::timeout, form().Timer1, [this] {
      if (markers_ != markersBeforeTimer_) start_.card = true;
    });
    if (!QTest::qWaitForWindowExposed(form().window())) return QStringLiteral("window not shown");
    // As the driver does: let the start-up timer draw the title card first
    // (it stops once it has), then what that drawing queued run.
    if (!QTest::qWaitFor([this] { return !form().Timer1->isActive(); }, 30000))
      return QStringLiteral("the start-up timer never drew the title card");
    turnEventLoop();
    // A track-bar move, by whatever means (the middle button on a bar sets
    // it at once), redraws a construction, which writes its title again.
    for (app::TTrackBar* bar : {form().TrackBar1, form().TrackBar2})
      QObject::connect(bar, &QSlider::valueChanged, &form(), [this] {
        if (drawsConstruction(kind_)) titleBlank_ = false;
      });
    kind_ = form().session().kind();
    trackBar1Max_ = form().TrackBar1->Max();
    trackBar2Max_ = form().TrackBar2->Max();
    fixedTexts_ = currentTexts();
    if (auto failure = check(); failure) return QStringLiteral("at start: ") + *failure;
    for (int i = 0; i < actions; ++i) {
      act();
      turnEventLoop();
      if (auto failure = check(); failure) return *failure;
      ++actionsRun_;
    }
    const QImage shown = areaOnScreen();
    // Step by step, a frame short of the last step is what the area shows.
    const QImage drawn =
        form().shownImage().copy(0, 0, 553, 449).convertToFormat(QImage::Format_RGB32);
    if (shown != drawn) return QStringLiteral("the drawing area does not show the last drawing");
    return std::nullopt;
  }

  [[nodiscard]] const QStringList& commands() const { return commands_; }
  [[nodiscard]] int actionsRun() const { return actionsRun_; }

 private:
  app::TForm1& form() { return *program_->form1; }

  int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return uniform(1, 100) <= percent; }

  Texts currentTexts() { return {form().title(), form().memoLines(), form().status()}; }

  // The main window takes no input while the modal about window is open;
  // a press while a context menu (the text box's) is open only closes it.
  bool blocked() { return form().aboutVisible() || QApplication::activePopupWidget() != nullptr; }

  // What the drawing area shows of the figure: without the ring a handle
  // under the pointer gets, which is drawn over it, not into it.
  QImage areaOnScreen() {
    auto overlay = std::exchange(form().PaintBox1->overlay, nullptr);
    QImage shown = form().PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    form().PaintBox1->overlay = std::move(overlay);
    return shown;
  }

  static QString buttonName(Qt::MouseButton button) {
    switch (button) {
      case Qt::RightButton: return QStringLiteral("right");
      case Qt::MiddleButton: return QStringLiteral("middle");
      default: return QStringLiteral("left");
    }
  }

  QWindow* mainWindow() { return form().window()->windowHandle(); }
  // A point of the main form, in the coordinates of the window around it.
  QPoint inWindow(QPoint p) { return form().mapTo(form().window(), p); }

  void press(QPoint p, Qt::MouseButton button) {
    commands_ << QStringLiteral("press %1 %2 %3").arg(p.x()).arg(p.y()).arg(buttonName(button));
    QTest::mousePress(mainWindow(), button, {}, inWindow(p));
  }
  void release(QPoint p, Qt::MouseButton button) {
    commands_ << QStringLiteral("release %1 %2 %3").arg(p.x()).arg(p.y()).arg(buttonName(button));
    QTest::mouseRelease(mainWindow(), button, {}, inWindow(p));
  }
  void move(QPoint p) {
    commands_ << QStringLiteral("move %1 %2").arg(p.x()).arg(p.y());
    QTest::mouseMove(mainWindow(), inWindow(p));
  }

  // A click at the centre of a control, as the driver's "click" makes it.
  // Controls whose centre the window's size cuts off are out of reach.
  void click(QWidget* control, const QString& name) {
    QWidget* top = control->window();
    const QPoint p = control->mapTo(top, control->rect().center());
    if (!top->rect().contains(p)) return;
    commands_ << QStringLiteral("click ") + name;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, p);
  }

  // Whether a left click at the control's centre reaches it.
  bool reaches(QWidget* control) {
    if (blocked() && control->window() != form().AboutComponent) return false;
    QWidget* top = control->window();
    const QPoint p = control->mapTo(top, control->rect().center());
    return top->rect().contains(p) && top->childAt(p) == control;
  }

  // The part of the form the window shows (a window smaller than the
  // client area scrolls it).
  QRect shownPart() {
    QRect part = form().rect();
    for (QWidget* w = form().parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget())
      part &= QRect(form().mapFrom(w, QPoint(0, 0)), w->size());
    return part;
  }

  QPoint randomPointIn(QRect r) {
    r = r.intersected(shownPart());
    if (r.isEmpty()) return {0, 0};
    return {uniform(r.left(), r.right()), uniform(r.top(), r.bottom())};
  }

  QList<controls::TSelPanel*> livePanels() {
    return form().findChildren<controls::TSelPanel*>(Qt::FindDirectChildrenOnly);
  }

  // Listens to every new list's reports before the window does.
  void watchNewPanels() {
    for (controls::TSelPanel* panel : livePanels()) {
      // Marked on the list itself: a new list may take a gone one's address.
      if (panel->property(kWatched).toBool() || !panel->OnChange) continue;
      panel->setProperty(kWatched, true);
      ++opened_;
      auto handler = panel->OnChange;
      panel->OnChange = [this, handler](controls::TSelPanel* sender, const QString& value,
                                        std::int32_t index) {
        reports_.push_back({sender, index});
        ++reported_;
        applyReport(value, index);
        handler(sender, value, index);
        // An empty choice puts the title card back.
        if (index == 0) start_.card = true;
      };
    }
  }

  // What choosing a lesson does to the kind and the track-bar ranges.
  void applyLesson(const Lesson& lesson) {
    kind_ = lesson.kind;
    if (lesson.trackBars.trackBar1Max >= 0) trackBar1Max_ = lesson.trackBars.trackBar1Max;
    if (lesson.trackBars.trackBar2Max >= 0) trackBar2Max_ = lesson.trackBars.trackBar2Max;
    titleBlank_ = false;
    if (lesson.kind == constructions::kTriangleKind) {
      // The triangle's own texts; the status line keeps the last one.
      fixedTexts_ = {QStringLiteral("   Incentro y Circuncentro  "), {}, form().status()};
    }
  }

  void applyReport(const QString& value, std::int32_t index) {
    const auto& rows = constructions::ChooserLessons();
    if (index >= 1 && index <= static_cast<std::int32_t>(rows.size())) {
      applyLesson(*rows[static_cast<std::size_t>(index - 1)]);
    } else {
      if (!value.isEmpty()) unexpected_ = QStringLiteral("a report with text and no entry");
      titleBlank_ = true;
    }
  }

  void turnEventLoop() {
    testing_support::turnEventLoop();
    watchNewPanels();
  }

  // ---- Actions --------------------------------------------------------------

  void act() {
    watchNewPanels();
    switch (uniform(0, 22)) {
      case 0: case 1: case 2: clickConstructionButton(); break;
      case 3: case 4: openChooser(); break;
      case 5: case 6: chooseEntry(); break;
      case 7: leaveChooser(); break;
      case 8: case 9: case 10: moveTrackBar(); break;
      case 11: case 12: dragTriangle(); break;
      case 13: galleryAction(); break;
      case 14: aboutAction(); break;
      case 15: clickLink(); break;
      case 16: resizeWindow(); break;
      case 17: case 18: playbackAction(); break;
      case 19: case 20: dragHandle(); break;
      case 21: undoRedo(); break;
      default: pressAnywhere(); break;
    }
  }

  // Step by step, as a user reaches it: its keys (to the control with the
  // focus), or the mode, a step, play and pause as the driver sets them.
  void playbackAction() {
    if (blocked()) return;
    lesson::Playback& playback = form().playback();
    const bool lesson = playback.isOn() && playback.stepCount() > 0;
    switch (uniform(0, 4)) {
      case 0: {
        const bool on = !playback.isOn();
        commands_ << (on ? QStringLiteral("playback on") : QStringLiteral("playback off"));
        program_->window->stepByStep->setChecked(on);
        break;
      }
      case 1:
        if (!lesson) return;
        {
          const int step = uniform(0, playback.stepCount());
          commands_ << QStringLiteral("step %1").arg(step);
          playback.showStep(step);
        }
        break;
      case 2:
        if (!lesson) return;
        commands_ << (playback.isPlaying() ? QStringLiteral("pause") : QStringLiteral("play"));
        if (playback.isPlaying())
          playback.pause();
        else
          playback.play();
        break;
      default: {
        static const char* const keys[] = {"Ctrl+Right", "Ctrl+Left", "Ctrl+Home", "Ctrl+End",
                                           "Ctrl+Space", "Ctrl+Up",   "Ctrl+Down", "F5"};
        const QString text = QString::fromLatin1(keys[uniform(0, 7)]);
        const QKeyCombination key = QKeySequence::fromString(text)[0];
        // With the mode off only its own key is a shortcut; the others are
        // the focused control's (Ctrl+Space presses a button).
        if (!playback.isOn() && key.key() != Qt::Key_F5) return;
        // Keys go to the window with the focus: with the gallery in front,
        // Ctrl+Space presses its focused button. Only the main window's
        // keys are the playback's.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = form().window();
        if (target->window() != form().window()) return;
        commands_ << QStringLiteral("key ") + text;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        break;
      }
    }
  }

  void clickConstructionButton() {
    auto it = lessonButtons().begin();
    std::advance(it, uniform(0, static_cast<int>(lessonButtons().size()) - 1));
    auto* button = form().findChild<QPushButton*>(it->first);
    const bool lands = reaches(button);
    click(button, it->first);
    if (lands) applyLesson(*it->second);
  }

  void openChooser() {
    const QPoint p = randomPointIn(form().PaintBox1->geometry());
    const bool lands = !blocked() && form().childAt(p) == form().PaintBox1;
    const int before = opened_;
    press(p, Qt::RightButton);
    watchNewPanels();
    release(p, Qt::RightButton);
    if (lands && opened_ != before + 1) unexpected_ = QStringLiteral("no list opened");
    if (!lands && opened_ != before) unexpected_ = QStringLiteral("a list opened");
  }

  controls::TSelPanel* randomVisiblePanel() {
    QList<controls::TSelPanel*> panels;
    for (auto* panel : livePanels())
      if (panel->isVisible() && !panel->geometry().intersected(shownPart()).isEmpty())
        panels << panel;
    if (panels.isEmpty()) return nullptr;
    return panels[uniform(0, static_cast<int>(panels.size()) - 1)];
  }

  void chooseEntry() {
    controls::TSelPanel* panel = randomVisiblePanel();
    if (panel == nullptr) return openChooser();
    const int rows = static_cast<int>(panel->StringListValues().size());
    const int row = uniform(0, rows - 1);
    const QPoint local(uniform(2, panel->width() - 3), (2 * row + 1) * panel->height() / (2 * rows));
    const QPoint p = panel->mapTo(&form(), local);
    if (!shownPart().contains(p)) return;
    const bool lands = !blocked() && form().childAt(p) == panel;
    const QPointer<controls::TSelPanel> target(panel);
    reports_.clear();
    move(p);
    const Qt::MouseButton button = chance(80) ? Qt::LeftButton : Qt::RightButton;
    press(p, button);
    release(p, button);
    if (!lands) return;
    bool found = false;
    for (const auto& [sender, index] : reports_) found |= sender == target && index == row + 1;
    if (!found) unexpected_ = QStringLiteral("row %1 of the list not reported").arg(row + 1);
  }

  void leaveChooser() {
    controls::TSelPanel* panel = randomVisiblePanel();
    if (panel == nullptr) return;
    move(randomPointIn(panel->geometry()));
    // The button column, where no list reaches.
    move(randomPointIn(QRect(0, 0, 100, form().height())));
  }

  void moveTrackBar() {
    const bool first = chance(50);
    app::TTrackBar* bar = first ? form().TrackBar1 : form().TrackBar2;
    int position = uniform(bar->minimum(), bar->Max());
    if (chance(20)) position = chance(50) ? bar->minimum() : bar->Max();
    commands_ << QStringLiteral("%1 %2").arg(first ? "tb1" : "tb2").arg(position);
    bar->setSliderPosition(position);
  }

  Qt::MouseButton randomButton() {
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    return buttons[uniform(0, 2)];
  }

  void dragTriangle() {
    if (!form().Panel2->isVisible()) return moveTrackBar();
    const QRect panel = form().Panel2->geometry();
    const Qt::MouseButton button = randomButton();
    // Mostly inside the triangle's panel, sometimes beyond it.
    const QRect area = chance(80) ? panel : panel.adjusted(-100, -40, 100, 40);
    QPoint start = randomPointIn(area);
    // A press on a button or the link would be a click of its own action.
    if (QWidget* hit = form().childAt(start);
        qobject_cast<QAbstractButton*>(hit) != nullptr || hit == form().Label5)
      start = randomPointIn(panel);
    press(start, button);
    const int steps = uniform(0, 6);
    QPoint last = start;
    for (int i = 0; i < steps; ++i) move(last = randomPointIn(area));
    release(last, button);
  }

  // A handle of the figure grabbed, moved and let go, or the drag undone
  // with Escape: the bars back where it began.
  void dragHandle() {
    if (blocked() || form().chooserPanel() != nullptr || form().Panel2->isVisible())
      return moveTrackBar();
    const std::vector<constructions::Handle> handles = form().session().handles();
    if (handles.empty()) return moveTrackBar();
    const constructions::Handle& handle = handles[static_cast<std::size_t>(
        uniform(0, static_cast<int>(handles.size()) - 1))];
    const QPoint start = form().PaintBox1->pos() + handle.at.toPoint();
    // A handle under a control standing over the area, or scrolled out of
    // a small window, cannot be reached.
    if (!shownPart().contains(start) || form().childAt(start) != form().PaintBox1)
      return moveTrackBar();
    const lesson::LessonSession::Positions before = form().session().positions();
    // A bar the drag moves redraws the construction, which writes its title
    // again, as a track-bar move does.
    int moves = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &form().session(), &lesson::LessonSession::rangesChanged, [&moves] { ++moves; });
    move(start);
    press(start, Qt::LeftButton);
    const QRect area = form().PaintBox1->geometry();
    QPoint last = start;
    for (int i = uniform(1, 4); i > 0; --i) move(last = randomPointIn(area));
    // Escape as a user presses it, in the window they drag in: with the
    // gallery or the about window active (shown a moment before), the key
    // would be that window's.
    const bool undo = chance(25) && QApplication::activeWindow() == form().window();
    if (undo) {
      commands_ << QStringLiteral("key Escape");
      QTest::keyClick(form().window(), Qt::Key_Escape);
      if (form().session().positions() != before)
        unexpected_ = QStringLiteral("Escape left the bars moved");
    }
    release(last, Qt::LeftButton);
    QObject::disconnect(counting);
    if (moves > 0 && drawsConstruction(kind_)) titleBlank_ = false;
    if (form().grip().dragging()) unexpected_ = QStringLiteral("a drag outlived its release");
  }

  // Edición's Deshacer then Rehacer: the redo gives back exactly what was
  // drawn, the texts, the bars and the data. (Over the title card or an
  // area cleared on a return from another window, redo gives the lesson
  // back instead: those are no change of the lesson, and no command; so is
  // what the area hides under the triangle's panel.)
  void undoRedo() {
    if (blocked() || form().chooserPanel() != nullptr || form().grip().dragging() ||
        !form().session().lessonShown() || form().session().triangleShown())
      return moveTrackBar();
    if (!form().document().undoStack().canUndo()) return moveTrackBar();
    const QImage area = form().areaImage().copy();
    const Texts texts = currentTexts();
    const lesson::LessonSession::Positions bars = form().session().positions();
    const std::vector<int> data = form().session().dataValues();
    const std::int32_t kind = form().session().kind();
    commands_ << QStringLiteral("undo");
    form().undo();
    turnEventLoop();
    commands_ << QStringLiteral("redo");
    form().redo();
    if (!samePixels(form().areaImage(), area))
      unexpected_ = QStringLiteral("undo then redo drew another area");
    else if (!(currentTexts() == texts))
      unexpected_ = QStringLiteral("undo then redo gave other texts");
    else if (form().session().positions() != bars || form().session().dataValues() != data ||
             form().session().kind() != kind)
      unexpected_ = QStringLiteral("undo then redo gave another lesson, bars or data");
  }

  void galleryAction() {
    windows::TForm2* gallery = form().Form2;  // null until first opened
    if (gallery == nullptr || !gallery->isVisible() || chance(30)) {
      const bool lands = reaches(form().BitBtn1);
      click(form().BitBtn1, QStringLiteral("BitBtn1"));
      if (lands) galleryOpen_ = true;
      return;
    }
    switch (uniform(0, 2)) {
      case 0: {
        QTabBar* tabs = gallery->PageControl1->tabBar();
        const int tab = uniform(0, tabs->count() - 1);
        commands_ << QStringLiteral("tab %1").arg(tab + 1);
        QTest::mouseClick(gallery->windowHandle(), Qt::LeftButton, {},
                          tabs->mapTo(gallery, tabs->tabRect(tab).center()));
        break;
      }
      case 1: {
        const bool lands = reaches(gallery->BitBtn1);
        click(gallery->BitBtn1, QStringLiteral("Form2.BitBtn1"));
        if (lands) galleryOpen_ = false;
        break;
      }
      default:
        if (blocked()) return;
        commands_ << QStringLiteral("close Form2");
        gallery->close();
        galleryOpen_ = false;
        break;
    }
  }

  void aboutAction() {
    windows::TAboutComponent* about = form().AboutComponent;  // null until first opened
    if (about == nullptr || !about->isVisible()) {
      const bool lands = reaches(form().SpeedButton1);
      click(form().SpeedButton1, QStringLiteral("SpeedButton1"));
      if (lands) aboutOpen_ = true;
      return;
    }
    if (chance(50)) {
      click(about->BitBtn1, QStringLiteral("AboutComponent.BitBtn1"));
    } else {
      commands_ << QStringLiteral("close AboutComponent");
      about->close();
    }
    aboutOpen_ = false;
  }

  void clickLink() {
    const bool lands = reaches(form().Label5);
    click(form().Label5, QStringLiteral("Label5"));
    if (lands) ++linkClicks_;
  }

  void resizeWindow() {
    int width = 874;
    int height = 548;
    if (chance(60)) {
      // Smaller than the chooser in one direction or both.
      width = uniform(150, 500);
      height = uniform(120, 420);
    }
    commands_ << QStringLiteral("resize %1 %2").arg(width).arg(height);
    program_->window->resize(program_->window->sizeForClientArea(QSize(width, height)));
  }

  void pressAnywhere() {
    const QPoint p = randomPointIn(shownPart());
    // Buttons and the link have actions of their own.
    if (QWidget* hit = form().childAt(p);
        qobject_cast<QAbstractButton*>(hit) != nullptr || hit == form().Label5)
      return;
    const Qt::MouseButton button = randomButton();
    // A right press where no control lies opens a list too.
    press(p, button);
    release(p, button);
  }

  // ---- Invariants -------------------------------------------------------------

  std::optional<QString> check() {
    if (!unexpected_.isEmpty()) return std::exchange(unexpected_, QString());
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible())
        return QStringLiteral("a message box: ") + static_cast<QMessageBox*>(top)->text();
    if (auto* box = form().findChild<QMessageBox*>())
      return QStringLiteral("a message box: ") + box->text();
    if (!opener_->messages.isEmpty() || opener_->tries.size() != linkClicks_)
      return QStringLiteral("the link opened the page %1 times for %2 clicks")
          .arg(opener_->tries.size())
          .arg(linkClicks_);

    if (form().session().kind() != kind_)
      return QStringLiteral("kind %1, expected %2").arg(form().session().kind()).arg(kind_);
    const int max1 = form().TrackBar1->Max();
    const int max2 = form().TrackBar2->Max();
    if (max1 != trackBar1Max_ || max2 != trackBar2Max_)
      return QStringLiteral("track-bar ranges %1 and %2, expected %3 and %4")
          .arg(max1).arg(max2).arg(trackBar1Max_).arg(trackBar2Max_);
    if (max2 != 100 && max2 != 80 && max2 != 250)
      return QStringLiteral("TrackBar2.Max %1").arg(max2);
    const int p1 = form().TrackBar1->Position();
    const int p2 = form().TrackBar2->Position();
    if (p1 < 0 || p1 > max1 || p2 < 0 || p2 > max2)
      return QStringLiteral("positions %1, %2 outside the ranges").arg(p1).arg(p2);
    if (form().Panel2->isVisible() != (kind_ == constructions::kTriangleKind))
      return QStringLiteral("the triangle panel %1 with kind %2")
          .arg(form().Panel2->isVisible() ? "shown" : "hidden")
          .arg(kind_);

    const Texts now = currentTexts();
    Texts expected = fixedTexts_;
    if (drawsConstruction(kind_)) {
      // Where data set exactly are drawn, with them; else at the bars.
      const lesson::LessonSession::Positions drawn = form().session().drawnAt();
      const std::vector<int>* exact = form().session().exactData();
      if (exact == nullptr && (drawn.first != p1 || drawn.second != p2))
        return QStringLiteral("drawn at %1, %2 with the bars at %3, %4")
            .arg(drawn.first).arg(drawn.second).arg(p1).arg(p2);
      FakeBoard board =
          freshRedraw(kind_, drawn.first, drawn.second, exact != nullptr ? *exact : std::vector<int>{});
      expected = {board.title, board.memo, board.status};
    }
    if (titleBlank_) expected.title.clear();
    if (now.title != expected.title)
      return QStringLiteral("title \"%1\", expected \"%2\"").arg(now.title, expected.title);
    const bool triangle = kind_ == constructions::kTriangleKind;
    if (!triangle && now.memo != expected.memo)
      return QStringLiteral("memo differs from a fresh redraw");
    if (triangle && (now.memo.size() != 15 || now.memo.first() != "Puntos notables"))
      return QStringLiteral("the triangle's memo");
    if (now.status != expected.status)
      return QStringLiteral("status \"%1\", expected \"%2\"").arg(now.status, expected.status);

    // Reported lists are gone once the loop has turned; every other list
    // is on show, and the window's own pointer names one of them.
    const auto panels = livePanels();
    if (panels.size() != opened_ - reported_)
      return QStringLiteral("%1 lists alive, %2 opened and %3 reported")
          .arg(panels.size()).arg(opened_).arg(reported_);
    for (auto* panel : panels)
      if (!panel->isVisible()) return QStringLiteral("a hidden list is still alive");
    if (QWidget* current = form().chooserPanel();
        current != nullptr && !panels.contains(static_cast<controls::TSelPanel*>(current)))
      return QStringLiteral("the window keeps a list that is gone");

    if (form().galleryVisible() != galleryOpen_)
      return QStringLiteral("gallery %1").arg(galleryOpen_ ? "closed" : "open");
    if (form().aboutVisible() != aboutOpen_)
      return QStringLiteral("about window %1").arg(aboutOpen_ ? "closed" : "open");

    const bool drawn = drawnSinceCheck_;
    if (auto failure = checkDrawing(); failure) return failure;
    if (auto failure = checkPlayback(drawn); failure) return failure;
    if (actionsRun_ % 50 == 49) {
      const QImage shown = areaOnScreen();
      const QImage drawn =
          form().shownImage().copy(0, 0, 553, 449).convertToFormat(QImage::Format_RGB32);
      if (shown != drawn) return QStringLiteral("the drawing area does not show the last drawing");
    }
    return std::nullopt;
  }

  // Step by step: the recording of the lesson on the area replays to its
  // picture; the area shows that picture, or a frame while a step short of
  // the last is named; off, the area shows as drawn.
  std::optional<QString> checkPlayback(bool drawn) {
    const lesson::Playback& playback = form().playback();
    if (!playback.isOn() || playback.stepCount() == 0) {
      if (&form().shownImage() != &form().areaImage())
        return QStringLiteral("a frame shown with no lesson step by step");
      if (playback.isOn() && !playback.caption().isEmpty())
        return QStringLiteral("a step named with no lesson");
      return std::nullopt;
    }
    const QString caption = playback.caption();
    const int named = playback.isPlaying() ? std::min(playback.step() + 1, playback.stepCount())
                                           : playback.step();
    if (!caption.startsWith(
            QStringLiteral("Paso %1 de %2: ").arg(named).arg(playback.stepCount())))
      return QStringLiteral("caption \"%1\" at step %2").arg(caption).arg(playback.step());
    if (playback.kind() == constructions::kTriangleKind) {
      if (form().TriangleShape->StepsShown() != playback.step())
        return QStringLiteral("the triangle shows %1 steps at step %2")
            .arg(form().TriangleShape->StepsShown())
            .arg(playback.step());
      return std::nullopt;
    }
    if (!playback.showsFrame() && &form().shownImage() != &form().areaImage())
      return QStringLiteral("the area shows something else than its picture");
    if (playback.showsFrame() && !playback.recordingCurrent())
      return QStringLiteral("a frame of a redraw the area no longer holds");
    // Replayed once per redraw.
    if (!drawn || !playback.recordingCurrent()) return std::nullopt;
    const KeepLayer keep;
    const Unwatched ours(*this);
    const graph::Recording& recording = playback.recording();
    recording.replay(*freshCanvas_, recording.calls().size());
    if (!samePixels(freshRaster_->image(), form().areaImage()))
      return QStringLiteral("the recording of construction %1 replays to another picture")
          .arg(playback.kind());
    return std::nullopt;
  }

  // The texts a construction writes at these positions, drawn with the
  // drawing layer unbound (nothing reaches the window's canvas).
  FakeBoard freshRedraw(std::int32_t kind, int position1, int position2,
                        std::vector<int> exact = {}) {
    FakeBoard board(position1, position2);
    board.exact = std::move(exact);
    const KeepLayer keep;
    const Unwatched ours(*this);
    graph::GraphCanvas() = nullptr;
    constructions::DrawConstruction(board, kind);
    return board;
  }

  // ---- The drawing, made again ----

  // Told of each of the layer's calls before it runs, unformatted (the
  // tangent families make tens of thousands).
  void watchLayer() {
    graph::SetCallObserver([this](graph::Op op) {
      drawnSinceCheck_ = true;
      if (op == graph::Op::ClearScreen || op == graph::Op::GraphInit) markDrawingStart(op);
    });
  }

  // Our own drawing, not the window's: not watched, and not
  // recorded into the window's recording, which must keep only what the
  // window drew.
  class Unwatched {
   public:
    explicit Unwatched(Session& session)
        : session_(session), recording_(graph::CurrentRecording()) {
      graph::SetCallObserver({});
      graph::SetRecording(nullptr);
    }
    ~Unwatched() {
      graph::SetRecording(recording_);
      session_.watchLayer();
    }
    Unwatched(const Unwatched&) = delete;
    Unwatched& operator=(const Unwatched&) = delete;

   private:
    Session& session_;
    graph::Recording* recording_;
  };

  void markDrawingStart(graph::Op op) {
    if (program_ == nullptr) return;
    ++markers_;
    start_.valid = true;
    start_.binding = op == graph::Op::GraphInit;
    start_.card = false;
    start_.layer = graph::SaveLayerState();
    start_.canvas.copyStateFrom(form().session().canvas());
    // A solid fill covers the whole area: what was there before cannot show
    // through, and keeping it would cost a copy of the area.
    const bool covered = graph::FillPattern() == 1 || start_.binding;
    start_.image = covered ? QImage() : form().areaImage();
    start_.kind = form().session().kind();
    // The setting drawn: the bars', or where data set exactly (a focus
    // dragged) are drawn, with those data.
    start_.position1 = form().session().drawnAt().first;
    start_.position2 = form().session().drawnAt().second;
    const std::vector<int>* exact = form().session().exactData();
    start_.exact = exact != nullptr ? *exact : std::vector<int>{};
  }

  // Our canvas as the window's was when its last drawing started, the layer
  // bound to it, and that drawing's first call made on it.
  void beginAgain() {
    QImage& fresh = freshRaster_->image();
    if (start_.image.isNull()) {
      // Pixels no clear should leave: any left shows as a difference.
      fresh.fill(0xFF123456u);
    } else {
      std::memcpy(fresh.bits(), start_.image.constBits(),
                  static_cast<std::size_t>(fresh.sizeInBytes()));
    }
    freshCanvas_->copyStateFrom(start_.canvas);
    graph::RestoreLayerState(start_.layer);
    graph::GraphCanvas() = freshCanvas_.get();
    if (start_.binding)
      graph::GraphInit(freshCanvas_.get());
    else
      graph::ClearScreen();
  }

  // The area must hold exactly what its last drawing draws when made again
  // from the same start: the title card where the timer or an empty choice
  // drew it, else the construction of the kind and positions of that moment
  // (once, or twice where a button's range change redrew it first), or
  // nothing for the triangle and before any choice.
  std::optional<QString> checkDrawing() {
    if (!start_.valid) return QStringLiteral("the drawing area was never bound");
    const QImage& shown = form().areaImage();
    // Nothing drawn since the last check: the area must not have changed.
    if (!drawnSinceCheck_ && haveVerified_) {
      if (samePixels(shown, verified_)) return std::nullopt;
      return QStringLiteral("the drawing area changed with nothing drawn");
    }
    bool same = false;
    {
      const KeepLayer keep;
      const Unwatched ours(*this);
      beginAgain();
      if (start_.card) {
        form().session().drawIntro();
        same = samePixels(freshRaster_->image(), shown);
      } else if (start_.binding || !drawsConstruction(start_.kind)) {
        same = samePixels(freshRaster_->image(), shown);
      } else {
        FakeBoard board(start_.position1, start_.position2);
        board.exact = start_.exact;
        constructions::DrawConstruction(board, start_.kind);
        same = samePixels(freshRaster_->image(), shown);
        if (!same) {
          constructions::DrawConstruction(board, start_.kind);
          same = samePixels(freshRaster_->image(), shown);
        }
      }
    }
    if (same) {
      drawnSinceCheck_ = false;
      // Copied into a buffer of our own, not shared: a shared picture would
      // be copied anew at the window's next drawing.
      if (verified_.size() != shown.size() || verified_.format() != shown.format())
        verified_ = QImage(shown.size(), shown.format());
      std::memcpy(verified_.bits(), shown.constBits(), static_cast<std::size_t>(shown.sizeInBytes()));
      haveVerified_ = true;
      return std::nullopt;
    }
    return QStringLiteral("the drawing area differs from %1 made again")
        .arg(start_.card ? QStringLiteral("the title card")
                         : QStringLiteral("construction %1 at %2, %3")
                               .arg(start_.kind)
                               .arg(start_.position1)
                               .arg(start_.position2));
  }

  struct DrawingStart {
    bool valid = false;
    bool binding = false;  // started by binding the area to the layer
    bool card = false;     // the title card was drawn after it
    graph::LayerState layer;
    graph::RasterCanvas raster{1, 1};
    graph::Canvas canvas{raster};
    QImage image;
    std::int32_t kind = 0;
    int position1 = 0;
    int position2 = 0;
    std::vector<int> exact;
  };
  DrawingStart start_;
  bool drawnSinceCheck_ = true;
  QImage verified_;  // the area as the last check found it right
  bool haveVerified_ = false;
  int markers_ = 0;
  int markersBeforeTimer_ = 0;
  std::unique_ptr<graph::RasterCanvas> freshRaster_;
  std::unique_ptr<graph::Canvas> freshCanvas_;

  std::mt19937 random_;
  app::Program* program_ = nullptr;
  testing_support::RecordingOpener* opener_ = nullptr;
  QStringList commands_;
  int actionsRun_ = 0;

  // The model.
  std::int32_t kind_ = 0;
  int trackBar1Max_ = 0;
  int trackBar2Max_ = 0;
  bool titleBlank_ = false;
  Texts fixedTexts_;
  bool galleryOpen_ = false;
  bool aboutOpen_ = false;
  int linkClicks_ = 0;
  int opened_ = 0;
  int reported_ = 0;
  static constexpr const char* kWatched = "randomSessionWatched";
  std::vector<std::pair<QPointer<controls::TSelPanel>, std::int32_t>> reports_;
  QString unexpected_;
};

}  // namespace

class RandomSessions : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { graph::installFontSubstitutions(); }

  void sessions() {
    const int sessions = environmentNumber("KORVELA_SESSIONS", 60);
    const int actions = environmentNumber("KORVELA_ACTIONS", 300);
    const unsigned seed =
        static_cast<unsigned>(environmentNumber("KORVELA_SEED", 20261215));
    QElapsedTimer clock;
    clock.start();
    long long total = 0;
    for (int i = 0; i < sessions; ++i) {
      Session session(seed + static_cast<unsigned>(i));
      const auto failure = session.run(actions);
      total += session.actionsRun();
      if (failure) {
        QString text = QStringLiteral("session seed %1 (KORVELA_SEED=%1 KORVELA_SESSIONS=1): %2\n"
                                      "after %3 actions; replay:\nkorvela-driver links off")
                           .arg(seed + static_cast<unsigned>(i))
                           .arg(*failure)
                           .arg(session.actionsRun() + 1);
        for (const QString& command : session.commands()) text += QStringLiteral("\n  ") + command;
        QFAIL(qPrintable(text));
      }
    }
    qInfo("%d sessions, %lld actions in %lld ms", sessions, total,
          static_cast<long long>(clock.elapsed()));
  }
};

QTEST_MAIN(RandomSessions)
#include "random_sessions_qtest.moc"
