/*
 * Draws in palette colours on the current layer's canvas and reports the calls to a trace, a call
 * observer and a recording. A routine opens a Call first; the layer's depth counter lets only the
 * outermost one report, so ClearScreen() is told once and its inner FillBar() is not. The routine
 * then changes the layer's state, its canvas or both. With no canvas the calls are still reported
 * and the colour and pattern numbers still kept, but nothing is drawn. Groups of pixels have a
 * shorter path that records them together when no trace is wanted.
 */
#include "graph/graph.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "graph/recording.h"

namespace graph {

Layer::Layer() { DefaultPalette(state.palette); }

// The layer is made on first use and becomes the current one only when the slot is empty, so a
// layer chosen earlier stays current.
Layer& detail::programLayer() {
  static Layer layer;
  if (currentSlot() == nullptr) currentSlot() = &layer;
  return layer;
}

namespace {

// Call tests this one flag instead of three listeners. It must be refreshed after a change to any
// of them, or a new listener would hear nothing.
void updateObserved(Layer& layer) {
  layer.observed = static_cast<bool>(layer.traceSink) || static_cast<bool>(layer.callObserver) ||
                   layer.recording != nullptr;
}

void appendArg(std::string& line, long long v) {
  line += ' ';
  line += std::to_string(v);
}

// Escapes quotes, backslashes and control characters, so that a text with line breaks still takes
// one line of the trace.
void appendArg(std::string& line, const QString& text) {
  line += " \"";
  for (const char c : text.toStdString()) {
    switch (c) {
      case '"': line += "\\\""; break;
      case '\\': line += "\\\\"; break;
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      case '\t': line += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char* hex = "0123456789abcdef";
          line += "\\u00";
          line += hex[(c >> 4) & 0xF];
          line += hex[c & 0xF];
        } else {
          line += c;
        }
    }
  }
  line += '"';
}

// Marks one call of a layer routine: reports it when it comes from outside
// the layer, and keeps the calls it makes itself out of the trace and the
// recording.
class Call {
 public:
  template <typename... Args>
  explicit Call(Op op, const char* name, const Args&... args)
      : Call(CurrentLayer(), op, name, args...) {}
  // On `layer`, the current one, already at hand (a single pixel's call).
  template <typename... Args>
  explicit Call(Layer& layer, Op op, const char* name, const Args&... args) : layer_(layer) {
    // The depth is raised even when nobody listens, so the destructor can lower it without a test.
    // It is already 1 while the listeners run, so a layer routine called by a listener on this
    // layer is not reported in turn.
    if (layer_.callDepth++ == 0 && layer_.observed) report(layer_, op, name, args...);
  }
  ~Call() { --layer_.callDepth; }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

 private:
  template <typename... Args>
  static void report(Layer& layer, Op op, const char* name, const Args&... args) {
    if (layer.traceSink) {
      std::string line = name;
      (appendArg(line, args), ...);
      layer.traceSink(line);
    }
    if (layer.callObserver) layer.callObserver(op);
    if (Recording* recording = layer.recording; recording != nullptr) {
      // Room for four numbers, filled in argument order without a bounds test, so a reported
      // routine may pass no more than four. Those not given stay 0. A call with a text keeps just
      // the first two beside it.
      std::int32_t ints[4] = {0, 0, 0, 0};
      int n = 0;
      // Points at the caller's own string, which outlives this report, so no copy is made here.
      const QString* text = nullptr;
      [[maybe_unused]] auto keep = [&](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
          text = &v;
        else
          ints[n++] = static_cast<std::int32_t>(v);
      };
      (keep(args), ...);
      if (text != nullptr)
        recording->addWithText(op, ints[0], ints[1], *text);
      else
        recording->add(op, ints[0], ints[1], ints[2], ints[3]);
    }
  }

  // Kept by reference so that the destructor lowers the counter it raised, even if another layer
  // has become current meanwhile.
  Layer& layer_;
};

using detail::colourOfNumber;

// Several numbers share a hatch, and one without a case, such as 1 or a negative number, gives a
// solid brush.
BrushStyle brushStyleOfPattern(int pattern) {
  switch (pattern) {
    case 0: return BrushStyle::Clear;
    case 2: return BrushStyle::Horizontal;
    case 3:
    case 4: return BrushStyle::BDiagonal;
    case 5:
    case 6: return BrushStyle::FDiagonal;
    case 7: return BrushStyle::Cross;
    case 8: return BrushStyle::DiagCross;
    case 9: return BrushStyle::Vertical;
    default: return BrushStyle::Solid;
  }
}

// The dot patterns plot every `step`-th point of [left, right] × [top, bottom]
// taken as unsigned 16-bit numbers; only points on the canvas can show, so the
// loops stop at its edges.
void plotDots(std::uint16_t left, std::uint16_t top, std::uint16_t right, std::uint16_t bottom,
              int step) {
  // A coordinate that wrapped can end up past its opposite edge, and then nothing is plotted: a
  // left of −3 arrives as 65533.
  if (right < left || bottom < top || GraphCanvas() == nullptr) return;
  const int lastX = std::min<int>(right, GraphCanvas()->width() - 1);
  const int lastY = std::min<int>(bottom, GraphCanvas()->height() - 1);
  // Rounds up to a multiple of the step: with step 5, a left of 7 starts at 10 and a left of 10
  // stays. The dots thus lie on a grid fixed to the canvas, and neighbouring bars continue one
  // pattern.
  const int firstX = (left + step - 1) / step * step;
  const int firstY = (top + step - 1) / step * step;
  for (int x = firstX; x <= lastX; x += step) {
    for (int y = firstY; y <= lastY; y += step) PutPixel(x, y, FillColor());
  }
}

}  // namespace

void SetTraceSink(TraceSink sink) {
  Layer& layer = CurrentLayer();
  layer.traceSink = std::move(sink);
  updateObserved(layer);
}

void SetCallObserver(CallObserver observer) {
  Layer& layer = CurrentLayer();
  layer.callObserver = std::move(observer);
  updateObserved(layer);
}

// Keeps the pointer alone, so the recording must live until another one or nullptr is set here.
void SetRecording(Recording* r) {
  Layer& layer = CurrentLayer();
  layer.recording = r;
  updateObserved(layer);
}

Recording* CurrentRecording() { return CurrentLayer().recording; }

// Notes the recording's present size as a step boundary in the newest segment. Without a
// recording, or when that segment is closed, the call does nothing.
void MarkStep() {
  Recording* recording = CurrentLayer().recording;
  if (recording == nullptr || recording->segments_.empty()) return;
  Recording::Segment& segment = recording->segments_.back();
  if (segment.open) segment.marks.push_back(recording->size());
}

// A fresh Layer supplies the state because its constructor fills in the default palette. The
// listeners and the call depth lie outside the state and are kept.
void ResetGraphState() { CurrentLayer().state = Layer().state; }

// The copy holds the canvas pointer but not the canvas's own pen, brush and font, so restoring it
// does not undo changes to those.
LayerState SaveLayerState() { return CurrentLayer().state; }

void RestoreLayerState(const LayerState& state) { CurrentLayer().state = state; }

void GraphInit(Canvas* canvas) {
  Call call(Op::GraphInit, "GraphInit");
  // The position in this list is the font number SetTextStyle() takes: the call below with 1 picks
  // Arial.
  FontNames() = {QStringLiteral("Default"), QStringLiteral("Arial"), QStringLiteral("MS Serif"),
               QStringLiteral("MS Sans Serif"), QStringLiteral("MS LineDraw"), QString()};
  // While KeepCanvas() is set, the canvas passed in is ignored and the present one is cleared
  // instead.
  if (!KeepCanvas()) GraphCanvas() = canvas;
  // Must come before ClearScreen(), which fills with the pattern and colour set here: solid, in
  // colour 0.
  SetFillPattern(1, 0);
  SetTextStyle(1, 0, 8);
  ClearScreen();
}

void DrawLine(int x1, int y1, int x2, int y2) {
  Call call(Op::DrawLine, "DrawLine", x1, y1, x2, y2);
  Canvas* const canvas = GraphCanvas();
  if (canvas == nullptr) return;
  canvas->moveTo(x1, y1);
  canvas->lineTo(x2, y2);
}

void DrawCircle(int x, int y, std::uint16_t r) {
  Call call(Op::DrawCircle, "DrawCircle", x, y, r);
  Canvas* const canvas = GraphCanvas();
  if (canvas == nullptr) return;
  // Leaves the circle's inside untouched. The brush stays clear and white after the call, until
  // another routine sets it.
  canvas->setBrushStyle(BrushStyle::Clear);
  // Worked out in 64 bits and clamped, since a centre near the end of the int range would
  // overflow. A centre of 100 with radius 2 gives the edges 98 and 102.
  const long long lx = x, ly = y, lr = r;
  auto clampInt = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
  };
  canvas->ellipse(clampInt(lx - lr), clampInt(ly - lr), clampInt(lx + lr), clampInt(ly + lr));
}

void FillBar(int x1, int y1, int x2, int y2) {
  Call call(Op::FillBar, "FillBar", x1, y1, x2, y2);
  Canvas* const canvas = GraphCanvas();
  if (canvas == nullptr) return;
  // The bar includes both corners; the fill below leaves out the right column
  // and the bottom row, so the far edges move out by one.
  const int left = x1;
  const int top = y1;
  // At INT32_MAX adding one would overflow, so the edge stays there.
  const int right = x2 == INT32_MAX ? x2 : x2 + 1;
  const int bottom = y2 == INT32_MAX ? y2 : y2 + 1;
  // The dot patterns plot single pixels and leave those between them as they were; the other
  // patterns go through the canvas's brush.
  if (FillPattern() == kSparseDotsPattern) {
    plotDots(static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(top),
             static_cast<std::uint16_t>(right), static_cast<std::uint16_t>(bottom), 5);
  } else if (FillPattern() == kDenseDotsPattern) {
    plotDots(static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(top),
             static_cast<std::uint16_t>(right), static_cast<std::uint16_t>(bottom), 2);
  } else {
    // The colour number is cut to its low 8 bits, so 257 means colour 1. Setting the colour also
    // turns a brush left clear by DrawCircle() solid again, while a hatch stays a hatch.
    canvas->setBrushColor(PaletteColor(static_cast<std::uint8_t>(FillColor())));
    canvas->fillRect(Rect{left, top, right, bottom});
  }
}

// Uses whatever fill pattern and colour are set, so a caller that wants a plain screen calls
// SetFillPattern() first, as GraphInit() does.
void ClearScreen() {
  Call call(Op::ClearScreen, "ClearScreen");
  FillBar(0, 0, MaxScreenX(), MaxScreenY());
}

std::uint8_t CurrentColor() { return CurrentLayer().state.drawColor; }

void TextAt(int x, int y, const QString& text) {
  Call call(Op::TextAt, "TextAt", x, y, text);
  Canvas* const canvas = GraphCanvas();
  if (canvas == nullptr) return;
  // Text takes the pen's colour, so SetDrawColor() before this call decides it.
  canvas->setFontColor(canvas->penColor());
  canvas->textOut(x, y, text);
}

namespace {

// Whether `count` single pixels called from outside the layer go to the
// recording in one go: recorded and not traced (a window's every redraw).
// Tells the call watcher of each of them.
bool recordedInOneGo(const Layer& layer, std::size_t count) {
  // Inside another layer routine nothing may be recorded, and a trace needs a line for each pixel,
  // so both cases go pixel by pixel.
  if (layer.callDepth != 0 || layer.recording == nullptr || layer.traceSink) return false;
  // The observer has been told by the time this returns true, so the caller must not then fall
  // back to single pixel calls, or it would count them twice.
  if (layer.callObserver)
    for (std::size_t i = 0; i < count; ++i) layer.callObserver(Op::PutPixel);
  return true;
}

}  // namespace

void detail::PutPixelsObserved(Layer& layer, std::span<const Point> points,
                               std::int32_t colour) {
  // The calls are kept in one go, then the pixels go to the canvas as when
  // nothing listens. Each pixel is drawn as its own PutPixel would draw it,
  // and the recording holds the same calls.
  if (recordedInOneGo(layer, points.size())) {
    layer.recording->addPixels(points, colour);
    if (layer.state.canvas != nullptr)
      layer.state.canvas->setPixels(points, pixelColour(layer.state, colour));
    return;
  }
  // Each pixel opens its own Call here, which decides whether it is reported.
  for (const Point p : points) PutPixelObserved(layer, p.x, p.y, colour);
}

void detail::PutPixelRunObserved(Layer& layer, const PixelRun& run, std::int32_t colour) {
  // The recording keeps the run whole (it lists the run's PutPixel calls
  // when read), and the canvas works out only the dots that can show.
  if (recordedInOneGo(layer, run.size())) {
    layer.recording->addPixelRun(run, colour);
    if (layer.state.canvas != nullptr)
      layer.state.canvas->setPixelRun(run, pixelColour(layer.state, colour));
    return;
  }
  for (int x = run.first; x <= run.last; ++x) PutPixelObserved(layer, x, run.row(x), colour);
}

void detail::PutPixelObserved(Layer& layer, int x, int y, std::int32_t colour) {
  Call call(layer, Op::PutPixel, "PutPixel", x, y, colour);
  // Draws with the state of the layer it was given, without looking up the current one again.
  const LayerState& state = layer.state;
  if (state.canvas != nullptr) state.canvas->setPixel(x, y, pixelColour(state, colour));
}

void DefaultPalette(PaletteType& palette) {
  palette.count = 16;
  palette.colors = {0x00000000, 0x00A80000, 0x0000A800, 0x00A8A800, 0x000000A8, 0x00A800A8,
                    0x000054FC, 0x00A8A8A8, 0x00545454, 0x00FC5454, 0x0054FC54, 0x00FCFC54,
                    0x005454FC, 0x00FC54FC, 0x0054FCFC, 0x00FCFCFC};
}

ColorRef PaletteColor(std::uint8_t colour) { return colourOfNumber(CurrentLayer().state, colour); }

void SetDrawColor(std::uint8_t colour) {
  Call call(Op::SetDrawColor, "SetDrawColor", colour);
  Canvas* const canvas = GraphCanvas();
  // Kept even without a canvas, so CurrentColor() can give it back to code that changes the colour
  // for a while and then restores it.
  CurrentLayer().state.drawColor = colour;
  // The pen gets the colour the palette holds now; a later palette change does not reach it until
  // the colour is set again.
  if (canvas != nullptr) canvas->setPenColor(PaletteColor(colour));
}

void SetFillColor(std::uint8_t colour) {
  Call call(Op::SetFillColor, "SetFillColor", colour);
  Canvas* const canvas = GraphCanvas();
  // Changes the canvas's brush but not FillColor(), so the next brush-filled FillBar() replaces
  // this colour with its own.
  if (canvas != nullptr) canvas->setBrushColor(PaletteColor(colour));
}

void SetFillPattern(int pattern, std::int32_t colour) {
  Call call(Op::SetFillPattern, "SetFillPattern", pattern, colour);
  Canvas* const canvas = GraphCanvas();
  // Only the style reaches the canvas here; the colour waits in FillColor() until FillBar() uses
  // it.
  if (canvas != nullptr) canvas->setBrushStyle(brushStyleOfPattern(pattern));
  FillPattern() = static_cast<std::uint16_t>(pattern);
  FillColor() = colour;
}

void SetLineStyle(std::uint16_t style, std::uint16_t mode, std::uint16_t width) {
  Call call(Op::SetLineStyle, "SetLineStyle", style, mode, width);
  Canvas* const canvas = GraphCanvas();
  if (canvas == nullptr) return;
  // The number is bounded before the cast, so a style of 9 is taken as 6. The mode below is
  // bounded likewise, 20 becoming 15, and its 0 means plain copying.
  canvas->setPenStyle(static_cast<PenStyle>(std::min<std::uint16_t>(style, 6)));
  canvas->setPenMode(mode == 0 ? PenMode::Copy
                                    : static_cast<PenMode>(std::min<std::uint16_t>(mode, 15)));
  canvas->setPenWidth(width);
}

void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t size) {
  Call call(Op::SetTextStyle, "SetTextStyle", font, direction, size);
  Canvas* const canvas = GraphCanvas();
  if (canvas == nullptr) return;
  canvas->setFontCharset(FontCharset());
  // Numbers past the table keep the face, as the empty last entry does.
  if (font < FontNames().size()) canvas->setFontName(FontNames()[font]);
  // A size of 0 stands for the default of 8 points.
  canvas->setFontSize(size != 0 ? size : 8);
}

// The numbers are the canvas's own brush styles, not those of SetFillPattern(). The stored fill
// pattern is unchanged, so FillBar() still chooses between dots and brush by the last
// SetFillPattern().
void SetBrushStyle(std::uint8_t style) {
  Call call(Op::SetBrushStyle, "SetBrushStyle", style);
  Canvas* const canvas = GraphCanvas();
  if (canvas != nullptr)
    canvas->setBrushStyle(static_cast<BrushStyle>(std::min<std::uint8_t>(style, 7)));
}

}  // namespace graph
