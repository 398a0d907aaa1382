// The gallery window on its own: its pages and pictures, the page that a
// repaint selects, and how "Volver" and the close box leave it.
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <climits>
#include <memory>

#include "graph/fonts.h"
#include "windows/gallery.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace gallery_qtest {

using windows::TForm2;

// Built anew for each test and data row, like the window itself. Two things drive the gallery
// here: GalleryKind, which a paint of the window turns into a page, and the tabs, which change the
// page until the next such paint.
class GalleryTest : public QObject {
  Q_OBJECT

 private:
  // Stands in the first place so that it is destroyed last: the gallery is built on raw pointers
  // to this window and to the timer.
  std::unique_ptr<QWidget> mainWindow;
  std::unique_ptr<QTimer> timer;
  std::unique_ptr<TForm2> gallery;

  void showGallery() {
    gallery->show();
    QVERIFY(QTest::qWaitForWindowExposed(gallery.get()));
  }

 private slots:
  void initTestCase() { graph::installFontSubstitutions(); }

  void init() {
    mainWindow = std::make_unique<QWidget>();
    // This window is not shown. Its position and size matter for the test that checks where the
    // gallery opens.
    mainWindow->setGeometry(100, 120, 874, 548);
    timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    gallery = std::make_unique<TForm2>(mainWindow.get(), timer.get());
  }

  void cleanup() {
    // The gallery goes before the two objects it was given pointers to.
    gallery.reset();
    timer.reset();
    mainWindow.reset();
  }

  void windowIsAsDesigned() {
    QCOMPARE(gallery->objectName(), QStringLiteral("Form2"));
    QCOMPARE(gallery->windowTitle(), QStringLiteral("Ejercicios de korvela"));
    QCOMPARE(gallery->size(), QSize(611, 422));
    QVERIFY(!gallery->isVisible());
    QCOMPARE(gallery->GalleryKind, 0);
    QCOMPARE(gallery->PageControl1->geometry(), QRect(8, 16, 585, 369));
    QStringList captions;
    for (int i = 0; i < gallery->PageControl1->count(); ++i)
      captions << gallery->PageControl1->tabText(i);
    // Case matters in this comparison: the first four captions have a small "t", the others a
    // capital one.
    QCOMPARE(captions, (QStringList{"t1", "t2", "t3", "t4", "T5", "T6", "T7", "T8", "T9", "T10",
                                    "T11", "T12", "T13"}));
    // All tabs in one row, without scrolling.
    const QTabBar* bar = gallery->PageControl1->tabBar();
    // Index 12 is the thirteenth and last tab. If its right edge lies inside the page control, so
    // do the others.
    QVERIFY(bar->tabRect(12).right() < gallery->PageControl1->width());
    // The last page is on show at first, because a GalleryKind of 0 chooses none.
    QCOMPARE(gallery->currentPageCaption(), QStringLiteral("T13"));
    QCOMPARE(gallery->BitBtn1->text(), QStringLiteral("Volver"));
    QCOMPARE(gallery->BitBtn1->geometry(), QRect(240, 392, 129, 25));
    QVERIFY(gallery->BitBtn1->icon().isNull());
    QCOMPARE(gallery->windowModality(), Qt::NonModal);
  }

  // Rows follow the order of the pages, not of the image numbers: Image9 is on page 6 and Image7
  // on page 8. Page 12 has two pictures. The control and its picture differ in size: Image1 is 425
  // by 193 for a picture of 431 by 186, so 6 columns are cut off at the right and 7 rows stay
  // empty below.
  void picturesSitOnTheirSheetsAtNaturalSize_data() {
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("picture");
    struct Row {
      int image, page;
      QRect geometry;
      QSize picture;
    };
    const Row rows[] = {
        {1, 0, {64, 16, 425, 193}, {431, 186}},    {2, 1, {152, 8, 257, 321}, {249, 317}},
        {3, 2, {88, 40, 361, 257}, {360, 252}},    {4, 3, {72, 24, 409, 305}, {411, 307}},
        {5, 4, {40, 0, 481, 345}, {478, 342}},     {6, 5, {96, 32, 369, 289}, {368, 270}},
        {9, 6, {88, -32, 417, 377}, {412, 387}},   {10, 7, {72, 0, 417, 337}, {404, 335}},
        {7, 8, {64, -4, 449, 345}, {440, 347}},    {8, 9, {96, 0, 369, 345}, {367, 342}},
        {12, 10, {96, 16, 385, 313}, {384, 312}},  {11, 11, {56, -4, 465, 345}, {463, 343}},
        {14, 12, {240, 72, 353, 233}, {350, 237}}, {13, 12, {-24, 56, 281, 185}, {300, 197}},
    };
    // The row's name equals the label's object name, so a failure names the control at fault.
    for (const Row& r : rows)
      QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(r.image)))
          << r.image << r.page << r.geometry << r.picture;
  }

  void picturesSitOnTheirSheetsAtNaturalSize() {
    QFETCH(int, image);
    QFETCH(int, page);
    QFETCH(QRect, geometry);
    QFETCH(QSize, picture);
    auto* label = gallery->findChild<QLabel*>(QStringLiteral("Image%1").arg(image));
    QVERIFY(label != nullptr);
    QVERIFY(label->pixmap().isNull());  // decoded only when the gallery first opens
    showGallery();
    QCOMPARE(label->parentWidget(), gallery->PageControl1->widget(page));
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->pixmap().size(), picture);
    // Scaling or centring would shift the pixels. Without them the picture starts at the label's
    // top left corner and is cut at its edges.
    QVERIFY(!label->hasScaledContents());
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }

  void thePictureShowsFromTheControlsCorner() {
    // The incentre lies over the circumcentre; a negative left hides its
    // first 24 columns.
    gallery->GalleryKind = 13;
    // Kind 13 selects the page with index 12 when the window paints, so the sheet examined below
    // is the one on show.
    showGallery();
    QWidget* sheet = gallery->PageControl1->widget(12);
    const QImage shown = sheet->grab().toImage();
    const QImage picture = gallery->Images[13]->pixmap().toImage();
    // The label sits at (-24, 56). Column 0 of the sheet is therefore column 24 of the picture,
    // and row 206 is row 150.
    QCOMPARE(shown.pixel(0, 56 + 150), picture.pixel(24, 150));
    // Column 250 is 274 in the picture. This point, (250, 156) on the sheet, also lies inside
    // Image14, so it shows that Image13 is painted on top.
    QCOMPARE(shown.pixel(250, 56 + 100), picture.pixel(274, 100));
    QVERIFY(gallery->Images[13]->geometry().intersects(gallery->Images[14]->geometry()));
    // Inside both labels: Image13 reaches from column -24 to 256 and Image14 begins at 240.
    // childAt() returns the topmost child, which must be the incentre's picture.
    const QPoint overlap(250, 100);
    QCOMPARE(sheet->childAt(overlap), gallery->Images[13]);
  }

  // The sizes are in pixels, not points, so they do not depend on the screen's resolution. The
  // "web" row is the one label whose name does not follow the StaticText pattern.
  void staticTextsKeepTheirFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << "StaticText1" << QRect(56, 224, 296, 20) << 13
                       << "Las tangentes a una circunferencia se construyen";
    QTest::newRow("2") << "StaticText2" << QRect(56, 248, 299, 20) << 13
                       << "trazando perpendiculares al radio por su extremo.";
    QTest::newRow("3") << "StaticText3" << QRect(240, 272, 278, 20) << 13
                       << "El centro de una circunferencia tangente a otra";
    QTest::newRow("4") << "StaticText4" << QRect(240, 296, 297, 20) << 13
                       << QString::fromUtf8("está a una distancia igual a la suma de los radios");
    QTest::newRow("web") << "Label3" << QRect(456, 0, 110, 13) << 8 << "www.velmora.es";
    QTest::newRow("5") << "StaticText5" << QRect(8, 40, 548, 17) << 11
                       << "Incentro= punto que equidista de los lados (circunferencia inscrita)";
    QTest::newRow("6")
        << "StaticText6" << QRect(8, 320, 556, 17) << 11
        << QString::fromUtf8(
               "Circuncentro= punto que equidista de los vértices(circ. circunscrita)");
  }

  void staticTextsKeepTheirFonts() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixels);
    QFETCH(QString, text);
    auto* label = gallery->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->font().pixelSize(), pixels);
  }

  // Kinds 1 to 13 stand for the pages with index 0 to 12. The rows take both ends, two values
  // between them and the nearest invalid ones, 0 and 14.
  void aRepaintSelectsThePageOfGalleryKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("page");
    // "t4" is on show before; an invalid kind leaves it.
    QTest::newRow("nothing chosen") << 0 << "t4";
    QTest::newRow("properties") << 1 << "t1";
    QTest::newRow("parabola") << 7 << "T7";
    QTest::newRow("hyperbola by foci") << 12 << "T12";
    QTest::newRow("triangle") << 13 << "T13";
    QTest::newRow("beyond the pages") << 14 << "t4";
    QTest::newRow("negative") << -1 << "t4";
    // Working out kind - 1 before checking the range would overflow for this value.
    QTest::newRow("lowest") << INT_MIN << "t4";
  }

  void aRepaintSelectsThePageOfGalleryKind() {
    QFETCH(int, kind);
    QFETCH(QString, page);
    showGallery();
    // A page other than the starting "T13", so that "left as it was" cannot be confused with "back
    // to the start".
    gallery->PageControl1->setCurrentIndex(3);
    gallery->GalleryKind = kind;
    // repaint() paints before it returns, so the page can be compared at once. It does nothing for
    // a hidden window, which is why the gallery is shown first.
    gallery->repaint();
    QCOMPARE(gallery->currentPageCaption(), page);
  }

  void aTabClickedShowsItsPageUntilTheWindowRepaints() {
    gallery->GalleryKind = 3;
    showGallery();
    // The first paint may come after the window is exposed, so the test waits for the page to be
    // chosen before it clicks.
    QTRY_COMPARE(gallery->currentPageCaption(), QStringLiteral("t3"));
    QTabBar* bar = gallery->PageControl1->tabBar();
    // Index 8 is the ninth tab, "T9".
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(8).center());
    QCOMPARE(gallery->currentPageCaption(), QStringLiteral("T9"));
    // The page change repaints the page control only: the window, left to
    // itself a while, still shows the clicked page.
    QVERIFY(testing_support::runEventLoopFor(30));
    QCOMPARE(gallery->currentPageCaption(), QStringLiteral("T9"));
    // Unlike repaint(), update() only asks for a paint, which comes with the event loop: hence the
    // waiting comparison. GalleryKind is still 3, so the click is undone.
    gallery->update();
    QTRY_COMPARE(gallery->currentPageCaption(), QStringLiteral("t3"));
  }

  void volverHidesTheGalleryAndRestartsTheTimer() {
    showGallery();
    // Opening the gallery must not start the timer, otherwise the check after the click would
    // prove nothing.
    QVERIFY(!timer->isActive());
    QTest::mouseClick(gallery->BitBtn1, Qt::LeftButton);
    QVERIFY(!gallery->isVisible());
    QVERIFY(timer->isActive());
  }

  void theCloseBoxHidesItWithoutTheTimer() {
    showGallery();
    // Closing must not delete the object: the test still owns it, shows it again below and leaves
    // its deletion to cleanup().
    QVERIFY(gallery->close());
    QVERIFY(!gallery->isVisible());
    QVERIFY(!timer->isActive());
    // Hidden, not gone: it opens again as it was.
    showGallery();
    QVERIFY(gallery->isVisible());
  }

  void opensCentredOverTheMainWindow() {
    showGallery();
    // For the geometry set in init() the centre is (536, 393), with halves rounded down: (100 +
    // 973) / 2 and (120 + 667) / 2.
    const QPoint centre = mainWindow->frameGeometry().center();
    const QPoint own = gallery->frameGeometry().center();
    // The distance adds both axes, so it allows one pixel on each, enough for the rounding of odd
    // and even sizes.
    QVERIFY2((own - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(own.x()).arg(own.y())));
  }
};

KORVELA_QTEST(GalleryTest)

}  // namespace gallery_qtest

#include "gallery_qtest.moc"
