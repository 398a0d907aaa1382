// Entry of a program of several Qt Test classes. With no arguments every
// class runs, one after the other; "CLASS [Qt Test arguments]" runs that class
// alone (for example "KeyboardTest -functions"). Exits with the number of
// failed test functions, at most 127.
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tests/support/qtest_registry.h"

namespace testing_support {

std::vector<QtTestClass>& QtTestClasses() {
  static std::vector<QtTestClass> classes;
  return classes;
}

}  // namespace testing_support

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // As QTEST_MAIN does: the same font sizes on every screen.
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  const auto& classes = testing_support::QtTestClasses();
  if (argc > 1 && argv[1][0] != '-') {
    const auto chosen = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
      return std::strcmp(c.name, argv[1]) == 0;
    });
    if (chosen == classes.end()) {
      std::fprintf(stderr, "No test class %s; the classes are:\n", argv[1]);
      for (const auto& c : classes) std::fprintf(stderr, "  %s\n", c.name);
      return 2;
    }
    argv[1] = argv[0];
    const auto object = chosen->make();
    return std::min(QTest::qExec(object.get(), argc - 1, argv + 1), 127);
  }
  // A class that names the program (to keep its settings) must not leave it
  // named for the next one, which would then read those settings.
  const QString organization = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  int failed = 0;
  for (const auto& c : classes) {
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    const auto object = c.make();
    failed += QTest::qExec(object.get(), argc, argv);
  }
  return std::min(failed, 127);
}
