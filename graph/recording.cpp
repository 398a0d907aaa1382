#include "graph/recording.h"

#include <algorithm>

namespace graph {

Recording::Recording()
    : styleRaster_(std::make_unique<RasterCanvas>(1, 1)),
      style_(std::make_unique<Canvas>(*styleRaster_)) {}

Recording::~Recording() {
  if (CurrentRecording() == this) SetRecording(nullptr);
}

void Recording::begin(const Canvas& canvas, const QImage& start) {
  layer_ = SaveLayerState();
  style_->copyStateFrom(canvas);
  startImage_ = start;
  calls_.clear();
  texts_.clear();
  marks_.clear();
}

const QString& Recording::text(const RecordedCall& call) const {
  static const QString none;
  if (call.text < 0 || static_cast<std::size_t>(call.text) >= texts_.size()) return none;
  return texts_[static_cast<std::size_t>(call.text)];
}

std::size_t Recording::stepStart(int step, int steps) const {
  if (step <= 1) return 0;
  // The first mark opens step 1, which starts at the first call anyway.
  const auto mark = static_cast<std::size_t>(step - 1);
  if (step > steps || mark >= marks_.size()) return calls_.size();
  return std::min(marks_[mark], calls_.size());
}

std::size_t Recording::stepEnd(int step, int steps) const {
  if (step <= 0) return 0;
  if (step >= steps) return calls_.size();
  return stepStart(step + 1, steps);
}

void RecordCall(Op op, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                const QString* text) {
  Recording* recording = CurrentRecording();
  if (recording == nullptr) return;
  RecordedCall call{op, {a, b, c, d}, -1};
  if (text != nullptr) {
    call.text = static_cast<std::int32_t>(recording->texts_.size());
    recording->texts_.push_back(*text);
  }
  recording->calls_.push_back(call);
}

namespace {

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

void Recording::replay(Canvas& target, std::size_t count) const {
  const LayerState saved = SaveLayerState();
  SuspendObservers(true);
  if (!startImage_.isNull() && startImage_.size() == target.raster().image().size())
    target.raster().image() = startImage_;
  target.copyStateFrom(*style_);
  LayerState start = layer_;
  start.canvas = &target;
  RestoreLayerState(start);
  const std::size_t end = std::min(count, calls_.size());
  for (std::size_t i = 0; i < end; ++i) replayCall(*this, calls_[i], target);
  RestoreLayerState(saved);
  SuspendObservers(false);
}

}  // namespace graph
