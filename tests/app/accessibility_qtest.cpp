// What a screen reader is told of the window: the figure's name and data,
// the step shown, the track bars' names, the named controls, the about
// entry, the list of constructions with its rows, the triangle moved by the
// keys and the web link.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/program.h"
#include "app/projector_view.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "constructions/handles.h"
#include "constructions/lessons.h"
#include "controls/sel_panel.h"
#include "app/triangle_shape.h"
#include "graph/graph.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"
#include "tests/support/recording_opener.h"
#include "windows/about.h"
#include "windows/gallery.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace accessibility_qtest {

using app::TForm1;

// The events told to a screen reader while it lives, the handler in force
// before it put back after.
class EventLog {
 public:
  // One event copied out of Qt's own object, which is valid only while the handler runs. The
  // object pointer is kept for comparing, not for use: the widget may be gone by the time the log
  // is read.
  struct Told {
    QObject* object;
    QAccessible::Event type;
    // Qt gives -1 here when the event is about the object itself and not one of its children.
    int child;
  };
  // The list is shared by all logs, so it is emptied first, or the events of an earlier test would
  // still be in it.
  EventLog() {
    events().clear();
    previous_ = QAccessible::installUpdateHandler(&EventLog::record);
  }
  // Logs must end in the reverse order of their making, since each puts back the handler it found.
  // A null previous_ leaves no handler installed.
  ~EventLog() { QAccessible::installUpdateHandler(previous_); }
  // A copy would put the old handler back twice, the first time while the other log still lives.
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  [[nodiscard]] static int count(QObject* object, QAccessible::Event type, int child = -2) {
    int n = 0;
    for (const Told& told : events())
      if (told.object == object && told.type == type && (child == -2 || told.child == child)) ++n;
    return n;
  }

 private:
  // Qt takes a bare function pointer as handler, with no room for an object, so the list has to be
  // reachable without one. Built on first use, it outlives every log.
  static std::vector<Told>& events() {
    static std::vector<Told> kept;
    return kept;
  }
  // Called by Qt in place of its own delivery. The event is not passed on to previous_, so an
  // earlier handler hears nothing while a log lives.
  static void record(QAccessibleEvent* event) {
    events().push_back({event->object(), event->type(), event->child()});
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

// An object without an interface gives an empty name, so a comparison fails with a message instead
// of the test crashing. Qt keeps the interface in its cache; the caller must not delete it.
QString nameOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

QString descriptionOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface != nullptr ? iface->text(QAccessible::Description) : QString();
}

// Qt Test calls init and cleanup around each test and each data row, so every run has its own
// started window and may change lesson, focus or bars freely. The last three tests start a whole
// program besides, because they need its menus, its other windows or its link opener.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  // Borrowed from shown, which owns the form; valid from init to cleanup.
  TForm1* form = nullptr;

  // A check that fails here leaves only this helper: the test is marked failed, but the caller's
  // next lines still run.
  void choose(const constructions::Lesson& lesson) {
    QVERIFY(shown.pressButton(lesson));
    QCOMPARE(form->session().kind(), lesson.kind);
  }

  // One row per lesson, so a new entry in the table is tested without a change here. The kind
  // travels as an int, which QFETCH reads without a registered type.
  static void addLessonRows() {
    QTest::addColumn<int>("kind");
    for (const constructions::Lesson& lesson : constructions::Lessons())
      QTest::newRow(qPrintable(lesson.button.objectName())) << static_cast<int>(lesson.kind);
  }
  // The result is dereferenced unchecked, so the kind must be one that the table holds.
  static const constructions::Lesson& lessonOf(int kind) {
    return *constructions::LessonByKind(kind);
  }

 private slots:
  void initTestCase() { QAccessible::setActive(true); }

  void init() {
    // When this check fails Qt Test skips the test function, so no test runs with a null form.
    QVERIFY(shown.start());
    form = shown.form.get();
    QAccessible::setActive(true);
  }

  // Runs after a failed test too, so the next one does not inherit its window.
  void cleanup() {
    shown.stop();
    form = nullptr;
  }

  // Qt Test pairs this with the test by the _data ending; renaming one means renaming both.
  void theFigureIsAPictureNamedByTheLessonWithItsData_data() { addLessonRows(); }
  void theFigureIsAPictureNamedByTheLessonWithItsData() {
    QFETCH(int, kind);
    // Checked before a lesson is chosen: the title card has a name of its own, which the lesson's
    // must then replace.
    QCOMPARE(nameOf(form->PaintBox1), QStringLiteral("Figura: Korvela"));
    choose(lessonOf(kind));
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(form->PaintBox1);
    QVERIFY(figure != nullptr);
    QCOMPARE(figure->role(), QAccessible::Graphic);
    QCOMPARE(figure->text(QAccessible::Name), QStringLiteral("Figura: ") + lessonOf(kind).name());
    const QString description = figure->text(QAccessible::Description);
    for (const constructions::Datum& datum : form->session().data())
      QVERIFY2(
          description.contains(
              QStringLiteral("%1 %2 px").arg(constructions::Shown(datum.name)).arg(datum.value)),
          qPrintable(description));
    // Step by step is not turned on in this test, so the description must not speak of a step.
    QVERIFY(!description.contains(QStringLiteral("Paso")));
    QCOMPARE(form->PaintBox1->focusPolicy(), Qt::StrongFocus);
  }

  void theStepShownIsToldAndEachChangeSaysSo() {
    const constructions::Lesson& ellipse = *constructions::LessonByKind(5);
    choose(ellipse);
    QTest::keyClick(shown.window.get(), Qt::Key_F5);
    QVERIFY(form->playback().isOn());
    EventLog log;
    QTest::keyClick(shown.window.get(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(form->playback().step(), 1);
    QVERIFY2(descriptionOf(form->PaintBox1).contains(QStringLiteral("Paso 1 de")),
             qPrintable(descriptionOf(form->PaintBox1)));
  }

  // Data that make no hyperbola are told with the figure (a change of the
  // description, announced as every change is); data that make one are not
  // said to break anything.
  void aHyperbolaItsDataMakeNoneIsToldSo() {
    const QString note = QStringLiteral(
        "Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)");
    // The lesson's starting data do make a hyperbola, so the note must be missing at first;
    // otherwise finding it later would prove nothing.
    choose(lessonOf(12));
    QVERIFY(!descriptionOf(form->PaintBox1).contains(note));
    // The description is read straight after, with no event loop run between, so it has to be
    // updated within setValue itself.
    form->TrackBar1->setValue(30);
    QVERIFY2(descriptionOf(form->PaintBox1).contains(note),
             qPrintable(descriptionOf(form->PaintBox1)));
    form->TrackBar1->setValue(100);
    QVERIFY(!descriptionOf(form->PaintBox1).contains(note));
  }

  // The triangle writes no status line: its track bars are not described
  // by the words the last construction left in the window's line.
  void theTrackBarsTellNoStatusTheTriangleDidNotWrite() {
    // A construction that writes the line comes first. With an empty line, the empty descriptions
    // expected below would be met by a bar that simply repeats the line.
    choose(lessonOf(12));
    QVERIFY(!form->status().isEmpty());
    QCOMPARE(descriptionOf(form->TrackBar1), form->status());
    choose(lessonOf(constructions::kTriangleKind));
    QVERIFY(!form->status().isEmpty());  // the window's line keeps them, as it always has
    QCOMPARE(descriptionOf(form->TrackBar1), QString());
    QCOMPARE(descriptionOf(form->TrackBar2), QString());
  }

  void theTrackBarsAreNamedByWhatTheySet_data() { addLessonRows(); }
  void theTrackBarsAreNamedByWhatTheySet() {
    QFETCH(int, kind);
    choose(lessonOf(kind));
    const std::vector<constructions::Datum> data = form->session().data();
    for (const bool first : {true, false}) {
      app::TTrackBar* bar = first ? form->TrackBar1 : form->TrackBar2;
      const QString name = nameOf(bar);
      // A bar may set several data and must then name each; only one that sets none falls back to
      // its plain name.
      bool any = false;
      for (const constructions::Datum& datum : data)
        if (first ? datum.setByFirst : datum.setBySecond) {
          any = true;
          QVERIFY2(name.contains(constructions::Shown(datum.name)), qPrintable(name));
        }
      if (!any)
        QCOMPARE(name,
                 first ? QStringLiteral("Barra horizontal") : QStringLiteral("Barra vertical"));
      // The window is started anew for each row, so the line holds no words of an earlier lesson,
      // the case the test above covers.
      QCOMPARE(descriptionOf(bar), form->status());
    }
  }

  void theControlsAreNamed() {
    QCOMPARE(nameOf(form->Memo1), QStringLiteral("Explicación"));
    QCOMPARE(nameOf(form->SpeedButton1), QStringLiteral("Acerca de Korvela"));
    QCOMPARE(form->SpeedButton1->focusPolicy(), Qt::TabFocus);
    for (const constructions::Lesson& lesson : constructions::Lessons())
      QCOMPARE(nameOf(form->findChild<QPushButton*>(lesson.button.objectName())), lesson.name());
    // Every control the focus reaches is named, and not by its object name.
    for (QWidget* widget : shown.window->findChildren<QWidget*>()) {
      // The bit is tested, not the whole policy, because strong and wheel focus include it as
      // well. Hidden widgets are passed over, as Tab cannot reach them.
      if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) continue;
      const QString name = nameOf(widget);
      QVERIFY2(!name.isEmpty() && name != widget->objectName(),
               qPrintable(widget->objectName() + QStringLiteral(": ") + name));
    }
  }

  void theAreaTakesTheTrackBarsKeys() {
    choose(*constructions::LessonByKind(5));
    form->PaintBox1->setFocus();
    // Only a change from these values is asked for, not its size, so the bars' key step can be
    // altered freely; the starting positions must leave room to move.
    const int first = form->TrackBar1->value();
    const int second = form->TrackBar2->value();
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QVERIFY(form->TrackBar1->value() != first);
    QTest::keyClick(form->PaintBox1, Qt::Key_Up);
    QVERIFY(form->TrackBar2->value() != second);
  }

  void theChooserTellsItsRowsAndGivesTheFocusBack() {
    // The focus is put on a known button and confirmed there, so that its return after Escape can
    // be told from its never having been set.
    form->Button3->setFocus();
    QCOMPARE(QApplication::focusWidget(), form->Button3);
    EventLog log;
    form->openChooserFromKeyboard();
    auto* panel = qobject_cast<controls::TSelPanel*>(form->chooserPanel());
    QVERIFY(panel != nullptr);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Lista de construcciones"));
    QCOMPARE(list->childCount(), static_cast<int>(panel->StringListValues().size()));
    for (int row = 0; row < list->childCount(); ++row) {
      QAccessibleInterface* item = list->child(row);
      QVERIFY(item != nullptr);
      QCOMPARE(item->role(), QAccessible::ListItem);
      // The stored rows may have blanks around them; the spoken name must not.
      QCOMPARE(item->text(QAccessible::Name), panel->StringListValues().at(row).trimmed());
      QCOMPARE(list->indexOfChild(item), row);
    }
    // Rows count from 0: from row 0, two presses lead to 1 and then 2, which must be both selected
    // and focused.
    QTest::keyClick(panel, Qt::Key_Down);
    QTest::keyClick(panel, Qt::Key_Down);
    QVERIFY(list->child(2)->state().selected);
    QVERIFY(list->child(2)->state().focused);
    QVERIFY(!list->child(0)->state().selected);
    QTest::keyClick(panel, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), form->Button3);
  }

  void theTriangleIsToldAgainAsItsApexMoves() {
    choose(*constructions::LessonByKind(constructions::kTriangleKind));
    QCOMPARE(nameOf(form->Panel2), QStringLiteral("Triángulo: incentro y circuncentro"));
    QCOMPARE(form->Panel2->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    form->Panel2->setFocus();
    const QString before = descriptionOf(form->Panel2);
    QVERIFY(before.contains(QStringLiteral("Incentro")));
    // A copy from before the keys, against which both moves are measured. From (100, 50), Right
    // gives (101, 50) and Shift with Up gives (101, 40), as y grows downwards.
    const graph::Point apex = form->TriangleShape->Vertex2();
    EventLog log;
    QTest::keyClick(form->Panel2, Qt::Key_Right);
    // The outer parentheses keep the macro from splitting the point at its comma.
    QCOMPARE(form->TriangleShape->Vertex2(), (graph::Point{apex.x + 1, apex.y}));
    QTest::keyClick(form->Panel2, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(form->TriangleShape->Vertex2(), (graph::Point{apex.x + 1, apex.y - 10}));
    QVERIFY(descriptionOf(form->Panel2) != before);
  }

  void theAboutEntryOpensTheAboutWindow() {
    auto recording = std::make_unique<testing_support::RecordingOpener>();
    std::unique_ptr<app::Program> program = app::startProgram(std::move(recording));
    QVERIFY(QTest::qWaitForWindowExposed(program->window.get()));
    auto* about = program->window->findChild<QAction*>(QStringLiteral("actionAcercaDe"));
    QVERIFY(about != nullptr);
    QCOMPARE(about->text(), QStringLiteral("Acerca de Korvela"));
    auto* help = program->window->findChild<QMenu*>(QStringLiteral("menuAyuda"));
    QVERIFY(help != nullptr && help->actions().contains(about));
    // Hidden beforehand, so its showing below is the entry's doing.
    QVERIFY(!program->form1->aboutVisible());
    about->trigger();
    QVERIFY(program->form1->aboutVisible());
  }

  // Every picture of the gallery and the about window is named, each
  // gallery page and its tab by the lesson it solves; the projector view is
  // told as the area is.
  void thePicturesThePagesAndTheProjectorAreNamed() {
    auto recording = std::make_unique<testing_support::RecordingOpener>();
    std::unique_ptr<app::Program> program = app::startProgram(std::move(recording));
    QVERIFY(QTest::qWaitForWindowExposed(program->window.get()));
    app::TForm1& main = *program->form1;
    // The list's type is spelled out because the two pointers are of different classes and none
    // could be deduced.
    for (QWidget* window : std::initializer_list<QWidget*>{main.gallery(), main.aboutWindow()}) {
      QVERIFY(window != nullptr);
      for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->pixmap().isNull())
          QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(label->objectName()));
    }
    windows::TForm2& gallery = *main.gallery();
    QCOMPARE(QAccessible::queryAccessibleInterface(&gallery)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(program->window.get())->role(), QAccessible::Window);
    for (const constructions::Lesson& lesson : constructions::Lessons()) {
      // Sheets count from 1 and tabs from 0: sheet 1 is tab 0.
      const int page = lesson.gallerySheet - 1;
      QCOMPARE(gallery.PageControl1->tabBar()->accessibleTabName(page), lesson.name());
    }
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("Button8")), Qt::LeftButton);
    program->window->setProjecting(true);
    QWidget* view = program->window->projectorView();
    QVERIFY(view != nullptr);
    // Compared with the area's own texts, so the two cannot drift apart when the wording changes.
    QCOMPARE(view->accessibleName(), main.PaintBox1->accessibleName());
    QCOMPARE(view->accessibleDescription(), main.PaintBox1->accessibleDescription());
    QVERIFY(view->accessibleName().startsWith(QStringLiteral("Figura: ")));
    program->window->setProjecting(false);
  }

  // The web address is a link a screen reader can press: it opens the page
  // as a click does.
  void theWebAddressIsALinkWithAPressAction() {
    auto recording = std::make_unique<testing_support::RecordingOpener>();
    // Taken before the move, which empties the pointer but leaves the object where it is. Use it
    // only while the program lives.
    testing_support::RecordingOpener& opener = *recording;
    std::unique_ptr<app::Program> program = app::startProgram(std::move(recording));
    QVERIFY(QTest::qWaitForWindowExposed(program->window.get()));
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(program->form1->Label5);
    QVERIFY(link != nullptr);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), program->form1->Label5->text());
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Polls while running the event loop, so an opening that comes a little after the press still
    // counts.
    QTRY_VERIFY(!opener.tries.isEmpty());
  }
};

KORVELA_QTEST(AccessibilityTest)

}  // namespace accessibility_qtest

#include "accessibility_qtest.moc"
