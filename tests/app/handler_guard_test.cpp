// Errors escaping a handler: reported once by the outermost handler; a nested
// handler's failure ends every handler around it.
#include "app/handler_guard.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace {

using app::HandlerGuard;

TEST(HandlerGuard, ReportsAnErrorOfTheOutermostHandlerAndCarriesOn) {
  QStringList reports;
  HandlerGuard guard([&](const QString& m) { reports << m; });
  guard.run([] { throw std::range_error("Invalid floating point operation"); });
  EXPECT_EQ(reports, QStringList{"Invalid floating point operation"});
  bool ran = false;
  // The same guard is used again: the error already reported must neither stop this body nor be
  // reported a second time, so the count stays at 1.
  guard.run([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(reports.size(), 1);
}

TEST(HandlerGuard, NestedFailureEndsTheOuterHandlerAtItsNextCheck) {
  QStringList reports;
  HandlerGuard guard([&](const QString& m) { reports << m; });
  QStringList steps;
  guard.run([&] {
    steps << "before";
    guard.run([&] {
      steps << "nested";
      throw std::runtime_error("boom");
    });
    EXPECT_TRUE(reports.isEmpty());  // not reported while the outer one runs
    // Still reached, because the nested run() returns normally after its body throws; only
    // checkNested() below cuts the outer body short, so "after" is never added.
    steps << "same statement";
    guard.checkNested();
    steps << "after";
  });
  EXPECT_EQ(steps, (QStringList{"before", "nested", "same statement"}));
  EXPECT_EQ(reports, QStringList{"boom"});
  // Leaving the outer body early must still unwind the depth.
  EXPECT_EQ(guard.depth(), 0);
}

TEST(HandlerGuard, NestedFailureIsReportedEvenWithoutACheck) {
  QStringList reports;
  HandlerGuard guard([&](const QString& m) { reports << m; });
  // The outer body ends normally here, so the held error has to come out as the outermost run()
  // finishes.
  guard.run([&] { guard.run([] { throw std::runtime_error("inner"); }); });
  EXPECT_EQ(reports, QStringList{"inner"});
  // An empty run would expose an error left pending by the previous one.
  guard.run([] {});
  EXPECT_EQ(reports.size(), 1);
}

}  // namespace
