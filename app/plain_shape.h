#pragma once
// A flat rectangle in one colour (border and face alike): the window's green
// backgrounds and the thin green bar of the right column.

#include <QColor>
#include <QWidget>

namespace app {

class PlainShape : public QWidget {
  Q_OBJECT
 public:
  PlainShape(QColor colour, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace app
