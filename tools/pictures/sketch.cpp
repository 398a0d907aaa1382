/*
 * Draws lines, arcs and lettering that look made by hand. Straight lines, circles, arcs and curves
 * are turned into closely spaced points and end in stroke, which shifts them sideways by smooth
 * waves and paints them; dots, arrow heads and text go straight to the painter. The shapes share
 * one image, one painter and one seeded random generator, so the same calls in the same order
 * repeat the same wobble. finish ends the painter and hands out the image, so drawing has to come
 * before it.
 */
#include "tools/pictures/sketch.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;

double radians(double degrees) {
  return degrees * kPi / 180.0;
}

// Points every `step` pixels along a→b, both ends included.
std::vector<QPointF> sampleSegment(QPointF a, QPointF b, double step = 2.5) {
  const double length = distance(a, b);
  // At least one step, so even two coinciding points give a path of two, which stroke accepts.
  const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
  std::vector<QPointF> points;
  points.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) points.push_back(along(a, b, static_cast<double>(i) / n));
  return points;
}

// A cubic that leaves p1 at t = 0 and arrives at p2 at t = 1; p0 and p3 only shape the slopes
// there, which makes neighbouring pieces join smoothly.
QPointF catmullRom(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  return 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

}  // namespace

std::uint64_t Random::next() {
  // SplitMix64.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::uniform(double low, double high) {
  // The upper 53 bits fill a double's precision exactly and give a value from 0 up to, but not
  // including, 1.
  const double unitValue = static_cast<double>(next() >> 11) * 0x1.0p-53;
  return low + (high - low) * unitValue;
}

// The sine is negated because y grows downwards: radius 10 at 90 degrees lands 10 above the
// centre. angleOf negates y in the same way, so the two undo each other.
QPointF polar(QPointF centre, double radius, double degrees) {
  return centre +
         QPointF(radius * std::cos(radians(degrees)), -radius * std::sin(radians(degrees)));
}

double angleOf(QPointF from, QPointF to) {
  return std::atan2(-(to.y() - from.y()), to.x() - from.x()) * 180.0 / kPi;
}

double distance(QPointF a, QPointF b) {
  return std::hypot(b.x() - a.x(), b.y() - a.y());
}

QPointF unit(QPointF v) {
  const double length = std::hypot(v.x(), v.y());
  // A zero vector stays zero, so coinciding points give no direction instead of a division by
  // zero.
  return length > 0 ? v / length : QPointF();
}

QPointF along(QPointF a, QPointF b, double t) {
  return a + (b - a) * t;
}

Sketch::Sketch(int width, int height, std::uint64_t seed, QColor paper)
    : image_(width, height, QImage::Format_RGB32), paper_(paper), random_(seed) {
  image_.fill(paper);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
}

QImage Sketch::finish() {
  // The painter must let go of the image before it is handed out. The test allows finish to be
  // called again.
  if (painter_.isActive()) painter_.end();
  return image_;
}

QFont Sketch::hand(double size, bool bold) const {
  QFont font(QStringLiteral("Comic Neue"));
  // The size is rounded to whole pixels and kept at 1 or more: a subscript of 13 · 0.72 = 9.36
  // becomes 9.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void Sketch::stroke(const std::vector<QPointF>& path, const Ink& ink, bool closed) {
  // Returns before any random number is taken, so an empty path leaves later strokes unchanged.
  if (path.size() < 2) return;
  // The hand wanders a little across the path: two slow waves of random
  // phase, so that no two strokes wander alike.
  const double wave1 = random_.uniform(90, 170);
  const double wave2 = random_.uniform(24, 42);
  const double phase1 = random_.uniform(0, 2 * kPi);
  const double phase2 = random_.uniform(0, 2 * kPi);
  double travelled = 0;
  QPainterPath drawn;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i > 0) travelled += distance(path[i - 1], path[i]);
    const QPointF before = path[i == 0 ? 0 : i - 1];
    const QPointF after = path[std::min(path.size() - 1, i + 1)];
    // The direction runs from the previous point to the next one, and at the ends from the single
    // neighbour. The shift is made at right angles to it, so the wobble follows bends.
    const QPointF direction = unit(after - before);
    const QPointF normal(-direction.y(), direction.x());
    // The waves depend on the distance travelled, not on the point's index, so sampling density
    // does not change their length. The shift stays within 1.45 times the wobble.
    double offset = ink.wobble * (std::sin(2 * kPi * travelled / wave1 + phase1) +
                                  0.45 * std::sin(2 * kPi * travelled / wave2 + phase2));
    // The waves need not match where a closed path meets its start, so a smaller shift keeps the
    // step at the join small.
    if (closed) offset *= 0.6;
    const QPointF p = path[i] + normal * offset;
    if (i == 0)
      drawn.moveTo(p);
    else
      drawn.lineTo(p);
  }
  if (closed) drawn.closeSubpath();
  QPen pen(ink.colour, ink.width * random_.uniform(0.94, 1.06));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(drawn);
}

void Sketch::line(QPointF a, QPointF b, const Ink& ink, double overshoot) {
  const QPointF d = unit(b - a);
  // Each end runs on by its own amount, as a ruler line does.
  const double o1 = overshoot > 0 ? overshoot * random_.uniform(0.7, 1.2) : 0;
  const double o2 = overshoot > 0 ? overshoot * random_.uniform(0.7, 1.2) : 0;
  // The ends are moved outwards along the line, by 0.7 to 1.2 times the overshoot; with none
  // given, no random number is used for them.
  stroke(sampleSegment(a - d * o1, b + d * o2), ink);
}

void Sketch::dashed(QPointF a, QPointF b, const Ink& ink, double dash, double gap,
                    double overshoot) {
  const QPointF d = unit(b - a);
  const QPointF start = a - d * overshoot;
  const double length = distance(a, b) + 2 * overshoot;
  // The last dash is cut at the full length, which counts the overshoot at both ends. Each dash is
  // a stroke of its own, with its own wobble and width.
  for (double s = 0; s < length; s += dash + gap) {
    const double e = std::min(length, s + dash);
    stroke(sampleSegment(start + d * s, start + d * e, 1.5), ink);
  }
}

void Sketch::axis(QPointF a, QPointF b, const Ink& ink, double overshoot) {
  const QPointF d = unit(b - a);
  const QPointF start = a - d * overshoot;
  const double length = distance(a, b) + 2 * overshoot;
  // A dash-dot pattern that repeats every 22: a dash of 14, then a dot at 17.5, near the middle of
  // the gap. The dot is left out when the line ends too soon after it.
  for (double s = 0; s < length; s += 22) {
    stroke(sampleSegment(start + d * s, start + d * std::min(length, s + 14), 1.5), ink);
    if (s + 18 < length) dot(start + d * (s + 17.5), ink, ink.width * 0.5);
  }
}

void Sketch::circle(QPointF centre, double radius, const Ink& ink) {
  std::vector<QPointF> path;
  // Steps of about 2.5 pixels, but at least 24 so that small circles stay round: a radius of 38
  // gives 95.
  const int n = std::max(24, static_cast<int>(2 * kPi * radius / 2.5));
  // A compass closes its circle where it started, with a hair of overlap.
  const double start = random_.uniform(0, 360);
  for (int i = 0; i <= n; ++i) path.push_back(polar(centre, radius, start + 360.0 * i / n));
  Ink steady = ink;
  steady.wobble *= 0.5;
  stroke(path, steady, true);
}

void Sketch::arc(QPointF centre, double radius, double from, double to, const Ink& ink) {
  while (to < from) to += 360;
  // The end has been raised by full turns until it is not below the start, so 350 to 10 becomes
  // 350 to 370, a span of 20 degrees counter-clockwise.
  const double span = to - from;
  const int n = std::max(4, static_cast<int>(radians(span) * radius / 2.5));
  std::vector<QPointF> path;
  for (int i = 0; i <= n; ++i) path.push_back(polar(centre, radius, from + span * i / n));
  Ink steady = ink;
  steady.wobble *= 0.5;
  stroke(path, steady);
}

void Sketch::compassMark(QPointF centre, QPointF point, double span, const Ink& ink) {
  const double radius = distance(centre, point);
  if (radius < 1) return;
  const double middle = angleOf(centre, point);
  // span is a length along the arc, turned here into half an angle: 10 at radius 16 is about 18
  // degrees to each side. The limit of 60 stops a short radius from giving nearly a full circle.
  const double half = std::min(60.0, span / radius * 180.0 / kPi / 2);
  // The mark is shifted by at most a quarter of its half width, so it looks casual but still
  // crosses the point.
  const double skew = random_.uniform(-0.25, 0.25) * half;
  arc(centre, radius, middle - half + skew, middle + half + skew, ink);
}

void Sketch::curve(const std::vector<QPointF>& points, const Ink& ink) {
  if (points.size() < 2) return;
  std::vector<QPointF> path;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // The end points stand in for their missing neighbours, so the curve starts and ends on the
    // given points.
    const QPointF p0 = points[i == 0 ? 0 : i - 1];
    const QPointF p1 = points[i];
    const QPointF p2 = points[i + 1];
    const QPointF p3 = points[std::min(points.size() - 1, i + 2)];
    const int n = std::max(2, static_cast<int>(distance(p1, p2) / 2));
    // The piece stops short of its end, which the next piece adds as its own start; the last point
    // is added after the loop.
    for (int k = 0; k < n; ++k) path.push_back(catmullRom(p0, p1, p2, p3, double(k) / n));
  }
  path.push_back(points.back());
  stroke(path, ink);
}

void Sketch::dot(QPointF p, const Ink& ink, double radius) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ink.colour);
  painter_.drawEllipse(p, radius, radius);
}

void Sketch::cross(QPointF p, const Ink& ink, double size) {
  Ink thin = ink;
  thin.wobble = 0.1;
  thin.width = std::min(ink.width, 1.2);
  line(p + QPointF(-size, -size), p + QPointF(size, size), thin);
  line(p + QPointF(-size, size), p + QPointF(size, -size), thin);
}

void Sketch::rightAngle(QPointF corner, QPointF a, QPointF b, const Ink& ink, double size) {
  const QPointF u = unit(a - corner) * size;
  const QPointF v = unit(b - corner) * size;
  Ink thin = ink;
  thin.wobble = 0.1;
  line(corner + u, corner + u + v, thin);
  // The corner u + v completes a square only if a and b are seen from the corner at a right angle;
  // otherwise it is a rhombus.
  line(corner + u + v, corner + v, thin);
}

void Sketch::arrowHead(QPointF tip, QPointF from, const Ink& ink, double length) {
  const QPointF back = unit(from - tip) * length;
  const QPointF side(-back.y() * 0.32, back.x() * 0.32);
  QPolygonF head;
  // The fourth point lies at 0.8 of the length on the shaft, which gives the head a notched back.
  head << tip << tip + back + side << tip + back * 0.8 << tip + back - side;
  painter_.setPen(QPen(ink.colour, 0.6));
  painter_.setBrush(ink.colour);
  painter_.drawPolygon(head);
}

void Sketch::arrowLine(QPointF a, QPointF b, const QString& text, const Ink& ink, double textOffset,
                       bool bothEnds) {
  Ink thin = ink;
  thin.width = std::min(ink.width, 1.0);
  thin.wobble = 0.15;
  line(a, b, thin);
  arrowHead(b, a, ink);
  if (bothEnds) arrowHead(a, b, ink);
  if (text.isEmpty()) return;
  double degrees = angleOf(a, b);
  // Brings the angle into -90 to 90, with -90 left out, so text is not upside down: 150 becomes
  // -30, and a line pointing straight down is lettered reading upwards.
  if (degrees > 90) degrees -= 180;
  if (degrees <= -90) degrees += 180;
  const QPointF d = unit(b - a);
  QPointF normal(d.y(), -d.x());  // to the left of a→b on the page
  // Keep the text above the line as read.
  if (normal.y() > 0 || (std::abs(normal.y()) < 1e-9 && normal.x() > 0)) normal = -normal;
  turnedText(along(a, b, 0.5) + normal * textOffset, text, degrees, ink, 13, true);
}

void Sketch::dimension(QPointF a, QPointF b, double offset, const QString& text, const Ink& ink) {
  const QPointF d = unit(b - a);
  const QPointF left(d.y(), -d.x());
  const QPointF shift = left * offset;
  // A positive offset lies to the left of a towards b, a negative one to the right; the sign makes
  // the extension lines follow to the same side.
  const double sign = offset >= 0 ? 1 : -1;
  Ink thin = ink;
  thin.width = 0.8;
  thin.wobble = 0.1;
  // Extension lines from a hair off the figure to a little past the line.
  line(a + left * 3 * sign, a + shift + left * 4 * sign, thin);
  line(b + left * 3 * sign, b + shift + left * 4 * sign, thin);
  arrowLine(a + shift, b + shift, QString(), ink);
  double degrees = angleOf(a, b);
  if (degrees > 90) degrees -= 180;
  if (degrees <= -90) degrees += 180;
  QPointF normal = left;
  if (normal.y() > 0 || (std::abs(normal.y()) < 1e-9 && normal.x() > 0)) normal = -normal;
  // The text sits 9 beyond the dimension line on its upper side, or to the left of a vertical one,
  // whichever side of the figure the line is on.
  turnedText(along(a, b, 0.5) + shift + normal * 9, text, degrees, ink, 13, true);
}

double Sketch::textWidth(const QString& text, double size, bool bold) const {
  return QFontMetricsF(hand(size, bold)).horizontalAdvance(text);
}

void Sketch::label(QPointF at, const QString& text, const Ink& ink, double size) {
  // Split into the main letters and the subscript.
  const qsizetype bar = text.indexOf(QLatin1Char('_'));
  // Only the first underscore divides: O'_s gives O' with a small s, and a text without one is
  // drawn whole.
  const QString main = bar < 0 ? text : text.left(bar);
  const QString sub = bar < 0 ? QString() : text.mid(bar + 1);
  const QFont big = hand(size, false);
  const QFont small = hand(size * 0.72, false);
  const QFontMetricsF bigMetrics(big);
  const QFontMetricsF smallMetrics(small);
  const double width = bigMetrics.horizontalAdvance(main) + smallMetrics.horizontalAdvance(sub);
  // Half the capital height below the point centres the letters on it vertically; the width of
  // both parts together centres them across.
  const double baseline = at.y() + bigMetrics.capHeight() / 2;
  const double left = at.x() - width / 2;
  painter_.save();
  // Moving to the point, turning and moving back tilts the label about its own centre, so the tilt
  // does not displace it.
  painter_.translate(at);
  painter_.rotate(random_.uniform(-3, 3));
  painter_.translate(-at);
  painter_.setPen(ink.colour);
  painter_.setFont(big);
  painter_.drawText(QPointF(left, baseline), main);
  if (!sub.isEmpty()) {
    painter_.setFont(small);
    painter_.drawText(
        QPointF(left + bigMetrics.horizontalAdvance(main) + 0.5, baseline + size * 0.28), sub);
  }
  painter_.restore();
}

void Sketch::text(QPointF topLeft, const QStringList& lines, const Ink& ink, double size,
                  double lineSpacing, bool bold) {
  painter_.setPen(ink.colour);
  painter_.setFont(hand(size, bold));
  double y = topLeft.y();
  for (const QString& line : lines) {
    painter_.save();
    const QPointF start(topLeft.x() + random_.uniform(-0.6, 0.6), y + random_.uniform(-0.4, 0.4));
    // The origin is moved to the start of the line, which drawText takes as the baseline:
    // topLeft.y() is the baseline of the first line, not the top of its letters.
    painter_.translate(start);
    painter_.rotate(random_.uniform(-0.5, 0.5));
    painter_.drawText(QPointF(0, 0), line);
    painter_.restore();
    y += size * lineSpacing;
  }
}

void Sketch::turnedText(QPointF at, const QString& text, double degrees, const Ink& ink,
                        double size, bool clear) {
  const QFont font = hand(size, false);
  const QFontMetricsF metrics(font);
  painter_.save();
  painter_.translate(at);
  // The painter turns clockwise for positive angles, the opposite of the angles used here.
  painter_.rotate(-degrees);
  // A patch in the paper's colour hides whatever was drawn under the text, so the line it
  // interrupts must be drawn before it.
  if (clear) {
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.capHeight();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(paper_);
    painter_.drawRoundedRect(QRectF(-w / 2 - 3, -h / 2 - 3, w + 6, h + 6), 2, 2);
  }
  painter_.setPen(ink.colour);
  painter_.setFont(font);
  painter_.drawText(QPointF(-metrics.horizontalAdvance(text) / 2, metrics.capHeight() / 2), text);
  painter_.restore();
}

void Sketch::grain(double amount) {
  // The pixels are changed directly, so the painter has to release the image first. It is started
  // again at the end with its hints, which begin resets, so drawing can go on over the grain.
  painter_.end();
  for (int y = 0; y < image_.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      // One amount is added to all three channels, so the grain changes brightness and hardly the
      // hue; clamping keeps the values from wrapping round.
      const int n = static_cast<int>(std::lround(random_.uniform(-amount, amount)));
      auto clamp = [n](int c) { return std::clamp(c + n, 0, 255); };
      row[x] = qRgb(clamp(qRed(row[x])), clamp(qGreen(row[x])), clamp(qBlue(row[x])));
    }
  }
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace pictures
