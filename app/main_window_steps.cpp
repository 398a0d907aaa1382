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
#include "app/step_list.h"
#include "lesson/playback.h"

namespace app {

namespace {

// The list's width beside the client area, and the least it takes on a
// screen with little room: the captions wrap to it.
constexpr int kStepListWidth = 300;
constexpr int kLeastStepListWidth = 180;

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
  stepDock_ = new QDockWidget(QStringLiteral("Lista de pasos"), this);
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
  return stepListWidth_ + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
}

void MainWindow::showStepList() {
  if (stepDock_ == nullptr) return;
  const bool wanted = playback_.isOn() && listOfSteps->isChecked();
  if (wanted == stepListShown()) return;
  const bool sized = !isMaximized() && !isFullScreen();
  const QScreen* where = screen();
  const QRect room = where != nullptr ? where->availableGeometry() : QRect();
  if (wanted) {
    // As wide as it is meant to be, or as the screen leaves beside the
    // window, but never narrower than the least.
    const int frame = frameGeometry().width() - width();
    const int beside = room.isValid() ? room.width() - frame - clientSize_.width() : kStepListWidth;
    stepListWidth_ = std::clamp(beside, kLeastStepListWidth, kStepListWidth);
    // The client area is never squeezed by the list.
    client_->setMinimumWidth(clientSize_.width());
    stepDock_->show();
    resizeDocks({stepDock_}, {stepListWidth_}, Qt::Horizontal);
    if (sized) {
      grownForList_ = std::max(0, clientSize_.width() + stepListRoom() - width());
      resize(width() + grownForList_, height());
      // Kept on its screen: moved left as far as it went past the right.
      movedForList_ = 0;
      if (isVisible() && room.isValid()) {
        const QRect now = frameGeometry();
        movedForList_ =
            std::clamp(now.right() - room.right(), 0, std::max(0, now.left() - room.left()));
        if (movedForList_ > 0) move(x() - movedForList_, y());
      }
    }
  } else {
    stepDock_->hide();
    client_->setMinimumWidth(0);
    if (sized && grownForList_ > 0) {
      resize(std::max(clientSize_.width(), width() - grownForList_), height());
      if (movedForList_ > 0) move(x() + movedForList_, y());
    }
    grownForList_ = 0;
    movedForList_ = 0;
  }
}

}  // namespace app
