#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/program.h"

namespace {

// A graphical session is needed unless a platform was chosen explicitly
// (offscreen, for instance): say so plainly instead of a toolkit abort.
bool displayAvailable() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayAvailable()) {
    std::fprintf(stderr,
                 "korvela: no display found; to run it without one use: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvela"));
  const auto program = app::startProgram();
  return QApplication::exec();
}
