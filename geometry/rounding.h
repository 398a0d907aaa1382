#pragma once
// Real → pixel conversion. Rounds to the nearest integer, halves to the even
// neighbour (150.5 → 150, 151.5 → 152, −0.5 → 0). A value with no integer
// meaning (NaN, an infinity, or outside the int range) is a floating-point
// fault of the construction: it raises FloatingPointError, which ends the
// running handler, instead of the undefined behaviour of a bare cast.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "graph/round_half_even.h"

namespace geometry {

class FloatingPointError : public std::range_error {
 public:
  using std::range_error::range_error;
};

// Halves go to the even neighbour, so the representable range reaches half
// a unit past each end (NaN and the infinities fail the comparisons).
[[nodiscard]] inline bool fitsInt(double value) {
  return value >= -2147483648.5 && value <= 2147483647.5;
}

// The faults, kept out of line so that the rounding itself stays small: an
// infinity overflows, NaN and finite values past the int range are invalid.
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowRoundingFault(double value) {
  if (std::isinf(value)) throw FloatingPointError("Floating point overflow");
  throw FloatingPointError("Invalid floating point operation");
}

[[nodiscard]] inline int RoundToInt(double value) {
  if (!fitsInt(value)) ThrowRoundingFault(value);
  const long long rounded = graph::roundHalfEven(value);
  if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
    ThrowRoundingFault(value);
  return static_cast<int>(rounded);
}

// number · numerator / denominator with a 64-bit product, rounded to the
// nearest integer, halves away from zero (262.5 → 263, −262.5 → −263).
// Nothing when the denominator is 0 or the result does not fit an int.
[[nodiscard]] inline std::optional<int> MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return std::nullopt;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  std::int64_t quotient = product / denominator;
  const std::int64_t remainder = product % denominator;
  // |remainder| < |denominator| ≤ 2^31, so doubling it cannot overflow.
  const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
  const std::int64_t magnitude =
      denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
  if (twice >= magnitude) quotient += (product < 0) == (denominator < 0) ? 1 : -1;
  if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(quotient);
}

}  // namespace geometry
