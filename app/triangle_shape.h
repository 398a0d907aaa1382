#pragma once
// The triangle of the triangle-centres exercise on screen: a shadowed
// triangle whose apex follows the mouse, drawn as constructions/triangle
// draws it (its incentre, inscribed circle and angle bisectors in red, its
// circumcentre with the perpendicular bisectors of the sides in green).
// It shows the triangle it is given; the lesson's own is the session's.

#include <functional>

#include "constructions/triangle.h"
#include "controls/custom_shape.h"

namespace app {

class TTriangleShape : public controls::TCustomPolyShape {
  Q_OBJECT
 public:
  // 100 × 100, with the vertices (20, 100), (50, 50) and (80, 100).
  explicit TTriangleShape(QWidget* parent = nullptr);

  // Vertices in percent of the drawable width (x) and height (y); they may
  // lie outside 0..100 after a drag. Setting one repaints.
  [[nodiscard]] graph::Point Vertex1() const { return triangle_.vertex1; }
  void setVertex1(graph::Point p);
  // The apex: the vertex the mouse moves.
  [[nodiscard]] graph::Point Vertex2() const { return triangle_.apex; }
  void setVertex2(graph::Point p);
  [[nodiscard]] graph::Point Vertex3() const { return triangle_.vertex3; }
  void setVertex3(graph::Point p);
  // All three at once; the same triangle again repaints nothing.
  [[nodiscard]] const constructions::Triangle& triangle() const { return triangle_; }
  void setTriangle(const constructions::Triangle& triangle);
  // Where a drag (or its abandon) takes the apex: given, the shape asks
  // for the move instead of making it, and shows the apex once it is set
  // again; unset, the shape moves its own apex.
  std::function<void(graph::Point)> OnApexDragged;
  // Whether a drag of the apex is under way.
  [[nodiscard]] bool draggingApex() const { return Dragging; }
  // A drag given up: the apex back at `apex` (asked for as a drag's move
  // is); the rest of the drag moves nothing.
  void abandonDrag(graph::Point apex);

  // Shows the figure up to a teaching step: 0 nothing, 1 the triangle (with
  // its shadow), 2 also the angle bisectors and the incentre, 3 also the
  // inscribed circle, 4 and up (or -1) also the circumcentre with the
  // perpendicular bisectors: the whole figure. Each step draws exactly what
  // the whole figure has of it. Repaints when it changes.
  [[nodiscard]] int StepsShown() const { return stepsShown_; }
  void setStepsShown(int steps);
  // Tells `sink` the figure up to step `steps` as vectors, whatever step is
  // shown (nothing repaints).
  void paintStepVectors(graph::CanvasSink& sink, int steps);
  // The three vertices where the figure draws them, in this control's
  // pixels (Vertex1, the apex, Vertex3); false when they cannot be scaled.
  bool drawnVertices(std::span<graph::Point, 3> vertices);

 protected:
  void PaintShadow() override;
  void PaintShape() override;
  // Any button starts a drag; while it lasts the apex goes to
  // (x div 5, y div 5); the release ends it.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

 private:
  // The box, pen and shadow the figure is drawn with.
  [[nodiscard]] constructions::TriangleLook look() const;

  constructions::Triangle triangle_;
  int stepsShown_ = -1;
  [[nodiscard]] bool shows(int step) const { return stepsShown_ < 0 || stepsShown_ >= step; }
};

}  // namespace app
