/*
 * Holds a triangle in percent of the control's box and passes it, with the look and the step
 * limit, to the constructions functions that draw it and place its vertices. A press sets
 * Dragging, moves then turn the pointer into a new apex, and the release clears the flag. With
 * OnApexDragged set, a move is only asked for, and the triangle changes when a setter is called in
 * answer.
 */
#include "app/triangle_shape.h"

#include <algorithm>

namespace app {

TTriangleShape::TTriangleShape(QWidget* parent) : controls::TCustomPolyShape(parent) {
  // Resized first, because the vertices are percentages read off the pixel size, and the two agree
  // only at 100 by 100.
  resize(100, 100);
  setVertex1({20, height()});
  setVertex2({width() / 2, height() / 2});
  setVertex3({width() - 20, height()});
}

void TTriangleShape::setVertex1(graph::Point p) {
  triangle_.vertex1 = p;
  ShapeChanged();
}

void TTriangleShape::setVertex2(graph::Point p) {
  triangle_.apex = p;
  ShapeChanged();
}

void TTriangleShape::setVertex3(graph::Point p) {
  triangle_.vertex3 = p;
  ShapeChanged();
}

void TTriangleShape::setTriangle(const constructions::Triangle& triangle) {
  if (triangle == triangle_) return;
  triangle_ = triangle;
  ShapeChanged();
}

constructions::TriangleLook TTriangleShape::look() const {
  return {width(), height(), Pen().Width(), Shadow(), ShadowOffset()};
}

void TTriangleShape::PaintShadow() {
  // Fails only at step 0, as -1 stands for the whole figure; the base class's painting is then
  // skipped too.
  if (!shows(1)) return;
  TCustomPolyShape::PaintShadow();
  constructions::DrawTriangleShadow(Canvas(), triangle_, look(), stepsShown_);
}

void TTriangleShape::setStepsShown(int steps) {
  // Every negative becomes -1, so asking for -3 while -1 is shown changes nothing.
  steps = std::max(steps, -1);
  if (steps == stepsShown_) return;
  stepsShown_ = steps;
  ShapeChanged();
}

void TTriangleShape::paintStepVectors(graph::CanvasSink& sink, int steps) {
  const int shown = stepsShown_;
  // Swapped in directly and put back after painting, since setStepsShown would call ShapeChanged.
  stepsShown_ = std::max(steps, -1);
  paintVectors(sink);
  stepsShown_ = shown;
}

bool TTriangleShape::drawnVertices(std::span<graph::Point, 3> vertices) {
  const auto drawn = constructions::TriangleDrawnVertices(triangle_, look());
  if (!drawn) return false;
  std::copy(drawn->begin(), drawn->end(), vertices.begin());
  return true;
}

void TTriangleShape::PaintShape() {
  if (!shows(1)) return;
  TCustomPolyShape::PaintShape();
  constructions::DrawTriangleFigure(Canvas(), triangle_, look(), stepsShown_);
}

void TTriangleShape::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  TCustomPolyShape::MouseDown(button, shift, x, y);
  Dragging = true;
}

void TTriangleShape::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                               int y) {
  TCustomPolyShape::MouseMove(buttons, shift, x, y);
  // A fixed divisor, not the drawable size over 100: the apex moves a
  // little faster across than the pointer and a little slower down.
  if (!Dragging) return;
  // A pointer at (250, 200) gives the apex (50, 40); nothing is clamped, so leaving the control
  // gives values outside 0..100.
  const graph::Point apex{x / 5, y / 5};
  if (OnApexDragged)
    OnApexDragged(apex);
  else
    setVertex2(apex);
}

void TTriangleShape::abandonDrag(graph::Point apex) {
  // Cleared first, so moves with the button still held no longer reach the apex.
  Dragging = false;
  if (OnApexDragged)
    OnApexDragged(apex);
  else
    setVertex2(apex);
}

void TTriangleShape::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  TCustomPolyShape::MouseUp(button, shift, x, y);
  Dragging = false;
}

}  // namespace app
