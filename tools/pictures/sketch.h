#pragma once
// A sheet of drawing paper and the instruments a student draws on it with:
// ruler lines run on a little past their ends, compass arcs, freehand
// curves through constructed points, dots, hand-lettered labels and
// dimensions. Strokes carry a slight, repeatable unevenness so the pictures
// read as drawn by hand; the geometry under them is exact.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pictures {

struct Ink {
  QColor colour;
  double width;
  // How much the stroke wanders across its path, in pixels.
  double wobble = 0.35;
};

// Graphite for construction lines and compass arcs, black ink for the data,
// red for the solution, blue for lettering, green for loci.
inline const Ink kPencil{QColor(112, 118, 130), 0.85, 0.30};
inline const Ink kInk{QColor(26, 28, 38), 1.45, 0.30};
inline const Ink kRed{QColor(204, 34, 30), 1.75, 0.25};
inline const Ink kBlue{QColor(34, 70, 160), 1.3, 0.30};
inline const Ink kGreen{QColor(30, 128, 70), 1.4, 0.30};
inline const QColor kPaper(252, 250, 242);

// A small repeatable random source (the same pictures on every run).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in [low, high).
  double uniform(double low, double high);

 private:
  std::uint64_t state_;
};

// Angles are in degrees, counter-clockwise as seen on the page (the y axis
// of the picture points down).
[[nodiscard]] QPointF polar(QPointF centre, double radius, double degrees);
[[nodiscard]] double angleOf(QPointF from, QPointF to);
[[nodiscard]] double distance(QPointF a, QPointF b);
[[nodiscard]] QPointF unit(QPointF v);
[[nodiscard]] QPointF along(QPointF a, QPointF b, double t);

class Sketch {
 public:
  Sketch(int width, int height, std::uint64_t seed, QColor paper = kPaper);

  // Ends the drawing and gives the picture.
  [[nodiscard]] QImage finish();
  [[nodiscard]] int width() const { return image_.width(); }
  [[nodiscard]] int height() const { return image_.height(); }

  // A ruler line, run on past each end by `overshoot` pixels.
  void line(QPointF a, QPointF b, const Ink& ink, double overshoot = 0);
  // A dashed line (axes and hidden construction lines), dash and gap in pixels.
  void dashed(QPointF a, QPointF b, const Ink& ink, double dash = 7, double gap = 4,
              double overshoot = 0);
  // A dash-dot line, as drawn for axes of symmetry.
  void axis(QPointF a, QPointF b, const Ink& ink, double overshoot = 0);
  void circle(QPointF centre, double radius, const Ink& ink);
  // The arc from `from` to `to` degrees, counter-clockwise.
  void arc(QPointF centre, double radius, double from, double to, const Ink& ink);
  // A short compass arc through `point`, swung about `centre`.
  void compassMark(QPointF centre, QPointF point, double span = 16, const Ink& ink = kPencil);
  // A freehand curve through the points (a smooth spline).
  void curve(const std::vector<QPointF>& points, const Ink& ink);
  void dot(QPointF p, const Ink& ink, double radius = 2.0);
  // A small cross marking a centre.
  void cross(QPointF p, const Ink& ink, double size = 3.5);
  // The square mark of a right angle at `corner`, its sides towards a and b.
  void rightAngle(QPointF corner, QPointF a, QPointF b, const Ink& ink, double size = 8);
  // An arrow head at `tip`, pointing from `from`.
  void arrowHead(QPointF tip, QPointF from, const Ink& ink, double length = 7);
  // A dimension between a and b, its line `offset` pixels to the left of
  // a→b (negative: to the right), with extension lines and the text in the
  // middle, turned along the line.
  void dimension(QPointF a, QPointF b, double offset, const QString& text, const Ink& ink = kBlue);
  // A dimension of a radius or distance drawn on the segment itself.
  void arrowLine(QPointF a, QPointF b, const QString& text, const Ink& ink = kBlue,
                 double textOffset = 9, bool bothEnds = true);

  // Hand lettering. In labels "_x" sets x as a subscript and "'" a prime:
  // "O_1", "T'_2". The label is centred on `at`.
  void label(QPointF at, const QString& text, const Ink& ink = kInk, double size = 14);
  // Lines of text with their first baseline at `topLeft`.
  void text(QPointF topLeft, const QStringList& lines, const Ink& ink = kBlue, double size = 14,
            double lineSpacing = 1.3, bool bold = false);
  // Text turned by `degrees` about its centre `at`.
  // With `clear`, the lines under the text are left out around it, as a
  // draughtsman leaves a gap for a dimension's figure.
  void turnedText(QPointF at, const QString& text, double degrees, const Ink& ink, double size,
                  bool clear = false);
  [[nodiscard]] double textWidth(const QString& text, double size, bool bold = false) const;

  // Faint grain, as a scanned sheet shows.
  void grain(double amount);

 private:
  void stroke(const std::vector<QPointF>& path, const Ink& ink, bool closed = false);
  [[nodiscard]] QFont hand(double size, bool bold = false) const;

  QImage image_;
  QColor paper_;
  QPainter painter_;
  Random random_;
};

}  // namespace pictures
