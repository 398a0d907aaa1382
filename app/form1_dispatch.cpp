// The main window's dispatch: what each button does before its construction,
// the change handlers' redraw, the binding of the drawing layer on
// activation, and the texts the constructions write.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <utility>

#include "app/form1.h"
#include "app/paint_box.h"
#include "app/playback.h"
#include "app/track_bar.h"
#include "constructions/by_kind.h"
#include "constructions/lessons.h"
#include "controls/triangle_shape.h"
#include "graph/graph.h"

namespace app {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), guard_([this](const QString& message) { showError(message); }) {
  buildControls();
  playback_ = std::make_unique<Playback>(canvas_);
  connect(playback_.get(), &Playback::changed, this, [this] { showPlayback(); });
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive) ownWindowWasActive_ = false;
  });
}

TForm1::~TForm1() {
  // The drawing layer must not keep drawing on a canvas that is gone.
  if (graph::GraphCanvas == &canvas_) graph::GraphCanvas = nullptr;
}

// ---- Board -----------------------------------------------------------------

int TForm1::trackBar1Position() const { return TrackBar1->Position(); }
int TForm1::trackBar2Position() const { return TrackBar2->Position(); }

void TForm1::setTitle(const QString& title) {
  Label1->setText(title);
  // The title label sizes itself to its caption.
  Label1->resize(Label1->sizeHint().width(), Label1->height());
}

void TForm1::setMemoLines(const QStringList& lines) {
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
void TForm1::setStatus(const QString& status) { AStatusLine->showMessage(status); }

QString TForm1::title() const { return Label1->text(); }

QStringList TForm1::memoLines() const {
  QStringList lines;
  const QTextDocument* document = Memo1->document();
  if (document->isEmpty()) return lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines << block.text();
  return lines;
}

QString TForm1::status() const { return AStatusLine->currentMessage(); }

const QImage& TForm1::shownImage() const { return playback_->shownImage(); }

void TForm1::showPlayback() {
  // The triangle shows its steps on its own panel; every lesson shows its
  // whole figure with the mode off.
  const bool triangleSteps =
      playback_->isOn() && playback_->kind() == constructions::kTriangleKind;
  TriangleShape->setStepsShown(triangleSteps ? playback_->step() : -1);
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

void TForm1::startWithoutWindow() {
  activatedBefore_ = true;
  handle([this] { FormActivate(); });
  Timer1->stop();
  ShowIntroScreen();
}

void TForm1::FormActivate() {
  // Binding clears the area: whatever playback showed is gone.
  playback_->forget();
  graph::GraphInit(&canvas_);
  graph::SetFillPattern(1, 0);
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

void TForm1::setTrackBarMax(TTrackBar* bar, int max) {
  bar->setMax(max);
  guard_.checkNested();
}

void TForm1::setTrackBarPosition(TTrackBar* bar, int position) {
  bar->setPosition(position);
  guard_.checkNested();
}

void TForm1::applyTrackBars(const constructions::TrackBarSettings& settings) {
  if (settings.trackBar1Max >= 0) setTrackBarMax(TrackBar1, settings.trackBar1Max);
  if (settings.trackBar1Position >= 0) setTrackBarPosition(TrackBar1, settings.trackBar1Position);
  if (settings.trackBar2Max >= 0) setTrackBarMax(TrackBar2, settings.trackBar2Max);
  if (settings.trackBar2Position >= 0) setTrackBarPosition(TrackBar2, settings.trackBar2Position);
}

void TForm1::LessonButtonClick(const constructions::Lesson& lesson) {
  if (lesson.kind == constructions::kPropertiesKind)
    Button1Click();
  else if (lesson.kind == constructions::kTriangleKind)
    Button15Click();
  else
    choose(lesson);
}

void TForm1::choose(const constructions::Lesson& lesson) {
  ExerciseKind = lesson.kind;
  playback_->lessonChosen(lesson.kind);
  Panel2->setVisible(false);
  repaint();
  graph::SetFillColor(7);
  // Clears with the fill colour of the last fill pattern (black), not 7.
  graph::ClearScreen();
  // The recording starts from this clear and holds what follows as one
  // redraw.
  const Playback::RecordingScope recording(*playback_);
  // Moving a position here already redraws the new construction through the
  // change handler; the call below then draws it once more over it.
  applyTrackBars(lesson.trackBars);
  const Playback::RedrawScope redraw(*playback_, lesson.kind);
  drawKind(lesson.kind);
}

void TForm1::drawKind(std::int32_t kind) {
  // The properties figure comes with its button's own range and clear.
  if (kind == constructions::kPropertiesKind) {
    Button1Click();
    return;
  }
  // Nothing chosen yet (0) or the triangle (13): the area stays black.
  constructions::DrawConstruction(*this, kind);
}

void TForm1::redrawCurrent() {
  graph::SetFillColor(7);
  graph::ClearScreen();
  const Playback::RedrawScope redraw(*playback_, ExerciseKind);
  const bool wasRedrawing = std::exchange(redrawing_, true);
  const struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{redrawing_, wasRedrawing};
  drawKind(ExerciseKind);
}

void TForm1::replayCurrentLesson() {
  // The redraw on the area is recorded already: it is shown from its start,
  // nothing is drawn again.
  if (playback_->kind() == constructions::kTriangleKind)
    playback_->lessonChosen(constructions::kTriangleKind);
  else
    playback_->showStep(0);
}

void TForm1::Button1Click() {
  const constructions::Lesson& lesson =
      *constructions::LessonByKind(constructions::kPropertiesKind);
  // The range is lowered before the kind changes: a position above the new
  // maximum redraws the previous construction at that maximum first.
  applyTrackBars(lesson.trackBars);
  ExerciseKind = lesson.kind;
  // Chosen anew from its button; a track-bar move keeps the step shown.
  if (!redrawing_) playback_->lessonChosen(lesson.kind);
  if (Panel2->isVisible()) {
    Panel2->setVisible(false);
    repaint();
  }
  graph::SetFillColor(7);
  graph::ClearScreen();
  const Playback::RedrawScope redraw(*playback_, lesson.kind);
  lesson.draw(*this);
}

void TForm1::TrackBar1Change() { redrawCurrent(); }
void TForm1::TrackBar2Change() { redrawCurrent(); }

void TForm1::Timer1Timer() {
  // One shot: the title card is drawn once after start (and again when the
  // gallery or the about window restarts the timer).
  Timer1->stop();
  ShowIntroScreen();
}

}  // namespace app
