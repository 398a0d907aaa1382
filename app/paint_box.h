#pragma once
// The drawing area: shows the top-left corner of the picture it is given
// (the drawing layer's image, or a playback frame). It keeps its picture:
// every repaint shows the picture as last drawn.

#include <QImage>
#include <QWidget>

#include <functional>

namespace app {

class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  TPaintBox(std::function<const QImage&()> image, QWidget* parent);

  // Receives every mouse press in the area, in the area's coordinates.
  std::function<void(Qt::MouseButton button, QPoint position)> onMouseDown;
  // The pointer's moves over the area (pressed or not), its releases and
  // its leaving, in the area's coordinates.
  std::function<void(QPointF position)> onMouseMove;
  std::function<void(Qt::MouseButton button)> onMouseUp;
  std::function<void()> onLeave;
  // Painted over the picture (marks that are not part of it).
  std::function<void(QPainter& painter)> overlay;
  // How the picture's colours are shown (the projector's colours): given a
  // part of the picture, the pixels to paint in its place. None: the
  // picture as it is.
  std::function<QImage(const QImage& part)> shownColours;
  // The keys pressed while the area has the focus: true when taken.
  std::function<bool(QKeyEvent* event)> onKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab reaches onKey first (a practice's snap points); not taken, it moves
  // the focus as everywhere.
  bool event(QEvent* event) override;

 private:
  std::function<const QImage&()> image_;
};

}  // namespace app
