#pragma once
// A fresh main window as the program starts it: no construction chosen, the
// drawing layer's state as at start, shown and past its start-up timer.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/form1.h"
#include "app/main_window.h"
#include "constructions/conic_point.h"
#include "constructions/lessons.h"
#include "graph/graph.h"

namespace testing_support {

// Nothing when the window could not be shown or its timer never fired.
[[nodiscard]] inline std::unique_ptr<app::TForm1> startMainWindow() {
  graph::ResetGraphState();
  constructions::ResetConicPoint();
  auto form = std::make_unique<app::TForm1>();
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
  if (!QTest::qWaitFor([&] { return !form->Timer1->isActive(); })) return nullptr;
  return form;
}

// The main form inside the program's window (menu bar, step strip), as the
// program shows it: fresh state, shown, past its start-up timer.
struct ShownWindow {
  std::unique_ptr<app::TForm1> form;
  std::unique_ptr<app::MainWindow> window;

  // False when the window could not be shown or its timer never fired.
  [[nodiscard]] bool start() {
    graph::ResetGraphState();
    constructions::ResetConicPoint();
    form = std::make_unique<app::TForm1>();
    window = std::make_unique<app::MainWindow>(*form);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return false;
    return QTest::qWaitFor([&] { return !form->Timer1->isActive(); });
  }

  // A left click on the lesson's button; false when the form has none.
  [[nodiscard]] bool pressButton(const constructions::Lesson& lesson) {
    auto* button = form->findChild<QPushButton*>(lesson.button.objectName());
    if (button == nullptr) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
  }

  // The form first: it leaves the window it sits in.
  void stop() {
    graph::SetTraceSink({});
    form.reset();
    window.reset();
  }
};

inline void stopMainWindow(std::unique_ptr<app::TForm1>& form) {
  graph::SetTraceSink({});
  form.reset();
}

}  // namespace testing_support
