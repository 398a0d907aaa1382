// The scripted driver, run as a separate process the way the README and the
// whole-program checks use it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <utility>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "graph/projector_colours.h"
#include "tests/support/test_paths.h"

namespace {

// Runs the driver as a child process with a script of commands as its arguments, and judges it
// from outside by its exit code, its two output streams and the files it wrote. A test hands a
// script to drive(), checks the exit code, then reads the printed lines in the order of the
// printing commands in the script, so an index such as out[2] depends on that order. Each call
// starts a new process, so nothing set by one script reaches the next. Good scripts end with 0;
// refused ones end with 2 and one line on standard error.
struct DriverRun {
  // -1 also marks a run that did not end normally, so a crash can match neither 0 nor 2, the codes
  // the tests expect.
  int exitCode = -1;
  QStringList out;
  QString err;
};

// Starts the driver without a shell, so each string of `commands` arrives as exactly one argument,
// spaces, tabs and line breaks included. It blocks until the driver ends or a minute has passed,
// then gathers both output streams. The default environment is the test's own; a caller that
// changes it passes a full copy, not just the differences.
DriverRun drive(const QStringList& commands,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(
      QString::fromStdString(testing_support::besideThisProgram(KORVELA_DRIVER_FROM_PROGRAM).string()),
      commands);
  // EXPECT rather than ASSERT, because GoogleTest's fatal checks return without a value and this
  // function returns one. A timeout therefore fails the test, but the code below still runs.
  EXPECT_TRUE(process.waitForFinished(60000)) << "driver timed out";
  DriverRun run;
  // QProcess's exit code means something only after a normal exit, hence the check of the status
  // first.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  // Skipping empty parts drops the piece after the final line break, so out.last() is the last
  // line printed and out.size() counts the non-empty lines.
  run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

TEST(Driver, TracesOneRedrawOfThePropertiesFigureThenPrintsTheState) {
  // The order matters: tb2 is moved before the trace starts, so its redraw is not recorded, and
  // the trace is off again before `state`, so the JSON is the last line and the lines before it
  // belong to the move of tb1 to 7.
  const DriverRun run = drive({"click", "Button1", "tb2", "60", "trace", "on", "tb1", "7", "trace",
                         "off", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Stops here on a short trace, since the checks below index the list directly.
  ASSERT_GT(run.out.size(), 10);
  // The change handler's clearing, then the button handler as a whole.
  EXPECT_EQ(run.out.mid(0, 4),
            (QStringList{"SetFillColor 7", "ClearScreen", "SetFillColor 7", "ClearScreen"}));
  EXPECT_EQ(run.out[4], "SetDrawColor 12");
  EXPECT_EQ(run.out[5], "DrawLine 150 200 210 200");
  EXPECT_TRUE(run.out.contains("TextAt 155 185 \"O1\""));
  // contains() above would also accept two redraws; a label drawn once shows that one move of the
  // track bar drew the figure once.
  EXPECT_EQ(run.out.count("TextAt 155 185 \"O1\""), 1);  // one redraw only

  const QJsonObject state = QJsonDocument::fromJson(run.out.last().toUtf8()).object();
  EXPECT_EQ(state["kind"].toInt(), 1);
  EXPECT_EQ(state["title"].toString(), "   Propiedades  ");
  EXPECT_EQ(state["memo"].toArray().size(), 12);
  EXPECT_EQ(state["memo"].toArray()[0].toString(), "Korvela:");
  EXPECT_EQ(state["status"].toString(), " radio circ1: 60 -  radio circ2: : 190");
  // Compared to the letter, with the leading space and the doubled colon.
  EXPECT_EQ(state["tb1"].toObject()["pos"].toInt(), 7);
  EXPECT_EQ(state["tb1"].toObject()["max"].toInt(), 16);
  EXPECT_EQ(state["tb2"].toObject()["pos"].toInt(), 60);
  EXPECT_EQ(state["tb2"].toObject()["max"].toInt(), 100);
  // The default given to toBool is the wrong answer on purpose: a missing key would read as true
  // and fail, so this demands a key that is present and false. Other checks in these tests use the
  // same device.
  EXPECT_FALSE(state["trianglePanel"].toBool(true));
  // Keys in their documented order.
  EXPECT_TRUE(run.out.last().startsWith("{\"kind\":1,\"title\":"));
}

// undo and redo as Edición's; the state tells what they would do, before
// "lang", which stays last; the area and trace after an undo are those of
// the state undone to.
TEST(Driver, UndoesAndRedoesTheLessonsChanges) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString chosen = scratch.filePath("chosen.png");
  const QString undone = scratch.filePath("undone.png");
  // States 0 to 4 are printed after the choice of lesson, after both moves, after two undos, after
  // one redo and after four more undos. That redo leaves two changes to undo, the move of tb1 and
  // the choice, so the last two undos find nothing and must still not count as errors.
  const DriverRun run =
      drive({"click", "Button8", "area", chosen, "state", "tb1", "30", "tb2", "50", "state",
             "undo", "undo", "area", undone, "state", "redo", "state", "undo", "undo", "undo",
             "undo", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 5);
  // The outer "undo" is an object whose own "undo" and "redo" are the texts of what each would do,
  // empty when there is nothing.
  auto undoOf = [&run](int i) {
    return QJsonDocument::fromJson(run.out[i].toUtf8()).object()["undo"].toObject();
  };
  EXPECT_EQ(undoOf(0)["undo"].toString(), "Deshacer elección de Elipse (focos y diámetro M)");
  EXPECT_EQ(undoOf(0)["redo"].toString(), "");
  // Compares the first 25 characters, so the rest of the control's name is left open; the redo
  // text below is cut at 24, its verb being one letter shorter.
  EXPECT_EQ(undoOf(1)["undo"].toString().left(25), "Deshacer movimiento de Di");
  EXPECT_EQ(undoOf(2)["undo"].toString(), "Deshacer elección de Elipse (focos y diámetro M)");
  EXPECT_EQ(undoOf(2)["redo"].toString().left(24), "Rehacer movimiento de Di");
  const QJsonObject redone = QJsonDocument::fromJson(run.out[3].toUtf8()).object();
  // Redo goes forward from the oldest undone change, so the move of tb1 to 30 returns first and
  // that of tb2 stays undone.
  EXPECT_EQ(redone["tb1"].toObject()["pos"].toInt(), 30);
  // Undone past the start: the title card, nothing left to undo.
  EXPECT_EQ(undoOf(4)["undo"].toString(), "");
  EXPECT_EQ(QJsonDocument::fromJson(run.out[4].toUtf8()).object()["kind"].toInt(), 0);
  // An absent key would read as an empty text above, so the raw line is matched too: both texts
  // must be there, followed by "lang" at the very end.
  for (const QString& line : run.out)
    EXPECT_TRUE(QRegularExpression(R"(,"undo":\{"undo":"[^"]*","redo":"[^"]*"\},"lang":"es"\}$)")
                    .match(line)
                    .hasMatch())
        << line.toStdString();
  // Compares the decoded pictures, not the bytes of the files: undoing both moves must bring back
  // the figure as it was before them.
  EXPECT_EQ(QImage(chosen), QImage(undone));
}

TEST(Driver, SavesOpensAndWalksAClass) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString file = scratch.filePath("clase.korvela");
  const QString made = scratch.filePath("made.png");
  const QString walked = scratch.filePath("walked.png");
  // Builds a class of two exercises, Button8 with tb1 at 30 and then Button2, and prints a state
  // after each stage: added, saved, changed, undone, new, opened, next and previous. `area made`
  // is taken from the live figure before it is added, and `area walked` after the class has been
  // saved, dropped by `new`, opened again and walked through.
  const DriverRun run = drive(
      {"click", "Button8", "tb1", "30", "area", made, "class-add", "click", "Button2", "class-add",
       "state", "save", file, "state", "tb2", "70", "state", "undo", "state", "new", "state",
       "open", file, "state", "next", "state", "previous", "area", walked, "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 8);
  auto state = [&run](int i) { return QJsonDocument::fromJson(run.out[i].toUtf8()).object(); };
  // Condenses a state to "file mark shown/count", with * for modified and - for not. An unnamed
  // class has an empty file name, so its text starts with a space, as in " * 2/2". The
  // two-argument arg() fills %1 and %2 together; the later calls fill %3 and %4.
  auto brief = [&](int i) {
    const QJsonObject s = state(i);
    return QStringLiteral("%1 %2 %3/%4")
        .arg(s["file"].toString(), s["modified"].toBool() ? "*" : "-")
        .arg(s["exercise"].toInt())
        .arg(s["exercises"].toInt());
  };
  EXPECT_EQ(brief(0), " * 2/2");               // added, never saved
  EXPECT_EQ(brief(1), "clase.korvela - 2/2");  // saved
  EXPECT_EQ(brief(2), "clase.korvela * 2/2");  // the exercise shown changed with its data
  EXPECT_EQ(brief(3), "clase.korvela - 2/2");  // undone back to the saved class
  EXPECT_EQ(brief(4), " - 0/0");               // a new class
  EXPECT_EQ(brief(5), "clase.korvela - 1/2");  // opened on its first exercise
  // The kinds tell which exercise is on show: 8 is the one made with Button8, 2 the one made with
  // Button2.
  EXPECT_EQ(state(5)["kind"].toInt(), 8);
  EXPECT_EQ(brief(6), "clase.korvela - 2/2");
  EXPECT_EQ(state(6)["kind"].toInt(), 2);
  EXPECT_EQ(state(7)["kind"].toInt(), 8);
  // The same pixels before saving and after reopening: the exercise comes back from the file with
  // its data, not just with its lesson.
  EXPECT_EQ(QImage(made), QImage(walked));
  // Parsing into a QJsonObject loses the order of the keys, so the order is checked on the text.
  // The practice entry may be absent, but if present it stands between "exercises" and "undo".
  for (const QString& line : run.out)
    EXPECT_TRUE(QRegularExpression(R"(,"file":"[^"]*","modified":(true|false),"exercise":\d+,)"
                                   R"("exercises":\d+,("practice":\{[^}]*\},)?"undo":\{)")
                    .match(line)
                    .hasMatch())
        << line.toStdString();
  // Reads the file as bytes: the lesson is stored under a text key, not under its button or kind
  // number, and the space after the colon is part of what is expected.
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("\"leccion\": \"elipse-focos-y-diametro-m\""));
}

TEST(Driver, PointerPressAndReleaseClickWhatIsUnderThem) {
  // No control is named here. The point (50, 90) is in the window's coordinates, and the kind 1
  // that results is the one Button1 gives when clicked by name.
  const DriverRun run = drive({"move", "50", "90", "press", "50", "90", "left", "release", "50", "90",
                         "left", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.last().startsWith("{\"kind\":1,")) << run.out.last().toStdString();
}

TEST(Driver, SavesTheAreaAndTheWindow) {
  QTemporaryDir dir;
  const QString area = dir.filePath("area.png");
  const QString window = dir.filePath("window.png");
  const DriverRun run = drive({"click", "Button1", "area", area, "window", window});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage areaImage(area);
  EXPECT_EQ(areaImage.size(), QSize(553, 449));
  // pixel() returns the alpha in its top byte; the mask leaves 0xRRGGBB to compare.
  EXPECT_EQ(areaImage.pixel(152, 200) & 0xFFFFFF, 0xFCFC54u);  // the yellow cross at O1
  const QImage windowImage(window);
  EXPECT_EQ(windowImage.size(), QSize(874, 548));
  // The area shows inside the window at (128, 40).
  EXPECT_EQ(windowImage.pixel(128 + 152, 40 + 200) & 0xFFFFFF, 0xFCFC54u);
}

// What the random sessions need to replay: the gallery's tabs and close box,
// the main window's size, and links that open nothing.
TEST(Driver, TabsCloseBoxesResizesAndCountedLinks) {
  QTemporaryDir dir;
  const QString window = dir.filePath("window.png");
  const QString frame = dir.filePath("frame.png");
  // Links are switched off before Label5 is clicked, so that click is counted instead of opening
  // something. BitBtn1 opens the gallery, closed later as Form2, and SpeedButton1 opens
  // AboutComponent. The final `state` comes after Form1, the main form, is closed, so the driver
  // must still answer then.
  const DriverRun run = drive({"links", "off", "click", "Label5", "click", "BitBtn1", "tab", "3",
                               "state", "close", "Form2", "click", "SpeedButton1", "close",
                               "AboutComponent", "resize", "300", "200", "window", window, "frame",
                               frame, "state", "close", "Form1", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 2) << run.out.join('\n').toStdString();
  const QJsonObject open = QJsonDocument::fromJson(run.out[0].toUtf8()).object();
  EXPECT_TRUE(open["gallery"].toObject()["visible"].toBool());
  EXPECT_EQ(open["gallery"].toObject()["page"].toString(), "t3");
  // The single click on Label5.
  EXPECT_EQ(open["links"].toInt(), 1);
  const QJsonObject closed = QJsonDocument::fromJson(run.out[1].toUtf8()).object();
  EXPECT_FALSE(closed["gallery"].toObject()["visible"].toBool(true));
  EXPECT_FALSE(closed["about"].toObject()["visible"].toBool(true));
  // The window made that small; the client area in it whole, scrolled.
  EXPECT_EQ(QImage(frame).width(), 300);
  // `window` still gives the full 874 × 548 after the resize to 300 × 200, while `frame` follows
  // the new width.
  EXPECT_EQ(QImage(window).size(), QSize(874, 548));
}

// The run's private folder (screen description, runtime folder) is made new
// in the temporary folder and removed at the end; whatever else is there is
// left alone. Where no folder can be made the driver says so and stops.
TEST(Driver, KeepsItsScratchFolderToItselfAndRemovesIt) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QDir dir(tmp.path());
  // A folder with a file in it, in place before the driver starts, which must still be there with
  // the same content afterwards.
  ASSERT_TRUE(dir.mkpath(QStringLiteral("korvela-driver-planted")));
  QFile planted(dir.filePath(QStringLiteral("korvela-driver-planted/screen.json")));
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write("planted");
  // Closing writes the buffered text out before the driver runs, and lets the same QFile be opened
  // for reading later.
  planted.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Sends the driver's temporary files into this test's own folder, where anything left behind
  // shows up. Removing the runtime folder's variable as well keeps the session's own folder out of
  // the run.
  environment.insert(QStringLiteral("TMPDIR"), tmp.path());
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));

  const DriverRun run = drive({"state"}, environment);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // An exact list rather than a search: one extra entry would be a scratch folder not removed.
  EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"korvela-driver-planted"});
  ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
  EXPECT_EQ(planted.readAll(), "planted");

  // insert() replaces the earlier value. The folder named here does not exist, so nothing can be
  // made in it, and the run must end with 2, one line of explanation and no state.
  environment.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("missing")));
  const DriverRun refused = drive({"state"}, environment);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
  EXPECT_TRUE(refused.out.isEmpty());
}

// Step by step from the command line: the steps with their captions and
// calls, a step shown, the state's playback entry, the keys.
TEST(Driver, ShowsALessonStepByStep) {
  QTemporaryDir dir;
  const QString third = dir.filePath("third.png");
  const QString whole = dir.filePath("whole.png");
  // The whole figure is saved before step by step is turned on. The four printed lines are the
  // list of steps, the state at step 3, the state after the two shortcuts, and the state after F5
  // has turned the mode off again.
  const DriverRun run =
      drive({"click", "Button10", "area", whole, "playback", "on", "steps", "step", "3",
             "area", third, "state", "speed", "2", "key", "Ctrl+Right", "key", "Ctrl+Up", "state",
             "key", "F5", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 4) << run.out.join('\n').toStdString();
  const QJsonObject steps = QJsonDocument::fromJson(run.out[0].toUtf8()).object();
  EXPECT_EQ(steps["kind"].toInt(), 10);
  const QJsonArray list = steps["steps"].toArray();
  ASSERT_GE(list.size(), 4);
  for (const auto& step : list) {
    EXPECT_FALSE(step.toObject()["caption"].toString().isEmpty());
    // A missing count would read as -1 and fail, while a step that draws nothing, with 0 calls,
    // passes.
    EXPECT_GE(step.toObject()["calls"].toInt(-1), 0);
  }
  EXPECT_GT(list[4].toObject()["calls"].toInt(), 1000);  // the first family of tangents
  // The list has an entry for step 0 too, so the highest step number is one less than its size:
  // five entries mean steps 0 to 4.
  const int of = static_cast<int>(list.size()) - 1;

  const QJsonObject atThree =
      QJsonDocument::fromJson(run.out[1].toUtf8()).object()["playback"].toObject();
  EXPECT_TRUE(atThree["on"].toBool());
  EXPECT_EQ(atThree["step"].toInt(), 3);
  EXPECT_EQ(atThree["of"].toInt(), of);
  EXPECT_FALSE(atThree["playing"].toBool(true));
  // The state's caption is the one listed for that step with "Paso 3 de N: " in front, N being the
  // highest step number.
  EXPECT_EQ(atThree["caption"].toString(), QStringLiteral("Paso 3 de %1: ").arg(of) +
                                               list[3].toObject()["caption"].toString());
  // Step 3 lacks the tangents the whole figure has.
  EXPECT_NE(QImage(third), QImage(whole));

  const QJsonObject afterKeys =
      QJsonDocument::fromJson(run.out[2].toUtf8()).object()["playback"].toObject();
  // Ctrl+Right went from step 3 to 4, and Ctrl+Up raised the speed from 2 to 3.
  EXPECT_EQ(afterKeys["step"].toInt(), 4);
  EXPECT_EQ(afterKeys["speed"].toDouble(), 3.0);
  const QJsonObject off =
      QJsonDocument::fromJson(run.out[3].toUtf8()).object()["playback"].toObject();
  EXPECT_FALSE(off["on"].toBool(true));
  EXPECT_EQ(off["caption"].toString(), QString());
}

// The figure from the driver: copied (the state lists the clipboard's
// formats), exported in each format and printed.
TEST(Driver, CopiesExportsAndPrintsTheFigure) {
  QTemporaryDir dir;
  const QString png = dir.filePath("f.png");
  const QString svg = dir.filePath("f.svg");
  const QString page = dir.filePath("page.pdf");
  // One state before `copy` and one after, so the formats found in the second can only come from
  // the copy. The plain `area` comes last, after the export on white.
  const DriverRun run = drive({"click", "Button8", "state", "copy", "state", "export", png,
                               "scale", "2", "white", "export", svg, "print", page, "area",
                               dir.filePath("a.png")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 2);
  EXPECT_TRUE(QJsonDocument::fromJson(run.out[0].toUtf8()).object()["clipboard"].toArray().isEmpty());
  const QJsonArray formats = QJsonDocument::fromJson(run.out[1].toUtf8()).object()["clipboard"].toArray();
  EXPECT_TRUE(formats.contains(QStringLiteral("image/png")));
  EXPECT_TRUE(formats.contains(QStringLiteral("image/svg+xml")));
  // Twice the area's 553 × 449.
  EXPECT_EQ(QImage(png).size(), QSize(1106, 898));
  // On white: the black ground is white.
  EXPECT_EQ(QImage(png).pixel(1100, 4) & 0xFFFFFFu, 0xFFFFFFu);
  // The same spot as above at normal scale, (1100, 4) halved: still black, so the white ground
  // belonged to the export and did not carry over to the figure.
  EXPECT_EQ(QImage(dir.filePath("a.png")).pixel(550, 2) & 0xFFFFFFu, 0u);
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svgFile.readAll().contains("<svg"));
  QFile pdf(page);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// The lesson's sheets from the driver, with no dialog: the step sheet (six
// steps, one page) and the worksheet (two pages).
TEST(Driver, WritesTheLessonsSheets) {
  QTemporaryDir dir;
  const QString steps = dir.filePath("pasos.pdf");
  const QString worksheet = dir.filePath("ficha.pdf");
  const DriverRun run = drive({"click", "Button8", "stepsheet", steps, "worksheet", worksheet});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The pages are counted by the pdfinfo program, which must be installed; without it the wait
  // fails and so does the test. The line break closing the pattern keeps an expected 1 from
  // matching the start of a number such as 12.
  for (const auto& [file, pages] : {std::pair{steps, 1}, std::pair{worksheet, 2}}) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
        << file.toStdString();
  }
}

// "Colores de proyector" from the driver: the window shows the area in the
// projector's colours, `area` stays the figure's exact pixels, and off again
// the window is as it was; the state says so, and says whether the list of
// steps is on show.
TEST(Driver, ShowsTheProjectorsColoursInTheWindowOnly) {
  QTemporaryDir dir;
  const QString window0 = dir.filePath("w0.png");
  const QString window1 = dir.filePath("w1.png");
  const QString window2 = dir.filePath("w2.png");
  const QString area0 = dir.filePath("a0.png");
  const QString area1 = dir.filePath("a1.png");
  // Takes the window before, during and after the projector's colours. The third picture is saved
  // before playback is turned on, because the list of steps that playback shows would change the
  // window.
  const DriverRun run =
      drive({"click", "Button8", "window", window0, "area", area0, "state", "projector-colours",
             "on", "window", window1, "area", area1, "state", "projector-colours", "off", "window",
             window2, "playback", "on", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 3) << run.out.join('\n').toStdString();
  // Appended after the keys that were there.
  EXPECT_TRUE(run.out[0].contains("\"handle\":\"\",\"projectorColours\":false,\"stepList\":false"))
      << run.out[0].toStdString();
  const QJsonObject on = QJsonDocument::fromJson(run.out[1].toUtf8()).object();
  EXPECT_TRUE(on["projectorColours"].toBool());
  EXPECT_FALSE(on["stepList"].toBool(true));
  const QJsonObject stepByStep = QJsonDocument::fromJson(run.out[2].toUtf8()).object();
  EXPECT_FALSE(stepByStep["projectorColours"].toBool(true));
  EXPECT_TRUE(stepByStep["stepList"].toBool());

  // QImage compares formats as well as pixels, so both sides of each comparison are brought to one
  // format first.
  const QImage area = QImage(area0).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(QImage(area1).convertToFormat(QImage::Format_RGB32), area);
  // The window's area (its last column lies under the panel beside it).
  const QRect inWindow(128, 40, 552, 449);
  // One column narrower than the area's 553, to match the part cut from the window: columns 0 to
  // 551 here are 128 to 679 there.
  const QRect inArea(0, 0, 552, 449);
  auto shown = [&](const QString& file) {
    return QImage(file).convertToFormat(QImage::Format_RGB32).copy(inWindow);
  };
  // Sets the baseline: with the mode off the window shows the area pixel for pixel, so a
  // difference below is due to the colours and not to the position.
  EXPECT_EQ(shown(window0), area.copy(inArea));
  // The expected picture is made from the plain area with the graph library's own conversion, so
  // this checks that the window applies it, not which colours it picks.
  EXPECT_EQ(shown(window1), graph::ImageOnBlack(area).copy(inArea));
  // Without this, a conversion that changed nothing would pass the check above.
  EXPECT_NE(shown(window1), shown(window0));
  QFile before(window0);
  QFile after(window2);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
  // Byte for byte, the whole window and not just the area: turning the mode off must leave no
  // trace.
  EXPECT_EQ(after.readAll(), before.readAll());
}

// Keys reach the window again once a window over it closes, as a window
// manager gives the focus back; the platform's own notes stay off standard
// error; a picture is never written into a FIFO (nor waits on one).
TEST(Driver, KeysAfterADialogAndPicturesIntoAFifo) {
  // F1 opens a window over the main one and Escape closes it. F5 turns playback on if the main
  // window has the keys again; otherwise the state below would say it is off.
  const DriverRun run = drive({"click", "Button8", "key", "F1", "key", "Escape", "key", "F5", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  const QJsonObject state = QJsonDocument::fromJson(run.out.last().toUtf8()).object();
  EXPECT_TRUE(state["playback"].toObject()["on"].toBool());

  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe.png");
  // Nothing ever reads from this FIFO, so an ordinary open for writing would block, and the run
  // would end in drive()'s timeout instead of the exit code 2 expected below.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  // The four commands that save a picture of the screen or the figure, each in its own run; each
  // must refuse and name the path in its single line of error.
  for (const char* command : {"area", "shown", "window", "frame"}) {
    const DriverRun into = drive({"click", "Button8", command, fifo});
    EXPECT_EQ(into.exitCode, 2) << command;
    EXPECT_EQ(into.err.count('\n'), 1) << into.err.toStdString();
    EXPECT_TRUE(into.err.contains(fifo)) << into.err.toStdString();
  }
}

struct BadInput {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  QStringList commands;
  // A fragment the error must contain, not the whole message, so the wording around it may change.
  const char* mentions;
};

class DriverBadInput : public ::testing::TestWithParam<BadInput> {};

// Adds `state` to the script as a witness: it would print a line if it were reached, so empty
// output shows that the driver stopped at the bad command. The good commands that lead up to it
// print nothing themselves. The operator + builds a new list and leaves the shared parameter as it
// is.
TEST_P(DriverBadInput, SaysWhatIsWrongExitsTwoAndRunsNothingMore) {
  const BadInput& c = GetParam();
  const DriverRun run = drive(c.commands + QStringList{"state"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(c.mentions)) << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1);
  EXPECT_TRUE(run.out.isEmpty()) << run.out.join('|').toStdString();
}

// Some cases depend on what came before. Button1 lowers tb1's maximum to 16, so 17 is refused
// after it, while 151 is refused at the start. Button2 has steps 0 to 4, so step 5 is refused with
// that range in the message. The name with a line break and an escape character must come out in
// escaped form; printed raw it would also break the rule of one line of error. A new case needs a
// row here and no other code.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverBadInput,
    ::testing::Values(BadInput{"UnknownCommand", {"jump"}, "jump"},
                      BadInput{"UnknownControl", {"click", "Button99"}, "Button99"},
                      BadInput{"HiddenControl", {"click", "Button11"}, "Button11"},
                      BadInput{"UnknownWindow", {"click", "Form9.BitBtn1"}, "Form9"},
                      BadInput{"PositionAboveRange", {"tb1", "151"}, "tb1"},
                      BadInput{"PositionBelowRange", {"tb2", "-1"}, "tb2"},
                      BadInput{"RangeAfterAButton", {"click", "Button1", "tb1", "17"}, "tb1"},
                      BadInput{"NotANumber", {"tb1", "x"}, "tb1"},
                      BadInput{"MissingArgument", {"press", "10"}, "press"},
                      BadInput{"UnknownButton", {"press", "1", "1", "thumb"}, "thumb"},
                      BadInput{"BadTraceMode", {"trace", "maybe"}, "trace"},
                      BadInput{"UnwritableFile", {"area", "/nonexistent/dir/a.png"}, "area"},
                      BadInput{"CloseUnknownWindow", {"close", "Form7"}, "Form7"},
                      BadInput{"CloseClosedWindow", {"close", "Form2"}, "Form2"},
                      BadInput{"TabOfClosedGallery", {"tab", "1"}, "gallery"},
                      BadInput{"TabOutOfRange", {"click", "BitBtn1", "tab", "14"}, "14"},
                      BadInput{"EmptySize", {"resize", "0", "100"}, "resize"},
                      BadInput{"LinksOnlyOff", {"links", "on"}, "links"},
                      BadInput{"PlaybackMode", {"playback", "maybe"}, "playback"},
                      BadInput{"ProjectorColoursMode", {"projector-colours", "si"},
                               "projector-colours"},
                      BadInput{"StepWithTheModeOff", {"click", "Button2", "step", "1"}, "off"},
                      BadInput{"StepWithNoLesson", {"playback", "on", "step", "0"}, "lesson"},
                      BadInput{"StepBeyondTheCount",
                               {"click", "Button2", "playback", "on", "step", "5"}, "0..4"},
                      BadInput{"NegativeStep",
                               {"click", "Button2", "playback", "on", "step", "-1"}, "step"},
                      BadInput{"SpeedTooHigh", {"speed", "4.5"}, "speed"},
                      BadInput{"SpeedTooLow", {"speed", "0.2"}, "speed"},
                      BadInput{"SpeedNotANumber", {"speed", "rápido"}, "speed"},
                      BadInput{"SpeedNotFinite", {"speed", "nan"}, "speed"},
                      BadInput{"NotAKey", {"key", "Ctrl+Nada"}, "Ctrl+Nada"},
                      BadInput{"TwoKeys", {"key", "Ctrl+A, Ctrl+B"}, "key"},
                      BadInput{"KeyNoKeyboardTypes", {"key", "€"}, "€"},
                      BadInput{"KeyATabCharacter", {"key", "\t"}, "key"},
                      BadInput{"KeyDelete", {"key", "\x7f"}, "key"},
                      BadInput{"KeyAControlCharacter", {"key", "\x01"}, "key"},
                      BadInput{"PressOutsideTheWindow", {"press", "100000", "100000", "left"}, "outside"},
                      BadInput{"MoveOutsideTheWindow", {"move", "-5000", "10"}, "outside"},
                      BadInput{"ExportUnknownExtension", {"export", "/tmp/f.gif"}, "f.gif"},
                      BadInput{"ExportScaleTooLarge", {"export", "/tmp/f.png", "scale", "5"}, "scale"},
                      BadInput{"ExportUnwritable", {"export", "/nonexistent/dir/f.png"}, "export"},
                      BadInput{"PrintNotToPdf", {"print", "/tmp/f.png"}, "print"},
                      BadInput{"SheetNotToPdf", {"click", "Button2", "stepsheet", "/tmp/f.png"},
                               "stepsheet"},
                      BadInput{"SheetWithNoLesson", {"worksheet", "/tmp/f.pdf"}, "lesson"},
                      BadInput{"KeyOpeningTheSaveDialog", {"click", "Button8", "key", "Ctrl+E"},
                               "Guardar figura"},
                      BadInput{"KeyOpeningTheClassSaveDialog",
                               {"click", "Button8", "key", "Ctrl+S"}, "Guardar clase"},
                      BadInput{"OpenNoClassFile", {"open", "/dev/null"}, "no es un archivo normal"},
                      BadInput{"ExerciseOutsideTheClass", {"exercise", "1"}, "outside"},
                      BadInput{"KeyOpeningThePrintDialog", {"click", "Button8", "key", "Ctrl+P"},
                               "dialog"},
                      BadInput{"KeyWithoutItsKey", {"key"}, "missing argument"},
                      BadInput{"ControlCharactersInAName", {"click", "Button\n\x1b[2J"},
                               "Button\\n\\u001b[2J"},
                      BadInput{"SheetUnwritable",
                               {"click", "Button2", "worksheet", "/nonexistent/dir/f.pdf"},
                               "worksheet"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace practice_driver {

// Practice from the driver: a seed given before `practice on` decides the data;
// `task` prints the step's objects; the circle drawn with the tool through
// the pointer, snapped onto the line OP and onto P, passes the step; two
// wrong checks offer the solution; `state` tells the practice just before
// "undo", "lang" last.
TEST(DriverPractice, ConstructsAStepAndTellsIt) {
  // The pointer works in window coordinates, and the area starts at (128, 40). The first click,
  // (400, 190), is therefore (272, 150) in the figure, the centre expected below. The second,
  // (553, 190), is (425, 150), 153 pixels away from it, while the radius expected is 152: snapping
  // onto P makes up the difference. The seed comes before `practice on`, since it decides the data
  // and so where these points lie.
  const DriverRun run = drive({"click", "Button3", "seed", "7", "practice", "on", "task", "tool",
                               "circunferencia", "press", "400", "190", "left", "release", "400",
                               "190", "left", "press", "553", "190", "left", "release", "553",
                               "190", "left", "check", "state"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_GE(run.out.size(), 2);
  const QJsonObject task = QJsonDocument::fromJson(run.out[0].toUtf8()).object();
  // Practice begins at step 3 of this lesson, and one object is asked for.
  EXPECT_EQ(task["step"].toInt(), 3);
  EXPECT_EQ(task["of"].toInt(), 5);
  EXPECT_EQ(task["need"].toInt(), 1);
  EXPECT_TRUE(task["caption"].toString().startsWith("Paso 3 de 5: Sobre OP se traza el arco capaz"));
  const QJsonObject circle = task["expect"].toArray().at(0).toObject();
  EXPECT_EQ(circle["kind"].toString(), "circle");
  EXPECT_EQ(circle["x"].toInt(), 272);
  EXPECT_EQ(circle["y"].toInt(), 150);
  EXPECT_EQ(circle["r"].toInt(), 152);
  const QString line = run.out.last();
  const QJsonObject practice = QJsonDocument::fromJson(line.toUtf8()).object()["practice"].toObject();
  EXPECT_EQ(practice["on"].toBool(), true);
  // The correct check moved on from step 3 to 4, counted one step as right and left no failed
  // tries for the new one.
  EXPECT_EQ(practice["step"].toInt(), 4);
  EXPECT_EQ(practice["tries"].toInt(), 0);
  EXPECT_EQ(practice["right"].toInt(), 1);
  EXPECT_EQ(practice["seed"].toInt(), 7);
  // Order is checked on the raw line, because the parsed object does not keep it.
  EXPECT_LT(line.indexOf("\"practice\":"), line.indexOf("\"undo\":"));
  EXPECT_TRUE(line.endsWith("\"lang\":\"es\"}"));

  // The same data with nothing drawn, so both checks are wrong. The first leaves one try counted;
  // after the second, `solution` is accepted.
  const DriverRun wrong = drive({"click", "Button3", "seed", "7", "practice", "on", "check",
                                 "state", "check", "solution", "state"});
  ASSERT_EQ(wrong.exitCode, 0) << wrong.err.toStdString();
  const auto practiceOf = [](const QString& state) {
    return QJsonDocument::fromJson(state.toUtf8()).object()["practice"].toObject();
  };
  EXPECT_EQ(practiceOf(wrong.out[0])["tries"].toInt(), 1);
  // The solution moves on to step 4 just as a correct drawing does, but the step is not counted as
  // right.
  EXPECT_EQ(practiceOf(wrong.out[1])["step"].toInt(), 4);
  EXPECT_EQ(practiceOf(wrong.out[1])["right"].toInt(), 0);
}

TEST(DriverPractice, RefusesWhatCannotBe) {
  // Practice with no lesson chosen, a tool name it does not take, a solution and a task asked for
  // with practice off, and a negative seed.
  for (const QStringList& script :
       {QStringList{"practice", "on"}, QStringList{"click", "Button3", "practice", "on", "tool", "regla"},
        QStringList{"click", "Button3", "solution"}, QStringList{"click", "Button3", "seed", "-4"},
        QStringList{"click", "Button3", "task"}}) {
    // Adds the script to the failure messages, which would otherwise not tell which one of the
    // loop failed.
    SCOPED_TRACE(script.join(' ').toStdString());
    const DriverRun run = drive(script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  }
}

}  // namespace practice_driver
