#include "app/triangle_panel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <array>
#include <cmath>
#include <optional>

#include "app/accessibility.h"
#include "app/shown_texts.h"
#include "constructions/lessons.h"
#include "controls/triangle_shape.h"
#include "geometry/line_lib.h"
#include "lesson/playback.h"
#include "lesson/step_highlight.h"

namespace app {

// Over the triangle: what the step shown adds, standing out as on the area.
class TriangleStepHighlight : public QWidget {
 public:
  explicit TriangleStepHighlight(controls::TTriangleShape* shape, QWidget* parent)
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
  controls::TTriangleShape* shape_;
  int step_ = 0;
  std::array<graph::Point, 3> vertices_{};
  std::optional<lesson::StepHighlights> highlights_;
};

TrianglePanel::TrianglePanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel2"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
  resize(kSize);
  shape_ = new controls::TTriangleShape(this);
  shape_->setObjectName(QStringLiteral("TriangleShape"));
  shape_->setGeometry(16, 16, 529, 409);
  // A clear brush, which leaves its colour white: the figure is still filled
  // white, because painting gives the canvas brush a colour.
  shape_->Brush().setStyle(graph::BrushStyle::Clear);
  highlight_ = new TriangleStepHighlight(shape_, this);
  ShowAsGraphic(this);
  setFocusPolicy(Qt::TabFocus);
  describe();
}

void TrianglePanel::describe() {
  std::array<graph::Point, 3> v{};
  QString description;
  if (shape_->drawnVertices(v)) {
    for (graph::Point& p : v) p = {p.x + shape_->x(), p.y + shape_->y()};
    const auto n = [](double value) { return QString::number(value, 'f', 0); };
    double ix = 0;
    double iy = 0;
    geometry::LineLib::Incenter(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, ix, iy);
    // The inscribed circle's radius as the figure draws it: to side AB.
    const double inRadius = geometry::LineLib::PointSegmentDistance(ix, iy, v[0].x, v[0].y, v[1].x, v[1].y);
    double cx = ix;
    double cy = iy;
    geometry::LineLib::Circumcenter(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, cx, cy);
    const double outRadius = std::hypot(cx - v[0].x, cy - v[0].y);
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
  shape_->setVertex2(apex);
  describe();
  emit apexMoved();
}

void TrianglePanel::showSteps(const lesson::Playback& playback) {
  const bool steps = playback.isOn() && playback.kind() == constructions::kTriangleKind;
  shape_->setStepsShown(steps ? playback.step() : -1);
  highlight_->setStep(steps && playback.highlights() ? playback.step() : 0);
}

lesson::Figure TrianglePanel::panelFigure() {
  lesson::Figure figure;
  // The step's highlight over the triangle is the screen's, not the figure's.
  const bool highlighted = !highlight_->isHidden();
  highlight_->hide();
  figure.pixels = grab().toImage().convertToFormat(QImage::Format_RGB32);
  highlight_->setVisible(highlighted);
  lesson::Figure::PanelFigure panel;
  panel.size = size();
  panel.ground = palette().color(QPalette::Window);
  panel.light = palette().color(QPalette::Light);
  panel.dark = palette().color(QPalette::Dark);
  panel.control = shape_->geometry();
  // Drawn by the triangle when the figure is painted; a triangle gone by
  // then draws nothing.
  panel.paintVectors = [shape =
                            QPointer<controls::TTriangleShape>(shape_)](graph::CanvasSink& sink) {
    if (shape) shape->paintVectors(sink);
  };
  panel.paintStepVectors = [shape = QPointer<controls::TTriangleShape>(shape_)](
                               graph::CanvasSink& sink, int step) {
    if (shape) shape->paintStepVectors(sink, step);
  };
  figure.panel = std::move(panel);
  return figure;
}

lesson::Figure TrianglePanel::panelFigureAtStep(int steps) {
  // Its pixels: the panel drawn at that step for the moment of the grab,
  // then back at the step it shows.
  const int shown = shape_->StepsShown();
  shape_->setStepsShown(steps);
  lesson::Figure figure = panelFigure();
  shape_->setStepsShown(shown);
  figure.step = steps;
  figure.steps =
      static_cast<int>(constructions::LessonByKind(constructions::kTriangleKind)->steps.size());
  figure.panel->paintVectors = [shape = QPointer<controls::TTriangleShape>(shape_),
                                steps](graph::CanvasSink& sink) {
    if (shape) shape->paintStepVectors(sink, steps);
  };
  return figure;
}

}  // namespace app
