// The title card after start, and the chooser that a right-button press in
// the drawing area opens: where it opens, what its rows run, and what
// leaving it without a choice brings back.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/main_window.h"
#include "app/form1.h"
#include "app/track_bar.h"
#include "constructions/conic_point.h"
#include "controls/sel_panel.h"
#include "graph/fonts.h"
#include "graph/graph.h"
#include "tests/support/qtest_registry.h"
#include "tests/support/bounded_wait.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace chooser_qtest {

using app::TForm1;
using controls::TSelPanel;

namespace {

// Palette colours as 0xRRGGBB.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kCyan = 0x00A8A8;
constexpr QRgb kLightGrey = 0xA8A8A8;
constexpr QRgb kDarkGrey = 0x545454;
constexpr QRgb kWhite = 0xFCFCFC;

// Window point of the middle of chooser row `entry` (counted from 1).
QPoint rowPoint(int entry) {
  return {300, 60 + (entry - 1) * 30 + 15};
}

}  // namespace

class ChooserTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  std::vector<std::string> trace;

  void startTrace() {
    trace.clear();
    graph::SetTraceSink([this](std::string_view line) { trace.emplace_back(line); });
  }

  QRgb areaPixel(int x, int y) const { return form->areaImage().pixel(x, y) & 0xFFFFFF; }
  QImage area() const { return form->areaImage().copy(0, 0, 553, 449); }
  QWindow* window() const { return form->windowHandle(); }

  void press(QPoint at, Qt::MouseButton button = Qt::RightButton) {
    QTest::mouseMove(window(), at);
    QTest::mousePress(window(), button, {}, at);
    QTest::mouseRelease(window(), button, {}, at);
  }

  TSelPanel* openChooser(QPoint at = {300, 200}) {
    press(at);
    return qobject_cast<TSelPanel*>(form->chooserPanel());
  }

  std::vector<TSelPanel*> shownPanels() const {
    std::vector<TSelPanel*> shown;
    for (TSelPanel* panel : form->findChildren<TSelPanel*>())
      if (panel->isVisible()) shown.push_back(panel);
    return shown;
  }

  // The title card's panel, box and edges on the drawing area.
  void expectTitleCard() {
    const struct {
      int x, y;
      QRgb colour;
    } points[] = {
        {200, 60, kWhite},      {80, 200, kWhite},     {81, 200, kWhite},  // raised edges
        {450, 200, kDarkGrey},  {200, 400, kDarkGrey}, {449, 200, kDarkGrey},
        {200, 200, kLightGrey}, {99, 300, kLightGrey}, {431, 300, kLightGrey},  // face
        {100, 230, kCyan},      {430, 340, kCyan},     {110, 335, kCyan},       // the box
        {79, 200, kBlack},      {500, 420, kBlack},                             // outside
    };
    for (const auto& p : points) {
      if (areaPixel(p.x, p.y) != p.colour)
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                             .arg(p.x)
                             .arg(p.y)
                             .arg(areaPixel(p.x, p.y), 6, 16, QLatin1Char('0'))
                             .arg(p.colour, 6, 16, QLatin1Char('0'))));
    }
  }

 private slots:
  void initTestCase() { graph::installFontSubstitutions(); }

  void init() {
    form = testing_support::startMainWindow();
    QVERIFY(form != nullptr);
    QTest::mouseMove(window(), QPoint(20, 520));
  }

  void cleanup() { testing_support::stopMainWindow(form); }

  // ---- The title card ------------------------------------------------------

  void titleCardFollowsTheStart() {
    expectTitleCard();
    // Light cyan, yellow and white texts, all from x = 120.
    QImage shown = area();
    const auto hasColourIn = [&](QRgb colour, QRect band) {
      for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
          if ((shown.pixel(x, y) & 0xFFFFFF) == colour) return true;
      return false;
    };
    QVERIFY(hasColourIn(0x54FCFC, QRect(120, 80, 300, 50)));
    QVERIFY(hasColourIn(0xFCFC54, QRect(120, 140, 300, 25)));
    QVERIFY(hasColourIn(kWhite, QRect(120, 250, 300, 20)));
    QVERIFY(!hasColourIn(0x54FCFC, QRect(82, 62, 37, 160)));
    QCOMPARE(form->session().kind(), 0);
  }

  void titleCardTextsAndTheStateLeftBehind() {
    startTrace();
    // As the gallery and the about window do when they close.
    form->Timer1->start();
    QTRY_VERIFY_WITH_TIMEOUT(!form->Timer1->isActive(), 30000);
    // Drawn once: the timer stays stopped for five of its ticks (a bounded
    // wait that load cannot fail, see runEventLoopFor).
    QVERIFY(testing_support::runEventLoopFor(5 * form->Timer1->interval()));
    QVERIFY(!form->Timer1->isActive());
    QCOMPARE(std::count(trace.begin(), trace.end(), "ClearScreen"), 1);
    QCOMPARE(trace.front(), "SetFillColor 1");
    QCOMPARE(trace[1], "ClearScreen");
    const auto box = std::find(trace.begin(), trace.end(), "FillBar 100 230 430 340");
    QVERIFY(box != trace.end());
    const std::vector<std::string> texts(box + 1, trace.end());
    const std::vector<std::string> expected{
        "SetFillPattern 1 0",
        "SetTextStyle 0 0 12",
        "SetBrushStyle 1",
        "SetDrawColor 11",
        R"(TextAt 120 80 " ______________________________ ")",
        R"(TextAt 120 100 " PROGRAMAS DE VELMORA ")",
        R"(TextAt 120 115 " ______________________________ ")",
        "SetDrawColor 14",
        R"(TextAt 120 140 "   Ejercicios de Korvela / cónicas ")",
        "SetDrawColor 12",
        R"(TextAt 120 180 "  ")",
        R"(TextAt 120 200 "  ")",
        "SetDrawColor 15",
        R"(TextAt 120 230 " ______________________________")",
        R"(TextAt 120 250 " Velmora © www.velmora.es ")",
        R"(TextAt 120 290 " PROGRAMAS DE VELMORA ")",
        R"(TextAt 120 310 " ______________________________ ")",
    };
    QCOMPARE(texts, expected);
    expectTitleCard();
    // What the next construction's labels and fills find.
    const graph::Canvas& canvas = form->session().canvas();
    QCOMPARE(canvas.fontName(), QStringLiteral("Default"));
    QCOMPARE(canvas.fontSize(), 12);
    QCOMPARE(canvas.brushStyle(), graph::BrushStyle::Clear);
    QCOMPARE(int{graph::CurrentColor()}, 15);
    QCOMPARE(graph::FillPattern(), std::uint16_t{1});
    QCOMPARE(graph::FillColor(), 0);
  }

  // A start slower than the timer: the card still follows the activation
  // that binds and blackens the drawing area, instead of vanishing under it.
  void titleCardWaitsForTheFirstActivation() {
    cleanup();
    graph::ResetGraphState();
    form = std::make_unique<TForm1>();
    // The timer fires before the window is shown, and starts itself again.
    QSignalSpy ticks(form->Timer1, &QTimer::timeout);
    QVERIFY(ticks.wait(30000));
    QVERIFY(form->Timer1->isActive());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!form->Timer1->isActive(), 30000);
    expectTitleCard();
  }

  // ---- Opening ---------------------------------------------------------------

  void opensOnlyOnARightPressOnTheWindowOrTheDrawingArea_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("drawing area, right") << QPoint(300, 200) << Qt::RightButton << true;
    QTest::newRow("drawing area corner, right") << QPoint(679, 487) << Qt::RightButton << true;
    QTest::newRow("drawing area, left") << QPoint(300, 200) << Qt::LeftButton << false;
    QTest::newRow("drawing area, middle") << QPoint(300, 200) << Qt::MiddleButton << false;
    QTest::newRow("bare window, right") << QPoint(400, 521) << Qt::RightButton << true;
    QTest::newRow("bare window, left") << QPoint(400, 521) << Qt::LeftButton << false;
    QTest::newRow("title label, right") << QPoint(250, 20) << Qt::RightButton << false;
    QTest::newRow("green background, right") << QPoint(110, 500) << Qt::RightButton << false;
    QTest::newRow("right column, right") << QPoint(700, 470) << Qt::RightButton << false;
  }

  void opensOnlyOnARightPressOnTheWindowOrTheDrawingArea() {
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    press(at, button);
    QCOMPARE(shownPanels().size(), opens ? std::size_t{1} : std::size_t{0});
  }

  void opensAtItsPlaceWithTheTwelveConstructions() {
    TSelPanel* panel = openChooser({600, 450});
    QVERIFY(panel != nullptr);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->parentWidget(), form.get());
    QTRY_COMPARE(panel->geometry(), QRect(200, 60, 280, 360));
    QCOMPARE(panel->ItemCount(), 12);
    QCOMPARE(panel->StringListValues().first(), QStringLiteral("   teoremas "));
    QCOMPARE(panel->StringListValues()[8], QStringLiteral("   Elipse (focos y diámetro M)"));
    QCOMPARE(panel->StringListValues()[10], QStringLiteral("   Hipérbola (focos y diámetro)"));
    QCOMPARE(panel->StringListValues().last(), QStringLiteral("   Hipérbola (por tangentes) "));
    QCOMPARE(panel->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(panel->font().pointSize(), 11);
    QVERIFY(panel->font().bold());
    QVERIFY(panel->XP());
    QVERIFY(!panel->Activa());
    QCOMPARE(panel->IcoBMP().size(), QSize(276, 24));
    QCOMPARE(panel->Bitmap().size(), QSize(300, 400));
    QCOMPARE(form->Image1->pixmap().size(), QSize(276, 24));
    QCOMPARE(form->Image3->pixmap().size(), QSize(300, 400));
    // On screen: the grey frame, the gradient's rows, and a white corner of
    // an icon cell that lets the gradient through.
    const QImage shown = form->grab().toImage();
    const QImage gradient = form->Image3->pixmap().toImage();
    const auto onScreen = [&](int x, int y) { return shown.pixel(200 + x, 60 + y) & 0xFFFFFF; };
    const auto background = [&](int x, int y) { return gradient.pixel(x, y) & 0xFFFFFF; };
    QCOMPARE(onScreen(0, 100), 0x808080u);
    QCOMPARE(onScreen(279, 300), 0x808080u);
    QCOMPARE(onScreen(150, 1), 0xBBE3DEu);
    QCOMPARE(onScreen(150, 358), background(150, 358));
    QCOMPARE(onScreen(2, 60), background(2, 60));
    QCOMPARE(background(0, 399), 0xE6F6F4u);
    QCOMPARE(form->chooserPanel(), panel);
  }

  void keepsInsideASmallerWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("as designed") << QSize(874, 548) << QPoint(200, 60);
    QTest::newRow("narrower") << QSize(400, 548) << QPoint(120, 60);
    QTest::newRow("lower") << QSize(874, 400) << QPoint(200, 40);
    QTest::newRow("smaller than the list") << QSize(250, 300) << QPoint(0, 0);
  }

  void keepsInsideASmallerWindow() {
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    form->resize(size);
    QTRY_COMPARE(form->size(), size);
    TSelPanel* panel = openChooser({200, 200});
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->pos(), at);
  }

  // ---- Choosing ----------------------------------------------------------------

  // A row does exactly what its button does: the same drawing-layer calls
  // after the list's own clear, the same kind, ranges, picture and title.
  void aRowRunsItsButton_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("trackBar1Max");
    QTest::addColumn<int>("trackBar2Max");
    QTest::newRow("1 properties") << 1 << "Button1" << 1 << 16 << 100;
    QTest::newRow("8 parabola by tangents") << 8 << "Button9" << 9 << 150 << 100;
    QTest::newRow("9 ellipse from its foci") << 9 << "Button8" << 8 << 180 << 80;
    QTest::newRow("11 hyperbola from its foci") << 11 << "Button13" << 12 << 150 << 100;
    QTest::newRow("12 hyperbola by tangents") << 12 << "Button14" << 11 << 150 << 100;
  }

  void aRowRunsItsButton() {
    QFETCH(int, entry);
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(int, trackBar1Max);
    QFETCH(int, trackBar2Max);
    const QPointer<TSelPanel> panel = openChooser();
    QVERIFY(!panel.isNull());
    QTest::mouseMove(window(), rowPoint(entry));
    startTrace();
    press(rowPoint(entry), Qt::LeftButton);
    // Closed at once, destroyed once its own handling is over.
    QVERIFY(panel.isNull() || panel->isHidden());
    QVERIFY(form->chooserPanel() == nullptr);
    QCOMPARE(form->session().kind(), kind);
    QCOMPARE(form->TrackBar1->Max(), trackBar1Max);
    QCOMPARE(form->TrackBar2->Max(), trackBar2Max);
    QCOMPARE(form->Label2->text(), QString::number(entry));
    QTRY_VERIFY(panel.isNull());
    QVERIFY(shownPanels().empty());
    const std::vector<std::string> chosenTrace = trace;
    const QImage chosen = area();
    const QString title = form->title();

    // The same button on a window just started.
    cleanup();
    init();
    startTrace();
    QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    std::vector<std::string> expected{"SetFillColor 0", "ClearScreen"};
    expected.insert(expected.end(), trace.begin(), trace.end());
    QCOMPARE(chosenTrace, expected);
    QCOMPARE(area(), chosen);
    QCOMPARE(form->title(), title);
  }

  void leavingWithoutAChoiceBringsBackTheCard() {
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QCOMPARE(form->session().kind(), 3);
    const QPointer<TSelPanel> panel = openChooser();
    QTest::mouseMove(window(), QPoint(300, 150));
    QVERIFY(panel->isVisible());
    startTrace();
    QTest::mouseMove(window(), QPoint(600, 150));
    QVERIFY(panel.isNull() || panel->isHidden());
    QCOMPARE(form->title(), QString());
    QCOMPARE(form->Label2->text(), QStringLiteral("0"));
    QCOMPARE(form->session().kind(), 3);
    QCOMPARE(trace[0], "SetFillColor 0");
    QCOMPARE(trace[1], "ClearScreen");
    expectTitleCard();
    QTRY_VERIFY(panel.isNull());

    // The next track-bar move draws the construction that was shown.
    const QImage card = area();
    form->TrackBar1->setPosition(60);
    QVERIFY(!form->title().isEmpty());
    QVERIFY(area() != card);
  }

  void aSecondListOpensOverTheFirst() {
    // Opened from outside the list's place: the mouse never enters the first.
    const QPointer<TSelPanel> first = openChooser({600, 300});
    const QPointer<TSelPanel> second = openChooser({620, 320});
    QVERIFY(first && second && first != second);
    QCOMPARE(second->geometry(), first->geometry());
    QCOMPARE(form->childAt(300, 200), second.data());
    QCOMPARE(shownPanels().size(), std::size_t{2});

    // Leaving the top one closes it alone.
    QTest::mouseMove(window(), QPoint(300, 150));
    QTest::mouseMove(window(), QPoint(600, 150));
    QTRY_VERIFY(second.isNull());
    QVERIFY(first->isVisible());
    QCOMPARE(form->childAt(300, 200), first.data());

    // The one below is in use again.
    QTest::mouseMove(window(), rowPoint(2));
    press(rowPoint(2), Qt::LeftButton);
    QCOMPARE(form->session().kind(), 2);
    QTRY_VERIFY(first.isNull());
  }
};

KORVELA_QTEST(ChooserTest)

}  // namespace chooser_qtest

#include "chooser_qtest.moc"
