#pragma once
// The set-up of a headless run on Qt's offscreen platform, shared by the
// driver and the start-up benchmark's minimal window: a private folder for
// the run, holding a screen description larger than the main window (the
// platform's default screen is narrower) and, when none is set, serving as
// the runtime folder. Call before the QApplication is made.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tools {

// Returns the folder, named after `name` and this process; the caller
// removes it when the run ends.
inline std::filesystem::path prepareHeadlessScreen(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
  const fs::path config = dir / "screen.json";
  std::ofstream(config) << R"({"screens":[{"name":"s0","x":0,"y":0,"width":1280,)"
                           R"("height":1024,"logicalDpi":96,"dpr":1}]})";
  const std::string platform = "offscreen:configfile=" + config.string();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  return dir;
}

}  // namespace tools
