#pragma once
// The program's window: a QMainWindow whose menu bar Qt lays out, and whose
// central widget holds the main form (the lessons' client area, every control
// at its place) with the step-by-step strip below it, scrolled in a window
// smaller than they are. The form's own coordinates stay those of the client
// area.
// main_window.cpp lays it out and holds the lessons', step-by-step and view
// actions and the settings; main_window_figure.cpp copy, save, print and the
// sheets; main_window_keys.cpp the F1 list; main_window_steps.cpp the list of
// steps docked beside the client area.

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QStyle>
#include <QMainWindow>

#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/kept_settings.h"
#include "app/lesson_sheets.h"
#include "lesson/playback.h"
#include "lesson/practice_run.h"

class QAction;
class QDialog;
class QDockWidget;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QToolButton;
class QMenu;
class QPainter;
class QToolBar;
class QKeyEvent;

namespace app {

class ClassPanel;
class RecoveryCopy;
class DataDialog;
class ProjectorView;
class StepList;
class TForm1;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Takes `form` in as its client area.
  explicit MainWindow(TForm1& form);
  ~MainWindow() override;

  [[nodiscard]] TForm1& form() { return form_; }
  // The size that gives the client area `size`.
  [[nodiscard]] QSize sizeForClientArea(QSize size) const;

  // The step-by-step actions, by object name: "actionPasoAPaso",
  // "actionPrimerPaso", "actionPasoAnterior", "actionReproducir",
  // "actionPasoSiguiente", "actionUltimoPaso", "actionMasRapido",
  // "actionMasDespacio", "actionResaltarPaso" (checkable, on unless turned
  // off, kept between runs).
  QAction* stepByStep = nullptr;
  QAction* firstStep = nullptr;
  QAction* previousStep = nullptr;
  QAction* playPause = nullptr;
  QAction* nextStep = nullptr;
  QAction* lastStep = nullptr;
  QAction* faster = nullptr;
  QAction* slower = nullptr;
  QAction* highlightStep = nullptr;
  // "actionReproducirSinPasos": Ctrl+Space while step by step is off, which
  // does nothing (the key never reaches the focused control).
  QAction* playKeyWhileOff = nullptr;
  // The Idioma menu: "actionIdioma_es", "actionIdioma_ca"… (one checked).
  std::vector<QAction*> languageActions;
  // Puts the language `code` in force and shows every text in it (the
  // lesson, its positions and the step shown stay); false for a code Korvela
  // does not speak.
  bool setLanguage(const QString& code);
  // Every text of the window and the form again, in the language in force
  // (after a translator was put in place or taken away).
  void retranslate();
  // "actionListaPasos" (Ctrl+L; checkable, kept between runs, shown by
  // default): the list of the lesson's steps, docked at the window's right
  // while step by step is on ("StepListDock", its list "StepList"). Turned
  // on, the list takes the focus.
  QAction* listOfSteps = nullptr;
  [[nodiscard]] QDockWidget* stepListDock() const { return stepDock_; }
  [[nodiscard]] StepList* stepList() const { return stepList_; }
  // Whether the list of steps is on show.
  [[nodiscard]] bool stepListShown() const;

  // The figure's actions: "actionCopiarFigura", "actionGuardarFigura",
  // "actionFondoBlanco" (checkable, kept between runs), "actionImprimir".
  QAction* copyFigure = nullptr;
  QAction* saveFigure = nullptr;
  QAction* whiteGround = nullptr;
  QAction* printFigure = nullptr;

  // Copies the figure to the clipboard: its pixels as PNG and its vectors
  // as SVG.
  void CopyFigure();
  // Asks for a file (PNG, SVG or PDF; a PNG may be enlarged 2, 3 or 4
  // times) and writes the figure there.
  void SaveFigure();
  // The printed page, with a preview.
  void PrintFigure();
  // The lesson's sheets, each in a print preview (to print, or to save as
  // PDF from its tool bar): "actionHojaPasos", the step sheet, and
  // "actionFichaAlumno", the student's worksheet. Only while a lesson is
  // shown.
  QAction* stepSheet = nullptr;
  QAction* worksheet = nullptr;
  void PreviewSheet(Sheet sheet);
  // "actionExportarAnimacion": the lesson played as an animated GIF or
  // WebP, at the speed of step by step, on the ground "Fondo blanco"
  // chooses; asks for the file and whether the step's captions go under the
  // figure. Only while a lesson is shown.
  QAction* exportAnimation = nullptr;
  void ExportAnimation();
  // "actionExportarPaginaWeb": the lesson as one web page (every step in
  // SVG, to go through or play in a browser, printable as the step sheet),
  // on the ground "Fondo blanco" chooses. Only while a lesson is shown.
  QAction* exportHandout = nullptr;
  void ExportHandout();

  // The Archivo menu, first in the bar (main_window_file.cpp): the class
  // file. "actionNuevo" (Ctrl+N), "actionAbrir" (Ctrl+O), "menuAbrirReciente"
  // (the last eight, kept between runs), "actionGuardar" (Ctrl+S),
  // "actionGuardarComo" (Ctrl+Shift+S), "actionAnadirEjercicio",
  // "actionEjercicioSiguiente" (Page Down) and "actionEjercicioAnterior"
  // (Page Up), which a focused track bar keeps for itself and which are in
  // force only while the class has exercises, "actionSalir" (Ctrl+Q).
  QAction* newClass = nullptr;
  QAction* openClass = nullptr;
  QMenu* recentMenu = nullptr;
  QAction* saveClass = nullptr;
  QAction* saveClassAs = nullptr;
  QAction* addExercise = nullptr;
  QAction* nextExercise = nullptr;
  QAction* previousExercise = nullptr;
  QAction* quit = nullptr;
  // "actionPanelClase" (Ctrl+Shift+L, checkable): the "Clase" panel
  // ("ClassDock", its list "ClassList"), a window of its own beside the
  // main one, so that the main window keeps its size; shown when a class is
  // opened or an exercise added.
  QAction* classPanelAction = nullptr;
  [[nodiscard]] QDockWidget* classDock() const { return classDock_; }
  [[nodiscard]] ClassPanel* classPanel() const { return classPanel_; }
  // The class file shown ("" for a class never saved).
  [[nodiscard]] const QString& classPath() const { return classPath_; }
  // Opens the class in `path`: the lines that say what was wrong (empty when
  // nothing was); a file refused whole leaves the class shown as it was,
  // one with some bad exercises opens with the others.
  QStringList openClassFile(const QString& path);
  // Saves the class to `path`, whole or not at all: the error, empty when
  // saved.
  QString saveClassFile(const QString& path);
  // Whether the class shown may be set aside: not modified, or the user
  // saved it or chose to discard it (Guardar / Descartar / Cancelar).
  bool maySetClassAside();
  // Opens a recovery copy left by a Korvela that did not close: the class
  // as it was, marked as not saved, named by the file it came from.
  void recoverClass(const QString& copy, const QString& original);
  [[nodiscard]] RecoveryCopy* recoveryCopy() const { return recovery_; }
  void NewClass();
  void OpenClass();
  bool SaveClass();
  bool SaveClassAs();
  // "actionFichasClase": a class's worksheets, each student's with data of
  // its own, and their key beside them ("…-clave.pdf"); asks how many, the
  // seed (one of the moment offered) and the file. Only while a lesson
  // with data is shown.
  QAction* classWorksheets = nullptr;
  void WriteClassWorksheetsAsked();

  // The "Lección" menu: the twelve constructions in the chooser's order,
  // then the triangle ("actionLeccion<kind>"), each doing what its button
  // does.
  std::vector<QAction*> lessonActions;
  // The chooser from the keyboard: the Menu key and Shift+F10.
  QAction* chooserKeys = nullptr;
  // Ctrl+D: "Datos de la construcción", the lesson's data typed exactly.
  QAction* dataAction = nullptr;
  // "Datos de partida": the lesson's teaching start (Lección menu).
  QAction* startData = nullptr;
  // Edición: undo and redo, named by the change.
  QAction* undoAction = nullptr;
  QAction* redoAction = nullptr;
  void ShowData();
  [[nodiscard]] DataDialog* dataDialog() const { return dataDialog_; }
  // F11: the projector view, full screen; F11 or Escape there leaves it.
  QAction* projector = nullptr;
  void setProjecting(bool on);
  // "actionColoresProyector" (checkable, kept between runs): the drawing
  // area shown in colours that read on a projector (graph::OnBlack); the
  // figure itself, what is saved, copied and printed stay exact. The
  // projector view shows those colours always.
  QAction* projectorColours = nullptr;
  [[nodiscard]] ProjectorView* projectorView() const { return projectorView_; }

  // F1: the "Atajos de teclado" window, listing every action's keys.
  QAction* shortcutsHelp = nullptr;
  // "Acerca de Korvela": the about window, as the question mark opens it.
  QAction* aboutKorvela = nullptr;
  void ShowShortcuts();
  [[nodiscard]] QDialog* shortcutsWindow() const { return shortcutsWindow_; }

  // Makes the window (not maximised) fit its screen's available area,
  // frame included: no larger than the room, and moved onto it with its
  // title bar on the screen. The client area scrolls in what is left.
  void fitToScreen();

  // The position kept from the last run, when a screen shows it.
  [[nodiscard]] std::optional<QPoint> savedPosition() const;

  // Practicar (F6, Lección menu, "actionPracticar", checkable): the lesson
  // shown with fresh data from a seed (`seed`, or the one set by
  // setPracticeSeed, or one of the moment), the given steps drawn, the
  // rest constructed with the tools of "practiceTools" over the area and
  // checked step by step. False when the lesson shown has no data.
  QAction* practiceAction = nullptr;
  QToolBar* practiceTools = nullptr;
  QAction* eraseAction = nullptr;
  QAction* checkAction = nullptr;
  QAction* solutionAction = nullptr;
  QAction* againAction = nullptr;
  bool setPracticing(bool on, std::optional<std::uint32_t> seed = {});
  // Where the next Practicar draws its data from (the driver's `seed`).
  void setPracticeSeed(std::uint32_t seed) { practiceSeed_ = seed; }
  [[nodiscard]] lesson::PracticeRun& practiceRun() { return practice_; }
  // Where the keyboard's cross-hair stands, in the area's pixels.
  [[nodiscard]] QPointF practiceCrossHair() const { return crossHair_; }
  // Comprobar, Ver solución.
  lesson::PracticeVerdict checkPractice();
  bool showPracticeSolution();

  // The strip's speed list and caption.
  QComboBox* speedBox = nullptr;
  QLabel* captionLabel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // An action of the window with its keys (and a standard icon).
  QAction* makeAction(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                      QStyle::StandardPixmap icon = QStyle::SP_CustomBase);
  void buildActions();
  void buildFileActions();
  void showRecentClasses();
  void rememberClass(const QString& path);
  // The title with the class's name and its modified mark.
  void showClassTitle();
  void buildFigureActions();
  void buildLessonActions();
  void buildPracticeActions(QMenu* menu);
  void paintPractice(QPainter& painter);
  // The keyboard's hand in practice: the arrows move a cross-hair (Shift
  // ten pixels), Tab and Shift+Tab go through the points it may snap to,
  // Space places, Enter checks. True when taken.
  bool practiceKey(QKeyEvent* event);
  void announcePractice(const QString& text);
  // The practice's work and its clicks in the projector view too.
  void showPracticeInProjector();
  [[nodiscard]] QAction* playbackAction() const;
  void buildEditActions();
  void buildStartDataAction(QMenu* menu);
  // The undo and redo actions' texts, as the undo stack names its changes.
  void showUndoTexts();
  void buildHelpActions();
  void buildViewActions();
  void buildLanguageActions();
  // The settings kept between runs: step by step, its speed and its list,
  // the white ground, the projector's colours; sound values only.
  void restoreSettings();
  void showError(const QString& message);
  // Asks for a PDF file and writes the sheet there (the preview's button).
  void SaveSheet(Sheet sheet, const LessonSheets& sheets, QWidget* parent);
  void buildStrip();
  // The dock of the list of steps (main_window_steps.cpp).
  void buildStepList();
  // The list on show while step by step is on and it is wanted, hidden
  // otherwise; the window grows to make room for it beside the client area
  // (and gives that room back when it goes).
  void showStepList();
  // Makes the window (not maximised) wide enough for the client area and
  // the list beside it, or gives back the room it was given for the list.
  void fitStepListRoom();
  // The width the list takes beside the client area, its separator
  // included; 0 while it is hidden.
  [[nodiscard]] int stepListRoom() const;
  // Brings the actions, the speed list and the caption up to the playback.
  void showPlaybackState();

  TForm1& form_;
  lesson::Playback& playback_;
  KeptSettings settings_;
  QMenuBar* menuBar_ = nullptr;
  // The central widget, which scrolls `client_` in a window smaller than
  // it.
  QScrollArea* scroller_ = nullptr;
  // The form and the strip under it, centred in a window larger than they
  // are.
  QWidget* client_ = nullptr;
  QWidget* strip_ = nullptr;
  QDockWidget* stepDock_ = nullptr;
  StepList* stepList_ = nullptr;
  // The list's width as it was last shown.
  int stepListWidth_ = 0;
  // How much wider the window was made, the width it was made, and how far
  // left it was moved, to show the list; given back when the list goes.
  int grownForList_ = 0;
  int grownTo_ = 0;
  int movedForList_ = 0;
  // Back from maximised: the list's room to be fitted at the next resize.
  bool fitWhenResized_ = false;
  // Shown and not yet seen in the frame the window manager gives it: fitted
  // to the screen again once framed.
  bool fitWhenFramed_ = false;
  void fitOnceFramed();
  bool watchingScreens_ = false;
  QDialog* shortcutsWindow_ = nullptr;
  DataDialog* dataDialog_ = nullptr;
  // The exercise practised, and what started it.
  lesson::PracticeRun practice_;
  std::optional<std::uint32_t> practiceSeed_;
  // The practice's own changes of the lesson (not another lesson's).
  bool practicing_ = false;
  std::int32_t practiceKind_ = 0;
  std::vector<int> practiceData_;
  lesson::Snap lastSnap_;
  QPointF crossHair_{276, 224};
  bool crossHairShown_ = false;
  int candidate_ = 0;
  QElapsedTimer startedAt_;
  qint64 elapsedMs_ = 0;
  std::function<void()> followPractice_;
  ProjectorView* projectorView_ = nullptr;
  // The client area's own size, its controls laid out for it.
  QSize clientSize_;
  // Places the form and the strip in the central widget.
  void layOutClient();
  QString classPath_;
  QDockWidget* classDock_ = nullptr;
  ClassPanel* classPanel_ = nullptr;
  RecoveryCopy* recovery_ = nullptr;
  void showClassPanel();
  QIcon playIcon_;
  QIcon pauseIcon_;
};

}  // namespace app
