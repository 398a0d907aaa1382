#include "app/projector_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/accessibility.h"
#include "app/figure_export.h"
#include "app/form1.h"
#include "app/handle_grip.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "graph/projector_colours.h"
#include "lesson/document.h"
#include "lesson/playback.h"
#include "lesson/relation_note.h"

namespace app {

namespace {

// The least room for each of the lines of text above and below, in screen
// pixels (the type is sized to the room there is).
constexpr int kLeastTextHeight = 48;
// On a screen less than twice the area, the share of its height for each of
// them.
constexpr double kFractionalTextShare = 0.05;

}  // namespace

ProjectorView::ProjectorView(MainWindow& window)
    : QWidget(nullptr), window_(window), form_(window.form()) {
  setObjectName(QStringLiteral("ProjectorView"));
  setWindowTitle(window.windowTitle());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // The window's shortcuts (playback, lessons, figure) work here too.
  addActions(window.actions());
  // Repainted whenever what the area shows changes.
  connect(&form_, &TForm1::shownChanged, this, qOverload<>(&QWidget::update));
  connect(&form_.session(), &lesson::LessonSession::changed, this, qOverload<>(&QWidget::update));
  // Told to a screen reader as the area is: the figure, its data, its step.
  auto tell = [this] {
    SetAccessibleTexts(this, FigureName(form_.session()), FigureDescription(form_.session()));
  };
  connect(&form_.session(), &lesson::LessonSession::changed, this, tell);
  connect(&form_.playback(), &lesson::Playback::changed, this, tell);
  tell();
  setMouseTracking(true);
  connect(&form_.grip(), &HandleGrip::markChanged, this, &ProjectorView::showGrip);
}

QTransform ProjectorView::areaToView() const {
  const QRectF figure = figureRectF();
  const double step = figure.width() / kShownArea.width();
  return QTransform(step, 0, 0, step, figure.left(), figure.top());
}

double ProjectorView::screenScale() const {
  return scale();
}

void ProjectorView::showGrip() {
  HandleGrip& grip = form_.grip();
  if (!grip.marked())
    unsetCursor();
  else
    setCursor(grip.dragging() ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
  setToolTip(grip.dragging() ? QString() : grip.toolTip());
  update();
}

void ProjectorView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onPress &&
      onPress(areaToView().inverted().map(event->position()))) {
    update();
    return;
  }
  if (event->button() == Qt::LeftButton && !form_.Panel2->isVisible())
    form_.grip().press(areaToView().inverted().map(event->position()), screenScale());
  QWidget::mousePressEvent(event);
}

void ProjectorView::mouseMoveEvent(QMouseEvent* event) {
  // Over the list of constructions, the list's: no handle is taken there.
  if (chooserPanel() == nullptr)
    form_.grip().move(areaToView().inverted().map(event->position()), screenScale());
  QWidget::mouseMoveEvent(event);
}

void ProjectorView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) form_.grip().release();
  QWidget::mouseReleaseEvent(event);
}

void ProjectorView::leaveEvent(QEvent* event) {
  form_.grip().leave();
  QWidget::leaveEvent(event);
}

ProjectorView::~ProjectorView() = default;

int ProjectorView::factorFor(QSize size, qreal pixelRatio) {
  // Counted in the screen's own pixels: on a high-density screen a logical
  // pixel is already several, and the area may be enlarged further.
  const qreal ratio = pixelRatio > 0 ? pixelRatio : 1.0;
  const int width = static_cast<int>(size.width() * ratio);
  const int height = static_cast<int>(size.height() * ratio);
  const int across = width / kShownArea.width();
  const int down = (height - 2 * kLeastTextHeight) / kShownArea.height();
  return std::max(1, std::min(across, down));
}

int ProjectorView::factor() const {
  return factorFor(size(), devicePixelRatioF());
}

double ProjectorView::scaleFor(QSize size, qreal pixelRatio) {
  const int whole = factorFor(size, pixelRatio);
  if (whole >= 2) return whole;
  // Less than twice the area: the figure takes the whole width, or nine
  // tenths of the height with a twentieth above and below for the title and
  // the caption.
  const qreal ratio = pixelRatio > 0 ? pixelRatio : 1.0;
  const double across = size.width() * ratio / kShownArea.width();
  const double down =
      std::ceil(size.height() * ratio * (1 - 2 * kFractionalTextShare)) / kShownArea.height();
  const double fit = std::min(across, down);
  return fit > 0 ? fit : 1.0;
}

double ProjectorView::scale() const {
  return scaleFor(size(), devicePixelRatioF());
}

bool ProjectorView::showsBlocks() const {
  const double s = scale();
  return s == std::floor(s);
}

QRectF ProjectorView::figureRectF() const {
  // Placed on whole screen pixels, so that every block is exact.
  const qreal ratio = devicePixelRatioF();
  const double s = scale();
  const QSize enlarged(static_cast<int>(std::lround(kShownArea.width() * s)),
                       static_cast<int>(std::lround(kShownArea.height() * s)));
  const int left = (static_cast<int>(width() * ratio) - enlarged.width()) / 2;
  const int top = (static_cast<int>(height() * ratio) - enlarged.height()) / 2;
  return {left / ratio, top / ratio, enlarged.width() / ratio, enlarged.height() / ratio};
}

QRect ProjectorView::figureRect() const {
  return figureRectF().toAlignedRect();
}

QWidget* ProjectorView::chooserPanel() const {
  QWidget* panel = form_.chooserPanel();
  return panel != nullptr && panel->isVisible() ? panel : nullptr;
}

QFont ProjectorView::captionFont(const QString& caption, QSize room) const {
  // As large as the room below the figure allows, in at most two lines.
  QFont font = this->font();
  int pixels = std::clamp(room.height() * 45 / 100, 12, 72);
  for (; pixels > 12; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width() - 2 * pixels, 100000),
                                              Qt::TextWordWrap, caption);
    if (needed.height() <= std::min(room.height(), 2 * metrics.lineSpacing())) break;
  }
  font.setPixelSize(pixels);
  return font;
}

void ProjectorView::paintVectors(QPainter& painter, const QRectF& target) const {
  Figure figure = form_.session().figure();
  // While playing, the part of the next step drawn so far, as the area
  // shows it.
  if (figure.recording != nullptr && form_.playback().isPlaying() && figure.step < figure.steps)
    figure.fraction = form_.playback().progress();
  painter.save();
  painter.setClipRect(target);
  painter.setTransform(areaToView());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  PaintFigureVectors(painter, figure, VectorGround::Projector);
  if (QWidget* panel = chooserPanel()) {
    QImage list = panel->grab().toImage();
    list.setDevicePixelRatio(1.0);
    if (list.size() != panel->size()) list = list.scaled(panel->size(), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
    painter.drawImage(panel->pos() - form_.PaintBox1->pos(), list);
  }
  painter.restore();
}

void ProjectorView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const QRectF target = figureRectF();
  if (showsBlocks())
    paintBlocks(painter, target);
  else
    paintVectors(painter, target);
  painter.save();
  painter.setClipRect(target);
  painter.setTransform(areaToView());
  form_.playback().paintHighlight(painter);
  lesson::PaintRelationNote(painter, form_.session().brokenRelation());
  if (overlay) overlay(painter);
  painter.restore();
  form_.grip().paintRing(painter, areaToView());
  paintTexts(painter, target);
}

void ProjectorView::paintBlocks(QPainter& painter, const QRectF& target) const {
  // The triangle's panel stands over the area: it is what the area shows
  // (drawn dark on its light panel, it reads on a projector as it is). The
  // figure on the black ground is shown in the projector's colours.
  QImage picture = form_.Panel2->isVisible()
                       ? form_.Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32)
                       : graph::ImageOnBlack(form_.shownImage().copy(kShownArea));
  picture.setDevicePixelRatio(1.0);
  // The list of constructions, opened from the keyboard here, over the
  // area where the window has it.
  if (QWidget* panel = chooserPanel()) {
    QImage list = panel->grab().toImage();
    list.setDevicePixelRatio(1.0);
    if (list.size() != panel->size()) list = list.scaled(panel->size());
    QPainter over(&picture);
    over.drawImage(panel->pos() - form_.PaintBox1->pos(), list);
  }
  const int f = factor();
  if (f > 1)
    picture = picture.scaled(picture.size() * f, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  picture.setDevicePixelRatio(devicePixelRatioF());
  painter.drawImage(target.topLeft(), picture);
}

void ProjectorView::paintTexts(QPainter& painter, const QRectF& target) const {
  const QString title = form_.session().lessonName();
  const QString caption = form_.playback().caption();

  // The type fills the room left above and below, within bounds.
  const int top = static_cast<int>(target.top());
  QFont font = this->font();
  font.setPixelSize(std::clamp(top * 6 / 10, 10, 72));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, width(), std::max(top, 1)), Qt::AlignCenter | Qt::TextSingleLine,
                   title);
  if (!caption.isEmpty()) {
    const int below = static_cast<int>(std::ceil(target.bottom()));
    const QRect room(0, below, width(), height() - below);
    const QFont type = captionFont(caption, room.size());
    painter.setFont(type);
    const int margin = type.pixelSize();
    painter.drawText(room.adjusted(margin, 0, -margin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     caption);
  }
}

void ProjectorView::keyPressEvent(QKeyEvent* event) {
  // While the list of constructions is open, its keys are its own (Escape
  // closes the list, not the view).
  if (QWidget* panel = chooserPanel()) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
      case Qt::Key_Escape: {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(panel, &copy);
        update();
        return;
      }
      default:
        break;
    }
  }
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
    close();
    return;
  }
  // With a class, Page Down and Page Up walk its exercises (a presenter's
  // keys), as in the window.
  if ((event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) &&
      event->modifiers() == Qt::NoModifier && !form_.document().classFile().exercises.empty()) {
    form_.run([this, next = event->key() == Qt::Key_PageDown] {
      if (next)
        form_.document().nextExercise();
      else
        form_.document().previousExercise();
    });
    return;
  }
  // The track bars' keys go to the track bar the window had in focus (the
  // first one when neither had it), as there.
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
      // Taken as that bar takes it: the document's command.
      QWidget* focus = form_.focusWidget();
      form_.trackBarKey(focus == form_.TrackBar2 ? lesson::LessonSession::kSecond
                                                 : lesson::LessonSession::kFirst,
                        *event);
      return;
    }
    default:
      QWidget::keyPressEvent(event);
  }
}

void ProjectorView::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit left();
}

}  // namespace app
