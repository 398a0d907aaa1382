// The about window on its own: its texts and controls, the marble tiles,
// "OK" and Enter, the close box, and its web button.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <memory>

#include "graph/fonts.h"
#include "tests/support/recording_opener.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace about_qtest {

using windows::TAboutComponent;

namespace {


}  // namespace

// Qt Test calls init() before and cleanup() after every test slot and data row, so no test sees a
// window that another one has clicked or closed. The window works with the timer and the opener
// below, and the tests judge it by what it did to those two.
class AboutTest : public QObject {
  Q_OBJECT

 private:
  // Declared before the window, so that even without cleanup() the window would be destroyed first
  // and the timer it points to last.
  std::unique_ptr<QTimer> timer;
  // The window uses this very object, not a copy: a test can set desktopWorks after the window is
  // built and still change how the button behaves.
  testing_support::RecordingOpener opener;
  std::unique_ptr<TAboutComponent> about;

  // A failed QVERIFY returns from this helper, not from its caller: the failure is recorded and
  // the calling test goes on.
  void showAbout() {
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
  }

  // Null when no child has both this object name and type T. The callers use the result directly,
  // so the name and the type asked for must both match the control.
  template <typename T>
  T* child(const char* name) {
    return about->findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  // Runs once, ahead of the first init(), so the font substitutions are in place before any window
  // is built.
  void initTestCase() { graph::installFontSubstitutions(); }

  void init() {
    timer = std::make_unique<QTimer>();
    // Given an interval but not started: a later isActive() therefore shows that the window itself
    // started it.
    timer->setInterval(10);
    // Assigning a new opener drops the tries and messages of the previous test and puts
    // desktopWorks back to its default.
    opener = testing_support::RecordingOpener();
    about = std::make_unique<TAboutComponent>(timer.get(), opener);
  }

  void cleanup() {
    // The window goes first because it was given a raw pointer to the timer.
    about.reset();
    timer.reset();
  }

  void windowIsAsDesigned() {
    QCOMPARE(about->objectName(), QStringLiteral("AboutComponent"));
    QCOMPARE(about->windowTitle(), QString::fromUtf8("Información y ayuda"));
    QCOMPARE(about->size(), QSize(540, 489));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QVERIFY(about->font().bold());
    QCOMPARE(about->font().pixelSize(), 11);
    QVERIFY(!about->isVisible());
  }

  // geometry() counts from the parent widget, so a control that sits inside another one has small
  // coordinates here, not its place in the window.
  void controlsSitWhereTheWindowPlacesThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Back") << "Back" << QRect(400, 0, 128, 128);
    QTest::newRow("Bevel2") << "Bevel2" << QRect(8, 8, 529, 105);
    QTest::newRow("Panel1") << "Panel1" << QRect(16, 16, 113, 89);
    QTest::newRow("Image1") << "Image1" << QRect(5, 5, 98, 78);
    QTest::newRow("ProductName") << "ProductName" << QRect(144, 16, 326, 29);
    QTest::newRow("Copyright") << "Copyright" << QRect(144, 56, 186, 13);
    QTest::newRow("Shareware") << "Shareware" << QRect(144, 72, 153, 13);
    QTest::newRow("More") << "More" << QRect(360, 56, 138, 13);
    QTest::newRow("WebBrower") << "WebBrower" << QRect(320, 72, 209, 33);
    QTest::newRow("Memo") << "Memo" << QRect(48, 120, 441, 313);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(216, 440, 137, 41);
  }

  void controlsSitWhereTheWindowPlacesThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // Looked up as a plain QWidget, so one test body serves labels, buttons, panel and memo alike.
    auto* widget = about->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
  }

  void textsAreTheProgramsOwn() {
    QCOMPARE(child<QLabel>("ProductName")->text(), QStringLiteral("Ejercicios de KORVELA"));
    QCOMPARE(child<QLabel>("ProductName")->font().pixelSize(), 24);
    QCOMPARE(child<QLabel>("ProductName")->palette().color(QPalette::WindowText),
             QColor(0, 64, 128));
    QCOMPARE(child<QLabel>("Shareware")->text(), QStringLiteral("Este producto es Freeware"));
    QCOMPARE(child<QLabel>("More")->text(), QString::fromUtf8("Visita mi página Web en"));
    for (const char* teal : {"Copyright", "Shareware", "More"})
      QCOMPARE(child<QLabel>(teal)->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    QVERIFY(child<QLabel>("Copyright")->text().contains(QStringLiteral("2026")));
    QCOMPARE(about->WebBrower->text(), QStringLiteral("WWW.VELMORA.ES"));
    QCOMPARE(about->WebBrower->toolTip(), QStringLiteral("Load your web browser with my web site"));
    QCOMPARE(about->BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(about->BitBtn1->isDefault());
    QVERIFY(!about->BitBtn1->icon().isNull());
    // A null pixmap here, or a null icon above, would mean that the picture was not loaded.
    QVERIFY(!about->Image1->pixmap().isNull());
  }

  void theMemoHoldsItsTwentyFiveLines() {
    // Compared character by character: leading and trailing spaces count, one line is a single
    // space, and the three empty lines at the end belong to the twenty-five.
    const QStringList expected{
        " La mayor parte de los ejercicios de korvela tienen diversas soluciones",
        " dependiendo del enfoque utilizado:",
        "",
        QString::fromUtf8(" En algunos casos se utiliza simplemente la intersección de lugares "),
        QString::fromUtf8(" geométricos (distancia a una recta, arco con el valor del radio, etc)"),
        " ",
        QString::fromUtf8(
            " En otros se aplica la dilatación positiva o negativa de los elementos que"),
        " intervienen (incremento o decremento del radio de la circunferencia ",
        QString::fromUtf8(
            " dada, desplazamiento de la recta un valor igual al radio de la solución,etc)"),
        "",
        QString::fromUtf8(" La homotecia soluciona a veces el problema de la forma más rápida "),
        QString::fromUtf8(" considerando que dos circunferencias son siempre homotéticas."),
        "",
        QString::fromUtf8(
            " Por último, la polaridad, la potencia y la inversión ofrecen soluciones a "),
        QString::fromUtf8("los ejercicios más complejos de una forma a veces más simple."),
        "",
        " Este programa tiene como objetivo un acercamiento a estos temas con",
        " la ventaja de poder manipular los distintos elementos de una forma",
        QString::fromUtf8(" rápida y sin necesidad de construcciones geométricas previas."),
        "",
        QString::fromUtf8(
            " Ver los resultados del problema de forma inmediata al variar los parámetros"),
        QString::fromUtf8(
            " del ejercicio puede facilitar al alumno la comprensión de los ejercicios."),
        "",
        "",
        "",
    };
    // A text block is a paragraph, not a line on screen, so wrapping at another font width does
    // not change this list.
    QStringList shown;
    for (QTextBlock b = about->Memo->document()->begin(); b.isValid(); b = b.next())
      shown << b.text();
    QCOMPARE(shown, expected);
    QVERIFY(about->Memo->isReadOnly());
    QCOMPARE(about->Memo->palette().color(QPalette::Base), QColor(192, 220, 192));
  }

  void theMarbleIsTiledOverTheWindow() {
    showAbout();
    // Both images are brought to the same format, since the pixel values are compared as plain
    // numbers further down.
    const QImage shown = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage tile = about->Back->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(tile.size(), QSize(128, 128));
    // The label merely holds the tile. The window paints the marble itself, so the label must stay
    // hidden or it would count as a control over it.
    QVERIFY(!about->Back->isVisible());
    // Points that no control covers, in several tiles.
    for (const QPoint p : {QPoint(2, 2), QPoint(300, 116), QPoint(20, 300), QPoint(535, 486),
                           QPoint(140, 100), QPoint(500, 450)})
      QCOMPARE(shown.pixel(p), tile.pixel(p.x() % 128, p.y() % 128));
  }

  // The click is delivered before mouseClick() returns, so the results can be read at once without
  // waiting.
  void okClosesAndRestartsTheTimer() {
    showAbout();
    QTest::mouseClick(about->BitBtn1, Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QCOMPARE(about->result(), int(QDialog::Accepted));
    QVERIFY(timer->isActive());
  }

  void enterPressesOk() {
    showAbout();
    // Focus arrives some time after the window is exposed, hence the wait.
    QTRY_VERIFY(about->BitBtn1->hasFocus());
    // The key goes to the dialog, not to the button. QDialog answers Return by clicking its
    // default button, which is why BitBtn1 has to be the default.
    QTest::keyClick(about.get(), Qt::Key_Return);
    QVERIFY(!about->isVisible());
    QVERIFY(timer->isActive());
  }

  void theCloseBoxClosesWithoutTheTimer() {
    showAbout();
    // close() does not pass through the button, so the timer stays as init() left it: restarting
    // it belongs to "OK".
    QVERIFY(about->close());
    QVERIFY(!about->isVisible());
    QVERIFY(!timer->isActive());
  }

  void theWebButtonOpensTheProgramsPage() {
    showAbout();
    QTest::mouseClick(about->WebBrower, Qt::LeftButton);
    // One entry in the list means that the desktop took the address and no browser was tried by
    // name.
    QCOMPARE(opener.tries, QStringList{windows::webAddress(windows::WebPage::Programs).toString()});
    QVERIFY(opener.messages.isEmpty());
    QVERIFY(about->isVisible());
  }

  void theWebButtonSaysSoWhenNoBrowserIsFound() {
    // With the desktop failing, the click goes through all three tries: the desktop, then two
    // browsers.
    opener.desktopWorks = false;
    showAbout();
    QTest::mouseClick(about->WebBrower, Qt::LeftButton);
    QCOMPARE(opener.tries.size(), 3);
    QCOMPARE(opener.messages,
             QStringList{QString::fromUtf8("Lo siento, no se encontró tu navegador")});
    // The message must have the about window as its parent, since that window is application modal
    // and still open.
    QCOMPARE(opener.reportedOver, about.get());
  }
};

KORVELA_QTEST(AboutTest)

}  // namespace about_qtest

#include "about_qtest.moc"
