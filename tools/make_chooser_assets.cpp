// make-chooser-assets: draws the two pictures of the construction chooser
// and writes them as PNG files into the folder given (assets/ in the tree):
//
//   chooser_icons.png       276 × 24: twelve 23 × 24 icons on pure white
//                           (the chooser's transparent colour), one per
//                           construction, in the chooser's order
//   chooser_background.png  300 × 400: rows shading from (187, 227, 222)
//                           at the top to (230, 246, 244) at the bottom
//
// The icons are drawn with the program's own drawing layer and palette, so
// they look like small copies of the lessons.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "geometry/rounding.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"

namespace {

using namespace graph;
using geometry::RoundToInt;

constexpr int kCellWidth = 23;
constexpr int kCellHeight = 24;
constexpr int kIconCount = 12;
constexpr double kPi = 3.14159265358979323846;

// Palette numbers that read well on white.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kBlue = 1;
constexpr std::uint8_t kGreen = 2;
constexpr std::uint8_t kRed = 4;
constexpr std::uint8_t kDarkGrey = 8;

void line(double x1, double y1, double x2, double y2, std::uint8_t colour) {
  SetDrawColor(colour);
  DrawLine(RoundToInt(x1), RoundToInt(y1), RoundToInt(x2), RoundToInt(y2));
}

void circle(int x, int y, int r, std::uint8_t colour) {
  SetDrawColor(colour);
  DrawCircle(x, y, static_cast<std::uint16_t>(r));
}

// A point of a figure: a 2 × 2 dot.
void dot(int x, int y, std::uint8_t colour) {
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) PutPixel(x + dx, y + dy, colour);
}

// A small cross marking a point.
void cross(int x, int y, std::uint8_t colour) {
  SetDrawColor(colour);
  DrawLine(x - 2, y, x + 3, y);
  DrawLine(x, y - 2, x, y + 3);
}

// A curve through the points of `at` for t from t0 to t1, as a chain of
// short lines (each line leaves out its end pixel, the next one starts there).
void curve(const std::function<std::pair<double, double>(double)>& at, double t0, double t1,
           int steps, std::uint8_t colour) {
  SetDrawColor(colour);
  auto [px, py] = at(t0);
  for (int i = 1; i <= steps; ++i) {
    const auto [x, y] = at(t0 + (t1 - t0) * i / steps);
    DrawLine(RoundToInt(px), RoundToInt(py), RoundToInt(x), RoundToInt(y));
    px = x;
    py = y;
  }
  PutPixel(RoundToInt(px), RoundToInt(py), colour);
}

// A tangent segment of half-length `half` through (x, y) along (dx, dy).
void tangent(double x, double y, double dx, double dy, double half, std::uint8_t colour) {
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  line(x - half * dx / length, y - half * dy / length, x + half * dx / length,
       y + half * dy / length, colour);
}

// 1: a circle with a tangent line and the radius to the point of tangency;
// a second circle touching the first.
void properties() {
  circle(9, 10, 7, kBlue);
  line(1, 18, 22, 18, kRed);
  line(9, 10, 9, 18, kDarkGrey);
  circle(17, 6, 3, kGreen);
  dot(9, 10, kBlack);
}

// 2: the involute unrolled from a small circle, with the tangents that
// carry its points.
void involute() {
  const double cx = 13;
  const double cy = 7;
  const double r = 1.8;
  const auto at = [=](double t) {
    return std::pair{cx + r * (std::cos(t) + t * std::sin(t)),
                     cy - r * (std::sin(t) - t * std::cos(t))};
  };
  for (const double t : {kPi, 3 * kPi / 2, 2 * kPi})
    line(cx + r * std::cos(t), cy - r * std::sin(t), at(t).first, at(t).second, kGreen);
  circle(13, 7, 2, kBlue);
  curve(at, 0, 2 * kPi, 64, kRed);
}

// 3: a circle through P tangent to the line.
void tangentThroughPoint() {
  line(1, 20, 22, 20, kDarkGrey);
  circle(11, 13, 7, kBlue);
  dot(11, 13, kBlack);
  cross(6, 8, kRed);
}

// 4: the circle O, the line and T on it; the circle tangent to both at T.
void tangentAtPoint() {
  line(1, 20, 22, 20, kDarkGrey);
  circle(16, 7, 4, kDarkGrey);
  circle(8, 14, 6, kBlue);
  cross(8, 20, kRed);
}

// 5: the circle O, the line, and a circle of radius R tangent to both.
void tangentOfRadius() {
  line(1, 20, 22, 20, kDarkGrey);
  circle(15, 8, 5, kDarkGrey);
  circle(8, 16, 4, kBlue);
  dot(8, 16, kRed);
}

// 6: the two tangents from P to the circle.
void exteriorTangents() {
  const double px = 2;
  const double py = 11;
  const double r = 6;
  const double d = 13;
  circle(15, 11, 6, kBlue);
  const double half = std::asin(r / d);
  for (const double s : {-1.0, 1.0})
    line(px, py, px + 21 * std::cos(half), py + s * 21 * std::sin(half), kRed);
  dot(15, 11, kDarkGrey);
  dot(1, 10, kBlack);
}

// The parabola of the two parabola icons: directrix y = 21, focus (11, 15).
constexpr double kDirectrix = 21;
constexpr double kFocusX = 11;
constexpr double kFocusY = 15;
constexpr double kFocalDistance = kDirectrix - kFocusY;
std::pair<double, double> parabolaAt(double x) {
  return {kFocusX + x, kDirectrix - kFocalDistance / 2 - x * x / (2 * kFocalDistance)};
}
void parabolaData() {
  line(1, kDirectrix, 22, kDirectrix, kDarkGrey);
  curve(parabolaAt, -10, 10, 40, kBlue);
  dot(11, 14, kRed);
}

// 7: directrix, focus and the parabola; one of its points with its equal
// distances to the focus and to the directrix.
void parabolaByPoints() {
  const auto [x, y] = parabolaAt(6);
  line(x, y, kFocusX, kFocusY, kGreen);
  line(x, y, x, kDirectrix, kGreen);
  parabolaData();
}

// 8: the parabola as the envelope of its tangents.
void parabolaByTangents() {
  line(1, kDirectrix, 22, kDirectrix, kDarkGrey);
  for (const double x : {-10.0, -5.0, 0.0, 5.0, 10.0}) {
    const auto [px, py] = parabolaAt(x);
    tangent(px, py, 1, -x / kFocalDistance, 6, kBlue);
  }
  dot(11, 14, kRed);
}

// The ellipse of the two ellipse icons.
constexpr double kEllipseX = 11;
constexpr double kEllipseY = 12;
constexpr double kSemiMajor = 10;
constexpr double kSemiMinor = 6;
std::pair<double, double> ellipseAt(double t) {
  return {kEllipseX + kSemiMajor * std::cos(t), kEllipseY - kSemiMinor * std::sin(t)};
}
void ellipseFoci() {
  const int c = RoundToInt(std::sqrt(kSemiMajor * kSemiMajor - kSemiMinor * kSemiMinor));
  dot(11 - c, 11, kRed);
  dot(11 + c - 1, 11, kRed);
}

// 9: the ellipse with its foci and major axis.
void ellipseByPoints() {
  line(0, kEllipseY, 23, kEllipseY, kDarkGrey);
  curve(ellipseAt, 0, 2 * kPi, 72, kBlue);
  ellipseFoci();
}

// 10: the ellipse as the envelope of its tangents.
void ellipseByTangents() {
  for (int i = 0; i < 8; ++i) {
    const double t = kPi * i / 4 + kPi / 8;
    const auto [x, y] = ellipseAt(t);
    tangent(x, y, -kSemiMajor * std::sin(t), -kSemiMinor * std::cos(t), 7, kBlue);
  }
  ellipseFoci();
}

// The hyperbola of the two hyperbola icons.
constexpr double kHyperbolaX = 11;
constexpr double kHyperbolaY = 12;
constexpr double kSemiAxis = 3.5;
constexpr double kSemiConjugate = 4;
std::pair<double, double> hyperbolaAt(double side, double t) {
  return {kHyperbolaX + side * kSemiAxis * std::cosh(t),
          kHyperbolaY + kSemiConjugate * std::sinh(t)};
}
void hyperbolaBranches() {
  for (const double side : {-1.0, 1.0})
    curve([side](double t) { return hyperbolaAt(side, t); }, -1.45, 1.45, 30, kBlue);
  dot(5, 11, kRed);
  dot(16, 11, kRed);
}

// 11: both branches of the hyperbola with their foci.
void hyperbolaByPoints() {
  line(0, kHyperbolaY, 23, kHyperbolaY, kDarkGrey);
  hyperbolaBranches();
}

// 12: both branches as the envelope of their tangents.
void hyperbolaByTangents() {
  for (const double side : {-1.0, 1.0}) {
    for (const double t : {-1.0, 0.0, 1.0}) {
      const auto [x, y] = hyperbolaAt(side, t);
      tangent(x, y, side * kSemiAxis * std::sinh(t), kSemiConjugate * std::cosh(t), 7, kBlue);
    }
  }
  dot(5, 11, kRed);
  dot(16, 11, kRed);
}

QImage drawIcon(const std::function<void()>& draw) {
  RasterCanvas raster(kCellWidth, kCellHeight);
  Canvas canvas(raster);
  GraphInit(&canvas);
  raster.image().fill(QColor(Qt::white));
  SetLineStyle(0, 0, 1);
  draw();
  // Keep a white margin on every side: the chooser takes each cell one
  // pixel right and one down of where it starts.
  QImage icon = raster.image();
  for (int x = 0; x < kCellWidth; ++x) {
    icon.setPixel(x, 0, qRgb(255, 255, 255));
    icon.setPixel(x, kCellHeight - 1, qRgb(255, 255, 255));
  }
  for (int y = 0; y < kCellHeight; ++y) {
    icon.setPixel(0, y, qRgb(255, 255, 255));
    icon.setPixel(kCellWidth - 1, y, qRgb(255, 255, 255));
  }
  return icon;
}

QImage iconStrip() {
  const std::function<void()> icons[kIconCount] = {
      properties,      involute,          tangentThroughPoint, tangentAtPoint,
      tangentOfRadius, exteriorTangents,  parabolaByPoints,    parabolaByTangents,
      ellipseByPoints, ellipseByTangents, hyperbolaByPoints,   hyperbolaByTangents,
  };
  QImage strip(kCellWidth * kIconCount, kCellHeight, QImage::Format_RGB32);
  strip.fill(QColor(Qt::white));
  for (int i = 0; i < kIconCount; ++i) {
    const QImage icon = drawIcon(icons[i]);
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) strip.setPixel(i * kCellWidth + x, y, icon.pixel(x, y));
  }
  GraphCanvas() = nullptr;
  return strip;
}

QImage background() {
  constexpr int kWidth = 300;
  constexpr int kHeight = 400;
  constexpr int top[3] = {187, 227, 222};
  constexpr int bottom[3] = {230, 246, 244};
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    int channel[3];
    for (int i = 0; i < 3; ++i)
      channel[i] =
          RoundToInt(top[i] + (bottom[i] - top[i]) * static_cast<double>(y) / (kHeight - 1));
    const QRgb colour = qRgb(channel[0], channel[1], channel[2]);
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(row, row + kWidth, colour);
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  // Fonts and images need an application; no screen is needed.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const std::pair<const char*, QImage> outputs[] = {
      {"chooser_icons.png", iconStrip()},
      {"chooser_background.png", background()},
  };
  for (const auto& [name, picture] : outputs) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!picture.save(path, "PNG")) {
      std::fprintf(stderr, "make-chooser-assets: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
