// The main window bound to its lesson: the texts, ranges and panel that
// follow the session, the binding of the drawing layer on activation, and
// the handlers that run the session's changes under the error guard.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <utility>

#include "app/form1.h"
#include "app/accessibility.h"
#include "app/handle_grip.h"
#include "app/paint_box.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "app/triangle_shape.h"
#include "constructions/handles.h"
#include "constructions/lessons.h"
#include "graph/projector_colours.h"
#include "lesson/playback.h"
#include "lesson/relation_note.h"
#include "lesson/step_highlight.h"

namespace app {

TForm1::TForm1(QWidget* parent) : TForm1(std::make_unique<OwnDocument>(), nullptr, parent) {}

TForm1::TForm1(lesson::LessonDocument& document, QWidget* parent)
    : TForm1(nullptr, &document, parent) {}

TForm1::TForm1(std::unique_ptr<OwnDocument> own, lesson::LessonDocument* document,
               QWidget* parent)
    : QWidget(parent),
      own_(std::move(own)),
      document_(document != nullptr ? *document : own_->document),
      session_(document_.session()),
      guard_([this](const QString& message) { showError(message); }) {
  buildControls();
  bindSession();
  bindGrip();
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive) ownWindowWasActive_ = false;
  });
}

TForm1::~TForm1() = default;

// ---- The controls bound to the session ------------------------------------------

void TForm1::bindSession() {
  connect(&session_, &lesson::LessonSession::titleChanged, this, &TForm1::showTitle);
  connect(&session_, &lesson::LessonSession::memoLinesChanged, this, &TForm1::showMemoLines);
  connect(&session_, &lesson::LessonSession::statusChanged, AStatusLine,
          [this](const QString& status) { AStatusLine->showMessage(status); });
  connect(&session_, &lesson::LessonSession::rangesChanged, this, &TForm1::showRanges);
  connect(&session_, &lesson::LessonSession::triangleShownChanged, this,
          &TForm1::showTrianglePanel);
  connect(&session_.playback(), &Playback::changed, this, &TForm1::showPlayback);
  connect(&session_, &lesson::LessonSession::changed, this, &TForm1::showAccessibleTexts);
  // A form made over a session that shows a lesson already (the form made
  // anew) shows its panel and its status line.
  Panel2->setVisible(session_.triangleShown());
  Panel2->showSteps(session_.playback());
  if (!session_.status().isEmpty()) AStatusLine->showMessage(session_.status());
  showAccessibleTexts();
}

void TForm1::showAccessibleTexts() {
  SetAccessibleTexts(PaintBox1, FigureName(session_), FigureDescription(session_));
  // Described by the lesson's own status line: under the triangle, none.
  SetAccessibleTexts(TrackBar1, TrackBarName(session_, true), session_.lessonStatus());
  SetAccessibleTexts(TrackBar2, TrackBarName(session_, false), session_.lessonStatus());
  Panel2->describe();
}

void TForm1::showTitle(const QString& title) {
  Label1->setText(title);
  // The title label sizes itself to its caption, in the title's face; a
  // caption longer than the room before the explanation's panel (a
  // translation) is set smaller until it fits.
  QFont font = titleFont_;
  if (Label1->font() != font) Label1->setFont(font);
  const int room = Panel1->x() - Label1->x();
  while (Label1->sizeHint().width() > room && font.pixelSize() > kSmallestTitle) {
    font.setPixelSize(font.pixelSize() - 1);
    Label1->setFont(font);
  }
  Label1->resize(Label1->sizeHint().width(), Label1->height());
}

void TForm1::showMemoLines(const QStringList& lines) {
  // The same text again (a track-bar move redraws the same lesson): its
  // layout stands; the box is left as writing it anew leaves it, with no
  // selection, the caret at the start and the last line in view.
  if (lines == memoLines()) {
    // Setting the caret lays the box out and repaints it even where it
    // already stands: only a caret moved or a selection made is put back.
    const QTextCursor caret = Memo1->textCursor();
    if (caret.position() != 0 || caret.hasSelection())
      Memo1->setTextCursor(QTextCursor(Memo1->document()));
    QScrollBar* bar = Memo1->verticalScrollBar();
    bar->setValue(bar->maximum());
    return;
  }
  // Appended one by one, as the text box appends: its view follows the
  // last line.
  Memo1->clear();
  for (const QString& line : lines) Memo1->appendPlainText(line);
}

void TForm1::showRanges() {
  // The session has moved already: the bars show it without running their
  // handlers again.
  for (auto [bar, parameter] : {std::pair{TrackBar1, lesson::LessonSession::kFirst},
                                std::pair{TrackBar2, lesson::LessonSession::kSecond}}) {
    const QSignalBlocker quiet(bar);
    const lesson::LessonSession::Range range = session_.range(parameter);
    bar->setMax(range.maximum);
    bar->setPosition(range.position);
  }
}

void TForm1::showTrianglePanel(bool shown) {
  Panel2->setVisible(shown);
  // Uncovered, what the area held shows at once, before it is cleared.
  if (!shown) repaint();
}

QString TForm1::title() const {
  return Label1->text();
}

QStringList TForm1::memoLines() const {
  QStringList lines;
  const QTextDocument* document = Memo1->document();
  if (document->isEmpty()) return lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines << block.text();
  return lines;
}

QString TForm1::status() const {
  return AStatusLine->currentMessage();
}

void TForm1::showPlayback() {
  // The triangle shows its steps on its own panel; every lesson shows its
  // whole figure with the mode off.
  Panel2->showSteps(session_.playback());
  showAccessibleTexts();
  PaintBox1->update();
  emit shownChanged();
}

// ---- The handles ----------------------------------------------------------------

void TForm1::bindGrip() {
  grip_ = std::make_unique<HandleGrip>(session_, [this](const std::function<void()>& change) {
    // A drag is one change, named by the point dragged.
    handle([&, this] {
      document_.change([name = grip_->grabbedName()] {
                         return tr("arrastre de %1").arg(constructions::Shown(name));
                       },
                       QStringLiteral("drag"), change);
    });
  });
  PaintBox1->onMouseDown = [this](Qt::MouseButton button, QPoint position) {
    document_.closeGesture();
    // A left press on a handle grabs it; every other press is the area's.
    if (button == Qt::LeftButton && grip_->press(position, 1.0)) return;
    handle([=, this] { PaintBox1MouseDown(button, position); });
  };
  PaintBox1->onMouseMove = [this](QPointF position) { grip_->move(position, 1.0); };
  PaintBox1->onMouseUp = [this](Qt::MouseButton button) {
    if (button == Qt::LeftButton) grip_->release();
  };
  PaintBox1->onLeave = [this] { grip_->leave(); };
  PaintBox1->onKey = [this](QKeyEvent* event) {
    // The track bars' own keys, to the bar they move: Left, Right, Page
    // Up, Page Down, Home and End the horizontal one, Up and Down the
    // vertical one. Ctrl with them is step by step's.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
      return false;
    TTrackBar* bar = nullptr;
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
        bar = TrackBar1;
        break;
      case Qt::Key_Up:
      case Qt::Key_Down:
        bar = TrackBar2;
        break;
      default:
        return false;
    }
    if (!bar->isEnabled()) return false;
    return trackBarKey(bar == TrackBar1 ? lesson::LessonSession::kFirst
                                        : lesson::LessonSession::kSecond,
                       *event);
  };
  PaintBox1->overlay = [this](QPainter& painter) {
    // Beside the bright highlight, what earlier steps drew in a dark colour
    // (a navy dotted focal circle) is lightened to read on the black ground;
    // the projector's colours read already.
    if (!PaintBox1->shownColours && playback().highlightedStep() > 0)
      painter.drawImage(QPoint(0, 0), graph::ImageOnBlack(shownImage().copy(lesson::kShownArea),
                                                          lesson::kMinContrastBesideHighlight));
    // The step being taught stands out under the handle's ring.
    playback().paintHighlight(painter);
    lesson::PaintRelationNote(painter, session_.brokenRelation());
    grip_->paintRing(painter, QTransform());
  };
  connect(grip_.get(), &HandleGrip::markChanged, this, &TForm1::showGrip);
}

QImage TForm1::shownOnScreen() {
  return grab(PaintBox1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

void TForm1::showGrip() {
  if (!grip_->marked())
    PaintBox1->unsetCursor();
  else
    PaintBox1->setCursor(grip_->dragging() ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
  PaintBox1->setToolTip(grip_->dragging() ? QString() : grip_->toolTip());
  PaintBox1->update();
  emit shownChanged();
}

// ---- Activation --------------------------------------------------------------

void TForm1::registerOwnWindow(QWidget* window) {
  ownWindows_.push_back(window);
  window->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The triangle changes under the pointer (its apex dragged); its paints
  // are no sign, as showing it elsewhere paints it too.
  if (watched == TriangleShape) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
        type == QEvent::MouseButtonRelease)
      QMetaObject::invokeMethod(this, &TForm1::shownChanged, Qt::QueuedConnection);
    // The apex's drag is one change, once the shape has taken the release.
    if (type == QEvent::MouseButtonRelease)
      QMetaObject::invokeMethod(
          this, [this] { document_.apexMoved(QString()); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::WindowActivate) ownWindowWasActive_ = true;
  return QWidget::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && (!activatedBefore_ || ownWindowWasActive_)) {
    activatedBefore_ = true;
    ownWindowWasActive_ = false;
    handle([this] { FormActivate(); });
  }
  return QWidget::event(event);
}

void TForm1::FormActivate() {
  session_.bind();
}

// ---- Handlers ----------------------------------------------------------------

void TForm1::handle(const std::function<void()>& body) {
  guard_.run(body);
  PaintBox1->update();
  emit shownChanged();
}

void TForm1::showError(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("ErrorBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void TForm1::LessonButtonClick(const constructions::Lesson& lesson) {
  document_.choose(lesson);
}

void TForm1::chooseLesson(const constructions::Lesson& lesson) {
  handle([this, &lesson] { LessonButtonClick(lesson); });
}

void TForm1::replayCurrentLesson() {
  // The redraw on the area is recorded already: it is shown from its start,
  // nothing is drawn again.
  Playback& playback = session_.playback();
  if (playback.kind() == constructions::kTriangleKind)
    playback.lessonChosen(constructions::kTriangleKind);
  else
    playback.showStep(0);
}

void TForm1::setData(const std::vector<int>& values) {
  handle([&, this] {
    document_.change([] { return tr("datos de la construcción"); }, QString(),
                     [&, this] { session_.setData(values); });
  });
}

void TForm1::undo() {
  handle([this] { document_.undo(); });
}

void TForm1::redo() {
  handle([this] { document_.redo(); });
}

void TForm1::setStartData() {
  handle([this] { document_.setStartData(); });
}

void TForm1::Timer1Timer() {
  // One shot: the title card is drawn once after start (and again when the
  // gallery or the about window restarts the timer).
  Timer1->stop();
  ShowIntroScreen();
}

}  // namespace app
