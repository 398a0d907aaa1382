#pragma once
// Opening the maker's web pages in the user's browser. Each try either
// starts something that shows the page or fails, and a failure moves on to
// the next: the desktop's own handler for web addresses, then two browsers
// by name with the address as their argument, and at last a message.

#include <QString>
#include <QUrl>
#include <array>

class QWidget;

namespace windows {

// The two pages the program links to. Their addresses are fixed in
// browser.cpp and nowhere else: nothing the user types becomes part of an
// address or of a command.
enum class WebPage {
  Home,      // the maker's home page (the main window's link)
  Programs,  // the page on the maker's family of drawing programs (the about window)
};

[[nodiscard]] QUrl webAddress(WebPage page);

// The browsers started by name when the desktop cannot open the address.
inline constexpr std::array<const char*, 2> kNamedBrowsers{"x-www-browser", "firefox"};

// The text shown when nothing could open the page.
[[nodiscard]] QString browserNotFoundText();

// What the tries do. The program's own asks the desktop and starts
// processes; tests give one that records the tries instead.
class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // The desktop's handler for web addresses; true if it took the address.
  virtual bool openWithDesktop(const QUrl& address) = 0;
  // Starts `program` with the address as its only argument (no shell);
  // true if the program was started.
  virtual bool startBrowser(const QString& program, const QString& address) = 0;
  // Tells the user, over `parent`, that no browser was found.
  virtual void reportNoBrowser(QWidget* parent, const QString& message) = 0;
};

class DesktopWebOpener final : public WebOpener {
 public:
  bool openWithDesktop(const QUrl& address) override;
  bool startBrowser(const QString& program, const QString& address) override;
  // A message box with one OK button that does not block the caller.
  void reportNoBrowser(QWidget* parent, const QString& message) override;
};

// Which try showed the page.
enum class OpenedBy { Desktop, FirstBrowser, SecondBrowser, Nobody };

// Runs the tries in order and stops at the first that succeeds; when all
// fail, reports it once through the opener.
OpenedBy openWebPage(WebOpener& opener, WebPage page, QWidget* parent);

}  // namespace windows
