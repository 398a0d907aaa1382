// The list of steps beside the window while step by step is on: its rows
// are the lesson's steps with their captions, a click or Enter on a row
// shows that step, the mark follows the steps shown and the step being
// played, and the list comes and goes with the mode without ever taking
// room from the client area.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>

#include <memory>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/step_list.h"
#include "constructions/lessons.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"

// Each test file keeps its helpers to itself: the folder's files are
// compiled together.
namespace step_list_qtest {

using app::TForm1;
using constructions::Lesson;
using lesson::Playback;

// Hands the painting to the list's own delegate and keeps the place and the
// type each row was painted with.
class PaintWatch : public QStyledItemDelegate {
 public:
  explicit PaintWatch(QAbstractItemDelegate* delegate) : real(delegate) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painted[index.row()] = option;
    real->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return real->sizeHint(option, index);
  }
  QAbstractItemDelegate* real;
  mutable QMap<int, QStyleOptionViewItem> painted;
};

class StepListTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  TForm1* form = nullptr;
  app::MainWindow* window = nullptr;

  Playback& playback() { return form->playback(); }
  app::StepList& list() { return *window->stepList(); }

  // The lesson of `kind` chosen by its button, step by step on.
  void chooseStepByStep(int kind) {
    window->stepByStep->setChecked(true);
    QVERIFY(shown.pressButton(*constructions::LessonByKind(kind)));
    QCOMPARE(playback().kind(), kind);
    QVERIFY(playback().stepCount() > 2);
  }

  // The step whose row is marked: bold, with the mark, the current row.
  void expectMarked(int step) {
    QCOMPARE(list().markedRow(), step);
    QCOMPARE(list().currentRow(), step);
    for (int row = 0; row < list().count(); ++row) {
      const QListWidgetItem* item = list().item(row);
      QCOMPARE(item->font().bold(), row == step);
      QCOMPARE(item->icon().cacheKey() == list().item(step)->icon().cacheKey(), row == step);
    }
  }

  // The marked row says what the strip's caption says ("Paso 3 de 6: …").
  void expectCaptionOfMarkedRow() {
    const int n = playback().stepCount();
    const int marked = list().markedRow();
    QCOMPARE(
        playback().caption(),
        QStringLiteral("Paso %1 de %2: %3").arg(marked).arg(n).arg(playback().stepCaption(marked)));
    QCOMPARE(list().item(marked)->text(),
             QStringLiteral("Paso %1: %2").arg(marked).arg(playback().stepCaption(marked)));
  }

  void clickRow(int row) {
    const QRect place = list().visualItemRect(list().item(row));
    QVERIFY(list().viewport()->rect().contains(place.center()));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, place.center());
  }

  // The client area whole: the form at its size, inside the central
  // widget, none of it under the list.
  void expectClientWhole() {
    QCOMPARE(form->size(), QSize(874, 548));
    const QWidget* client = window->centralWidget();
    QVERIFY2(client->rect().contains(form->geometry()),
             qPrintable(QStringLiteral("%1 in %2").arg(client->width()).arg(form->x())));
    if (window->stepListShown()) {
      const QRect formInWindow(form->mapTo(window, QPoint(0, 0)), form->size());
      QVERIFY(!formInWindow.intersects(window->stepListDock()->geometry()));
    }
  }

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }

  void cleanup() { shown.stop(); }

  // For every lesson: "Paso 0" (the cleared area) to "Paso N", each with
  // its caption; with no lesson, one row that says what to do.
  void theRowsAreTheStepsWithTheirCaptions() {
    window->stepByStep->setChecked(true);
    QCOMPARE(list().count(), 1);
    QCOMPARE(list().item(0)->text(), QStringLiteral("Elija una lección para verla paso a paso."));
    QCOMPARE(list().item(0)->flags(), Qt::NoItemFlags);
    QCOMPARE(list().markedRow(), -1);
    for (const Lesson& lesson : constructions::Lessons()) {
      QVERIFY(shown.pressButton(lesson));
      const int n = playback().stepCount();
      QCOMPARE(n, static_cast<int>(lesson.steps.size()));
      QCOMPARE(list().count(), n + 1);
      QCOMPARE(list().item(0)->text(),
               QStringLiteral("Paso 0: Se parte del área de dibujo despejada"));
      for (int k = 1; k <= n; ++k)
        QCOMPARE(list().item(k)->text(),
                 QStringLiteral("Paso %1: ").arg(k) + lesson.step(k - 1));
      // A chosen lesson starts at its cleared area.
      expectMarked(0);
    }
  }

  // A click on a row shows its step, while playing too (the playing stops
  // there); the arrows move through the rows without changing the step,
  // and Enter shows the row reached.
  void aClickOrEnterShowsTheRowsStep() {
    chooseStepByStep(8);
    const int n = playback().stepCount();
    clickRow(4);
    QCOMPARE(playback().step(), 4);
    expectMarked(4);
    playback().play();
    clickRow(2);
    QVERIFY(!playback().isPlaying());
    QCOMPARE(playback().step(), 2);
    expectMarked(2);

    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    QCOMPARE(list().currentRow(), 4);
    QCOMPARE(playback().step(), 2);  // only looked at
    QCOMPARE(list().markedRow(), 2);
    QTest::keyClick(&list(), Qt::Key_Return);
    QCOMPARE(playback().step(), 4);
    expectMarked(4);
    QTest::keyClick(&list(), Qt::Key_End);
    QTest::keyClick(&list(), Qt::Key_Enter);
    QCOMPARE(playback().step(), n);
    expectMarked(n);
    // The area shows the step the row names.
    QCOMPARE(form->shownImage(), form->areaImage());
    QTest::keyClick(&list(), Qt::Key_Home);
    QTest::keyClick(&list(), Qt::Key_Return);
    QCOMPARE(playback().step(), 0);
    QVERIFY(form->shownImage() != form->areaImage());
  }

  // The mark follows the steps the window's keys show, and while playing
  // the step being drawn, the one the strip's caption names; at the end,
  // the last.
  void theMarkFollowsTheStepsAndThePlay() {
    chooseStepByStep(10);
    const int n = playback().stepCount();
    struct Move {
      QKeyCombination key;
      int step;
    };
    const Move moves[] = {{Qt::CTRL | Qt::Key_Right, 1}, {Qt::CTRL | Qt::Key_Right, 2},
                          {Qt::CTRL | Qt::Key_Left, 1},  {Qt::CTRL | Qt::Key_End, n},
                          {Qt::CTRL | Qt::Key_Home, 0},  {Qt::CTRL | Qt::Key_Right, 1}};
    for (const Move& move : moves) {
      QTest::keyClick(window, move.key.key(), move.key.keyboardModifiers());
      QCOMPARE(playback().step(), move.step);
      expectMarked(move.step);
      expectCaptionOfMarkedRow();
    }
    // Played by hand, a step's time at a time (and half of one).
    playback().play();
    expectMarked(2);
    expectCaptionOfMarkedRow();
    playback().advance(Playback::kStepMilliseconds / 2);
    expectMarked(2);
    for (int step = 2; step < n; ++step) {
      playback().advance(Playback::kStepMilliseconds);
      QVERIFY(playback().isPlaying());
      QCOMPARE(playback().step(), step);
      expectMarked(step + 1);
      expectCaptionOfMarkedRow();
    }
    playback().advance(Playback::kStepMilliseconds);
    QVERIFY(!playback().isPlaying());
    expectMarked(n);
    // Paused part way, the step shown (its part drawn is dropped).
    playback().play();
    playback().advance(Playback::kStepMilliseconds + Playback::kStepMilliseconds / 2);
    expectMarked(2);
    playback().pause();
    expectMarked(1);
    expectCaptionOfMarkedRow();
  }

  // Shown with the mode on (and the list wanted), hidden off; the window
  // grows by the list's room and gives it back; the client area keeps its
  // size and place, at the window's size and maximised.
  void theListComesWithTheModeAndNeverSqueezesTheClientArea() {
    const QRect before = window->geometry();
    const QPoint formAt = form->mapTo(window, QPoint(0, 0));
    QVERIFY(!window->stepListShown());
    QVERIFY(window->listOfSteps->isChecked());   // wanted, by default
    QVERIFY(!window->listOfSteps->isEnabled());  // its key is free with the mode off
    chooseStepByStep(8);
    QVERIFY(window->stepListShown());
    QVERIFY(window->listOfSteps->isEnabled());
    QTRY_VERIFY(window->stepListDock()->isVisible());
    QTRY_COMPARE(window->stepListDock()->width(), 300);
    QCOMPARE(window->width(), before.width() + 300 +
                                  window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent,
                                                               nullptr, window));
    QCOMPARE(window->sizeForClientArea(QSize(874, 548)), window->size());
    const QSize grown = window->size();
    QCOMPARE(form->mapTo(window, QPoint(0, 0)), formAt);
    QTRY_COMPARE(window->centralWidget()->width(), 874);
    expectClientWhole();
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));

    // Not wanted: hidden, the window as before; wanted again: back, with the
    // focus.
    window->listOfSteps->setChecked(false);
    QVERIFY(!window->stepListShown());
    QCOMPARE(window->geometry(), before);
    window->listOfSteps->setChecked(true);
    QVERIFY(window->stepListShown());
    QTRY_VERIFY(list().hasFocus());

    // Maximised: the list at the right, the client area centred in the
    // rest, whole.
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(window->frameGeometry().size(), window->screen()->availableGeometry().size());
    QTRY_VERIFY(window->centralWidget()->width() >= 874);
    expectClientWhole();
    const QRect room = window->centralWidget()->rect();
    QCOMPARE(form->geometry().center().x(), room.center().x());
    QVERIFY(window->stepListDock()->x() >= window->centralWidget()->geometry().right());
    // The mode off there: the client area centred across the whole window.
    window->stepByStep->setChecked(false);
    QVERIFY(!window->stepListShown());
    QTRY_COMPARE(window->centralWidget()->width(), window->width());
    expectClientWhole();
    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->geometry(), before);
    // The other way round: on while maximised, then back to its size: the
    // window grows for the list then.
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(window->frameGeometry().size(), window->screen()->availableGeometry().size());
    window->stepByStep->setChecked(true);
    QVERIFY(window->stepListShown());
    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), grown);
    QTRY_COMPARE(window->centralWidget()->width(), 874);
    expectClientWhole();
  }

  // However narrow the list (a small screen leaves it little room), every
  // row is as tall as its caption needs wrapped to the list's width, the
  // marked row's bold type too: no row is cut short and ended in "…".
  void theRowsWrapWholeAtAnyWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("step");
    QTest::newRow("120, step 0") << 120 << 0;
    QTest::newRow("140, step 3") << 140 << 3;
    QTest::newRow("200, step 5") << 200 << 5;
    QTest::newRow("300, step 2") << 300 << 2;
  }

  void theRowsWrapWholeAtAnyWidth() {
    QFETCH(int, width);
    QFETCH(int, step);
    chooseStepByStep(8);
    QTRY_VERIFY(window->stepListDock()->isVisible());
    window->resizeDocks({window->stepListDock()}, {width}, Qt::Horizontal);
    playback().showStep(step);
    QTRY_COMPARE(list().markedRow(), step);
    QTest::qWait(200);  // the list's own layout, once settled
    // Each row as the list paints it, and what the style needs to paint its
    // caption whole in that place.
    PaintWatch watch(list().itemDelegate());
    list().setItemDelegate(&watch);
    const QSize viewport = list().viewport()->size();
    list().viewport()->resize(viewport.width(), 100000);  // every row painted
    (void)list().viewport()->grab();
    list().viewport()->resize(viewport);
    list().setItemDelegate(watch.real);
    QCOMPARE(watch.painted.size(), list().count());
    const QStyledItemDelegate plain;
    for (auto [row, option] : watch.painted.asKeyValueRange()) {
      const QSize needed = plain.sizeHint(option, list().model()->index(row, 0));
      QVERIFY2(needed.height() <= option.rect.height(),
               qPrintable(QStringLiteral("row %1 needs %2 px, has %3 at width %4")
                              .arg(row)
                              .arg(needed.height())
                              .arg(option.rect.height())
                              .arg(option.rect.width())));
    }
  }

  // The keyboard reaches the list: Tab from the strip, and Ctrl+L, which
  // hides it and shows it again with the focus; the dock's close box is
  // the same as Ctrl+L.
  void theKeyboardReachesTheList() {
    chooseStepByStep(8);
    window->speedBox->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &list());
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!window->listOfSteps->isChecked());
    QVERIFY(!window->stepListShown());
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(window->stepListShown());
    QTRY_COMPARE(QApplication::focusWidget(), &list());
    // A step from the keys alone.
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Return);
    QCOMPARE(playback().step(), 1);
    window->stepListDock()->close();
    QVERIFY(!window->listOfSteps->isChecked());
    QVERIFY(!window->stepListShown());
    // The mode off takes it away and on again brings it back as wanted.
    window->listOfSteps->setChecked(true);
    window->stepByStep->setChecked(false);
    QVERIFY(!window->stepListShown());
    window->stepByStep->setChecked(true);
    QVERIFY(window->stepListShown());
  }
};

KORVELA_QTEST(StepListTest)

}  // namespace step_list_qtest

#include "step_list_qtest.moc"
