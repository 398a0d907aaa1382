// A class's worksheets: thirty worksheets, each with data of its own
// (pairwise different, every one drawable and inside its frame), headed
// "Ficha k de 30" with its seed; the key's pages carry the same data in the
// same order; one seed makes the same bytes twice, in the program and on
// its command line. Bad requests exit 2 and write nothing.
#include "app/class_worksheets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>
#include <vector>

#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "tests/support/test_paths.h"

namespace class_worksheets_test {

namespace {

// The text of each page of a PDF (pdftotext puts a form feed between
// pages), runs of blanks one space.
QStringList pdfPages(const QByteArray& pdf, const QTemporaryDir& dir) {
  // Each call overwrites the same read.pdf, so calls sharing a folder must run one after the
  // other. Any failure, including pdftotext not being installed, gives an empty list, which the
  // callers' page counts catch.
  const QString file = dir.filePath(QStringLiteral("read.pdf"));
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return {};
  out.write(pdf);
  // Closing flushes the bytes to disk before the other process reads them.
  out.close();
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
  if (!process.waitForFinished(20000)) return {};
  // Compatibility normalization turns ligatures and no-break spaces into plain characters, so
  // searches for ordinary text can match.
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                          .normalized(QString::NormalizationForm_KC)
                          .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  for (QString& page : pages) page = page.simplified();
  // A page holding only blanks becomes empty after simplified(), so it is dropped here and not
  // counted.
  pages.removeAll(QString());
  return pages;
}

// "Diámetro mayor 226 px, Distancia focal 44 px" as the data's numbers.
std::vector<int> numbersIn(const QString& text) {
  // The example above gives {226, 44}. Digits not followed by one space and "px" are passed over,
  // which relies on pdfPages having collapsed the blanks.
  std::vector<int> numbers;
  static const QRegularExpression number(QStringLiteral("(\\d+) px"));
  for (auto it = number.globalMatch(text); it.hasNext();)
    numbers.push_back(it.next().captured(1).toInt());
  return numbers;
}

// The exit code stays -1 unless the program ended normally, so a crash can match neither the 0 nor
// the 2 the tests expect.
struct Finished {
  int exitCode = -1;
  QString err;
};

Finished korvela(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With no display or platform plugin named, the run has to manage without a screen.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(
      QString::fromStdString(testing_support::besideThisProgram(KORVELA_FROM_PROGRAM).string()),
      arguments);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(process.waitForFinished(60000)) << "korvela timed out";
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened reads as empty, so comparing two results proves little unless one
// is known to have content.
QByteArray contents(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

}  // namespace

TEST(ClassWorksheetsTest, ThirtyDifferentSheetsAndTheirKey) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const constructions::Lesson& ellipse = *constructions::LessonByKind(8);
  const app::ClassWorksheets made = app::MakeClassWorksheets(ellipse, 30, 2026, true);
  ASSERT_EQ(made.error, QString());
  ASSERT_EQ(made.data.size(), 30u);
  // A set drops duplicates, so 30 entries mean that no two worksheets share their data.
  EXPECT_EQ(std::set(made.data.begin(), made.data.end()).size(), 30u);
  const QStringList sheets = pdfPages(made.sheets, dir);
  const QStringList key = pdfPages(made.key, dir);
  // These counts stop the test on failure, as the loop indexes both lists up to 29.
  ASSERT_EQ(sheets.size(), 30);
  ASSERT_EQ(key.size(), 30);
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE(k + 1);
    const std::vector<int>& data = made.data[static_cast<std::size_t>(k)];
    // An empty refusal means the lesson accepts these data.
    EXPECT_EQ(constructions::DataRefusal(8, data), QString());
    // Sheets are numbered from 1 while the lists start at 0. Finding the same heading at the same
    // index in both PDFs is what shows that the key keeps the sheets' order.
    const QString heading = app::ClassCopyName(k + 1, 30, 2026);
    EXPECT_TRUE(sheets[k].contains(heading)) << sheets[k].toStdString();
    EXPECT_TRUE(key[k].contains(heading)) << key[k].toStdString();
    // The sheet's "Datos: …" and the key's header line say the same numbers.
    const QString sheetData = sheets[k].section(QStringLiteral("Datos:"), 1).section('.', 0, 0);
    // Keeps what lies between the heading and "Solución", so that measurements given in the
    // solution itself are not taken for data.
    const QString keyData = key[k].section(heading, 1).section(QStringLiteral("Solución"), 0, 0);
    std::vector<int> onSheet = numbersIn(sheetData);
    ASSERT_GE(onSheet.size(), 2u) << sheetData.toStdString();
    // The sheet's sentence may give further measurements after the two data, so only the first two
    // are compared. The size check above matters because resize would pad a shorter list with
    // zeros.
    onSheet.resize(2);
    EXPECT_EQ(onSheet, data);
    EXPECT_EQ(numbersIn(keyData), data) << keyData.toStdString();
  }
  // The same seed: the same bytes; another: other data.
  const app::ClassWorksheets again = app::MakeClassWorksheets(ellipse, 30, 2026, true);
  EXPECT_EQ(again.sheets, made.sheets);
  EXPECT_EQ(again.key, made.key);
  // Three sheets are compared with the first three of the earlier thirty. Against all thirty, the
  // lists would differ by length alone and the check would say nothing about the seed.
  EXPECT_NE(app::MakeClassWorksheets(ellipse, 3, 2027, false).data,
            std::vector(made.data.begin(), made.data.begin() + 3));
}

// From the command line, whole files, and the same bytes from one seed.
TEST(ClassWorksheetsTest, TheCommandLineWritesTheSameBytesFromOneSeed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString first = dir.filePath(QStringLiteral("fichas.pdf"));
  const QString firstKey = dir.filePath(QStringLiteral("clave.pdf"));
  const QString second = dir.filePath(QStringLiteral("fichas2.pdf"));
  const QString secondKey = dir.filePath(QStringLiteral("clave2.pdf"));
  // The two runs differ only in their file names, so equal bytes also show that the output path
  // does not leak into the PDFs.
  for (const auto& [file, key] : {std::pair{first, firstKey}, std::pair{second, secondKey}}) {
    const Finished run =
        korvela({QStringLiteral("--worksheets"), file, QStringLiteral("--lesson"),
                 QStringLiteral("hiperbola-por-tangentes"), QStringLiteral("--students"),
                 QStringLiteral("12"), QStringLiteral("--seed"), QStringLiteral("99"),
                 QStringLiteral("--key"), key});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
  }
  // Without this, two unreadable files would both read as empty and pass the next comparison.
  EXPECT_FALSE(contents(first).isEmpty());
  EXPECT_EQ(contents(first), contents(second));
  EXPECT_EQ(contents(firstKey), contents(secondKey));
  EXPECT_NE(contents(first), contents(firstKey));
}

// Each case spoils one thing in a request and names a fragment the error must contain. The counts
// 0 and 201 are both refused, and 4294967296 is 2^32, one more than an unsigned 32-bit seed can
// hold. The last two cases give the class options to other kinds of output, where they are refused
// as well.
TEST(ClassWorksheetsTest, BadRequestsExitTwoWritingNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("fichas.pdf"));
  const struct Case {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{"--worksheets", file, "--lesson", "8", "--students", "0"}, "--students 0"},
      {{"--worksheets", file, "--lesson", "8", "--students", "201"}, "--students 201"},
      {{"--worksheets", file, "--lesson", "8", "--seed", "-1"}, "--seed -1"},
      {{"--worksheets", file, "--lesson", "8", "--seed", "4294967296"}, "--seed 4294967296"},
      {{"--worksheets", file, "--lesson", "8", "--key", dir.filePath("clave.png")}, "--key"},
      {{"--worksheets", file, "--lesson", "8", "--tb1", "40"}, "--tb1"},
      {{"--worksheets", file, "--lesson", "8", "--value", "diametro-mayor=204"}, "--value"},
      {{"--worksheets", file, "--lesson", "13"}, "--worksheets"},
      {{"--worksheets", file}, "--lesson"},
      {{"--worksheets", dir.filePath("fichas.svg"), "--lesson", "8"}, "PDF"},
      {{"--export", dir.filePath("x.png"), "--lesson", "8", "--seed", "3"}, "--seed"},
      {{"--worksheet", file, "--lesson", "8", "--students", "3"}, "--students"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Finished run = korvela(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    // The folder is shared by all the cases, so a file left by one would make the later ones fail
    // too; the first failure in the trace is the one to look at.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }
}

}  // namespace class_worksheets_test
