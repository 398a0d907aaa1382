// The browser fallback: the desktop's handler first, then two browsers by
// name with the address as their only argument, then one message.
#include "windows/browser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <deque>

namespace {

// Records every try; each try succeeds or fails as told, in order.
class FakeOpener : public windows::WebOpener {
 public:
  // Takes its own copy of the list, because next() uses it up while the test's parameter is const.
  explicit FakeOpener(std::deque<bool> results) : results_(std::move(results)) {}

  bool openWithDesktop(const QUrl& address) override {
    // The word in front marks the desktop's try, so that one list can show the order of both kinds
    // of try.
    tries << QStringLiteral("desktop ") + address.toString();
    return next();
  }
  bool startBrowser(const QString& program, const QString& address) override {
    tries << program + QLatin1Char(' ') + address;
    // Kept apart from the program name, so a test can check exactly what the browser receives.
    arguments << address;
    return next();
  }
  void reportNoBrowser(QWidget* parent, const QString& message) override {
    messages << message;
    reportedOver = parent;
  }

  QStringList tries;
  QStringList arguments;
  QStringList messages;
  // Stays null until a message is reported, which lets a test tell "no message" from "message over
  // the parent".
  QWidget* reportedOver = nullptr;

 private:
  // Takes the results from the front: with {false, true} the first try fails, the second succeeds
  // and any later one fails. The check for an empty list must come first, as front() on an empty
  // deque is undefined.
  bool next() {
    if (results_.empty()) return false;
    const bool result = results_.front();
    results_.pop_front();
    return result;
  }
  std::deque<bool> results_;
};

const QString kHome = QStringLiteral("https://www.velmora.es/");

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// "tries" is how many openers should have been asked, counting the one that succeeds.
struct Case {
  const char* name;
  std::deque<bool> results;
  windows::OpenedBy openedBy;
  int tries;
};

class BrowserFallback : public testing::TestWithParam<Case> {};

TEST_P(BrowserFallback, TriesInOrderAndStopsAtTheFirstSuccess) {
  const Case& c = GetParam();
  FakeOpener opener(c.results);
  QWidget parent;
  EXPECT_EQ(windows::openWebPage(opener, windows::WebPage::Home, &parent), c.openedBy);
  // The full sequence, of which each case expects the beginning. "FirstBrowser" has 2 tries, so
  // mid(0, 2) keeps the desktop and x-www-browser, and a try of firefox would fail the comparison.
  const QStringList all{QStringLiteral("desktop ") + kHome,
                        QStringLiteral("x-www-browser ") + kHome,
                        QStringLiteral("firefox ") + kHome};
  EXPECT_EQ(opener.tries, all.mid(0, c.tries));
  const bool nobody = c.openedBy == windows::OpenedBy::Nobody;
  EXPECT_EQ(opener.messages,
            nobody ? QStringList{QStringLiteral("Lo siento, no se encontró tu navegador")}
                   : QStringList{});
  EXPECT_EQ(opener.reportedOver, nobody ? &parent : nullptr);
}

// One case for each place where the search can end. The last two both make 3 tries and differ in
// whether the third succeeds.
INSTANTIATE_TEST_SUITE_P(
    Tries, BrowserFallback,
    testing::Values(Case{"DesktopOpensIt", {true}, windows::OpenedBy::Desktop, 1},
                    Case{"FirstBrowser", {false, true}, windows::OpenedBy::FirstBrowser, 2},
                    Case{
                        "SecondBrowser", {false, false, true}, windows::OpenedBy::SecondBrowser, 3},
                    Case{"NothingOpensIt", {false, false, false}, windows::OpenedBy::Nobody, 3}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(WebAddresses, AreTheMakersHttpsPages) {
  const QUrl home = windows::webAddress(windows::WebPage::Home);
  const QUrl programs = windows::webAddress(windows::WebPage::Programs);
  EXPECT_EQ(home.toString(), kHome);
  for (const QUrl& address : {home, programs}) {
    EXPECT_TRUE(address.isValid());
    EXPECT_EQ(address.scheme(), QStringLiteral("https"));
    EXPECT_EQ(address.host(), QStringLiteral("www.velmora.es"));
  }
  EXPECT_NE(programs, home);
  // A path of one character would be just "/", the home page again.
  EXPECT_TRUE(programs.path().size() > 1);
}

// Every try fails, so both browsers are started and the same address is expected twice, in its
// fully encoded form.
TEST(WebAddresses, ReachTheBrowserAsOneArgument) {
  FakeOpener opener({false, false, false});
  windows::openWebPage(opener, windows::WebPage::Programs, nullptr);
  const QString address =
      windows::webAddress(windows::WebPage::Programs).toString(QUrl::FullyEncoded);
  EXPECT_EQ(opener.arguments, (QStringList{address, address}));
  // A program could take an argument with a leading dash for an option instead of an address.
  EXPECT_FALSE(address.startsWith(QLatin1Char('-')));
}

TEST(DesktopWebOpener, ReportsABrowserThatCannotBeStarted) {
  windows::DesktopWebOpener opener;
  // The path does not exist, so the real opener can be used without a browser appearing during the
  // tests.
  EXPECT_FALSE(opener.startBrowser(QStringLiteral("/nonexistent/korvela-test-browser"), kHome));
}

TEST(DesktopWebOpener, TellsTheUserWithoutBlocking) {
  windows::DesktopWebOpener opener;
  QWidget parent;
  parent.show();
  // If the box ran its own loop, this call would not return, as nobody is there to press the
  // button.
  opener.reportNoBrowser(&parent, QStringLiteral("Lo siento, no se encontró tu navegador"));
  // Still here: the box does not run a loop of its own.
  auto* box = parent.findChild<QMessageBox*>(QStringLiteral("BrowserNotFound"));
  // Stops the test here when the box is missing, before the pointer is used.
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), QStringLiteral("Lo siento, no se encontró tu navegador"));
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  // The box may delete itself once it is closed. QPointer then turns null, so the last check
  // accepts a deleted box as well as a hidden one.
  const QPointer<QMessageBox> guard(box);
  box->button(QMessageBox::Ok)->click();
  QApplication::processEvents();
  EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

}  // namespace
