#pragma once
// The triangle of the centres exercise, apart from any window: its three
// vertices (the apex the student moves), where they stand in pixels, its
// incentre and circumcentre with their circles, the figure drawn on a
// canvas up to each teaching step, and the raised panel it stands on over
// the drawing area.
//
// The figure: a shadowed triangle filled white, the angle bisectors meeting
// at the incentre I with the inscribed circle (red), the perpendicular
// bisectors of the sides meeting at the circumcentre C (green).

#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "graph/canvas.h"

namespace constructions {

// Its teaching steps, in order: the triangle, the bisectors and I, the
// inscribed circle, the perpendicular bisectors and C.
inline constexpr std::array<const char*, 4> kTriangleSteps{
    QT_TRANSLATE_NOOP("steps",
                      "Se dibuja el triángulo; su vértice superior se arrastra con el ratón"),
    QT_TRANSLATE_NOOP("steps",
                      "Se trazan las bisectrices de los ángulos: se cortan en el incentro I"),
    QT_TRANSLATE_NOOP(
        "steps", "Con centro en I se traza la circunferencia inscrita, tangente a los tres lados"),
    QT_TRANSLATE_NOOP("steps",
                      "Se trazan las mediatrices de los lados: se cortan en el circuncentro C"),
};

// The vertices in percent of the drawable width (x) and height (y); a drag
// may take the apex outside 0..100.
struct Triangle {
  graph::Point vertex1{20, 100};
  graph::Point apex{50, 50};
  graph::Point vertex3{80, 100};
  friend bool operator==(const Triangle&, const Triangle&) = default;
};

// How large the triangle is drawn: the box it is drawn in, its pen's width
// and its shadow. The defaults are the panel's.
struct TriangleLook {
  int width = 529;
  int height = 409;
  int penWidth = 1;
  bool shadow = true;
  std::uint32_t shadowOffset = 2;
};

// The raised panel the triangle stands on over the drawing area: the size
// of the area as the window shows it, the triangle's box inside it.
inline constexpr QSize kTrianglePanelSize{553, 449};
inline constexpr QRect kTriangleBox{16, 16, 529, 409};

// The closed vertex list (the first vertex repeated) in the box's pixels,
// before any offset: for the figure (`forShape`) or for its shadow. Nothing
// when a vertex cannot be scaled into the int range.
[[nodiscard]] std::optional<std::array<graph::Point, 4>> TrianglePixelVertices(
    const Triangle& triangle, const TriangleLook& look, bool forShape);
// The three vertices where the figure draws them (vertex1, the apex,
// vertex3), in the box's pixels.
[[nodiscard]] std::optional<std::array<graph::Point, 3>> TriangleDrawnVertices(
    const Triangle& triangle, const TriangleLook& look);

// The incentre with the inscribed circle's radius (measured to side AB, as
// the figure draws it) and the circumcentre with the circumscribed one's.
// Three collinear vertices have no circumcentre: it stays at the incentre.
struct TriangleCentres {
  double incentreX = 0;
  double incentreY = 0;
  double inRadius = 0;
  double circumcentreX = 0;
  double circumcentreY = 0;
  double outRadius = 0;
};
[[nodiscard]] TriangleCentres CentresOf(std::span<const graph::Point, 3> vertices);

// The figure up to teaching step `steps` (0 nothing, 1 the triangle with
// its shadow, 2 the bisectors and I, 3 the inscribed circle, 4 and up, or
// -1, the whole figure), each step exactly what the whole figure has of
// it. The shadow and the triangle are drawn with the canvas's brush and pen
// as they are; the centres' marks set their own colours.
void DrawTriangleShadow(graph::Canvas& canvas, const Triangle& triangle, const TriangleLook& look,
                        int steps);
void DrawTriangleFigure(graph::Canvas& canvas, const Triangle& triangle, const TriangleLook& look,
                        int steps);

// The panel's figure whole: the shadow in `shadowColour`, the triangle
// filled white and drawn in black with a one-pixel pen, on the canvas's
// pixels (what it leaves untouched shows the panel).
void PaintPanelTriangle(graph::Canvas& canvas, const Triangle& triangle, int steps,
                        graph::ColorRef shadowColour);

struct Lesson;
// The lesson as the program registers it (constructions/lessons.h).
extern const Lesson kTriangleLesson;

}  // namespace constructions
