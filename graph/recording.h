#pragma once
// A recording of one redraw: the drawing layer's calls made from outside the
// layer (the calls the trace reports), with their arguments, the layer and
// canvas state at the redraw's start, the picture it started from, and where
// each teaching step begins. Replaying a prefix of it on another canvas gives
// the picture as it stood after that many calls: the last step's picture is
// the redraw's own.

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"

namespace graph {

// The layer routines a recording keeps, one per traced routine.
enum class Op : std::uint8_t {
  GraphInit, DrawLine, DrawCircle, FillBar, ClearScreen, TextAt, PutPixel,
  SetDrawColor, SetFillColor, SetFillPattern, SetLineStyle, SetTextStyle, SetBrushStyle,
};

struct RecordedCall {
  Op op = Op::ClearScreen;
  std::int32_t args[4] = {0, 0, 0, 0};
  std::int32_t text = -1;  // index into Recording::texts, TextAt only
};

// A redraw may hold several drawings of the lesson (a handler that moves a
// track bar redraws through the change handler, then draws once more over
// it): each is a segment, from where it began with the layer and canvas
// state it began in, with its own step marks. Calls outside every segment
// (the clears between them) belong to step 0. A frame of step k replays every
// call in order, leaving out each segment's calls past its step k: the whole
// list replays the redraw exactly, and a frame shows each drawing up to the
// same step.
class Recording {
 public:
  Recording();
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Takes the state to start from: the layer's module state, the pen,
  // brush and font of `canvas` and the picture `start` (which may be taken
  // earlier than the state, e.g. right after a clear). Forgets any calls and
  // marks kept before, and opens the first segment.
  void begin(const Canvas& canvas, const QImage& start);
  // The same, from an area of `size` cleared to the one colour `ground`
  // (no copy of its pixels kept).
  void beginOnGround(const Canvas& canvas, QSize size, ColorRef ground);
  // Closes the open segment and opens another from here, in the state the
  // layer and `canvas` are in now.
  void beginSegment(const Canvas& canvas);
  // Closes the open segment: the calls that follow belong to step 0.
  void endSegment();

  // Every call kept, in order (a run of dots listed as its PutPixel calls).
  [[nodiscard]] const std::vector<RecordedCall>& calls() const {
    if (!runs_.empty()) listRuns();
    return calls_;
  }
  // How many calls: the size of calls(), without listing the runs.
  [[nodiscard]] std::size_t size() const { return calls_.size() + runCalls_; }
  [[nodiscard]] const QString& text(const RecordedCall& call) const;
  // The picture the drawing started from (made from the ground colour when
  // it started on one).
  [[nodiscard]] const QImage& startImage() const;
  // The ground colour it started on, when it started on one.
  [[nodiscard]] std::optional<ColorRef> startGround() const { return startGround_; }
  [[nodiscard]] QSize startSize() const { return startSize_; }
  // Where each step mark of the last segment fell: the number of calls made
  // before it.
  [[nodiscard]] const std::vector<std::size_t>& marks() const;

  // In the last segment, for a lesson of `steps` steps: the first call of
  // `step` (1 to `steps`) and one past its last. Step 1 starts at the
  // segment's first call; a step whose mark never came (the construction
  // stopped early) starts at the segment's end; marks past the last step add
  // to the last step. Step 0 has no calls of a segment.
  [[nodiscard]] std::size_t stepStart(int step, int steps) const;
  [[nodiscard]] std::size_t stepEnd(int step, int steps) const;

  // How many calls step `step` adds to the picture of step − 1, over every
  // segment (step 0: the calls outside them). The steps 0..`steps` add up
  // to every call.
  [[nodiscard]] std::size_t stepCalls(int step, int steps) const;

  // Draws on `target` the picture after the first `count` calls (all of
  // them when `count` is larger), from the recorded start. The layer's
  // state and tracing are as before when it returns; nothing is traced or
  // recorded meanwhile.
  void replay(Canvas& target, std::size_t count) const;
  // Draws the frame of steps 0..`step` of `steps` and the part `fraction`
  // (0 to 1) of step + 1, in every segment.
  void replaySteps(Canvas& target, int step, int steps, double fraction = 0) const;

  // Told, during a whole replay, each call's index in calls() and the step
  // of a lesson of `steps` steps it belongs to (0: outside every segment),
  // right before the call is drawn.
  using CallListener = std::function<void(std::size_t call, int step)>;
  // Draws the whole drawing on `target`, telling `listener` each call.
  void replayTelling(Canvas& target, int steps, const CallListener& listener) const;
  // Whether call `call` is drawn in the frame replaySteps(…, step, steps,
  // fraction) draws.
  [[nodiscard]] bool shownInFrame(std::size_t call, int step, int steps, double fraction = 0) const;

 private:
  friend void MarkStep();

 public:
  // Keeps one call (the layer's own bookkeeping, inline: it runs for every
  // call of every redraw).
  void add(Op op, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    calls_.push_back(RecordedCall{op, {a, b, c, d}, -1});
  }
  void addWithText(Op op, std::int32_t a, std::int32_t b, const QString& text);
  // Keeps a PutPixel call for each point in turn.
  void addPixels(std::span<const Point> points, std::int32_t colour) {
    for (const Point p : points)
      calls_.push_back(RecordedCall{Op::PutPixel, {p.x, p.y, colour, 0}, -1});
  }
  // Keeps a PutPixel call for each dot of `run` in turn, as the run itself:
  // its calls are listed only when the calls are read or replayed.
  void addPixelRun(const PixelRun& run, std::int32_t colour) {
    if (run.size() == 0) return;
    runs_.push_back(PendingRun{calls_.size(), run, colour});
    runCalls_ += run.size();
  }

 private:
  // A run of dots not yet listed, and where its calls go in calls_.
  struct PendingRun {
    std::size_t at = 0;
    PixelRun run;
    std::int32_t colour = 0;
  };
  // Lists the pending runs' calls in their places.
  void listRuns() const;

  // The pen, brush, font and position of a canvas, held on a canvas of its own.
  struct CanvasStyle {
    CanvasStyle();
    std::unique_ptr<RasterCanvas> raster;
    std::unique_ptr<Canvas> canvas;
  };
  struct Segment {
    std::size_t first = 0;
    std::size_t end = 0;  // one past its last call, once closed
    bool open = true;
    LayerState layer;
    std::size_t style = 0;  // its canvas style, in segmentStyles_
    std::vector<std::size_t> marks;
  };

  [[nodiscard]] std::size_t segmentEnd(const Segment& segment) const;
  [[nodiscard]] std::size_t stepStartIn(const Segment& segment, int step, int steps) const;
  [[nodiscard]] std::size_t stepEndIn(const Segment& segment, int step, int steps) const;
  // Replays the calls, leaving out those of each segment at or past the
  // limit `limitIn` gives for it, and those outside past `outsideLimit`.
  // `before(i, segment)` is told each call replayed (segment nullptr
  // outside every segment).
  template <class Limit, class Before>
  void replayWithin(Canvas& target, std::size_t outsideLimit, Limit limitIn, Before before) const;
  // The last call of each segment the frame of steps 0..step (and the part
  // `fraction` of the next) draws, one past it.
  [[nodiscard]] std::size_t frameLimitIn(const Segment& segment, int step, int steps,
                                         double fraction) const;

  LayerState layer_;
  std::unique_ptr<CanvasStyle> style_;
  mutable QImage startImage_;
  std::optional<ColorRef> startGround_;
  QSize startSize_;
  mutable std::vector<RecordedCall> calls_;
  // Runs of dots kept whole, in order, and how many calls they stand for.
  mutable std::vector<PendingRun> runs_;
  mutable std::size_t runCalls_ = 0;
  std::vector<QString> texts_;
  std::vector<Segment> segments_;
  // The segments' canvas styles, kept from one recording to the next (a
  // redraw begins one or two segments: no allocation each time).
  std::vector<std::unique_ptr<CanvasStyle>> segmentStyles_;
};
// Keeps every call from outside the layer, and every step mark, in
// `recording` from now on; nullptr stops. Costs one branch per call when off
// (the same branch as the trace's).
void SetRecording(Recording* recording);
[[nodiscard]] Recording* CurrentRecording();

// Tells `observer` the routine of every call from outside the layer, as the
// trace lists them but without formatting their arguments (for a watcher
// that only needs to know what was called); an empty function stops.
void SetCallObserver(CallObserver observer);

}  // namespace graph
