/*
 * Keeps one redraw's calls as a flat list cut into segments, and plays all or part of it back
 * through the layer's own drawing routines. Segment bounds and step marks are absolute indices
 * into that list, counting dots still held as whole runs, so size() and calls() must agree. A
 * recording starts with begin() or beginOnGround(), which reset everything before opening the
 * first segment. Each kind of replay goes through replayWithin(), differing only in the limit it
 * gives per segment and in who is told of the calls.
 */
#include "graph/recording.h"

#include <algorithm>

namespace graph {

Recording::CanvasStyle::CanvasStyle()
    : raster(std::make_unique<RasterCanvas>(1, 1)), canvas(std::make_unique<Canvas>(*raster)) {}

Recording::Recording() : style_(std::make_unique<CanvasStyle>()) {}

Recording::~Recording() {
  // A recording still being fed is unhooked here, or the layer would go on adding calls to a
  // destroyed object.
  if (CurrentRecording() == this) SetRecording(nullptr);
}

void Recording::begin(const Canvas& canvas, const QImage& start) {
  layer_ = SaveLayerState();
  style_->canvas->copyStateFrom(canvas);
  startImage_ = start;
  startGround_.reset();
  startSize_ = start.size();
  calls_.clear();
  runs_.clear();
  runCalls_ = 0;
  texts_.clear();
  segments_.clear();
  // Comes last: it takes the segment's first index from size() and its style slot from
  // segments_.size(), so both must already be back to 0.
  beginSegment(canvas);
}

void Recording::beginOnGround(const Canvas& canvas, QSize size, ColorRef ground) {
  begin(canvas, QImage());
  // Set after begin(), which clears the ground and takes its size from the null image.
  startGround_ = ground & 0xFFFFFFu;
  startSize_ = size;
}

const QImage& Recording::startImage() const {
  // The image is made on the first request and then kept, so a recording whose picture is never
  // asked for doesn't pay for one.
  if (startImage_.isNull() && startGround_ && !startSize_.isEmpty()) {
    startImage_ = QImage(startSize_, QImage::Format_RGB32);
    startImage_.fill(colorRefToRgb(*startGround_) | 0xFF000000u);
  }
  return startImage_;
}

// Merges the runs into the call list. A run's `at` counts plain calls only, not dots of earlier
// runs: with 3 plain calls and a run of x = 5 to 7 at 1, the result is call 0, three dots, then
// calls 1 and 2. Runs sharing an `at` stay in order, as the copy between them is empty. Although
// const, it replaces the elements of calls_, so pointers into the list do not survive it.
void Recording::listRuns() const {
  std::vector<RecordedCall> listed;
  listed.reserve(size());
  std::size_t from = 0;
  for (const PendingRun& pending : runs_) {
    listed.insert(listed.end(), calls_.begin() + static_cast<std::ptrdiff_t>(from),
                  calls_.begin() + static_cast<std::ptrdiff_t>(pending.at));
    from = pending.at;
    const PixelRun& run = pending.run;
    for (int x = run.first; x <= run.last; ++x)
      listed.push_back(RecordedCall{Op::PutPixel, {x, run.row(x), pending.colour, 0}, -1});
  }
  listed.insert(listed.end(), calls_.begin() + static_cast<std::ptrdiff_t>(from), calls_.end());
  calls_ = std::move(listed);
  runs_.clear();
  runCalls_ = 0;
}

void Recording::addWithText(Op op, std::int32_t a, std::int32_t b, const QString& text) {
  calls_.push_back(RecordedCall{op, {a, b, 0, 0}, static_cast<std::int32_t>(texts_.size())});
  texts_.push_back(text);
}

void Recording::beginSegment(const Canvas& canvas) {
  endSegment();
  Segment segment;
  segment.first = size();
  segment.layer = SaveLayerState();
  // The slot equals the segment's position, so segmentStyles_ grows by at most one here and slots
  // left from an earlier recording are overwritten.
  segment.style = segments_.size();
  if (segmentStyles_.size() <= segment.style)
    segmentStyles_.push_back(std::make_unique<CanvasStyle>());
  segmentStyles_[segment.style]->canvas->copyStateFrom(canvas);
  segments_.push_back(std::move(segment));
}

void Recording::endSegment() {
  // Closing twice is harmless: the end fixed the first time stays, even if calls outside the
  // segment have followed.
  if (segments_.empty() || !segments_.back().open) return;
  segments_.back().open = false;
  segments_.back().end = size();
}

const QString& Recording::text(const RecordedCall& call) const {
  static const QString none;
  if (call.text < 0 || static_cast<std::size_t>(call.text) >= texts_.size()) return none;
  return texts_[static_cast<std::size_t>(call.text)];
}

const std::vector<std::size_t>& Recording::marks() const {
  static const std::vector<std::size_t> none;
  return segments_.empty() ? none : segments_.back().marks;
}

std::size_t Recording::segmentEnd(const Segment& segment) const {
  return segment.open ? size() : segment.end;
}

// With calls 10 to 39, marks {10, 18, 30} and 3 steps, step 2 starts at marks[1] = 18 and step 3
// at 30. Without the third mark, step 3 would start at 40, the end, and be empty.
std::size_t Recording::stepStartIn(const Segment& segment, int step, int steps) const {
  if (step <= 1) return segment.first;
  // The first mark opens step 1, which starts at the segment's first call.
  const auto mark = static_cast<std::size_t>(step - 1);
  const std::size_t end = segmentEnd(segment);
  if (step > steps || mark >= segment.marks.size()) return end;
  return std::clamp(segment.marks[mark], segment.first, end);
}

// A step ends exactly where the next one starts, so consecutive steps leave no gap or overlap.
std::size_t Recording::stepEndIn(const Segment& segment, int step, int steps) const {
  if (step <= 0) return segment.first;
  if (step >= steps) return segmentEnd(segment);
  return stepStartIn(segment, step + 1, steps);
}

std::size_t Recording::stepStart(int step, int steps) const {
  return segments_.empty() ? 0 : stepStartIn(segments_.back(), step, steps);
}

std::size_t Recording::stepEnd(int step, int steps) const {
  return segments_.empty() ? 0 : stepEndIn(segments_.back(), step, steps);
}

std::size_t Recording::stepCalls(int step, int steps) const {
  if (step < 0 || step > steps) return 0;
  std::size_t inSegments = 0;
  std::size_t calls = 0;
  for (const Segment& segment : segments_) {
    inSegments += segmentEnd(segment) - segment.first;
    // The subtraction is unsigned and relies on marks being in ascending order.
    if (step > 0) calls += stepEndIn(segment, step, steps) - stepStartIn(segment, step, steps);
  }
  return step == 0 ? size() - inSegments : calls;
}

namespace {

// Apart from GraphInit, the routines take no canvas and draw through the layer currently bound, so
// the caller must have bound one and pointed it at `target`. The casts narrow the stored 32-bit
// arguments back to each routine's own types. There is no default case: a new Op without a line
// here would be skipped in replay.
void replayCall(const Recording& recording, const RecordedCall& call, Canvas& target) {
  const auto* a = call.args;
  switch (call.op) {
    case Op::GraphInit: GraphInit(&target); break;
    case Op::DrawLine: DrawLine(a[0], a[1], a[2], a[3]); break;
    case Op::DrawCircle: DrawCircle(a[0], a[1], static_cast<std::uint16_t>(a[2])); break;
    case Op::FillBar: FillBar(a[0], a[1], a[2], a[3]); break;
    case Op::ClearScreen: ClearScreen(); break;
    case Op::TextAt: TextAt(a[0], a[1], recording.text(call)); break;
    case Op::PutPixel: PutPixel(a[0], a[1], a[2]); break;
    case Op::SetDrawColor: SetDrawColor(static_cast<std::uint8_t>(a[0])); break;
    case Op::SetFillColor: SetFillColor(static_cast<std::uint8_t>(a[0])); break;
    case Op::SetFillPattern: SetFillPattern(a[0], a[1]); break;
    case Op::SetLineStyle:
      SetLineStyle(static_cast<std::uint16_t>(a[0]), static_cast<std::uint16_t>(a[1]),
                   static_cast<std::uint16_t>(a[2]));
      break;
    case Op::SetTextStyle:
      SetTextStyle(static_cast<std::uint16_t>(a[0]), static_cast<std::uint16_t>(a[1]),
                   static_cast<std::uint16_t>(a[2]));
      break;
    case Op::SetBrushStyle: SetBrushStyle(static_cast<std::uint8_t>(a[0])); break;
  }
}

}  // namespace

template <class Limit, class Before>
void Recording::replayWithin(Canvas& target, std::size_t outsideLimit, Limit limitIn,
                             Before before) const {
  // Lists any pending runs first, so that `i` below matches the indices held by the segments.
  const std::vector<RecordedCall>& calls = this->calls();
  // The replay draws with a layer of its own, no one listening: the
  // program's layer, its trace and its recording are left as they are.
  Layer replayLayer;
  const LayerBinding binding(replayLayer);
  // A start is painted only when its size matches the target's; otherwise the replay draws over
  // whatever the target already holds.
  if (startGround_ && startSize_ == target.raster().image().size()) {
    QImage& image = target.raster().image();
    image.fill(colorRefToRgb(*startGround_) | 0xFF000000u);
  } else if (!startImage_.isNull() && startImage_.size() == target.raster().image().size()) {
    target.raster().image() = startImage_;
  }
  auto startFrom = [&target](const LayerState& layer, const CanvasStyle& style) {
    target.copyStateFrom(*style.canvas);
    LayerState state = layer;
    // The saved state carries a canvas pointer of its own; it is redirected before the restore so
    // that the replayed calls land on `target`.
    state.canvas = &target;
    RestoreLayerState(state);
  };
  startFrom(layer_, *style_);
  // A call outside every segment is told with no segment (typed, so a
  // listener that takes any pointer deduces it).
  const Segment* const outside = nullptr;
  std::size_t i = 0;
  for (const Segment& segment : segments_) {
    // `i` advances even over calls that are left out, since it must reach segment.first.
    for (; i < segment.first; ++i)
      if (i < outsideLimit) {
        before(i, outside);
        replayCall(*this, calls[i], target);
      }
    // Each drawing goes on in the state it began in, however far the one
    // before it was shown.
    startFrom(segment.layer, *segmentStyles_[segment.style]);
    const std::size_t end = segmentEnd(segment);
    // The limit is an absolute index and may lie before the segment: with a limit of 12, a segment
    // at 20 to 29 draws nothing, and one at 0 to 9 is cut to its own end.
    const std::size_t limit = std::min(limitIn(segment), end);
    for (; i < limit; ++i) {
      before(i, &segment);
      replayCall(*this, calls[i], target);
    }
    // Jumps over the calls left out, so the next stretch starts at the right index.
    i = end;
  }
  for (; i < calls.size() && i < outsideLimit; ++i) {
    before(i, outside);
    replayCall(*this, calls[i], target);
  }
}

namespace {
constexpr auto kNoListener = [](std::size_t, const void*) {};
}  // namespace

void Recording::replay(Canvas& target, std::size_t count) const {
  // The same count limits calls inside and outside segments, which makes the result a plain prefix
  // of the list.
  replayWithin(target, count, [count](const Segment&) { return count; }, kNoListener);
}

std::size_t Recording::frameLimitIn(const Segment& segment, int step, int steps,
                                    double fraction) const {
  fraction = std::clamp(fraction, 0.0, 1.0);
  const std::size_t done = stepEndIn(segment, step, steps);
  if (fraction <= 0 || step >= steps) return done;
  const std::size_t next = stepEndIn(segment, step + 1, steps);
  // Rounds down to whole calls: if step + 1 covers calls 18 to 29, a fraction of 0.5 gives 18 + 6
  // = 24, and 0.99 gives 29, still one call short.
  return done + static_cast<std::size_t>(fraction * static_cast<double>(next - done));
}

void Recording::replaySteps(Canvas& target, int step, int steps, double fraction) const {
  replayWithin(
      target, size(),
      [&](const Segment& segment) { return frameLimitIn(segment, step, steps, fraction); },
      kNoListener);
}

void Recording::replayTelling(Canvas& target, int steps, const CallListener& listener) const {
  // The step under way in the segment being replayed.
  const Segment* current = nullptr;
  int step = 0;
  replayWithin(
      target, size(), [this](const Segment& segment) { return segmentEnd(segment); },
      [&](std::size_t i, const Segment* segment) {
        // The step count starts over at each segment, and drops to 0 for calls between them.
        if (segment != current) {
          current = segment;
          step = segment == nullptr ? 0 : 1;
        }
        if (segment != nullptr)
          while (step < steps && i >= stepEndIn(*segment, step, steps)) ++step;
        listener(i, step);
      });
}

// Uses the same limit as replaySteps(), so the two agree on each call. Segments never overlap, so
// the first one holding the call decides.
bool Recording::shownInFrame(std::size_t call, int step, int steps, double fraction) const {
  for (const Segment& segment : segments_)
    if (call >= segment.first && call < segmentEnd(segment))
      return call < frameLimitIn(segment, step, steps, fraction);
  return true;  // outside every segment: drawn in every frame
}

}  // namespace graph
