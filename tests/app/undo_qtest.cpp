// Undo and redo in the window: random runs of changes (lessons chosen by
// their buttons and the chooser, track-bar gestures by drag and by keys,
// handles dragged, data typed, the triangle's apex moved, "Datos de
// partida") undone one by one give back every state on the way, byte for
// byte, down to the start, and redone give the end again; a drag is one
// change and Escape in it leaves none; the Edición menu names the change.
#include <QAction>
#include <QTableWidget>
#include <QTest>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "app/triangle_shape.h"
#include "graph/recording.h"
#include "lesson/document.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

namespace undo_qtest {

using lesson::LessonSession;

// Everything a state shows: the area, the texts, the bars, the apex, and
// the recording the figure leaves the program by.
struct Shown {
  QImage area;
  QString title;
  QStringList memo;
  QString status;
  int first = 0;
  int second = 0;
  bool triangle = false;
  QPoint apex;
  std::vector<std::string> calls;
  friend bool operator==(const Shown&, const Shown&) = default;
  // Which parts differ, to name them when a comparison fails.
  [[nodiscard]] QString differences(const Shown& o) const {
    QStringList parts;
    if (area != o.area) parts << QStringLiteral("area");
    if (title != o.title) parts << QStringLiteral("title '%1' / '%2'").arg(title, o.title);
    if (memo != o.memo) parts << QStringLiteral("explanation");
    if (status != o.status) parts << QStringLiteral("status '%1' / '%2'").arg(status, o.status);
    if (first != o.first || second != o.second)
      parts << QStringLiteral("bars %1 %2 / %3 %4").arg(first).arg(second).arg(o.first).arg(o.second);
    if (triangle != o.triangle) parts << QStringLiteral("panel");
    if (apex != o.apex) parts << QStringLiteral("apex");
    if (calls != o.calls) parts << QStringLiteral("recording (%1 / %2 calls)").arg(calls.size()).arg(o.calls.size());
    return parts.join(QStringLiteral(", "));
  }
};

class UndoTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::TForm1& form() { return *shown.form; }
  LessonSession& session() { return shown.form->session(); }
  lesson::LessonDocument& document() { return shown.form->document(); }
  QWindow* window() { return shown.window->windowHandle(); }
  QPoint inWindow(QPointF area) {
    return form().PaintBox1->mapTo(shown.window.get(), area.toPoint());
  }

  Shown now() {
    Shown s;
    s.area = session().areaImage().copy();
    s.title = form().title();
    s.memo = form().memoLines();
    s.status = form().status();
    s.first = form().TrackBar1->value();
    s.second = form().TrackBar2->value();
    s.triangle = form().Panel2->isVisible();
    s.apex = QPoint(form().TriangleShape->Vertex2().x, form().TriangleShape->Vertex2().y);
    const lesson::Figure figure = session().figure();
    if (figure.recording != nullptr)
      for (const graph::RecordedCall& call : figure.recording->calls()) {
        std::string line = std::to_string(static_cast<int>(call.op));
        for (const std::int32_t a : call.args) line += ' ' + std::to_string(a);
        s.calls.push_back(std::move(line));
      }
    return s;
  }

  // One random change of the lesson, as a user makes it.
  void randomChange(std::mt19937& random) {
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto& lessons = constructions::Lessons();
    switch (pick(7)) {
      case 0: {  // a lesson's button
        const constructions::Lesson& lesson = lessons[static_cast<std::size_t>(pick(13))];
        QVERIFY(shown.pressButton(lesson));
        break;
      }
      case 1: {  // a drag of a track bar's slider: many moves, one change
        app::TTrackBar* bar = pick(2) == 0 ? form().TrackBar1 : form().TrackBar2;
        if (!bar->isEnabled() || bar->maximum() == 0) break;
        bar->setSliderDown(true);
        for (int i = 0; i < 3; ++i) bar->setSliderPosition(pick(bar->maximum() + 1));
        bar->setSliderDown(false);
        break;
      }
      case 2: {  // a run of keys on a track bar
        app::TTrackBar* bar = pick(2) == 0 ? form().TrackBar1 : form().TrackBar2;
        if (!bar->isEnabled()) break;
        bar->setFocus();
        const Qt::Key key = bar == form().TrackBar1 ? Qt::Key_Right : Qt::Key_Up;
        for (int i = 0, n = 1 + pick(4); i < n; ++i) QTest::keyClick(bar, key);
        document().closeGesture();
        break;
      }
      case 3: {  // a handle dragged
        const std::vector<constructions::Handle> handles = session().handles();
        if (handles.empty()) break;
        const QPointF from = handles[static_cast<std::size_t>(pick(int(handles.size())))].at;
        const QPointF to = from + QPointF(pick(61) - 30, pick(61) - 30);
        QTest::mouseMove(window(), inWindow(from));
        QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(from));
        QTest::mouseMove(window(), inWindow((from + to) / 2));
        QTest::mouseMove(window(), inWindow(to));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(to));
        break;
      }
      case 4: {  // data typed: each datum somewhere in its extent
        if (!session().lessonShown()) break;
        std::vector<int> values;
        for (const LessonSession::Extent& extent : session().dataExtents())
          values.push_back(qRound(extent.least + (extent.most - extent.least) * pick(101) / 100.0));
        // Data the window would take: on their steps, keeping the relations.
        values = constructions::NearestAllowed(session().kind(), values);
        if (!values.empty()) form().setData(values);
        break;
      }
      case 5: {  // the apex moved by its keys
        if (!form().Panel2->isVisible()) break;
        form().Panel2->setFocus();
        for (int i = 0, n = 1 + pick(3); i < n; ++i)
          QTest::keyClick(form().Panel2, pick(2) == 0 ? Qt::Key_Left : Qt::Key_Down);
        document().closeGesture();
        break;
      }
      default:
        form().setStartData();
        break;
    }
  }

 private slots:
  void init() { QVERIFY(shown.start()); }
  void cleanup() { shown.stop(); }

  // Each state on the way comes back, byte for byte, undone from the end to
  // the start, and redone to the end; undo past the start changes nothing.
  void randomRunsUndoneAndRedone_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 8; ++seed)
      QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
  }
  void randomRunsUndoneAndRedone() {
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    QUndoStack& stack = document().undoStack();
    std::vector<Shown> states{now()};
    for (int i = 0; i < 40; ++i) {
      const int before = stack.index();
      randomChange(random);
      if (QTest::currentTestFailed()) return;
      // A change is one command, or none when it changed nothing.
      QVERIFY(stack.index() <= before + 1);
      if (stack.index() == before + 1)
        states.push_back(now());
      else {
        // No command: the same picture, texts and bars (a gesture back where
        // it began redraws the same setting, its drawing kept from then on).
        Shown same = now();
        same.calls = states.back().calls;
        QVERIFY2(same == states.back(), qPrintable(QStringLiteral("a change with no command: ") +
                                                   same.differences(states.back())));
        states.back() = now();
      }
    }
    QCOMPARE(static_cast<std::size_t>(stack.index()) + 1, states.size());
    for (std::size_t k = states.size() - 1; k-- > 0;) {
      form().undo();
      QVERIFY2(now() == states[k],
               qPrintable(QStringLiteral("undone to state %1 (%2): %3")
                              .arg(k)
                              .arg(stack.text(static_cast<int>(k)))
                              .arg(now().differences(states[k]))));
    }
    form().undo();
    QVERIFY(now() == states.front());
    for (std::size_t k = 1; k < states.size(); ++k) {
      form().redo();
      QVERIFY2(now() == states[k], qPrintable(QStringLiteral("redone to state %1: %2")
                                                  .arg(k)
                                                  .arg(now().differences(states[k]))));
    }
  }

  // A handle's drag is one change, named by its point; Escape during a drag
  // leaves none and the lesson as it was.
  void dragIsOneChangeEscapeNone() {
    const constructions::Lesson& ellipse = *constructions::LessonByKind(8);
    QVERIFY(shown.pressButton(ellipse));
    QUndoStack& stack = document().undoStack();
    const int afterChoice = stack.index();
    const Shown chosen = now();
    auto f1 = [this]() -> std::optional<QPointF> {
      for (const constructions::Handle& handle : session().handles())
        if (handle.name == QUtf8StringView("F1")) return handle.at;
      return std::nullopt;
    };
    QVERIFY(f1());
    const QPointF from = *f1();
    QTest::mouseMove(window(), inWindow(from));
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(from));
    for (int dx = 5; dx <= 40; dx += 5) QTest::mouseMove(window(), inWindow(from + QPointF(-dx, 0)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(from + QPointF(-40, 0)));
    QCOMPARE(stack.index(), afterChoice + 1);
    QCOMPARE(document().undoText(), QStringLiteral("Deshacer arrastre de F1"));
    const Shown dragged = now();
    QVERIFY(dragged != chosen);

    // Escape: the drag leaves nothing to undo.
    const QPointF at = *f1();
    QTest::mouseMove(window(), inWindow(at));
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(at));
    QTest::mouseMove(window(), inWindow(at + QPointF(25, 0)));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(at + QPointF(25, 0)));
    QCOMPARE(stack.index(), afterChoice + 1);
    QCOMPARE(stack.count(), afterChoice + 1);
    QVERIFY(now() == dragged);

    form().undo();
    QVERIFY(now() == chosen);
  }

  // The apex dragged is one change, whatever the moves on the way; Escape
  // in the drag leaves none.
  void apexDragIsOneChange() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(constructions::kTriangleKind)));
    QUndoStack& stack = document().undoStack();
    const int chosen = stack.index();
    const Shown before = now();
    app::TrianglePanel* panel = form().Panel2;
    const QPoint at = panel->mapTo(shown.window.get(), *panel->apexOnPanel());
    QTest::mouseMove(window(), at);
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
    for (int d = 10; d <= 40; d += 10) QTest::mouseMove(window(), at + QPoint(d, d / 2));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at + QPoint(40, 20));
    QTRY_COMPARE(stack.index(), chosen + 1);
    QCOMPARE(document().undoText(), QStringLiteral("Deshacer movimiento del vértice"));
    const Shown moved = now();
    QVERIFY(moved.apex != before.apex);

    const QPoint again = panel->mapTo(shown.window.get(), *panel->apexOnPanel());
    QTest::mouseMove(window(), again);
    QTest::mousePress(window(), Qt::LeftButton, {}, again);
    QTest::mouseMove(window(), again + QPoint(-30, 10));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, again + QPoint(-30, 10));
    QTest::qWait(20);
    QCOMPARE(stack.count(), chosen + 1);
    QVERIFY(now() == moved);

    form().undo();
    QVERIFY(now() == before);
    form().redo();
    QVERIFY(now() == moved);
  }

  // The Edición menu's actions name the change they undo and redo, Ctrl+Z
  // and Ctrl+Y reach them, and they are disabled with nothing to do.
  void menuNamesTheChange() {
    QAction* undo = shown.window->findChild<QAction*>(QStringLiteral("actionDeshacer"));
    QAction* redo = shown.window->findChild<QAction*>(QStringLiteral("actionRehacer"));
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QVERIFY(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    QCOMPARE(undo->text(), QStringLiteral("Deshacer elección de Elipse (focos y diámetro M)"));
    form().setStartData();
    QCOMPARE(undo->text(),
             QStringLiteral("Deshacer datos de partida de Elipse (focos y diámetro M)"));
    undo->trigger();
    QCOMPARE(redo->text(),
             QStringLiteral("Rehacer datos de partida de Elipse (focos y diámetro M)"));
    QVERIFY(redo->isEnabled());
    // The names follow the language: made again, not kept as they were made.
    QVERIFY(shown.window->setLanguage(QStringLiteral("en")));
    QCOMPARE(undo->text(), QCoreApplication::translate("lesson::LessonDocument", "Deshacer %1")
                               .arg(QCoreApplication::translate("lesson::LessonDocument",
                                                                "elección de %1")
                                        .arg(constructions::LessonByKind(8)->name())));
    QVERIFY(!undo->text().contains(QStringLiteral("Deshacer")));
    QVERIFY(!redo->text().contains(QStringLiteral("Rehacer")));
    QVERIFY(shown.window->setLanguage(QStringLiteral("es")));
    QCOMPARE(redo->text(),
             QStringLiteral("Rehacer datos de partida de Elipse (focos y diámetro M)"));
  }

  // No key of the window's actions in force is taken twice (Ctrl+Space is
  // play's or, with step by step off, the action that takes it from the
  // focused button), and the F1 list, made from them, lists the new ones.
  void keysCollideWithNothingAndAreListed() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    QSet<QString> seen;
    for (const QAction* action : shown.window->actions())
      if (action->isEnabled())
        for (const QKeySequence& key : action->shortcuts()) {
        const QString name = key.toString(QKeySequence::PortableText);
        if (name.isEmpty()) continue;
        QVERIFY2(!seen.contains(name), qPrintable(name + QStringLiteral(" taken twice")));
        seen.insert(name);
      }
    shown.window->ShowShortcuts();
    auto* table = shown.window->findChild<QTableWidget*>(QStringLiteral("ShortcutsTable"));
    QVERIFY(table);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
      rows << table->item(row, 0)->text() + QStringLiteral(" = ") + table->item(row, 1)->text();
    const QString listed = rows.join(QLatin1Char('\n'));
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)})
      QVERIFY2(listed.contains(key.toString(QKeySequence::NativeText)), qPrintable(listed));
    QVERIFY(listed.contains(QStringLiteral("Datos de partida")));
  }

  // Moving through the steps is not undone: undoing a bar's move keeps the
  // step shown.
  void stepShownStays() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    lesson::Playback& playback = session().playback();
    playback.setOn(true);
    form().TrackBar1->setValue(60);
    document().closeGesture();
    playback.showStep(2);
    form().undo();
    QCOMPARE(form().TrackBar1->value(), 4);
    QCOMPARE(playback.step(), 2);
    playback.setOn(false);
  }

  // "Datos de partida" puts each lesson where its table starts it, whatever
  // the bars held, and the buttons keep choosing as they always have.
  void startDataOfEveryLesson() {
    for (const constructions::Lesson& lesson : constructions::Lessons()) {
      QVERIFY(shown.pressButton(lesson));
      const int first = form().TrackBar1->value();
      form().setStartData();
      QCOMPARE(form().TrackBar1->value(),
               std::min(lesson.teachingStart.first, form().TrackBar1->maximum()));
      QCOMPARE(form().TrackBar2->value(),
               std::min(lesson.teachingStart.second, form().TrackBar2->maximum()));
      form().undo();
      QCOMPARE(form().TrackBar1->value(), first);
    }
  }
};

KORVELA_QTEST(UndoTest)

}  // namespace undo_qtest

#include "undo_qtest.moc"
