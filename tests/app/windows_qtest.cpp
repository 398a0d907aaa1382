// The main window with the program's other windows: the gallery beside it
// on the page of the current construction, the modal about window, the way
// both bring the title card back, and the web link.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/program.h"
#include "app/track_bar.h"
#include "graph/graph.h"
#include "tests/support/recording_opener.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "windows/gallery.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace windows_qtest {

namespace {

// The top-level windows alive now that are gallery or about windows.
int galleryAndAboutWindows() {
  int count = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<windows::TForm2*>(top) != nullptr ||
        qobject_cast<windows::TAboutComponent*>(top) != nullptr)
      ++count;
  return count;
}

QWidget* topLevelNamed(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == name) return top;
  return nullptr;
}

// Counts the paint events a widget receives from its making on.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Delivers what the last action posted (repaints, queued calls, timer
// restarts), so that what it did not cause can be checked at once.
void handlePostedEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<app::Program> program;
  app::TForm1* form = nullptr;
  testing_support::RecordingOpener* opener = nullptr;
  std::vector<std::string> trace;

  void startTrace() {
    trace.clear();
    graph::SetTraceSink([this](std::string_view line) { trace.emplace_back(line); });
  }

  [[nodiscard]] long count(const std::string& line) const {
    return std::count(trace.begin(), trace.end(), line);
  }

  void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  void openGallery() {
    click(form->BitBtn1);
    QVERIFY(QTest::qWaitForWindowExposed(form->Form2));
  }

  // The title card comes back once, on the 10 ms timer, and the
  // construction shown stays the current one. (The timer's interval is
  // checked, not the time it took: a loaded machine may fire it late.)
  void expectTitleCard(std::int32_t kind) {
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->Timer1->interval(), 10);
    QSignalSpy fired(form->Timer1, &QTimer::timeout);
    QTRY_COMPARE(fired.count(), 1);
    QVERIFY(!form->Timer1->isActive());
    QCOMPARE(count("FillBar 100 230 430 340"), 1);
    QCOMPARE(form->session().kind(), kind);
    // Nothing starts it again.
    handlePostedEvents();
    QVERIFY(!form->Timer1->isActive());
    QCOMPARE(fired.count(), 1);
  }

  // The window's close box: the title card is not brought back.
  void expectNoTitleCard() {
    handlePostedEvents();
    QVERIFY(!form->Timer1->isActive());
    QCOMPARE(count("FillBar 100 230 430 340"), 0);
  }

 private slots:
  void init() {
    graph::ResetGraphState();
    auto recording = std::make_unique<testing_support::RecordingOpener>();
    opener = recording.get();
    program = app::startProgram(std::move(recording));
    form = program->form1.get();
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    QTRY_VERIFY(!form->Timer1->isActive());
  }

  void cleanup() {
    graph::SetTraceSink({});
    program.reset();
    form = nullptr;
  }

  // The start makes neither the gallery nor the about window (nor their
  // pictures); the first opening makes the one opened, and every later one
  // shows that same window.
  void eachWindowIsMadeOnItsFirstOpening_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("gallery") << "BitBtn1" << "Form2";
    QTest::newRow("about") << "SpeedButton1" << "AboutComponent";
  }

  void eachWindowIsMadeOnItsFirstOpening() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QCOMPARE(galleryAndAboutWindows(), 0);
    QVERIFY(form->Form2 == nullptr);
    QVERIFY(form->AboutComponent == nullptr);
    QVERIFY(!form->galleryVisible());
    // The page a gallery starts on, as before it was made on first use.
    QCOMPARE(form->galleryPage(), QStringLiteral("T13"));
    QVERIFY(!form->aboutVisible());

    auto* opening = form->findChild<QAbstractButton*>(button);
    QVERIFY(opening != nullptr);
    click(opening);
    QWidget* made = topLevelNamed(window);
    QVERIFY(made != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(made));
    QCOMPARE(made, window == QLatin1String("Form2") ? static_cast<QWidget*>(form->Form2)
                                                    : static_cast<QWidget*>(form->AboutComponent));
    QCOMPARE(galleryAndAboutWindows(), 1);
    // Closing the main window ends the program whatever else is open.
    QVERIFY(!made->testAttribute(Qt::WA_QuitOnClose));

    // One of the program's own windows: coming back from it binds the
    // drawing area again.
    QTRY_VERIFY(made->isActiveWindow());
    startTrace();
    QVERIFY(made->close());
    form->window()->activateWindow();
    QTRY_COMPARE(count("GraphInit"), 1);

    click(opening);
    QVERIFY(QTest::qWaitForWindowExposed(made));
    QCOMPARE(topLevelNamed(window), made);
    QCOMPARE(galleryAndAboutWindows(), 1);
  }

  void theGalleryOpensBesideOnThePageOfTheConstruction() {
    click(form->Button5);  // Ejerc.1, kind 3
    openGallery();
    QCOMPARE(form->Form2->GalleryKind, 3);
    QTRY_COMPARE(form->galleryPage(), QStringLiteral("t3"));
    // Not modal: the main window goes on working, and the gallery does not
    // follow it.
    click(form->Button8);
    QCOMPARE(form->session().kind(), 8);
    QVERIFY(form->Form2->isVisible());
    form->Form2->repaint();
    QCOMPARE(form->galleryPage(), QStringLiteral("t3"));
  }

  void beforeAnyChoiceTheLastSheetStaysOnShow() {
    click(form->BitBtn1);
    // The repaint that follows the opening.
    PaintCount painted(form->Form2);
    QTRY_VERIFY(painted.paints > 0);
    QCOMPARE(form->Form2->GalleryKind, 0);
    QCOMPARE(form->galleryPage(), QStringLiteral("T13"));
  }

  void afterTheTriangleTheGalleryOpensOnT13() {
    click(form->Button2);
    openGallery();
    QTRY_COMPARE(form->galleryPage(), QStringLiteral("t2"));
    click(form->Form2->BitBtn1);
    click(form->Button15);
    openGallery();
    QTRY_COMPARE(form->galleryPage(), QStringLiteral("T13"));
  }

  void aSecondPressStoresTheKindAndThePageFollowsAtTheNextRepaint() {
    click(form->Button5);
    openGallery();
    QTRY_COMPARE(form->galleryPage(), QStringLiteral("t3"));
    click(form->Button13);  // hipérbola focos, kind 12
    click(form->BitBtn1);
    QCOMPARE(form->Form2->GalleryKind, 12);
    handlePostedEvents();
    QCOMPARE(form->galleryPage(), QStringLiteral("t3"));
    form->Form2->update();
    QTRY_COMPARE(form->galleryPage(), QStringLiteral("T12"));
  }

  void volverBringsTheTitleCardBack() {
    click(form->Button5);
    const QString title = form->title();
    openGallery();
    startTrace();
    click(form->Form2->BitBtn1);
    QVERIFY(!form->Form2->isVisible());
    expectTitleCard(3);
    // The construction is drawn again by the next track-bar move.
    form->TrackBar1->setPosition(90);
    QCOMPARE(form->title(), title);
  }

  void theGallerysCloseBoxLeavesTheTitleCardOut() {
    click(form->Button5);
    openGallery();
    startTrace();
    QVERIFY(form->Form2->close());
    expectNoTitleCard();
  }

  void theAboutWindowIsModalWithoutALoopOfItsOwn() {
    click(form->Button2);
    click(form->SpeedButton1);
    // The test goes on while the window is open.
    QVERIFY(QTest::qWaitForWindowExposed(form->AboutComponent));
    QVERIFY(form->aboutVisible());
    QCOMPARE(QApplication::activeModalWidget(), form->AboutComponent);
    // The main window takes no input meanwhile.
    QTest::mouseClick(form->window()->windowHandle(), Qt::LeftButton, {},
                      form->Button5->mapTo(form->window(), form->Button5->rect().center()));
    QCOMPARE(form->session().kind(), 2);
  }

  // From the keyboard: the gallery's sheets with Ctrl+Tab and Ctrl+Shift+Tab,
  // Escape as "Volver"; the about window's Enter as "OK", Escape as its
  // close box.
  void theOtherWindowsFromTheKeyboard() {
    click(form->BitBtn1);
    QVERIFY(QTest::qWaitForWindowExposed(form->Form2));
    QTabWidget* sheets = form->Form2->PageControl1;
    const int first = sheets->currentIndex();
    QTest::keyClick(form->Form2, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(sheets->currentIndex(), (first + 1) % sheets->count());
    QTest::keyClick(form->Form2, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sheets->currentIndex(), first);
    QTest::keyClick(form->Form2, Qt::Key_Escape);
    QTRY_VERIFY(!form->galleryVisible());

    click(form->SpeedButton1);
    QVERIFY(QTest::qWaitForWindowExposed(form->AboutComponent));
    QTest::keyClick(form->AboutComponent, Qt::Key_Escape);
    QTRY_VERIFY(!form->aboutVisible());
    click(form->SpeedButton1);
    QVERIFY(QTest::qWaitForWindowExposed(form->AboutComponent));
    QTest::keyClick(form->AboutComponent, Qt::Key_Return);
    QTRY_VERIFY(!form->aboutVisible());
  }

  // Tab goes through the controls in the window's order and reaches the web
  // link last, where Enter opens the page.
  void tabReachesEveryControlAndTheLink() {
    form->Button1->setFocus();
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 30 && seen.last() != QLatin1String("Label5"); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    const QStringList order = {"Button1", "Button2",  "Button3",  "Button4", "Button5",
                               "Button6", "Button7",  "TrackBar1", "TrackBar2", "Button8",
                               "Button9", "Button10", "Memo1",    "BitBtn1", "Button13",
                               "Button14", "Button15", "Label5"};
    QStringList inOrder;
    for (const QString& name : seen)
      if (order.contains(name) && !inOrder.contains(name)) inOrder << name;
    QCOMPARE(inOrder, order);
    QTest::keyClick(form->Label5, Qt::Key_Return);
    QCOMPARE(opener->tries, QStringList{QStringLiteral("https://www.velmora.es/")});
  }

  void okBringsTheTitleCardBack() {
    click(form->Button6);  // Ejerc.2, kind 4
    click(form->SpeedButton1);
    QVERIFY(QTest::qWaitForWindowExposed(form->AboutComponent));
    startTrace();
    click(form->AboutComponent->BitBtn1);
    QVERIFY(!form->aboutVisible());
    expectTitleCard(4);
  }

  void theAboutCloseBoxLeavesTheTitleCardOut() {
    click(form->SpeedButton1);
    QVERIFY(QTest::qWaitForWindowExposed(form->AboutComponent));
    startTrace();
    QVERIFY(form->AboutComponent->close());
    expectNoTitleCard();
  }

  void theLinkShowsAHandOverTheWindowExactlyWhileThePointerIsOnIt() {
    QWindow* window = form->window()->windowHandle();
    const auto at = [this](QPoint p) { return form->mapTo(form->window(), p); };
    const QPoint onLink = at(form->Label5->geometry().center());
    QTest::mouseMove(window, at(QPoint(600, 20)));
    QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(window, onLink);
    QTRY_COMPARE(form->cursor().shape(), Qt::PointingHandCursor);
    // The label itself keeps the default: the window's cursor shows over it.
    QVERIFY(!form->Label5->testAttribute(Qt::WA_SetCursor));
    // Straight onto the explanation panel below it.
    QTest::mouseMove(window, form->Memo1->mapTo(form->window(), QPoint(40, 10)));
    QTRY_COMPARE(form->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(window, onLink);
    QTRY_COMPARE(form->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(window, at(QPoint(640, 30)));
    QTRY_COMPARE(form->cursor().shape(), Qt::ArrowCursor);
  }

  void theLinkOpensTheHomePage() {
    const QPoint onLink = form->Label5->mapTo(form->window(), form->Label5->rect().center());
    QTest::mouseMove(form->window()->windowHandle(), onLink);
    QTest::mouseClick(form->window()->windowHandle(), Qt::LeftButton, {}, onLink);
    QCOMPARE(opener->tries, QStringList{QStringLiteral("https://www.velmora.es/")});
    // A right press on the link opens nothing else.
    QTest::mouseClick(form->window()->windowHandle(), Qt::RightButton, {}, onLink);
    QCOMPARE(opener->tries.size(), 1);
  }

  void theLinkSaysSoOnceWhenNoBrowserIsFound() {
    opener->desktopWorks = false;
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    QCOMPARE(opener->tries, (QStringList{"https://www.velmora.es/", "x-www-browser", "firefox"}));
    QCOMPARE(opener->messages,
             QStringList{QString::fromUtf8("Lo siento, no se encontró tu navegador")});
  }
};

KORVELA_QTEST(WindowsTest)

}  // namespace windows_qtest

#include "windows_qtest.moc"
