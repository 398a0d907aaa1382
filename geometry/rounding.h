#pragma once
// Real → pixel conversion. Rounds to the nearest integer, halves to the even
// neighbour (150.5 → 150, 151.5 → 152, −0.5 → 0). A value with no integer
// meaning (NaN, an infinity, or outside the int range) is a floating-point
// fault of the construction: it raises FloatingPointError, which ends the
// running handler, instead of the undefined behaviour of a bare cast.

#include <cmath>
#include <limits>
#include <stdexcept>

namespace geometry {

class FloatingPointError : public std::range_error {
 public:
  using std::range_error::range_error;
};

[[nodiscard]] inline bool fitsInt(double value) {
  return std::isfinite(value) && value >= -2147483648.5 && value <= 2147483647.5;
}

[[nodiscard]] inline int RoundToInt(double value) {
  if (std::isnan(value)) throw FloatingPointError("Invalid floating point operation");
  if (!std::isfinite(value)) throw FloatingPointError("Floating point overflow");
  // Halves go to the even neighbour, so the representable range reaches half
  // a unit past each end.
  const double rounded = std::nearbyint(value);
  if (rounded < static_cast<double>(std::numeric_limits<int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<int>::max()))
    throw FloatingPointError("Invalid floating point operation");
  return static_cast<int>(rounded);
}

}  // namespace geometry
