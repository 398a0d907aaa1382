#pragma once
// The main window: the button column that chooses the construction, the
// drawing area with its two track bars, the explanation panel, the title and
// the status line, each bound to the lesson session that holds and redraws
// the lesson; the title card's timer, the chooser and the other windows.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/handler_guard.h"
#include "app/triangle_panel.h"
#include "lesson/document.h"
#include "lesson/lesson_session.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace constructions {
struct Lesson;
}  // namespace constructions

namespace windows {
class TAboutComponent;
class TForm2;
class WebOpener;
}  // namespace windows

namespace app {

class HandleGrip;
class PlainShape;
class TPaintBox;
class TTrackBar;
class TTriangleShape;
using lesson::Playback;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kAreaWidth = lesson::LessonSession::kAreaWidth;
  static constexpr int kAreaHeight = lesson::LessonSession::kAreaHeight;

  // A view of `document` (the program's): it builds its controls, binds
  // them to the document's session and forwards what the user does to the
  // document's commands.
  explicit TForm1(lesson::LessonDocument& document, QWidget* parent = nullptr);
  // A form with a document of its own (the tests', the benchmarks').
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The lesson the controls show and change.
  [[nodiscard]] lesson::LessonSession& session() { return session_; }
  [[nodiscard]] const lesson::LessonSession& session() const { return session_; }
  // The lesson's changes, each one command that can be undone.
  [[nodiscard]] lesson::LessonDocument& document() { return document_; }

  // What the controls show, read back by the driver and the tests.
  [[nodiscard]] QString title() const;
  [[nodiscard]] QStringList memoLines() const;
  [[nodiscard]] QString status() const;
  [[nodiscard]] const QImage& areaImage() const { return session_.areaImage(); }
  // What the drawing area shows: the area's image, or with step by step on
  // the frame of the step shown.
  [[nodiscard]] const QImage& shownImage() const { return session_.shownImage(); }
  // The drawing area as the screen shows it (553 x 449): the picture with
  // what is painted over it (the step's highlight, a handle's ring) and the
  // triangle's panel when it stands there.
  [[nodiscard]] QImage shownOnScreen();
  // Every text of the form's controls again, in the language in force.
  void retranslate();
  // A button's caption in the form's face, or smaller when it is wider than
  // the button.
  void fitCaption(QPushButton* button);
  static constexpr int kCaptionMargin = 3;
  static constexpr int kSmallestCaption = 6;
  static constexpr int kTwoLineCaption = 9;
  [[nodiscard]] Playback& playback() { return session_.playback(); }
  // The figure's handles taken by the pointer, on the area and in the
  // projector view.
  [[nodiscard]] HandleGrip& grip() { return *grip_; }

  // Windows of this program whose closing gives the activation back to this
  // one (the gallery, the about window): coming back from them re-binds the
  // drawing area; coming back from another application does not.
  void registerOwnWindow(QWidget* window);

  // Handlers.
  // The first activation, and each return from the program's own windows:
  // the drawing area bound to the drawing layer.
  void FormActivate();
  // A lesson's button, and its row in the chooser.
  void LessonButtonClick(const constructions::Lesson& lesson);
  // The lesson chosen as its button chooses it (the Lección menu,
  // `--lesson`): one change that can be undone.
  void chooseLesson(const constructions::Lesson& lesson);
  // Step by step turned on: the lesson on the area (its redraw is recorded)
  // is shown from its first step.
  void replayCurrentLesson();
  // The lesson's data typed exactly: the track bars to the positions whose
  // data come nearest (one value per datum, in the session's order).
  void setData(const std::vector<int>& values);
  void Timer1Timer();
  // Edición: the lesson's last change undone, or redone; and the lesson's
  // teaching start ("Datos de partida").
  void undo();
  void redo();
  void setStartData();
  // Runs a command of the document (the class's) as the form's handlers
  // run: an error of the construction shown on screen.
  void run(const std::function<void()>& command) { handle(command); }
  // A track bar's key (an arrow, Page Up or Down, Home, End) as the bar of
  // `parameter` takes it, from a view that is not the bar (the drawing
  // area, the projector): the document's command a key on the bar issues,
  // in the same run of keys. False when the key is no bar's.
  bool trackBarKey(lesson::LessonSession::Parameter parameter, const QKeyEvent& event);

  // The draggable triangle on Panel2.
  TTriangleShape* TriangleShape = nullptr;

  // The title card and the chooser (form1_chooser.cpp).
  // The drawing area's mouse press: passed on to FormMouseDown.
  void PaintBox1MouseDown(Qt::MouseButton button, QPoint position);
  // The window's mouse press: the right button opens the list of the twelve
  // constructions (a TSelPanel over the drawing area).
  void FormMouseDown(Qt::MouseButton button, QPoint position);
  // The list's report: Value the chosen text, Index its row (1 to 12), or
  // an empty text and 0 when the mouse left the list without a choice.
  // Closes the list (Sender) and draws the chosen construction or the title
  // card.
  void Respuesta(QWidget* Sender, const QString& Value, std::int32_t Index);
  // The timer's title card: blackens the drawing area and draws the card;
  // before the window has first been active (the drawing area not yet
  // bound) it waits for the timer's next tick instead.
  void ShowIntroScreen();
  // The list opened from the keyboard (the Menu key, Shift+F10): at the
  // top-left of the drawing area, used with the keys.
  void openChooserFromKeyboard();
  // The list opened last, while it is open (a TSelPanel).
  [[nodiscard]] QWidget* chooserPanel() const { return ChooserPanel; }

 signals:
  // The timer's title card has been drawn on the bound drawing area.
  void introShown();
  // What the drawing area shows may have changed: its picture, the step
  // shown, the title, the triangle, the list of constructions.
  void shownChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Gives Image1 and Image3 their pictures (the icon strip and the
  // background of the list) the first time they are needed.
  void loadChooserPictures();
  QWidget* ChooserPanel = nullptr;
  // Where the focus was when the list was opened from the keyboard: it
  // goes back there when the list closes.
  QPointer<QWidget> focusBeforeChooser_;

 public:

  // The gallery, the about window and the web link (form1_windows.cpp).
  // The program's other windows are made the first time something opens
  // them, so that the start builds only what the title card shows: Form2
  // and AboutComponent stay null until then. The program sets the makers
  // (each makes its window, keeps it and hands it back) and the way web
  // pages are opened; then connectOwnWindows() connects the buttons that
  // open them and the web link Label5.
  windows::TForm2* Form2 = nullptr;
  windows::TAboutComponent* AboutComponent = nullptr;
  windows::WebOpener* WebOpener = nullptr;
  std::function<windows::TForm2*()> MakeForm2;
  std::function<windows::TAboutComponent*()> MakeAboutComponent;
  // The gallery and the about window, made (and registered as this
  // program's own) on the first call; null only when there is no maker.
  [[nodiscard]] windows::TForm2* gallery();
  [[nodiscard]] windows::TAboutComponent* aboutWindow();
  void connectOwnWindows();
  // The pictures' names for a screen reader (the gallery's and the about
  // window's, once made), in the language in force.
  void describePictures();
  // "Ejercicio resuelto": the gallery beside this window, on the page of
  // the current construction.
  void BitBtn1Click();
  // The question mark: the about window, modal.
  void SpeedButton1Click();
  // The web link: the maker's home page in the browser; the hand cursor
  // over this window while the pointer is on the link.
  void Label5Click();
  void Label5MouseEnter();
  void Label5MouseLeave();
  // Read back by the driver and the tests: whether the gallery and the about
  // window are open, and the caption of the gallery's page on show.
  [[nodiscard]] bool galleryVisible() const;
  [[nodiscard]] QString galleryPage() const;
  [[nodiscard]] bool aboutVisible() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildButtonColumn();
  // Makes a lesson's button, keeps it in its named member and connects it.
  void makeLessonButton(const constructions::Lesson& lesson);
  void buildRightColumn();
  void setTabOrder();
  // Binds the controls to the session: its texts, its ranges, the
  // triangle's panel and the step shown follow it.
  void bindSession();
  // The title label, sized to its caption; the explanation box; the track
  // bars set to the session's ranges without running their handlers.
  void showTitle(const QString& title);
  void showMemoLines(const QStringList& lines);
  void showRanges();
  void showTrianglePanel(bool shown);
  // Runs one handler under the guard and shows the result on screen.
  void handle(const std::function<void()>& body);
  void showError(const QString& message);

  // The form's own document, when it was given none.
  struct OwnDocument {
    lesson::LessonSession session;
    lesson::LessonDocument document{session};
  };
  std::unique_ptr<OwnDocument> own_;
  TForm1(std::unique_ptr<OwnDocument> own, lesson::LessonDocument* document, QWidget* parent);
  lesson::LessonDocument& document_;
  lesson::LessonSession& session_;
  // The track bar of `parameter` moved to `position`: one command, merged
  // with the bar's run of keys or its drag.
  void barMoved(lesson::LessonSession::Parameter parameter, int position);
  // A run of key presses on a track bar is one change: it ends after a
  // pause.
  QTimer* gesturePause_ = nullptr;
  HandlerGuard guard_;
  std::unique_ptr<HandleGrip> grip_;
  // The pointer on the area: the handles first, then the window's press.
  void bindGrip();
  // The cursor and the tooltip of the area follow what the grip marks.
  void showGrip();
  // Shows the playback's step on the triangle's panel and repaints.
  void showPlayback();
  // What a screen reader is told of the figure and the track bars, again
  // (with the lesson, its data, the step shown, the language).
  void showAccessibleTexts();
  bool activatedBefore_ = false;
  bool ownWindowWasActive_ = false;
  std::vector<QWidget*> ownWindows_;

 public:
  // Controls, named as the window names them.
  PlainShape* Shape3 = nullptr;
  // The title's face, and the least size a long title is set in.
  QFont titleFont_;
  static constexpr int kSmallestTitle = 14;
  TPaintBox* PaintBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  PlainShape* Shape1 = nullptr;
  PlainShape* Shape4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  PlainShape* Shape2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button8 = nullptr;
  QPushButton* Button9 = nullptr;
  QPushButton* Button10 = nullptr;
  TTrackBar* TrackBar1 = nullptr;
  TTrackBar* TrackBar2 = nullptr;
  QPushButton* Button11 = nullptr;
  QPushButton* Button12 = nullptr;
  QStatusBar* AStatusLine = nullptr;
  QPushButton* Button13 = nullptr;
  QPushButton* Button14 = nullptr;
  QPushButton* Button15 = nullptr;
  QPushButton* Button16 = nullptr;
  TrianglePanel* Panel2 = nullptr;
  QTimer* Timer1 = nullptr;
};

}  // namespace app
