// The main window: its controls, the activation binding, the dispatch of the
// buttons and the track bars, and the drawing area keeping its picture.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

#include "tests/support/main_window.h"
#include "app/form1.h"
#include "app/paint_box.h"
#include "app/track_bar.h"
#include "graph/fonts.h"
#include "graph/graph.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace form1_qtest {

using app::TForm1;

// Drives the real main window through its widgets and checks the result three ways: control state,
// the pixels of the drawing area, and a text trace of the drawing calls. A test brings the window
// to a starting state, may fill the area with a marker colour, starts the trace, and then clicks a
// button or moves a track bar. The order matters: whatever is moved or clicked before the trace
// starts stays out of the compared lines. Pixel checks show what was wiped or kept, while trace
// checks show how many clears and drawings ran and in what order.
class Form1Test : public QObject {
  Q_OBJECT

 private:
  // Set up by init before each test function and each data row, so track bar limits lowered in one
  // test do not reach the next.
  std::unique_ptr<TForm1> form;
  std::vector<std::string> trace;

  // Empties the old lines before setting the sink, so the trace holds only calls made from here
  // on. The sink gets a view of the line, so the text is copied into a string of its own.
  void startTrace() {
    trace.clear();
    graph::SetTraceSink([this](std::string_view line) { trace.emplace_back(line); });
  }

  // 553 by 449 is the size the geometry table gives PaintBox1. The copy is an image of its own, so
  // a later redraw does not change a picture already taken.
  QImage area() const { return form->areaImage().copy(0, 0, 553, 449); }

  // The mask drops the alpha byte, so black counts whatever its alpha.
  static bool allBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
  }

  // Marks the whole area in a colour no construction uses, as if something
  // had been drawn there.
  static constexpr QRgb kMarker = 0xFF123456;
  // Writes straight into the canvas's image, so a later black area or missing marker must come
  // from the code under test.
  void scribble() { form->session().canvas().raster().image().fill(kMarker); }

  // Looks through the whole image, not only the part area() cuts out, and compares the alpha byte
  // too, which the marker sets to FF.
  bool anyMarkerLeft() const {
    const QImage& image = form->areaImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == kMarker) return true;
    return false;
  }

  // Finds the button by its object name, not its label. When there is none, QVERIFY2 marks the
  // test failed and returns from this helper only, not from the calling test.
  void click(const char* name) {
    auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The trace lines up to the first drawing call after the clears.
  std::vector<std::string> clears() const {
    // A trace of SetFillColor 7, ClearScreen, SetDrawColor 12 gives two lines. Four lines
    // therefore mean two clears with nothing drawn between them; a clear after the first drawing
    // call is not counted.
    std::vector<std::string> out;
    for (const auto& line : trace) {
      if (line != "SetFillColor 7" && line != "ClearScreen") break;
      out.push_back(line);
    }
    return out;
  }

 private slots:
  // Runs once, before the first init, so the substitutions are in place before a window is made.
  void initTestCase() { graph::installFontSubstitutions(); }

  void init() {
    form = testing_support::startMainWindow();
    QVERIFY(form != nullptr);
  }

  void cleanup() { testing_support::stopMainWindow(form); }

  // geometry() is in the parent widget's coordinates, so the numbers here hold only while a
  // control keeps its parent.
  void controlsSitWhereTheWindowPlacesThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
    QTest::newRow("PaintBox1") << "PaintBox1" << QRect(128, 40, 553, 449) << true;
    QTest::newRow("Label1") << "Label1" << QRect(192, 0, 148, 40) << true;
    QTest::newRow("Label2") << "Label2" << QRect(648, 8, 32, 13) << false;
    QTest::newRow("Shape3") << "Shape3" << QRect(-6, 0, 879, 521) << true;
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(6, 48, 90, 26) << true;
    QTest::newRow("Panel1") << "Panel1" << QRect(696, 40, 177, 481) << true;
    QTest::newRow("Memo1") << "Memo1" << QRect(4, 5, 167, 393) << true;
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(16, 408, 145, 25) << true;
    QTest::newRow("Button1") << "Button1" << QRect(6, 80, 90, 24) << true;
    QTest::newRow("Button5") << "Button5" << QRect(6, 128, 90, 24) << true;
    QTest::newRow("Button3") << "Button3" << QRect(6, 200, 90, 24) << true;
    QTest::newRow("Button8") << "Button8" << QRect(6, 272, 90, 24) << true;
    QTest::newRow("Button10") << "Button10" << QRect(6, 296, 90, 24) << true;
    QTest::newRow("Button13") << "Button13" << QRect(8, 320, 89, 24) << true;
    QTest::newRow("Button14") << "Button14" << QRect(8, 344, 89, 24) << true;
    QTest::newRow("Button15") << "Button15" << QRect(8, 380, 89, 24) << true;
    QTest::newRow("Button16") << "Button16" << QRect(8, 372, 89, 4) << true;
    QTest::newRow("Button11") << "Button11" << QRect(720, 0, 73, 17) << false;
    QTest::newRow("TrackBar1") << "TrackBar1" << QRect(120, 496, 561, 25) << true;
    QTest::newRow("TrackBar2") << "TrackBar2" << QRect(96, 40, 25, 449) << true;
    QTest::newRow("AStatusLine") << "AStatusLine" << QRect(0, 523, 874, 25) << true;
    // The same rectangle as PaintBox1: the panel would cover the drawing area, so it has to start
    // hidden.
    QTest::newRow("Panel2") << "Panel2" << QRect(128, 40, 553, 449) << false;
  }

  void controlsSitWhereTheWindowPlacesThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
    // isVisible() is true only when the ancestors are shown as well, so the rows marked true need
    // the window to be on screen.
    QCOMPARE(widget->isVisible(), visible);
  }

  void windowStartsAsDesigned() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Korvela"));
    QCOMPARE(form->size(), QSize(874, 548));
    QCOMPARE(form->title(), QStringLiteral("Korvela"));
    QCOMPARE(form->memoLines(), QStringList{"Korvela."});
    QCOMPARE(form->TrackBar1->Max(), 150);
    QCOMPARE(form->TrackBar1->Position(), 4);
    QCOMPARE(form->TrackBar2->Max(), 100);
    QCOMPARE(form->TrackBar2->Position(), 100);
    // Kind 0 stands for no construction chosen yet; the track bar test before any choice relies on
    // it.
    QCOMPARE(form->session().kind(), 0);
    // TrackBar2 has position 0 at the top.
    QVERIFY(form->TrackBar2->invertedAppearance());
    QCOMPARE(form->Button7->text(), QString::fromUtf8("parábola foco-dir"));
    QCOMPARE(form->Button15->text(), QString::fromUtf8("Triángulo"));
    // Stacking: the triangle panel lies over the drawing area.
    QVERIFY(form->childAt(300, 200) == form->PaintBox1);
    // Tab order starts at the first button and passes both track bars.
    QCOMPARE(form->Button7->nextInFocusChain(), form->TrackBar1);
    QCOMPARE(form->TrackBar1->nextInFocusChain(), form->TrackBar2);
    QCOMPARE(form->TrackBar2->nextInFocusChain(), form->Button8);
  }

  // The question mark of the about button is the bundled picture's left
  // cell; disabled, the button shows its right cell.
  void aboutButtonShowsTheQuestionMarkPicture() {
    const QImage strip =
        QImage(QStringLiteral(":/about/question.png")).convertToFormat(QImage::Format_ARGB32);
    // Two cells of 18 by 18 side by side, which is why the copies below start at x 0 and x 18.
    QCOMPARE(strip.size(), QSize(36, 18));
    const QIcon icon = form->SpeedButton1->icon();
    QCOMPARE(form->SpeedButton1->iconSize(), QSize(18, 18));
    const auto cell = [&](QIcon::Mode mode) {
      // The ratio 1.0 asks for 18 by 18 device pixels whatever the screen's scaling. Both sides
      // are brought to ARGB32 so that the images are compared in one format.
      return icon.pixmap(QSize(18, 18), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Through a pixmap as the icon's cells go: its premultiplied alpha
    // rounds a half-transparent edge's colour by one on some processors.
    const auto asPixmap = [](const QImage& image) {
      return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    QCOMPARE(cell(QIcon::Normal), asPixmap(strip.copy(0, 0, 18, 18)));
    QCOMPARE(cell(QIcon::Disabled), asPixmap(strip.copy(18, 0, 18, 18)));
  }

  void activationBindsTheLayerAndBlackensTheArea() {
    QCOMPARE(graph::GraphCanvas(), &form->session().canvas());
    scribble();
    // Sets a pattern and colour other than the 1 and 0 expected below, so the checks pass only if
    // activation resets them.
    graph::SetFillPattern(4, 12);
    form->FormActivate();
    QVERIFY(allBlack(area()));
    QCOMPARE(graph::FillPattern(), std::uint16_t{1});
    QCOMPARE(graph::FillColor(), 0);
  }

  // The position goes from 4 to 9, a real change, so the change handler runs. Comparing the entire
  // trace, not just its start, proves that nothing is drawn after the clear.
  void trackBarBeforeAnyChoiceBlackensAndDrawsNothing() {
    scribble();
    startTrace();
    form->TrackBar1->setPosition(9);
    QCOMPARE(trace, (std::vector<std::string>{"SetFillColor 7", "ClearScreen"}));
    QVERIFY(allBlack(area()));
  }

  void triangleKindDrawsNothingOnTrackBarMoves() {
    // Chooses the lesson through the session instead of its button, so the track bar handler is
    // tested alone.
    form->session().choose(*constructions::LessonByKind(constructions::kTriangleKind));
    scribble();
    startTrace();
    form->TrackBar2->setPosition(30);
    QCOMPARE(trace, (std::vector<std::string>{"SetFillColor 7", "ClearScreen"}));
    QVERIFY(allBlack(area()));
  }

  void propertiesDrawsItsFigureAndTexts() {
    // Moved before the trace starts, as the move causes a clear of its own that would be counted
    // with the button's.
    form->TrackBar2->setPosition(60);
    startTrace();
    click("Button1");
    QCOMPARE(form->session().kind(), 1);
    QCOMPARE(form->TrackBar1->Max(), 16);
    QCOMPARE(form->TrackBar1->Position(), 4);
    // Position 4 is within 0..16: one clear only, by the button itself.
    QCOMPARE(clears(), (std::vector<std::string>{"SetFillColor 7", "ClearScreen"}));
    QCOMPARE(form->title(), QStringLiteral("   Propiedades  "));
    QCOMPARE(form->memoLines().size(), 12);
    // The two radii add up to 250: here 60 and 190, and with TrackBar2 at 100 they are 100 and
    // 150.
    QCOMPARE(form->status(), QStringLiteral(" radio circ1: 60 -  radio circ2: : 190"));
    // The first circle, finally green, crosses the area at (210, 200).
    QCOMPARE(area().pixel(209, 200) & 0xFFFFFF, 0x00A800u);
  }

  void trackBarRedrawsPropertiesThroughTheWholeButtonHandler() {
    click("Button1");
    startTrace();
    form->TrackBar1->setPosition(7);
    // One pair comes from the change handler and one from the button's handler that it calls;
    // nothing is drawn between them.
    QCOMPARE(clears(), (std::vector<std::string>{"SetFillColor 7", "ClearScreen", "SetFillColor 7",
                                                 "ClearScreen"}));
    QVERIFY(std::find(trace.begin(), trace.end(), "TextAt 155 185 \"O1\"") != trace.end());
  }

  // A redraw that writes the same explanation again leaves the text box as
  // writing it anew does (no selection, the caret where a fresh text puts it,
  // the last line in view), even after the student scrolled and selected.
  void sameExplanationAgainLeavesTheBoxAsAFreshOne() {
    form->Memo1->resize(form->Memo1->width(), 120);  // taller text than box
    click("Button8");
    QScrollBar* bar = form->Memo1->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const int freshCaret = form->Memo1->textCursor().position();
    const int freshScroll = bar->value();
    // The caret, scroll position and lines right after the first writing are the reference for the
    // redraws below.
    const QStringList freshLines = form->memoLines();

    // Disturbs both selection and scrolling, then moves the bar by one step to force a redraw with
    // the same explanation.
    form->Memo1->selectAll();
    bar->setValue(0);
    form->TrackBar1->setPosition(form->TrackBar1->Position() + 1);
    QCOMPARE(form->memoLines(), freshLines);
    QVERIFY(!form->Memo1->textCursor().hasSelection());
    QCOMPARE(form->Memo1->textCursor().position(), freshCaret);
    QCOMPARE(bar->value(), freshScroll);
    QCOMPARE(freshScroll, bar->maximum());

    // A caret moved without a selection goes back too.
    form->Memo1->moveCursor(QTextCursor::End);
    // Makes sure the caret really moved; otherwise finding it back at its fresh place would prove
    // nothing.
    QVERIFY(form->Memo1->textCursor().position() != freshCaret);
    form->TrackBar1->setPosition(form->TrackBar1->Position() - 1);
    QCOMPARE(form->Memo1->textCursor().position(), freshCaret);
    QCOMPARE(bar->value(), bar->maximum());
  }

  // Button1 lowers the maximum to 16 while the position is 100. The position drops to 16, and that
  // change runs the handler while the previous kind is still the chosen one.
  void propertiesFromAHighPositionRedrawsThePreviousConstructionFirst() {
    click("Button5");  // Ejerc.1 moves the position to 100
    QCOMPARE(form->session().kind(), 3);
    QCOMPARE(form->TrackBar1->Position(), 100);
    startTrace();
    click("Button1");
    // The change handler clears and draws the previous construction at 16,
    // then the button clears for its own figure.
    std::vector<std::size_t> clearsAt;
    // clears() stops at the first drawing call, so the places of the clears are gathered from the
    // whole trace.
    for (std::size_t i = 0; i < trace.size(); ++i)
      if (trace[i] == "ClearScreen") clearsAt.push_back(i);
    QCOMPARE(clearsAt.size(), std::size_t{2});
    QCOMPARE(trace.front(), std::string("SetFillColor 7"));
    // Two clears in a row would lie 2 lines apart, with only SetFillColor 7 between them. A gap
    // above 10 shows that a construction was drawn in between.
    QVERIFY(clearsAt[1] - clearsAt[0] > 10);
    QCOMPARE(trace.at(clearsAt[1] - 1), std::string("SetFillColor 7"));
    QCOMPARE(trace.at(clearsAt[1] + 1), std::string("SetDrawColor 12"));
    QCOMPARE(form->TrackBar1->Position(), 16);
    QCOMPARE(form->TrackBar1->Max(), 16);
    QCOMPARE(form->session().kind(), 1);
    QCOMPARE(form->status(), QStringLiteral(" radio circ1: 100 -  radio circ2: : 150"));
  }

  // The button moves the position from 4 to 100, which sets off the change handler within the
  // click. Both clears come before any drawing, unlike in the test above, where the old
  // construction is drawn between them.
  void exercise1FromPosition4IsDrawnByTheChangeHandlerAndThenByTheButton() {
    startTrace();
    click("Button5");
    const std::vector<std::string> fourClears{"SetFillColor 7", "ClearScreen", "SetFillColor 7",
                                              "ClearScreen"};
    QCOMPARE(clears(), fourClears);
    // The same construction twice over the same pixels, without a clear
    // (the colours the helpers restore depend on what was drawn before).
    std::vector<std::string> drawing;
    // Skips the four clear lines, which the comparison above has shown to be there, and leaves out
    // lines that start with SetDrawColor.
    for (auto it = trace.begin() + 4; it != trace.end(); ++it)
      if (it->rfind("SetDrawColor", 0) != 0) drawing.push_back(*it);
    // An even count is needed to split the list into two halves, one for each drawing.
    QVERIFY(!drawing.empty() && drawing.size() % 2 == 0);
    const auto half = drawing.begin() + static_cast<std::ptrdiff_t>(drawing.size() / 2);
    QVERIFY(std::equal(drawing.begin(), half, half, drawing.end()));
    QCOMPARE(form->TrackBar1->Position(), 100);
    QCOMPARE(form->TrackBar1->Max(), 150);
  }

  // Button numbers and kinds are not the same: Button13 gives kind 12 and Button14 kind 11.
  // Button1, with its maximum of 16, has its own tests above.
  void everyButtonClearsToBlack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("max1");
    const std::tuple<const char*, int, int> rows[] = {
        {"Button2", 2, 150},   {"Button5", 3, 150},  {"Button6", 4, 150},  {"Button4", 5, 150},
        {"Button3", 6, 150},   {"Button7", 7, 150},  {"Button9", 9, 150},  {"Button8", 8, 180},
        {"Button10", 10, 150}, {"Button13", 12, 150}, {"Button14", 11, 150}};
    for (const auto& [name, kind, max1] : rows) QTest::newRow(name) << name << kind << max1;
  }

  void everyButtonClearsToBlack() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, max1);
    scribble();
    startTrace();
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
    QCOMPARE(form->session().kind(), kind);
    QCOMPARE(form->TrackBar1->Max(), max1);
    // Only the first two lines are compared, because the number of clears differs: Button5 makes
    // two from the starting position.
    QCOMPARE(trace.at(0), std::string("SetFillColor 7"));
    QCOMPARE(trace.at(1), std::string("ClearScreen"));
    QVERIFY(!anyMarkerLeft());
    QVERIFY(!form->Panel2->isVisible());
  }

  // The position follows the maximum from 100 down to 80. The other buttons do not raise the limit
  // again, so a later request for 100 still ends at 80.
  void ellipseLowersTrackBar2ForGood() {
    click("Button8");
    QCOMPARE(form->TrackBar2->Max(), 80);
    QCOMPARE(form->TrackBar2->Position(), 80);
    QCOMPARE(form->TrackBar1->Max(), 180);
    for (const char* name : {"Button1", "Button2", "Button5", "Button14", "Button10"}) {
      click(name);
      QCOMPARE(form->TrackBar2->Max(), 80);
    }
    form->TrackBar2->setPosition(100);
    QCOMPARE(form->TrackBar2->Position(), 80);
  }

  void drawingAreaKeepsItsPictureAcrossRepaints() {
    form->TrackBar2->setPosition(90);
    click("Button1");
    // Lets waiting paint events run before the widget is grabbed.
    QCoreApplication::processEvents();
    const QImage shown = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, area().convertToFormat(QImage::Format_RGB32));
    form->repaint();
    const QImage again = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(again, shown);
  }

  // Only a registered window has this effect. The picture is checked to be there first, so that
  // the black area at the end must come from the return.
  void comingBackFromAnOwnWindowRebindsAndBlackens() {
    QWidget other;
    form->registerOwnWindow(&other);
    click("Button1");
    QVERIFY(!allBlack(area()));
    other.show();
    other.activateWindow();
    // Activation arrives through the event loop, so it is waited for. The form has to lose the
    // activation before it can get it back.
    QTRY_VERIFY(other.isActiveWindow());
    other.hide();
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    QTRY_VERIFY(allBlack(area()));
  }

  // The same steps with a window that was not registered: the form becomes active again, but the
  // figure stays.
  void comingBackFromAWindowOfNoConcernKeepsThePicture() {
    QWidget stranger;
    click("Button1");
    stranger.show();
    stranger.activateWindow();
    QTRY_VERIFY(stranger.isActiveWindow());
    stranger.hide();
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    QVERIFY(!allBlack(area()));
  }
};

KORVELA_QTEST(Form1Test)

}  // namespace form1_qtest

#include "form1_qtest.moc"
