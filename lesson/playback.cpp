/*
 * Records the drawing calls of a lesson's redraw and replays them up to a chosen teaching step, on
 * a frame separate from the area. A begin and its matching end bracket what is recorded; the
 * outermost end makes the recording usable, and render() then builds the frame from it. The step
 * buttons and the timer only change the step and the progress within it, then render again. What
 * is shown falls back to the area's own image whenever no frame is up to date.
 */
#include "lesson/playback.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

#include "constructions/lessons.h"
#include "lesson/step_highlight.h"

namespace lesson {

Playback::Playback(graph::Canvas& area, QObject* parent)
    : QObject(parent),
      area_(area),
      timer_(new QTimer(this)) {
  timer_->setInterval(kFrameMilliseconds);
  // advance() adds the nominal interval, not the time measured, so a coarse timer's error would
  // change the playing speed.
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, [this] { advance(kFrameMilliseconds); });
}

Playback::~Playback() {
  // The current recording is a global pointer; left in place, it would point into a destroyed
  // object.
  if (graph::CurrentRecording() == &recording_) graph::SetRecording(nullptr);
}

// The step is kept while the mode is off; only a step under way is dropped.
void Playback::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  playing_ = false;
  progress_ = 0;
  timer_->stop();
  frameShown_ = false;
  render();
  emit changed();
}

void Playback::startRecording() {
  if (graph::CurrentRecording() != &recording_) graph::SetRecording(&recording_);
  // A solid clear of the whole area leaves one colour: that colour is kept,
  // not a copy of the area.
  const graph::RasterCanvas& raster = area_.raster();
  // The largest coordinate is one less than the width: 639 + 1 covers an area 640 wide.
  const bool wholeArea =
      graph::MaxScreenX() + 1 >= raster.width() && graph::MaxScreenY() + 1 >= raster.height();
  // A dotted fill or a brush that is not solid can leave more than one colour, so those cases
  // start from the area's pixels.
  const bool solid =
      !graph::FillsWithDots(graph::FillPattern()) && area_.brushStyle() == graph::BrushStyle::Solid;
  if (wholeArea && solid)
    recording_.beginOnGround(area_, raster.image().size(), area_.brushColor());
  else
    recording_.begin(area_, raster.image());
}

// A redraw of the same lesson keeps its step, so moving a parameter does not send the student back
// to the start.
void Playback::beginRedraw(std::int32_t kind) {
  if (kind != kind_) {
    kind_ = kind;
    step_ = 0;
    playing_ = false;
    progress_ = 0;
    timer_->stop();
  }
  // Redraws may nest: depth goes 0, 1, 2, 1, 0, the inner one adds a segment to the same
  // recording, and only the return to 0 finishes it.
  if (depth_++ == 0)
    startRecording();
  else
    recording_.beginSegment(area_);
}

void Playback::endRedraw() {
  // An end without a begin is ignored, which keeps the depth from going negative.
  if (depth_ == 0) return;
  recording_.endSegment();
  if (--depth_ == 0) finishRecording();
}

// Closes the first segment at once, so that a redraw nested inside opens its own.
void Playback::beginRecording() {
  if (depth_++ == 0) {
    startRecording();
    recording_.endSegment();
  }
}

void Playback::endRecording() {
  if (depth_ == 0) return;
  if (--depth_ == 0) finishRecording();
}

// The recording stays the current one after this, so later drawing still adds calls to it; the
// count kept here is what recordingCurrent() compares against.
void Playback::finishRecording() {
  recordingValid_ = true;
  // The highlights were built from the recording's earlier contents.
  stepHighlights_.reset();
  callsAtEnd_ = recording_.size();
  if (!on_) return;
  step_ = std::clamp(step_, 0, stepCount());
  render();
  emit changed();
}

void Playback::forget() {
  // Nothing of what follows (the title card) is kept until the next redraw.
  if (graph::CurrentRecording() == &recording_) graph::SetRecording(nullptr);
  recordingValid_ = false;
  stepHighlights_.reset();
  frameShown_ = false;
  if (kind_ == 0) return;
  kind_ = 0;
  step_ = 0;
  playing_ = false;
  progress_ = 0;
  timer_->stop();
  if (on_) emit changed();
}

// Unlike beginRedraw(), this goes back to step 0 even when the same lesson is chosen again.
void Playback::lessonChosen(std::int32_t kind) {
  kind_ = kind;
  step_ = 0;
  playing_ = false;
  progress_ = 0;
  timer_->stop();
  frameShown_ = false;
  if (on_) emit changed();
}

bool Playback::lessonHasSteps() const { return on_ && stepCount() > 0; }

int Playback::stepCount() const {
  const constructions::Lesson* lesson = constructions::LessonByKind(kind_);
  return lesson == nullptr ? 0 : static_cast<int>(lesson->steps.size());
}

QString Playback::stepCaption(int k) const {
  const constructions::Lesson* lesson = constructions::LessonByKind(kind_);
  if (lesson == nullptr || k < 0 || k > static_cast<int>(lesson->steps.size())) return {};
  if (k == 0) return tr("Se parte del área de dibujo despejada");
  return lesson->step(static_cast<std::size_t>(k - 1));
}

QString Playback::caption() const {
  if (!lessonHasSteps()) return {};
  // While playing, the step being drawn.
  const int shown = playing_ ? std::min(step_ + 1, stepCount()) : step_;
  // The caption is put in last, so a percent sign followed by a digit in it is not taken for a
  // place marker.
  return tr("Paso %1 de %2: %3").arg(shown).arg(stepCount()).arg(stepCaption(shown));
}

std::size_t Playback::stepCalls(int k) const {
  if (kind_ == constructions::kTriangleKind || !recordingValid_) return 0;
  return recording_.stepCalls(k, stepCount());
}

bool Playback::recordingCurrent() const {
  // Anything drawn on the area after the redraw is recorded too, and makes
  // the recording stale.
  return recordingValid_ && depth_ == 0 && graph::CurrentRecording() == &recording_ &&
         callsAtEnd_ == recording_.size();
}

bool Playback::showsFrame() const { return on_ && frameShown_ && recordingCurrent(); }

const QImage& Playback::shownImage() const {
  return showsFrame() ? frameRaster_->image() : area_.raster().image();
}

// Needs a finished recording. With 5 steps, step 5 at rest makes no frame, and shownImage() gives
// the area instead.
void Playback::render() {
  frameShown_ = false;
  if (!on_ || !recordingValid_ || kind_ == constructions::kTriangleKind) return;
  const int n = stepCount();
  if (n == 0 || (step_ >= n && !playing_)) return;  // the area itself is the last step
  // The frame's own area, made the first time one is shown: a start with
  // the mode off never pays for it.
  if (!frameRaster_) {
    frameRaster_ = std::make_unique<graph::RasterCanvas>(area_.width(), area_.height());
    frameCanvas_ = std::make_unique<graph::Canvas>(*frameRaster_);
  }
  recording_.replaySteps(*frameCanvas_, step_, n, playing_ ? progress_ : 0.0);
  frameShown_ = true;
}

void Playback::setHighlights(bool on) {
  if (on == highlight_) return;
  highlight_ = on;
  emit changed();
}

int Playback::highlightedStep() const {
  if (!highlight_ || !lessonHasSteps() || !recordingCurrent() ||
      kind_ == constructions::kTriangleKind)
    return 0;
  // While playing, the step under way once its first calls are drawn;
  // until then the step just finished keeps its highlight.
  if (playing_ && progress_ > 0 && step_ < stepCount()) return step_ + 1;
  return step_;
}

void Playback::paintHighlight(QPainter& painter, bool white) const {
  const int step = highlightedStep();
  if (step < 1) return;
  const int n = stepCount();
  // Built when first painted and kept until the recording or the number of steps changes.
  if (!stepHighlights_ || stepHighlights_->steps() != n)
    stepHighlights_ = std::make_unique<StepHighlights>(recording_, n);
  // The step under way highlights only the calls the frame has drawn so far; a finished one is
  // highlighted whole, with its caption.
  if (playing_ && step == step_ + 1) {
    const int done = step_;
    const double fraction = progress_;
    stepHighlights_->paint(painter, step, white, [this, done, n, fraction](std::size_t call) {
      return recording_.shownInFrame(call, done, n, fraction);
    });
  } else {
    stepHighlights_->paint(painter, step, white, {}, stepCaption(step));
  }
}

void Playback::showStep(int k) {
  if (!lessonHasSteps()) return;
  // Pausing first stops the timer, which would otherwise carry on from the step chosen here.
  if (playing_) pause();
  step_ = std::clamp(k, 0, stepCount());
  progress_ = 0;
  render();
  emit changed();
}

void Playback::first() { showStep(0); }
void Playback::previous() { showStep(step_ - 1); }
void Playback::next() { showStep(step_ + 1); }
void Playback::last() { showStep(stepCount()); }

void Playback::play() {
  if (!lessonHasSteps() || playing_) return;
  // From the end, playing starts again from the cleared area.
  if (step_ >= stepCount()) step_ = 0;
  playing_ = true;
  progress_ = 0;
  timer_->start();
  render();
  emit changed();
}

void Playback::pause() {
  if (!playing_) return;
  playing_ = false;
  timer_->stop();
  // The step under way is dropped: the picture shown is always a whole step
  // and the one its caption names.
  progress_ = 0;
  render();
  emit changed();
}

void Playback::togglePlay() {
  if (playing_)
    pause();
  else
    play();
}

void Playback::setSpeed(double speed) {
  // Clamping lets a NaN through, and the progress would then never reach the next step.
  if (!std::isfinite(speed)) return;
  speed_ = std::clamp(speed, kMinSpeed, kMaxSpeed);
  emit changed();
}

void Playback::faster() {
  // The small margin keeps a speed that differs from a table entry only by rounding from selecting
  // that same entry again.
  const auto* it = std::upper_bound(kSpeeds.begin(), kSpeeds.end(), speed_ + 1e-9);
  if (it != kSpeeds.end()) setSpeed(*it);
}

void Playback::slower() {
  // Finds the entry at or above the present speed; the one before it is the next slower, and at
  // the first entry nothing changes.
  const auto* it = std::lower_bound(kSpeeds.begin(), kSpeeds.end(), speed_ - 1e-9);
  if (it != kSpeeds.begin()) setSpeed(*std::prev(it));
}

void Playback::advance(int milliseconds) {
  if (!playing_) return;
  progress_ += milliseconds * speed_ / kStepMilliseconds;
  // The remainder carries over: 0.9 plus 0.3 finishes a step and leaves 0.2 of the next. At high
  // speed one tick may finish several steps.
  while (progress_ >= 1.0) {
    progress_ -= 1.0;
    ++step_;
    if (step_ >= stepCount()) {
      step_ = stepCount();
      // Cleared before render(), which then leaves the finished area showing instead of a frame.
      playing_ = false;
      progress_ = 0;
      timer_->stop();
      break;
    }
  }
  render();
  emit changed();
}

}  // namespace lesson
