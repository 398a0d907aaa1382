#pragma once
// The set-up of a headless run on Qt's offscreen platform, shared by the
// driver and the start-up benchmark's minimal window: a private folder for
// the run, holding a screen description larger than the main window (the
// platform's default screen is narrower) and, when none is set, serving as
// the runtime folder. Call before the QApplication is made.

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace app {

// Returns the folder: a new one with a unique name that starts with `name`,
// made by this call and readable by its owner only (never one that already
// existed, which another user could have laid out in advance); the caller
// removes it when the run ends. Throws when no folder can be made.
inline std::filesystem::path prepareHeadlessScreen(const std::string& name) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw fs::filesystem_error("cannot make a private folder", pattern,
                               std::error_code(errno, std::generic_category()));
  const fs::path dir = pattern;
  const fs::path config = dir / "screen.json";
  std::ofstream(config) << R"({"screens":[{"name":"s0","x":0,"y":0,"width":1280,)"
                           R"("height":1024,"logicalDpi":96,"dpr":1}]})";
  const std::string platform = "offscreen:configfile=" + config.string();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  // Settings of the run's own: it starts as a first start does and leaves
  // the user's alone.
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  return dir;
}

}  // namespace app
