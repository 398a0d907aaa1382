// The solved exercises of the gallery, drawn as a student draws them on
// paper: the data in ink, the construction in pencil with its compass arcs,
// the solution in red, the points lettered by hand. The tangency sheets; the
// conics' and the triangle's: gallery_conic_drawings.cpp.
#include <cmath>

#include "tools/pictures/compass.h"
#include "tools/pictures/drawings.h"
#include "tools/pictures/geometry.h"
#include "tools/pictures/sketch.h"

namespace pictures {

using namespace compass;

// Computes the exact points of an exercise first, then strokes them on a Sketch of fixed size and
// seed and returns the image from finish. Coordinates are page pixels with y growing downwards,
// while angles turn counter-clockwise as on paper. Most centres are found as a student finds them:
// a tangent circle's centre lies on a parallel to the line and on a circle about the given centre,
// and a right triangle gives the horizontal distance. Strokes take numbers from the sketch's
// seeded generator and cover earlier ones, so inserting or reordering calls changes the wobble of
// later strokes as well as what lies on top.
QImage drawProperties() {
  Sketch s(431, 186, 101);
  // Left: the tangent at T is perpendicular to the radius O1T; a larger
  // circle tangent at T has its centre O3 on the same line.
  const QPointF o1(72, 104);
  const double r1 = 38;
  const double at = 35;
  // T is 35 degrees counter-clockwise from the rightward direction, near (103.1, 82.2). From here
  // u points out of O1 through T, and v is u turned a quarter turn to the left.
  const QPointF t = polar(o1, r1, at);
  const QPointF u = unit(t - o1);
  const QPointF v(u.y(), -u.x());  // along the tangent
  const double r3 = 66;
  // O3 lies beyond T on the ray from O1, so the two circles touch from outside with their centres
  // 38 + 66 = 104 apart.
  const QPointF o3 = t + u * r3;
  s.line(o1 - u * 14, o3 + u * 12, kPencil);
  // The perpendicular at T: equal marks on the radius line, arcs crossing.
  const QPointF m1 = t - u * 16;
  const QPointF m2 = t + u * 16;
  s.compassMark(t, m1, 10);
  s.compassMark(t, m2, 10);
  // Both centres are 16 from T and both loops aim 24 along the tangent, so the two radii are
  // equal, sqrt(16² + 24²) ≈ 28.8, and the arcs cross on the tangent. The offset 24 must stay the
  // same in both loops.
  for (const double side : {-1.0, 1.0}) s.compassMark(m1, t + v * side * 24, 16);
  for (const double side : {-1.0, 1.0}) s.compassMark(m2, t + v * side * 24, 16);
  s.circle(o1, r1, kInk);
  s.line(o1, t, kInk);
  s.line(t - v * 62, t + v * 70, kRed, 4);
  s.rightAngle(t, o1, t + v, kRed, 7);
  const double towardsT = angleOf(o3, t);
  // Only 88 degrees around T are drawn: a whole circle of radius 66 would leave the page at the
  // top and reach x = 223, inside the right-hand figure, which begins at 186.
  s.arc(o3, r3, towardsT - 48, towardsT + 40, kBlue);
  s.cross(o1, kInk);
  s.cross(o3, kBlue);
  s.dot(t, kInk, 2.2);
  s.label(o1 + QPointF(-6, 14), QStringLiteral("O_1"));
  s.label(o3 + QPointF(14, 6), QStringLiteral("O_3"));
  s.label(t + (u + v) * 9, QStringLiteral("T"));
  s.label(t + v * 58 + QPointF(10, 0), QStringLiteral("t"), kRed);

  // Right: two equal circles tangent to the parallels r and s and to c.
  const double top = 50;
  const double bottom = 140;
  // A circle touching both parallels has half their gap as its radius and its centre midway: (140
  // - 50) / 2 = 45, at y = 95.
  const double rho = (bottom - top) / 2;
  const double middle = top + rho;
  const QPointF c(307, 74);
  const double rc = 20;
  const double reach = rho + rc;
  // Contact from outside puts the centres 45 + 20 = 65 from c. They lie 95 - 74 = 21 below it, so
  // dx = sqrt(65² - 21²) ≈ 61.5 and the centres fall near x = 245.5 and 368.5. The root needs that
  // vertical distance to stay within reach.
  const double dx = std::sqrt(reach * reach - (middle - c.y()) * (middle - c.y()));
  const QPointF o(c.x() - dx, middle);
  const QPointF o2(c.x() + dx, middle);
  s.line({186, top}, {431, top}, kInk);
  s.line({186, bottom}, {431, bottom}, kInk);
  s.dashed({192, middle}, {431, middle}, kGreen, 7, 4);
  // This locus passes below c, and its range takes in both centres, which lie at about 199 and 341
  // degrees.
  s.arc(c, reach, 150, 390, kPencil);
  s.circle(c, rc, kInk);
  s.cross(c, kInk, 3);
  for (const QPointF centre : {o, o2}) {
    s.line(c, centre, kPencil);
    s.line({centre.x(), top}, {centre.x(), bottom}, kPencil);
    s.circle(centre, rho, kRed);
    s.cross(centre, kRed);
  }
  // Two touching circles meet on the line through their centres, so the contact is rc from c
  // towards the other centre.
  const QPointF t3 = c + unit(o - c) * rc;
  const QPointF t3b = c + unit(o2 - c) * rc;
  for (const QPointF p : {t3, t3b, QPointF(o.x(), top), QPointF(o.x(), bottom),
                          QPointF(o2.x(), top), QPointF(o2.x(), bottom)})
    s.dot(p, kInk, 2.0);
  s.label({196, top - 9}, QStringLiteral("r"));
  s.label({196, bottom + 10}, QStringLiteral("s"));
  s.label(c + QPointF(-2, -rc - 9), QStringLiteral("c"));
  s.label(o + QPointF(-10, 10), QStringLiteral("O"));
  s.label(o2 + QPointF(12, 10), QStringLiteral("O'"));
  s.label({o.x() + 11, top - 9}, QStringLiteral("T_1"));
  s.label({o.x() + 11, bottom + 11}, QStringLiteral("T_2"));
  s.label({o2.x() - 13, top - 9}, QStringLiteral("T'_1"));
  s.label({o2.x() - 13, bottom + 11}, QStringLiteral("T'_2"));
  s.label(t3 + QPointF(-12, -9), QStringLiteral("T_3"));
  s.label(t3b + QPointF(14, -9), QStringLiteral("T'_3"));
  return s.finish();
}

QImage drawInvolute() {
  Sketch s(249, 317, 202);
  const double r = 27;
  // The string unwinds counter-clockwise from the lowest-right point: the
  // involute's k-th point is the end of a tangent of k/12 of 2·π·R.
  const QPointF c(164, 120);
  auto circlePoint = [&](double phi) { return c + QPointF(r * std::cos(phi), -r * std::sin(phi)); };
  auto involute = [&](double phi) {
    // The tangent from circlePoint(phi) to this point is r·phi long, the arc unwound so far: 27 ·
    // π/2 ≈ 42.4 after a quarter turn, about 169.6 after a full one. At phi = 0 both functions
    // give (191, 120), where the curve leaves the circle. The minus before the second coordinate
    // turns the page's y upwards.
    return c + QPointF(r * (std::cos(phi) + phi * std::sin(phi)),
                       -r * (std::sin(phi) - phi * std::cos(phi)));
  };
  s.axis(c + QPointF(-40, 0), c + QPointF(40, 0), kPencil);
  s.axis(c + QPointF(0, -40), c + QPointF(0, 40), kPencil);
  s.circle(c, r, kInk);
  s.cross(c, kInk, 2.5);
  for (int k = 1; k <= 12; ++k) {
    const double phi = 2 * kPi * k / 12;
    const QPointF p = circlePoint(phi);
    const QPointF q = involute(phi);
    s.line(p, q, kPencil, 3);
    s.dot(p, kInk, 1.5);
    s.compassMark(p, q, 12);
  }
  std::vector<QPointF> points;
  // The samples are 3 degrees apart with both ends included, so every tenth one after the first is
  // the end of one of the twelve tangents above.
  for (int i = 0; i <= 120; ++i) points.push_back(involute(2 * kPi * i / 120));
  s.curve(points, kRed);
  s.dot(circlePoint(0), kRed, 2.2);
  // The developed lengths, measured along their tangents.
  auto developed = [&](int k, const QString& text, double offset) {
    const double phi = 2 * kPi * k / 12;
    s.dimension(circlePoint(phi), involute(phi), offset, text, kBlue);
  };
  developed(6, QStringLiteral("2/4 · 2πR"), 16);
  developed(9, QStringLiteral("3/4 · 2πR"), 18);
  developed(12, QStringLiteral("2πR"), 16);
  s.arrowLine(c, circlePoint(kPi / 4 + 0.3), QString(), kBlue, 0, false);
  s.label(c + QPointF(7, -4), QStringLiteral("R"), kBlue, 11);
  s.text({8, 300}, {QStringLiteral("Envolvente de la circunferencia")}, kBlue, 13);
  return s.finish();
}

QImage drawExercise1() {
  Sketch s(360, 252, 303);
  const double lineY = 206;
  const QPointF p(206, 124);
  const double radius = 58;
  const double locusY = lineY - radius;
  const auto meet = circlesMeet(p, radius, QPointF(p.x() - 1000, locusY), 1000);
  // The locus is 206 - 58 = 148 high on the page and P is at 124, so dx = sqrt(58² - 24²) ≈ 52.8
  // and the two centres lie near x = 153.2 and 258.8. There is a solution only while P is no
  // farther than R from the locus.
  const double dx = std::sqrt(radius * radius - (locusY - p.y()) * (locusY - p.y()));
  const QPointF os(p.x() - dx, locusY);
  const QPointF other(p.x() + dx, locusY);
  (void)meet;
  const QPointF t(os.x(), lineY);
  // The data: the line r, the point P and the radius R.
  s.line({18, lineY}, {344, lineY}, kInk, 0);
  s.label({340, lineY + 12}, QStringLiteral("r"));
  s.line({24, 58}, {24 + radius, 58}, kInk);
  s.line({24, 54}, {24, 62}, kInk);
  s.line({24 + radius, 54}, {24 + radius, 62}, kInk);
  s.label({24 + radius / 2, 48}, QStringLiteral("R"));
  // The centres lie on the parallel to r at R and on the circle of radius R about P.
  for (const double x : {60.0, 300.0}) {
    s.line({x, lineY}, {x, locusY - 4}, kPencil);
    // The mark is centred on r with radius R, so it crosses its upright exactly at the height of
    // the locus. Two such points fix the parallel.
    s.compassMark({x, lineY}, {x, locusY}, 14);
  }
  s.dashed({24, locusY}, {344, locusY}, kGreen, 8, 4);
  s.arc(p, radius, 130, 330, kPencil);
  s.circle(os, radius, kRed);
  s.line(os, t, kRed);
  s.rightAngle(t, os, {t.x() + 10, lineY}, kRed, 6);
  s.line(os, p, kPencil);
  s.cross(other, kPencil, 3);
  s.cross(os, kRed);
  s.dot(p, kInk, 2.4);
  s.dot(t, kInk, 2.2);
  s.label(p + QPointF(9, -8), QStringLiteral("P"));
  s.label(os + QPointF(-17, -10), QStringLiteral("O_s"));
  s.label(t + QPointF(0, 13), QStringLiteral("T"));
  s.label({os.x() + 9, (os.y() + t.y()) / 2}, QStringLiteral("R"), kRed, 12);
  s.label({330, locusY - 9}, QStringLiteral("lugar"), kGreen, 11);
  s.text({14, 24},
         {QStringLiteral("Circunferencia de radio R, tangente a la recta r,"),
          QStringLiteral("que pasa por el punto P")},
         kBlue, 14, 1.15);
  return s.finish();
}

QImage drawExercise2() {
  Sketch s(411, 307, 404);
  const double lineY = 246;
  const QPointF t(150, lineY);
  const QPointF o(292, 128);
  const double rho = 50;
  const QPointF n(0, -1);  // from r towards the circle
  const QPointF d = t - o;
  const double h = lineY - o.y();
  // The centre is s above T, and contact from outside needs its distance to O to be s + rho.
  // Squaring both sides cancels s² and leaves s = (|d|² - rho²) / (2(h + rho)). With d = (-142,
  // 118) this is 31588 / 336 ≈ 94.0, and the distance to O is then 144.0 = 94.0 + 50.
  const double solution = (QPointF::dotProduct(d, d) - rho * rho) / (2 * (h + rho));
  const QPointF os = t + n * solution;
  const QPointF touch = o + unit(os - o) * rho;
  // This is the end of the diameter farthest from r, (292, 78). The line from here to T also
  // passes through the contact T', near (242.7, 136.3), so the pencil line drawn below shows how
  // T' is found.
  const QPointF centreOfInversion = o + n * rho;
  // The data.
  s.line({16, lineY}, {396, lineY}, kInk);
  s.label({388, lineY + 12}, QStringLiteral("r"));
  s.circle(o, rho, kInk);
  s.cross(o, kInk);
  s.dot(t, kInk, 2.4);
  // The diameter perpendicular to r: its far end is the centre of inversion.
  s.axis(centreOfInversion + QPointF(0, -14), {o.x(), lineY + 6}, kPencil);
  s.rightAngle({o.x(), lineY}, o, {o.x() - 10, lineY}, kPencil, 6);
  s.line(centreOfInversion, t, kPencil, 10);
  // The upright ends 10 above the top of the solution circle, which is os.y() - solution.
  s.line(t, {t.x(), os.y() - solution - 10}, kPencil);
  s.rightAngle(t, os, {t.x() + 10, lineY}, kPencil, 7);
  s.line(o, os, kPencil, 12);
  s.circle(os, solution, kRed);
  s.cross(os, kRed);
  s.dot(touch, kRed, 2.4);
  s.dot(centreOfInversion, kBlue, 2.6);
  s.label(t + QPointF(-4, 14), QStringLiteral("T"));
  s.label(o + QPointF(12, 8), QStringLiteral("O"));
  s.label(touch + QPointF(12, 11), QStringLiteral("T'"), kRed);
  s.label(os + QPointF(-18, -10), QStringLiteral("O_s"), kRed);
  s.label(centreOfInversion + QPointF(14, -8), QStringLiteral("I"), kBlue);
  s.text(centreOfInversion + QPointF(20, -22),
         {QStringLiteral("centro de"), QStringLiteral("inversión")}, kBlue, 11, 1.1);
  s.text({16, 286},
         {QStringLiteral("Circunferencia tangente a la recta r en T y a la circunferencia O")},
         kBlue, 12.5);
  return s.finish();
}

QImage drawExercise3() {
  Sketch s(478, 342, 505);
  // One millimetre of the exercise is 3.6 pixels, so the radii 15 and 20 become 54 and 72. The
  // lettered measures are fixed text and must be changed by hand along with these numbers.
  const double mm = 3.6;
  const double lineY = 300;
  const QPointF o(262, 188);
  const double given = 15 * mm;
  const double wanted = 20 * mm;
  const double reach = given + wanted;
  const double locusY = lineY - wanted;
  // The centres lie 126 from O and 228 - 188 = 40 below it, which gives dx = sqrt(126² - 40²) ≈
  // 119.5.
  const double dx = std::sqrt(reach * reach - (locusY - o.y()) * (locusY - o.y()));
  const QPointF os(o.x() - dx, locusY);
  const QPointF other(o.x() + dx, locusY);
  const QPointF t1 = o + unit(os - o) * given;
  const QPointF t2(os.x(), lineY);
  s.line({14, lineY}, {464, lineY}, kInk);
  s.label({458, lineY + 12}, QStringLiteral("r"));
  s.circle(o, given, kInk);
  s.cross(o, kInk);
  // Loci: the parallel at 20 mm and the circle of radius 15 + 20 = 35 mm.
  for (const double x : {30.0, 440.0}) {
    s.line({x, lineY}, {x, locusY - 4}, kPencil);
    s.compassMark({x, lineY}, {x, locusY}, 14);
  }
  s.dashed({20, locusY}, {464, locusY}, kGreen, 8, 4);
  // The arc goes over the top of O and runs a few degrees past both centres, which lie at about
  // -18.5 and 198.5 degrees.
  s.arc(o, reach, -24, 204, kPencil);
  s.circle(os, wanted, kRed);
  s.cross(os, kRed);
  s.line(o, os, kPencil);
  s.line(os, t2, kPencil);
  s.rightAngle(t2, os, {t2.x() + 10, lineY}, kPencil, 6);
  s.cross(other, kPencil, 3);
  s.dot(t1, kRed, 2.4);
  s.dot(t2, kRed, 2.4);
  // Dimensions.
  s.arrowLine(o, polar(o, given, 50), QStringLiteral("15 mm"), kBlue, 9, false);
  s.arrowLine(o, other, QStringLiteral("35 mm = 15 + 20"), kBlue, 9, false);
  // The text is left empty because dimension would letter a vertical line on its left; the next
  // line puts the measure on the right instead.
  s.dimension({452, lineY}, {452, locusY}, -2, QString(), kBlue);
  s.turnedText({468, (lineY + locusY) / 2}, QStringLiteral("20 mm"), 90, kBlue, 13);
  s.label({os.x() + 12, (locusY + lineY) / 2 + 4}, QStringLiteral("20"), kBlue, 12);
  s.label(o + QPointF(12, 12), QStringLiteral("O"));
  s.label(os + QPointF(-18, -11), QStringLiteral("O_s"), kRed);
  s.label(other + QPointF(12, 12), QStringLiteral("O'_s"), kPencil, 12);
  s.label(t1 + QPointF(4, -12), QStringLiteral("T_1"), kRed);
  s.label(t2 + QPointF(-2, 14), QStringLiteral("T_2"), kRed);
  s.text({14, 24},
         {QStringLiteral("Circunferencia de radio 20 mm tangente a la"),
          QStringLiteral("circunferencia O (R = 15 mm) y a la recta r")},
         kBlue, 14, 1.2);
  return s.finish();
}

QImage drawExteriorTangents() {
  Sketch s(368, 270, 606);
  const QPointF o(104, 146);
  const double rho = 56;
  const QPointF p(322, 124);
  const QPointF os = along(o, p, 0.5);
  const double half = distance(o, p) / 2;
  // The circle on OP as diameter sees OP under a right angle from its points, so where it crosses
  // the given circle the radius is perpendicular to the line to P. Those crossings are the
  // tangency points.
  const auto touches = circlesMeet(o, rho, os, half);
  // With P inside the circle there is no crossing, and the blank paper is returned.
  if (!touches) return s.finish();
  // The first crossing is to the left of O towards P, which is upwards here; the labels T_1 above
  // and T_2 below depend on that order.
  const auto [t1, t2] = *touches;
  s.circle(o, rho, kInk);
  s.cross(o, kInk);
  s.dot(p, kInk, 2.4);
  s.line(o, p, kPencil, 8);
  bisectorByCompass(s, o, p, half * 1.28, 10);
  s.circle(os, half, kPencil);
  s.cross(os, kPencil);
  for (const QPointF t : {t1, t2}) {
    s.line(p, t + unit(t - p) * 44, kRed, 0);
    s.line(o, t, kPencil);
    s.rightAngle(t, o, p, kPencil, 7);
    s.dot(t, kRed, 2.4);
  }
  s.label(o + QPointF(-4, 14), QStringLiteral("O"));
  s.label(p + QPointF(10, 10), QStringLiteral("P"));
  s.label(os + QPointF(8, 12), QStringLiteral("O_s"), kPencil);
  s.label(t1 + QPointF(-6, -12), QStringLiteral("T_1"), kRed);
  s.label(t2 + QPointF(-6, 14), QStringLiteral("T_2"), kRed);
  s.text({12, 258}, {QStringLiteral("Tangentes desde un punto exterior P")}, kBlue, 13);
  return s.finish();
}

}  // namespace pictures
