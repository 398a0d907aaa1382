#pragma once
// The palette drawing layer: free routines that draw on one bound canvas in
// colour numbers 0-15 with a current drawing colour, fill pattern, line style
// and text style. All they work on is one value, the current Layer: its
// drawing state and who listens to its calls. The program draws on one
// layer; a replay binds a layer of its own for its length.
//
// Every call made from outside the layer can be reported, one text line per
// call, to a trace sink: the routine's name and its arguments as decimal
// integers separated by single spaces, a text as a JSON string. Calls the
// layer makes to itself are not reported.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "graph/canvas.h"

namespace graph {

struct PaletteType {
  std::uint8_t count = 0;
  std::array<ColorRef, 16> colors{};
};

class Recording;
enum class Op : std::uint8_t;

// The layer's whole drawing state, canvas binding included, as one value:
// saved and put back by assigning it.
struct LayerState {
  Canvas* canvas = nullptr;
  bool keepCanvas = false;
  std::array<QString, 6> fontNames;
  std::uint8_t fontCharset = 1;
  std::uint16_t fillPattern = 0;
  std::int32_t fillColor = 0;
  PaletteType palette;
  std::uint16_t maxScreenX = 640;
  std::uint16_t maxScreenY = 480;
  std::uint8_t pixelColorMode = 0;
  std::uint8_t drawColor = 0;
  // The construction point of the conics: the last point of a conic that a
  // focal construction computed, kept from one drawing to the next.
  int conicPointX = 0;
  int conicPointY = 0;
};

// Trace sink: receives one line (without newline) per traced call; an empty
// function turns tracing off. Costs one branch per call when off.
using TraceSink = std::function<void(std::string_view)>;
// Told the routine of every call from outside the layer (graph/recording.h).
using CallObserver = std::function<void(Op)>;

// The layer: its drawing state, and who listens to the calls made to it
// from outside (a trace, a watcher, a recording).
struct Layer {
  Layer();
  LayerState state;
  TraceSink traceSink;
  CallObserver callObserver;
  Recording* recording = nullptr;
  // Whether a call from outside must be traced or recorded: the one branch
  // a call costs when nothing listens.
  bool observed = false;
  // Calls of the layer's routines under way; those it makes itself are
  // neither traced nor recorded.
  int callDepth = 0;
};

namespace detail {
// The layer the routines work on: the program's, or one bound in its place
// for a while; unset until the first routine runs (programLayer() then sets
// it). A single pixel reaches it, so the way there is one load.
inline Layer*& currentSlot() {
  static Layer* current = nullptr;
  return current;
}
// The program's own layer, made and set current on first use.
Layer& programLayer();
}  // namespace detail

// The layer the routines work on.
[[nodiscard]] inline Layer& CurrentLayer() {
  if (Layer* current = detail::currentSlot()) [[likely]]
    return *current;
  return detail::programLayer();
}

// Binds `layer` in the program's layer's place for a scope (a replay draws
// with a layer of its own and leaves the program's untouched).
class LayerBinding {
 public:
  explicit LayerBinding(Layer& layer) : previous_(&CurrentLayer()) {
    detail::currentSlot() = &layer;
  }
  ~LayerBinding() { detail::currentSlot() = previous_; }
  LayerBinding(const LayerBinding&) = delete;
  LayerBinding& operator=(const LayerBinding&) = delete;

 private:
  Layer* previous_;
};

// The current layer's parts under the names the lessons' rules give them.
[[nodiscard]] inline Canvas*& GraphCanvas() { return CurrentLayer().state.canvas; }
[[nodiscard]] inline bool& KeepCanvas() { return CurrentLayer().state.keepCanvas; }
[[nodiscard]] inline std::array<QString, 6>& FontNames() { return CurrentLayer().state.fontNames; }
[[nodiscard]] inline std::uint8_t& FontCharset() { return CurrentLayer().state.fontCharset; }
[[nodiscard]] inline std::uint16_t& FillPattern() { return CurrentLayer().state.fillPattern; }
[[nodiscard]] inline std::int32_t& FillColor() { return CurrentLayer().state.fillColor; }
[[nodiscard]] inline PaletteType& Palette() { return CurrentLayer().state.palette; }
[[nodiscard]] inline std::uint16_t& MaxScreenX() { return CurrentLayer().state.maxScreenX; }
[[nodiscard]] inline std::uint16_t& MaxScreenY() { return CurrentLayer().state.maxScreenY; }
[[nodiscard]] inline std::uint8_t& PixelColorMode() { return CurrentLayer().state.pixelColorMode; }

// The fill patterns that dot the bar with the drawing colour (every fifth,
// every second pixel) instead of filling it with the fill colour.
inline constexpr std::uint16_t kSparseDotsPattern = 10;
inline constexpr std::uint16_t kDenseDotsPattern = 11;
[[nodiscard]] inline bool FillsWithDots(std::uint16_t pattern) {
  return pattern == kSparseDotsPattern || pattern == kDenseDotsPattern;
}

void GraphInit(Canvas* canvas);
void DrawLine(int x1, int y1, int x2, int y2);
void DrawCircle(int x, int y, std::uint16_t r);
void FillBar(int x1, int y1, int x2, int y2);
void ClearScreen();
[[nodiscard]] std::uint8_t CurrentColor();
void TextAt(int x, int y, const QString& text);
inline void PutPixel(int x, int y, std::int32_t colour);
// The same as PutPixel for each point in turn.
inline void PutPixels(std::span<const Point> points, std::int32_t colour);
// The same as PutPixel for each column of `run` in turn, at its row.
inline void PutPixelRun(const PixelRun& run, std::int32_t colour);
void DefaultPalette(PaletteType& palette);
[[nodiscard]] ColorRef PaletteColor(std::uint8_t colour);
void SetDrawColor(std::uint8_t colour);
void SetFillColor(std::uint8_t colour);
void SetFillPattern(int pattern, std::int32_t colour);
void SetLineStyle(std::uint16_t style, std::uint16_t mode, std::uint16_t width);
void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t size);
void SetBrushStyle(std::uint8_t style);

void SetTraceSink(TraceSink sink);

// Marks the start of a construction's next teaching step (the data, a
// locus, the intersections…). Not a drawing call: it draws nothing and is
// never traced; only a recording of the redraw keeps it (graph/recording.h).
void MarkStep();

// Puts the current layer's state back as it is when the program starts (no
// canvas, drawing colour 0); its listeners stay. For tests.
void ResetGraphState();

[[nodiscard]] LayerState SaveLayerState();
void RestoreLayerState(const LayerState& state);

namespace detail {
// The calls through `layer`, the current one, that someone listens to.
void PutPixelObserved(Layer& layer, int x, int y, std::int32_t colour);
void PutPixelsObserved(Layer& layer, std::span<const Point> points, std::int32_t colour);
void PutPixelRunObserved(Layer& layer, const PixelRun& run, std::int32_t colour);
// Colour numbers past the palette (the conic lessons count colours up to 30)
// cycle through the bright half of the palette, never black.
[[nodiscard]] inline ColorRef colourOfNumber(const LayerState& state, std::uint32_t n) {
  return n < 16 ? state.palette.colors[n] : state.palette.colors[9 + (n - 16) % 7];
}
[[nodiscard]] inline ColorRef pixelColour(const LayerState& state, std::int32_t colour) {
  return state.pixelColorMode <= 10 ? colourOfNumber(state, static_cast<std::uint8_t>(colour))
                                    : static_cast<ColorRef>(colour);
}
}  // namespace detail

// Single pixels come by the ten thousand (a bisector is a dot per column):
// when nothing listens they go straight to the canvas.
inline void PutPixel(int x, int y, std::int32_t colour) {
  Layer& layer = CurrentLayer();
  if (layer.observed) {
    detail::PutPixelObserved(layer, x, y, colour);
    return;
  }
  if (layer.state.canvas == nullptr) return;
  layer.state.canvas->setPixel(x, y, detail::pixelColour(layer.state, colour));
}

inline void PutPixels(std::span<const Point> points, std::int32_t colour) {
  Layer& layer = CurrentLayer();
  if (layer.observed) {
    detail::PutPixelsObserved(layer, points, colour);
    return;
  }
  if (layer.state.canvas == nullptr) return;
  layer.state.canvas->setPixels(points, detail::pixelColour(layer.state, colour));
}

inline void PutPixelRun(const PixelRun& run, std::int32_t colour) {
  Layer& layer = CurrentLayer();
  if (layer.observed) {
    detail::PutPixelRunObserved(layer, run, colour);
    return;
  }
  if (layer.state.canvas == nullptr) return;
  layer.state.canvas->setPixelRun(run, detail::pixelColour(layer.state, colour));
}

}  // namespace graph
