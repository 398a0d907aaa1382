#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/program.h"
#include "constructions/lessons.h"

namespace {

// A graphical session is needed unless a platform was chosen explicitly
// (offscreen, for instance): say so plainly instead of a toolkit abort.
bool displayAvailable() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// An export says nothing but its own lines: the toolkit's notes (a missing
// runtime folder, fonts) are not the user's business there.
void quietToolkit(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "korvela: %s\n", qPrintable(message));
}

void nameApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Korvela"));
  QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KORVELA_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const app::CommandLine command = app::ParseCommandLine(arguments);
  switch (command.action) {
    case app::CommandLine::Action::Error:
    case app::CommandLine::Action::Help:
    case app::CommandLine::Action::Version: {
      // Words only, in the language asked for: its translators need an
      // application object, and the words are made again under them.
      const QCoreApplication words(argc, argv);
      const bool translated = app::UseLanguageAsked(command);
      return app::PrintAnswer(translated ? app::ParseCommandLine(arguments) : command,
                              KORVELA_VERSION);
    }
    case app::CommandLine::Action::Export:
    case app::CommandLine::Action::Start:
      break;
  }
  // An export shows no window and needs no display: it never tries one,
  // whatever display a session left named in the environment.
  const bool exporting = command.action == app::CommandLine::Action::Export;
  if (exporting) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    qInstallMessageHandler(quietToolkit);
  }
  if (!exporting && !displayAvailable()) {
    std::fprintf(stderr, "korvela: no display found; to run it without one use: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  if (exporting) {
    // The figure needs no widget, the triangle's included.
    const QGuiApplication application(argc, argv);
    nameApplication();
    // No dialog of Qt's shows in an export.
    app::UseLanguageAsked(command, false);
    return app::RunExport(command.exportRequest);
  }
  QApplication application(argc, argv);
  nameApplication();
  app::UseLanguageAsked(command);
  const auto program = app::startProgram();
  if (command.exportRequest.lesson != 0) program->startOnLesson(command.exportRequest.lesson);
  if (!command.classFiles.isEmpty())
    program->openClassFiles(command.classFiles, command.exportRequest.exercise.value_or(1));
  if (command.fullscreen) program->window->setProjecting(true);
  return QApplication::exec();
}
