// The program's command line, run as a separate process: exports that write
// their file and exit 0, and bad requests that say what is wrong on one
// line (then the usage line), exit 2 and write nothing.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/test_paths.h"

namespace {

struct Finished {
  int exitCode = -1;
  QString out;
  QString err;
};

// `environment`: variables set ("NAME=value") or removed ("NAME") over the
// test's own.
Finished korvela(const QStringList& arguments, const QStringList& environmentChanges = {}) {
  QProcess process;
  // No display: an export needs none.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  for (const QString& change : environmentChanges) {
    const qsizetype equals = change.indexOf('=');
    if (equals < 0)
      environment.remove(change);
    else
      environment.insert(change.left(equals), change.mid(equals + 1));
  }
  // KORVELA_RUN_AS: a program that runs korvela (its path among the
  // arguments), such as setpriv for another user.
  const QString runAs = environment.value(QStringLiteral("KORVELA_RUN_AS"));
  environment.remove(QStringLiteral("KORVELA_RUN_AS"));
  process.setProcessEnvironment(environment);
  process.start(runAs.isEmpty() ? QString::fromStdString(
                                      testing_support::besideThisProgram(KORVELA_FROM_PROGRAM).string())
                                : runAs,
                arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << "korvela timed out";
  Finished run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// The driver run on a script, to set the window beside an export.
Finished driver(const QStringList& script) {
  QProcess process;
  process.start(QString::fromStdString(
                    testing_support::besideThisProgram(KORVELA_DRIVER_FROM_PROGRAM).string()),
                script);
  EXPECT_TRUE(process.waitForFinished(60000)) << "the driver timed out";
  Finished run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// The triangle's figure is made with no widget: the export runs on a bare
// QGuiApplication, where the first widget would end the program. What it
// writes is byte for byte what the triangle drawn by its control on its
// panel gave (the hashes of those files).
TEST(CommandLineTriangle, ExportsWithNoWidgetAsTheScreensPanelGaveThem) {
  struct Case {
    const char* file;
    QStringList options;
    const char* md5;
  };
  const Case cases[] = {
      {"t.png", {}, "223df29bd7db0c96fb35c883f8e9e2a5"},
      {"t.png", {"--step", "2"}, "cd174e85bd5a05ae83b44a8dd14fa67f"},
      {"t.png", {"--white"}, "85d0d58cc0f4a51eabc8de4bd150f60f"},
      {"t.svg", {}, "85259c0b264633ef53e3eb6c67779ba0"},
      {"t.svg", {"--step", "2"}, "db688413b3e70f1245821799e4566ed5"},
      {"t.gif", {}, "0ca5422a20ee6fe476357762539e32aa"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(c.file));
    const bool animation = file.endsWith(QLatin1String(".gif"));
    const Finished run = korvela(QStringList{animation ? "--animation" : "--export", file,
                                             "--lesson", "13"}
                                 << c.options);
    ASSERT_EQ(run.exitCode, 0) << c.file << " " << run.err.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(written.readAll(), QCryptographicHash::Md5).toHex(),
              QByteArray(c.md5))
        << c.file << " " << c.options.join(' ').toStdString();
  }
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
        Good{"TheTriangle", "t.svg", {"--lesson", "13"}, {}},
        Good{"ByShortName", "e.png", {"--lesson", "elipse-por-tangentes"}, {553, 449}},
        Good{"StepZero", "z.png", {"--lesson", "1", "--step", "0"}, {553, 449}},
        Good{"InEnglish", "e.png", {"--lang", "en", "--lesson", "10"}, {553, 449}},
        // A datum by its name in the language asked for, or in Spanish.
        Good{"DataInEnglish", "e.png",
             {"--lang", "en", "--lesson", "8", "--value", "major axis=204", "--value",
              "Distancia focal=136"},
             {553, 449}},
        Good{"TheTriangleInBasque", "t.svg", {"--lesson", "13", "--lang", "eu"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// pdfinfo's count of a PDF's pages; 0 for what is not one.
int pdfPages(const QString& file) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {file});
  if (!process.waitForFinished(20000) || process.exitCode() != 0) return 0;
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return 0;
}

struct GoodSheet {
  const char* name;
  const char* option;
  QStringList options;
  int pages;
};

class CommandLineSheet : public ::testing::TestWithParam<GoodSheet> {};

// A sheet is a PDF of its pages (the step sheet six steps to a page, the
// worksheet two), alone in its folder, the run silent.
TEST_P(CommandLineSheet, WritesThePdfAndExitsZero) {
  const GoodSheet& c = GetParam();
  QTemporaryDir dir;
  const QString file = dir.filePath("hoja.pdf");
  const Finished run = korvela(QStringList{QString::fromLatin1(c.option), file} << c.options);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  EXPECT_EQ(pdfPages(file), c.pages);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CommandLineSheet,
    ::testing::Values(
        GoodSheet{"StepsOfSixSteps", "--steps-sheet", {"--lesson", "8"}, 1},
        // (An axis of 100 against a focal distance of 80: asked anyway.)
        GoodSheet{"StepsOfSevenSteps", "--steps-sheet",
                  {"--lesson", "11", "--tb1", "40", "--force"}, 2},
        GoodSheet{"StepsByValue", "--steps-sheet",
                  {"--lesson", "elipse-focos-y-diametro-m", "--value", "Diámetro mayor=204",
                   "--value", "Distancia focal=136"}, 1},
        GoodSheet{"StepsOfTheTriangle", "--steps-sheet", {"--lesson", "13"}, 1},
        GoodSheet{"Worksheet", "--worksheet", {"--lesson", "3", "--tb2", "30"}, 2},
        GoodSheet{"WorksheetOnWhiteAnyway", "--worksheet", {"--lesson", "10", "--white"}, 2},
        GoodSheet{"WorksheetOfTheTriangle", "--worksheet", {"--lesson", "13"}, 2},
        GoodSheet{"StepsInGalician", "--steps-sheet", {"--lang", "gl", "--lesson", "8"}, 1},
        GoodSheet{"WorksheetInCatalan", "--worksheet", {"--lesson", "3", "--lang", "ca"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The same positions as the window after the same moves: the exported PNG
// is the area the driver saves (there the axis, 140, is not shorter than
// the focal distance, 80: asked with --force, the figure is the same).
TEST(CommandLine, ExportsWhatTheWindowShowsAfterTheSameMoves) {
  QTemporaryDir dir;
  const QString exported = dir.filePath("e.png");
  ASSERT_EQ(
      korvela({"--export", exported, "--lesson", "12", "--tb1", "40", "--tb2", "60", "--force"})
          .exitCode,
      0);
  const Finished shown =
      driver({"click", "Button13", "tb2", "60", "tb1", "40", "area", dir.filePath("a.png")});
  ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  EXPECT_EQ(QImage(exported).convertToFormat(QImage::Format_RGB32),
            QImage(dir.filePath("a.png")).convertToFormat(QImage::Format_RGB32));
}

// A class on the command line: every exercise in one PDF, or one exercise
// exactly as the window shows it; a whole class only as PDF, and nothing of
// a lesson's own options beside it.
TEST(CommandLine, ExportsAClassWholeOrOneExercise) {
  QTemporaryDir dir;
  const QString file = dir.filePath("clase.korvela");
  const QString shown = dir.filePath("shown.png");
  const Finished made = driver({"click", "Button8", "tb1", "30", "class-add", "click", "Button2",
                                "class-add", "save", file, "exercise", "1", "area", shown});
  ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  const QString all = dir.filePath("todo.pdf");
  ASSERT_EQ(korvela({"--export", all, file}).exitCode, 0);
  QFile pdf(all);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 2);
  const QString one = dir.filePath("uno.png");
  ASSERT_EQ(korvela({"--export", one, "--exercise", "1", file}).exitCode, 0);
  EXPECT_EQ(QImage(one).convertToFormat(QImage::Format_RGB32),
            QImage(shown).convertToFormat(QImage::Format_RGB32));
  const struct {
    QStringList arguments;
    const char* says;
  } bad[] = {
      {{"--export", dir.filePath("x.png"), file}, "--exercise"},
      {{"--export", dir.filePath("x.png"), "--exercise", "3", file}, "2 ejercicios"},
      {{"--export", dir.filePath("x.pdf"), "--lesson", "8", file}, "--lesson no vale"},
      {{"--export", dir.filePath("x.pdf"), "--exercise", "1"}, "archivo de clase"},
      {{"--export", dir.filePath("x.pdf"), dir.filePath("no.korvela")}, "no existe"},
  };
  for (const auto& request : bad) {
    SCOPED_TRACE(request.arguments.join(' ').toStdString());
    const Finished run = korvela(request.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(request.says))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")) || QFile::exists(dir.filePath("x.pdf")));
  }
}

// The data typed on the command line are drawn as the data window draws
// them: the same picture as the driver's `values`, exactly as typed even
// where no setting of the bars gives them (210 / 10 once came out 210 /
// 130), with nothing said.
TEST(CommandLine, DataTypedAreDrawnExactlyAsTheDataWindowDoes) {
  QTemporaryDir dir;
  struct Typed {
    QString axis;
    QString focal;
    QString a;
    QString c;
    QString statusSays;
  };
  const Typed typed[] = {
      {QStringLiteral("diámetro mayor=204"), QStringLiteral("Distancia focal=136"), "204", "136",
       QStringLiteral("Diámetro mayor: 204 - Distancia focal: 136")},
      {QStringLiteral("diametro-mayor=210"), QStringLiteral("distancia-focal=10"), "210", "10",
       QStringLiteral("Diámetro mayor: 210 - Distancia focal: 10")},
      {QStringLiteral("Diámetro mayor=150"), QStringLiteral("Distancia focal=50"), "150", "50",
       QStringLiteral("Diámetro mayor: 150 - Distancia focal: 50")},
  };
  for (const Typed& t : typed) {
    const QString exported = dir.filePath("e.png");
    const Finished run =
        korvela({"--export", exported, "--lesson", "8", "--value", t.axis, "--value", t.focal});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const Finished shown =
        driver({"click", "Button8", "values", t.a, t.c, "state", "area", dir.filePath("a.png")});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(t.statusSays)) << shown.out.toStdString();
    EXPECT_EQ(QImage(exported).convertToFormat(QImage::Format_RGB32),
              QImage(dir.filePath("a.png")).convertToFormat(QImage::Format_RGB32))
        << t.statusSays.toStdString();
  }

  // A name typed with its accent apart or a no-break space is the same name.
  for (const QString& name : {QStringLiteral("Dia\u0301metro mayor"), QStringLiteral("Diámetro\u00A0mayor")}) {
    const Finished alike =
        korvela({"--export", dir.filePath("n.png"), "--lesson", "8", "--value", name + "=204"});
    EXPECT_EQ(alike.exitCode, 0) << alike.err.toStdString();
    EXPECT_TRUE(alike.err.isEmpty()) << alike.err.toStdString();
  }
}

// Data the figure cannot take are refused, never swapped: one line gives the
// reason and the nearest data it takes, the exit status is 2 and nothing is
// written.
TEST(CommandLine, DataTypedOutsideAnExtentOrARelationAreRefused) {
  QTemporaryDir dir;
  struct Refused {
    QStringList values;
    const char* says;
  };
  const Refused refused[] = {
      {{"--lesson", "8", "--value", "Distancia focal=99999"},
       "--value: Distancia focal debe estar entre 0 y 300 px; lo más cercano que se admite: "
       "diametro-mayor=204 distancia-focal=202"},
      {{"--lesson", "8", "--value", "diametro-mayor=210", "--value", "distancia-focal=230"},
       "--value: La distancia focal debe ser menor que el diámetro mayor; lo más cercano que se "
       "admite: diametro-mayor=210 distancia-focal=208"},
      {{"--lesson", "10", "--value", "diametro-mayor=211"},
       "--value: Diámetro mayor debe ser un número par de px"},
      {{"--lesson", "3", "--value", "radio=12.5"}, "--value radio=12.5: los datos van en píxeles enteros"},
  };
  for (const Refused& r : refused) {
    const Finished run = korvela(QStringList{"--export", dir.filePath("f.png")} + r.values);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("korvela: ") + QString::fromUtf8(r.says)))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("f.png")));
  }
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
    // The usage line, in the language asked for.
    EXPECT_TRUE(lines[1].contains(": korvela ")) << run.err.toStdString();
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
        Bad{"UnknownShortName", {"--export", "@out.png", "--lesson", "elipse"}, "elipse", 2},
        Bad{"RepeatedExport", {"--export", "@out.png", "--export", "@b.png", "--lesson", "1"},
            "--export", 2},
        Bad{"RepeatedLesson", {"--export", "@out.png", "--lesson", "1", "--lesson", "2"}, "--lesson", 2},
        Bad{"RepeatedLessonAtStart", {"--lesson", "1", "--lesson", "2"}, "--lesson", 2},
        Bad{"TrackBarOfTheTriangle", {"--export", "@out.png", "--lesson", "13", "--tb2", "3"},
            "--tb2", 2},
        Bad{"ValueWithoutEquals",
            {"--export", "@out.png", "--lesson", "8", "--value", "Diámetro mayor 204"}, "--value", 2},
        Bad{"ValueNotANumber",
            {"--export", "@out.png", "--lesson", "8", "--value", "Diámetro mayor=mucho"}, "DATO=número", 2},
        Bad{"ValueOfAnotherLesson", {"--export", "@out.png", "--lesson", "8", "--value", "Radio=3"},
            "no tiene ese dato", 2},
        Bad{"ValueOfTheTriangle", {"--export", "@out.png", "--lesson", "13", "--value", "Lado=3"},
            "no tiene datos", 2},
        Bad{"ValueGivenTwice",
            {"--export", "@out.png", "--lesson", "8", "--value", "Diámetro mayor=204", "--value",
             "diámetro  mayor=300"},
            "dos veces", 2},
        Bad{"NewlineAndEscapeInAValue",
            {"--export", "@out.png", "--lesson", "8", "--value", "Di\x1b[31mámetro\nmayor"},
            "Di\\u001b[31mámetro\\nmayor", 2},
        Bad{"ValueWithoutExport", {"--lesson", "8", "--value", "Diámetro mayor=204"}, "--value", 2},
        Bad{"UnwritableFolder", {"--export", "/nonexistent/folder/out.png", "--lesson", "2"},
            "/nonexistent/folder/out.png", 1},
        Bad{"SheetNotPdf", {"--steps-sheet", "@out.png", "--lesson", "2"}, "PDF", 2},
        Bad{"WorksheetNotPdf", {"--worksheet", "@out.svg", "--lesson", "2"}, "PDF", 2},
        Bad{"SheetWithoutLesson", {"--worksheet", "@out.pdf"}, "--worksheet necesita --lesson", 2},
        Bad{"BothSheets",
            {"--steps-sheet", "@out.pdf", "--worksheet", "@b.pdf", "--lesson", "2"},
            "--steps-sheet y --worksheet", 2},
        Bad{"SheetAndExport", {"--export", "@out.png", "--steps-sheet", "@b.pdf", "--lesson", "2"},
            "--export y --steps-sheet", 2},
        Bad{"SheetAtAStep", {"--steps-sheet", "@out.pdf", "--lesson", "2", "--step", "2"},
            "--step", 2},
        Bad{"SheetEnlarged", {"--worksheet", "@out.pdf", "--lesson", "2", "--scale", "2"},
            "--scale", 2},
        Bad{"SheetInTheProjector", {"--worksheet", "@out.pdf", "--lesson", "2", "--fullscreen"},
            "--fullscreen", 2},
        Bad{"RepeatedSheet",
            {"--steps-sheet", "@out.pdf", "--steps-sheet", "@b.pdf", "--lesson", "2"},
            "--steps-sheet", 2},
        Bad{"SheetTrackBarAboveItsRange",
            {"--steps-sheet", "@out.pdf", "--lesson", "8", "--tb2", "81"}, "--tb2 81", 2},
        Bad{"SheetTrackBarOfTheTriangle",
            {"--worksheet", "@out.pdf", "--lesson", "13", "--tb1", "3"}, "--tb1", 2},
        Bad{"SheetValueOfAnotherLesson",
            {"--worksheet", "@out.pdf", "--lesson", "8", "--value", "Radio=3"}, "no tiene ese dato", 2},
        Bad{"UnknownLanguage", {"--lang", "fr", "--help"}, "--lang fr", 2},
        Bad{"LanguageByItsName", {"--lang", "English"}, "--lang English", 2},
        Bad{"UnknownLanguageOnExport", {"--export", "@out.png", "--lesson", "2", "--lang", "xx"},
            "--lang xx", 2},
        Bad{"LanguageWithoutCode", {"--lang"}, "lang", 2},
        Bad{"RepeatedLanguage", {"--lang", "es", "--lang", "ca", "--help"}, "--lang", 2},
        Bad{"BadOptionInAnotherLanguage", {"--lang", "en", "--bogus"}, "--bogus", 2},
        Bad{"BadLessonInAnotherLanguage", {"--lang", "ca", "--export", "@out.png", "--lesson", "99"},
            "99", 2},
        // An axis not shorter than the focal distance: no hyperbola, refused
        // as typed (the bars can still set it, and --force draws it).
        Bad{"NoHyperbolaTyped",
            {"--export", "@out.svg", "--lesson", "11", "--value", "Diámetro mayor=150", "--value",
             "Distancia focal=50"},
            "El diámetro mayor debe ser menor que la distancia focal", 2},
        Bad{"NoHyperbolaOnASheet", {"--worksheet", "@out.pdf", "--lesson", "12", "--tb1", "30"},
            "no hay hipérbola", 1},
        Bad{"NoHyperbolaInEnglish",
            {"--lang", "en", "--export", "@out.pdf", "--lesson", "11", "--tb1", "0"},
            "there is no hyperbola", 1},
        Bad{"ForceWithoutExport", {"--lesson", "12", "--force"}, "--force", 2},
        Bad{"AnimationUnknownExtension", {"--animation", "@out.png", "--lesson", "2"},
            "out.png", 2},
        Bad{"AnimationWithoutLesson", {"--animation", "@out.gif"}, "--animation necesita --lesson",
            2},
        Bad{"AnimationTooSlow", {"--animation", "@out.gif", "--lesson", "2", "--speed", "0.2"},
            "--speed 0.2", 2},
        Bad{"AnimationTooFast", {"--animation", "@out.webp", "--lesson", "2", "--speed", "4.5"},
            "--speed 4.5", 2},
        Bad{"AnimationSpeedNotANumber",
            {"--animation", "@out.gif", "--lesson", "2", "--speed", "rápido"}, "rápido", 2},
        Bad{"AnimationAtAStep", {"--animation", "@out.gif", "--lesson", "2", "--step", "1"},
            "--step", 2},
        Bad{"AnimationScaleFive", {"--animation", "@out.gif", "--lesson", "2", "--scale", "5"},
            "--scale 5", 2},
        Bad{"AnimationAndExport", {"--export", "@out.png", "--animation", "@b.gif", "--lesson", "2"},
            "--export y --animation", 2},
        Bad{"SpeedWithoutAnimation", {"--export", "@out.png", "--lesson", "2", "--speed", "2"},
            "--speed solo vale con --animation", 2},
        Bad{"CaptionsAlone", {"--lesson", "2", "--captions"}, "--captions", 2},
        Bad{"AnimationTrackBarOfTheTriangle",
            {"--animation", "@out.gif", "--lesson", "13", "--tb1", "3"}, "--tb1", 2},
        Bad{"AnimationInAMissingFolder",
            {"--animation", "/nonexistent/folder/out.gif", "--lesson", "2", "--speed", "4"},
            "/nonexistent/folder/out.gif", 1},
        Bad{"SheetInAMissingFolder",
            {"--steps-sheet", "/nonexistent/folder/out.pdf", "--lesson", "2"},
            "/nonexistent/folder/out.pdf", 1},
        Bad{"HandoutUnknownExtension", {"--handout", "@out.svg", "--lesson", "2"}, "out.svg", 2},
        Bad{"HandoutWithoutLesson", {"--handout", "@out.html"}, "--handout necesita --lesson", 2},
        Bad{"HandoutAtAStep", {"--handout", "@out.html", "--lesson", "2", "--step", "1"},
            "--step no vale con --handout", 2},
        Bad{"HandoutScaled", {"--handout", "@out.html", "--lesson", "2", "--scale", "2"},
            "--scale", 2},
        Bad{"HandoutAndAnimation",
            {"--handout", "@out.html", "--animation", "@out.gif", "--lesson", "2"}, "--handout", 2},
        Bad{"HandoutSpeed", {"--handout", "@out.html", "--lesson", "2", "--speed", "2"},
            "--speed solo vale con --animation", 2},
        Bad{"HandoutTrackBarOfTheTriangle",
            {"--handout", "@out.html", "--lesson", "13", "--tb2", "3"}, "--tb2", 2},
        Bad{"HandoutValueOfAnotherLesson",
            {"--handout", "@out.html", "--lesson", "8", "--value", "Radio=3"}, "no tiene ese dato", 2},
        Bad{"HandoutTrackBarPastItsEnd",
            {"--handout", "@out.html", "--lesson", "8", "--tb1", "9999"}, "--tb1 9999", 2},
        Bad{"HandoutNoHyperbola", {"--handout", "@out.html", "--lesson", "12", "--tb1", "30"},
            "no hay hipérbola", 1},
        Bad{"HandoutInAMissingFolder",
            {"--handout", "/nonexistent/folder/out.html", "--lesson", "2"},
            "/nonexistent/folder/out.html", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Data that make no hyperbola are refused in one line; --force writes the
// figure all the same, its title saying what the data break; at the
// shortened axis (95 against 100) the data keep the relation.
TEST(CommandLine, NoHyperbolaIsWrittenOnlyWhenForced) {
  QTemporaryDir dir;
  const QString file = dir.filePath("h.svg");
  const QStringList asked{"--export", file, "--lesson", "12", "--tb1", "30", "--tb2", "100"};
  const QString note = QStringLiteral(
      "Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)");
  const Finished refused = korvela(asked);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, QStringLiteral("korvela: ") + note + QLatin1Char('\n'));
  EXPECT_FALSE(QFile::exists(file));

  const Finished forced = korvela(asked + QStringList{"--force"});
  ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
  EXPECT_TRUE(forced.err.isEmpty()) << forced.err.toStdString();
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(written.readAll());
  EXPECT_TRUE(svg.contains(QStringLiteral("Distancia focal 60 px. ") + note))
      << svg.left(800).toStdString();

  const Finished kept =
      korvela({"--export", dir.filePath("k.png"), "--lesson", "12", "--tb1", "50"});
  EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
  EXPECT_TRUE(kept.err.isEmpty()) << kept.err.toStdString();
}

TEST(CommandLine, HelpAndVersion) {
  const Finished help = korvela({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("Uso: korvela")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("--export")) << help.out.toStdString();
  for (const char* option : {"--steps-sheet", "--worksheet", "--force"}) {
    EXPECT_TRUE(help.out.contains(QStringLiteral("  ") + option)) << option;
    EXPECT_TRUE(help.out.section('\n', 0, 0).contains(option)) << "usage line: " << option;
  }
  EXPECT_TRUE(help.out.contains("Elipse (por tangentes)")) << help.out.toStdString();
  // Every lesson with its number, short name and menu key on one line.
  for (const char* expected : {"10  elipse-por-tangentes", "13  triangulo"})
    EXPECT_TRUE(help.out.contains(expected)) << expected << "\n" << help.out.toStdString();
  for (const char* key : {"Ctrl+1", "Ctrl+0", "Alt+2", "Alt+3"})
    EXPECT_TRUE(help.out.contains(key)) << key;
  const Finished version = korvela({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.startsWith("Korvela ")) << version.out.toStdString();
}

// --lang goes with every run: the help and the version in each language
// Korvela speaks (the options' names, the program's and the lessons' short
// names stay as they are).
TEST(CommandLine, HelpAndVersionInEachLanguage) {
  for (const char* code : {"es", "ca", "gl", "eu", "en"}) {
    SCOPED_TRACE(code);
    const Finished help = korvela({"--lang", code, "--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    for (const char* kept : {"korvela", "--export", "--lang", "--worksheet", "13  triangulo"})
      EXPECT_TRUE(help.out.contains(kept)) << kept << "\n" << help.out.toStdString();
    const Finished version = korvela({"--version", "--lang", code});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("Korvela ")) << version.out.toStdString();
  }
  // Spanish asked for is the help as it is without --lang.
  EXPECT_EQ(korvela({"--lang", "es", "--help"}).out, korvela({"--help"}).out);
}

// An export needs no display and says nothing but its own lines, whatever
// a teacher's session left in the environment (over ssh, from cron).
TEST(CommandLine, ExportsWhateverDisplayTheEnvironmentNames) {
  const QStringList leftovers[] = {
      {"DISPLAY=:99"},
      {"QT_QPA_PLATFORM=xcb"},
      {"WAYLAND_DISPLAY=wayland-99", "XDG_SESSION_TYPE=wayland"},
      {"XDG_RUNTIME_DIR"},
  };
  for (const QStringList& environment : leftovers) {
    QTemporaryDir dir;
    const Finished run =
        korvela({"--export", dir.filePath("a.png"), "--lesson", "1"}, environment);
    EXPECT_EQ(run.exitCode, 0) << environment.join(' ').toStdString();
    EXPECT_EQ(run.err, QString()) << environment.join(' ').toStdString();
    EXPECT_TRUE(QImage(dir.filePath("a.png")).width() == 553) << environment.join(' ').toStdString();
    for (const char* option : {"--help", "--version"})
      EXPECT_EQ(korvela({option}, environment).exitCode, 0) << option;
  }
}

// What an export does to what already stands at its target: a regular file
// (or a link to one) gets the figure, the link and the permissions staying;
// anything else is refused, named, and left as it was.
TEST(CommandLine, ExportTargets) {
  struct Target {
    const char* name;
    std::function<void(const QDir& dir)> make;  // makes "out.png" in `dir`
    int exitCode;
    const char* figureAt;  // where the PNG lands, for exit code 0
  };
  auto fifo = [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); };
  const Target targets[] = {
      {"regular file", [](const QDir& d) {
         QFile f(d.filePath("out.png"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("old");
         f.close();
         f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
       }, 0, "out.png"},
      {"link to a regular file", [](const QDir& d) {
         QFile f(d.filePath("real.png"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.close();
         ASSERT_TRUE(QFile::link("real.png", d.filePath("out.png")));
       }, 0, "real.png"},
      {"dangling link", [](const QDir& d) { ASSERT_TRUE(QFile::link("new.png", d.filePath("out.png"))); },
       0, "new.png"},
      {"FIFO", [&](const QDir& d) { fifo(d.filePath("out.png")); }, 1, nullptr},
      {"link to a FIFO", [&](const QDir& d) {
         fifo(d.filePath("pipe"));
         ASSERT_TRUE(QFile::link("pipe", d.filePath("out.png")));
       }, 1, nullptr},
      {"folder", [](const QDir& d) { ASSERT_TRUE(d.mkdir("out.png")); }, 1, nullptr},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    QTemporaryDir scratch;
    const QDir dir(scratch.path());
    target.make(dir);
    const QFileInfo before(dir.filePath("out.png"));
    const auto linkBefore = before.symLinkTarget();
    const auto permissionsBefore = before.permissions();
    const Finished run = korvela({"--export", dir.filePath("out.png"), "--lesson", "10"});
    EXPECT_EQ(run.exitCode, target.exitCode) << run.err.toStdString();
    const QFileInfo after(dir.filePath("out.png"));
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.symLinkTarget(), linkBefore);
    if (target.exitCode == 0) {
      EXPECT_EQ(QImage(dir.filePath(target.figureAt)).size(), QSize(553, 449));
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
      if (QString(target.name) == "regular file") {
        EXPECT_EQ(after.permissions(), permissionsBefore);
      }
    } else {
      EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(dir.filePath("out.png"))) << run.err.toStdString();
      EXPECT_EQ(after.isDir(), before.isDir());
      EXPECT_EQ(after.isFile(), before.isFile());
    }
    // No temporary left beside it.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
  }
}

// A sheet over what stands at its target: a regular file gets the sheet;
// a folder, a FIFO or a folder it may not write in is refused (status 1,
// the target named), left as it was, and nothing is left beside it.
TEST(CommandLine, SheetTargets) {
  struct Target {
    const char* name;
    std::function<void(const QDir& dir)> make;  // makes "out.pdf" in `dir`
    int exitCode;
  };
  const Target targets[] = {
      {"regular file", [](const QDir& d) {
         QFile f(d.filePath("out.pdf"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("old");
       }, 0},
      {"folder", [](const QDir& d) { ASSERT_TRUE(d.mkdir("out.pdf")); }, 1},
      {"FIFO", [](const QDir& d) {
         ASSERT_EQ(mkfifo(QFile::encodeName(d.filePath("out.pdf")).constData(), 0644), 0);
       }, 1},
      {"read-only folder", [](const QDir& d) {
         ASSERT_TRUE(QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::ExeOwner));
       }, 1},
  };
  for (const char* option : {"--steps-sheet", "--worksheet"}) {
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(option) + " over a " + target.name);
      if (QString(target.name) == "read-only folder" && geteuid() == 0)
        continue;  // root writes anywhere
      QTemporaryDir scratch;
      const QDir dir(scratch.path());
      target.make(dir);
      const QStringList before = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
      const Finished run = korvela({option, dir.filePath("out.pdf"), "--lesson", "10"});
      QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      EXPECT_EQ(run.exitCode, target.exitCode) << run.err.toStdString();
      if (target.exitCode == 0) {
        EXPECT_GE(pdfPages(dir.filePath("out.pdf")), 1);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
      } else {
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(dir.filePath("out.pdf"))) << run.err.toStdString();
      }
      EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
  }
}

// Temporaries left beside a target: only one this program made, named as
// its own and marked by a run that is gone, is removed; a person's file
// that looks like one, a live run's, or an unmarked one stays.
TEST(CommandLine, ExportRemovesOnlyTheTemporariesOfKilledRuns) {
  QTemporaryDir scratch;
  const QDir dir(scratch.path());
  auto make = [&](const QString& name, std::optional<qint64> markedBy = std::nullopt) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a teacher's notes");
    f.close();
    if (markedBy) {
      const QByteArray pid = QByteArray::number(*markedBy);
      ASSERT_EQ(setxattr(QFile::encodeName(f.fileName()).constData(), "user.korvela.part",
                         pid.constData(), pid.size(), 0),
                0);
    }
  };
  // A process id that is no process: above the kernel's largest.
  const qint64 dead = 4194304 + 7;
  const QString killedRun = QStringLiteral(".out.png.korvela-part-%1-Ab12Cd~").arg(dead);
  const QStringList kept = {
      QStringLiteral(".out.png.%1.Ab12Cd").arg(dead),  // the shape of a name, nothing more
      QStringLiteral(".out.png.2024.notes1"),
      QStringLiteral(".korvela.4242.report"),
      QStringLiteral(".out.png.korvela-part-%1-Xy12Zw~").arg(dead),  // not marked
      QStringLiteral(".out.png.korvela-part-%1-Qq12Rr~").arg(getpid()),  // a live run's
  };
  make(killedRun, dead);
  for (const QString& name : kept) make(name, name.contains("Qq12") ? getpid() : std::optional<qint64>());
  ASSERT_EQ(korvela({"--export", dir.filePath("out.png"), "--lesson", "2"}).exitCode, 0);
  EXPECT_FALSE(dir.exists(killedRun));
  for (const QString& name : kept) EXPECT_TRUE(dir.exists(name)) << name.toStdString();
}

// Whose file the target is, and what names it has: the file the system
// resolves is written; a file the user may not write is refused and left
// whole; the new file keeps the old one's owner, group and mode; every hard
// link sees the new figure. As root the cases of another user run the
// program as "nobody".
TEST(CommandLine, ExportTargetsByOwnerAndName) {
  const bool root = geteuid() == 0;
  struct Target {
    const char* name;
    bool needsRoot;
    std::function<void(const QDir& dir)> make;
    const char* written;  // the path the export names
    int exitCode;
    std::function<void(const QDir& dir)> check;
  };
  auto put = [](const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  auto read = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  auto isFigure = [](const QString& path) { return QImage(path).size() == QSize(553, 449); };
  auto statOf = [](const QString& path) {
    struct stat info {};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
  };
  const Target targets[] = {
      {"'..' after a linked folder", false,
       [&](const QDir& d) {
         ASSERT_TRUE(d.mkpath("real/inner"));
         ASSERT_TRUE(QFile::link("real/inner", d.filePath("sub")));
         put(d.filePath("x.png"), "old");
       },
       "sub/../x.png", 0,
       [&](const QDir& d) {
         EXPECT_TRUE(isFigure(d.filePath("real/x.png")));
         EXPECT_EQ(read(d.filePath("x.png")), QByteArray("old"));
       }},
      {"read-only file", false,
       [&](const QDir& d) {
         put(d.filePath("out.png"), "old");
         ASSERT_EQ(chmod(QFile::encodeName(d.filePath("out.png")).constData(), 0444), 0);
       },
       "out.png", 1,
       [&](const QDir& d) {
         EXPECT_EQ(read(d.filePath("out.png")), QByteArray("old"));
         EXPECT_EQ(statOf(d.filePath("out.png")).st_mode & 07777, 0444u);
       }},
      {"another's file the user may not write", true,
       [&](const QDir& d) {
         put(d.filePath("out.png"), "old");
         ASSERT_EQ(chmod(QFile::encodeName(d.filePath("out.png")).constData(), 0644), 0);
       },
       "out.png", 1,
       [&](const QDir& d) {
         EXPECT_EQ(read(d.filePath("out.png")), QByteArray("old"));
         EXPECT_EQ(statOf(d.filePath("out.png")).st_uid, 0u);
       }},
      {"another's file the user's group may write", true,
       [&](const QDir& d) {
         put(d.filePath("out.png"), "old");
         const QByteArray path = QFile::encodeName(d.filePath("out.png"));
         ASSERT_EQ(chown(path.constData(), 0, 65534), 0);
         ASSERT_EQ(chmod(path.constData(), 0664), 0);
       },
       "out.png", 0,
       [&](const QDir& d) {
         EXPECT_TRUE(isFigure(d.filePath("out.png")));
         const struct stat info = statOf(d.filePath("out.png"));
         EXPECT_EQ(info.st_uid, 0u);
         EXPECT_EQ(info.st_gid, 65534u);
         EXPECT_EQ(info.st_mode & 07777, 0664u);
       }},
      {"file with a second hard link", false,
       [&](const QDir& d) {
         put(d.filePath("out.png"), "old");
         ASSERT_EQ(link(QFile::encodeName(d.filePath("out.png")).constData(),
                        QFile::encodeName(d.filePath("other.png")).constData()),
                   0);
       },
       "out.png", 0,
       [&](const QDir& d) {
         EXPECT_TRUE(isFigure(d.filePath("out.png")));
         EXPECT_TRUE(isFigure(d.filePath("other.png")));
         EXPECT_EQ(statOf(d.filePath("out.png")).st_nlink, 2u);
       }},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    if (target.needsRoot && !root) continue;
    QTemporaryDir scratch;
    const QDir dir(scratch.path());
    target.make(dir);
    QStringList arguments = {"--export", dir.filePath(target.written), "--lesson", "8"};
    QStringList environment;
    if (root && QString(target.name) != "'..' after a linked folder") {
      // An ordinary user in a folder of their own, with the files made
      // theirs but for the cases of another's file.
      ASSERT_EQ(chown(QFile::encodeName(dir.path()).constData(), 65534, 65534), 0);
      if (!target.needsRoot)
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
          ASSERT_EQ(lchown(QFile::encodeName(dir.filePath(name)).constData(), 65534, 65534), 0);
      arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                              QString::fromStdString(testing_support::besideThisProgram(
                                                         KORVELA_FROM_PROGRAM)
                                                         .string())} +
                  arguments;
      environment = {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.path(),
                     "XDG_RUNTIME_DIR", "KORVELA_RUN_AS=/usr/bin/setpriv"};
    }
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Finished run = korvela(arguments, environment);
    EXPECT_EQ(run.exitCode, target.exitCode) << run.err.toStdString();
    if (target.exitCode != 0) {
      EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    } else {
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    target.check(dir);
    // No temporary left beside it.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
    if (target.exitCode != 0)
      EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
  }
}

// A full disk: the old file stays whole, nothing else is left, and the
// reason is said in Spanish. Needs a small file system of its own, which
// only root can mount.
TEST(CommandLine, ExportOnAFullDiskKeepsTheOldFile) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  QTemporaryDir scratch;
  const QString mountPoint = scratch.path();
  if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=40k", "tmpfs", mountPoint}) != 0)
    GTEST_SKIP() << "no tmpfs could be mounted here";
  const QString file = QDir(mountPoint).filePath("old.png");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old figure");
  }
  const Finished run = korvela({"--export", file, "--lesson", "11", "--scale", "4"});
  QFile old(file);
  const bool opened = old.open(QIODevice::ReadOnly);
  const QByteArray kept = opened ? old.readAll() : QByteArray();
  old.close();
  const QStringList left =
      QDir(mountPoint).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  QProcess::execute("umount", {mountPoint});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(QString::fromUtf8("no queda espacio en el disco"))) << run.err.toStdString();
  EXPECT_EQ(kept, QByteArray("old figure"));
  EXPECT_EQ(left, QStringList{"old.png"});
}

}  // namespace
