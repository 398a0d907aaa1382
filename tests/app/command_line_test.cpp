// The program's command line, run as a separate process: exports that write
// their file and exit 0, and bad requests that say what is wrong on one
// line (then the usage line), exit 2 and write nothing.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/test_paths.h"

namespace {

struct Finished {
  int exitCode = -1;
  QString out;
  QString err;
};

Finished korvela(const QStringList& arguments) {
  QProcess process;
  // No display: an export needs none.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(
      QString::fromStdString(testing_support::besideThisProgram(KORVELA_FROM_PROGRAM).string()),
      arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << "korvela timed out";
  Finished run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

struct Good {
  const char* name;
  const char* file;
  QStringList options;
  QSize pngSize;  // PNG only
};

class CommandLineExport : public ::testing::TestWithParam<Good> {};

TEST_P(CommandLineExport, WritesTheFigureAndExitsZero) {
  const Good& c = GetParam();
  QTemporaryDir dir;
  const QString file = dir.filePath(QString::fromLatin1(c.file));
  const Finished run = korvela(QStringList{"--export", file} << c.options);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  if (file.endsWith(".png")) {
    QImage image;
    ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
    EXPECT_EQ(image.size(), c.pngSize);
  } else if (file.endsWith(".svg")) {
    EXPECT_TRUE(bytes.contains("<svg"));
  } else {
    EXPECT_TRUE(bytes.startsWith("%PDF"));
  }
  // Nothing else left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CommandLineExport,
    ::testing::Values(
        Good{"Png", "e.png", {"--lesson", "10", "--tb1", "51", "--tb2", "51"}, {553, 449}},
        Good{"PngEnlarged", "e.png", {"--lesson", "3", "--scale", "3"}, {1659, 1347}},
        Good{"SvgOnWhite", "e.svg", {"--lesson", "11", "--white"}, {}},
        Good{"PdfOfAStep", "e.pdf", {"--lesson", "8", "--step", "2"}, {}},
        Good{"TheTriangle", "t.svg", {"--lesson", "13", "--tb1", "300"}, {}},
        Good{"StepZero", "z.png", {"--lesson", "1", "--step", "0"}, {553, 449}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same positions as the window after the same moves: the exported PNG
// is the area the driver saves.
TEST(CommandLine, ExportsWhatTheWindowShowsAfterTheSameMoves) {
  QTemporaryDir dir;
  const QString exported = dir.filePath("e.png");
  ASSERT_EQ(korvela({"--export", exported, "--lesson", "12", "--tb1", "40", "--tb2", "60"}).exitCode, 0);
  QProcess driver;
  driver.start(QString::fromStdString(
                   testing_support::besideThisProgram(KORVELA_DRIVER_FROM_PROGRAM).string()),
               {"click", "Button13", "tb2", "60", "tb1", "40", "area", dir.filePath("a.png")});
  ASSERT_TRUE(driver.waitForFinished(60000));
  ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
  EXPECT_EQ(QImage(exported).convertToFormat(QImage::Format_RGB32),
            QImage(dir.filePath("a.png")).convertToFormat(QImage::Format_RGB32));
}

struct Bad {
  const char* name;
  QStringList arguments;  // a file named "out.*" in a fresh folder is added where "@" stands
  const char* mentions;
  int exitCode;
};

class CommandLineBad : public ::testing::TestWithParam<Bad> {};

TEST_P(CommandLineBad, SaysWhatIsWrongAndWritesNothing) {
  const Bad& c = GetParam();
  QTemporaryDir dir;
  QStringList arguments;
  for (const QString& a : c.arguments)
    arguments << (a.startsWith('@') ? dir.filePath(a.mid(1)) : a);
  const Finished run = korvela(arguments);
  EXPECT_EQ(run.exitCode, c.exitCode);
  const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.first().startsWith("korvela: ")) << run.err.toStdString();
  EXPECT_TRUE(lines.first().contains(QString::fromUtf8(c.mentions))) << run.err.toStdString();
  if (c.exitCode == 2) {
    ASSERT_EQ(lines.size(), 2) << run.err.toStdString();
    EXPECT_TRUE(lines[1].startsWith("Uso: korvela")) << run.err.toStdString();
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CommandLineBad,
    ::testing::Values(
        Bad{"UnknownExtension", {"--export", "@out.gif", "--lesson", "2"}, "out.gif", 2},
        Bad{"NoExtension", {"--export", "@out", "--lesson", "2"}, "extensión", 2},
        Bad{"NoLesson", {"--export", "@out.png"}, "--lesson", 2},
        Bad{"LessonZero", {"--export", "@out.png", "--lesson", "0"}, "--lesson 0", 2},
        Bad{"LessonFourteen", {"--export", "@out.png", "--lesson", "14"}, "--lesson 14", 2},
        Bad{"LessonNotANumber", {"--export", "@out.png", "--lesson", "dos"}, "dos", 2},
        Bad{"TrackBar1AboveItsRange", {"--export", "@out.png", "--lesson", "10", "--tb1", "151"},
            "--tb1 151", 2},
        Bad{"TrackBar2BelowItsRange", {"--export", "@out.png", "--lesson", "8", "--tb2", "-1"},
            "--tb2 -1", 2},
        Bad{"TrackBar2AboveTheEllipsesRange", {"--export", "@out.png", "--lesson", "8", "--tb2", "81"},
            "--tb2 81", 2},
        Bad{"StepBeyondTheCount", {"--export", "@out.png", "--lesson", "2", "--step", "5"}, "--step 5", 2},
        Bad{"NegativeStep", {"--export", "@out.png", "--lesson", "2", "--step", "-1"}, "--step", 2},
        Bad{"ScaleFive", {"--export", "@out.png", "--lesson", "2", "--scale", "5"}, "--scale 5", 2},
        Bad{"ScaleZero", {"--export", "@out.png", "--lesson", "2", "--scale", "0"}, "--scale 0", 2},
        Bad{"ScaleNotWhole", {"--export", "@out.png", "--lesson", "2", "--scale", "1.5"}, "1.5", 2},
        Bad{"ScaleOfAVector", {"--export", "@out.svg", "--lesson", "2", "--scale", "2"}, "PNG", 2},
        Bad{"UnknownOption", {"--bogus"}, "--bogus", 2},
        Bad{"MissingValue", {"--export"}, "export", 2},
        Bad{"ExportOptionAlone", {"--tb1", "3"}, "--tb1", 2},
        Bad{"UnwritableFolder", {"--export", "/nonexistent/folder/out.png", "--lesson", "2"},
            "/nonexistent/folder/out.png", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpAndVersion) {
  const Finished help = korvela({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("Uso: korvela")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("--export")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("Elipse (por tangentes)")) << help.out.toStdString();
  const Finished version = korvela({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.startsWith("Korvela ")) << version.out.toStdString();
}

}  // namespace
