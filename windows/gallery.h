#pragma once
// The gallery of solved exercises: one page per exercise with a picture of it
// solved by hand with ruler and compass. It opens, beside the main window, on
// the page of the construction shown there, and "Volver" brings the main
// window's title card back.

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace windows {

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 13;

  // `mainWindow`: the window the gallery is centred over when shown.
  // `introTimer`: the main window's one-shot timer that draws its title
  // card; "Volver" starts it again.
  TForm2(const QWidget* mainWindow, QTimer* introTimer);
  ~TForm2() override;

  // The exercise whose page the next repaint of the window shows: the
  // gallery sheet (1 to kPageCount) of the main window's lesson, numbered as
  // its ExerciseKind; 0 until the gallery is first opened.
  std::int32_t GalleryKind = 0;

  // "Volver": hides the gallery and restarts the title-card timer.
  void BitBtn1Click();

  [[nodiscard]] int currentPage() const;
  [[nodiscard]] QString currentPageCaption() const;
  // The caption a gallery shows when it is made (its last page).
  [[nodiscard]] static QString startPageCaption();

  // Controls, named as the window names them.
  QTabWidget* PageControl1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  std::array<QWidget*, kPageCount> TabSheets{};
  // Image1 … Image14 (index 0 unused).
  std::array<QLabel*, 15> Images{};
  // StaticText1 … StaticText6 (index 0 unused).
  std::array<QLabel*, 7> StaticTexts{};
  QLabel* Label3 = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A change of language: the texts again, in the new one.
  void changeEvent(QEvent* event) override;

 private:
  // The window's texts in the language in force (the sheets' captions are
  // numbers, the web address a name: they stay).
  void retranslateUi();
  // Selects the page of GalleryKind when it names one; otherwise the page
  // on show stays.
  void FormPaint();
  void buildPages();
  // Decodes the pictures into their controls; done when the gallery is
  // first shown, so that starting the program does not pay for them.
  void loadPictures();

  const QWidget* mainWindow_;
  QTimer* introTimer_;
  bool picturesLoaded_ = false;
};

}  // namespace windows
