#pragma once
// Qt Test classes that share one test program: each file registers its class
// with KORVELA_QTEST, and the program's entry (qtest_main.cpp) runs them in
// turn under one QApplication.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

struct QtTestClass {
  const char* name;
  std::function<std::unique_ptr<QObject>()> make;
};

// In the order the files were compiled into the program.
std::vector<QtTestClass>& QtTestClasses();

template <class TestClass>
struct QtTestRegistration {
  explicit QtTestRegistration(const char* name) {
    QtTestClasses().push_back({name, [] { return std::make_unique<TestClass>(); }});
  }
};

}  // namespace testing_support

#define KORVELA_QTEST(TestClass)                                                       \
  [[maybe_unused]] const testing_support::QtTestRegistration<TestClass> registered##TestClass( \
      #TestClass);
