#include "app/program.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/form1.h"
#include "graph/fonts.h"

namespace app {

Program::Program() = default;
Program::~Program() = default;

std::unique_ptr<Program> startProgram() {
  graph::installFontSubstitutions();
  auto program = std::make_unique<Program>();
  program->form1 = std::make_unique<TForm1>();
  TForm1& form = *program->form1;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    form.move(available.center() - QPoint(form.width() / 2, form.height() / 2));
  }
  form.show();
  // Without a window manager the shown window is not active until clicked.
  form.activateWindow();
  return program;
}

}  // namespace app
