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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<const QImage&()> image_;
};

}  // namespace app
