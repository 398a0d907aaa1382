// The figure on the drawing area as it leaves the program: what it is made
// of and its default file name.
#include <QFrame>
#include <QPointer>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/playback.h"
#include "app/track_bar.h"
#include "constructions/lessons.h"
#include "controls/triangle_shape.h"

namespace app {

Figure TForm1::currentFigure() {
  Figure figure;
  // (Not hidden rather than visible: with no window shown, the command
  // line's export, the panel is not visible but shows the triangle.)
  if (ExerciseKind == constructions::kTriangleKind && !Panel2->isHidden()) {
    figure.pixels = Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Figure::PanelFigure panel;
    panel.size = Panel2->size();
    panel.ground = Panel2->palette().color(QPalette::Window);
    panel.light = Panel2->palette().color(QPalette::Light);
    panel.dark = Panel2->palette().color(QPalette::Dark);
    panel.control = TriangleShape->geometry();
    // Drawn by the control when the figure is painted; a control gone by
    // then draws nothing.
    panel.paintVectors = [shape = QPointer<controls::TTriangleShape>(TriangleShape)](
                             graph::CanvasSink& sink) {
      if (shape) shape->paintVectors(sink);
    };
    figure.panel = std::move(panel);
    return figure;
  }
  Playback& playback = *playback_;
  const constructions::Lesson* lesson = constructions::LessonByKind(playback.kind());
  if (lesson != nullptr && lesson->draw != nullptr && playback.kind() == ExerciseKind) {
    // The lesson's drawing, as recorded when it was drawn.
    if (playback.recordingCurrent()) {
      figure.recording = &playback.recording();
      figure.steps = playback.stepCount();
      figure.step = playback.isOn() ? playback.step() : figure.steps;
    }
  }
  figure.pixels = shownImage().copy();
  return figure;
}

QString TForm1::lessonName() const {
  const constructions::Lesson* lesson = constructions::LessonByKind(ExerciseKind);
  return lesson != nullptr ? lesson->name() : title().trimmed();
}

PrintedPage TForm1::printedPage() const {
  PrintedPage page;
  page.title = lessonName();
  page.explanation = memoLines();
  // The triangle writes no status line of its own: what the line shows is
  // the last construction's.
  if (ExerciseKind != constructions::kTriangleKind) page.status = status();
  // The step shown, when the figure is not the whole construction.
  if (playback_->isOn() && playback_->stepCount() > 0 && playback_->step() < playback_->stepCount())
    page.caption = playback_->caption();
  return page;
}

QString TForm1::figureFileName() const {
  const constructions::Lesson* lesson = constructions::LessonByKind(playback_->kind());
  if (ExerciseKind == constructions::kTriangleKind && !Panel2->isHidden())
    lesson = constructions::LessonByKind(constructions::kTriangleKind);
  if (lesson == nullptr) return QStringLiteral("korvela");
  QString name = QStringLiteral("korvela-%1-%2-%3")
                     .arg(lesson->slug())
                     .arg(TrackBar1->Position())
                     .arg(TrackBar2->Position());
  if (playback_->isOn() && playback_->stepCount() > 0 && playback_->step() < playback_->stepCount())
    name += QStringLiteral("-paso-%1").arg(playback_->step());
  return name;
}

}  // namespace app
