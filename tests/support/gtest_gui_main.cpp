// GoogleTest entry for tests that need fonts and images but no widget: a
// QGuiApplication only, so a test that links no widget proves it needs none.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "graph/fonts.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  graph::installFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
