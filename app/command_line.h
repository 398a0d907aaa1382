#pragma once
// The program's command line:
//   korvela [--lesson N] [--fullscreen]
//   korvela --export FILE --lesson N [--tb1 P] [--tb2 P] [--value "NAME=V"]... [--step K]
//           [--white] [--scale F] [--force]
//   korvela --steps-sheet FILE.pdf --lesson N [--tb1 P] [--tb2 P] [--value "NAME=V"]...
//   korvela --worksheet FILE.pdf --lesson N [--tb1 P] [--tb2 P] [--value "NAME=V"]...
//   korvela --worksheets FILE.pdf --lesson N [--students N] [--seed S] [--key KEY.pdf]
//   korvela --animation FILE.gif|FILE.webp --lesson N [--tb1 P] [--tb2 P] [--value "NAME=V"]...
//           [--speed X] [--scale F] [--white] [--captions] [--force]
//   korvela --handout FILE.html --lesson N [--tb1 P] [--tb2 P] [--value "NAME=V"]... [--white]
//           [--force]
//   korvela [--exercise K] FILE.korvela...
//   korvela --export FILE.pdf | --steps-sheet FILE.pdf | --worksheet FILE.pdf CLASS.korvela
//   korvela --export FILE | --animation FILE ... --exercise K CLASS.korvela
//   korvela --help | --version
// Each of them with --lang CODE (es, ca, gl, eu, en): its words, the window's
// and the sheets' in that language.
// A bad option or value: one line on standard error naming it, the usage
// line, exit status 2.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/lesson_sheets.h"

namespace app {

struct ExportRequest {
  QString file;
  int lesson = 0;  // 1 to 12 the buttons' kinds, 13 the triangle
  std::optional<int> trackBar1;
  std::optional<int> trackBar2;
  std::optional<int> step;
  // The lesson's data typed exactly ("Diámetro mayor", 204), in the order
  // given; set after the track bars.
  std::vector<std::pair<QString, double>> values;
  bool white = false;
  int scale = 1;
  // Written even where the data break a relation the figure needs (a
  // hyperbola's axis not shorter than its focal distance): refused
  // otherwise.
  bool force = false;
  // Instead of the figure, one of the lesson's sheets (always on white
  // paper, every step in it).
  std::optional<Sheet> sheet;
  // Instead of the figure, the lesson played as an animated GIF or WebP:
  // at `speed` (0.25 to 4), the step's caption under the figure with
  // `captions`.
  bool animation = false;
  double speed = 1.0;
  bool captions = false;
  // Instead of the figure, the lesson as one web page (every step in it).
  bool handout = false;
  // A class file instead of --lesson: each exercise its lesson, data and
  // step; every exercise in one PDF, or exercise `exercise` (from 1) alone.
  QString classFile;
  std::optional<int> exercise;
  // Instead of the figure, a class's worksheets, each student's with data
  // of its own drawn from `seed` (a seed of the moment when none is given),
  // and their solutions in `keyFile` when it is given.
  bool classWorksheets = false;
  int students = 30;
  std::optional<std::uint32_t> seed;
  QString keyFile;
};

struct CommandLine {
  enum class Action { Start, Help, Version, Export, Error };
  Action action = Action::Start;
  QString error;  // Action::Error: what is wrong
  // Action::Start: in the projector view.
  bool fullscreen = false;
  // The class files named (`korvela clase.korvela`): the window opens the
  // first, each other one in a window of its own; an export takes one.
  QStringList classFiles;
  // Action::Export: what to export; Action::Start: its lesson, if any.
  ExportRequest exportRequest;
  // --lang: the code of the language asked for (a known one); empty when
  // none was asked. Read even when a later option is wrong, so that the
  // error is said in it.
  QString language;
};

// Reads the arguments (the program's name first); needs no application
// object. Values are checked as far as they can be without a lesson drawn.
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& arguments);
[[nodiscard]] QString UsageLine();
// A bad request on standard error: "korvela: PROBLEM", then the usage line.
void ReportBadRequest(const QString& problem);
// "korvela: PROBLEM" on standard error, always one line: a control
// character (a newline, an escape) typed into an argument is shown escaped.
void PrintError(const QString& problem);
[[nodiscard]] QString OneLine(const QString& text);
[[nodiscard]] QString HelpText();

// The language --lang asks for put in force (kept for the run), before
// anything is printed or drawn; none asked, the environment's. Needs the
// application object.
// `toolkit`: Qt's own dialogs' translations too (not for an export).
bool UseLanguageAsked(const CommandLine& command, bool toolkit = true);
// The runs that only print: the error (and the usage line) on standard
// error, exit status 2; the help or "Korvela VERSION" on standard output,
// exit status 0.
[[nodiscard]] int PrintAnswer(const CommandLine& command, const char* version);

// Draws the requested lesson with no window shown, as the window would after
// the lesson's button, TrackBar2 and TrackBar1 were moved and its data typed
// in the data window, and writes the figure (or the sheet asked for). Returns the exit status (0
// written; 2 a bad request, 1 a file that could not be written, or data that make no figure of
// what the lesson names without `force`, nothing written), having printed one line on
// standard error when it is not 0. Needs a QGuiApplication (a QApplication for the triangle).
[[nodiscard]] int RunExport(const ExportRequest& request);

}  // namespace app
