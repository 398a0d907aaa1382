// The program on a real X server with a window manager, for what the
// offscreen platform cannot show: the window is activated some time after
// it is shown, framed, maximised by a double click on its title bar, and
// the projector view fills a screen of its own size and pixel ratio. Each
// case starts the real program and reads the screen's pixels back, looking
// for the drawing area the driver draws for the same lesson.
//
// Run by with_window_manager.sh (Xvfb and openbox) on a 2560 × 1600 screen,
// and again on the screens of classroom projectors (1024 × 768, 1280 × 800)
// and a laptop's 1920 × 1080 at scale 2: each case runs on the screen it is
// for and is skipped on the others.
#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "app/figure_export.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "graph/projector_colours.h"
#include "tests/support/test_paths.h"

namespace {

QString besideMe(const char* relative) {
  return QString::fromStdString(testing_support::besideThisProgram(relative).string());
}

// Whether the X server's screen is `width` × `height`.
bool screenIs(int width, int height) {
  return QGuiApplication::primaryScreen()->size() == QSize(width, height);
}

QImage screenPixels() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// The drawing area the driver shows after `commands`.
QImage driverArea(const QStringList& commands) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("area.png"));
  QProcess driver;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  driver.setProcessEnvironment(environment);
  driver.start(besideMe(KORVELA_DRIVER_FROM_PROGRAM), QStringList(commands) << "area" << file);
  EXPECT_TRUE(driver.waitForFinished(60000));
  EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
  return QImage(file).convertToFormat(QImage::Format_RGB32).copy(app::kShownArea);
}

// The drawing area as the projector view shows it at `factor`: in the
// projector's colours, each pixel a square block.
QImage projectorArea(const QStringList& commands, int factor) {
  const QImage area = graph::ImageOnBlack(driverArea(commands));
  return area.scaled(area.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QStringList lessonCommands(int kind) {
  return {QStringLiteral("click"), constructions::LessonByKind(kind)->button.objectName()};
}

// Where `part` lies, pixel for pixel, in `whole`.
std::optional<QPoint> find(const QImage& whole, const QImage& part) {
  // Lit pixels of the part spread over it, tried first at each place (the
  // screen is mostly black).
  QList<QPoint> lit;
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      if ((part.pixel(x, y) & 0xFFFFFFu) != 0) lit << QPoint(x, y);
  QList<QPoint> probes;
  for (int i = 0; i < 24 && !lit.isEmpty(); ++i) probes << lit[i * (lit.size() - 1) / 23];
  if (probes.isEmpty()) probes << QPoint(0, 0);
  for (int y = 0; y + part.height() <= whole.height(); ++y) {
    for (int x = 0; x + part.width() <= whole.width(); ++x) {
      bool candidate = true;
      for (const QPoint& p : probes)
        if (whole.pixel(x + p.x(), y + p.y()) != part.pixel(p.x(), p.y())) {
          candidate = false;
          break;
        }
      if (candidate && whole.copy(x, y, part.width(), part.height()) == part) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// Waits up to `seconds` for the part to be on the screen.
std::optional<QPoint> waitForOnScreen(const QImage& part, int seconds = 10) {
  std::optional<QPoint> at;
  if (!QTest::qWaitFor([&] { return (at = find(screenPixels(), part)).has_value(); }, seconds * 1000))
    return std::nullopt;
  return at;
}

// In the window the area's last column lies under the panel beside it.
QImage inWindow(const QImage& area) { return area.copy(0, 0, area.width() - 1, area.height()); }

// The real program, with settings of its own (no position kept).
class Korvela {
 public:
  explicit Korvela(const QStringList& arguments, const QStringList& environmentChanges = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    // Its recovery copies too (a killed run leaves its lock there).
    environment.insert(QStringLiteral("XDG_STATE_HOME"), config_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString& change : environmentChanges) {
      const qsizetype equals = change.indexOf('=');
      environment.insert(change.left(equals), change.mid(equals + 1));
    }
    process_.setProcessEnvironment(environment);
    process_.start(besideMe(KORVELA_FROM_PROGRAM), arguments);
    EXPECT_TRUE(process_.waitForStarted());
  }
  ~Korvela() {
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QTemporaryDir config_;
  QProcess process_;
};

void xdotool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), arguments);
  ASSERT_TRUE(tool.waitForFinished(20000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

QByteArray output(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  EXPECT_TRUE(tool.waitForFinished(20000)) << program.toStdString();
  return tool.readAllStandardOutput();
}

// The main window's X window (its title is the program's name).
QString mainWindowId() {
  return QString::fromLatin1(
      output(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Korvela$"})
          .split('\n')
          .first()
          .trimmed());
}

// The main window's inside on the screen.
QRect mainWindowGeometry() {
  const QString id = mainWindowId();
  if (id.isEmpty()) return {};
  QRect geometry;
  for (const QByteArray& raw : output(QStringLiteral("xwininfo"), {"-id", id}).split('\n')) {
    const QByteArray line = raw.trimmed();
    const int value = line.mid(line.lastIndexOf(':') + 1).trimmed().toInt();
    if (line.startsWith("Absolute upper-left X:")) geometry.moveLeft(value);
    if (line.startsWith("Absolute upper-left Y:")) geometry.moveTop(value);
    if (line.startsWith("Width:")) geometry.setWidth(value);
    if (line.startsWith("Height:")) geometry.setHeight(value);
  }
  return geometry;
}

// The frame the window manager puts round the main window.
QMargins frameExtents() {
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const QString id = mainWindowId();
  if (id.isEmpty()) return {};
  const QByteArray line =
      output(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"}).trimmed();
  const QList<QByteArray> numbers = line.mid(line.indexOf('=') + 1).split(',');
  if (numbers.size() != 4) return {};
  return {numbers[0].trimmed().toInt(), numbers[2].trimmed().toInt(), numbers[1].trimmed().toInt(),
          numbers[3].trimmed().toInt()};
}

// The height of the frame's title bar above the window's inside.
int titleBarHeight() { return frameExtents().top(); }

// The main window with its frame, on the screen; empty until it is framed.
QRect framedWindow() {
  const QMargins frame = frameExtents();
  if (frame.top() <= 0) return {};
  return mainWindowGeometry().marginsAdded(frame);
}

// A lesson chosen at start is what the area shows once the window is up,
// never the title card drawn over it; in the projector view too.
TEST(RealScreen, ALessonChosenAtStartIsShown) {
  if (!screenIs(2560, 1600)) GTEST_SKIP() << "for the 2560 x 1600 screen";
  const QImage lesson = inWindow(driverArea(lessonCommands(10)));
  {
    Korvela korvela({"--lesson", "10"});
    EXPECT_TRUE(waitForOnScreen(lesson)) << "the lesson never showed in the window";
    // And it stays: the title card does not come after it.
    QTest::qWait(1500);
    EXPECT_TRUE(find(screenPixels(), lesson));
  }
  {
    Korvela korvela({"--fullscreen", "--lesson", "10"});
    EXPECT_TRUE(waitForOnScreen(projectorArea(lessonCommands(10), 3)))
        << "the projector never showed the lesson at 3 x";
  }
}

// A window of its own whose title is `title`, within ten seconds.
bool windowShows(const QString& title) {
  return QTest::qWaitFor(
      [&] {
        return !output(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", title})
                    .trimmed()
                    .isEmpty();
      },
      10000);
}

// Ctrl+S in a fresh window asks where to save the class, in Qt's own
// dialog, in Spanish; a class a killed Korvela left unsaved is offered back
// at the next start.
TEST(RealScreen, SavingAndRecoveringAClass) {
  {
    Korvela korvela({});
    ASSERT_TRUE(QTest::qWaitFor([] { return !mainWindowId().isEmpty(); }, 10000));
    QTest::qWait(500);
    xdotool({"windowactivate", "--sync", mainWindowId()});
    xdotool({"key", "--window", mainWindowId(), "ctrl+s"});
    EXPECT_TRUE(windowShows(QStringLiteral("^Guardar clase$"))) << "no save dialog";
  }
  QTemporaryDir state;
  QDir(state.path()).mkpath(QStringLiteral("korvela"));
  QFile left(state.filePath(QStringLiteral("korvela/recuperacion-2147480000.korvela")));
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.write(R"({"formato": "korvela-clase", "version": "1.0", "ejercicios": [{"leccion": "triangulo"}]})");
  left.close();
  Korvela korvela({}, {QStringLiteral("XDG_STATE_HOME=") + state.path()});
  EXPECT_TRUE(windowShows(QStringLiteral("^Recuperar clase$"))) << "the copy was not offered";
}

// Maximised by the window manager, the window keeps its content whole and
// centred.
TEST(RealScreen, AMaximisedWindowCentresItsContent) {
  if (!screenIs(2560, 1600)) GTEST_SKIP() << "for the 2560 x 1600 screen";
  const QImage lesson = inWindow(driverArea(lessonCommands(2)));
  Korvela korvela({"--lesson", "2"});
  const auto shownAt = waitForOnScreen(lesson);
  ASSERT_TRUE(shownAt);
  const QRect before = mainWindowGeometry();
  const int titleBar = titleBarHeight();
  ASSERT_GT(titleBar, 4) << "no frame from the window manager";
  // A double click on the title bar, as a teacher maximises a window. On a
  // loaded machine the server may take the two clicks too far apart for a
  // double click: then the teacher clicks twice again.
  const QPoint title(before.left() + 300, before.top() - titleBar / 2);
  auto maximised = [] { return mainWindowGeometry().width() > 2000; };
  for (int attempt = 0; attempt < 3 && !maximised(); ++attempt) {
    xdotool({"mousemove", QString::number(title.x()), QString::number(title.y()), "click",
             "--repeat", "2", "--delay", "80", "1"});
    if (QTest::qWaitFor(maximised, 4000)) break;
  }
  ASSERT_TRUE(maximised()) << "the window was not maximised";
  const QRect inside = mainWindowGeometry();
  std::optional<QPoint> at;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        at = find(screenPixels(), lesson);
        return at && *at != *shownAt;
      },
      10000));
  // The client area (874 wide, the drawing area 128 in) centred across.
  EXPECT_NEAR(at->x(), inside.left() + (inside.width() - 874) / 2 + 128, 1);
  EXPECT_GT(at->y(), inside.top() + 200);
}

// In the projector the list of constructions opens over the enlarged figure
// and its keys work there.
TEST(RealScreen, TheProjectorsListOfConstructions) {
  if (!screenIs(2560, 1600)) GTEST_SKIP() << "for the 2560 x 1600 screen";
  const QImage lesson = projectorArea(lessonCommands(10), 3);
  Korvela korvela({"--fullscreen", "--lesson", "10"});
  const auto at = waitForOnScreen(lesson);
  ASSERT_TRUE(at);
  xdotool({"key", "shift+F10"});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return screenPixels().copy(QRect(*at, lesson.size())) != lesson; }, 5000))
      << "no list over the figure";
  xdotool({"key", "Down", "Return"});
  // Down from the first row: the second lesson of the list.
  const constructions::Lesson& second = *constructions::ChooserLessons()[1];
  EXPECT_TRUE(waitForOnScreen(projectorArea(lessonCommands(second.kind), 3)))
      << "the list's choice was not drawn";
}

// On a screen of pixel ratio 2 the projector enlarges by screen pixels: 3 x
// on 2560 × 1600, each area pixel a 3 × 3 block of the screen's.
TEST(RealScreen, TheProjectorOnAHighDensityScreen) {
  if (!screenIs(2560, 1600)) GTEST_SKIP() << "for the 2560 x 1600 screen";
  Korvela korvela({"--fullscreen", "--lesson", "10"}, {"QT_SCALE_FACTOR=2"});
  const auto at = waitForOnScreen(projectorArea(lessonCommands(10), 3));
  ASSERT_TRUE(at) << "the figure is not at 3 x";
  EXPECT_EQ(*at, QPoint((2560 - 3 * 553) / 2, (1600 - 3 * 449) / 2));
}

// Where a screen leaves the window less room than it takes (1024 × 768;
// 1920 × 1080 at scale 2, 960 × 540 logical pixels) the window fits it,
// framed, its title bar and menus on the screen, with the list of steps
// too; the client area scrolls to what is below, maximised as well.
TEST(RealScreen, TheWindowFitsASmallScreen) {
  QStringList environment;
  int ratio = 1;
  if (screenIs(1920, 1080)) {
    environment << QStringLiteral("QT_SCALE_FACTOR=2");
    ratio = 2;
  } else if (!screenIs(1024, 768) && !screenIs(1280, 800)) {
    GTEST_SKIP() << "for the small screens";
  }
  const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
  // A band across the middle of the drawing area as the window shows it,
  // each pixel a ratio × ratio block (in sight however the client area is
  // scrolled).
  const QImage top = inWindow(driverArea(lessonCommands(8))).copy(0, 150, 552, 160);
  const QImage needle = top.scaled(top.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  Korvela korvela({"--lesson", "8"}, environment);
  auto fits = [&] {
    const QRect framed = framedWindow();
    return !framed.isEmpty() && screen.contains(framed);
  };
  ASSERT_TRUE(QTest::qWaitFor(fits, 15000))
      << "the framed window " << framedWindow().x() << "," << framedWindow().y() << " "
      << framedWindow().width() << " x " << framedWindow().height() << " is not on the screen";
  auto at = waitForOnScreen(needle);
  ASSERT_TRUE(at) << "the figure is not shown";
  QTest::qWait(1000);
  EXPECT_TRUE(fits()) << "the window left the screen";

  // Where the screen is shorter than the client area (960 × 540), the
  // client area scrolls: the wheel over the figure brings up what lies
  // below it (the track bar, the status line, the step strip).
  const bool shortScreen = ratio == 2;
  auto scrolledUp = [&](QPoint from) {
    xdotool({"mousemove", QString::number(from.x() + 200 * ratio),
             QString::number(from.y() + 60 * ratio), "click", "--repeat", "8", "5"});
    std::optional<QPoint> now;
    const bool moved = QTest::qWaitFor(
        [&] { return (now = find(screenPixels(), needle)).has_value() && now->y() < from.y(); },
        5000);
    // Back to the top for what follows.
    xdotool({"click", "--repeat", "8", "4"});
    return moved;
  };
  if (shortScreen) EXPECT_TRUE(scrolledUp(*at)) << "the client area does not scroll";

  // Step by step with its list (shown by default): still on the screen;
  // off again, the window as it was.
  const QRect normal = framedWindow();
  xdotool({"key", "F5"});
  QTest::qWait(1500);
  EXPECT_TRUE(fits()) << "the list of steps pushed the window off the screen: "
                      << framedWindow().x() << "," << framedWindow().y() << " "
                      << framedWindow().width() << " x " << framedWindow().height();
  xdotool({"key", "F5"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return framedWindow() == normal; }, 5000));

  // Maximised: on the screen, the client area still reachable.
  const QRect before = mainWindowGeometry();
  const QPoint title(before.left() + 100, before.top() - titleBarHeight() / 2);
  auto maximised = [&] { return mainWindowGeometry().width() > before.width(); };
  for (int attempt = 0; attempt < 3 && !maximised(); ++attempt) {
    xdotool({"mousemove", QString::number(title.x()), QString::number(title.y()), "click",
             "--repeat", "2", "--delay", "80", "1"});
    if (QTest::qWaitFor(maximised, 4000)) break;
  }
  ASSERT_TRUE(maximised()) << "the window was not maximised";
  EXPECT_TRUE(screen.contains(mainWindowGeometry()));
  at = waitForOnScreen(needle);
  ASSERT_TRUE(at) << "the figure is not shown maximised";
  if (shortScreen) EXPECT_TRUE(scrolledUp(*at)) << "maximised, the client area does not scroll";
}

// On a projector's screen less than twice the area (1024 × 768, 1280 × 800)
// the projector fills it: the figure at the fractional factor that takes
// nine tenths of the height (or the whole width), centred, each part of
// the figure where the area has it, in the projector's colours.
TEST(RealScreen, TheProjectorFillsASmallScreen) {
  if (!screenIs(1024, 768) && !screenIs(1280, 800)) GTEST_SKIP() << "for projectors' screens";
  const QSize screen = QGuiApplication::primaryScreen()->size();
  const double scale = std::min(screen.width() / 553.0, std::ceil(screen.height() * 0.9) / 449.0);
  const QSize size(static_cast<int>(std::lround(553 * scale)),
                   static_cast<int>(std::lround(449 * scale)));
  const QRect figure(QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2),
                     size);
  EXPECT_TRUE(figure.height() >= 0.9 * screen.height() || figure.width() >= 0.9 * screen.width());

  const QImage area = driverArea(lessonCommands(10));
  // The part of the area the figure lights, and the palette's colours in it.
  QRect lit;
  std::set<QRgb> colours;
  std::set<QRgb> palette;
  for (int c = 0; c < 16; ++c)
    palette.insert(graph::colorRefToRgb(graph::PaletteColor(static_cast<std::uint8_t>(c))) & 0xFFFFFFu);
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x)
      if (const QRgb c = area.pixel(x, y) & 0xFFFFFFu; c != 0) {
        lit |= QRect(x, y, 1, 1);
        if (palette.count(c) != 0) colours.insert(c);
      }
  ASSERT_FALSE(lit.isEmpty());
  const QRect expected = QRectF(figure.left() + lit.left() * scale, figure.top() + lit.top() * scale,
                                lit.width() * scale, lit.height() * scale)
                             .toAlignedRect();

  Korvela korvela({"--fullscreen", "--lesson", "10"});
  // What the screen lights between the title and the bottom, and its
  // colours.
  QRect shownLit;
  std::set<QRgb> shownColours;
  auto read = [&] {
    const QImage pixels = screenPixels();
    shownLit = QRect();
    shownColours.clear();
    for (int y = figure.top(); y <= figure.bottom(); ++y)
      for (int x = 0; x < pixels.width(); ++x)
        if (const QRgb c = pixels.pixel(x, y) & 0xFFFFFFu; c != 0) {
          shownLit |= QRect(x, y, 1, 1);
          shownColours.insert(c);
        }
    return std::abs(shownLit.left() - expected.left()) <= 3 &&
           std::abs(shownLit.top() - expected.top()) <= 3 &&
           std::abs(shownLit.right() - expected.right()) <= 3 &&
           std::abs(shownLit.bottom() - expected.bottom()) <= 3;
  };
  EXPECT_TRUE(QTest::qWaitFor(read, 15000))
      << "the figure lights " << shownLit.x() << "," << shownLit.y() << " " << shownLit.width()
      << " x " << shownLit.height() << ", not " << expected.x() << "," << expected.y() << " "
      << expected.width() << " x " << expected.height();
  for (const QRgb c : colours)
    EXPECT_TRUE(shownColours.count(graph::OnBlack(c) & 0xFFFFFFu) != 0)
        << "no " << std::hex << (graph::OnBlack(c) & 0xFFFFFFu) << " for " << c;
}

}  // namespace
