// The shape controls: MulDiv, the brush/pen/shadow settings and when they
// repaint, the order of painting, CircleAt and the point scaling; then the
// triangle on its own: its first figure pixel by pixel and the drag.
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "controls/custom_shape.h"
#include "app/triangle_shape.h"
#include "graph/fonts.h"
#include "tests/support/qtest_registry.h"

Q_DECLARE_METATYPE(graph::Point)

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace shapes_qtest {

using controls::MulDiv;
using graph::Point;

namespace {

constexpr QRgb kTransparent = 0x00000000;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF008000;

QRgb shadowColour() {
  return 0xFF000000u | controls::clBtnShadow().rgb();
}

// A shape that shows how it is painted: a 20 × 20 square as its figure, a
// square two pixels down and right as its shadow, and whatever `extra` draws
// after the figure.
class ProbeShape : public controls::TCustomPolyShape {
 public:
  using TCustomPolyShape::OffsetPoints;
  using TCustomPolyShape::ScalePoints;
  using TCustomPolyShape::TCustomPolyShape;

  int paints = 0;
  int shadowPaints = 0;
  bool squares = true;
  std::function<void(ProbeShape&)> extra;

  void circleAt(double cx, double cy, double r) { CircleAt(cx, cy, r); }
  graph::Canvas& canvas() { return Canvas(); }

 protected:
  void Paint() override {
    ++paints;
    TCustomPolyShape::Paint();
  }
  void PaintShadow() override {
    ++shadowPaints;
    TCustomPolyShape::PaintShadow();
    if (squares) Canvas().rectangle(2, 2, 22, 22);
  }
  void PaintShape() override {
    TCustomPolyShape::PaintShape();
    if (squares) Canvas().rectangle(0, 0, 20, 20);
    if (extra) extra(*this);
  }
};

// The pixels of `text` drawn alone on white with the canvas's default font,
// its cell's top-left corner at `at`.
QImage textAlone(QSize size, Point at, const QString& text, QRect* cell) {
  graph::RasterCanvas raster(size.width(), size.height());
  raster.image().fill(kWhite);
  graph::Canvas canvas(raster);
  canvas.textOut(at.x, at.y, text);
  *cell = QRect(QPoint(at.x, at.y), canvas.textExtent(text));
  return raster.image();
}

}  // namespace

class ShapesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> host;

  // A shown window holding `shape` at (16, 16).
  void showInHost(QWidget* shape) {
    host = std::make_unique<QWidget>();
    host->resize(600, 560);
    shape->setParent(host.get());
    shape->move(16, 16);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
  }

  QWindow* window() { return host->windowHandle(); }
  static QPoint inHost(QPoint shapePoint) { return shapePoint + QPoint(16, 16); }

  // The main window's triangle: 529 × 409 with a clear brush.
  static std::unique_ptr<app::TTriangleShape> windowTriangle() {
    auto shape = std::make_unique<app::TTriangleShape>();
    shape->resize(529, 409);
    shape->Brush().setStyle(graph::BrushStyle::Clear);
    return shape;
  }

 private slots:
  void initTestCase() { graph::installFontSubstitutions(); }
  void cleanup() { host.reset(); }

  // ---- MulDiv --------------------------------------------------------------

  void mulDivRoundsHalvesAwayFromZero_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<std::optional<int>>("expected");
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::newRow("262.5 up") << 50 << 525 << 100 << std::optional(263);
    QTest::newRow("-262.5 down") << -50 << 525 << 100 << std::optional(-263);
    QTest::newRow("below a half") << 7 << 3 << 10 << std::optional(2);
    QTest::newRow("above a half") << -7 << 525 << 100 << std::optional(-37);
    QTest::newRow("1.5 is not even-rounded") << 3 << 1 << 2 << std::optional(2);
    QTest::newRow("negative denominator") << 10 << 7 << -4 << std::optional(-18);
    QTest::newRow("both negative") << -10 << 7 << -4 << std::optional(18);
    QTest::newRow("64-bit product") << kMax << kMax << kMax << std::optional(kMax);
    QTest::newRow("most negative") << kMin << 1 << 1 << std::optional(kMin);
    QTest::newRow("result too big") << kMax << 2 << 1 << std::optional<int>();
    QTest::newRow("negated minimum") << kMin << -1 << 1 << std::optional<int>();
    QTest::newRow("division by zero") << 5 << 5 << 0 << std::optional<int>();
  }

  void mulDivRoundsHalvesAwayFromZero() {
    QFETCH(int, number);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(MulDiv(number, numerator, denominator), expected);
  }

  // ---- TCustomShape ----------------------------------------------------------

  void newShapeDefaults() {
    ProbeShape shape;
    QCOMPARE(shape.size(), QSize(65, 65));
    QCOMPARE(shape.Brush().Style(), graph::BrushStyle::Solid);
    QCOMPARE(shape.Brush().Color(), QColor(Qt::white));
    QCOMPARE(shape.Pen().Style(), graph::PenStyle::Solid);
    QCOMPARE(shape.Pen().Color(), QColor(Qt::black));
    QCOMPARE(shape.Pen().Width(), 1);
    QVERIFY(shape.Shadow());
    QCOMPARE(shape.ShadowOffset(), 2u);
    QCOMPARE(shape.ShadowColor(), controls::clBtnShadow());
    QVERIFY(!shape.Dragable());
  }

  void brushRulesFollowTheCanvas() {
    controls::TBrush brush;
    brush.setColor(Qt::red);
    brush.setStyle(graph::BrushStyle::Clear);
    QCOMPARE(brush.Color(), QColor(Qt::white));  // clear brushes are white
    brush.setColor(Qt::blue);
    QCOMPARE(brush.Style(), graph::BrushStyle::Solid);  // a colour makes it solid
  }

  void settingsRepaintOnlyWhenTheyChange() {
    auto* shape = new ProbeShape;
    showInHost(shape);
    QTRY_VERIFY(shape->paints > 0);

    const auto repaints = [&](const std::function<void()>& change) {
      QCoreApplication::processEvents();
      shape->paints = 0;
      change();
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      return shape->paints > 0;
    };
    QVERIFY(!repaints([&] { shape->setShadow(true); }));
    QVERIFY(!repaints([&] { shape->setShadowOffset(2); }));
    QVERIFY(!repaints([&] { shape->setShadowColor(controls::clBtnShadow()); }));
    QVERIFY(!repaints([&] { shape->setBrush(controls::TBrush()); }));
    QVERIFY(!repaints([&] { shape->setDragable(true); }));
    QVERIFY(repaints([&] { shape->setShadow(false); }));
    QVERIFY(repaints([&] { shape->setShadowOffset(5); }));
    QVERIFY(repaints([&] { shape->setShadowColor(Qt::darkBlue); }));
    QVERIFY(repaints([&] { shape->Brush().setColor(Qt::yellow); }));
    QVERIFY(repaints([&] { shape->Pen().setWidth(3); }));
    controls::TPen pen;
    pen.setColor(Qt::magenta);
    QVERIFY(repaints([&] { shape->setPen(pen); }));
    QCOMPARE(shape->Pen().Color(), QColor(Qt::magenta));
    QCOMPARE(shape->Pen().Width(), 1);  // the whole pen was copied
  }

  void clearBrushStillFillsFigureAndShadow() {
    ProbeShape shape;
    shape.resize(30, 30);
    shape.Brush().setStyle(graph::BrushStyle::Clear);
    QImage image = shape.paintToImage();
    QCOMPARE(image.pixel(0, 0), kBlack);            // the figure's pen
    QCOMPARE(image.pixel(10, 10), kWhite);          // filled with the brush colour
    QCOMPARE(image.pixel(20, 10), shadowColour());  // the shadow's fill
    QCOMPARE(image.pixel(21, 21), shadowColour());  // the shadow's outline
    QCOMPARE(image.pixel(25, 25), kTransparent);    // untouched: the parent shows
    QCOMPARE(shape.shadowPaints, 1);

    shape.Brush().setColor(QColor(0, 0, 255));
    image = shape.paintToImage();
    QCOMPARE(image.pixel(10, 10), 0xFF0000FFu);
  }

  void noShadowMeansNoShadowPaint() {
    ProbeShape shape;
    shape.setShadow(false);
    const QImage image = shape.paintToImage();
    QCOMPARE(shape.shadowPaints, 0);
    QCOMPARE(image.pixel(20, 10), kTransparent);
  }

  void circleAtRoundsItsBoxHalvesToEven() {
    ProbeShape shape;
    shape.resize(30, 30);
    shape.squares = false;
    graph::BrushStyle styleAfter{};
    graph::ColorRef colourAfter = 0;
    shape.extra = [&](ProbeShape& s) {
      s.canvas().setPenColor(graph::rgbToColorRef(0xFF0000));
      s.circleAt(10.5, 20, 2);
      styleAfter = s.canvas().brushStyle();
      colourAfter = s.canvas().brushColor();
    };
    const QImage image = shape.paintToImage();
    // The box (8, 18)–(12, 22): the circle of radius 2 about (10, 20).
    for (const Point p : std::array<Point, 8>{
             {{9, 18}, {10, 18}, {8, 19}, {11, 19}, {8, 20}, {11, 20}, {9, 21}, {10, 21}}})
      QCOMPARE(image.pixel(p.x, p.y), kRed);
    // The interior and the box's right and bottom edges stay untouched.
    for (const Point p :
         std::array<Point, 6>{{{9, 19}, {10, 20}, {12, 20}, {10, 22}, {7, 20}, {10, 17}}})
      QCOMPARE(image.pixel(p.x, p.y), kTransparent);
    QCOMPARE(styleAfter, graph::BrushStyle::Solid);
    QCOMPARE(colourAfter, graph::ColorRef{0xFFFFFF});
  }

  void scalePointsUsesMulDivOverAHundred() {
    ProbeShape shape;
    std::array<Point, 2> points{{{50, 100}, {-7, 0}}};
    QVERIFY(shape.ScalePoints(points, {points.begin(), points.end()}, 525, 405));
    QCOMPARE(points[0], (Point{263, 405}));
    QCOMPARE(points[1], (Point{-37, 0}));

    // Too few source points, or a result beyond the int range: a fault.
    std::array<Point, 3> three{};
    QVERIFY(!shape.ScalePoints(three, {{1, 1}, {2, 2}}, 100, 100));
    std::array<Point, 1> one{};
    QVERIFY(!shape.ScalePoints(one, {{std::numeric_limits<int>::max(), 0}}, 200, 100));

    std::array<Point, 2> moved{{{1, 2}, {std::numeric_limits<int>::max() - 1, -3}}};
    shape.OffsetPoints(moved, 5, -4);
    QCOMPARE(moved[0], (Point{6, -2}));
    QCOMPARE(moved[1], (Point{std::numeric_limits<int>::max(), -7}));
  }

  // ---- TTriangleShape on its own -------------------------------------------------

  void triangleStartsWithItsVerticesInPercent() {
    app::TTriangleShape shape;
    QCOMPARE(shape.size(), QSize(100, 100));
    QCOMPARE(shape.Vertex1(), (Point{20, 100}));
    QCOMPARE(shape.Vertex2(), (Point{50, 50}));
    QCOMPARE(shape.Vertex3(), (Point{80, 100}));
    // Resizing keeps the percentages.
    shape.resize(529, 409);
    QCOMPARE(shape.Vertex2(), (Point{50, 50}));
  }

  void firstFigurePixelByPixel() {
    const auto shape = windowTriangle();
    const QImage image = shape->paintToImage();
    QCOMPARE(image.size(), QSize(529, 409));
    const QRgb shadow = shadowColour();

    // The shadow (107, 407), (265, 205), (422, 407): its bottom row.
    QCOMPARE(image.pixel(107, 407), shadow);
    QCOMPARE(image.pixel(422, 407), shadow);
    QCOMPARE(image.pixel(106, 407), kTransparent);
    QCOMPARE(image.pixel(423, 407), kTransparent);
    QCOMPARE(image.pixel(300, 408), kTransparent);
    QCOMPARE(image.pixel(266, 206), shadow);  // near the apex, right of the figure's edge
    QCOMPARE(image.pixel(267, 207), shadow);

    // The triangle A (105, 405), B (263, 203), C (420, 405), white inside.
    QCOMPARE(image.pixel(105, 405), kBlack);
    QCOMPARE(image.pixel(263, 203), kBlack);
    QCOMPARE(image.pixel(420, 405), kBlack);
    QCOMPARE(image.pixel(263, 202), kTransparent);
    QCOMPARE(image.pixel(104, 405), kTransparent);
    QCOMPARE(image.pixel(200, 380), kWhite);

    // The incentre's marker in the box (261, 326)–(265, 330); its inside
    // keeps the white where no bisector passes.
    for (const Point p : std::array<Point, 6>{
             {{262, 326}, {263, 326}, {261, 327}, {264, 327}, {262, 329}, {263, 329}}})
      QCOMPARE(image.pixel(p.x, p.y), kRed);
    QCOMPARE(image.pixel(262, 327), kWhite);
    QCOMPARE(image.pixel(265, 327), kWhite);

    // The inscribed circle in the box (186, 251)–(340, 405).
    QCOMPARE(image.pixel(186, 328), kRed);
    QCOMPARE(image.pixel(185, 328), kWhite);
    QCOMPARE(image.pixel(339, 328), kRed);
    QCOMPARE(image.pixel(340, 328), kWhite);
    QCOMPARE(image.pixel(262, 251), kRed);
    QCOMPARE(image.pixel(262, 250), kWhite);
    QCOMPARE(image.pixel(262, 404), kRed);  // touching the base from above
    QCOMPARE(image.pixel(262, 405), kBlack);

    // The bisectors from (263, 328) to the vertices; each leaves out its end.
    QCOMPARE(image.pixel(263, 250), kRed);
    QCOMPARE(image.pixel(184, 366), kRed);

    // The circumcentre's marker in the box (260, 362)–(266, 368).
    for (const Point p : std::array<Point, 6>{
             {{260, 364}, {260, 365}, {265, 364}, {265, 365}, {262, 362}, {263, 367}}})
      QCOMPARE(image.pixel(p.x, p.y), kGreen);
    QCOMPARE(image.pixel(259, 365), kWhite);
    QCOMPARE(image.pixel(266, 365), kWhite);

    // The feet about (262.628, 405.501), (184.221, 304.860), (341.612,
    // 304.000), circled in green, and the segments from (262, 365) to (263,
    // 406), (184, 305) and (342, 304), without their end pixels.
    QCOMPARE(image.pixel(260, 406), kGreen);
    QCOMPARE(image.pixel(181, 305), kGreen);
    QCOMPARE(image.pixel(339, 304), kGreen);
    QCOMPARE(image.pixel(262, 385), kGreen);
    QCOMPARE(image.pixel(263, 386), kGreen);
    QCOMPARE(image.pixel(263, 406), shadow);  // the first segment's end
    QCOMPARE(image.pixel(223, 335), kGreen);
    QCOMPARE(image.pixel(302, 334), kGreen);
    QCOMPARE(image.pixel(184, 305), kWhite);  // the second segment's end
    QCOMPARE(image.pixel(342, 304), shadow);  // the third's, just outside the side

    // "I" at (268, 318) and "C " at (268, 375), each on a white cell: apart
    // from lines drawn over them later, their cells hold exactly the glyphs
    // at that place.
    const struct {
      Point at;
      const char* text;
    } labels[] = {{{268, 318}, "I"}, {{268, 375}, "C "}};
    for (const auto& label : labels) {
      QRect cell;
      const QImage alone =
          textAlone(image.size(), label.at, QString::fromLatin1(label.text), &cell);
      bool glyph = false;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
          const QRgb got = image.pixel(x, y);
          if (got == kRed || got == kGreen) continue;
          QCOMPARE(got, alone.pixel(x, y));
          glyph = glyph || got != kWhite;
        }
      QVERIFY2(glyph, label.text);
    }
  }

  void penWidthAndShadowChangeTheFrame() {
    const auto shape = windowTriangle();
    shape->setShadow(false);
    // Without a shadow the drawable size is 527 × 407: C = (422, 407).
    QImage image = shape->paintToImage();
    QCOMPARE(image.pixel(422, 407), kBlack);
    QCOMPARE(image.pixel(105, 407), kBlack);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) QVERIFY(image.pixel(x, y) != shadowColour());

    // A pen of width 0 draws thin and takes one pixel more off: 526 × 406.
    shape->Pen().setWidth(0);
    image = shape->paintToImage();
    QCOMPARE(image.pixel(421, 406), kBlack);
  }

  void oddSizesAndSettingsPaintWithoutFault_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<uint>("shadowOffset");
    QTest::addColumn<Point>("apex");
    QTest::newRow("empty") << QSize(0, 0) << 1 << 2u << Point{50, 50};
    // All three vertices on one pixel.
    QTest::newRow("one pixel") << QSize(1, 1) << 1 << 2u << Point{50, 50};
    QTest::newRow("thin") << QSize(3, 200) << 0 << 2u << Point{50, 50};
    QTest::newRow("wide pen") << QSize(200, 200) << 9 << 2u << Point{50, 50};
    QTest::newRow("huge shadow offset") << QSize(200, 200) << 1 << 4000000000u << Point{50, 50};
    QTest::newRow("far apex") << QSize(529, 409) << 1 << 2u << Point{-100000, 101};
    // The apex one pixel right of and below the first vertex.
    QTest::newRow("apex next to a vertex") << QSize(104, 104) << 1 << 0u << Point{21, 101};
  }

  void oddSizesAndSettingsPaintWithoutFault() {
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    QFETCH(uint, shadowOffset);
    QFETCH(Point, apex);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("painting stopped")));
    app::TTriangleShape shape;
    shape.resize(size);
    shape.Pen().setWidth(penWidth);
    shape.setShadowOffset(shadowOffset);
    shape.setVertex2(apex);
    const QImage image = shape.paintToImage();
    QCOMPARE(image.size(), size);
  }

  // The screen is painted from the figure kept since the last change: after
  // each change the shape shows what a new shape with the same settings
  // shows, and that is paintToImage's figure over what lies behind.
  void shownFigureFollowsEveryChange() {
    struct Change {
      const char* name;
      std::function<void(app::TTriangleShape&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](app::TTriangleShape&) {}},
        // Obtuse: the circumcentre and its label lie outside the figure.
        {"apex", [](app::TTriangleShape& s) { s.setVertex2({10, 60}); }},
        {"first vertex", [](app::TTriangleShape& s) { s.setVertex1({0, 90}); }},
        {"third vertex", [](app::TTriangleShape& s) { s.setVertex3({100, 70}); }},
        {"steps", [](app::TTriangleShape& s) { s.setStepsShown(2); }},
        {"all steps", [](app::TTriangleShape& s) { s.setStepsShown(-1); }},
        {"brush", [](app::TTriangleShape& s) { s.Brush().setColor(Qt::yellow); }},
        {"pen width", [](app::TTriangleShape& s) { s.Pen().setWidth(3); }},
        {"pen colour", [](app::TTriangleShape& s) { s.Pen().setColor(Qt::blue); }},
        {"shadow colour",
         [](app::TTriangleShape& s) { s.setShadowColor(Qt::darkGreen); }},
        {"shadow offset", [](app::TTriangleShape& s) { s.setShadowOffset(6); }},
        {"no shadow", [](app::TTriangleShape& s) { s.setShadow(false); }},
        {"size", [](app::TTriangleShape& s) { s.resize(300, 200); }},
    };
    const auto shown = [](QWidget& widget) {
      QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
      image.fill(0xFF336699u);
      // Over the ground as over its parent, without a background of its own.
      widget.render(&image, {}, {}, QWidget::DrawChildren);
      return image;
    };
    const auto figureOverGround = [](app::TTriangleShape& shape) {
      QImage image(shape.size(), QImage::Format_ARGB32_Premultiplied);
      image.fill(0xFF336699u);
      QPainter(&image).drawImage(0, 0, shape.paintToImage());
      return image;
    };
    const auto changed = windowTriangle();
    for (std::size_t i = 0; i < changes.size(); ++i) {
      (void)shown(*changed);
      changes[i].apply(*changed);
      const auto fresh = windowTriangle();
      for (std::size_t j = 0; j <= i; ++j) changes[j].apply(*fresh);
      const QImage image = shown(*changed);
      QVERIFY2(image == shown(*fresh), changes[i].name);
      QVERIFY2(image == figureOverGround(*changed), changes[i].name);
    }
  }

  void dragFollowsTheMouseWhileAButtonIsHeld() {
    auto* shape = windowTriangle().release();
    showInHost(shape);
    // Moving over it with no button pressed changes nothing.
    QTest::mouseMove(window(), inHost({100, 100}));
    QCOMPARE(shape->Vertex2(), (Point{50, 50}));

    QTest::mousePress(window(), Qt::LeftButton, {}, inHost({263, 203}));
    QCOMPARE(shape->Vertex2(), (Point{50, 50}));  // the press alone moves nothing
    QTest::mouseMove(window(), inHost({104, 99}));
    QCOMPARE(shape->Vertex2(), (Point{20, 19}));  // x div 5, y div 5
    // Captured: the apex follows outside the shape, past its left and top
    // edges into negative percentages (truncated toward zero).
    QTest::mouseMove(window(), inHost({-7, -12}));
    QCOMPARE(shape->Vertex2(), (Point{-1, -2}));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inHost({-7, -12}));
    QTest::mouseMove(window(), inHost({200, 200}));
    QCOMPARE(shape->Vertex2(), (Point{-1, -2}));

    // B = (-5, -8): the figure is clipped at the shape's edges. The side from
    // A comes in through the left edge at rows 9 to 12.
    const QImage image = shape->paintToImage();
    QCOMPARE(image.pixel(0, 10), kBlack);
    QCOMPARE(image.pixel(0, 14), kTransparent);
    QCOMPARE(image.pixel(0, 8), kWhite);
    QCOMPARE(image.pixel(10, 0), kTransparent);
  }

  void dragToTheBaseLineFallsBackToTheIncentre() {
    auto* shape = windowTriangle().release();
    showInHost(shape);
    QTest::mousePress(window(), Qt::LeftButton, {}, inHost({263, 203}));
    // Below the shape: the apex reaches y = 100 %, on the base.
    QTest::mouseMove(window(), inHost({250, 500}));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inHost({250, 500}));
    QCOMPARE(shape->Vertex2(), (Point{50, 100}));

    // A, B, C collinear with B = (263, 405) between the others: the incentre
    // is the apex, the inscribed circle a point, and the circumcentre's marker
    // and segments start from the incentre.
    const QImage image = shape->paintToImage();
    QCOMPARE(image.pixel(262, 406), kRed);  // the incentre's marker, bottom row
    QCOMPARE(image.pixel(263, 406), kRed);
    QCOMPARE(image.pixel(260, 404), kGreen);  // the circumcentre's marker, left side
    QCOMPARE(image.pixel(265, 405), kGreen);
    QCOMPARE(image.pixel(200, 405), kRed);          // a bisector along the base
    QCOMPARE(image.pixel(200, 404), kTransparent);  // nothing filled above it
  }

  void rightButtonDragIsNotCaptured() {
    auto* shape = windowTriangle().release();
    showInHost(shape);
    QTest::mousePress(window(), Qt::RightButton, {}, inHost({263, 203}));
    QTest::mouseMove(window(), inHost({100, 100}));
    QCOMPARE(shape->Vertex2(), (Point{20, 20}));  // over the shape: the drag runs
    // Outside the shape the moves and the release are not the shape's.
    QTest::mouseMove(window(), inHost({540, 100}));
    QCOMPARE(shape->Vertex2(), (Point{20, 20}));
    QTest::mouseRelease(window(), Qt::RightButton, {}, inHost({540, 100}));
    // So the drag goes on with later moves over the shape, no button held...
    QTest::mouseMove(window(), inHost({300, 150}));
    QCOMPARE(shape->Vertex2(), (Point{60, 30}));
    // ...until a button is released over it.
    QTest::mouseClick(window(), Qt::MiddleButton, {}, inHost({300, 150}));
    QTest::mouseMove(window(), inHost({400, 300}));
    QCOMPARE(shape->Vertex2(), (Point{60, 30}));
  }
};

KORVELA_QTEST(ShapesTest)

}  // namespace shapes_qtest

#include "shapes_qtest.moc"
