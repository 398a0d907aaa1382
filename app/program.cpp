#include "app/program.h"

#include <QMessageBox>

#include <QProcess>

#include "i18n/languages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/recovery.h"
#include "constructions/lessons.h"
#include "graph/fonts.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "windows/gallery.h"

namespace app {

Program::Program() = default;
Program::~Program() = default;

void Program::startOnLesson(int kind) {
  const constructions::Lesson* lesson = constructions::LessonByKind(kind);
  if (lesson == nullptr || !form1) return;
  TForm1* form = form1.get();
  // Once the title card is really on the area (queued, after the card's own
  // handler): under a window manager the window becomes active some time
  // after it is shown, and the card waits for that; a lesson chosen on the
  // timer's first tick would be drawn over by the card.
  QObject::connect(
      form, &TForm1::introShown, form,
      [form, lesson] { form->chooseLesson(*lesson); },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void Program::openClassFiles(const QStringList& files, int exercise) {
  if (files.isEmpty() || !form1 || !window) return;
  // One class to a window: the others each in a program of its own.
  for (const QString& other : files.mid(1))
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {other});
  MainWindow* shown = window.get();
  TForm1* form = form1.get();
  const QString file = files.first();
  QObject::connect(
      form, &TForm1::introShown, form,
      [shown, form, file, exercise] {
        const QStringList problems = shown->openClassFile(file);
        if (exercise > 1) form->run([&] { form->document().goToExercise(exercise - 1); });
        if (!problems.isEmpty()) {
          auto* box = new QMessageBox(QMessageBox::Warning, shown->windowTitle(),
                                      problems.join(u'\n'), QMessageBox::Ok, shown);
          box->setObjectName(QStringLiteral("ClassProblemsBox"));
          box->setAttribute(Qt::WA_DeleteOnClose);
          box->open();
        }
      },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void installTranslations() {
  // The toolkit's own words (the file dialog, "Aceptar", "Cancelar") and
  // Korvela's in the language the command line or the environment asks
  // for; the window puts the one chosen last in force when it reads its
  // settings.
  if (!i18n::LanguageFixed()) i18n::SetLanguage(i18n::SystemLanguage());
}

std::unique_ptr<Program> startProgram(std::unique_ptr<windows::WebOpener> webOpener) {
  graph::installFontSubstitutions();
  installTranslations();
  auto program = std::make_unique<Program>();
  program->session = std::make_unique<lesson::LessonSession>();
  program->document = std::make_unique<lesson::LessonDocument>(*program->session);
  program->form1 = std::make_unique<TForm1>(*program->document);
  TForm1& form = *program->form1;
  program->window = std::make_unique<MainWindow>(form);
  MainWindow& window = *program->window;

  // The gallery and the about window are made, with their pictures, the
  // first time something opens them; the program keeps them from then on.
  program->webOpener =
      webOpener ? std::move(webOpener) : std::make_unique<windows::DesktopWebOpener>();
  Program* kept = program.get();
  form.MakeForm2 = [kept] {
    kept->form2 = std::make_unique<windows::TForm2>(kept->form1.get(), kept->form1->Timer1);
    return kept->form2.get();
  };
  form.MakeAboutComponent = [kept] {
    kept->aboutComponent =
        std::make_unique<windows::TAboutComponent>(kept->form1->Timer1, *kept->webOpener);
    return kept->aboutComponent.get();
  };
  form.WebOpener = program->webOpener.get();
  form.connectOwnWindows();

  // No larger than the screen leaves room for (the client area scrolls in
  // it).
  // A class a Korvela that did not close left unsaved is offered back
  // once the title card is up.
  QObject::connect(
      &form, &TForm1::introShown, &window,
      [&window] {
        RecoveryCopy::offerLeftCopies(&window, [&window](const QString& copy,
                                                         const QString& original) {
          window.recoverClass(copy, original);
        });
      },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));

  window.fitToScreen();
  if (const auto at = window.savedPosition()) {
    window.move(*at);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    window.move(available.center() - QPoint(window.width() / 2, window.height() / 2));
  }
  window.show();
  // Without a window manager the shown window is not active until clicked.
  window.activateWindow();
  return program;
}

}  // namespace app
