// The triangle exercise in the main window: what "Triángulo" sets and shows,
// the panel over the drawing area, the drag through the window, and leaving
// and coming back.
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/main_window.h"
#include "app/form1.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "lesson/playback.h"
#include "app/triangle_shape.h"
#include "graph/fonts.h"
#include "graph/graph.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace triangle_qtest {

using app::TForm1;
using graph::Point;

class TriangleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  std::vector<std::string> trace;

  // The shape's top-left corner in the window: Panel2 at (128, 40), the
  // shape at (16, 16) inside it.
  static constexpr QPoint kShapeOrigin{144, 56};
  static QPoint onShape(int x, int y) { return kShapeOrigin + QPoint(x, y); }

  QWindow* window() { return form->windowHandle(); }
  app::TTriangleShape* shape() {
    return form->findChild<app::TTriangleShape*>(QStringLiteral("TriangleShape"));
  }

  void click(const char* name) {
    auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void startTrace() {
    trace.clear();
    graph::SetTraceSink([this](std::string_view line) { trace.emplace_back(line); });
  }

  // Drags the apex from where it is drawn at first to `to` (shape pixels).
  void dragApex(QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window(), button, {}, onShape(263, 203));
    QTest::mouseMove(window(), onShape(to.x(), to.y()));
    QTest::mouseRelease(window(), button, {}, onShape(to.x(), to.y()));
  }

  QRgb onScreen(int x, int y) { return form->grab().toImage().pixel(onShape(x, y)) | 0xFF000000u; }

 private slots:
  void initTestCase() { graph::installFontSubstitutions(); }

  void init() {
    form = testing_support::startMainWindow();
    QVERIFY(form != nullptr);
  }

  void cleanup() { testing_support::stopMainWindow(form); }

  // The apex is taken as the lessons' handles are: within reach it is ringed
  // (on the screen, not in the figure), the cursor an open hand with its
  // tooltip; Escape during a drag puts it back and the rest of the drag
  // moves nothing.
  void theApexIsTakenAsAHandle() {
    click("Button15");
    app::TrianglePanel* panel = form->Panel2;
    const std::optional<QPoint> apex = panel->apexOnPanel();
    QVERIFY(apex.has_value());
    const QPoint at = panel->mapTo(form.get(), *apex);
    QTest::mouseMove(window(), at + QPoint(4, 0));
    QVERIFY(panel->apexMarked());
    QCOMPARE(shape()->cursor().shape(), Qt::OpenHandCursor);
    QCOMPARE(shape()->toolTip(), QStringLiteral("Arrastre el vértice para cambiar el triángulo"));
    const QPoint ring = *apex + QPoint(8, 0);
    QVERIFY(panel->grab().toImage().pixel(ring) != form->session().figure().pixels.pixel(ring));
    QTest::mouseMove(window(), at + QPoint(20, 20));
    QVERIFY(!panel->apexMarked());
    QCOMPARE(shape()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(shape()->toolTip().isEmpty());

    const Point start = shape()->Vertex2();
    QTest::mouseMove(window(), at);
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
    QTest::mouseMove(window(), at + QPoint(40, 30));
    QVERIFY(shape()->Vertex2() != start);
    QCOMPARE(shape()->cursor().shape(), Qt::ClosedHandCursor);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QCOMPARE(shape()->Vertex2(), start);
    QTest::mouseMove(window(), at + QPoint(60, 30));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at + QPoint(60, 30));
    QCOMPARE(shape()->Vertex2(), start);
  }

  // Step by step, the apex cannot be taken before the step that draws the
  // triangle; from that step on it can.
  void theApexIsLiveOnceTheTriangleIsDrawn() {
    form->playback().setOn(true);
    click("Button15");
    QCOMPARE(form->playback().step(), 0);
    app::TrianglePanel* panel = form->Panel2;
    const QPoint at = panel->mapTo(form.get(), *panel->apexOnPanel());
    const Point start = shape()->Vertex2();
    QTest::mouseMove(window(), at);
    QVERIFY(!panel->apexMarked());
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
    QTest::mouseMove(window(), at + QPoint(40, 30));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at + QPoint(40, 30));
    QCOMPARE(shape()->Vertex2(), start);
    form->playback().showStep(1);
    QTest::mouseMove(window(), at);
    QVERIFY(panel->apexMarked());
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
    QTest::mouseMove(window(), at + QPoint(40, 30));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at + QPoint(40, 30));
    QVERIFY(shape()->Vertex2() != start);
    QCOMPARE(form->playback().step(), 1);
  }

  void panelHoldsTheTriangleOverTheDrawingArea() {
    QVERIFY(shape() != nullptr);
    QCOMPARE(shape()->parentWidget(), static_cast<QWidget*>(form->Panel2));
    QCOMPARE(shape()->geometry(), QRect(16, 16, 529, 409));
    QCOMPARE(shape()->Brush().Style(), graph::BrushStyle::Clear);
    QCOMPARE(shape()->Brush().Color(), QColor(Qt::white));
    QVERIFY(shape()->Shadow());
    QCOMPARE(shape()->ShadowOffset(), 2u);
    QVERIFY(!shape()->Dragable());
    QVERIFY(!form->Panel2->isVisible());
  }

  void buttonShowsTheTriangleWithItsTexts() {
    click("Button5");  // a construction that writes the status line
    const QString status = form->status();
    QVERIFY(!status.isEmpty());

    click("Button15");
    QVERIFY(form->Panel2->isVisible());
    QCOMPARE(form->session().kind(), 13);
    QCOMPARE(form->TrackBar1->Max(), 300);
    QCOMPARE(form->TrackBar1->Position(), 100);
    QCOMPARE(form->TrackBar2->Max(), 250);
    QCOMPARE(form->TrackBar2->Position(), 40);
    QCOMPARE(form->title(), QStringLiteral("   Incentro y Circuncentro  "));
    const QStringList memo = {
        "Puntos notables",
        " ",
        "Incentro y circuncentro:",
        "El incentro o centro de",
        "la circunferencia inscrita",
        QString::fromUtf8("se obtiene por intersección"),
        "de las bisectrices de los  ",
        QString::fromUtf8("ángulos."),
        " ",
        "El circuncentro o centro ",
        "de la circunferencia ",
        "circunscrita se obtiene ",
        QString::fromUtf8("por la intersección de "),
        "las mediatrices de los ",
        "lados.",
    };
    QCOMPARE(form->memoLines(), memo);
    QCOMPARE(form->status(), status);

    // The panel covers the drawing area and the triangle shows on it, the
    // panel's face around it.
    QCOMPARE(form->childAt(300, 200), static_cast<QWidget*>(shape()));
    const QColor face = form->Panel2->palette().color(form->Panel2->backgroundRole());
    QCOMPARE(onScreen(5, 5), face.rgb());
    QCOMPARE(onScreen(263, 203), 0xFF000000u);
    QCOMPARE(onScreen(107, 407), controls::clBtnShadow().rgb());
    QCOMPARE(onScreen(262, 326), 0xFFFF0000u);
    QCOMPARE(onScreen(260, 364), 0xFF008000u);
  }

  void trackBarSettingsOnlyClearTheHiddenArea() {
    startTrace();
    click("Button15");
    // From positions 4 and 100: both positions move, and each change handler
    // clears the area under the panel and draws nothing for kind 13.
    QCOMPARE(trace, (std::vector<std::string>{"SetFillColor 7", "ClearScreen", "SetFillColor 7",
                                              "ClearScreen"}));
  }

  void secondClickRaisesNoChangeHandler() {
    click("Button15");
    QSignalSpy moved1(form->TrackBar1, &QSlider::valueChanged);
    QSignalSpy moved2(form->TrackBar2, &QSlider::valueChanged);
    startTrace();
    click("Button15");
    QCOMPARE(moved1.count(), 0);
    QCOMPARE(moved2.count(), 0);
    QVERIFY(trace.empty());
    QCOMPARE(form->memoLines().size(), 15);  // refilled, not appended to
  }

  void trackBarWhileTheTriangleIsShownLeavesItAlone() {
    click("Button15");
    dragApex({300, 150});
    startTrace();
    form->TrackBar1->setPosition(250);
    QCOMPARE(trace, (std::vector<std::string>{"SetFillColor 7", "ClearScreen"}));
    QVERIFY(form->Panel2->isVisible());
    QCOMPARE(shape()->Vertex2(), (Point{60, 30}));
  }

  void otherButtonsHideThePanelAndTheApexStaysWhereItWasDragged() {
    click("Button15");
    dragApex({100, 100});
    QCOMPARE(shape()->Vertex2(), (Point{20, 20}));
    for (const char* other : {"Button2", "Button1", "Button14"}) {
      click(other);
      QVERIFY2(!form->Panel2->isVisible(), other);
      QCOMPARE(form->TrackBar2->Max(), 250);  // nothing sets it back
      click("Button15");
      QVERIFY(form->Panel2->isVisible());
      QCOMPARE(shape()->Vertex2(), (Point{20, 20}));
    }
  }

  void dragToTheBaseLineThroughTheWindow() {
    click("Button15");
    // Holding the left button, the pointer goes below the shape (and the
    // window): the apex lands on the base, collinear with the other two.
    QTest::mousePress(window(), Qt::LeftButton, {}, onShape(263, 203));
    QTest::mouseMove(window(), onShape(250, 500));
    QCOMPARE(shape()->Vertex2(), (Point{50, 100}));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, onShape(250, 500));
    // The circumcentre's marker sits on the incentre, which is the apex.
    QCOMPARE(onScreen(260, 404), 0xFF008000u);
    QCOMPARE(onScreen(262, 406), 0xFFFF0000u);
    // Released: hovering changes nothing more.
    QTest::mouseMove(window(), onShape(300, 200));
    QCOMPARE(shape()->Vertex2(), (Point{50, 100}));
    QVERIFY(!form->findChild<QWidget*>(QStringLiteral("ErrorBox")));
  }

  void rightButtonDragThroughTheWindowIsNotCaptured() {
    click("Button15");
    QTest::mousePress(window(), Qt::RightButton, {}, onShape(263, 203));
    // Over the right column, outside the shape: not the shape's.
    QTest::mouseMove(window(), QPoint(780, 300));
    QCOMPARE(shape()->Vertex2(), (Point{50, 50}));
    QTest::mouseRelease(window(), Qt::RightButton, {}, QPoint(780, 300));
    // Back over the shape with no button held, the apex still follows.
    QTest::mouseMove(window(), onShape(400, 100));
    QCOMPARE(shape()->Vertex2(), (Point{80, 20}));
    // The press was the triangle's: no chooser popped up.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(form->session().kind(), 13);
  }
};

KORVELA_QTEST(TriangleTest)

}  // namespace triangle_qtest

#include "triangle_qtest.moc"
