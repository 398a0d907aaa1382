#include "windows/browser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace windows {

QUrl webAddress(WebPage page) {
  switch (page) {
    case WebPage::Home:
      return QUrl(QStringLiteral("https://www.velmora.es/"));
    case WebPage::Programs:
      return QUrl(QStringLiteral("https://www.velmora.es/programas/"));
  }
  return {};
}

QString browserNotFoundText() {
  return QCoreApplication::translate("browser", "Lo siento, no se encontró tu navegador");
}

bool DesktopWebOpener::openWithDesktop(const QUrl& address) {
  return QDesktopServices::openUrl(address);
}

bool DesktopWebOpener::startBrowser(const QString& program, const QString& address) {
  // An argument list, never a command line: the address reaches the
  // browser as one argument, whatever it contains.
  return QProcess::startDetached(program, {address});
}

void DesktopWebOpener::reportNoBrowser(QWidget* parent, const QString& message) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(), message,
                              QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("BrowserNotFound"));
  box->button(QMessageBox::Ok)->setObjectName(QStringLiteral("OK"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

OpenedBy openWebPage(WebOpener& opener, WebPage page, QWidget* parent) {
  const QUrl address = webAddress(page);
  // Fully encoded, an https address has no blanks and cannot start with a
  // dash that a browser would take for an option.
  const QString text = address.toString(QUrl::FullyEncoded);
  if (opener.openWithDesktop(address)) return OpenedBy::Desktop;
  if (opener.startBrowser(QString::fromLatin1(kNamedBrowsers[0]), text))
    return OpenedBy::FirstBrowser;
  if (opener.startBrowser(QString::fromLatin1(kNamedBrowsers[1]), text))
    return OpenedBy::SecondBrowser;
  opener.reportNoBrowser(parent, browserNotFoundText());
  return OpenedBy::Nobody;
}

}  // namespace windows
