// The program on a real X server with a window manager, for what the
// offscreen platform cannot show: the window is activated some time after
// it is shown, framed, maximised by a double click on its title bar, and
// the projector view fills a screen of its own size and pixel ratio. Each
// case starts the real program and reads the screen's pixels back, looking
// for the drawing area the driver draws for the same lesson.
//
// Run by with_window_manager.sh (Xvfb 2560 × 1600 and openbox).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/figure_export.h"
#include "constructions/lessons.h"
#include "graph/projector_colours.h"
#include "tests/support/test_paths.h"

namespace {

QString besideMe(const char* relative) {
  return QString::fromStdString(testing_support::besideThisProgram(relative).string());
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

// The height of the frame's title bar above the window's inside.
int titleBarHeight() {
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const QByteArray line =
      output(QStringLiteral("xprop"), {"-id", mainWindowId(), "_NET_FRAME_EXTENTS"}).trimmed();
  const QList<QByteArray> numbers = line.mid(line.indexOf('=') + 1).split(',');
  return numbers.size() == 4 ? numbers[2].trimmed().toInt() : 0;
}

// A lesson chosen at start is what the area shows once the window is up,
// never the title card drawn over it; in the projector view too.
TEST(RealScreen, ALessonChosenAtStartIsShown) {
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

// Maximised by the window manager, the window keeps its content whole and
// centred.
TEST(RealScreen, AMaximisedWindowCentresItsContent) {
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
  Korvela korvela({"--fullscreen", "--lesson", "10"}, {"QT_SCALE_FACTOR=2"});
  const auto at = waitForOnScreen(projectorArea(lessonCommands(10), 3));
  ASSERT_TRUE(at) << "the figure is not at 3 x";
  EXPECT_EQ(*at, QPoint((2560 - 3 * 553) / 2, (1600 - 3 * 449) / 2));
}

}  // namespace
