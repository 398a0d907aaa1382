// The product's folders depend on each other in one direction only: the
// drawing layer at the bottom, then the geometry, then the constructions, the
// lesson that runs them and the controls, then the other windows, and the
// main window on top. This test reads every #include of every product source
// and fails on an arrow that points up or sideways, and on a Qt Widgets
// header where only Qt Gui may be used.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = testing_support::testDataDir().parent_path();

// For each product folder, the folders it may include from (itself always).
const std::map<std::string, std::set<std::string>> kMayInclude{
    {"graph", {}},
    {"i18n", {}},
    {"geometry", {"graph"}},
    {"constructions", {"geometry", "graph"}},
    {"lesson", {"constructions", "geometry", "graph"}},
    {"controls", {"geometry", "graph"}},
    {"windows", {"controls", "geometry", "graph"}},
    {"app", {"i18n", "windows", "controls", "lesson", "constructions", "geometry", "graph"}},
    {"tools",
     {"i18n", "app", "windows", "controls", "lesson", "constructions", "geometry", "graph"}},
    {"bench",
     {"i18n", "app", "windows", "controls", "lesson", "constructions", "geometry", "graph"}},
    {"fuzz",
     {"i18n", "app", "windows", "controls", "lesson", "constructions", "geometry", "graph"}},
};

// Folders that draw or compute and never show a widget.
const std::set<std::string> kNoWidgets{"graph", "i18n", "geometry", "constructions", "lesson"};

// The pure plane geometry: nothing but the standard library.
const std::string kPureFile = "geometry/line_lib";

struct Include {
  std::string file;  // relative to the root
  int line;
  std::string target;
  bool quoted;
};

std::vector<Include> includesOf(const fs::path& path, const fs::path& root = kRoot) {
  static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(path);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::smatch m;
    if (std::regex_search(text, m, pattern))
      found.push_back({fs::relative(path, root).generic_string(), line, m[2].str(), m[1] == "\""});
  }
  return found;
}

std::vector<Include> productIncludes(const fs::path& root) {
  std::vector<Include> all;
  for (const auto& [folder, allowed] : kMayInclude) {
    const fs::path dir = root / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      for (auto& include : includesOf(entry.path(), root)) all.push_back(std::move(include));
    }
  }
  return all;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Qt Widgets' class headers all start with a Q and name a widget-side class;
// those the product might reach for are listed, plus the module header.
bool isWidgetsHeader(const std::string& target) {
  static const std::set<std::string> widgets{
      "QtWidgets", "QApplication", "QWidget", "QLabel", "QPushButton", "QFrame", "QSlider",
      "QAbstractSlider", "QToolButton", "QPlainTextEdit", "QStatusBar", "QMessageBox",
      "QTabWidget", "QStyle", "QStyleOption", "QMainWindow", "QMenu", "QMenuBar", "QDialog",
      "QGraphicsView", "QScrollArea", "QLayout", "QBoxLayout", "QGridLayout", "QTest"};
  const auto slash = target.rfind('/');
  return widgets.count(slash == std::string::npos ? target : target.substr(slash + 1)) > 0 ||
         target.rfind("QtWidgets/", 0) == 0;
}

// Every include that breaks the layers, as "file:line what".
std::vector<std::string> wrongArrows(const std::vector<Include>& includes) {
  std::vector<std::string> wrong;
  for (const auto& include : includes) {
    const std::string from = folderOf(include.file);
    const std::string where = include.file + ":" + std::to_string(include.line) + " ";
    if (include.quoted) {
      const std::string to = folderOf(include.target);
      if (include.target.find('/') == std::string::npos) {
        // A header beside the file (the generators in tools/ keep their own).
        if (from != "tools" && from != "bench" && from != "fuzz")
          wrong.push_back(where + "includes \"" + include.target + "\" without its folder");
        continue;
      }
      if (to == from) continue;
      const auto allowed = kMayInclude.find(from);
      if (!allowed->second.count(to))
        wrong.push_back(where + from + "/ may not include " + include.target);
    } else if (kNoWidgets.count(from) && isWidgetsHeader(include.target)) {
      wrong.push_back(where + from + "/ may not use Qt Widgets (<" + include.target + ">)");
    }
  }
  return wrong;
}

TEST(IncludeArrows, EveryProductIncludeFollowsTheLayers) {
  const auto includes = productIncludes(kRoot);
  ASSERT_GT(includes.size(), 100u) << "no product sources found under " << kRoot;
  const auto wrong = wrongArrows(includes);
  EXPECT_TRUE(wrong.empty()) << [&] {
    std::string all;
    for (const auto& w : wrong) all += w + "\n";
    return all;
  }();
}

TEST(IncludeArrows, PlaneGeometryUsesOnlyTheStandardLibrary) {
  std::vector<std::string> wrong;
  for (const char* ext : {".h", ".cpp"}) {
    const fs::path path = kRoot / (kPureFile + ext);
    ASSERT_TRUE(fs::exists(path)) << path;
    for (const auto& include : includesOf(path)) {
      const bool own = include.quoted && include.target == kPureFile + ".h";
      const bool standard = !include.quoted && include.target.find('.') == std::string::npos &&
                            include.target.front() != 'Q' && include.target.find('/') == std::string::npos;
      if (!own && !standard)
        wrong.push_back(include.file + ":" + std::to_string(include.line) + " " + include.target);
    }
  }
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// The check itself, on a small tree: an arrow up, an arrow sideways and a
// widget header in the drawing layer are reported; allowed arrows are not.
TEST(IncludeArrows, ReportsArrowsAgainstTheLayers) {
  const fs::path root = fs::temp_directory_path() / ("korvela-arrows-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const std::map<std::string, std::string> files{
      {"graph/canvas.h", "#include <QImage>\n#include \"geometry/helpers.h\"\n"},
      {"constructions/parabola.cpp", "#include \"graph/graph.h\"\n#include <QWidget>\n"},
      {"windows/gallery.cpp", "#include \"controls/sel_panel.h\"\n#include \"constructions/ellipse.h\"\n"},
      {"app/form1.cpp", "#include \"windows/about.h\"\n#include <QWidget>\n"},
  };
  for (const auto& [name, text] : files) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  }
  const auto wrong = wrongArrows(productIncludes(root));
  fs::remove_all(root);
  EXPECT_EQ(wrong, (std::vector<std::string>{
                       "constructions/parabola.cpp:2 constructions/ may not use Qt Widgets (<QWidget>)",
                       "graph/canvas.h:2 graph/ may not include geometry/helpers.h",
                       "windows/gallery.cpp:2 windows/ may not include constructions/ellipse.h",
                   }));
}

}  // namespace
