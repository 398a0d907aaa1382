#pragma once
// The projector view: the drawing area alone on the whole screen, enlarged
// by the largest whole factor that fits (each canvas pixel a square block)
// or, on a screen less than twice the area's size, drawn from its recording
// as vectors at the fractional factor that fills it, in colours that read on a projector (graph::ImageOnBlack), centred on
// black, with the lesson's title above and, step by step, the step's
// caption below, in type to read from the back of a classroom. The track
// bars' keys and the window's shortcuts keep working; Escape or F11 leaves
// it, and the window is as it was.

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace app {

class MainWindow;
class TForm1;

class ProjectorView : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectorView(MainWindow& window);
  ~ProjectorView() override;

  // The enlargement for a screen of `size` (logical pixels, each
  // `pixelRatio` screen pixels): the largest whole factor, in screen pixels,
  // at which the area, with room for the two lines of text, fits; at least 1.
  [[nodiscard]] static int factorFor(QSize size, qreal pixelRatio = 1.0);
  [[nodiscard]] int factor() const;
  // The enlargement the view shows, in screen pixels: the whole factor
  // when it is 2 or more; on a smaller screen the fractional factor at
  // which the area fills the screen's width or nine tenths of its height
  // (the rest for the text), whichever is less (a whole 1 only when that is
  // exactly 1).
  [[nodiscard]] static double scaleFor(QSize size, qreal pixelRatio = 1.0);
  [[nodiscard]] double scale() const;
  // Whether the area is shown as whole blocks of its pixels (else as
  // vectors).
  [[nodiscard]] bool showsBlocks() const;
  // Where the enlarged area lies in this view, in logical pixels (whole
  // screen pixels: exact at any pixel ratio; rounded out in figureRect; at a
  // fractional factor, the area's size times the factor rounded to whole
  // screen pixels).
  [[nodiscard]] QRectF figureRectF() const;
  [[nodiscard]] QRect figureRect() const;

  // Painted over the figure in the area's pixels (a practice's work), and
  // told a left press in the area's pixels first (true: taken).
  std::function<void(QPainter& painter)> overlay;
  std::function<bool(QPointF position)> onPress;

 signals:
  void left();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The figure's handles work here at the enlarged scale.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The list of constructions while it is open.
  [[nodiscard]] QWidget* chooserPanel() const;
  // The caption's type for the room below the figure.
  [[nodiscard]] QFont captionFont(const QString& caption, QSize room) const;
  // From the area's pixels to this view's, and how many screen pixels an
  // area pixel takes.
  [[nodiscard]] QTransform areaToView() const;
  [[nodiscard]] double screenScale() const;
  void showGrip();
  // The area at a fractional factor: the figure shown (the step shown, and
  // while playing the part drawn of the next) from its recording as
  // vectors, in the projector's colours, and the list of constructions
  // over it, within `target`.
  void paintVectors(QPainter& painter, const QRectF& target) const;
  // The area at a whole factor: its pixels (the triangle's panel, the list
  // of constructions over them) as square blocks.
  void paintBlocks(QPainter& painter, const QRectF& target) const;
  // The lesson's title above the figure and the step's caption below it.
  void paintTexts(QPainter& painter, const QRectF& target) const;

  MainWindow& window_;
  TForm1& form_;
};

}  // namespace app
