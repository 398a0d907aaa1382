#pragma once
// The program's start: the main window (closing it ends the program),
// shown centred; the program's other windows are made when first opened.

#include <QStringList>

#include <memory>

#include "lesson/document.h"
#include "lesson/lesson_session.h"
#include "windows/browser.h"

namespace windows {
class TAboutComponent;
class TForm2;
}  // namespace windows

namespace app {

class MainWindow;
class TForm1;

struct Program {
  Program();
  ~Program();
  // Destroyed in reverse order: the other windows before the main one, the
  // main form before the window around it, the windows before the lesson
  // they show. The gallery and the about window are null until something
  // first opens them (TForm1::gallery(), TForm1::aboutWindow()).
  //
  // The lesson: its session (what is shown, drawn and recorded) and its
  // document (the changes made to it, each a command that can be undone).
  // The windows are views of it: they show it and issue its commands.
  std::unique_ptr<lesson::LessonSession> session;
  std::unique_ptr<lesson::LessonDocument> document;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<windows::WebOpener> webOpener;
  std::unique_ptr<windows::TForm2> form2;
  std::unique_ptr<windows::TAboutComponent> aboutComponent;

  // Chooses the lesson of `kind` as its button does, once the title card
  // has been drawn.
  void startOnLesson(int kind);
  // Opens the first class file once the title card has been drawn, on its
  // exercise `exercise` (from 1); each further file opens in a Korvela of
  // its own, as a second double-click does. What is wrong with a file is
  // said in a message box.
  void openClassFiles(const QStringList& files, int exercise);
};

// Korvela's texts and the toolkit's own dialogs and buttons in the language
// the command line or the environment asks for (needs a QApplication).
void installTranslations();

// Needs a QApplication. Installs the face substitutions and the toolkit's
// Spanish, builds the main window and shows it centred on the screen (the
// other windows wait for their first opening). The web pages are opened
// through `webOpener`, or through the desktop when none is given.
[[nodiscard]] std::unique_ptr<Program> startProgram(
    std::unique_ptr<windows::WebOpener> webOpener = nullptr);

}  // namespace app
