#pragma once
// Pen modes and pixel stores of the raster canvas (private to graph/).
//
// A pen mode combines the pen (or brush) colour P with the pixel
// already there, D. The sixteen modes are written once, in rop(); the
// per-pixel store ropPixel() switches on a mode known only at run time, and
// withRop() turns the mode into a compile-time constant so that a span loop
// is compiled once per mode and the switch folds away inside it. Both are
// inline: storing a pixel costs no function call.
//
// Every pixel is stored as an opaque QRgb whatever the mode computes; colours
// arrive as 0x00BBGGRR values and become QRgb in pixelOf().

#include <QRgb>
#include <cstddef>
#include <utility>

#include "graph/raster_canvas.h"

namespace graph::raster {

inline constexpr QRgb kAlpha = 0xFF000000u;
inline constexpr QRgb kRgbMask = 0x00FFFFFFu;

// The stored pixel of a colour.
[[nodiscard]] inline QRgb pixelOf(ColorRef c) { return storedPixel(c); }

// The pen modes: the new pixel from P and D. Only its low 24 bits matter.
[[nodiscard]] constexpr QRgb rop(PenMode mode, QRgb p, QRgb d) {
  switch (mode) {
    case PenMode::Black:
      return 0;
    case PenMode::White:
      return kRgbMask;
    case PenMode::Nop:
      return d;
    case PenMode::Not:
      return ~d;
    case PenMode::Copy:
      return p;
    case PenMode::NotCopy:
      return ~p;
    case PenMode::MergePenNot:
      return p | ~d;
    case PenMode::MaskPenNot:
      return p & ~d;
    case PenMode::MergeNotPen:
      return ~p | d;
    case PenMode::MaskNotPen:
      return ~p & d;
    case PenMode::Merge:
      return p | d;
    case PenMode::NotMerge:
      return ~(p | d);
    case PenMode::Mask:
      return p & d;
    case PenMode::NotMask:
      return ~(p & d);
    case PenMode::Xor:
      return p ^ d;
    case PenMode::NotXor:
      return ~(p ^ d);
  }
  return p;
}

// Stores `src` into *px through the mode.
inline void ropPixel(PenMode mode, QRgb* px, QRgb src) {
  *px = kAlpha | (rop(mode, src, *px) & kRgbMask);
}

// The mode M as a function object: op(P, D) is rop(M, P, D) with the switch
// resolved at compile time.
template <PenMode M>
struct RopOf {
  constexpr QRgb operator()(QRgb p, QRgb d) const { return rop(M, p, d); }
};

inline constexpr std::size_t kPenModeCount = static_cast<std::size_t>(PenMode::NotXor) + 1;

// Runs body(RopOf<mode>{}), so that a span loop written once in `body` is
// compiled for each mode instead of switching on every pixel. The Nop mode
// changes no pixel, so its loop is not run at all.
template <class Body>
void withRop(PenMode mode, Body&& body) {
  [&]<std::size_t... Modes>(std::index_sequence<Modes...>) {
    const auto runIf = [&]<PenMode M>() {
      if (mode != M) return false;
      if constexpr (M != PenMode::Nop) body(RopOf<M>{});
      return true;
    };
    (runIf.template operator()<static_cast<PenMode>(Modes)>() || ...);
  }
  (std::make_index_sequence<kPenModeCount>{});
}

}  // namespace graph::raster
