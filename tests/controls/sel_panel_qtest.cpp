// The selection panel: its rows and texts, the hover highlight, the choice
// reports on press, entry and exit, the icons with their transparent white,
// the frame and bevels, and its closing from inside its own report.
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "controls/sel_panel.h"
#include "graph/canvas.h"
#include "graph/fonts.h"
#include "graph/raster_canvas.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace sel_panel_qtest {

using controls::TSelPanel;

namespace {

constexpr QRgb kBack = 0xBBE3DE;      // the panel's (uniform) background
constexpr QRgb kInverted = 0x441C21;  // the same, inverted
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kGrey = 0x808080;
constexpr int kWidth = 280;

QRgb rgb(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

QImage filled(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QFont itemFont() {
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPointSize(11);
  font.setBold(true);
  return font;
}

QStringList twelveItems() {
  QStringList items;
  for (int i = 1; i <= 12; ++i) items << QStringLiteral("item %1").arg(i);
  return items;
}

// The smallest rectangle holding every pixel of `area` that differs from
// `background`.
QRect inkBox(const QImage& image, const QRect& area, QRgb background) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (rgb(image, x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

struct Report {
  QString value;
  int index;
  friend bool operator==(const Report&, const Report&) = default;
};

}  // namespace

class SelPanelTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> host;
  TSelPanel* panel = nullptr;
  std::vector<Report> reports;
  int paints = 0;

  // A panel of `items` at (20, 20) in a window of its own, 280 wide, with
  // the chooser's font and a uniform background, reporting into `reports`.
  void open(const QStringList& items, bool xp = true, bool activa = false) {
    host = std::make_unique<QWidget>();
    host->resize(400, 420);
    panel = new TSelPanel(host.get());
    panel->setFont(itemFont());
    panel->setGeometry(20, 20, kWidth, 280);
    panel->StringListValues() << items;
    panel->setBitmap(filled(300, 400, kBack));
    panel->setXP(xp);
    panel->setActiva(activa);
    panel->OnChange = [this](TSelPanel*, const QString& value, std::int32_t index) {
      reports.push_back({value, index});
    };
    panel->installEventFilter(this);
    panel->show();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    moveOut();
  }

  // Real pointer events through the window, so that Qt sends the entry and
  // exit notifications itself. Points are in the panel's coordinates.
  QPoint at(int x, int y) const { return panel->mapTo(host.get(), QPoint(x, y)); }
  void moveTo(int x, int y) { QTest::mouseMove(host->windowHandle(), at(x, y)); }
  void moveOut() { QTest::mouseMove(host->windowHandle(), QPoint(390, 410)); }
  void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    moveTo(x, y);
    QTest::mouseClick(host->windowHandle(), button, {}, at(x, y));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == panel && event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }

 private slots:
  void initTestCase() { graph::installFontSubstitutions(); }

  void init() {
    reports.clear();
    paints = 0;
  }

  void cleanup() {
    host.reset();
    panel = nullptr;
  }

  void startsHiddenAndEmpty() {
    QWidget owner;
    TSelPanel fresh(&owner);
    owner.show();
    QVERIFY(fresh.isHidden());
    QCOMPARE(fresh.width(), 160);
    QVERIFY(fresh.StringListValues().isEmpty());
    QVERIFY(fresh.Bitmap().isNull());
    QVERIFY(fresh.IcoBMP().isNull());
    QCOMPARE(fresh.Resp(), QString());
    QCOMPARE(fresh.RespIndex(), 0);
    QVERIFY(!fresh.XP());
    QVERIFY(!fresh.Activa());
  }

  void takesTwoCharacterHeightsPerRow() {
    open(twelveItems());
    // Items added to the list directly are counted by the first paint.
    QTRY_COMPARE(panel->ItemCount(), 12);
    QCOMPARE(panel->fontPixelHeight(), 15);
    QCOMPARE(panel->height(), 360);
    QCOMPARE(panel->width(), kWidth);
    QCOMPARE(panel->image().size(), QSize(kWidth, 360));
  }

  // Every row's text starts at x = 29, three pixels below the row's top
  // (row 1's top is 1); the highlighted row's text sits one pixel higher
  // (two for the first row), inverted.
  void textsSitAtTheirRowTops() {
    QStringList items;
    for (int i = 0; i < 12; ++i) items << QStringLiteral("H");
    open(items);
    QTRY_COMPARE(panel->ItemCount(), 12);

    // Where the glyph's ink lies within its text cell.
    graph::RasterCanvas reference(60, 40);
    graph::Canvas canvas(reference);
    canvas.setFontName(QStringLiteral("Comic Sans MS"));
    canvas.setFontSize(11);
    canvas.setFontBold(true);
    canvas.setBrushColor(0xFFFFFF);
    canvas.fillRect({0, 0, 60, 40});
    canvas.setBrushStyle(graph::BrushStyle::Clear);
    canvas.textOut(0, 0, QStringLiteral("H"));
    const QRect glyph = inkBox(reference.image(), reference.image().rect(), kWhite);
    QVERIFY(!glyph.isEmpty());

    const auto inkOfRow = [&](int k, QRgb background) {
      const int top = k == 1 ? 1 : (k - 1) * 30;
      return inkBox(panel->image(), QRect(3, top + 2, kWidth - 6, 23), background);
    };
    for (int k = 2; k <= 12; ++k) {
      const int top = (k - 1) * 30;
      QCOMPARE(inkOfRow(k, kBack), glyph.translated(29, top + 3));
    }
    // Row 1 is highlighted until the mouse says otherwise.
    QCOMPARE(inkOfRow(1, kInverted), glyph.translated(29, 2));
    moveTo(100, 75);
    QCOMPARE(inkOfRow(1, kBack), glyph.translated(29, 4));
    QCOMPARE(inkOfRow(3, kInverted), glyph.translated(29, 62));
  }

  void repaintsOnlyWhenTheHoveredRowChanges() {
    open(twelveItems());
    QTRY_COMPARE(panel->ItemCount(), 12);
    moveTo(100, 5);
    QCOMPARE(panel->HoverTop(), 0);
    const int before = paints;
    moveTo(150, 25);  // still the first row
    QCOMPARE(paints, before);
    moveTo(150, 35);  // the second row: painted at once
    QCOMPARE(paints, before + 1);
    QCOMPARE(panel->HoverTop(), 30);
    QCOMPARE(rgb(panel->image(), 150, 45), kInverted);
    QCOMPARE(rgb(panel->image(), 150, 15), kBack);
    moveTo(10, 59);
    QCOMPARE(paints, before + 1);
  }

  void pressReportsTheRowUnderIt_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("index");
    QTest::newRow("top of the first row") << 0 << Qt::LeftButton << 1;
    QTest::newRow("last pixel of the first row") << 29 << Qt::LeftButton << 1;
    QTest::newRow("first pixel of the second row") << 30 << Qt::LeftButton << 2;
    QTest::newRow("y 95") << 95 << Qt::LeftButton << 4;
    QTest::newRow("right button") << 95 << Qt::RightButton << 4;
    QTest::newRow("last row") << 359 << Qt::MiddleButton << 12;
  }

  void pressReportsTheRowUnderIt() {
    QFETCH(int, y);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, index);
    open(twelveItems());
    QTRY_COMPARE(panel->ItemCount(), 12);
    int mouseDowns = 0;
    panel->OnMouseDown = [&](TSelPanel*) {
      // The report comes first.
      QCOMPARE(reports.size(), std::size_t{1});
      ++mouseDowns;
    };
    moveTo(140, y);
    QTest::mousePress(host->windowHandle(), button, {}, at(140, y));
    QVERIFY(panel->Pressed());
    QCOMPARE(int{panel->DownY()}, y);
    QTest::mouseRelease(host->windowHandle(), button, {}, at(140, y));
    QVERIFY(!panel->Pressed());
    const Report expected{QStringLiteral("item %1").arg(index), index};
    QCOMPARE(reports, std::vector<Report>{expected});
    QCOMPARE(mouseDowns, 1);
    QCOMPARE(panel->RespIndex(), index);
  }

  // Entering starts a new choice; leaving reports the choice as it stands.
  void leavingReportsTheChoiceSinceTheEntry_data() {
    QTest::addColumn<QList<int>>("pressedRows");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("no press") << QList<int>{} << QList<int>{0};
    QTest::newRow("one press") << QList<int>{4} << QList<int>{4, 4};
    QTest::newRow("two presses") << QList<int>{2, 7} << QList<int>{2, 7, 7};
  }

  void leavingReportsTheChoiceSinceTheEntry() {
    QFETCH(QList<int>, pressedRows);
    QFETCH(QList<int>, reported);
    open(twelveItems());
    QTRY_COMPARE(panel->ItemCount(), 12);
    // A choice made before this entry does not count.
    panel->setResp(QStringLiteral("item 5"));
    int entries = 0;
    int exits = 0;
    panel->OnEnter = [&](TSelPanel*) { ++entries; };
    panel->OnExit = [&](TSelPanel*) { ++exits; };
    moveTo(100, 100);
    QCOMPARE(entries, 1);
    QCOMPARE(panel->Resp(), QString());
    for (const int row : pressedRows) click(100, (row - 1) * 30 + 10);
    moveOut();
    QCOMPARE(exits, 1);
    std::vector<Report> expected;
    for (const int index : reported)
      expected.push_back({index == 0 ? QString() : QStringLiteral("item %1").arg(index), index});
    QCOMPARE(reports, expected);
  }

  void equalTextsKeepTheFirstNumber() {
    open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    QTRY_COMPARE(panel->height(), 90);
    click(50, 15);
    click(50, 75);
    click(50, 45);
    click(50, 75);
    const std::vector<Report> expected{{QStringLiteral("A"), 1},
                                       {QStringLiteral("A"), 1},
                                       {QStringLiteral("B"), 2},
                                       {QStringLiteral("A"), 3}};
    QCOMPARE(reports, expected);
  }

  // The icon of row 2 (the strip's second cell) is a stripe of 0xFEFFFF in
  // its column 10 on white; the panel shows the cell one column left of
  // where it starts, two pixels in.
  void iconWhiteIsTransparent() {
    open({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QImage strip = filled(69, 24, kWhite);
    for (int y = 0; y < 24; ++y) strip.setPixel(23 + 10, y, 0xFEFFFF);
    panel->setIcoBMP(strip);
    moveTo(100, 80);
    QTRY_COMPARE(panel->HoverTop(), 60);
    panel->repaint();
    const QImage shown = panel->image();
    for (int y = 31; y < 54; ++y) {
      QCOMPARE(rgb(shown, 11, y), 0xFEFFFFu);
      QCOMPARE(rgb(shown, 10, y), kBack);
      QCOMPARE(rgb(shown, 12, y), kBack);
    }
    // The icons were painted into the panel's own background picture.
    QCOMPARE(rgb(panel->Bitmap(), 11, 40), 0xFEFFFFu);
    QCOMPARE(rgb(panel->Bitmap(), 11, 70), kBack);

    // Highlighted, the row keeps its icon as it is over the inverted row.
    moveTo(100, 45);
    const QImage hovered = panel->image();
    QCOMPARE(rgb(hovered, 11, 40), 0xFEFFFFu);
    QCOMPARE(rgb(hovered, 12, 40), kInverted);
  }

  void frameOrBevels_data() {
    QTest::addColumn<bool>("xp");
    QTest::addColumn<bool>("activa");
    QTest::addColumn<QList<QRgb>>("expected");  // (100,30) (1,45) (279,45) (100,59) (0,100)
    QTest::newRow("flat") << true << false << QList<QRgb>{kBack, kBack, kGrey, kBack, kGrey};
    QTest::newRow("bevels") << false << false << QList<QRgb>{kWhite, kWhite, kGrey, kGrey, kBack};
    QTest::newRow("bevels swapped")
        << false << true << QList<QRgb>{kGrey, kGrey, kWhite, kWhite, kBack};
  }

  void frameOrBevels() {
    QFETCH(bool, xp);
    QFETCH(bool, activa);
    QFETCH(QList<QRgb>, expected);
    open(twelveItems(), xp, activa);
    QTRY_COMPARE(panel->height(), 360);
    const QImage shown = panel->image();
    const QPoint points[] = {{100, 30}, {1, 45}, {279, 45}, {100, 59}, {0, 100}};
    for (int i = 0; i < 5; ++i) QCOMPARE(rgb(shown, points[i].x(), points[i].y()), expected[i]);
  }

  // The panel keeps the image of its last paint and its rows without the
  // highlight. After any change it shows what a new panel shows that has the
  // same settings and the same background picture (which keeps the icons
  // painted into it so far).
  void keptImageFollowsEveryChange() {
    struct Change {
      const char* name;
      std::function<void(TSelPanel&)> apply;
    };
    // A mark of its own in each of 13 cells of 22 pixels.
    QImage strip = filled(13 * 22, 24, kWhite);
    for (int cell = 0; cell < 13; ++cell)
      for (int y = 2 + cell % 5; y < 20; ++y) strip.setPixel(cell * 22 + 4 + cell % 7, y, 0x2040C0);
    QImage otherStrip = strip.mirrored(true, false);
    // Pictures as large as the panel ever gets here.
    QImage picture(300, 480, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, qRgb(180 + x % 60, 200 + y % 50, 190));
    QPalette windowColour;
    windowColour.setColor(QPalette::Window, QColor(0x30, 0x90, 0x60));
    QFont bigger = itemFont();
    bigger.setPointSize(13);
    QFont slanted = bigger;  // rows as high as before
    slanted.setItalic(true);
    const auto hoverRow = [](TSelPanel& p, int row) {
      const int rowH = p.height() / std::max<int>(1, p.ItemCount());
      QMouseEvent move(QEvent::MouseMove, QPointF(20, row * rowH + rowH / 2), QPointF(),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&p, &move);
    };
    const std::vector<Change> changes = {
        {"nothing", [](TSelPanel&) {}},
        {"highlight", [&](TSelPanel& p) { hoverRow(p, 4); }},
        {"highlight on the first row", [&](TSelPanel& p) { hoverRow(p, 0); }},
        {"a text through the list", [](TSelPanel& p) { p.StringListValues()[2] = "otra"; }},
        {"the texts",
         [](TSelPanel& p) {
           QStringList items = twelveItems();
           items[7] = QStringLiteral("Parábola");
           p.setStringListValues(items);
         }},
        {"one item more", [](TSelPanel& p) { p.StringListValues() << QStringLiteral("item 13"); }},
        {"font", [&](TSelPanel& p) { p.setFont(bigger); }},
        {"font style", [&](TSelPanel& p) { p.setFont(slanted); }},
        {"picture", [&](TSelPanel& p) { p.setBitmap(picture); }},
        {"icons", [&](TSelPanel& p) { p.setIcoBMP(otherStrip); }},
        {"bevels", [](TSelPanel& p) { p.setXP(false); }},
        {"bevels swapped", [](TSelPanel& p) { p.setActiva(true); }},
        {"highlight again", [&](TSelPanel& p) { hoverRow(p, 9); }},
        {"width", [](TSelPanel& p) { p.resize(230, p.height()); }},
        {"no picture", [](TSelPanel& p) { p.setBitmap(QImage()); }},
        {"window colour", [&](TSelPanel& p) { p.setPalette(windowColour); }},
        {"flat again", [](TSelPanel& p) { p.setXP(true); }},
    };
    const auto paint = [](TSelPanel& p) {
      QImage target(p.size(), QImage::Format_RGB32);
      p.render(&target);
      return p.image();
    };
    QWidget owner;
    TSelPanel changed(&owner);
    changed.setFont(itemFont());
    changed.setGeometry(0, 0, kWidth, 280);
    changed.StringListValues() << twelveItems();
    changed.setBitmap(filled(300, 480, kBack));
    changed.setIcoBMP(strip);
    changed.setXP(true);
    for (const Change& change : changes) {
      (void)paint(changed);
      change.apply(changed);
      const QImage shown = paint(changed);

      // The new panel is painted once, with the highlight where the
      // changed one has it.
      TSelPanel fresh(&owner);
      fresh.setFont(changed.font());
      fresh.setPalette(changed.palette());
      fresh.setStringListValues(changed.StringListValues());
      fresh.setBitmap(changed.Bitmap());
      fresh.setIcoBMP(changed.IcoBMP());
      fresh.setXP(changed.XP());
      fresh.setActiva(changed.Activa());
      fresh.setGeometry(0, 0, changed.width(), fresh.naturalHeight());
      hoverRow(fresh, changed.HoverTop() / (changed.height() / changed.ItemCount()));
      QCOMPARE(fresh.HoverTop(), changed.HoverTop());
      QVERIFY2(shown == paint(fresh), change.name);
    }
  }

  // The report may close the panel: it is hidden at once, reports nothing
  // more, and is destroyed only after its own handling has returned.
  void closingFromTheReportIsDeferred() {
    open(twelveItems());
    QTRY_COMPARE(panel->ItemCount(), 12);
    bool aliveAfterReport = false;
    panel->OnChange = [&](TSelPanel* sender, const QString& value, std::int32_t index) {
      reports.push_back({value, index});
      sender->Release();
    };
    panel->OnMouseDown = [&](TSelPanel* sender) { aliveAfterReport = sender->isHidden(); };
    const QPointer<TSelPanel> watched(panel);
    click(100, 100);
    QVERIFY(aliveAfterReport);
    moveOut();
    QCOMPARE(reports, (std::vector<Report>{{QStringLiteral("item 4"), 4}}));
    QTRY_VERIFY(watched.isNull());
    panel = nullptr;
  }

  // Rows the count no longer matches, and points off the rows, choose
  // nothing.
  void pointsOffTheItemsChooseNothing() {
    open(twelveItems());
    QTRY_COMPARE(panel->ItemCount(), 12);
    const auto send = [&](QEvent::Type type, int y) {
      QMouseEvent event(type, QPointF(100, y), panel->mapToGlobal(QPointF(100, y)),
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
      QCoreApplication::sendEvent(panel, &event);
    };
    // An item taken out of the list after the last count.
    panel->StringListValues().removeLast();
    send(QEvent::MouseButtonPress, 350);
    send(QEvent::MouseButtonRelease, 350);
    QVERIFY(reports.empty());
    // Dragged far outside: the highlight stays where it was.
    const int hoverTop = panel->HoverTop();
    for (const int y : {-45, 5000}) {
      send(QEvent::MouseMove, y);
      QCOMPARE(panel->HoverTop(), hoverTop);
    }
  }
};

KORVELA_QTEST(SelPanelTest)

}  // namespace sel_panel_qtest

#include "sel_panel_qtest.moc"
