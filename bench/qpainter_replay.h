#pragma once
// The plain Qt way to draw a construction: the drawing layer's calls of one
// redraw, recorded once from its trace, replayed with a QPainter (no
// antialiasing) straight onto a QImage. Same primitives, same coordinates,
// same colours; the construction's own arithmetic is not repeated.

#include <QImage>
#include <QString>
#include <string_view>
#include <vector>

namespace bench {

struct LayerCall {
  enum class Kind {
    SetDrawColor,
    SetFillColor,
    SetFillPattern,
    SetLineStyle,
    SetTextStyle,
    SetBrushStyle,
    DrawLine,
    DrawCircle,
    FillBar,
    ClearScreen,
    TextAt,
    PutPixel,
  };
  Kind kind = Kind::ClearScreen;
  int a[4] = {0, 0, 0, 0};
  QString text;
};

// Parses one trace line; false for a call the replay does not draw
// (GraphInit and the like).
bool parseTraceLine(std::string_view line, LayerCall& call);

class QPainterReplay {
 public:
  explicit QPainterReplay(std::vector<LayerCall> calls);
  // One redraw of the recorded calls onto `target` (640 × 480, RGB32).
  void draw(QImage& target) const;
  [[nodiscard]] std::size_t size() const { return calls_.size(); }

 private:
  std::vector<LayerCall> calls_;
};

}  // namespace bench
