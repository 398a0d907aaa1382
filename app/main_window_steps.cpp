// The list of the lesson's steps, docked at the window's right while step by
// step is on. The client area keeps its size and its place: the window
// grows to make room for the list beside it, and gives the room back when
// the list goes, so that with the mode off the window is as it always was.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/main_window.h"
#include "app/shown_texts.h"
#include "app/step_list.h"
#include "lesson/playback.h"

namespace app {

namespace {

// The list's width beside the client area, and the least it takes on a
// screen with little room (a 1024 pixels wide projector's screen leaves 150
// beside the client area): the captions wrap to it.
constexpr int kStepListWidth = 300;
constexpr int kLeastStepListWidth = 120;

// The width of the separator between the client area and a dock.
int separatorOf(const QWidget* window) {
  return window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
}

// Tells when the dock's close box closes it.
class CloseWatch : public QObject {
 public:
  CloseWatch(QObject* parent, std::function<void()> closed)
      : QObject(parent), closed_(std::move(closed)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) closed_();
    return false;
  }

 private:
  std::function<void()> closed_;
};

}  // namespace

void MainWindow::buildStepList() {
  stepDock_ = new QDockWidget(this);
  SetTitle(stepDock_, QT_TRANSLATE_NOOP("window", "Lista de pasos"));
  stepDock_->setObjectName(QStringLiteral("StepListDock"));
  // At the right of the client area only: anywhere else it would take the
  // room of the controls' fixed places.
  stepDock_->setFeatures(QDockWidget::DockWidgetClosable);
  stepDock_->setAllowedAreas(Qt::RightDockWidgetArea);
  stepList_ = new StepList(playback_, stepDock_);
  stepList_->setMinimumWidth(kLeastStepListWidth / 2);
  stepDock_->setWidget(stepList_);
  addDockWidget(Qt::RightDockWidgetArea, stepDock_);
  stepDock_->hide();
  stepDock_->installEventFilter(
      new CloseWatch(stepDock_, [this] { listOfSteps->setChecked(false); }));
  // After the strip's controls, in the window's order.
  QWidget::setTabOrder(speedBox, stepList_);

  connect(listOfSteps, &QAction::toggled, this, [this](bool on) {
    settings_.setValue(KeptSettings::Key::StepList, on);
    showStepList();
    if (on && stepListShown()) stepList_->setFocus(Qt::ShortcutFocusReason);
  });
}

bool MainWindow::stepListShown() const {
  return stepDock_ != nullptr && !stepDock_->isHidden();
}

int MainWindow::stepListRoom() const {
  if (!stepListShown()) return 0;
  return stepListWidth_ + separatorOf(this);
}

void MainWindow::showStepList() {
  if (stepDock_ == nullptr) return;
  const bool wanted = playback_.isOn() && listOfSteps->isChecked();
  if (wanted == stepListShown()) return;
  if (wanted) {
    // As wide as it is meant to be, or as the screen leaves beside the
    // client area, but never narrower than the least.
    const QScreen* where = screen();
    const int frame = frameGeometry().width() - width();
    const int separator = separatorOf(this);
    const int beside = where != nullptr ? where->availableGeometry().width() - frame -
                                              clientSize_.width() - separator
                                        : kStepListWidth;
    stepListWidth_ = std::clamp(beside, kLeastStepListWidth, kStepListWidth);
    stepDock_->show();
    resizeDocks({stepDock_}, {stepListWidth_}, Qt::Horizontal);
  } else {
    stepDock_->hide();
  }
  fitStepListRoom();
}

void MainWindow::fitStepListRoom() {
  // A maximised window has its room; it is fitted once it is back to its
  // own size.
  if (isMaximized() || isFullScreen()) return;
  if (stepListShown()) {
    int missing = clientSize_.width() + stepListRoom() - width();
    if (missing <= 0) return;
    // Room given before is forgotten once the window has another width
    // (resized since): that width is the one it comes back to.
    if (width() != grownTo_) {
      grownForList_ = 0;
      movedForList_ = 0;
    }
    // Never past the screen: what it cannot grow, the list takes from
    // the client area, which then scrolls across.
    const QScreen* screenNow = screen();
    if (isVisible() && screenNow != nullptr)
      missing = std::min(missing, std::max(0, screenNow->availableGeometry().width() -
                                                  frameGeometry().width()));
    if (missing <= 0) {
      resizeDocks({stepDock_}, {stepListWidth_}, Qt::Horizontal);
      return;
    }
    grownForList_ += missing;
    resize(width() + missing, height());
    grownTo_ = width();
    // What was added goes to the list, not to the client area.
    resizeDocks({stepDock_}, {stepListWidth_}, Qt::Horizontal);
    // Kept on its screen: moved left as far as it went past the right.
    const QScreen* where = screen();
    if (!isVisible() || where == nullptr) return;
    const QRect room = where->availableGeometry();
    const QRect now = frameGeometry();
    const int left =
        std::clamp(now.right() - room.right(), 0, std::max(0, now.left() - room.left()));
    if (left == 0) return;
    movedForList_ += left;
    move(x() - left, y());
  } else if (grownForList_ > 0 && width() == grownTo_) {
    // The room is given back while the window has the width it was given
    // (not while it passes through another on its way back from
    // maximised).
    resize(std::max(clientSize_.width(), width() - grownForList_), height());
    if (movedForList_ > 0) move(x() + movedForList_, y());
    grownForList_ = 0;
    movedForList_ = 0;
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) fitOnceFramed();
  // Back from maximised or full screen: the list's room is fitted now, and
  // again once the window has its own size back (which may come later).
  if (event->type() == QEvent::WindowStateChange && !isMaximized() && !isFullScreen()) {
    fitWhenResized_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::fitStepListRoom, Qt::QueuedConnection);
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (fitWhenResized_ && !isMaximized() && !isFullScreen()) {
    fitWhenResized_ = false;
    QMetaObject::invokeMethod(this, &MainWindow::fitStepListRoom, Qt::QueuedConnection);
  }
}

}  // namespace app
