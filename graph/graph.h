#pragma once
// The palette drawing layer: free routines over module state that draw on one
// bound canvas in colour numbers 0-15 with a current drawing colour, fill
// pattern, line style and text style.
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

#include "graph/canvas.h"

namespace graph {

struct PaletteType {
  std::uint8_t count = 0;
  std::array<ColorRef, 16> colors{};
};

// The layer's whole state, canvas binding included, as one value: saved and
// put back by assigning it (a replay draws elsewhere in between and leaves
// the layer as it found it).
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
};

// The state the layer's routines work on.
extern LayerState Layer;

// Its parts under the names the lessons' rules give them.
inline Canvas*& GraphCanvas = Layer.canvas;
inline bool& KeepCanvas = Layer.keepCanvas;
inline std::array<QString, 6>& FontNames = Layer.fontNames;
inline std::uint8_t& FontCharset = Layer.fontCharset;
inline std::uint16_t& FillPattern = Layer.fillPattern;
inline std::int32_t& FillColor = Layer.fillColor;
inline PaletteType& Palette = Layer.palette;
inline std::uint16_t& MaxScreenX = Layer.maxScreenX;
inline std::uint16_t& MaxScreenY = Layer.maxScreenY;
inline std::uint8_t& PixelColorMode = Layer.pixelColorMode;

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

// Trace sink: receives one line (without newline) per traced call; an empty
// function turns tracing off. Costs one branch per call when off.
using TraceSink = std::function<void(std::string_view)>;
void SetTraceSink(TraceSink sink);

// Marks the start of a construction's next teaching step (the data, a
// locus, the intersections…). Not a drawing call: it draws nothing and is
// never traced; only a recording of the redraw keeps it (graph/recording.h).
void MarkStep();

// Puts the module state back as it is when the program starts (no canvas,
// drawing colour 0). For tests.
void ResetGraphState();

[[nodiscard]] LayerState SaveLayerState();
void RestoreLayerState(const LayerState& state);

namespace detail {
// Whether a call from outside the layer must be traced or recorded.
extern bool observed;
void PutPixelObserved(int x, int y, std::int32_t colour);
void PutPixelsObserved(std::span<const Point> points, std::int32_t colour);
void PutPixelRunObserved(const PixelRun& run, std::int32_t colour);
// Colour numbers past the palette (the conic lessons count colours up to 30)
// cycle through the bright half of the palette, never black.
[[nodiscard]] inline ColorRef colourOfNumber(std::uint32_t n) {
  return n < 16 ? Palette.colors[n] : Palette.colors[9 + (n - 16) % 7];
}
[[nodiscard]] inline ColorRef pixelColour(std::int32_t colour) {
  return PixelColorMode <= 10 ? colourOfNumber(static_cast<std::uint8_t>(colour))
                              : static_cast<ColorRef>(colour);
}
}  // namespace detail

// Single pixels come by the ten thousand (a bisector is a dot per column):
// when nothing listens they go straight to the canvas.
inline void PutPixel(int x, int y, std::int32_t colour) {
  if (detail::observed) {
    detail::PutPixelObserved(x, y, colour);
    return;
  }
  if (GraphCanvas == nullptr) return;
  GraphCanvas->setPixel(x, y, detail::pixelColour(colour));
}

inline void PutPixels(std::span<const Point> points, std::int32_t colour) {
  if (detail::observed) {
    detail::PutPixelsObserved(points, colour);
    return;
  }
  if (GraphCanvas == nullptr) return;
  GraphCanvas->setPixels(points, detail::pixelColour(colour));
}

inline void PutPixelRun(const PixelRun& run, std::int32_t colour) {
  if (detail::observed) {
    detail::PutPixelRunObserved(run, colour);
    return;
  }
  if (GraphCanvas == nullptr) return;
  GraphCanvas->setPixelRun(run, detail::pixelColour(colour));
}

}  // namespace graph
