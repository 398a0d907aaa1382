// The figure's handles in the window: dragging each handle of each lesson
// gives what moving the track bars to the same setting gives, byte for byte;
// the ring and the hand over a handle, never in the figure; Escape during a
// drag; a drag keeps the step shown; the projector's enlarged handles; and
// the data typed in "Datos de la construcción".
#include <QCursor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data_dialog.h"
#include "app/figure_export.h"
#include "app/form1.h"
#include "app/handle_grip.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/projector_view.h"
#include "app/track_bar.h"
#include "constructions/handles.h"
#include "constructions/lessons.h"
#include "graph/fonts.h"
#include "graph/graph.h"
#include "graph/recording.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace handles_qtest {

using lesson::LessonSession;

// What a setting shows: the area, the texts and the recorded calls.
struct Shown {
  QImage area;
  QString title;
  QStringList memo;
  QString status;
  std::vector<std::string> calls;
};

std::vector<std::string> callsOf(const graph::Recording& recording) {
  std::vector<std::string> calls;
  for (const graph::RecordedCall& call : recording.calls()) {
    std::string line = std::to_string(static_cast<int>(call.op));
    for (const std::int32_t a : call.args) line += ' ' + std::to_string(a);
    if (call.text >= 0) line += ' ' + recording.text(call).toStdString();
    calls.push_back(std::move(line));
  }
  return calls;
}

// The handle of that name in a list, if the figure draws it there.
std::optional<QPointF> placeOf(const std::vector<constructions::Handle>& handles,
                               QStringView name) {
  for (const constructions::Handle& h : handles)
    if (h.name.toString() == name) return h.at;
  return std::nullopt;
}

Shown shownBy(LessonSession& session) {
  return {session.areaImage().copy(), session.title(), session.memoLines(), session.status(),
          callsOf(session.playback().recording())};
}

// The track bars' way to a setting, on a session of its own: the lesson
// chosen, then the bars moved (the second first, as a drag moves them).
Shown byTrackBars(const constructions::Lesson& lesson, LessonSession::Positions to) {
  graph::ResetGraphState();
  LessonSession session;
  session.bind();
  session.showIntro();
  session.choose(lesson);
  session.setPositions(to);
  return shownBy(session);
}

class HandlesTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::TForm1& form() { return *shown.form; }
  LessonSession& session() { return shown.form->session(); }
  QWindow* window() { return shown.window->windowHandle(); }
  // A point of the area in the window's coordinates.
  QPoint inWindow(QPointF area) {
    return form().PaintBox1->mapTo(shown.window.get(), area.toPoint());
  }

  void drag(QPointF from, QPointF to) {
    QTest::mouseMove(window(), inWindow(from));
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(from));
    QTest::mouseMove(window(), inWindow(to));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(to));
  }

  // Whether `handle` is dragged through the settings of its bars (P, T, a
  // radius's end), not by its own datum's geometry.
  bool barDriven(const constructions::Lesson& lesson, const constructions::Handle& handle) {
    const LessonSession::Positions at = session().drawnAt();
    return !constructions::DragHandle(lesson.kind, handle.name.toString(), at.first, at.second,
                                      session().dataValues(), handle.at)
                .has_value();
  }

  // The lessons that have handles, with the settings to drag them to: each
  // end of each bar's range and its middle.
  static std::vector<const constructions::Lesson*> lessonsWithHandles() {
    std::vector<const constructions::Lesson*> lessons;
    for (const constructions::Lesson& lesson : constructions::Lessons())
      if (!constructions::LessonHandles(lesson.kind, 50, 50).empty()) lessons.push_back(&lesson);
    return lessons;
  }

 private slots:
  void initTestCase() { graph::installFontSubstitutions(); }

  void init() { QVERIFY(shown.start()); }

  void cleanup() { shown.stop(); }

  void everyHandleDragsAsTheTrackBarsMove() {
    const auto lessons = lessonsWithHandles();
    QVERIFY2(lessons.size() >= 10, "most lessons have handles");
    for (const constructions::Lesson* lesson : lessons) {
      QVERIFY(shown.pressButton(*lesson));
      const LessonSession::Positions start = session().positions();
      const LessonSession::Range one = session().range(LessonSession::kFirst);
      const LessonSession::Range two = session().range(LessonSession::kSecond);
      const std::size_t count = session().handles().size();
      for (std::size_t i = 0; i < count; ++i) {
        const constructions::Handle handle = session().handles()[i];
        // The foci, the vertices, T1 and T2 move their one datum by the
        // figure's geometry (aTypedOrDraggedDatumMovesAlone).
        if (!barDriven(*lesson, handle)) continue;
        std::vector<LessonSession::Positions> targets;
        for (const int f : {0, one.maximum / 2, one.maximum})
          for (const int s : {0, two.maximum / 2, two.maximum}) {
            const LessonSession::Positions t{handle.movesFirst ? f : start.first,
                                             handle.movesSecond ? s : start.second};
            if (std::find(targets.begin(), targets.end(), t) == targets.end()) targets.push_back(t);
          }
        for (const LessonSession::Positions target : targets) {
          const QString what = QStringLiteral("%1, %2 to %3 %4")
                                   .arg(lesson->name(), handle.name.toString())
                                   .arg(target.first)
                                   .arg(target.second);
          const std::optional<QPointF> goal = placeOf(
              constructions::LessonHandles(lesson->kind, target.first, target.second), handle.name.toString());
          // Not drawn at that setting: nothing to aim at there.
          if (!goal) continue;
          shown.stop();
          QVERIFY(shown.start());
          QVERIFY(shown.pressButton(*lesson));
          drag(handle.at, *goal);
          // The handle ends where it stands at the setting aimed at (another
          // setting may put it on the very same pixel).
          const std::optional<QPointF> reached = placeOf(session().handles(), handle.name.toString());
          QVERIFY2(reached && QLineF(*reached, *goal).length() < 1e-9, qPrintable(what));
          QCOMPARE(form().TrackBar1->Position(), session().positions().first);
          QCOMPARE(form().TrackBar2->Position(), session().positions().second);
          const Shown dragged = shownBy(session());
          const LessonSession::Positions at = session().positions();
          shown.stop();
          const Shown moved = byTrackBars(*lesson, at);
          QVERIFY2(dragged.area == moved.area, qPrintable(what));
          QCOMPARE(dragged.title, moved.title);
          QCOMPARE(dragged.memo, moved.memo);
          QCOMPARE(dragged.status, moved.status);
          QVERIFY2(dragged.calls == moved.calls, qPrintable(what));
          QVERIFY(shown.start());
          QVERIFY(shown.pressButton(*lesson));
        }
      }
    }
  }

  void theRingAndTheHandAreOverTheFigureNotInIt() {
    const auto lessons = lessonsWithHandles();
    QVERIFY(!lessons.empty());
    const constructions::Lesson& lesson = *lessons.front();
    QVERIFY(shown.pressButton(lesson));
    const constructions::Handle handle = session().handles().front();
    const QImage figure = form().areaImage().copy();
    QTest::mouseMove(window(), inWindow(handle.at + QPointF(4, 0)));
    QCOMPARE(form().grip().markedName(), handle.name.toString());
    QCOMPARE(form().PaintBox1->cursor().shape(), Qt::OpenHandCursor);
    QVERIFY(form().PaintBox1->toolTip().startsWith(
        QStringLiteral("Arrastre %1 para cambiar ").arg(handle.name.toString())));
    QVERIFY(form().PaintBox1->toolTip().endsWith(QStringLiteral("(en px)")));
    // On screen the ring; in the figure nothing.
    const QImage screen = form().PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint ring = (handle.at + QPointF(8, 0)).toPoint();
    QVERIFY(screen.pixel(ring) != figure.pixel(ring));
    QCOMPARE(form().areaImage(), figure);
    QCOMPARE(session().figure().pixels, figure);
    // Farther than six pixels: nothing marked.
    QTest::mouseMove(window(), inWindow(handle.at + QPointF(12, 12)));
    QVERIFY(form().grip().markedName().isEmpty());
    QCOMPARE(form().PaintBox1->cursor().shape(), Qt::ArrowCursor);
  }

  // The chooser left without a choice shows the title card over the lesson
  // kept for the next track-bar move: nothing of the hidden lesson can be
  // taken, typed or played until it is drawn again.
  void theTitleCardOverALessonHasNoHandlesNorData() {
    const constructions::Lesson& ellipse = *constructions::LessonByKind(8);
    QVERIFY(shown.pressButton(ellipse));
    const std::optional<QPointF> focus = placeOf(session().handles(), u"F1");
    QVERIFY(focus.has_value());
    QVERIFY(shown.window->dataAction->isEnabled());
    form().openChooserFromKeyboard();
    QVERIFY(form().chooserPanel() != nullptr);
    QTest::keyClick(form().chooserPanel(), Qt::Key_Escape);
    QVERIFY(form().chooserPanel() == nullptr);
    QCOMPARE(session().kind(), 8);
    QTest::mouseMove(window(), inWindow(*focus));
    QVERIFY(form().grip().markedName().isEmpty());
    QCOMPARE(form().PaintBox1->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(form().PaintBox1->toolTip().isEmpty());
    const LessonSession::Positions start = session().positions();
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(*focus));
    QTest::mouseMove(window(), inWindow(*focus + QPointF(30, 0)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(*focus + QPointF(30, 0)));
    QCOMPARE(session().positions(), start);
    QVERIFY(!shown.window->dataAction->isEnabled());
    shown.window->ShowData();
    QVERIFY(shown.window->dataDialog() == nullptr);
    QTest::keyClick(shown.window.get(), Qt::Key_F5);
    QCOMPARE(shown.window->captionLabel->text(),
             QStringLiteral("Elija una lección para verla paso a paso."));
    QCOMPARE(session().figureTitle(), QStringLiteral("Korvela"));
    // A track-bar move draws the lesson again, at step 0 (nothing drawn,
    // nothing to take); at its last step its handles are back.
    form().TrackBar2->setValue(form().TrackBar2->value() - 1);
    QVERIFY(session().lessonShown());
    QVERIFY(shown.window->dataAction->isEnabled());
    QCOMPARE(form().playback().step(), 0);
    QVERIFY(session().handles().empty());
    QTest::keyClick(shown.window.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::mouseMove(window(), inWindow(*placeOf(session().handles(), u"F1")));
    QCOMPARE(form().grip().markedName(), QStringLiteral("F1"));
  }

  void escapeDuringADragPutsTheBarsBack() {
    const auto lessons = lessonsWithHandles();
    QVERIFY(!lessons.empty());
    const constructions::Lesson& lesson = *lessons.front();
    QVERIFY(shown.pressButton(lesson));
    const LessonSession::Positions start = session().positions();
    const QImage before = form().areaImage().copy();
    const constructions::Handle handle = session().handles().front();
    const QPointF away =
        placeOf(constructions::LessonHandles(lesson.kind, handle.movesFirst ? 0 : start.first,
                                             handle.movesSecond ? 0 : start.second),
                handle.name.toString())
            .value_or(QPointF());
    QTest::mouseMove(window(), inWindow(handle.at));
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(handle.at));
    QCOMPARE(form().PaintBox1->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(window(), inWindow(away));
    QVERIFY(session().positions() != start);
    QTest::keyClick(shown.window.get(), Qt::Key_Escape);
    QCOMPARE(session().positions(), start);
    QCOMPARE(form().areaImage(), before);
    QVERIFY(!form().grip().dragging());
    // The rest of the drag moves nothing.
    QTest::mouseMove(window(), inWindow(away));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(away));
    QCOMPARE(session().positions(), start);
  }

  // Dragging F1 changes the focal distance and keeps the major axis (it
  // once turned 204 / 136 into 244 / 96), to the pixel, and stops at the
  // relation's limit; the figure is the one the same data typed draw, and
  // undo gives the bars' figure back.
  void aDraggedFocusMovesTheFocalDistanceAlone() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    form().setData({204, 136});
    const QImage before = form().areaImage().copy();
    QCOMPARE(session().dataValues(), (std::vector<int>{204, 136}));
    const QPointF f1 = *placeOf(session().handles(), u"F1");
    drag(f1, f1 + QPointF(20, 0));
    QCOMPARE(session().dataValues(), (std::vector<int>{204, 96}));
    QCOMPARE(*placeOf(session().handles(), u"F1"), f1 + QPointF(20, 0));
    QVERIFY2(form().status().contains(QStringLiteral("Diámetro mayor: 204 - Distancia focal: 96")),
             qPrintable(form().status()));
    const QImage dragged = form().areaImage().copy();
    // Outward as far as the pointer goes: 2c stops one step short of 2a.
    drag(f1 + QPointF(20, 0), QPointF(5, 240));
    QCOMPARE(session().dataValues(), (std::vector<int>{204, 202}));
    form().undo();
    QCOMPARE(session().dataValues(), (std::vector<int>{204, 96}));
    QCOMPARE(form().areaImage(), dragged);
    form().undo();
    QCOMPARE(form().areaImage(), before);
    // The same data typed draw the same figure.
    form().setData({204, 96});
    QCOMPARE(form().areaImage(), dragged);
  }

  // Radii typed with any sum move O2 out; the bar that only picks the
  // tangent keeps them, the bar of the first radius gives the data back to
  // the bars.
  void theBarsKeepOrGiveBackTheDataTyped() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(1)));
    form().setData({60, 60});
    QVERIFY(session().dataSetExactly());
    QVERIFY2(form().status().contains(QStringLiteral("radio circ1: 60 -  radio circ2: : 60")),
             qPrintable(form().status()));
    form().TrackBar1->setValue(form().TrackBar1->value() == 3 ? 4 : 3);
    QCOMPARE(session().dataValues(), (std::vector<int>{60, 60}));
    form().TrackBar2->setValue(40);
    QVERIFY(!session().dataSetExactly());
    QCOMPARE(session().dataValues(), (std::vector<int>{40, 210}));
    // Undone step by step: the tangent, then the radii typed.
    form().undo();
    QCOMPARE(session().dataValues(), (std::vector<int>{60, 60}));
    QVERIFY(session().dataSetExactly());
    // "Datos de partida" gives the start's data back even where the bars
    // stand at the start already (only the second radius was typed).
    form().setStartData();
    form().setData({50, 60});
    QVERIFY(session().dataSetExactly());
    QCOMPARE(session().positions(), (LessonSession::Positions{8, 50}));
    form().setStartData();
    QVERIFY(!session().dataSetExactly());
    QCOMPARE(session().dataValues(), (std::vector<int>{50, 200}));
    QVERIFY2(form().status().contains(QStringLiteral("radio circ1: 50 -  radio circ2: : 200")),
             qPrintable(form().status()));
  }

  void aDragKeepsTheStepShown() {
    const auto lessons = lessonsWithHandles();
    QVERIFY(!lessons.empty());
    const constructions::Lesson& lesson = *lessons.front();
    QVERIFY(shown.pressButton(lesson));
    lesson::Playback& playback = form().playback();
    shown.window->stepByStep->setChecked(true);
    playback.showStep(2);
    const constructions::Handle handle = session().handles().front();
    const LessonSession::Positions start = session().positions();
    drag(handle.at,
         placeOf(constructions::LessonHandles(lesson.kind, handle.movesFirst ? 0 : start.first,
                                              handle.movesSecond ? 0 : start.second),
                 handle.name.toString())
             .value_or(QPointF()));
    QVERIFY(session().positions() != start);
    QCOMPARE(playback.step(), 2);
  }

  void theProjectorsHandlesWorkAtItsScale() {
    // The involute's radius, dragged through its bar's settings.
    const constructions::Lesson& lesson = *constructions::LessonByKind(2);
    QVERIFY(shown.pressButton(lesson));
    shown.window->setProjecting(true);
    app::ProjectorView* view = shown.window->projectorView();
    QVERIFY(view != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QRectF figure = view->figureRectF();
    const double step = figure.width() / app::kShownArea.width();
    auto onView = [&](QPointF at) { return (figure.topLeft() + at * step).toPoint(); };
    const constructions::Handle handle = session().handles().front();
    const LessonSession::Positions start = session().positions();
    const LessonSession::Positions target{handle.movesFirst ? 0 : start.first,
                                          handle.movesSecond ? 0 : start.second};
    const QPointF goal =
        placeOf(constructions::LessonHandles(lesson.kind, target.first, target.second), handle.name.toString())
            .value_or(QPointF());
    // Within reach at the enlarged scale: a few of the view's pixels off.
    QTest::mouseMove(view->windowHandle(), onView(handle.at) + QPoint(3, 0));
    QCOMPARE(form().grip().markedName(), handle.name.toString());
    QTest::mousePress(view->windowHandle(), Qt::LeftButton, {}, onView(handle.at) + QPoint(3, 0));
    QTest::mouseMove(view->windowHandle(), onView(goal));
    QTest::mouseRelease(view->windowHandle(), Qt::LeftButton, {}, onView(goal));
    QVERIFY(QLineF(placeOf(session().handles(), handle.name.toString()).value_or(QPointF()), goal).length() <
            1.0 / step + 1e-9);
    QVERIFY(session().positions() != start);
    shown.window->setProjecting(false);
  }

  void theDataTypedSetTheBarsNearest() {
    const auto lessons = lessonsWithHandles();
    QVERIFY(!lessons.empty());
    const constructions::Lesson& lesson = *lessons.back();
    QVERIFY(shown.pressButton(lesson));
    const auto data = session().data();
    QVERIFY(!data.empty());
    const auto extents = session().dataExtents();
    const LessonSession::Positions start = session().positions();

    // Cancel changes nothing.
    QTest::keyClick(shown.window.get(), Qt::Key_D, Qt::ControlModifier);
    app::DataDialog* dialog = shown.window->dataDialog();
    QVERIFY(dialog != nullptr);
    auto* box = dialog->findChild<QSpinBox*>(QStringLiteral("DataBox1"));
    QVERIFY(box != nullptr);
    QCOMPARE(box->value(), qRound(data[0].value));
    box->setValue(qRound(extents[0].least));
    dialog->reject();
    QCOMPARE(session().positions(), start);

    // A value past the extent is refused, never swapped: the window says
    // why and OK waits.
    QTest::keyClick(shown.window.get(), Qt::Key_D, Qt::ControlModifier);
    dialog = shown.window->dataDialog();
    QVERIFY(dialog != nullptr);
    box = dialog->findChild<QSpinBox*>(QStringLiteral("DataBox1"));
    box->setValue(qRound(extents[0].most) + 1000);
    auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("DataRefusal"));
    QVERIFY(refusal->text().contains(QStringLiteral("debe estar entre")));
    QVERIFY(!dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    dialog->accept();
    QVERIFY(shown.window->dataDialog() != nullptr);
    QCOMPARE(session().positions(), start);
    // Back inside: taken exactly.
    box->setValue(qRound(extents[0].most));
    QVERIFY(refusal->text().isEmpty());
    dialog->accept();
    QTRY_VERIFY(shown.window->dataDialog() == nullptr);
    QCOMPARE(session().dataValues().front(), qRound(extents[0].most));

    // Data that a setting gives exactly are met exactly, and the status
    // line says them.
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    QVERIFY(shown.window->dataAction->isEnabled());
    // Its keys work in the active window (the dialog was active last).
    shown.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    QTest::keyClick(shown.window.get(), Qt::Key_D, Qt::ControlModifier);
    dialog = shown.window->dataDialog();
    QVERIFY(dialog != nullptr);
    dialog->findChild<QSpinBox*>(QStringLiteral("DataBox1"))->setValue(204);
    dialog->findChild<QSpinBox*>(QStringLiteral("DataBox2"))->setValue(136);
    dialog->accept();
    QTRY_VERIFY(shown.window->dataDialog() == nullptr);
    QVERIFY2(form().status().contains(QStringLiteral("Diámetro mayor: 204 - Distancia focal: 136")),
             qPrintable(form().status()));

    // Data no setting of the bars gives (210 / 10 came out 210 / 130) are
    // drawn as typed; the bars show the setting that draws them, as far as
    // their ends go.
    shown.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    QTest::keyClick(shown.window.get(), Qt::Key_D, Qt::ControlModifier);
    dialog = shown.window->dataDialog();
    QVERIFY(dialog != nullptr);
    dialog->findChild<QSpinBox*>(QStringLiteral("DataBox1"))->setValue(210);
    dialog->findChild<QSpinBox*>(QStringLiteral("DataBox2"))->setValue(10);
    // The focal distance's extent follows the axis typed.
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("DataNote2"))->text(),
             QStringLiteral("de 0 a 208 px"));
    // The setting drawn (past TrackBar2's end) as far as the bars go.
    const LessonSession::Positions barsNearest{130, 80};
    dialog->accept();
    QTRY_VERIFY(shown.window->dataDialog() == nullptr);
    QVERIFY2(form().status().contains(QStringLiteral("Diámetro mayor: 210 - Distancia focal: 10")),
             qPrintable(form().status()));
    QCOMPARE(session().positions(), barsNearest);
    QCOMPARE(form().TrackBar1->value(), barsNearest.first);
    QCOMPARE(form().TrackBar2->value(), barsNearest.second);
    // Breaking the relation: refused, naming it.
    shown.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    QTest::keyClick(shown.window.get(), Qt::Key_D, Qt::ControlModifier);
    dialog = shown.window->dataDialog();
    dialog->findChild<QSpinBox*>(QStringLiteral("DataBox2"))->setValue(230);
    QCOMPARE(dialog->refusal(),
             QStringLiteral("La distancia focal debe ser menor que el diámetro mayor"));
    dialog->reject();
    QTRY_VERIFY(shown.window->dataDialog() == nullptr);
  }
};

KORVELA_QTEST(HandlesTest)

}  // namespace handles_qtest

#include "handles_qtest.moc"
