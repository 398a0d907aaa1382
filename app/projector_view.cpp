#include "app/projector_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/playback.h"
#include "app/track_bar.h"

namespace app {

namespace {

// The least room for each of the lines of text above and below.
constexpr int kLeastTextHeight = 48;

}  // namespace

ProjectorView::ProjectorView(MainWindow& window)
    : QWidget(nullptr), window_(window), form_(window.form()), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("ProjectorView"));
  setWindowTitle(window.windowTitle());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // The window's shortcuts (playback, lessons, figure) work here too.
  addActions(window.actions());
  timer_->setInterval(20);
  connect(timer_, &QTimer::timeout, this, [this] { follow(); });
  timer_->start();
}

ProjectorView::~ProjectorView() = default;

int ProjectorView::factorFor(QSize size) {
  const int across = size.width() / kShownArea.width();
  const int down = (size.height() - 2 * kLeastTextHeight) / kShownArea.height();
  return std::max(1, std::min(across, down));
}

QRect ProjectorView::figureRect() const {
  const QSize enlarged = kShownArea.size() * factor();
  return {QPoint((width() - enlarged.width()) / 2, (height() - enlarged.height()) / 2), enlarged};
}

void ProjectorView::follow() {
  const QImage& shown = form_.shownImage();
  const QString title = form_.title().trimmed();
  const QString caption = form_.playback().caption();
  if (shown.cacheKey() == shownKey_ && title == shownTitle_ && caption == shownCaption_) return;
  update();
}

void ProjectorView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // The triangle's panel stands over the area: it is what the area shows.
  QImage picture = form_.Panel2->isVisible()
                       ? form_.Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32)
                       : form_.shownImage().copy(kShownArea);
  const int f = factor();
  if (f > 1) picture = picture.scaled(picture.size() * f, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QRect target = figureRect();
  painter.drawImage(target.topLeft(), picture);
  shownKey_ = form_.shownImage().cacheKey();
  shownTitle_ = form_.title().trimmed();
  shownCaption_ = form_.playback().caption();

  // The type fills the room left above and below, within bounds.
  const int line = std::clamp(target.top(), kLeastTextHeight, 120);
  QFont font = this->font();
  font.setPixelSize(std::max(12, line * 6 / 10));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, width(), std::max(line, target.top())),
                   Qt::AlignCenter | Qt::TextSingleLine, shownTitle_);
  if (!shownCaption_.isEmpty()) {
    font.setPixelSize(std::max(12, line * 45 / 100));
    painter.setFont(font);
    painter.drawText(QRect(0, target.bottom() + 1, width(), height() - target.bottom() - 1),
                     Qt::AlignCenter | Qt::TextWordWrap, shownCaption_);
  }
}

void ProjectorView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
    close();
    return;
  }
  // The track bars' keys go to the track bar the window had in focus (the
  // first one when neither had it), as there.
  switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End: {
      QWidget* focus = form_.focusWidget();
      TTrackBar* bar = focus == form_.TrackBar2 ? form_.TrackBar2 : form_.TrackBar1;
      QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
      QCoreApplication::sendEvent(bar, &copy);
      return;
    }
    default:
      QWidget::keyPressEvent(event);
  }
}

void ProjectorView::closeEvent(QCloseEvent* event) {
  timer_->stop();
  QWidget::closeEvent(event);
  emit left();
}

}  // namespace app
