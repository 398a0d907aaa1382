// Text: the glyphs drawn by QPainter onto the canvas's image, over a cell
// filled with the background colour in opaque background mode.
//
// Shaping a string (finding its glyphs and their advances) costs far more
// than drawing the glyphs, and the program draws the same few strings in the
// same few fonts over and over (a list's rows, a title card, a figure's
// labels). So each (font, text, resolution) is measured and laid out once:
// its extent, its ascent and its glyph runs are kept, and a later draw only
// places the runs. The runs are the glyphs and positions QPainter::drawText
// finds for the same string, and they go down the same glyph-drawing path,
// so the pixels are the same; strings for which that does not hold (bidi
// text, tabs and controls, decorated fonts) are drawn by drawText itself.
//
// Drawing the glyphs is then most of the cost, and a repaint mostly draws a
// string where it drew it last time, over the same pixels (a list's rows
// over their background, a card's lines over its panel). Glyph drawing
// changes only the pixels under the glyphs' coverage (their ink) and, for
// each of those, depends only on that pixel, the glyph masks and the colour.
// So a draw keeps the ink's pixels from before and after it: a later draw of
// the string at the same place in the same colour over the same pixels
// copies the after-pixels in instead of drawing.
#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTextLayout>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "graph/raster_canvas.h"
#include "graph/raster_canvas_internal.h"

namespace graph {
namespace raster {
namespace {

// One draw of a string: its place, its colour, and the pixels under its ink
// before and after.
struct TextMemo {
  QPoint at;
  QRgb colour = 0;
  QImage before;
  QImage after;
};

// What a string in a font measures and how its glyphs lie.
struct LaidOutText {
  i64 width = 0;   // horizontal advance
  i64 height = 0;  // the font's height
  int ascent = 0;  // the font's ascent, rounded as QFontMetrics gives it
  // The glyph runs with the baseline at y = `runsBaseline`; empty when the
  // string is drawn with drawText.
  QList<QGlyphRun> runs;
  qreal runsBaseline = 0;
  bool drawnByRuns = false;
  // The pixels the glyphs can touch, relative to the cell's top-left
  // corner: found at the first draw; null until then, or when the string
  // is not remembered (its ink reaches too far out to be sure of it).
  bool inkKnown = false;
  std::optional<QRect> ink;
  // The last draws, oldest replaced first.
  std::vector<TextMemo> memos;
  std::size_t nextMemo = 0;
};

struct TextKey {
  QFont font;
  QString text;
  int dpiX = 0;
  int dpiY = 0;
  friend bool operator==(const TextKey&, const TextKey&) = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) noexcept {
  return qHashMulti(seed, key.font, key.text, key.dpiX, key.dpiY);
}

// True when the glyph runs of a one-line layout draw exactly what drawText
// draws: left-to-right text without bidi, tabs or controls, in a font without
// underline, overline or strike-out (drawText and the runs measure those
// lines differently).
bool runsMatchDrawText(const QFont& font, const QString& text) {
  if (font.underline() || font.overline() || font.strikeOut()) return false;
  if (QGuiApplication::layoutDirection() != Qt::LeftToRight) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    // Printable characters of the scripts before Hebrew, the first
    // right-to-left one; no soft hyphen, whose showing depends on the layout.
    return c.unicode() >= 0x20 && c.unicode() < 0x590 && c.unicode() != 0x7F &&
           !(c.unicode() >= 0x80 && c.unicode() < 0xA0) && c.unicode() != 0xAD;
  });
}

LaidOutText layOut(const QFont& font, const QString& text, const QPaintDevice* device) {
  LaidOutText laid;
  const QFontMetrics metrics(font, device);
  laid.width = metrics.horizontalAdvance(text);
  laid.height = metrics.height();
  laid.ascent = metrics.ascent();
  if (text.isEmpty() || !runsMatchDrawText(font, text)) return laid;
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    return laid;
  }
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  // One line holding the whole string, else drawText stays in charge.
  if (line.textLength() != text.size() || layout.lineCount() != 1) return laid;
  laid.runs = layout.glyphRuns();
  laid.runsBaseline = line.ascent();
  laid.drawnByRuns = true;
  return laid;
}

// The laid-out strings, by font, text and resolution. A program draws few
// distinct strings; should one draw many, the cache starts over rather than
// grow without end. Fonts added to or removed from the font database empty
// it, as they empty Qt's own font caches, and so does the application's
// end, before its fonts go.
class TextCache {
 public:
  LaidOutText& get(const QFont& font, const QString& text, const QPaintDevice* device) {
    watchApplication();
    TextKey key{font, text, device->logicalDpiX(), device->logicalDpiY()};
    if (const auto it = entries_.find(key); it != entries_.end()) return *it;
    if (entries_.size() >= kMaxEntries) clear();
    return *entries_.insert(std::move(key), layOut(font, text, device));
  }

  // Keeps `memo` with the string's draws, within a budget for all strings'
  // remembered pixels (past it they are all forgotten).
  void remember(LaidOutText& laid, TextMemo memo) {
    const qsizetype bytes = memo.before.sizeInBytes() + memo.after.sizeInBytes();
    if (memoBytes_ + bytes > kMaxMemoBytes) {
      for (LaidOutText& entry : entries_) {
        entry.memos.clear();
        entry.nextMemo = 0;
      }
      memoBytes_ = 0;
    }
    memoBytes_ += bytes;
    if (laid.memos.size() < kMemosPerText) {
      laid.memos.push_back(std::move(memo));
      return;
    }
    TextMemo& replaced = laid.memos[laid.nextMemo];
    memoBytes_ -= replaced.before.sizeInBytes() + replaced.after.sizeInBytes();
    replaced = std::move(memo);
    laid.nextMemo = (laid.nextMemo + 1) % kMemosPerText;
  }

 private:
  static constexpr qsizetype kMaxEntries = 1024;
  // Some places per string (a list shows a string in its row and in its
  // highlight, a figure may put one label at several points), and a few
  // megabytes in all.
  static constexpr std::size_t kMemosPerText = 16;
  static constexpr qsizetype kMaxMemoBytes = qsizetype{16} << 20;

  void clear() {
    entries_.clear();
    memoBytes_ = 0;
  }

  void watchApplication() {
    if (qGuiApp == nullptr || watched_ == qGuiApp) return;
    watched_ = qGuiApp;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [this] { clear(); });
    // The laid-out strings hold on to the application's font engines: they
    // go first when it closes.
    qAddPostRoutine(&TextCache::forgetAll);
  }
  static void forgetAll();

  QHash<TextKey, LaidOutText> entries_;
  qsizetype memoBytes_ = 0;
  const QGuiApplication* watched_ = nullptr;
};

// Fonts belong to the GUI thread; the cache is only ever used there.
TextCache& textCache() {
  static TextCache cache;
  return cache;
}

void TextCache::forgetAll() {
  TextCache& cache = textCache();
  cache.clear();
  cache.watched_ = nullptr;
}

LaidOutText& laidOut(const QFont& font, const QString& text, const QPaintDevice* device) {
  return textCache().get(font, text, device);
}

// The glyphs of `text` with the baseline's left end at `baseline`.
void drawGlyphs(QPainter& painter, const LaidOutText& laid, const QFont& font, QPoint baseline,
                const QString& text) {
  if (laid.drawnByRuns) {
    const QPointF origin(baseline.x(), baseline.y() - laid.runsBaseline);
    for (const QGlyphRun& run : laid.runs) painter.drawGlyphRun(origin, run);
  } else {
    painter.setFont(font);
    painter.drawText(baseline, text);
  }
}

// Finds the string's ink: the glyphs drawn in white on black (any coverage
// at all shows), in a frame as far out as glyphs are ever looked for around
// their cell. Ink that reaches the frame's edge might go further: such a
// string gets no ink and is not remembered.
void findInk(LaidOutText& laid, const QFont& font, const QString& text, const QImage& like) {
  laid.inkKnown = true;
  const i64 margin = laid.height + 8;
  const i64 w = laid.width + 2 * margin;
  const i64 h = laid.height + 2 * margin;
  if (w > 4096 || h > 4096) return;
  QImage scratch(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
  scratch.setDotsPerMeterX(like.dotsPerMeterX());
  scratch.setDotsPerMeterY(like.dotsPerMeterY());
  scratch.fill(Qt::black);
  {
    QPainter painter(&scratch);
    painter.setPen(Qt::white);
    drawGlyphs(painter, laid, font,
               QPoint(static_cast<int>(margin), static_cast<int>(margin + laid.ascent)), text);
  }
  QRect box;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    int first = -1;
    int last = -1;
    for (int x = 0; x < scratch.width(); ++x) {
      if ((row[x] & 0xFFFFFFu) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0) box |= QRect(first, y, last - first + 1, 1);
  }
  if (!box.isEmpty() && (box.left() == 0 || box.top() == 0 || box.right() == scratch.width() - 1 ||
                         box.bottom() == scratch.height() - 1))
    return;
  laid.ink = box.translated(-static_cast<int>(margin), -static_cast<int>(margin));
}

bool samePixels(const QImage& image, const QRect& area, const QImage& kept) {
  const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
  for (int y = 0; y < area.height(); ++y) {
    const uchar* row = image.constScanLine(area.top() + y) + area.left() * sizeof(QRgb);
    if (std::memcmp(row, kept.constScanLine(y), rowBytes) != 0) return false;
  }
  return true;
}

void putPixels(QImage& image, const QRect& area, const QImage& kept) {
  const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
  for (int y = 0; y < area.height(); ++y)
    std::memcpy(image.scanLine(area.top() + y) + area.left() * sizeof(QRgb), kept.constScanLine(y),
                rowBytes);
}

// Fills the text cell with the background colour and draws the glyphs, all
// within `clip` (image coordinates, already inside the image).
void drawText(QImage& image, const DeviceState& st, i64 x, i64 y, const QString& text,
              const QRect& clip) {
  if (clip.isEmpty()) return;
  LaidOutText& laid = laidOut(st.font, text, &image);
  const i64 cx = laid.width;
  const i64 cy = laid.height;
  Surface s(image);
  if (st.bkMode == BkMode::Opaque) {
    const i64 l = std::max<i64>(x, clip.left());
    const i64 r = std::min<i64>(x + cx, i64{clip.right()} + 1);
    const i64 t = std::max<i64>(y, clip.top());
    const i64 b = std::min<i64>(y + cy, i64{clip.bottom()} + 1);
    paintBox(s, l, t, r, b, solidBrush(pixelOf(st.bkColor)), PenMode::Copy);
  }
  if (text.isEmpty()) return;
  // Glyphs may overhang their cell a little; far outside, skip them.
  const i64 margin = cy + 8;
  if (x + cx + margin < clip.left() || x - margin > clip.right() || y + cy + margin < clip.top() ||
      y - margin > clip.bottom())
    return;
  const QRgb colour = pixelOf(st.textColor);
  const QPoint baseline(static_cast<int>(x), static_cast<int>(y + laid.ascent));
  auto draw = [&] {
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setPen(QColor::fromRgb(colour));
    drawGlyphs(painter, laid, st.font, baseline, text);
  };
  // Only the canvas's own kind of image, wholly holding the ink, is
  // remembered; the clip then cuts nothing off.
  if (image.format() != QImage::Format_RGB32 || image.devicePixelRatio() != 1.0) {
    draw();
    return;
  }
  if (!laid.inkKnown) findInk(laid, st.font, text, image);
  if (!laid.ink) {
    draw();
    return;
  }
  const QRect ink = laid.ink->translated(baseline.x(), static_cast<int>(y));
  if (ink.isEmpty()) return;  // blanks only
  if (!clip.contains(ink)) {
    draw();
    return;
  }
  const QPoint at(static_cast<int>(x), static_cast<int>(y));
  for (const TextMemo& memo : laid.memos) {
    if (memo.at == at && memo.colour == colour && samePixels(image, ink, memo.before)) {
      putPixels(image, ink, memo.after);
      return;
    }
  }
  TextMemo memo{at, colour, image.copy(ink), QImage()};
  draw();
  memo.after = image.copy(ink);
  textCache().remember(laid, std::move(memo));
}

}  // namespace
}  // namespace raster

using namespace raster;

QSize RasterCanvas::textExtent(const QString& text) const {
  const LaidOutText& laid = laidOut(state.font, text, &image_);
  return {static_cast<int>(laid.width), static_cast<int>(laid.height)};
}

QSize RasterCanvas::textOut(int x, int y, const QString& text) {
  drawText(image_, state, x, y, text, image_.rect());
  return textExtent(text);
}

void RasterCanvas::textRect(const Rect& clip, int x, int y, const QString& text) {
  const i64 l = std::max<i64>(std::min(clip.left, clip.right), 0);
  const i64 r = std::min<i64>(std::max(clip.left, clip.right), image_.width());
  const i64 t = std::max<i64>(std::min(clip.top, clip.bottom), 0);
  const i64 b = std::min<i64>(std::max(clip.top, clip.bottom), image_.height());
  if (l >= r || t >= b) return;
  drawText(image_, state, x, y, text,
           QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                 static_cast<int>(b - t)));
}

}  // namespace graph
