#include "app/triangle_panel.h"

#include <QPointer>

#include "constructions/lessons.h"
#include "controls/triangle_shape.h"
#include "lesson/playback.h"

namespace app {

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
}

void TrianglePanel::showSteps(const lesson::Playback& playback) {
  const bool steps = playback.isOn() && playback.kind() == constructions::kTriangleKind;
  shape_->setStepsShown(steps ? playback.step() : -1);
}

lesson::Figure TrianglePanel::panelFigure() {
  lesson::Figure figure;
  figure.pixels = grab().toImage().convertToFormat(QImage::Format_RGB32);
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
  figure.panel = std::move(panel);
  return figure;
}

lesson::Figure TrianglePanel::panelFigureAtStep(int steps) {
  // Drawn at that step for the moment it takes, then back at the step the
  // panel shows.
  const int shown = shape_->StepsShown();
  shape_->setStepsShown(steps);
  lesson::Figure figure = panelFigure();
  shape_->setStepsShown(shown);
  figure.step = steps;
  figure.steps =
      static_cast<int>(constructions::LessonByKind(constructions::kTriangleKind)->steps.size());
  figure.panel->paintVectors = [shape = QPointer<controls::TTriangleShape>(shape_),
                                steps](graph::CanvasSink& sink) {
    if (!shape) return;
    const int was = shape->StepsShown();
    shape->setStepsShown(steps);
    shape->paintVectors(sink);
    shape->setStepsShown(was);
  };
  return figure;
}

}  // namespace app
