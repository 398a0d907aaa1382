#pragma once
// A web opener that opens nothing: it records each try (the address given to
// the desktop, or the browser started by name) and each message to the user.

#include <QStringList>
#include <QUrl>

#include "windows/browser.h"

namespace testing_support {

class RecordingOpener : public windows::WebOpener {
 public:
  bool openWithDesktop(const QUrl& address) override {
    tries << address.toString();
    return desktopWorks;
  }
  bool startBrowser(const QString& program, const QString&) override {
    tries << program;
    return false;
  }
  void reportNoBrowser(QWidget* parent, const QString& message) override {
    messages << message;
    reportedOver = parent;
  }

  bool desktopWorks = true;
  QStringList tries;
  QStringList messages;
  QWidget* reportedOver = nullptr;
};

}  // namespace testing_support
