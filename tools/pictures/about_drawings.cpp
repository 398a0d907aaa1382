// The about window's pictures (marble tile, logo, the check mark of "OK")
// and the question mark of the main window's about button.
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/pictures/drawings.h"
#include "tools/pictures/sketch.h"

namespace pictures {

namespace {

constexpr double kPi = std::numbers::pi;

// Value noise that repeats every `period` cells of `cell` pixels, so that
// the tile it makes repeats without a seam.
class TileNoise {
 public:
  TileNoise(int period, std::uint64_t seed)
      : period_(period), values_(std::size_t(period * period)) {
    Random random(seed);
    for (double& v : values_) v = random.uniform(-1, 1);
  }

  [[nodiscard]] double at(double x, double y) const {
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double top = lerp(value(x0, y0), value(x0 + 1, y0), fx);
    const double bottom = lerp(value(x0, y0 + 1), value(x0 + 1, y0 + 1), fx);
    return lerp(top, bottom, fy);
  }

 private:
  static double smooth(double t) { return t * t * (3 - 2 * t); }
  static double lerp(double a, double b, double t) { return a + (b - a) * t; }
  [[nodiscard]] double value(int x, int y) const {
    const int wx = ((x % period_) + period_) % period_;
    const int wy = ((y % period_) + period_) % period_;
    return values_[std::size_t(wy * period_ + wx)];
  }

  int period_;
  std::vector<double> values_;
};

}  // namespace

QImage drawMarbleTile() {
  constexpr int kSize = 128;
  // Octaves of periods 4, 8, 16 and 32 cells over the tile.
  const std::array<TileNoise, 4> octaves{TileNoise(4, 11), TileNoise(8, 12), TileNoise(16, 13),
                                         TileNoise(32, 14)};
  // Smooth fractal noise (repeating with the tile).
  auto fbm = [&](double x, double y, double shift) {
    double sum = 0;
    double weight = 1;
    for (std::size_t i = 0; i < octaves.size(); ++i) {
      const double cells = 4 << i;
      sum += weight * octaves[i].at(x / kSize * cells + shift, y / kSize * cells + shift);
      weight *= 0.5;
    }
    return sum;
  };
  QImage tile(kSize, kSize, QImage::Format_RGB32);
  Random grain(15);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Two systems of veins: waves that cross the tile a whole number of
      // times, bent by the noise, dark near their zero lines.
      const double broad = 2 * kPi * (x + y) / kSize + 3.2 * fbm(x, y, 0);
      const double fine = 2 * kPi * (2.0 * x - y) / kSize + 4.5 * fbm(x, y, 1.5);
      const double vein1 = std::pow(1 - std::abs(std::sin(broad)), 6);
      const double vein2 = std::pow(1 - std::abs(std::sin(fine)), 18);
      const double cloud = fbm(x, y, 2.5);
      const double light = 229 + 6 * cloud - 24 * vein1 - 15 * vein2 + grain.uniform(-1.5, 1.5);
      tile.setPixel(x, y,
                    qRgb(int(std::lround(light + 1)), int(std::lround(light)),
                         int(std::lround(light - 2 + 4 * (vein1 + vein2)))));
    }
  }
  return tile;
}

QImage drawLogo() {
  Sketch s(98, 78, 1515, QColor(248, 248, 242));
  // The circles rest on the line and touch each other.
  const double lineY = 70;
  const QPointF big(35, lineY - 19);
  const double small = 12;
  const double dx = std::sqrt((19 + small) * (19 + small) - (19 - small) * (19 - small));
  const QPointF little(big.x() + dx, lineY - small);
  Ink green{QColor(0, 150, 60), 2.0, 0.1};
  Ink red{QColor(210, 30, 30), 2.0, 0.05};
  Ink blue{QColor(30, 70, 200), 2.0, 0.05};
  s.line({6, lineY}, {92, lineY}, green);
  s.circle(big, 19, red);
  s.circle(little, small, blue);
  s.dot({big.x(), lineY}, Ink{QColor(40, 40, 40), 1}, 1.4);
  s.text({7, 23}, {QStringLiteral("Korvela")}, Ink{QColor(0, 128, 128), 1}, 22, 1, true);
  return s.finish();
}

QImage drawCheckGlyph() {
  QImage strip(36, 18, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(3.5, 9.5);
  tick.lineTo(7.5, 13.5);
  tick.lineTo(15, 4);
  auto draw = [&](QPointF at, const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(tick.translated(at));
  };
  draw({0, 0}, QColor(0, 90, 0), 3.6);
  draw({0, 0}, QColor(30, 170, 40), 2.2);
  // Disabled: grey, with a white shadow a pixel down and right.
  draw({19, 1}, Qt::white, 2.6);
  draw({18, 0}, QColor(128, 128, 128), 2.6);
  return strip;
}

QImage drawQuestionGlyph() {
  QImage strip(36, 18, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(18);
  font.setBold(true);
  QPainterPath mark;
  mark.addText(0, 0, font, QStringLiteral("?"));
  const QRectF box = mark.boundingRect();
  mark.translate(9 - box.center().x(), 9 - box.center().y());
  // The 16-colour cyan, outlined in dark cyan so it reads on a light face.
  painter.setPen(QPen(QColor(0, 128, 128), 1.6));
  painter.setBrush(QColor(0, 255, 255));
  painter.drawPath(mark);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(mark.translated(19, 1));
  painter.setBrush(QColor(128, 128, 128));
  painter.drawPath(mark.translated(18, 0));
  return strip;
}

}  // namespace pictures
