#include "lesson/step_highlight.h"

#include <QPainter>

#include "graph/recording.h"

namespace lesson {

struct StepHighlights::Shapes {};

StepHighlights::StepHighlights() = default;
StepHighlights::StepHighlights(const graph::Recording&, int steps)
    : shapes_(std::make_unique<Shapes>()), steps_(steps) {}
StepHighlights::~StepHighlights() = default;
StepHighlights::StepHighlights(StepHighlights&&) noexcept = default;
StepHighlights& StepHighlights::operator=(StepHighlights&&) noexcept = default;

int StepHighlights::steps() const { return steps_; }

void StepHighlights::paint(QPainter&, int, bool, const std::function<bool(std::size_t)>&) const {}

void PaintStepHighlight(QPainter& painter, const Figure& figure, bool white) {
  if (figure.recording == nullptr || figure.step < 1 || figure.step > figure.steps) return;
  StepHighlights(*figure.recording, figure.steps).paint(painter, figure.step, white);
}

}  // namespace lesson
