// On a high-density screen (device pixel ratio 2) the drawing area shows each
// pixel of the area as an exact 2 × 2 block: no blur anywhere in the figure.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "tests/support/main_window.h"
#include "constructions/conic_point.h"
#include "graph/graph.h"

// Clicks a button, grabs the drawing area as the widget paints it and compares that with the
// form's own unscaled image; main sets the scale that the test checks first.
class DevicePixelRatioTest : public QObject {
  Q_OBJECT

 private slots:
  void theAreaIsShownInExactBlocks() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    testing_support::ShownWindow window;
    QVERIFY(window.start());
    app::TForm1* form = window.form.get();
    QTest::mouseClick(form->Button10, Qt::LeftButton);
    const QImage shown = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The size is settled first, so the doubled coordinates below stay inside the grab.
    QCOMPARE(shown.size(), app::kShownArea.size() * 2);
    const QImage& area = form->shownImage();
    // d walks a block's four pixels, d % 2 across and d / 2 down: for x 5, y 7, d 3 reads (11,
    // 15). The mask leaves out alpha.
    for (int y = 0; y < app::kShownArea.height(); ++y)
      for (int x = 0; x < app::kShownArea.width(); ++x)
        for (int d = 0; d < 4; ++d)
          if ((shown.pixel(2 * x + d % 2, 2 * y + d / 2) & 0xFFFFFFu) != (area.pixel(x, y) & 0xFFFFFFu))
            QFAIL(qPrintable(QStringLiteral("pixel %1, %2 blurred").arg(x).arg(y)));
    window.stop();
  }
};

int main(int argc, char** argv) {
  // Qt reads this when the application is constructed, so it must be set before; the 1 replaces an
  // inherited value.
  setenv("QT_SCALE_FACTOR", "2", 1);
  QApplication application(argc, argv);
  DevicePixelRatioTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "device_pixel_ratio_qtest.moc"
