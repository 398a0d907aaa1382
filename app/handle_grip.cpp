#include "app/handle_grip.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QPainter>
#include <QTransform>

namespace app {

HandleGrip::HandleGrip(lesson::LessonSession& session,
                       std::function<void(const std::function<void()>&)> run, QObject* parent)
    : QObject(parent), session_(session), run_(std::move(run)) {
  // Another lesson, or the triangle's panel: what was marked is gone. (A
  // handle the figure leaves out for a while stays marked while dragged.)
  connect(&session_, &lesson::LessonSession::changed, this, [this] {
    if (marked_.isEmpty()) return;
    if (dragging_ ? session_.kind() != dragKind_ : !markedIndex()) {
      endDrag();
      setMarked(QString());
    }
  });
}

QString HandleGrip::handleNear(QPointF point, double scale) const {
  const double reach = kReach / (scale > 0 ? scale : 1.0);
  QString nearest;
  double best = reach;
  for (const constructions::Handle& handle : session_.handles()) {
    const double d = QLineF(handle.at, point).length();
    if (d <= best) {
      best = d;
      nearest = handle.name.toString();
    }
  }
  return nearest;
}

std::optional<std::size_t> HandleGrip::markedIndex() const {
  if (marked_.isEmpty()) return std::nullopt;
  const std::vector<constructions::Handle> handles = session_.handles();
  for (std::size_t i = 0; i < handles.size(); ++i)
    if (handles[i].name.toString() == marked_) return i;
  return std::nullopt;
}

void HandleGrip::setMarked(const QString& name) {
  if (name == marked_) return;
  marked_ = name;
  emit markChanged();
}

void HandleGrip::move(QPointF point, double scale) {
  if (!dragging_) {
    setMarked(handleNear(point, scale));
    return;
  }
  // Another lesson chosen meanwhile (a key): the drag is over.
  if (session_.kind() != dragKind_) {
    endDrag();
    return;
  }
  const lesson::LessonSession::Positions now = session_.drawnAt();
  const std::vector<int> data = session_.dataValues();
  // A focus, a vertex, T1 or T2: its datum follows the pointer by the
  // figure's geometry.
  if (const auto dragged = constructions::DragHandle(session_.kind(), grabbed_.name.toString(),
                                                     now.first, now.second, data, point)) {
    const lesson::LessonSession::Positions sides{dragged->p1, dragged->p2};
    if (dragged->values == data && sides == now) return;
    run_([this, values = dragged->values, sides] { session_.setData(values, sides); });
    return;
  }
  const lesson::LessonSession::Positions to = lesson::LessonSession::nearest(places_, point, now);
  if (to == now) return;
  run_([this, to] { session_.setDataAt(to); });
}

bool HandleGrip::press(QPointF point, double scale) {
  const QString near = handleNear(point, scale);
  if (near.isEmpty()) return false;
  setMarked(near);
  grabbed_ = *marked();
  places_ = session_.placesOf(grabbed_);
  dragging_ = true;
  dragStart_ = session_.positions();
  dragStartDrawn_ = session_.drawnAt();
  dragStartData_ = session_.dataValues();
  dragStartExact_ = session_.dataSetExactly();
  dragKind_ = session_.kind();
  // Escape ends the drag wherever the keyboard's focus is.
  QCoreApplication::instance()->installEventFilter(this);
  emit markChanged();
  return true;
}

void HandleGrip::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  places_.clear();
  QCoreApplication::instance()->removeEventFilter(this);
  emit markChanged();
}

void HandleGrip::release() {
  endDrag();
}

bool HandleGrip::cancel() {
  if (!dragging_) return false;
  const lesson::LessonSession::Positions start = dragStart_;
  const bool sameLesson = session_.kind() == dragKind_;
  endDrag();
  if (!sameLesson) return true;
  if (dragStartExact_) {
    if (session_.dataValues() != dragStartData_ || session_.drawnAt() != dragStartDrawn_)
      run_([this, values = dragStartData_, sides = dragStartDrawn_] {
        session_.setData(values, sides);
      });
  } else if (start != session_.positions() || session_.dataSetExactly()) {
    run_([this, start] {
      // Back to what the bars gave: a position set where it stands draws
      // nothing, so data set on the way are given back to the bars first.
      if (session_.dataSetExactly())
        session_.setDataAt(start);
      else
        session_.setPositions(start);
    });
  }
  return true;
}

void HandleGrip::leave() {
  if (!dragging_) setMarked(QString());
}

bool HandleGrip::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && dragging_ &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // The key is the drag's, not a shortcut's (a window's Escape that
    // closes it): claimed first, then taken.
    event->accept();
    if (type == QEvent::KeyPress) cancel();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

std::optional<constructions::Handle> HandleGrip::marked() const {
  const std::optional<std::size_t> index = markedIndex();
  if (!index) return std::nullopt;
  return session_.handles()[*index];
}

QString HandleGrip::markedName() const {
  return marked_;
}

QString HandleGrip::toolTip() const {
  const auto handle = marked();
  if (!handle) return {};
  return tr("Arrastre %1 para cambiar %2 (en %3)")
      .arg(constructions::Shown(handle->name), constructions::Shown(handle->changes),
           constructions::kDataUnit.toString());
}

void HandleGrip::paintRing(QPainter& painter, const QTransform& toView) const {
  const auto handle = marked();
  if (!handle) return;
  const QPointF at = toView.map(handle->at);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // A dark edge round a light ring reads on the black area and on any
  // colour of the figure.
  painter.setPen(QPen(QColor(0, 0, 0), 3.5));
  painter.drawEllipse(at, 8.0, 8.0);
  painter.setPen(QPen(dragging_ ? QColor(255, 255, 255) : QColor(255, 255, 0), 1.5));
  painter.drawEllipse(at, 8.0, 8.0);
  painter.restore();
}

}  // namespace app
