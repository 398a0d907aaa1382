// The lesson as an animation, made by the program (`korvela --animation`)
// and read back by readers of their own: Qt's GIF reader and libwebp's
// demuxer. What they show is checked against the playback itself, played
// in this process tick by tick as the window's timer plays it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <webp/demux.h>

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "app/animation_export.h"
#include "app/figure_export.h"
#include "constructions/lessons.h"
#include "graph/fonts.h"
#include "graph/white_ground.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/test_paths.h"

namespace animation_export_test {

struct Finished {
  int exitCode = -1;
  QString err;
};

Finished korvela(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(
      QString::fromStdString(testing_support::besideThisProgram(KORVELA_FROM_PROGRAM).string()),
      arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << "korvela timed out";
  Finished run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

struct Frame {
  QImage picture;  // RGB32
  int milliseconds = 0;
};

std::vector<Frame> readGif(const QString& file) {
  std::vector<Frame> frames;
  QImageReader reader(file, "gif");
  EXPECT_TRUE(reader.supportsAnimation()) << reader.errorString().toStdString();
  for (;;) {
    const QImage picture = reader.read();
    if (picture.isNull()) break;
    // The reader tells the delay of the image it has just read.
    frames.push_back({picture.convertToFormat(QImage::Format_RGB32), reader.nextImageDelay()});
  }
  return frames;
}

std::vector<Frame> readWebp(const QString& file) {
  std::vector<Frame> frames;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return frames;
  const QByteArray bytes = in.readAll();
  WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()),
                static_cast<size_t>(bytes.size())};
  WebPAnimDecoderOptions options;
  WebPAnimDecoderOptionsInit(&options);
  options.color_mode = MODE_BGRA;  // RGB32's order in memory
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  EXPECT_NE(decoder, nullptr);
  if (decoder == nullptr) return frames;
  WebPAnimInfo info;
  WebPAnimDecoderGetInfo(decoder, &info);
  int before = 0;
  while (WebPAnimDecoderHasMoreFrames(decoder)) {
    uint8_t* pixels = nullptr;
    int timestamp = 0;  // when the frame ends
    if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) break;
    const QImage picture(pixels, static_cast<int>(info.canvas_width),
                         static_cast<int>(info.canvas_height), QImage::Format_ARGB32);
    frames.push_back({picture.convertToFormat(QImage::Format_RGB32), timestamp - before});
    before = timestamp;
  }
  WebPAnimDecoderDelete(decoder);
  return frames;
}

std::vector<Frame> read(const QString& file) {
  return file.endsWith(QLatin1String(".gif")) ? readGif(file) : readWebp(file);
}

// The lesson played in this process by its own playback: each step shown,
// held the pause, then played from there as the timer plays it, one tick at
// a time, until the next step is whole; the last held 2 s. Equal pictures
// in a row are one frame.
std::vector<Frame> played(int kind, double speed, const app::ExportOptions& options) {
  graph::installFontSubstitutions();
  lesson::LessonSession session;
  session.bind();
  session.showIntro();
  lesson::Playback& playback = session.playback();
  playback.setOn(true);
  session.choose(*constructions::LessonByKind(kind));
  playback.setSpeed(speed);
  std::vector<Frame> frames;
  auto add = [&](int milliseconds) {
    const QImage picture = app::FigurePicture(session.figure(), options);
    if (!frames.empty() && frames.back().picture == picture)
      frames.back().milliseconds += milliseconds;
    else
      frames.push_back({picture, milliseconds});
  };
  const int n = playback.stepCount();
  for (int k = 0; k < n; ++k) {
    playback.showStep(k);
    add(app::StepPauseMilliseconds(speed));
    playback.play();
    while (playback.isPlaying() && playback.step() == k) {
      add(lesson::Playback::kFrameMilliseconds);
      playback.advance(lesson::Playback::kFrameMilliseconds);
    }
  }
  playback.last();
  add(app::kLastFrameMilliseconds);
  return frames;
}

struct Played {
  const char* name;
  int lesson;
  const char* speed;
  const char* extension;
};

class AnimationFollowsThePlayback : public ::testing::TestWithParam<Played> {};

// Frame for frame, the picture the playback shows and for as long: a GIF
// counts in hundredths, so there the frames start within 5 ms of the
// playback's times; a WebP keeps them exactly.
TEST_P(AnimationFollowsThePlayback, FrameForFrame) {
  const Played& c = GetParam();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.") + QLatin1String(c.extension));
  const Finished run = korvela({"--animation", file, "--lesson", QString::number(c.lesson), "--speed",
                           QLatin1String(c.speed)});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  const std::vector<Frame> made = read(file);
  const std::vector<Frame> expected = played(c.lesson, std::atof(c.speed), {});
  ASSERT_EQ(made.size(), expected.size());
  const bool gif = QLatin1String(c.extension) == QLatin1String("gif");
  long long madeTime = 0, expectedTime = 0;
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_TRUE(made[i].picture == expected[i].picture) << "frame " << i;
    madeTime += made[i].milliseconds;
    expectedTime += expected[i].milliseconds;
    if (gif)
      EXPECT_LE(std::abs(madeTime - expectedTime), 5) << "frame " << i;
    else
      EXPECT_EQ(made[i].milliseconds, expected[i].milliseconds) << "frame " << i;
  }
  EXPECT_EQ(expected.back().milliseconds, app::kLastFrameMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, AnimationFollowsThePlayback,
    ::testing::Values(
        // A family of tangents drawn tangent by tangent.
        Played{"EllipseByTangentsFastGif", 10, "4", "gif"},
        Played{"EllipseByTangentsFastWebp", 10, "4", "webp"},
        // A speed off the menu's steps: a step is no whole number of ticks.
        Played{"ExteriorTangentsAtAnOddSpeed", 2, "2.7", "gif"},
        Played{"ParabolaAtHalfSpeed", 7, "0.5", "webp"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Finish {
  const char* name;
  QStringList options;  // besides --animation and --lesson 8
};

class AnimationEndsOnTheExport : public ::testing::TestWithParam<Finish> {};

// The last frame's figure is the area's export, pixel for pixel, with the
// same ground and scale; a caption band goes under it.
TEST_P(AnimationEndsOnTheExport, LastFrameIsTheExport) {
  const Finish& c = GetParam();
  QTemporaryDir dir;
  QStringList figureOptions = c.options;
  figureOptions.removeAll(QStringLiteral("--captions"));
  for (const char* extension : {"gif", "webp"}) {
    const QString file = dir.filePath(QStringLiteral("a.") + QLatin1String(extension));
    const Finished made =
        korvela(QStringList{"--animation", file, "--lesson", "8", "--speed", "4"} << c.options);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString png = dir.filePath(QStringLiteral("e.png"));
    ASSERT_EQ(korvela(QStringList{"--export", png, "--lesson", "8"} << figureOptions).exitCode, 0);
    const QImage exported = QImage(png).convertToFormat(QImage::Format_RGB32);
    const std::vector<Frame> frames = read(file);
    ASSERT_FALSE(frames.empty());
    const QImage last = frames.back().picture;
    const bool band = c.options.contains(QStringLiteral("--captions"));
    EXPECT_EQ(last.width(), exported.width()) << extension;
    if (band)
      EXPECT_GT(last.height(), exported.height()) << extension;
    else
      EXPECT_EQ(last.height(), exported.height()) << extension;
    EXPECT_TRUE(last.copy(exported.rect()) == exported) << extension;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, AnimationEndsOnTheExport,
    ::testing::Values(Finish{"Plain", {}}, Finish{"White", {"--white"}},
                      Finish{"Scaled", {"--scale", "2"}},
                      Finish{"WhiteWithCaptions", {"--white", "--captions"}}),
    [](const auto& info) { return std::string(info.param.name); });

// On white paper every frame is the black one's white-ground mapping, the
// same frames for the same times.
TEST(Animation, WhiteFramesAreTheWhiteGroundMapping) {
  QTemporaryDir dir;
  const QString black = dir.filePath(QStringLiteral("b.gif"));
  const QString white = dir.filePath(QStringLiteral("w.gif"));
  ASSERT_EQ(korvela({"--animation", black, "--lesson", "9", "--speed", "4"}).exitCode, 0);
  ASSERT_EQ(korvela({"--animation", white, "--lesson", "9", "--speed", "4", "--white"}).exitCode,
            0);
  const std::vector<Frame> onBlack = read(black);
  const std::vector<Frame> onWhite = read(white);
  ASSERT_EQ(onBlack.size(), onWhite.size());
  for (std::size_t i = 0; i < onBlack.size(); ++i) {
    EXPECT_TRUE(onWhite[i].picture == graph::ImageOnWhite(onBlack[i].picture)) << "frame " << i;
    EXPECT_EQ(onWhite[i].milliseconds, onBlack[i].milliseconds) << "frame " << i;
  }
}

// The captions name the step under way: while step k + 1 is drawn the band
// says "Paso k+1 de n", so the band changes at every step's start and end.
TEST(Animation, CaptionsChangeTheBandAlone) {
  QTemporaryDir dir;
  const QString plain = dir.filePath(QStringLiteral("p.webp"));
  const QString captioned = dir.filePath(QStringLiteral("c.webp"));
  ASSERT_EQ(korvela({"--animation", plain, "--lesson", "2", "--speed", "4"}).exitCode, 0);
  ASSERT_EQ(
      korvela({"--animation", captioned, "--lesson", "2", "--speed", "4", "--captions"}).exitCode,
      0);
  const std::vector<Frame> figures = read(plain);
  const std::vector<Frame> banded = read(captioned);
  ASSERT_FALSE(figures.empty());
  ASSERT_GT(banded.size(), figures.size());
  // Each banded frame's figure is one of the plain ones, in order.
  std::size_t at = 0;
  long long total = 0, bandedTotal = 0;
  for (const Frame& frame : banded) {
    const QImage figure = frame.picture.copy(figures[0].picture.rect());
    while (at < figures.size() && !(figures[at].picture == figure)) ++at;
    ASSERT_LT(at, figures.size());
    bandedTotal += frame.milliseconds;
  }
  for (const Frame& frame : figures) total += frame.milliseconds;
  EXPECT_EQ(bandedTotal, total);
}

// The triangle plays on its own panel, a whole step at a time.
TEST(Animation, TriangleShowsEachStepWhole) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("t.gif"));
  const Finished run = korvela({"--animation", file, "--lesson", "13"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const std::vector<Frame> frames = read(file);
  const int steps =
      static_cast<int>(constructions::LessonByKind(constructions::kTriangleKind)->steps.size());
  ASSERT_EQ(static_cast<int>(frames.size()), steps + 1);
  for (int k = 0; k < steps; ++k)
    EXPECT_EQ(frames[static_cast<std::size_t>(k)].milliseconds,
              app::StepPauseMilliseconds(1) + lesson::Playback::kStepMilliseconds);
  EXPECT_EQ(frames.back().milliseconds, app::kLastFrameMilliseconds);
  const QString png = dir.filePath(QStringLiteral("t.png"));
  ASSERT_EQ(korvela({"--export", png, "--lesson", "13"}).exitCode, 0);
  EXPECT_TRUE(frames.back().picture == QImage(png).convertToFormat(QImage::Format_RGB32));
}

// Data that make no hyperbola: refused as the figure's export is, unless
// forced; nothing written.
TEST(Animation, NoHyperbolaOnlyWhenForced) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("h.gif"));
  const QStringList asked{"--animation", file, "--lesson", "12", "--tb1", "30", "--tb2", "100",
                          "--speed", "4"};
  const Finished refused = korvela(asked);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("no hay hipérbola"))) << refused.err.toStdString();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(korvela(asked + QStringList{"--force"}).exitCode, 0);
  EXPECT_TRUE(QFile::exists(file));
}

// Named as the figure's file is, with no step: every step is in it.
TEST(Animation, DefaultNameIsTheLessonAndItsData) {
  graph::installFontSubstitutions();
  lesson::LessonSession session;
  session.bind();
  session.showIntro();
  EXPECT_EQ(app::AnimationFileName(session), QStringLiteral("korvela"));
  session.playback().setOn(true);
  session.choose(*constructions::LessonByKind(10));
  session.setPositions(51, 51);
  session.playback().showStep(2);
  EXPECT_EQ(app::AnimationFileName(session), QStringLiteral("korvela-elipse-por-tangentes-308-90"));
  EXPECT_TRUE(session.figureFileName().endsWith(QStringLiteral("-paso-2")));
}

}  // namespace animation_export_test
