#pragma once
// Taking hold of the figure: the pointer near one of the lesson's handles
// marks it (a thin ring over the area, an open hand); a left press grabs it
// and every move sets its track bars to the setting that brings it nearest
// the pointer, redrawing as the bars would; the release lets go, Escape puts
// the bars back where the drag began. Works in the area's pixels, for the
// drawing area and for the projector's enlarged one alike; the ring is drawn
// over what they show, never into the figure.

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

#include "constructions/handles.h"
#include "lesson/lesson_session.h"

class QPainter;
class QTransform;

namespace app {

class HandleGrip : public QObject {
  Q_OBJECT
 public:
  // How near the pointer must come, in screen pixels.
  static constexpr double kReach = 6;

  // `run` runs a change of the session the way the window runs its handlers.
  HandleGrip(lesson::LessonSession& session, std::function<void(const std::function<void()>&)> run,
             QObject* parent = nullptr);

  // The pointer at `point`, in area pixels, on a view of `scale` screen
  // pixels per area pixel: marks the handle within reach, or drags.
  void move(QPointF point, double scale);
  // A left press: grabs the handle within reach; false when there is none
  // (the press then does what it does without handles).
  bool press(QPointF point, double scale);
  void release();
  // Escape during a drag: the bars back where it began; false when no drag
  // is under way.
  bool cancel();
  // The pointer left the view: nothing marked, unless dragging.
  void leave();

  [[nodiscard]] bool dragging() const { return dragging_; }
  // The handle marked (under the pointer or dragged), where it stands now.
  [[nodiscard]] std::optional<constructions::Handle> marked() const;
  [[nodiscard]] QString markedName() const;
  // The name of the handle being dragged (Spanish, as the lesson names it).
  [[nodiscard]] QUtf8StringView grabbedName() const { return grabbed_.name; }
  // "Arrastre F2 para cambiar la distancia focal (en px)", or empty.
  [[nodiscard]] QString toolTip() const;
  // The ring around the marked handle; `toView` maps area pixels to the
  // painter's coordinates.
  void paintRing(QPainter& painter, const QTransform& toView) const;

 signals:
  // What is marked, or whether it is dragged, changed.
  void markChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The name of the handle within reach of `point` (the nearest), or "".
  [[nodiscard]] QString handleNear(QPointF point, double scale) const;
  // Where the marked handle stands in the session's list now (a handle the
  // figure does not draw at some setting is not listed there).
  [[nodiscard]] std::optional<std::size_t> markedIndex() const;
  void setMarked(const QString& name);
  void endDrag();

  lesson::LessonSession& session_;
  std::function<void(const std::function<void()>&)> run_;
  QString marked_;
  bool dragging_ = false;
  // Where the drag began: the bars, the setting drawn and the data, and
  // whether those were set exactly.
  lesson::LessonSession::Positions dragStart_;
  lesson::LessonSession::Positions dragStartDrawn_;
  std::vector<int> dragStartData_;
  bool dragStartExact_ = false;
  std::int32_t dragKind_ = 0;
  // The handle as it was grabbed: its name and the bars it moves, and where
  // it stands at each setting of them.
  constructions::Handle grabbed_;
  std::vector<lesson::LessonSession::Place> places_;
};

}  // namespace app
