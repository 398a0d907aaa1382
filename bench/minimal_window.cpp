// korvela-minimal-window: the start-up floor. The smallest Qt Widgets
// program on the same offscreen platform set-up as korvela-driver: one
// window, shown, painted once, then the driver's same 20 ms settle, then it
// quits at once (as the driver's quit-on-card does), without tear-down.
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "app/headless_screen.h"

namespace {

class Window : public QWidget {
 public:
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::black);
    painted = true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = app::prepareHeadlessScreen("korvela-minimal");

  QApplication application(argc, argv);
  Window window;
  window.resize(874, 548);  // the main window's size
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  while (!window.painted) QTest::qWait(1);
  QTest::qWait(20);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::fflush(stdout);
  std::_Exit(0);
}
