// GoogleTest entry for tests that need a QApplication (fonts, widgets).
// The platform is chosen by the environment (offscreen under CTest).
#include <QApplication>

#include <gtest/gtest.h>

#include "graph/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  graph::installFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
