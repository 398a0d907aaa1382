/*
 * Parses text lines that name drawing calls and replays the parsed calls onto a QImage with
 * QPainter. parseTraceLine turns one line into a LayerCall, with its kind, integers and text, and
 * QPainterReplay holds a list of these, which draw() runs in order. Order matters because style
 * calls only change state that later shapes read: the pen, fill pattern, font and composition
 * mode. That state is local to draw(), so each replay starts from the same defaults, over whatever
 * the image already holds.
 */
#include "bench/qpainter_replay.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <charconv>
#include <string>

#include "graph/graph.h"
#include "graph/raster_canvas.h"

namespace bench {

namespace {

// Skips blanks, reads one decimal number and moves rest just past it, so repeated calls walk
// through the arguments. Fails when no number stands there or it does not fit an int; value is
// then left as it was.
bool nextInt(std::string_view& rest, int& value) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc{}) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  return true;
}

// The trace's JSON-style string: the escapes the layer writes.
bool nextText(std::string_view& rest, QString& text) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty() || rest.front() != '"') return false;
  rest.remove_prefix(1);
  std::string bytes;
  while (!rest.empty() && rest.front() != '"') {
    char c = rest.front();
    rest.remove_prefix(1);
    if (c == '\\' && !rest.empty()) {
      const char e = rest.front();
      rest.remove_prefix(1);
      switch (e) {
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        case 't':
          c = '\t';
          break;
        case 'u':
          if (rest.size() < 4) return false;
          c = static_cast<char>(std::stoi(std::string(rest.substr(0, 4)), nullptr, 16));
          rest.remove_prefix(4);
          break;
        default:
          c = e;
          break;
      }
    }
    bytes += c;
  }
  // The closing quote stays in rest, which does no harm as the text is the last argument read.
  text = QString::fromStdString(bytes);
  return true;
}

// Only the low eight bits of number pick the palette entry, and QColor::fromRgb makes the colour
// opaque.
QColor paletteColour(int number) {
  const unsigned rgb = graph::colorRefToRgb(graph::PaletteColor(static_cast<std::uint8_t>(number)));
  return QColor::fromRgb(rgb);
}

// Patterns 10 and 11 don't come here: fillBar draws them as dots. Pattern 1, the starting one,
// gets its solid brush from the default case.
Qt::BrushStyle brushOfPattern(int pattern) {
  switch (pattern) {
    case 0:
      return Qt::NoBrush;
    case 2:
      return Qt::HorPattern;
    case 3:
    case 4:
      return Qt::BDiagPattern;
    case 5:
    case 6:
      return Qt::FDiagPattern;
    case 7:
      return Qt::CrossPattern;
    case 8:
      return Qt::DiagCrossPattern;
    case 9:
      return Qt::VerPattern;
    default:
      return Qt::SolidPattern;
  }
}

Qt::PenStyle penOfStyle(int style) {
  switch (style) {
    case 0:
      return Qt::SolidLine;
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

}  // namespace

// The name must match in full up to the first space; then as many integers are read as its table
// row says, so "DrawLine 10 20 30 40" fills a[0] to a[3]. An unknown name leaves call untouched,
// but a bad argument leaves it partly filled, so use call only after true.
bool parseTraceLine(std::string_view line, LayerCall& call) {
  struct Name {
    std::string_view name;
    LayerCall::Kind kind;
    int ints;
    bool text;
  };
  static constexpr std::array<Name, 12> names{{
      {"SetDrawColor", LayerCall::Kind::SetDrawColor, 1, false},
      {"SetFillColor", LayerCall::Kind::SetFillColor, 1, false},
      {"SetFillPattern", LayerCall::Kind::SetFillPattern, 2, false},
      {"SetLineStyle", LayerCall::Kind::SetLineStyle, 3, false},
      {"SetTextStyle", LayerCall::Kind::SetTextStyle, 3, false},
      {"SetBrushStyle", LayerCall::Kind::SetBrushStyle, 1, false},
      {"DrawLine", LayerCall::Kind::DrawLine, 4, false},
      {"DrawCircle", LayerCall::Kind::DrawCircle, 3, false},
      {"FillBar", LayerCall::Kind::FillBar, 4, false},
      {"ClearScreen", LayerCall::Kind::ClearScreen, 0, false},
      {"TextAt", LayerCall::Kind::TextAt, 2, true},
      {"PutPixel", LayerCall::Kind::PutPixel, 3, false},
  }};
  const std::size_t space = line.find(' ');
  const std::string_view head = line.substr(0, space);
  std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space);
  for (const Name& n : names) {
    if (n.name != head) continue;
    call = LayerCall();
    call.kind = n.kind;
    for (int i = 0; i < n.ints; ++i)
      if (!nextInt(rest, call.a[i])) return false;
    if (n.text && !nextText(rest, call.text)) return false;
    return true;
  }
  return false;
}

QPainterReplay::QPainterReplay(std::vector<LayerCall> calls) : calls_(std::move(calls)) {}

void QPainterReplay::draw(QImage& target) const {
  static const std::array<QString, 5> faces{
      QStringLiteral("Default"), QStringLiteral("Arial"), QStringLiteral("MS Serif"),
      QStringLiteral("MS Sans Serif"), QStringLiteral("MS LineDraw")};
  QPainter painter(&target);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  QPen pen(Qt::black);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  int fillPattern = 1;
  QColor fillColour = paletteColour(0);
  int ascent = 0;
  QFont font(faces[1]);
  // The face number wraps round the table, so 7 picks entry 2. Size 0 counts as 8, and the
  // division truncates: 8 gives 10 pixels, 12 gives 16. The ascent is measured last, once the font
  // has its final size, because TextAt depends on it.
  auto setFont = [&](int face, int size) {
    font = QFont(faces[static_cast<std::size_t>(face) % faces.size()]);
    // Points at 96 dots per inch, as the canvas takes them.
    font.setPixelSize((size != 0 ? size : 8) * 4 / 3);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    ascent = QFontMetrics(font).ascent();
  };
  setFont(1, 8);
  auto fillBar = [&](int x1, int y1, int x2, int y2) {
    if (fillPattern == 10 || fillPattern == 11) {
      const int step = fillPattern == 10 ? 5 : 2;
      painter.setPen(QPen(fillColour, 1));
      // Dots sit on multiples of step counted from the image's origin, not from the bar's corner,
      // so neighbouring bars share one grid. With step 5, x1 = 7 starts at 10, and x1 = 10 stays
      // at 10.
      for (int x = (x1 + step - 1) / step * step; x <= std::min(x2 + 1, 639); x += step)
        for (int y = (y1 + step - 1) / step * step; y <= std::min(y2 + 1, 479); y += step)
          painter.drawPoint(x, y);
      painter.setPen(pen);
      return;
    }
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)),
                     QBrush(fillColour, brushOfPattern(fillPattern)));
  };
  QColor pixelColour;
  bool pixelPen = false;
  for (const LayerCall& c : calls_) {
    // A run of PutPixel calls leaves its own pen in the painter; the line pen must return before
    // any other call draws.
    if (pixelPen && c.kind != LayerCall::Kind::PutPixel) {
      painter.setPen(pen);
      pixelPen = false;
    }
    switch (c.kind) {
      case LayerCall::Kind::SetDrawColor:
        pen.setColor(paletteColour(c.a[0]));
        painter.setPen(pen);
        break;
      case LayerCall::Kind::SetFillColor:
        painter.setBrush(paletteColour(c.a[0]));
        break;
      case LayerCall::Kind::SetFillPattern:
        fillPattern = c.a[0];
        fillColour = paletteColour(c.a[1]);
        break;
      case LayerCall::Kind::SetLineStyle:
        pen.setStyle(penOfStyle(c.a[0]));
        pen.setWidth(std::max(1, c.a[2]));
        // Widths up to 1 stay one device pixel under any transform; wider pens scale with it.
        pen.setCosmetic(c.a[2] <= 1);
        painter.setPen(pen);
        // The mode belongs to the painter, not the pen, so it also governs fills, text and pixels
        // until the next SetLineStyle. Under XOR, drawing the same line twice restores what was
        // beneath.
        painter.setCompositionMode(c.a[1] == 0 ? QPainter::CompositionMode_SourceOver
                                               : QPainter::RasterOp_SourceXorDestination);
        break;
      case LayerCall::Kind::SetTextStyle:
        setFont(c.a[0], c.a[2]);
        break;
      case LayerCall::Kind::SetBrushStyle:
        painter.setBackgroundMode(c.a[0] == 1 ? Qt::TransparentMode : Qt::OpaqueMode);
        break;
      case LayerCall::Kind::DrawLine:
        painter.drawLine(c.a[0], c.a[1], c.a[2], c.a[3]);
        break;
      case LayerCall::Kind::DrawCircle: {
        const QBrush brush = painter.brush();
        // Circles are outlines only, so the brush is set aside while one is drawn.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(c.a[0], c.a[1]), c.a[2], c.a[2]);
        painter.setBrush(brush);
        break;
      }
      case LayerCall::Kind::FillBar:
        fillBar(c.a[0], c.a[1], c.a[2], c.a[3]);
        break;
      case LayerCall::Kind::ClearScreen:
        // Clearing uses the current fill pattern and colour, so the SetFillPattern before it
        // decides the result; pattern 0 paints nothing.
        fillBar(0, 0, 640, 480);
        break;
      case LayerCall::Kind::TextAt:
        // The call gives the top of the text while drawText wants the baseline, hence the added
        // ascent.
        painter.drawText(c.a[0], c.a[1] + ascent, c.text);
        break;
      case LayerCall::Kind::PutPixel: {
        // One point per call, the pen changed only when the colour does.
        const QColor colour = paletteColour(c.a[2]);
        // pixelColour is meaningful only while pixelPen is true; after another kind of call the
        // pen must be set again even for the same colour.
        if (!pixelPen || colour != pixelColour) {
          pixelColour = colour;
          pixelPen = true;
          painter.setPen(QPen(colour, 1));
        }
        painter.drawPoint(c.a[0], c.a[1]);
        break;
      }
    }
  }
}

}  // namespace bench
