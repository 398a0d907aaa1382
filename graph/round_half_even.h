#pragma once
// Real → integer rounding as the floating-point unit does it: to the nearest
// integer, halves to the even neighbour (150.5 → 150, 151.5 → 152,
// −0.5 → 0), as std::nearbyint would.

#if defined(__x86_64__) || (defined(_M_X64) && !defined(_M_ARM64EC))
#include <emmintrin.h>
#else
#include <cmath>
#endif

namespace graph {

// For a value whose rounding lies in the 64-bit range; the caller checks.
[[nodiscard]] inline long long roundHalfEven(double value) {
#if defined(__x86_64__) || (defined(_M_X64) && !defined(_M_ARM64EC))
  // One instruction.
  return _mm_cvtsd_si64(_mm_set_sd(value));
#else
  return static_cast<long long>(std::nearbyint(value));
#endif
}

}  // namespace graph
