#pragma once
// The about window: the program's name, logo and copyright line over a
// marble background, a short text on the ways tangency problems are solved,
// and a button that opens the maker's web page. It is modal for the user
// (the other windows take no input while it is open) but runs no event
// loop of its own.

#include <QDialog>
#include <QStringList>

#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace windows {

class WebOpener;

class TAboutComponent : public QDialog {
  Q_OBJECT
 public:
  // `introTimer`: the main window's one-shot timer that draws its title
  // card; "OK" starts it again. `opener`: how web pages are opened.
  TAboutComponent(QTimer* introTimer, WebOpener& opener);
  ~TAboutComponent() override;

  // The 25 lines of the text box, blanks included, in the language in
  // force, each translated on its own.
  [[nodiscard]] static QStringList memoText();
  // The box's text: the Spanish lines as they are, a translation's
  // paragraphs flowing for the box to wrap.
  [[nodiscard]] static QString memoShown();

  // "OK": closes the window, then restarts the title-card timer.
  void BitBtn1Click();
  // The web button: opens the maker's page on its drawing programs.
  void WebBrowerClick();

  // Controls, named as the window names them.
  QLabel* Back = nullptr;
  QFrame* Bevel2 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Shareware = nullptr;
  QLabel* More = nullptr;
  QPushButton* WebBrower = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  // FormPaint: the marble picture of Back as tiles over the whole window.
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A change of language: the texts again, in the new one.
  void changeEvent(QEvent* event) override;

 private:
  // The window's texts in the language in force.
  void retranslateUi();
  // The Spanish of the text box's lines ("" and " " for blank ones).
  [[nodiscard]] static std::vector<const char*> memoSources();

  QTimer* introTimer_;
  WebOpener* opener_;
};

}  // namespace windows
