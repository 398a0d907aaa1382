// korvela-minimal-window: the start-up floor. The smallest Qt Widgets
// program on the same offscreen platform set-up as korvela-driver: one
// window, shown, painted once, then the driver's same 20 ms settle, then it
// quits at once (as the driver's quit-on-card does), without tear-down.
#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("korvela-minimal-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
  const fs::path config = dir / "screen.json";
  std::ofstream(config) << R"({"screens":[{"name":"s0","x":0,"y":0,"width":1280,)"
                           R"("height":1024,"logicalDpi":96,"dpr":1}]})";
  const std::string platform = "offscreen:configfile=" + config.string();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);

  QApplication application(argc, argv);
  Window window;
  window.resize(874, 548);  // the main window's size
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  while (!window.painted) QTest::qWait(1);
  QTest::qWait(20);
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  std::fflush(stdout);
  std::_Exit(0);
}
