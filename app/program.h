#pragma once
// The program's start: the main window first (closing it ends the program),
// then the program's other windows, hidden; the main window shown centred.

#include <memory>

namespace app {

class TForm1;

struct Program {
  Program();
  ~Program();
  std::unique_ptr<TForm1> form1;
};

// Needs a QApplication. Installs the face substitutions, builds the windows
// and shows the main window centred on the screen.
[[nodiscard]] std::unique_ptr<Program> startProgram();

}  // namespace app
