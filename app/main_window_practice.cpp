// Practicar: the lesson shown with fresh data from a seed, the given steps
// drawn, the rest constructed by the student with the tools over the area
// and checked step by step. The student's objects are painted over the
// area only: the figure, its recording and what leaves the program stay
// the lesson's.
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRandomGenerator>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "app/accessibility.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/projector_view.h"
#include "app/shown_texts.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "lesson/document.h"
#include "lesson/figure.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "lesson/practice_run.h"

namespace app {

namespace {

using lesson::PracticeObject;
using Tool = lesson::PracticeRun::Tool;

// Runs an exercise in which the student builds a lesson's steps, with practice_ holding the
// exercise and the session the lesson. setPracticing starts and stops it, showing the tool bar and
// recording the lesson's kind and data; `follow` ends it when the session no longer matches them.
// Pointer and key handlers laid over the area's earlier ones feed clicks to practice_ and keep the
// last snap, which paintPractice draws over the figure. practicing_ is raised while the exercise
// itself works on the session, so that its own changes do not end it.
struct ToolEntry {
  Tool tool;
  const char* objectName;
  const char* text;
  Qt::Key key;  // with Alt+Shift
};
// The rows give the order of the bar and of the menu. The letters must differ from each other and
// from V and N, which the solution and the new data use with the same Alt+Shift. setPracticing
// finds the Punto action by its object name.
constexpr ToolEntry kTools[] = {
    {Tool::Punto, "actionHerramientaPunto", QT_TRANSLATE_NOOP("window", "Punto"), Qt::Key_P},
    {Tool::Recta, "actionHerramientaRecta", QT_TRANSLATE_NOOP("window", "Recta"), Qt::Key_R},
    {Tool::Segmento, "actionHerramientaSegmento", QT_TRANSLATE_NOOP("window", "Segmento"),
     Qt::Key_S},
    {Tool::Circunferencia, "actionHerramientaCircunferencia",
     QT_TRANSLATE_NOOP("window", "Circunferencia"), Qt::Key_C},
    {Tool::Compas, "actionHerramientaCompas", QT_TRANSLATE_NOOP("window", "Compás"), Qt::Key_O},
    {Tool::Mediatriz, "actionHerramientaMediatriz", QT_TRANSLATE_NOOP("window", "Mediatriz"),
     Qt::Key_M},
    {Tool::Perpendicular, "actionHerramientaPerpendicular",
     QT_TRANSLATE_NOOP("window", "Perpendicular"), Qt::Key_E},
    {Tool::Bisectriz, "actionHerramientaBisectriz", QT_TRANSLATE_NOOP("window", "Bisectriz"),
     Qt::Key_B},
};

// The whole line through a line object's two points, across the area.
QLineF acrossTheArea(const PracticeObject& line) {
  const QLineF l(line.p, line.q);
  // Longer than the area's diagonal, whatever its shape: for 600 by 400 it is 2000 each way,
  // against a diagonal of about 721. paintPractice clips what falls outside.
  const double reach = 2 * (lesson::kShownArea.width() + lesson::kShownArea.height());
  // Two points in the same place give no direction; a horizontal one is taken rather than dividing
  // by zero.
  const QPointF u = l.length() > 0 ? (line.q - line.p) / l.length() : QPointF(1, 0);
  return QLineF(line.p - reach * u, line.p + reach * u);
}

}  // namespace

// Adds practice to a menu the caller has made, then wraps the handlers of the area. What it
// replaces there is kept and called, so handlers must be set before this runs if they are to stay
// in the chain.
void MainWindow::buildPracticeActions(QMenu* menu) {
  menu->addSeparator();
  practiceAction =
      makeAction(QStringLiteral("actionPracticar"), QString(), {QKeySequence(Qt::Key_F6)});
  SetText(practiceAction, QT_TRANSLATE_NOOP("window", "Practica&r"));
  practiceAction->setCheckable(true);
  menu->addAction(practiceAction);
  // With no seed given, setPracticing takes the one waiting in practiceSeed_ or draws one.
  connect(practiceAction, &QAction::toggled, this, [this](bool on) { setPracticing(on); });

  practiceTools = new QToolBar(this);
  practiceTools->setObjectName(QStringLiteral("practiceTools"));
  SetText(practiceTools, QT_TRANSLATE_NOOP("window", "Herramientas"));
  practiceTools->setFloatable(false);
  practiceTools->setMovable(false);
  QMenu* toolMenu = menu->addMenu(QString());
  SetText(toolMenu, QT_TRANSLATE_NOOP("window", "&Herramientas de práctica"));
  toolMenu->setObjectName(QStringLiteral("menuHerramientas"));
  // A QActionGroup is exclusive by default: checking one tool unchecks the others.
  auto* group = new QActionGroup(this);
  for (const ToolEntry& entry : kTools) {
    QAction* action = makeAction(QString::fromLatin1(entry.objectName), QString(),
                                 {QKeySequence(Qt::ALT | Qt::SHIFT | entry.key)});
    SetText(action, entry.text);
    action->setCheckable(true);
    action->setChecked(entry.tool == Tool::Punto);
    group->addAction(action);
    practiceTools->addAction(action);
    toolMenu->addAction(action);
    const Tool tool = entry.tool;
    // On triggered, not toggled: checking an action from code does not choose the tool, so
    // setPracticing calls setTool as well.
    connect(action, &QAction::triggered, this, [this, tool] {
      practice_.setTool(tool);
      form_.PaintBox1->update();
    });
  }
  eraseAction = makeAction(QStringLiteral("actionBorrar"), QString(),
                           {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace)});
  SetText(eraseAction, QT_TRANSLATE_NOOP("window", "Borrar"));
  checkAction = makeAction(QStringLiteral("actionComprobar"), QString(),
                           {QKeySequence(Qt::CTRL | Qt::Key_Return)});
  SetText(checkAction, QT_TRANSLATE_NOOP("window", "Comprobar"));
  solutionAction = makeAction(QStringLiteral("actionVerSolucion"), QString(),
                              {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_V)});
  SetText(solutionAction, QT_TRANSLATE_NOOP("window", "Ver solución"));
  againAction = makeAction(QStringLiteral("actionOtraVez"), QString(),
                           {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_N)});
  SetText(againAction, QT_TRANSLATE_NOOP("window", "Otra vez con datos nuevos"));
  for (QAction* action : {eraseAction, checkAction, solutionAction, againAction}) {
    practiceTools->addAction(action);
    toolMenu->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, practiceTools);
  practiceTools->hide();
  connect(eraseAction, &QAction::triggered, this, [this] {
    practice_.eraseLast();
    form_.PaintBox1->update();
  });
  connect(checkAction, &QAction::triggered, this, [this] { checkPractice(); });
  connect(solutionAction, &QAction::triggered, this, [this] { showPracticeSolution(); });
  // Starts again over the running exercise, with a seed from 0 to 999999 passed explicitly.
  connect(againAction, &QAction::triggered, this,
          [this] { setPracticing(true, QRandomGenerator::global()->bounded(1000000u)); });
  // Brings the actions into line with the session and the exercise. It runs on each change of the
  // session and, through followPractice_, after the steps of practice that change state without
  // the session having to tell.
  auto follow = [this] {
    const lesson::LessonSession& session = form_.session();
    const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
    // An exercise needs fresh data, so a lesson without a list of data cannot be practised.
    const bool possible = session.lessonShown() && lesson != nullptr && lesson->data != nullptr &&
                          !lesson->data->data.empty();
    // Another lesson or other data: the exercise is over.
    if (practice_.on() && !practicing_ &&
        (session.kind() != practiceKind_ || session.dataValues() != practiceData_))
      setPracticing(false);
    // Kept enabled during an exercise so that it can be switched off.
    practiceAction->setEnabled(possible || practice_.on());
    // The whole bar first; the two lines after it then narrow the solution and the check, so they
    // must stay below.
    for (QAction* action : practiceTools->actions()) action->setEnabled(practice_.on());
    solutionAction->setEnabled(practice_.solutionOffered());
    checkAction->setEnabled(practice_.on() && !practice_.finished());
  };
  connect(&form_.session(), &lesson::LessonSession::changed, this, follow);
  followPractice_ = follow;
  follow();

  // The area's pointer and keys go to the tools while practising.
  TPaintBox* area = form_.PaintBox1;
  // The earlier handler is copied into the new one. It still gets each press outside practice, and
  // the buttons other than the left during it.
  auto press = area->onMouseDown;
  area->onMouseDown = [this, press](Qt::MouseButton button, QPoint position) {
    if (!practice_.on() || button != Qt::LeftButton) {
      if (press) press(button, position);
      return;
    }
    // Alt held places the point exactly where the pointer is, with no snapping.
    const bool free = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    lastSnap_ = practice_.click(form_.session(), position, !free);
    form_.PaintBox1->update();
  };
  auto move = area->onMouseMove;
  area->onMouseMove = [this, move](QPointF position) {
    if (!practice_.on()) {
      if (move) move(position);
      return;
    }
    lastSnap_ = practice_.snap(form_.session(), position);
    form_.PaintBox1->update();
  };
  auto key = area->onKey;
  // True means that the key has been used. One that practiceKey refuses goes on to the earlier
  // handler.
  area->onKey = [this, key](QKeyEvent* event) {
    if (practice_.on() && practiceKey(event)) return true;
    return key && key(event);
  };
  auto overlay = area->overlay;
  area->overlay = [this, overlay](QPainter& painter) {
    // The earlier overlay goes first, leaving the student's work on top.
    if (overlay) overlay(painter);
    if (practice_.on()) paintPractice(painter);
  };
}

// Sets the hooks on the projector view that exists at the time, so a view made later needs this
// called again. Practice takes a press there as it does in the area; outside practice onPress
// returns false.
void MainWindow::showPracticeInProjector() {
  if (projectorView_ == nullptr) return;
  projectorView_->overlay = [this](QPainter& painter) {
    if (practice_.on()) paintPractice(painter);
  };
  projectorView_->onPress = [this](QPointF position) {
    if (!practice_.on()) return false;
    const bool free = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    lastSnap_ = practice_.click(form_.session(), position, !free);
    form_.PaintBox1->update();
    return true;
  };
}

// Returns true when the key was used. Arrows move the cross-hair, Space places a point, Tab goes
// through the snaps and Enter checks; what it refuses is left to the caller.
bool MainWindow::practiceKey(QKeyEvent* event) {
  // Only these modifiers count. The keypad's own flag is masked out, so its arrows and its Enter
  // work like the others.
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // One pixel at a time, or ten with Shift.
  const int step = modifiers == Qt::ShiftModifier ? 10 : 1;
  const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
  QPointF by;
  switch (event->key()) {
    case Qt::Key_Left:
      by = QPointF(-step, 0);
      break;
    case Qt::Key_Right:
      by = QPointF(step, 0);
      break;
    case Qt::Key_Up:
      by = QPointF(0, -step);
      break;
    case Qt::Key_Down:
      by = QPointF(0, step);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Ctrl+Enter is refused here because Ctrl+Return is the check action's shortcut.
      if (modifiers != Qt::NoModifier) return false;
      checkPractice();
      return true;
    case Qt::Key_Space: {
      if (modifiers != Qt::NoModifier) return false;
      // Where the cross-hair has snapped (or stands), placed as a click.
      const QPointF at = crossHairShown_ && !lastSnap_.what.isEmpty() ? lastSnap_.at : crossHair_;
      crossHairShown_ = true;
      const lesson::Snap placed = practice_.click(form_.session(), at, false);
      announcePractice(placed.what.isEmpty() ? tr("Punto puesto")
                                             : tr("Puesto en %1").arg(placed.what));
      form_.PaintBox1->update();
      return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // Through the points the cross-hair may snap to; with none, Tab
      // leaves the area as everywhere.
      if (!crossHairShown_) return false;
      const std::vector<lesson::Snap> snaps =
          lesson::SnapCandidates(crossHair_, practice_.snapObjects(form_.session()),
                                 practice_.namedPoints(form_.session()));
      // With a single candidate there is nothing to go through either, and Tab leaves the area.
      if (snaps.size() < 2) return false;
      const int n = static_cast<int>(snaps.size());
      // Adding n - 1 steps back without going below zero: with three candidates, Backtab from 0
      // gives (0 + 2) % 3 = 2. The remainder also brings an index left from a longer list back
      // into range. crossHair_ itself does not move, so the next Tab asks for candidates around
      // the same place.
      candidate_ = (candidate_ + (event->key() == Qt::Key_Tab ? 1 : n - 1)) % n;
      lastSnap_ = snaps[static_cast<std::size_t>(candidate_)];
      announcePractice(lastSnap_.what);
      form_.PaintBox1->update();
      return true;
    }
    default:
      return false;
  }
  // Tested after the switch because just the arrows get this far: with Ctrl or Alt they are not
  // taken.
  if (!plain) return false;
  crossHairShown_ = true;
  crossHair_ += by;
  // The last pixel is width - 1: in an area 600 wide, a step of 10 from 595 stops at 599.
  crossHair_.setX(std::clamp(crossHair_.x(), 0.0, double(lesson::kShownArea.width() - 1)));
  crossHair_.setY(std::clamp(crossHair_.y(), 0.0, double(lesson::kShownArea.height() - 1)));
  // The list of candidates depends on the place, so after a move the walk with Tab starts over.
  candidate_ = 0;
  lastSnap_ = practice_.snap(form_.session(), crossHair_);
  if (!lastSnap_.what.isEmpty()) announcePractice(lastSnap_.what);
  form_.PaintBox1->update();
  return true;
}

void MainWindow::announcePractice(const QString& text) {
  // Told as the practice bar's description: a screen reader hears it change.
  SetAccessibleTexts(practiceTools, tr("Práctica"), text);
}

// Starts an exercise, or starts it again, or stops it, and then sets bar, action and cross-hair
// from practice_.on() rather than from `on`. Returns true only if an exercise began, so stopping
// gives false as well.
bool MainWindow::setPracticing(bool on, std::optional<std::uint32_t> seed) {
  lesson::LessonSession& session = form_.session();
  bool started = false;
  if (on) {
    const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
    // The caller's seed comes first, then the one kept in practiceSeed_, then a random one. The
    // kept seed is cleared even when the caller's was used, so it serves for one start at most.
    const std::uint32_t chosen =
        seed ? *seed
             : (practiceSeed_ ? *practiceSeed_ : QRandomGenerator::global()->bounded(1000000u));
    practiceSeed_.reset();
    if (lesson != nullptr && session.lessonShown()) {
      // Fresh data are a change of the lesson like any other: Deshacer
      // gives the data before back (and ends the exercise).
      practicing_ = true;
      form_.document().change(tr("práctica con la semilla %1").arg(chosen), QString(),
                              [&] { started = practice_.start(session, *lesson, chosen); });
      practicing_ = false;
      if (!playbackAction()->isChecked() && started) playbackAction()->setChecked(true);
    }
    if (started) {
      // Taken after the start, so they hold the fresh data; these are the values `follow` compares
      // with the session.
      practiceKind_ = session.kind();
      practiceData_ = session.dataValues();
      practice_.setTool(Tool::Punto);
      // setChecked does not send triggered, so this moves the mark on the bar while the line above
      // sets the tool.
      if (QAction* point = findChild<QAction*>(QStringLiteral("actionHerramientaPunto")))
        point->setChecked(true);
      startedAt_.start();
    }
  } else {
    practice_.stop();
  }
  const bool shown = practice_.on();
  if (shown != practiceTools->isVisible()) {
    // The bar takes its room above the controls: the window grows by it
    // (within its screen) and gives it back, the controls keep their size.
    const int room = practiceTools->sizeHint().height();
    practiceTools->setVisible(shown);
    // The height grows or shrinks by the bar's size hint: with a bar of 40, a window 700 high
    // becomes 740, before fitToScreen. A maximized or full-screen window keeps its size.
    if (!isMaximized() && !isFullScreen()) {
      resize(width(), height() + (shown ? room : -room));
      fitToScreen();
    }
  }
  {
    // Without the blocker the tick would call setPracticing again through toggled. When a start
    // has failed, this also takes away the tick the user has just set.
    const QSignalBlocker quiet(practiceAction);
    practiceAction->setChecked(shown);
  }
  // Nothing of the last exercise's pointer stays on the area; the cross-hair goes back to the
  // middle, hidden until a key shows it.
  lastSnap_ = {};
  crossHairShown_ = false;
  crossHair_ = QPointF(lesson::kShownArea.width() / 2, lesson::kShownArea.height() / 2);
  if (started) announcePractice(practice_.task(session).caption);
  // Empty until buildPracticeActions has set it, and calling an empty std::function would throw.
  if (followPractice_) followPractice_();
  form_.PaintBox1->update();
  return started;
}

QAction* MainWindow::playbackAction() const {
  return stepByStep;
}

// Checks the student's work and announces the result: the next task after a right step, or what
// practice_ has to say after a wrong one. The task is asked for after the check, so it is the one
// now due.
lesson::PracticeVerdict MainWindow::checkPractice() {
  practicing_ = true;
  const lesson::PracticeVerdict verdict = practice_.check(form_.session());
  practicing_ = false;
  announcePractice(verdict.right
                       ? (practice_.finished()
                              ? tr("Bien. Terminado")
                              : tr("Bien. %1").arg(practice_.task(form_.session()).caption))
                       : practice_.said().join(QStringLiteral(". ")));
  // Stored on finishing, so that paintPractice shows a fixed time and not one that grows with each
  // repaint.
  if (practice_.finished()) elapsedMs_ = startedAt_.elapsed();
  if (followPractice_) followPractice_();
  form_.PaintBox1->update();
  if (projectorView_ != nullptr) projectorView_->update();
  return verdict;
}

// Shows the solution of the present step and returns whether it was shown. That step can be the
// last, so the finishing time is taken here as in checkPractice.
bool MainWindow::showPracticeSolution() {
  practicing_ = true;
  const bool shown = practice_.showSolution(form_.session());
  practicing_ = false;
  if (practice_.finished()) elapsedMs_ = startedAt_.elapsed();
  if (followPractice_) followPractice_();
  form_.PaintBox1->update();
  return shown;
}

// Draws in the area's coordinates, for the area and the projector alike: first the student's
// objects, then cross-hair and snap, and last the bands of text, which lie over anything beneath
// them. save and restore hand the painter back with its pen, font and clip as they were.
void MainWindow::paintPractice(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setClipRect(lesson::kShownArea);
  // The student's work: pale yellow, faint once steps are drawn over it.
  const QColor ink(255, 230, 120, practice_.right() + practice_.solved() > 0 ? 170 : 255);
  painter.setPen(QPen(ink, 1.5));
  painter.setBrush(Qt::NoBrush);
  for (const PracticeObject& o : practice_.objects()) {
    switch (o.kind) {
      case PracticeObject::Kind::Point:
        // A point is a cross of two strokes: at (100, 50) they run from (97, 47) to (103, 53) and
        // from (97, 53) to (103, 47).
        painter.drawLine(o.p - QPointF(3, 3), o.p + QPointF(3, 3));
        painter.drawLine(o.p - QPointF(3, -3), o.p + QPointF(3, -3));
        break;
      case PracticeObject::Kind::Line:
        painter.drawLine(acrossTheArea(o));
        break;
      case PracticeObject::Kind::Circle:
        painter.drawEllipse(o.p, o.r, o.r);
        break;
    }
  }
  // Clicks a tool has taken while it waits for the rest, as small circles in the same ink; drawn
  // before the pen changes for the cross-hair.
  for (QPointF p : practice_.pending()) painter.drawEllipse(p, 2.5, 2.5);
  if (crossHairShown_) {
    painter.setPen(QPen(QColor(120, 200, 255), 1));
    painter.drawLine(crossHair_ - QPointF(8, 0), crossHair_ + QPointF(8, 0));
    painter.drawLine(crossHair_ - QPointF(0, 8), crossHair_ + QPointF(0, 8));
  }
  // Where the pointer snapped, and to what.
  if (!lastSnap_.what.isEmpty()) {
    painter.setPen(QPen(QColor(120, 255, 160), 1.5));
    painter.drawEllipse(lastSnap_.at, 5, 5);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    painter.drawText(lastSnap_.at + QPointF(8, -8), lastSnap_.what);
  }
  // The task above, what the check said below.
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  // Taken after the font is set: the bands are measured with these metrics and must be drawn in
  // the same font.
  const QFontMetrics metrics(painter.font());
  QStringList top;
  const QString seedText = tr("Semilla %1").arg(practice_.seed());
  // Once finished, the summary takes the place of the task. With three steps right first time,
  // four right in all and one solved, it reads 3 of 5, with 1 by the solution; the seconds are
  // cut, so 65900 ms shows as 65.
  if (practice_.finished()) {
    top << tr("Terminado: %1 de %2 pasos bien a la primera, %3 con la solución vista; %4 s")
               .arg(practice_.rightFirstTime())
               .arg(practice_.right() + practice_.solved())
               .arg(practice_.solved())
               .arg(elapsedMs_ / 1000)
        << seedText;
  } else {
    const lesson::PracticeTask task = practice_.task(form_.session());
    top << seedText + QStringLiteral(" · ") + task.caption;
  }
  QStringList bottom = practice_.said();
  if (practice_.solutionOffered()) bottom << tr("Puede ver la solución del paso.");
  // A band of text across the area, its lines wrapped at its width: at the
  // top (`atTop`) or at the bottom.
  auto band = [&](const QStringList& lines, bool atTop) {
    if (lines.isEmpty()) return;
    // The 12 is the margin of 6 on each side used when drawing, so the text wraps just as it was
    // measured. The height of 10000 leaves room for many lines, and the 6 added gives 3 above and
    // 3 below: text 30 high makes a band of 36.
    const int width = lesson::kShownArea.width() - 12;
    const QString text = lines.join(QLatin1Char('\n'));
    const int height =
        metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height() + 6;
    const QRect box(0, atTop ? 0 : lesson::kShownArea.height() - height,
                    lesson::kShownArea.width(), height);
    painter.fillRect(box, QColor(0, 0, 0, 190));
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(box.adjusted(6, 3, -6, -3), Qt::AlignLeft | Qt::TextWordWrap, text);
  };
  band(top, true);
  band(bottom, false);
  painter.restore();
}

}  // namespace app
