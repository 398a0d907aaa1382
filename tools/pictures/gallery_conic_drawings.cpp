// The gallery's sheets of the conics and of the triangle's centres, drawn as
// a student draws them on paper (see gallery_drawings.cpp).
#include <cmath>

#include "tools/pictures/compass.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/geometry.h"
#include "tools/pictures/sketch.h"

namespace pictures {

using namespace compass;

// Everything is placed from the directrix upwards, with y growing downwards, so changing
// directrixY, x0 or mm moves or scales the curve, the points and the arcs together. The labels'
// offsets and the caption are plain pixels and stay as they are.
QImage drawParabolaFocus() {
  // The top 32 rows lie above the sheet: nothing is drawn there.
  Sketch s(412, 387, 707);
  const double mm = 3.0;
  const double directrixY = 346;
  const double x0 = 206;
  // At 3 pixels per mm this is 60, which puts the focus at y = 286 and the vertex, halfway to the
  // directrix, at y = 316.
  const double p = 20 * mm;  // focus to directrix
  const QPointF f(x0, directrixY - p);
  const QPointF v(x0, directrixY - p / 2);
  // The parabola with focal parameter p, opening upwards: the squared offset from the axis over 2p
  // is subtracted because smaller y is higher on the sheet.
  auto curveY = [&](double x) { return v.y() - (x - x0) * (x - x0) / (2 * p); };
  const double d32 = 32 * mm;
  const double py = directrixY - d32;
  // P lies where the parallel 32 mm above the directrix meets the circle of 32 mm about f. Here
  // d32 = 96 and py = 250, so dx = sqrt(96² − 36²) ≈ 89, and curveY gives the same height: 316 −
  // 7920 / 120 = 250.
  const double dx = std::sqrt(d32 * d32 - (f.y() - py) * (f.y() - py));
  const QPointF pt(x0 + dx, py);
  const QPointF pt2(x0 - dx, py);
  s.line({20, directrixY}, {392, directrixY}, kInk);
  s.label({30, directrixY - 10}, QStringLiteral("d"));
  s.axis({x0, directrixY + 8}, {x0, 118}, kPencil);
  s.label({x0 + 10, 124}, QStringLiteral("e"), kPencil, 12);
  s.dot(f, kInk, 2.6);
  s.dot(v, kInk, 1.8);
  // Points at other distances, each a parallel and an arc about f.
  for (const double dist : {40.0, 70.0, 130.0}) {
    const double y = directrixY - dist;
    // Half the chord that the circle of radius dist about f cuts from the parallel. For dist = 40
    // the parallel is 20 below f and w = sqrt(1600 − 400) ≈ 34.6. A distance under p / 2 = 30
    // never reaches the curve and would make the root's argument negative.
    const double w = std::sqrt(dist * dist - (f.y() - y) * (f.y() - y));
    s.line({x0 - w - 16, y}, {x0 + w + 16, y}, kPencil);
    s.compassMark(f, {x0 + w, y}, 14);
    s.compassMark(f, {x0 - w, y}, 14);
  }
  s.dashed({x0 - dx - 24, py}, {x0 + dx + 24, py}, kPencil, 6, 3);
  s.compassMark(f, pt, 26);
  s.compassMark(f, pt2, 26);
  std::vector<QPointF> points;
  // Steps of 6 over 168 pixels to each side give 57 points. The extra 0.1 in the bound is far less
  // than a step, so it protects the last point without adding another.
  for (double x = x0 - 168; x <= x0 + 168.1; x += 6) points.push_back({x, curveY(x)});
  s.curve(points, kRed);
  s.line(f, pt, kBlue);
  // The blue drop to the directrix is as long as the blue segment from f, 96 pixels each, which is
  // the equality the caption states.
  s.line(pt, {pt.x(), directrixY}, kBlue);
  s.rightAngle({pt.x(), directrixY}, pt, {pt.x() + 10, directrixY}, kBlue, 6);
  s.dimension(f, pt, -10, QStringLiteral("32 mm"), kBlue);
  s.dimension({pt.x(), directrixY}, pt, -12, QStringLiteral("32 mm"), kBlue);
  s.dot(pt, kRed, 2.6);
  s.dot(pt2, kRed, 2.0);
  s.label(f + QPointF(-10, 4), QStringLiteral("f"));
  s.label(v + QPointF(-10, 10), QStringLiteral("V"), kInk, 12);
  s.label(pt + QPointF(-4, -14), QStringLiteral("P"), kRed);
  s.text({76, 70},
         {QStringLiteral("Cada punto P de la parábola está a igual"),
          QStringLiteral("distancia del foco f y de la directriz d.")},
         kBlue, 14, 1.25);
  return s.finish();
}

// P is not placed by hand: it comes from crossing two circles about the foci, while the red curve
// comes from a and b. They agree only while r1 + r2 = 2a.
QImage drawEllipseFoci() {
  Sketch s(404, 335, 808);
  const double mm = 7.0;
  const QPointF c(202, 126);
  const double a = 22 * mm;
  const double cc = 16 * mm;
  // From b² = a² − c² with a = 154 and cc = 112, so b ≈ 105.7. The foci must stay inside the axis
  // (cc < a) for the root to exist.
  const double b = std::sqrt(a * a - cc * cc);
  const QPointF A(c.x() - a, c.y()), B(c.x() + a, c.y());
  const QPointF f1(c.x() - cc, c.y()), f2(c.x() + cc, c.y());
  // The two radii must add up to the major axis, 19 + 25 = 44 = 2 · 22, and the caption and the
  // labels repeat these numbers as text. Change them all together.
  const double r1 = 19 * mm, r2 = 25 * mm;
  const auto meets = circlesMeet(f1, r1, f2, r2);
  // The circles meet here because the foci are 224 pixels apart, between the radii's difference of
  // 42 and their sum of 308. Otherwise the sheet is returned before anything is drawn on it.
  if (!meets) return s.finish();
  const auto [pUp, pDown] = *meets;
  s.axis(A + QPointF(-14, 0), B + QPointF(14, 0), kPencil);
  s.axis({c.x(), c.y() - b - 12}, {c.x(), c.y() + b + 12}, kPencil);
  // Point 1 divides AB into the two radii.
  const QPointF one(A.x() + r1, c.y());
  s.dot(one, kInk, 1.8);
  s.label(one + QPointF(0, 12), QStringLiteral("1"), kInk, 12);
  // Arcs of both radii about both foci give four points; P is one of them.
  for (const QPointF x : {pUp, pDown}) {
    s.compassMark(f1, x, 24);
    s.compassMark(f2, x, 24);
    // Reflection in the minor axis swaps the distances to the foci, so the arcs for the mirrored
    // point pair each focus with the other radius.
    const QPointF mirror(2 * c.x() - x.x(), x.y());
    s.compassMark(f2, mirror, 24);
    s.compassMark(f1, mirror, 24);
  }
  std::vector<QPointF> points;
  // The bound is inclusive: point 96 falls on point 0 again and closes the ellipse.
  for (int i = 0; i <= 96; ++i) {
    const double t = 2 * kPi * i / 96;
    points.push_back({c.x() + a * std::cos(t), c.y() - b * std::sin(t)});
  }
  s.curve(points, kRed);
  s.line(f1, pUp, kBlue);
  s.line(f2, pUp, kBlue);
  s.label(along(f1, pUp, 0.5) + QPointF(-14, 2), QStringLiteral("19"), kBlue, 12);
  s.label(along(f2, pUp, 0.5) + QPointF(12, 2), QStringLiteral("25"), kBlue, 12);
  for (const QPointF x :
       {pDown, QPointF(2 * c.x() - pUp.x(), pUp.y()), QPointF(2 * c.x() - pDown.x(), pDown.y())})
    s.dot(x, kRed, 1.8);
  s.dot(pUp, kRed, 2.6);
  for (const QPointF x : {f1, f2}) s.dot(x, kInk, 2.4);
  s.label(A + QPointF(-10, -10), QStringLiteral("A"));
  s.label(B + QPointF(10, -10), QStringLiteral("B"));
  s.label(f1 + QPointF(-2, 13), QStringLiteral("f_1"));
  s.label(f2 + QPointF(2, 13), QStringLiteral("f_2"));
  s.label(pUp + QPointF(-4, -13), QStringLiteral("P"), kRed);
  s.dimension(A, B, -(b + 28), QStringLiteral("AB = 44 mm"), kBlue);
  s.text({18, 283},
         {QStringLiteral("Elipse: la suma de las distancias de cada punto a los focos"),
          QStringLiteral("es constante e igual al eje mayor AB.  P f1 + P f2 = AB"),
          QStringLiteral("Se divide AB por el punto 1 y con centro en f1 y f2 se trazan"),
          QStringLiteral("arcos de radios A1 = 19 mm y 1B = 25 mm  (19 + 25 = 44).")},
         kBlue, 12.5, 1.18);
  return s.finish();
}

// The tangent is derived from the focus and the directrix, not from the slope of the curve. T must
// stay off the vertex, since there m would coincide with t and along1 would have no direction.
QImage drawParabolaTangent() {
  // The top 4 rows lie above the sheet.
  Sketch s(440, 347, 909);
  const double directrixY = 244;
  const double x0 = 176;
  const double p = 64;
  const QPointF f(x0, directrixY - p);
  const QPointF v(x0, directrixY - p / 2);
  auto curveY = [&](double x) { return v.y() - (x - x0) * (x - x0) / (2 * p); };
  // 96 to the right of the axis the curve has risen 96² / 128 = 72 above the vertex, so T is (272,
  // 140). It is 104 from f and 104 from the directrix.
  const QPointF t(x0 + 96, curveY(x0 + 96));
  const QPointF f1(t.x(), directrixY);
  const QPointF m = along(f, f1, 0.5);
  // Direction of the tangent, pointing up from m to T. With m = (224, 212) it is that of (48,
  // −72), a slope of −1.5, which matches the parabola's own −96 / 64 at T.
  const QPointF along1 = unit(t - m);
  s.line({16, directrixY}, {424, directrixY}, kInk);
  s.label({26, directrixY - 10}, QStringLiteral("d"));
  s.axis({x0, directrixY + 10}, {x0, 26}, kPencil);
  s.label({x0 - 10, 32}, QStringLiteral("e"), kPencil, 12);
  std::vector<QPointF> points;
  // At 162 from the axis the curve reaches y ≈ 7, just below the rows that lie above the sheet. A
  // wider range would run into them.
  for (double x = x0 - 162; x <= x0 + 162.1; x += 6) points.push_back({x, curveY(x)});
  s.curve(points, kInk);
  // f1 is the foot of T on the directrix; the tangent is the mediatrix of f f1.
  s.line(f, f1, kPencil, 6);
  // The opening must be more than half of f–f1 or the arcs would not cross; 0.62 of about 115 is
  // 71.5 against 57.7. With a reach of 0 the pencil line ends at the crossings, within the longer
  // red tangent drawn next.
  bisectorByCompass(s, f, f1, distance(f, f1) * 0.62, 0);
  s.line(t + along1 * 60, m - along1 * 62, kRed, 0);
  s.line(t, f, kBlue);
  s.line(t, f1, kBlue);
  // Double ticks mark TF = TF1 and single ones the two halves of f–f1, the equalities that make
  // the tangent a mediatrix.
  ticks(s, t, f, 2);
  ticks(s, t, f1, 2);
  ticks(s, f, m, 1, kPencil);
  ticks(s, m, f1, 1, kPencil);
  s.rightAngle(f1, t, {f1.x() + 10, directrixY}, kBlue, 6);
  s.dot(f, kInk, 2.6);
  s.dot(f1, kInk, 2.4);
  s.dot(t, kRed, 2.6);
  s.dot(v, kInk, 1.8);
  s.label(f + QPointF(-12, 2), QStringLiteral("f"));
  s.label(f1 + QPointF(10, 12), QStringLiteral("f_1"));
  s.label(t + QPointF(12, -6), QStringLiteral("T"), kRed);
  s.label(v + QPointF(-12, -8), QStringLiteral("V"), kInk, 12);
  s.label(t + along1 * 52 + QPointF(14, 2), QStringLiteral("tg"), kRed);
  s.text({18, 282},
         {QStringLiteral("La tangente tg en un punto T es la mediatriz del segmento que"),
          QStringLiteral("une el foco f con f1, pie de la perpendicular desde T a la"),
          QStringLiteral("directriz d: f1 es el simétrico de f respecto de la tangente.")},
         kBlue, 13, 1.25);
  return s.finish();
}

// The tangent is built through the focal circle. T must not be an end of the major axis: at 0° the
// midpoint m falls on t and dir has no direction.
QImage drawEllipseTangent() {
  Sketch s(367, 342, 1010);
  const QPointF c(146, 178);
  const double a = 98, cc = 64;
  const double b = std::sqrt(a * a - cc * cc);
  const QPointF f(c.x() - cc, c.y()), f2(c.x() + cc, c.y());
  const double at = 62 * kPi / 180;
  const QPointF t(c.x() + a * std::cos(at), c.y() - b * std::sin(at));
  // T is about 128 from f and 68 from f2, which add up to 2a = 196. Going 196 from f through T
  // therefore ends as far beyond T as f2 is from it, so T and m both lie on the mediatrix of
  // f2–f2r.
  const QPointF f2r = f + unit(t - f) * (2 * a);  // f'1 on the focal circle of f
  const QPointF m = along(f2, f2r, 0.5);
  const QPointF dir = unit(m - t);
  s.axis({c.x() - a - 14, c.y()}, {c.x() + a + 24, c.y()}, kPencil);
  std::vector<QPointF> points;
  for (int i = 0; i <= 96; ++i) {
    const double u = 2 * kPi * i / 96;
    points.push_back({c.x() + a * std::cos(u), c.y() - b * std::sin(u)});
  }
  s.curve(points, kInk);
  // The focal circle of f (radius 2a), the part near f'1.
  const double towards = angleOf(f, f2r);
  // Only an arc is drawn: the full circle of radius 196 about (82, 178) would leave the sheet on
  // the left, at the top and at the bottom.
  s.arc(f, 2 * a, towards - 34, towards + 22, kGreen);
  s.line(f, f2r, kPencil, 4);
  s.line(f2, f2r, kPencil);
  // This circle passes through f2 and also through f2r, where it touches the focal circle from
  // inside, because T lies between f and f2r.
  s.circle(t, distance(t, f2), kBlue);
  s.line(t - dir * 120, t + dir * 140, kRed, 0);
  s.rightAngle(m, f2r, t, kPencil, 6);
  ticks(s, f2, m, 1, kPencil);
  ticks(s, m, f2r, 1, kPencil);
  for (const QPointF x : {f, f2}) s.dot(x, kInk, 2.4);
  s.dot(f2r, kGreen, 2.4);
  s.dot(t, kRed, 2.6);
  s.label(f + QPointF(-4, 13), QStringLiteral("f"));
  s.label(f2 + QPointF(4, 13), QStringLiteral("f'"));
  s.label(f2r + QPointF(11, -6), QStringLiteral("f'_1"), kGreen);
  s.label(t + QPointF(0, -14), QStringLiteral("T"), kRed);
  s.label(t + dir * 126 + QPointF(-4, 12), QStringLiteral("tg"), kRed);
  s.text(polar(f, 2 * a, towards + 16) + QPointF(10, -2),
         {QStringLiteral("circ. focal"), QStringLiteral("de f")}, kGreen, 11, 1.1);
  s.text({12, 282},
         {QStringLiteral("La tangente en T es la mediatriz de f' y f'1, simétrico"),
          QStringLiteral("de f' sobre la circunferencia focal de f (radio 2a)."),
          QStringLiteral("La circunferencia de centro T que pasa por f' es"),
          QStringLiteral("tangente a la circunferencia focal en f'1.")},
         kBlue, 12.5, 1.22);
  return s.finish();
}

// The same construction as for the ellipse, but with a difference of distances: f2r now falls
// between f and T. T must not be the vertex (u0 = 0), where m and t coincide.
QImage drawHyperbolaTangent() {
  Sketch s(384, 312, 1111);
  const QPointF c(196, 146);
  const double a = 42, cc = 72;
  // For a hyperbola the foci lie outside the vertices, so b² = c² − a² and cc must exceed a.
  const double b = std::sqrt(cc * cc - a * a);
  const QPointF f(c.x() - cc, c.y()), f2(c.x() + cc, c.y());
  const double u0 = 0.82;
  const QPointF t(c.x() + a * std::cosh(u0), c.y() - b * std::sinh(u0));
  // T is about 139.6 from f and 55.6 from f2, a difference of 2a = 84. After 84 from f, the
  // remaining 55.6 to T equals its distance to f2, so the circle about T touches the focal circle
  // from outside.
  const QPointF f2r = f + unit(t - f) * (2 * a);
  const QPointF m = along(f2, f2r, 0.5);
  const QPointF dir = unit(t - m);
  s.axis({12, c.y()}, {372, c.y()}, kPencil);
  // Both branches.
  const double reach = std::asinh(100 / b);
  for (const double side : {-1.0, 1.0}) {
    std::vector<QPointF> points;
    for (int i = -40; i <= 40; ++i) {
      const double u = reach * i / 40;
      points.push_back({c.x() + side * a * std::cosh(u), c.y() - b * std::sinh(u)});
    }
    s.curve(points, kInk);
  }
  s.circle(f, 2 * a, kGreen);
  s.line(f, t, kPencil, 6);
  s.line(f2, f2r, kPencil);
  s.circle(t, distance(t, f2), kBlue);
  s.line(m - dir * 84, t + dir * 66, kRed, 0);
  s.rightAngle(m, f2r, t, kPencil, 6);
  ticks(s, f2, m, 1, kPencil);
  ticks(s, m, f2r, 1, kPencil);
  for (const QPointF x : {f, f2}) s.dot(x, kInk, 2.4);
  s.dot(f2r, kGreen, 2.4);
  s.dot(t, kRed, 2.6);
  s.label(f + QPointF(4, 13), QStringLiteral("f"));
  s.label(f2 + QPointF(8, 13), QStringLiteral("f'"));
  s.label(f2r + QPointF(-12, -8), QStringLiteral("f'_1"), kGreen);
  s.label(t + QPointF(12, -4), QStringLiteral("T"), kRed);
  s.label(t + dir * 56 + QPointF(12, 2), QStringLiteral("tg"), kRed);
  s.text({f.x() - 2 * a + 6, c.y() - 2 * a - 6}, {QStringLiteral("circ. focal de f")}, kGreen, 11);
  s.text({12, 268},
         {QStringLiteral("La tangente en T es la mediatriz de f' y f'1, simétrico de f'"),
          QStringLiteral("sobre la circunferencia focal de f (radio 2a)."),
          QStringLiteral("Es la bisectriz del ángulo que forman los radios vectores.")},
         kBlue, 12.5, 1.22);
  return s.finish();
}

// As with the ellipse's foci, P comes from two circles and the red branches from a and b, so the
// two agree only while the radii differ by 2a.
QImage drawHyperbolaFoci() {
  // The top 4 rows lie above the sheet.
  Sketch s(463, 343, 1212);
  const double mm = 3.2;
  const QPointF c(232, 146);
  const double a = 12.5 * mm, cc = 37.5 * mm;
  const double b = std::sqrt(cc * cc - a * a);
  const QPointF f(c.x() - cc, c.y()), f2(c.x() + cc, c.y());
  const QPointF A(c.x() - a, c.y()), A2(c.x() + a, c.y());
  const double rv2 = 30 * mm;
  // At 3.2 pixels per mm, rv2 = 96 and 2a = 80, so rv1 = 176. Their sum of 272 exceeds the 240
  // between the foci, so the circles meet; rv2 below cc − a = 80 would give no crossing.
  const double rv1 = rv2 + 2 * a;
  const auto meets = circlesMeet(f, rv1, f2, rv2);
  if (!meets) return s.finish();
  const auto [pUp, pDown] = *meets;
  s.axis({10, c.y()}, {452, c.y()}, kPencil);
  s.axis({c.x(), 26}, {c.x(), 268}, kPencil);
  const double reach = std::asinh(112 / b);
  for (const double side : {-1.0, 1.0}) {
    std::vector<QPointF> points;
    for (int i = -40; i <= 40; ++i) {
      const double u = reach * i / 40;
      points.push_back({c.x() + side * a * std::cosh(u), c.y() - b * std::sinh(u)});
    }
    s.curve(points, kRed);
  }
  // Point 1 beyond f': A1 and A'1 are the two radii, differing by AA' = 2a.
  const QPointF one(A2.x() + rv2, c.y());
  s.dot(one, kInk, 1.8);
  s.label(one + QPointF(2, -11), QStringLiteral("1"), kInk, 12);
  for (const QPointF x : {pUp, pDown}) {
    s.compassMark(f, x, 24);
    s.compassMark(f2, x, 24);
    // The mirrored points belong to the left branch: there the nearer focus is f, so the two radii
    // change places.
    const QPointF mirror(2 * c.x() - x.x(), x.y());
    s.compassMark(f2, mirror, 24);
    s.compassMark(f, mirror, 24);
    s.dot(mirror, kRed, 1.8);
  }
  s.dot(pDown, kRed, 1.8);
  s.line(f, pUp, kBlue);
  s.line(f2, pUp, kBlue);
  s.label(along(f, pUp, 0.3) + QPointF(-2, -12), QStringLiteral("RV_1"), kBlue, 12);
  s.label(along(f2, pUp, 0.5) + QPointF(16, 2), QStringLiteral("RV_2"), kBlue, 12);
  s.dot(pUp, kRed, 2.6);
  for (const QPointF x : {f, f2, A, A2}) s.dot(x, kInk, 2.2);
  s.label(f + QPointF(-4, 13), QStringLiteral("f"));
  s.label(f2 + QPointF(4, 13), QStringLiteral("f'"));
  s.label(A + QPointF(-10, 12), QStringLiteral("A"), kInk, 12);
  s.label(A2 + QPointF(10, 12), QStringLiteral("A'"), kInk, 12);
  s.label(pUp + QPointF(10, -8), QStringLiteral("P"), kRed);
  s.dimension(A, A2, -26, QStringLiteral("25 mm"), kBlue);
  s.dimension(f, f2, -136, QStringLiteral("75 mm"), kBlue);
  s.text({14, 312},
         {QStringLiteral("Hipérbola: la diferencia de los radios vectores es constante"),
          QStringLiteral("e igual al eje real:  RV1 − RV2 = 2a = 25 mm.")},
         kBlue, 13, 1.2);
  return s.finish();
}

namespace {

// A sheet scanned in: a warmer paper and a faint grain.
const QColor kScannedPaper(246, 243, 232);

}  // namespace

// The circumcentre and the radius are chosen first and the corners placed on that circle, so the
// three bisectors must meet at `centre`. The corners are 122°, 124° and 114° apart, all under
// 180°, which keeps the centre inside the triangle.
QImage drawCircumcentre() {
  // The left 17 columns of the upper part lie under the incentre picture;
  // the right 10 columns beyond the sheet.
  Sketch s(350, 237, 1313, kScannedPaper);
  const QPointF centre(184, 118);
  const double radius = 104;
  const QPointF a = polar(centre, radius, 212);
  const QPointF b = polar(centre, radius, 334);
  const QPointF c = polar(centre, radius, 98);
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
    // An opening of 0.64 of the side exceeds half of it, so the arcs cross, at about 0.4 of the
    // side from its middle. For A–B, 182 long, that is about 73 pixels.
    const auto [up, down] = bisectorByCompass(s, p, q, distance(p, q) * 0.64, 0);
    // Run the bisector on to the centre where it stops short of it.
    const QPointF near = distance(up, centre) < distance(down, centre) ? up : down;
    // The dot product is positive only if the centre lies further out than the crossing, seen from
    // the side's middle. For A–B the centre is about 50 from the side and the crossing 73, so the
    // bisector already passes it and nothing is added. The distance test also keeps `unit` from a
    // nearly zero vector.
    if (distance(near, centre) > 4 &&
        QPointF::dotProduct(centre - near, near - along(p, q, 0.5)) > 0)
      s.line(near, centre + unit(centre - near) * 12, kPencil);
    s.dot(along(p, q, 0.5), kPencil, 1.6);
  }
  s.line(a, b, kInk, 6);
  s.line(b, c, kInk, 6);
  s.line(c, a, kInk, 6);
  s.circle(centre, radius, kRed);
  s.cross(centre, kRed, 3.5);
  s.label(a + QPointF(-10, 8), QStringLiteral("A"));
  s.label(b + QPointF(11, 6), QStringLiteral("B"));
  s.label(c + QPointF(-13, 0), QStringLiteral("C"));
  s.label(centre + QPointF(11, 12), QStringLiteral("O"), kRed);
  s.grain(3.0);
  return s.finish();
}

// The corners are given and `incircle` computes the centre and radius, while each bisector is
// built from its corner alone. Their meeting at the marked centre shows that the two agree.
QImage drawIncentre() {
  // The left 24 columns lie outside the sheet and the right 19 and bottom
  // 12 outside the control.
  Sketch s(300, 197, 1414, kScannedPaper);
  const QPointF a(44, 168), b(262, 160), c(118, 30);
  const auto [centre, radius] = incircle(a, b, c);
  // The second opening must exceed half the gap between the cuts on the sides, or the helper stops
  // after its first arc. At A, an angle of about 60°, that half is 22 against 36. The lines run 26
  // pixels past the centre so that they visibly cross there.
  angleBisectorByCompass(s, a, b, c, 44, 36, distance(a, centre) + 26);
  angleBisectorByCompass(s, b, c, a, 44, 36, distance(b, centre) + 26);
  angleBisectorByCompass(s, c, a, b, 36, 30, distance(c, centre) + 26);
  // The radius to one side, square to it, gives the inscribed circle.
  const QPointF touch = foot(centre, a, b);
  s.line(centre, touch, kPencil);
  s.rightAngle(touch, centre, b, kPencil, 6);
  s.line(a, b, kInk, 6);
  s.line(b, c, kInk, 6);
  s.line(c, a, kInk, 6);
  s.circle(centre, radius, kRed);
  s.cross(centre, kRed, 3.5);
  s.label(a + QPointF(-4, 12), QStringLiteral("A"));
  s.label(b + QPointF(8, 11), QStringLiteral("B"));
  s.label(c + QPointF(-12, -4), QStringLiteral("C"));
  s.label(centre + QPointF(9, -10), QStringLiteral("I"), kRed);
  s.grain(3.0);
  return s.finish();
}

}  // namespace pictures
