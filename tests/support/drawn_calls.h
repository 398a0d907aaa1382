#pragma once
// The drawing calls of a trace, each prefixed with the drawing colour it is
// made in ("c12 DrawLine …"): what a figure draws, in what colour, in order.

#include <string>
#include <vector>

namespace testing_support {

struct DrawnOptions {
  // Prefix lines and circles with "dashdot" while the white dash-dot pen is set.
  bool markDashDot = false;
  // Keep the single pixels (the bisectors' dots).
  bool withPixels = true;
};

inline std::vector<std::string> DrawnCalls(const std::vector<std::string>& trace,
                                           DrawnOptions options = {}) {
  auto startsWith = [](const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
  };
  std::vector<std::string> drawn;
  std::string colour = "c0";
  bool dashdot = false;
  for (const std::string& line : trace) {
    if (startsWith(line, "SetDrawColor ")) {
      colour = "c" + line.substr(13);
    } else if (startsWith(line, "SetLineStyle ")) {
      dashdot = options.markDashDot && line == "SetLineStyle 3 1 1";
    } else if (startsWith(line, "DrawLine ") || startsWith(line, "DrawCircle ") ||
               startsWith(line, "TextAt ") ||
               (options.withPixels && startsWith(line, "PutPixel "))) {
      drawn.push_back((dashdot && line[0] == 'D' ? std::string("dashdot") : colour) + " " + line);
    }
  }
  return drawn;
}

}  // namespace testing_support
