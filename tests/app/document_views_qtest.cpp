// The window is a view of the lesson's document: the keys the drawing area
// and the projector pass on to a track bar are the document's commands (one
// change per run of keys, as on the bar itself), the triangle's figure is
// the session's and the screen shows the same pixels, and what the lesson
// holds (the triangle, its panel, the chooser's last report, the gallery's
// sheet) outlives the widgets that showed it.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/projector_view.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "app/triangle_shape.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "lesson/document.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"
#include "windows/gallery.h"

namespace document_views_qtest {

using lesson::LessonSession;

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
 public:
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++presses;
    return false;
  }
};

// What a change of the bars shows: the area, the status line, the bars.
struct Data {
  QImage area;
  QString status;
  int first = 0;
  int second = 0;
  friend bool operator==(const Data&, const Data&) = default;
};

class DocumentViewsTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::TForm1& form() { return *shown.form; }
  LessonSession& session() { return form().session(); }
  QUndoStack& stack() { return form().document().undoStack(); }

  Data now() {
    return {session().areaImage().copy(), form().status(), form().TrackBar1->value(),
            form().TrackBar2->value()};
  }

 private slots:
  void init() { QVERIFY(shown.start()); }
  void cleanup() { shown.stop(); }

  // A key taken from elsewhere moves a bar where the bar's own key does:
  // both bars as the window makes them, at the ends and between, a range
  // too short for a tenth, and a key that is no bar's.
  void keysMoveAsOnTheBar_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    for (const bool vertical : {false, true})
      for (const int maximum : {150, 7})
        for (const int position : {0, 3, maximum})
          QTest::addRow("%s max %d at %d", vertical ? "TrackBar2" : "TrackBar1", maximum, position)
              << vertical << maximum << position;
  }
  void keysMoveAsOnTheBar() {
    QFETCH(bool, vertical);
    QFETCH(int, maximum);
    QFETCH(int, position);
    app::TTrackBar* model = vertical ? form().TrackBar2 : form().TrackBar1;
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_A}) {
      app::TTrackBar bar(model->orientation(), nullptr);
      QCOMPARE(bar.invertedControls(), model->invertedControls());
      bar.setMax(maximum);
      bar.setPosition(position);
      QTest::keyClick(&bar, key);
      const std::optional<int> to = app::TTrackBar::positionAfterKey(
          key, bar.orientation(), bar.invertedControls(), position, 0, maximum);
      QCOMPARE(to.value_or(position), bar.Position());
      QCOMPARE(to.has_value(), key != Qt::Key_A);
    }
  }

  // The track bars' keys on the drawing area and in the projector view
  // reach no track bar: each is the document's command, a run of them one
  // change (a pause of a second ends it), undone as one.
  void barKeysElsewhereAreTheDocumentsCommands_data() {
    QTest::addColumn<bool>("projector");
    QTest::newRow("drawing area") << false;
    QTest::newRow("projector") << true;
  }
  void barKeysElsewhereAreTheDocumentsCommands() {
    QFETCH(bool, projector);
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    KeyCounter counter;
    form().TrackBar1->installEventFilter(&counter);
    form().TrackBar2->installEventFilter(&counter);
    QWidget* target = form().PaintBox1;
    if (projector) {
      shown.window->setProjecting(true);
      QVERIFY(shown.window->projectorView() != nullptr);
      target = shown.window->projectorView();
    } else {
      form().PaintBox1->setFocus();
    }
    const int chosen = stack().index();
    const Data before = now();

    for (int i = 0; i < 3; ++i) QTest::keyClick(target, Qt::Key_Right);
    QCOMPARE(session().range(LessonSession::kFirst).position, before.first + 3);
    QCOMPARE(form().TrackBar1->value(), before.first + 3);
    QCOMPARE(stack().index(), chosen + 1);
    QVERIFY(form().document().undoText().startsWith(QStringLiteral("Deshacer movimiento de ")));
    const Data firstRun = now();
    QVERIFY(firstRun.area != before.area);

    // After a pause, another run: another change.
    QTest::qWait(1100);
    for (int i = 0; i < 2; ++i) QTest::keyClick(target, Qt::Key_Left);
    QCOMPARE(stack().index(), chosen + 2);
    QCOMPARE(session().range(LessonSession::kFirst).position, before.first + 1);
    QCOMPARE(counter.presses, 0);

    form().undo();
    QVERIFY(now() == firstRun);
    form().undo();
    QVERIFY(now() == before);
    QCOMPARE(stack().index(), chosen);
    form().redo();
    QVERIFY(now() == firstRun);
  }

  // The triangle's figure, made by the session with no widget, is the panel
  // the window shows, pixel for pixel: wherever the apex stands (an obtuse
  // triangle, one nearly flat, one past the panel) and at every step.
  void triangleFigureIsThePanelShown() {
    QVERIFY(shown.pressButton(*constructions::LessonByKind(constructions::kTriangleKind)));
    app::TrianglePanel* panel = form().Panel2;
    QVERIFY(panel->isVisible());
    lesson::Playback& playback = form().playback();
    playback.setHighlights(false);
    const auto screen = [panel] {
      return panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const QPoint apex : {QPoint(50, 50), QPoint(10, 60), QPoint(99, 97), QPoint(-20, 130)}) {
      form().document().moveApex(apex, QString());
      QCOMPARE(form().TriangleShape->Vertex2(), (graph::Point{apex.x(), apex.y()}));
      QCOMPARE(session().figure().pixels, screen());
    }
    playback.setOn(true);
    for (int step = 0; step <= playback.stepCount(); ++step) {
      playback.showStep(step);
      QCOMPARE(form().TriangleShape->StepsShown(), step);
      QCOMPARE(session().figure().pixels, screen());
      QCOMPARE(session().figureAtStep(step).pixels, screen());
    }
  }

  // The lesson's state lives in the document: the form that showed it gone,
  // a new form over the same document shows the triangle where it was left,
  // its panel, the chooser's last report and the gallery's sheet.
  void lessonStateOutlivesItsViews() {
    shown.stop();
    graph::ResetGraphState();
    LessonSession session;
    lesson::LessonDocument document(session);
    auto form = std::make_unique<app::TForm1>(document);
    std::unique_ptr<windows::TForm2> gallery;
    form->MakeForm2 = [&] {
      gallery = std::make_unique<windows::TForm2>(form.get(), form->Timer1);
      return gallery.get();
    };
    form->connectOwnWindows();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(!form->Timer1->isActive());
    QCOMPARE(session.chooserRow(), std::nullopt);

    form->Respuesta(nullptr, QStringLiteral("Elipse"), 3);
    QCOMPARE(session.chooserRow(), 3);
    QTest::mouseClick(
        form->findChild<QPushButton*>(
            constructions::LessonByKind(constructions::kTriangleKind)->button.objectName()),
        Qt::LeftButton);
    form->Panel2->setFocus();
    QTest::keyClick(form->Panel2, Qt::Key_Right);
    QTest::keyClick(form->Panel2, Qt::Key_Up, Qt::ShiftModifier);
    const graph::Point apex{51, 40};
    QCOMPARE(session.triangle().apex, apex);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QCOMPARE(document.gallerySheet(),
             constructions::LessonByKind(constructions::kTriangleKind)->gallerySheet);
    // Undo gives the apex back from the document, the keys one change.
    document.undo();
    QCOMPARE(session.triangle().apex, (graph::Point{50, 50}));
    QCOMPARE(form->TriangleShape->Vertex2(), (graph::Point{50, 50}));
    document.redo();
    QCOMPARE(form->TriangleShape->Vertex2(), apex);

    gallery.reset();
    form.reset();
    QCOMPARE(session.triangle().apex, apex);
    QVERIFY(session.triangleShown());
    QCOMPARE(session.chooserRow(), 3);

    form = std::make_unique<app::TForm1>(document);
    form->MakeForm2 = [&] {
      gallery = std::make_unique<windows::TForm2>(form.get(), form->Timer1);
      return gallery.get();
    };
    QCOMPARE(form->TriangleShape->Vertex2(), apex);
    QVERIFY(!form->Panel2->isHidden());
    QCOMPARE(form->Label2->text(), QStringLiteral("3"));
    QCOMPARE(form->gallery()->GalleryKind, document.gallerySheet());
    gallery.reset();
    form.reset();
  }
};

KORVELA_QTEST(DocumentViewsTest)

}  // namespace document_views_qtest

#include "document_views_qtest.moc"
