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
#include <memory>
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

class Recording {
 public:
  Recording();
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Takes the state to start from: the layer's module state, the pen,
  // brush and font of `canvas` and the picture `start` (which may be taken
  // earlier than the state, e.g. right after a clear). Forgets any calls and
  // marks kept before.
  void begin(const Canvas& canvas, const QImage& start);

  [[nodiscard]] const std::vector<RecordedCall>& calls() const { return calls_; }
  [[nodiscard]] const QString& text(const RecordedCall& call) const;
  [[nodiscard]] const QImage& startImage() const { return startImage_; }
  // Where each step mark fell: the number of calls made before it.
  [[nodiscard]] const std::vector<std::size_t>& marks() const { return marks_; }

  // The first call of teaching step `step` (1 to `steps`) when a lesson has
  // `steps` steps: step 1 starts at the first call; a step whose mark never
  // came (the construction stopped early) starts at the end; marks past the
  // last step add to the last step.
  [[nodiscard]] std::size_t stepStart(int step, int steps) const;
  // One past the last call of `step`; step 0 (the picture started from) has
  // no calls.
  [[nodiscard]] std::size_t stepEnd(int step, int steps) const;

  // Draws on `target` the picture after the first `count` calls (all of
  // them when `count` is larger), from the recorded start. The layer's
  // state and tracing are as before when it returns; nothing is traced or
  // recorded meanwhile.
  void replay(Canvas& target, std::size_t count) const;

 private:
  friend void RecordCall(Op op, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                         const QString* text);
  friend void MarkStep();

  LayerState layer_;
  // A canvas of its own that only holds the pen, brush, font and position.
  std::unique_ptr<RasterCanvas> styleRaster_;
  std::unique_ptr<Canvas> style_;
  QImage startImage_;
  std::vector<RecordedCall> calls_;
  std::vector<QString> texts_;
  std::vector<std::size_t> marks_;
};

// Called by the layer for each call from outside it while a recording is
// on; `text` is TextAt's text, nullptr for the others.
void RecordCall(Op op, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                const QString* text);
// While suspended, nothing is traced, recorded or marked (a replay).
void SuspendObservers(bool suspended);

// Keeps every call from outside the layer, and every step mark, in
// `recording` from now on; nullptr stops. Costs one branch per call when off
// (the same branch as the trace's).
void SetRecording(Recording* recording);
[[nodiscard]] Recording* CurrentRecording();

}  // namespace graph
