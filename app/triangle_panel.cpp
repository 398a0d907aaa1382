#include "app/triangle_panel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <functional>
#include <optional>

#include "app/accessibility.h"
#include "app/shown_texts.h"
#include "app/triangle_shape.h"
#include "constructions/lessons.h"
#include "lesson/playback.h"
#include "lesson/step_highlight.h"

namespace app {

// Over the triangle: what the step shown adds, standing out as on the area.
class TriangleStepHighlight : public QWidget {
 public:
  explicit TriangleStepHighlight(TTriangleShape* shape, QWidget* parent)
      : QWidget(parent), shape_(shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(shape->geometry());
    hide();
  }

  // The step to stand out, 0 for none.
  void setStep(int step) {
    if (step == step_) return;
    step_ = step;
    setVisible(step_ > 0);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (step_ < 1) return;
    // Read again whenever the triangle moved.
    const std::array<graph::Point, 3> vertices{shape_->Vertex1(), shape_->Vertex2(),
                                               shape_->Vertex3()};
    if (!highlights_ || vertices != vertices_) {
      vertices_ = vertices;
      highlights_ = lesson::StepHighlights::ofDrawing(
          [this](graph::CanvasSink& sink, int step) { shape_->paintStepVectors(sink, step); },
          static_cast<int>(constructions::LessonByKind(constructions::kTriangleKind)->steps.size()));
    }
    QPainter painter(this);
    highlights_->paint(painter, step_, false);
  }

 private:
  TTriangleShape* shape_;
  int step_ = 0;
  std::array<graph::Point, 3> vertices_{};
  std::optional<lesson::StepHighlights> highlights_;
};

// Over the triangle: the ring around the apex within the pointer's reach,
// drawn as the lessons' handles are ringed, where the apex stands when it
// is painted (it follows a drag).
class ApexRing : public QWidget {
 public:
  ApexRing(std::function<std::optional<QPoint>()> apex, QWidget* parent)
      : QWidget(parent), apex_(std::move(apex)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }

  // Ringed or not; white while dragged.
  void ring(bool shown, bool dragged) {
    dragged_ = dragged;
    setVisible(shown);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const std::optional<QPoint> at = apex_();
    if (!at) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A dark edge round a light ring reads on the white triangle and on
    // the grey panel alike.
    painter.setPen(QPen(QColor(0, 0, 0), 3.5));
    painter.drawEllipse(QPointF(*at), 8.0, 8.0);
    painter.setPen(QPen(dragged_ ? QColor(255, 255, 255) : QColor(255, 255, 0), 1.5));
    painter.drawEllipse(QPointF(*at), 8.0, 8.0);
  }

 private:
  std::function<std::optional<QPoint>()> apex_;
  bool dragged_ = false;
};

TrianglePanel::TrianglePanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel2"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
  resize(kSize);
  shape_ = new TTriangleShape(this);
  shape_->setObjectName(QStringLiteral("TriangleShape"));
  shape_->setGeometry(16, 16, 529, 409);
  // A clear brush, which leaves its colour white: the figure is still filled
  // white, because painting gives the canvas brush a colour.
  shape_->Brush().setStyle(graph::BrushStyle::Clear);
  highlight_ = new TriangleStepHighlight(shape_, this);
  ring_ = new ApexRing([this] { return apexOnPanel(); }, this);
  ring_->setGeometry(rect());
  shape_->installEventFilter(this);
  // The shape asks: the session moves the apex, and the panel shows it.
  shape_->OnApexDragged = [this](graph::Point apex) { emit apexDragged(QPoint(apex.x, apex.y)); };
  ShowAsGraphic(this);
  setFocusPolicy(Qt::TabFocus);
  describe();
}

void TrianglePanel::showTriangle(const constructions::Triangle& triangle) {
  shape_->setTriangle(triangle);
  describe();
}

void TrianglePanel::describe() {
  std::array<graph::Point, 3> v{};
  QString description;
  if (shape_->drawnVertices(v)) {
    for (graph::Point& p : v) p = {p.x + shape_->x(), p.y + shape_->y()};
    const auto n = [](double value) { return QString::number(value, 'f', 0); };
    const constructions::TriangleCentres centres = constructions::CentresOf(v);
    const double ix = centres.incentreX;
    const double iy = centres.incentreY;
    const double inRadius = centres.inRadius;
    const double cx = centres.circumcentreX;
    const double cy = centres.circumcentreY;
    const double outRadius = centres.outRadius;
    description =
        QStringList{
            WindowText(QT_TRANSLATE_NOOP("window", "Vértices: (%1, %2), (%3, %4), (%5, %6)"))
                .arg(n(v[0].x), n(v[0].y), n(v[1].x), n(v[1].y), n(v[2].x), n(v[2].y)),
            WindowText(QT_TRANSLATE_NOOP(
                           "window", "Incentro en (%1, %2), radio de la circunferencia inscrita %3 px"))
                .arg(n(ix), n(iy), n(inRadius)),
            WindowText(QT_TRANSLATE_NOOP(
                           "window",
                           "Circuncentro en (%1, %2), radio de la circunferencia circunscrita %3 px"))
                .arg(n(cx), n(cy), n(outRadius))}
            .join(QStringLiteral(". "));
  }
  SetAccessibleTexts(this, WindowText(QT_TRANSLATE_NOOP("window", "Triángulo: incentro y circuncentro")),
                     description);
}

void TrianglePanel::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  graph::Point apex = shape_->Vertex2();
  switch (event->key()) {
    case Qt::Key_Left:
      apex.x -= step;
      break;
    case Qt::Key_Right:
      apex.x += step;
      break;
    case Qt::Key_Up:
      apex.y -= step;
      break;
    case Qt::Key_Down:
      apex.y += step;
      break;
    default:
      QFrame::keyPressEvent(event);
      return;
  }
  if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) {
    QFrame::keyPressEvent(event);
    return;
  }
  // As a drag moves it.
  emit apexKeyed(QPoint(apex.x, apex.y));
}

void TrianglePanel::showSteps(const lesson::Playback& playback) {
  const bool steps = playback.isOn() && playback.kind() == constructions::kTriangleKind;
  shape_->setStepsShown(steps ? playback.step() : -1);
  highlight_->setStep(steps && playback.highlights() ? playback.step() : 0);
  // A triangle no longer drawn cannot be taken.
  if (!apexLive() && apexMarked_) markApex(std::nullopt);
}

// ---- The apex as a handle ----------------------------------------------------------

bool TrianglePanel::apexLive() const {
  return shape_->StepsShown() != 0;
}

std::optional<QPoint> TrianglePanel::apexOnPanel() const {
  std::array<graph::Point, 3> v{};
  if (!shape_->drawnVertices(v)) return std::nullopt;
  return shape_->mapTo(this, QPoint(v[1].x, v[1].y));
}

void TrianglePanel::markApex(std::optional<QPoint> at) {
  const std::optional<QPoint> apex = apexOnPanel();
  const bool near =
      apexDrag_ || (at && apex && apexLive() &&
                    QLineF(QPointF(shape_->mapTo(this, *at)), QPointF(*apex)).length() <= kReach);
  apexMarked_ = near && apex.has_value();
  ring_->ring(apexMarked_, apexDrag_);
  if (!apexMarked_)
    shape_->unsetCursor();
  else
    shape_->setCursor(apexDrag_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
  shape_->setToolTip(apexMarked_ && !apexDrag_
                         ? WindowText(QT_TRANSLATE_NOOP(
                               "window", "Arrastre el vértice para cambiar el triángulo"))
                         : QString());
}

void TrianglePanel::endApexDrag() {
  if (!apexDrag_) return;
  apexDrag_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
}

bool TrianglePanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Escape during a drag, wherever the keyboard's focus is: claimed before
  // any shortcut, then the apex goes back.
  if (watched != shape_) {
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && apexDrag_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      if (type == QEvent::KeyPress) {
        const graph::Point start = dragStart_;
        endApexDrag();
        shape_->abandonDrag(start);
        describe();
        emit apexMoved();
        markApex(std::nullopt);
      }
      return true;
    }
    return QFrame::eventFilter(watched, event);
  }
  // The shape handles its own mouse as it always has (a press anywhere on
  // it drags the apex); the ring, the hand and the tooltip go with it.
  switch (type) {
    case QEvent::MouseButtonPress: {
      // Step by step, before the triangle is drawn there is nothing to take.
      if (!apexLive()) return true;
      if (!apexDrag_) {
        apexDrag_ = true;
        dragStart_ = shape_->Vertex2();
        QCoreApplication::instance()->installEventFilter(this);
      }
      markApex(static_cast<QMouseEvent*>(event)->position().toPoint());
      break;
    }
    case QEvent::MouseMove:
      // A drag the shape ended (its release) is over here too.
      if (apexDrag_ && !shape_->draggingApex()) endApexDrag();
      markApex(static_cast<QMouseEvent*>(event)->position().toPoint());
      break;
    case QEvent::MouseButtonRelease: {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // Once the shape has taken the release.
      QMetaObject::invokeMethod(
          this,
          [this, at] {
            if (apexDrag_ && !shape_->draggingApex()) endApexDrag();
            markApex(at);
          },
          Qt::QueuedConnection);
      break;
    }
    case QEvent::Leave:
      if (!apexDrag_) markApex(std::nullopt);
      break;
    default:
      break;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace app
