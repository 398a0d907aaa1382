/*
 * Draws on a RasterCanvas through its public calls and compares the pixels left behind with an
 * expected picture. That picture comes from recorded PNGs, from a slow but exact model worked out
 * here, from the same shape on a larger canvas, or from QPainter. Drawing calls read pen, brush,
 * modes and font from `c.state`, so a test sets the state first, then draws, then reads back
 * through `rgbAt`, `countRgb` or `compareRgb`. Tests that draw near or past an edge use
 * GuardedCanvas, whose image sits inside a larger buffer, and end by expecting `borderWrites()` to
 * be 0.
 */
#include "graph/raster_canvas.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace graph {
namespace {

// The size of the recorded PNGs: MatchesRecordedPixels replays on a canvas this big and requires
// the same of the picture it loads, so the two constants can't change without new recordings.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Colours as #RRGGBB are written 0xRRGGBB below; the canvas takes 0x00BBGGRR.
constexpr ColorRef kWhite = rgbToColorRef(0xFFFFFF);
// Through the conversion red is held as 0x0000FF and blue as 0xFF0000. A bare 0xRRGGBB literal put
// into the state would swap the two, while white, black and pure green would hide the mistake.
constexpr ColorRef kRed = rgbToColorRef(0xFF0000);
constexpr ColorRef kGreen = rgbToColorRef(0x00FF00);
constexpr ColorRef kBlue = rgbToColorRef(0x0000FF);

// The RGB of a pixel as 0xRRGGBB.
std::uint32_t rgbAt(const RasterCanvas& c, int x, int y) {
  // The mask drops the alpha byte, so 0xFF123456 reads as 0x123456 and can be compared with plain
  // six-digit literals. The coordinates must lie inside the image.
  return c.image().pixel(x, y) & 0xFFFFFFu;
}

// The stored 32-bit word, alpha byte included (QImage::pixel reports RGB32
// pixels as opaque whatever is stored).
std::uint32_t wordAt(const RasterCanvas& c, int x, int y) {
  // Reads the row as 32-bit words, which holds only for a 32-bit format such as RGB32.
  // `constScanLine` is used because the non-const call could detach a shared image. `x` isn't
  // checked.
  return reinterpret_cast<const QRgb*>(c.image().constScanLine(y))[x];
}

// Number of pixels whose RGB is `rgb`.
int countRgb(const QImage& image, std::uint32_t rgb) {
  // `rgb` must have a zero top byte, since the pixels are masked before the comparison; 0xFFFFFFFF
  // would match nothing.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == rgb ? 1 : 0;
  return n;
}

// A canvas whose image is a window into a larger buffer: anything written
// outside the image lands in a border that is checked afterwards.
class GuardedCanvas {
 public:
  // The buffer is larger than the image by the border on all four sides. For 640 × 480 it is 672 ×
  // 512, with 2688 bytes to a row.
  GuardedCanvas(int width, int height)
      : buffer_(width + 2 * kBorder, height + 2 * kBorder, QImage::Format_RGB32) {
    // Has to come before the window is cleared to black: this fill covers the whole buffer, the
    // next one only the part the canvas draws on.
    buffer_.fill(QColor::fromRgb(kBorderRgb));
    // The window starts 16 rows down and 16 pixels of 4 bytes in, at byte 16 · 2688 + 64 = 43072
    // for a 640-wide image. It keeps the buffer's row length, so a run that goes past the right
    // edge lands in the border of the same row. This QImage doesn't own the memory.
    QImage window(buffer_.bits() + kBorder * buffer_.bytesPerLine() + kBorder * 4, width, height,
                  buffer_.bytesPerLine(), QImage::Format_RGB32);
    // Tests take 0 as the colour of an untouched pixel, so the image starts black.
    window.fill(Qt::black);
    // Assignment shares the pixel data instead of copying it, and `window` dies with the
    // constructor, leaving the canvas as the sole holder. That matters: if another QImage shared
    // the data during a draw, Qt would detach, the canvas would draw into its own memory and the
    // border would prove nothing. Assigning a new image to the canvas would have the same effect.
    canvas.image() = window;
  }
  // A copy's canvas would hold an image that still points into the first object's buffer.
  GuardedCanvas(const GuardedCanvas&) = delete;
  GuardedCanvas& operator=(const GuardedCanvas&) = delete;

  // Border pixels that were written to.
  int borderWrites() const {
    // The image's place in buffer coordinates: its pixel (0, 0) is (16, 16) there.
    const QRect window(kBorder, kBorder, canvas.width(), canvas.height());
    int n = 0;
    // Finds a write by its changed RGB. It sees 16 pixels beyond each edge; a write that leaves
    // the border colour as it was is not counted.
    for (int y = 0; y < buffer_.height(); ++y)
      for (int x = 0; x < buffer_.width(); ++x)
        if (!window.contains(x, y) && (buffer_.pixel(x, y) & 0xFFFFFFu) != kBorderRgb) ++n;
    return n;
  }

 private:
  // How far past an edge a stray write can land and still be seen. The colour next to it differs
  // from the black, white, red, green and blue that the tests draw with, so such a write shows up
  // as a change.
  static constexpr int kBorder = 16;
  static constexpr std::uint32_t kBorderRgb = 0x5A3C1E;
  QImage buffer_;  // declared first: it outlives the canvas image that lives in it

 public:
  // Starts empty because the constructor body gives it the window as its image. It stands after
  // `buffer_` so that it is built later and destroyed earlier.
  RasterCanvas canvas{0, 0};
};

// Pixels that differ in RGB, with the first few described.
struct Difference {
  // The full number of differing pixels, while `first` describes at most eight of them to keep a
  // failure message readable.
  int count = 0;
  std::string first;
};

// Walks the size of `expected` and reads the same coordinates in `actual`, so both images must
// have the same size. The sizes aren't compared here; a caller that loads a picture checks it
// first.
Difference compareRgb(const QImage& expected, const QImage& actual) {
  Difference d;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const std::uint32_t want = expected.pixel(x, y) & 0xFFFFFFu;
      const std::uint32_t got = actual.pixel(x, y) & 0xFFFFFFu;
      if (want == got) continue;
      // The count goes up before it is compared with 8, so it carries on after the text has
      // stopped growing.
      if (++d.count <= 8) {
        // Colours are padded to six hex digits, so pure blue prints as #0000ff and not as #ff.
        d.first += QStringLiteral("  (%1, %2) expected #%3 got #%4\n")
                       .arg(x)
                       .arg(y)
                       .arg(want, 6, 16, QLatin1Char('0'))
                       .arg(got, 6, 16, QLatin1Char('0'))
                       .toStdString();
      }
    }
  }
  return d;
}

// ===========================================================================
// Recorded reference cases: every case replayed on a fresh canvas must match
// its PNG pixel for pixel.

const QString kReferenceDir =
    QString::fromStdString((testing_support::testDataDir() / "graph/gdi-reference").string()) + "/";

// Cases that record behaviour deliberately not reproduced, with the reason.
const std::map<std::string, std::string> kNotReproduced = {
    {"fillrect_inverted",
     "reversed FillRect rectangles are put in order; the recorded case fills them from the given "
     "left "
     "edge towards the right one"},
};

// The file is read on the first call and kept for the rest of the run. gtest asks for the case ids
// before it runs a test, so a file that can't be opened can't be reported here; it gives an empty
// array, which CasesAreLoaded then turns into a failure.
const QJsonArray& referenceCases() {
  static const QJsonArray cases = [] {
    QFile file(kReferenceDir + QStringLiteral("cases.json"));
    if (!file.open(QIODevice::ReadOnly)) return QJsonArray();
    // Malformed JSON, or a document without "cases", ends as an empty array too: each step of the
    // chain yields an empty value instead of failing.
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("cases"))
        .toArray();
  }();
  return cases;
}

// The ids serve three times: as the test parameter, as the test's name and as the base name of the
// PNG.
std::vector<std::string> referenceCaseIds() {
  std::vector<std::string> ids;
  for (const QJsonValue& c : referenceCases())
    ids.push_back(c.toObject().value(QStringLiteral("id")).toString().toStdString());
  return ids;
}

// Expects "#RRGGBB": `mid(1)` drops the "#" and the rest is read as hex, so "#FF8000" becomes
// 0xFF8000 and then the ColorRef 0x0080FF. Text that isn't a hex number gives 0, which is black.
ColorRef colourArg(const QJsonValue& v) {
  return rgbToColorRef(v.toString().mid(1).toUInt(nullptr, 16));
}

// The points come as a list of [x, y] pairs, and their order is kept because it is the order in
// which they are joined.
std::vector<Point> pointsArg(const QJsonValue& v) {
  std::vector<Point> points;
  for (const QJsonValue& p : v.toArray())
    points.push_back({p.toArray()[0].toInt(), p.toArray()[1].toInt()});
  return points;
}

// Replays one case's calls; returns an error for anything not understood.
std::string replay(RasterCanvas& c, const QJsonArray& ops) {
  // Names are translated through tables so that one that isn't listed can be reported instead of
  // drawn with some default. The null pen has no style of its own on the canvas and becomes Clear.
  static const std::map<QString, PenStyle> penStyles = {{"PS_SOLID", PenStyle::Solid},
                                                        {"PS_DASH", PenStyle::Dash},
                                                        {"PS_DOT", PenStyle::Dot},
                                                        {"PS_DASHDOT", PenStyle::DashDot},
                                                        {"PS_DASHDOTDOT", PenStyle::DashDotDot},
                                                        {"PS_NULL", PenStyle::Clear},
                                                        {"PS_INSIDEFRAME", PenStyle::InsideFrame}};
  // Hatches are brush styles here, not a separate setting, so choosing one replaces Solid or
  // Clear.
  static const std::map<QString, BrushStyle> hatches = {
      {"HS_HORIZONTAL", BrushStyle::Horizontal}, {"HS_VERTICAL", BrushStyle::Vertical},
      {"HS_FDIAGONAL", BrushStyle::FDiagonal},   {"HS_BDIAGONAL", BrushStyle::BDiagonal},
      {"HS_CROSS", BrushStyle::Cross},           {"HS_DIAGCROSS", BrushStyle::DiagCross}};
  // The sixteen raster operations of GDI, one for each way two bits can be combined.
  // EveryPenModeCombinesPenAndDestination checks what they compute.
  static const std::map<QString, PenMode> rops = {{"R2_BLACK", PenMode::Black},
                                                  {"R2_WHITE", PenMode::White},
                                                  {"R2_NOP", PenMode::Nop},
                                                  {"R2_NOT", PenMode::Not},
                                                  {"R2_COPYPEN", PenMode::Copy},
                                                  {"R2_NOTCOPYPEN", PenMode::NotCopy},
                                                  {"R2_MERGEPENNOT", PenMode::MergePenNot},
                                                  {"R2_MASKPENNOT", PenMode::MaskPenNot},
                                                  {"R2_MERGENOTPEN", PenMode::MergeNotPen},
                                                  {"R2_MASKNOTPEN", PenMode::MaskNotPen},
                                                  {"R2_MERGEPEN", PenMode::Merge},
                                                  {"R2_NOTMERGEPEN", PenMode::NotMerge},
                                                  {"R2_MASKPEN", PenMode::Mask},
                                                  {"R2_NOTMASKPEN", PenMode::NotMask},
                                                  {"R2_XORPEN", PenMode::Xor},
                                                  {"R2_NOTXORPEN", PenMode::NotXor}};

  // The calls only change this state or draw with it. What one call sets stays for those after it,
  // so they must run in the recorded order.
  DeviceState& st = c.state;
  // A call is an array with its name first and its arguments from index 1. The first one not
  // understood ends the replay with the canvas half drawn, so the caller has to look at the error
  // before the pixels.
  for (const QJsonValue& opValue : ops) {
    const QJsonArray op = opValue.toArray();
    const QString name = op[0].toString();
    // Both helpers take the index within the call, so 1 is its first argument. They hold `op` by
    // reference and must not outlive this turn of the loop.
    const auto i = [&op](int k) { return op[k].toInt(); };
    const auto word = [&op](int k) { return op[k].toString(); };
    if (name == "fill") {
      // Goes straight to the image, past brush and raster operation. The colour is turned back to
      // 0xRRGGBB because QColor reads red from the high byte, unlike a ColorRef.
      c.image().fill(QColor::fromRgb(colorRefToRgb(colourArg(op[1]))));
    } else if (name == "pen") {
      // Checked before the lookup below because `at` throws for a missing key, and an exception
      // would hide which name was unknown.
      if (!penStyles.contains(word(1))) return "pen style " + word(1).toStdString();
      st.penStyle = penStyles.at(word(1));
      st.penWidth = i(2);
      st.penColor = colourArg(op[3]);
    } else if (name == "stockpen") {
      if (word(1) == "NULL_PEN") {
        // Width and colour stay as they were; with no pen they aren't drawn with, and the other
        // pen calls set them anew.
        st.penStyle = PenStyle::Clear;
      } else if (word(1) == "BLACK_PEN" || word(1) == "WHITE_PEN") {
        // All three values are set, or a stock pen chosen after a wide one would keep its width.
        st.penStyle = PenStyle::Solid;
        st.penWidth = 1;
        // Black is 0 in either byte order, so it needs no conversion.
        st.penColor = word(1) == "BLACK_PEN" ? 0 : kWhite;
      } else {
        return "stock pen " + word(1).toStdString();
      }
    } else if (name == "brush") {
      // The style is set along with the colour so that a solid brush replaces an earlier hatch or
      // null brush.
      st.brushStyle = BrushStyle::Solid;
      st.brushColor = colourArg(op[1]);
    } else if (name == "hatchbrush") {
      if (!hatches.contains(word(1))) return "hatch " + word(1).toStdString();
      // Only the lines of the hatch take this colour. What lies between them depends on `bkMode`
      // and `bkColor`, which have calls of their own.
      st.brushStyle = hatches.at(word(1));
      st.brushColor = colourArg(op[2]);
    } else if (name == "stockbrush") {
      if (word(1) == "NULL_BRUSH" || word(1) == "HOLLOW_BRUSH") {
        // GDI gives its empty stock brush both names.
        st.brushStyle = BrushStyle::Clear;
      } else if (word(1) == "WHITE_BRUSH" || word(1) == "BLACK_BRUSH") {
        st.brushStyle = BrushStyle::Solid;
        st.brushColor = word(1) == "WHITE_BRUSH" ? kWhite : 0;
      } else {
        return "stock brush " + word(1).toStdString();
      }
    } else if (name == "bkmode") {
      // A choice of two: OPAQUE is tested for and any other word gives Transparent. The polygon
      // fill mode below is read the same way, with WINDING as the word tested for.
      st.bkMode = word(1) == "OPAQUE" ? BkMode::Opaque : BkMode::Transparent;
    } else if (name == "bkcolor") {
      st.bkColor = colourArg(op[1]);
    } else if (name == "textcolor") {
      st.textColor = colourArg(op[1]);
    } else if (name == "rop2") {
      if (!rops.contains(word(1))) return "rop2 " + word(1).toStdString();
      st.rop2 = rops.at(word(1));
    } else if (name == "polyfillmode") {
      st.polyFillMode = word(1) == "WINDING" ? PolyFillMode::Winding : PolyFillMode::Alternate;
    } else if (name == "brushorg") {
      // Moves the phase of hatches only. With an origin of (1, 0), hatch column 4 falls on canvas
      // columns 5, 13 and so on.
      st.brushOrigin = {i(1), i(2)};
    } else if (name == "moveto") {
      // The position is kept on the canvas, so it carries over to a later "lineto", even with
      // state calls in between.
      c.moveTo(i(1), i(2));
    } else if (name == "lineto") {
      c.lineTo(i(1), i(2));
    } else if (name == "polyline") {
      c.polyline(pointsArg(op[1]));
    } else if (name == "polygon") {
      c.polygon(pointsArg(op[1]));
    } else if (name == "ellipse") {
      c.ellipse(i(1), i(2), i(3), i(4));
    } else if (name == "rectangle") {
      c.rectangle(i(1), i(2), i(3), i(4));
    } else if (name == "fillrect") {
      // The arguments are left, top, right, bottom, with right and bottom left out of the fill:
      // {100, 100, 200, 150} covers 100 × 50 pixels.
      c.fillRect({i(1), i(2), i(3), i(4)});
    } else if (name == "setpixel") {
      c.setPixel(i(1), i(2), colourArg(op[3]));
    } else {
      return "op " + name.toStdString();
    }
  }
  // An empty string means that the calls were all understood; the test compares against exactly
  // that.
  return {};
}

// With no case file there are no parameters, and so no replayed case that could fail. This test
// makes that visible and names the directory looked in.
TEST(GdiReference, CasesAreLoaded) {
  EXPECT_FALSE(referenceCases().isEmpty()) << "no cases in " << kReferenceDir.toStdString();
}

// The parameter is the id of a case, not the case itself, so a failing test is named after its
// entry in the case file.
class GdiReference : public testing::TestWithParam<std::string> {};

TEST_P(GdiReference, MatchesRecordedPixels) {
  const std::string id = GetParam();
  // GTEST_SKIP leaves the test, so nothing is replayed or compared for a case in the table; its
  // reason appears as the skip message.
  if (const auto it = kNotReproduced.find(id); it != kNotReproduced.end())
    GTEST_SKIP() << it->second;
  // Searches the array again by id. The ids were taken from this same array, so there is a match;
  // if an id appeared twice, the last entry would be used.
  QJsonObject found;
  for (const QJsonValue& c : referenceCases())
    if (c.toObject().value(QStringLiteral("id")).toString().toStdString() == id)
      found = c.toObject();
  SCOPED_TRACE(found.value(QStringLiteral("note")).toString().toStdString());

  // A new canvas for each case, because a case relies on the starting state for whatever it
  // doesn't set. State left by another case would change its picture.
  RasterCanvas canvas(kWidth, kHeight);
  const std::string error = replay(canvas, found.value(QStringLiteral("ops")).toArray());
  ASSERT_EQ(error, "") << "unknown call in the case";

  // Brings the PNG, whatever format it was saved in, to the 32-bit format of the canvas.
  const QImage expected =
      QImage(kReferenceDir + QString::fromStdString(id) + QStringLiteral(".png"))
          .convertToFormat(QImage::Format_RGB32);
  // A missing or unreadable PNG loads as a null image of size 0 × 0 and stops here. Without this,
  // `compareRgb` would walk no pixels and the case would pass.
  ASSERT_EQ(expected.size(), QSize(kWidth, kHeight));
  const Difference d = compareRgb(expected, canvas.image());
  EXPECT_EQ(d.count, 0) << d.count << " pixels differ, first:\n" << d.first;
}

INSTANTIATE_TEST_SUITE_P(Cases, GdiReference, testing::ValuesIn(referenceCaseIds()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // wants them distinct, so the ids in the case file have to keep to
                           // that.
                           return info.param;
                         });

// ===========================================================================
// Lines.

// The pixels of the line (x0, y0)→(x1, y1) whose major coordinate lies in
// [from, to): along the major axis pixel i sits at the exact minor position
// rounded to nearest, halves to the smaller coordinate; the end pixel is left
// out. `from` and `to` default to the whole line.
std::vector<QPoint> linePixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                               std::int64_t from = INT64_MIN, std::int64_t to = INT64_MAX) {
  // Differences are taken in 64 bits: from INT_MIN to INT_MAX is 4294967295, which an int can't
  // hold.
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  // A tie counts as x-major, so an exact diagonal steps along x. `visibleLinePixels` has to decide
  // in the same way.
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t major0 = xMajor ? x0 : y0;
  const std::int64_t major1 = xMajor ? x1 : y1;
  const std::int64_t minor0 = xMajor ? y0 : x0;
  const std::int64_t delta = xMajor ? dy : dx;
  // 128 bits because 2 · delta · i can reach about 2^65 for a line across the whole int range.
  const __int128 n = major1 > major0 ? major1 - major0 : major0 - major1;
  std::vector<QPoint> pixels;
  // Runs upwards through the major axis whichever way the line was drawn, cut to [from, to) before
  // it starts, so the work depends on the range asked for and not on the length of the line.
  for (std::int64_t m = std::max(from, std::min(major0, major1));
       m < std::min(to, std::max(major0, major1) + 1); ++m) {
    // Steps from the line's start, also when it runs towards smaller coordinates. This makes it
    // the start and not the end that is kept when the line is reversed.
    const __int128 i = major1 > major0 ? m - major0 : major0 - m;
    // Leaves out the end pixel, which is step n. A line of no length has n = 0 and is dropped here
    // too, before the division by 2n.
    if (i < 0 || i >= n) continue;
    const __int128 num = 2 * static_cast<__int128>(delta) * i - n;  // (exact − ½)·2n
    // Division truncates towards zero and the next step adds 1 for a positive remainder, which
    // together round up. On (0,0)→(4,2), step 1 is exactly ½: num = 4 − 4 = 0, so q = 0. Step 2
    // has num = 4, quotient 0 and a remainder, so q = 1. For (0,0)→(4,−2), step 1 gives −8 / 8 =
    // −1, again the smaller coordinate.
    __int128 q = num / (2 * n);
    if (num % (2 * n) > 0) ++q;
    const std::int64_t minor = minor0 + static_cast<std::int64_t>(q);
    if (minor < INT_MIN || minor > INT_MAX) continue;
    pixels.push_back(xMajor ? QPoint(static_cast<int>(m), static_cast<int>(minor))
                            : QPoint(static_cast<int>(minor), static_cast<int>(m)));
  }
  return pixels;
}

// The pixels of the line inside a width × height image, looking only at the
// major positions inside it.
std::vector<QPoint> visibleLinePixels(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                      std::int64_t y1, int width, int height) {
  // Repeats the choice of axis from `linePixels`, because the limits passed below apply to the
  // major axis: image columns for an x-major line, rows otherwise.
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  std::vector<QPoint> visible;
  for (const QPoint& p : linePixels(x0, y0, x1, y1, 0, xMajor ? width : height))
    if (p.x() >= 0 && p.x() < width && p.y() >= 0 && p.y() < height) visible.push_back(p);
  return visible;
}

// Fast, without a walk of the invisible part: each line is drawn 50 times
// over, next to nothing when clipped, while walking the 2^32 steps of the
// longest ones 50 times would run many minutes past the time limit that
// tests/CMakeLists.txt sets, however fast or loaded the machine.
TEST(RasterCanvasLines, ClippedLinesDrawExactlyTheirVisiblePixelsAndFast) {
  // Held in 64 bits so that the expected pixels are computed without overflow; the values
  // themselves fit an int and are narrowed for the canvas.
  struct Case {
    std::int64_t x0, y0, x1, y1;
  };
  // Several lines appear in both directions. Rounding goes to the smaller coordinate and not
  // towards the start, so turning a line round must not move its visible pixels.
  const Case cases[] = {
      {-10000000, 0, 10000000, 37}, {INT_MIN, 3, INT_MAX, 470}, {INT_MAX, 470, INT_MIN, 3},
      {INT_MIN, 0, INT_MAX, 37},    {0, -300, 2000, 800},       {2000, 800, 0, -300},
      {-300, 500, 700, -100},       {100, -5000, 600, 6000},    {600, 6000, 100, -5000},
      {700, -3, -500, 900},
  };
  for (const Case& line : cases) {
    SCOPED_TRACE(testing::Message()
                 << line.x0 << "," << line.y0 << " -> " << line.x1 << "," << line.y1);
    GuardedCanvas guarded(kWidth, kHeight);
    RasterCanvas& c = guarded.canvas;
    c.state.penColor = kWhite;
    // Repeating doesn't change the picture, since white copied over white stays white; it only
    // multiplies the cost of a slow path.
    for (int k = 0; k < 50; ++k) {
      c.moveTo(static_cast<int>(line.x0), static_cast<int>(line.y0));
      c.lineTo(static_cast<int>(line.x1), static_cast<int>(line.y1));
    }
    const std::vector<QPoint> expected =
        visibleLinePixels(line.x0, line.y0, line.x1, line.y1, kWidth, kHeight);
    // A line that missed the image would make the checks below pass on an empty list.
    ASSERT_FALSE(expected.empty());
    for (const QPoint& p : expected)
      EXPECT_EQ(rgbAt(c, p.x(), p.y()), 0xFFFFFFu) << p.x() << "," << p.y();
    // The model gives one pixel per major position, so the list has no duplicates. With every
    // expected pixel white, an equal count means that nothing else was drawn.
    EXPECT_EQ(countRgb(c.image(), 0xFFFFFF), static_cast<int>(expected.size()));
    EXPECT_EQ(guarded.borderWrites(), 0);
  }
}

TEST(RasterCanvasLines, ExtremeDiagonalCrossesTheImage) {
  GuardedCanvas guarded(kWidth, kHeight);
  RasterCanvas& c = guarded.canvas;
  c.state.penColor = kWhite;
  c.moveTo(INT_MIN, INT_MIN);
  c.lineTo(INT_MAX, INT_MAX);
  // The line passes through (i, i) and leaves by the bottom edge, since the image is wider than
  // high. That gives 480 pixels, one for each row.
  for (int i = 0; i < kHeight; ++i) EXPECT_EQ(rgbAt(c, i, i), 0xFFFFFFu) << i;
  EXPECT_EQ(countRgb(c.image(), 0xFFFFFF), kHeight);
  // The pen ends at the point asked for, not at the last visible pixel, so the next `lineTo`
  // starts from the true place.
  EXPECT_EQ(c.penPosition(), (Point{INT_MAX, INT_MAX}));
  EXPECT_EQ(guarded.borderWrites(), 0);
}

// The modes work bit by bit on pen and destination. MergePenNot is pen OR NOT destination: NOT
// #55CCF0 is #AA330F, and OR with #3CA50F gives #BEB70F. Xor gives 3C^55 = 69, A5^CC = 69 and
// 0F^F0 = FF. The two colours contain all four pairs of pen and ground bits, so no two modes can
// agree by chance.
TEST(RasterCanvasLines, EveryPenModeCombinesPenAndDestination) {
  // Pen #3CA50F over #55CCF0.
  const std::vector<std::pair<PenMode, std::uint32_t>> table = {
      {PenMode::Black, 0x000000},       {PenMode::White, 0xFFFFFF},
      {PenMode::Nop, 0x55CCF0},         {PenMode::Not, 0xAA330F},
      {PenMode::Copy, 0x3CA50F},        {PenMode::NotCopy, 0xC35AF0},
      {PenMode::MergePenNot, 0xBEB70F}, {PenMode::MaskPenNot, 0x28210F},
      {PenMode::MergeNotPen, 0xD7DEF0}, {PenMode::MaskNotPen, 0x4148F0},
      {PenMode::Merge, 0x7DEDFF},       {PenMode::NotMerge, 0x821200},
      {PenMode::Mask, 0x148400},        {PenMode::NotMask, 0xEB7BFF},
      {PenMode::Xor, 0x6969FF},         {PenMode::NotXor, 0x969600},
  };
  for (const auto& [mode, expected] : table) {
    SCOPED_TRACE(static_cast<int>(mode));
    // A new canvas for each mode, so the result of one isn't the ground of the next.
    RasterCanvas c(8, 8);
    c.image().fill(QColor::fromRgb(0x55CCF0));
    c.state.penColor = rgbToColorRef(0x3CA50F);
    c.state.rop2 = mode;
    c.moveTo(2, 2);
    c.lineTo(3, 2);  // one pixel: the end is left out
    // Needs the stored word: NOT applied to all 32 bits would turn 0xFF55CCF0 into 0x00AA330F,
    // which `rgbAt` couldn't tell from the right answer.
    EXPECT_EQ(wordAt(c, 2, 2), 0xFF000000u | expected) << "opaque alpha, combined RGB";
    EXPECT_EQ(rgbAt(c, 3, 2), 0x55CCF0u);
    // The brush of a shape goes through the same mode.
    c.state.penStyle = PenStyle::Clear;
    c.state.brushColor = rgbToColorRef(0x3CA50F);
    // The box spans pixels 5 and 6 each way. With no pen the last row and column stay unpainted,
    // which leaves (5, 5) for the brush and the ground at (6, 6).
    c.rectangle(5, 5, 7, 7);  // NULL pen: one pixel
    EXPECT_EQ(wordAt(c, 5, 5), 0xFF000000u | expected);
    EXPECT_EQ(rgbAt(c, 6, 6), 0x55CCF0u);
  }
}

// ===========================================================================
// Ellipses.

// Quickly: drawn 50 times over, as the lines above; a pass over the whole
// box (over 10^10 pixels) each time would run far past the time limit.
TEST(RasterCanvasEllipse, HugeCircleFillsTheImageQuickly) {
  GuardedCanvas guarded(kWidth, kHeight);
  RasterCanvas& c = guarded.canvas;
  c.state.brushColor = kRed;
  // The farthest image corner is about 520 pixels from the centre (200, 200) and the outline is
  // 65486 away, so only the brush is visible and every pixel must be red.
  for (int k = 0; k < 50; ++k) c.ellipse(200 - 65486, 200 - 65486, 200 + 65486, 200 + 65486);
  EXPECT_EQ(countRgb(c.image(), 0xFF0000), kWidth * kHeight);
  EXPECT_EQ(guarded.borderWrites(), 0);
}

TEST(RasterCanvasEllipse, LargeCircleSeenNearItsTopHasItsTopRowInPlace) {
  // The rows near the top come at the end of the quadrant walk.
  GuardedCanvas guarded(kWidth, kHeight);
  RasterCanvas& c = guarded.canvas;
  c.state.penColor = kWhite;
  c.state.brushColor = kRed;
  // Across the 320 pixels to either side of the middle the circle drops by only 320² / 2000000 ≈
  // 0.05 pixel. Row 100 is therefore outline over the full width and the rows below it are filled.
  c.ellipse(320 - 1000000, 100, 320 + 1000000, 100 + 2000000);
  EXPECT_EQ(rgbAt(c, 320, 99), 0x000000u);
  EXPECT_EQ(rgbAt(c, 320, 100), 0xFFFFFFu);
  EXPECT_EQ(rgbAt(c, 320, 101), 0xFF0000u);
  // Counts both ways: a pixel drawn too high lowers the number, and a gap at or below row 100
  // raises it above 64000.
  EXPECT_EQ(countRgb(c.image(), 0), kWidth * 100) << "nothing above the top row";
  EXPECT_EQ(guarded.borderWrites(), 0);
}

// The image edges only cut the picture: an ellipse drawn on a small image
// shows exactly what the same ellipse gives, further from any edge, on a
// larger image around it. The boxes reach past each side, are tiny, thin,
// even and odd, empty, reversed, or huge with an edge crossing the image;
// the pens and brushes take each way of painting a row (solid, styled,
// wide, none; every kind of brush; modes that read the ground).
TEST(RasterCanvasEllipse, ImageEdgesCutThePictureWithoutChangingIt) {
  constexpr int kSmallWidth = 80;
  constexpr int kSmallHeight = 60;
  // With this margin on each side the larger canvas is 208 × 188. The small image's pixel (0, 0)
  // is its pixel (64, 64).
  constexpr int kMargin = 64;   // a multiple of 8, so hatches line up
  constexpr int kHuge = 65486;  // the radius of a circle with a negative radius of 50
  const Rect boxes[] = {
      {10, 10, 31, 30},                                  // inside, odd by even
      {20, 15, 24, 19},                                  // 4 × 4
      {30, 20, 33, 23},                                  // 3 × 3
      {12, 8, 52, 48},                                   // even circle
      {12, 8, 53, 49},                                   // odd circle
      {5, 5, 6, 6},                                      // 1 × 1
      {40, 5, 41, 50},                                   // 1 pixel wide
      {40, 5, 42, 50},                                   // 2 pixels wide
      {5, 30, 70, 31},                                   // 1 pixel high
      {31, 30, 10, 10},                                  // reversed
      {10, 10, 10, 40},                                  // empty
      {-15, 10, 25, 40},                                 // off the left
      {60, 5, 101, 44},                                  // off the right
      {20, -20, 55, 17},                                 // off the top
      {10, 45, 49, 80},                                  // off the bottom
      {-30, -25, 20, 18},                                // off the top left
      {65, 50, 120, 100},                                // off the bottom right
      {-40, -50, 121, 110},                              // around the image
      {-2, 3, 1, 57},                                    // thin, across the left edge
      {78, -4, 83, 9},                                   // small, across a corner
      {40 - kHuge, 30 - kHuge, 40 + kHuge, 30 + kHuge},  // encloses the image
      {30, 30 - kHuge, 30 + 2 * kHuge, 30 + kHuge},      // its left edge crosses
      {40 - kHuge, 20, 40 + kHuge, 20 + 2 * kHuge},      // its top edge crosses
      {-100000, 10, 100000, 51},                         // long and flat
  };
  // One way of painting a row. The colours are the same for all styles and are set in `setUp`.
  struct Style {
    const char* name;
    PenStyle pen;
    int penWidth;
    PenMode mode;
    BrushStyle brush;
    BkMode bk;
  };
  // Xor, NotMerge and MaskPenNot read the pixel they paint, so one painted twice, or by both brush
  // and pen, can come out wrong where Copy would hide it.
  const Style styles[] = {
      {"solid pen, clear brush", PenStyle::Solid, 1, PenMode::Copy, BrushStyle::Clear,
       BkMode::Transparent},
      {"solid pen, solid brush, xor", PenStyle::Solid, 1, PenMode::Xor, BrushStyle::Solid,
       BkMode::Opaque},
      {"solid pen, opaque hatch, notmerge", PenStyle::Solid, 1, PenMode::NotMerge,
       BrushStyle::DiagCross, BkMode::Opaque},
      {"dash-dot pen, transparent hatch", PenStyle::DashDot, 1, PenMode::Copy, BrushStyle::Cross,
       BkMode::Transparent},
      {"dotted pen, opaque, xor", PenStyle::Dot, 1, PenMode::Xor, BrushStyle::Clear,
       BkMode::Opaque},
      {"no pen, solid brush, maskpennot", PenStyle::Clear, 1, PenMode::MaskPenNot,
       BrushStyle::Solid, BkMode::Opaque},
      {"wide pen, solid brush", PenStyle::Solid, 3, PenMode::Copy, BrushStyle::Solid,
       BkMode::Opaque},
      {"wide pen, hatch, xor", PenStyle::Solid, 4, PenMode::Xor, BrushStyle::FDiagonal,
       BkMode::Opaque},
  };
  // A ground that differs from pixel to pixel, in the small image's coordinates.
  const auto paintGround = [](QImage& image, int originX, int originY) {
    // The colour depends only on the position relative to the origin, so both canvases have the
    // same ground where they overlap. At (3, 2) red is (3 · 37 + 2 · 101) & 255 = 57, green is 3 ^
    // 2 = 1 and blue is 6.
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        // Left of and above the origin the difference is negative. As an unsigned value it wraps
        // by definition, where signed products could overflow, and the low byte used below stays
        // well defined.
        const auto u = static_cast<unsigned>(x - originX);
        const auto v = static_cast<unsigned>(y - originY);
        row[x] = 0xFF000000u | ((u * 37u + v * 101u) & 0xFFu) << 16 | ((u ^ v) & 0xFFu) << 8 |
                 ((u * v) & 0xFFu);
      }
    }
  };
  // Run on both canvases so that they differ in nothing but size and position.
  const auto setUp = [](RasterCanvas& c, const Style& style) {
    c.state.penColor = rgbToColorRef(0x3CA50F);
    c.state.penStyle = style.pen;
    c.state.penWidth = style.penWidth;
    c.state.rop2 = style.mode;
    c.state.brushColor = rgbToColorRef(0xC0308A);
    c.state.brushStyle = style.brush;
    c.state.bkMode = style.bk;
    c.state.bkColor = rgbToColorRef(0x5566F7);
  };
  for (const Style& style : styles) {
    for (const Rect& box : boxes) {
      SCOPED_TRACE(testing::Message() << style.name << ", box " << box.left << "," << box.top << ","
                                      << box.right << "," << box.bottom);
      // Drawn on a fresh ground for each box, since the modes that read the destination would
      // otherwise mix in the shape before.
      RasterCanvas large(kSmallWidth + 2 * kMargin, kSmallHeight + 2 * kMargin);
      paintGround(large.image(), kMargin, kMargin);
      setUp(large, style);
      // The whole box moves by the margin, which leaves the shape unchanged. Where the small
      // canvas has its edges, this one goes on for another 64 pixels.
      large.ellipse(box.left + kMargin, box.top + kMargin, box.right + kMargin,
                    box.bottom + kMargin);

      GuardedCanvas guarded(kSmallWidth, kSmallHeight);
      RasterCanvas& c = guarded.canvas;
      paintGround(c.image(), 0, 0);
      setUp(c, style);
      c.ellipse(box.left, box.top, box.right, box.bottom);
      // `copy` cuts the middle out of the larger picture, so that the two have the same size and
      // coordinates, as `compareRgb` needs.
      const Difference d =
          compareRgb(large.image().copy(kMargin, kMargin, kSmallWidth, kSmallHeight), c.image());
      EXPECT_EQ(d.count, 0) << d.first;
      EXPECT_EQ(guarded.borderWrites(), 0);
    }
  }
}

// Lines beside the image: a line whose pixels all lie off it draws nothing,
// but a wide pen's squares reach in from beyond an edge. Each line shows what
// it shows on a larger image around it.
TEST(RasterCanvasLine, LinesBesideTheImageShowWhatReachesIt) {
  // These hide the constants of the same names at the top; here the image is small so that pens
  // can be wider than it.
  constexpr int kWidth = 80;
  constexpr int kHeight = 60;
  // A pen of 130 reaches 64 pixels back and 65 forward from a pixel of the thin line, less than
  // this margin, so the larger canvas shows the full effect of anything that reaches the small
  // image.
  constexpr int kMargin = 136;  // past the widest pen's reach, a multiple of 8
  struct Segment {
    int x0, y0, x1, y1;
  };
  // On the segment down x = 40 from −70 to −2 the last pixel is y = −3. Width 2 covers −3 and −2
  // and shows nothing; width 9 covers −7 to 1 and must paint rows 0 and 1.
  const Segment segments[] = {
      {-30, 10, -1, 50},  {-1, 5, -1, 55},   {80, 0, 120, 59},  {10, -1, 70, -1},
      {0, 60, 79, 60},    {-50, -40, -2, -3}, {85, 65, 200, 90}, {-5, 30, 85, 30},
      {40, -70, 40, -2},  {40, 61, 41, 120},  {-3, -3, 82, 63},  {-60, 100, 150, -50},
  };
  for (const int width : {1, 2, 9, 64, 65, 130}) {
    // Dash matters at width 1, where the gaps show: their place counts from the line's true start,
    // so clipping must not begin the pattern again at the edge. Wider pens draw solid.
    for (const PenStyle style : {PenStyle::Solid, PenStyle::Dash}) {
      for (const Segment& seg : segments) {
        SCOPED_TRACE(testing::Message() << "width " << width << ", " << seg.x0 << "," << seg.y0
                                        << " to " << seg.x1 << "," << seg.y1);
        // With Xor a pixel covered by several squares of a wide pen is right only if it is painted
        // once. The ground isn't black, so a missed pixel also differs.
        const auto setUp = [&](RasterCanvas& c) {
          c.image().fill(0xFF204060u);
          c.state.penColor = rgbToColorRef(0xE0C010);
          c.state.penStyle = style;
          c.state.penWidth = width;
          c.state.rop2 = PenMode::Xor;
        };
        RasterCanvas large(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
        setUp(large);
        large.moveTo(seg.x0 + kMargin, seg.y0 + kMargin);
        large.lineTo(seg.x1 + kMargin, seg.y1 + kMargin);
        GuardedCanvas guarded(kWidth, kHeight);
        setUp(guarded.canvas);
        guarded.canvas.moveTo(seg.x0, seg.y0);
        guarded.canvas.lineTo(seg.x1, seg.y1);
        const Difference d = compareRgb(large.image().copy(kMargin, kMargin, kWidth, kHeight),
                                        guarded.canvas.image());
        EXPECT_EQ(d.count, 0) << d.first;
        EXPECT_EQ(guarded.borderWrites(), 0);
        // The position has to move even when the line left no pixel on the image.
        EXPECT_EQ(guarded.canvas.penPosition(), (Point{seg.x1, seg.y1}));
      }
    }
  }
}

// ===========================================================================
// Extreme coordinates: nothing overflows, and what is visible is sensible.

TEST(RasterCanvasExtremes, ShapesSpanningTheIntRangeCoverTheImage) {
  struct Case {
    const char* name;
    std::function<void(RasterCanvas&)> draw;
  };
  // The image lies about halfway between the top edge and the lower corner, where the sides are
  // near x = ±2^30, so the triangle covers it completely.
  const Point triangle[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
  const std::vector<Case> cases = {
      {"rectangle", [](RasterCanvas& c) { c.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
      {"ellipse", [](RasterCanvas& c) { c.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
      {"reversed ellipse", [](RasterCanvas& c) { c.ellipse(INT_MAX, INT_MAX, INT_MIN, INT_MIN); }},
      {"polygon", [&](RasterCanvas& c) { c.polygon(triangle); }},
      {"fillRect",
       [](RasterCanvas& c) {
         c.fillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A solid brush and a hatch are both tried, since a hatch must also find its phase on a shape
    // whose corner is at INT_MIN.
    for (const BrushStyle style : {BrushStyle::Solid, BrushStyle::Cross}) {
      GuardedCanvas guarded(kWidth, kHeight);
      RasterCanvas& c = guarded.canvas;
      c.state.penColor = kWhite;
      c.state.brushColor = kRed;
      c.state.brushStyle = style;
      c.state.bkColor = kBlue;
      k.draw(c);
      if (style == BrushStyle::Solid) {
        // The outline lies far off the image, so the count also shows that no white pen pixel
        // appears.
        EXPECT_EQ(countRgb(c.image(), 0xFF0000), kWidth * kHeight);
      } else {
        // The hatch lines are red and the gaps blue, so the two together must fill the image. The
        // two pixels after this show that both really occur and that the pattern counts from the
        // canvas, not from the shape's corner.
        EXPECT_EQ(countRgb(c.image(), 0xFF0000) + countRgb(c.image(), 0x0000FF), kWidth * kHeight);
        EXPECT_EQ(rgbAt(c, 4, 0), 0xFF0000u) << "hatch column 4";
        EXPECT_EQ(rgbAt(c, 5, 0), 0x0000FFu);
      }
      EXPECT_EQ(guarded.borderWrites(), 0);
    }
  }
}

TEST(RasterCanvasExtremes, EllipsesTooLargeToWalkStillShowTheirEdges) {
  GuardedCanvas guarded(kWidth, kHeight);
  RasterCanvas& c = guarded.canvas;
  c.state.penColor = kWhite;
  c.state.brushColor = kRed;
  // The axis across is about 2^32 and the half-height 240, so the curve is level over the image's
  // width. Rows 0 and 479 are outline and what lies between is brush.
  c.ellipse(INT_MIN, 0, INT_MAX, kHeight);  // flat: top and bottom rows are outline
  EXPECT_EQ(rgbAt(c, 320, 0), 0xFFFFFFu);
  EXPECT_EQ(rgbAt(c, 320, 240), 0xFF0000u);
  EXPECT_EQ(rgbAt(c, 320, kHeight - 1), 0xFFFFFFu);
  EXPECT_EQ(guarded.borderWrites(), 0);

  RasterCanvas tall(kWidth, kHeight);
  tall.state.penColor = kWhite;
  tall.state.brushColor = kRed;
  // A very large ellipse with its top edge in the image: 100 rows stay black, row 100 is outline
  // and the rest is filled.
  tall.ellipse(INT_MIN, 100, INT_MAX, INT_MAX);
  EXPECT_EQ(countRgb(tall.image(), 0), kWidth * 100);
  EXPECT_EQ(rgbAt(tall, 320, 100), 0xFFFFFFu);
  EXPECT_EQ(rgbAt(tall, 320, 300), 0xFF0000u);

  RasterCanvas dashed(kWidth, kHeight);
  dashed.state.penColor = kWhite;
  dashed.state.penStyle = PenStyle::Dash;
  // Leaves the gaps between dashes as they were, and the clear brush does the same inside, so the
  // white pixels are the dashes alone.
  dashed.state.bkMode = BkMode::Transparent;
  dashed.state.brushStyle = BrushStyle::Clear;
  dashed.ellipse(INT_MIN, 100, INT_MAX, INT_MAX);
  // The visible outline is row 100, 640 pixels when solid. Some but fewer than 640 means that the
  // pattern is there.
  const int white = countRgb(dashed.image(), 0xFFFFFF);
  EXPECT_GT(white, 0);
  EXPECT_LT(white, kWidth) << "a dashed outline has gaps";
}

TEST(RasterCanvasExtremes, OtherCallsIgnoreWhatLiesFarOutside) {
  GuardedCanvas guarded(kWidth, kHeight);
  RasterCanvas& c = guarded.canvas;
  QImage small(2, 2, QImage::Format_RGB32);
  // One colour throughout, so the stretched copy at the end has the same expected result whichever
  // source pixel lands on the image.
  small.fill(QColor::fromRgb(0x123456));
  c.state.penColor = kWhite;
  // A wide pen on coordinates at the limits: its squares would reach past INT_MAX or below
  // INT_MIN, where int arithmetic overflows.
  c.state.penWidth = 5;
  c.moveTo(INT_MIN, INT_MAX);
  c.lineTo(INT_MAX, INT_MAX);
  c.rectangle(INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX);
  c.ellipse(INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10);
  c.state.penWidth = 1;
  c.setPixel(INT_MIN, INT_MAX, kWhite);
  // Outside the image there is no colour to report, and the result is empty, not black.
  EXPECT_FALSE(c.pixel(INT_MAX, 0).has_value());
  c.textOut(INT_MAX - 5, INT_MAX - 5, QStringLiteral("far away"));
  c.textOut(INT_MIN, INT_MIN, QStringLiteral("far away"));
  // The clip covers the whole image but the text starts at INT_MAX, so clipping alone doesn't keep
  // it away.
  c.textRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, 0, QStringLiteral("x"));
  c.draw(INT_MAX, INT_MAX, small);
  c.draw(INT_MIN, 0, small);
  // The image is two pixels wide, so its right edge would be INT_MAX + 1.
  c.drawTransparent(INT_MAX - 1, 0, small, 0);
  // One check for all the calls above: a pixel drawn by any of them would lower the count.
  EXPECT_EQ(countRgb(c.image(), 0), kWidth * kHeight);

  // Two source pixels are stretched over the full int range each way, so the width and the scaling
  // need more than 32 bits. The whole image lies inside the target.
  c.copyRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, small, {0, 0, 2, 2}, CopyMode::Copy);
  EXPECT_EQ(countRgb(c.image(), 0x123456), kWidth * kHeight);
  EXPECT_EQ(guarded.borderWrites(), 0);
}

// ===========================================================================
// Wide pens.

TEST(RasterCanvasWidePen, SquaresOnEveryPixelOfTheThinLine) {
  struct Case {
    int width;
    QRect covered;  // what a horizontal line (10,10)→(20,10) covers
  };
  // The thin line covers x 10 to 19, since the end is left out. The square begins (width − 1) / 2
  // before each pixel: width 2 covers 10 to 20 by rows 10 to 11, width 4 covers 9 to 21 by rows 9
  // to 12. An even pen reaches one pixel further right and down.
  for (const Case& k : {Case{2, QRect(QPoint(10, 10), QPoint(20, 11))},
                        Case{3, QRect(QPoint(9, 9), QPoint(20, 11))},
                        Case{4, QRect(QPoint(9, 9), QPoint(21, 12))}}) {
    SCOPED_TRACE(k.width);
    RasterCanvas c(40, 40);
    c.state.penColor = kWhite;
    c.state.penWidth = k.width;
    c.moveTo(10, 10);
    c.lineTo(20, 10);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        EXPECT_EQ(rgbAt(c, x, y), k.covered.contains(x, y) ? 0xFFFFFFu : 0u) << x << "," << y;
  }
}

TEST(RasterCanvasWidePen, LinesPaintTheUnionOfSquaresOnTheThinLine) {
  struct Line {
    int x0, y0, x1, y1;
  };
  // Lines that enter, cross or miss corners of the image, so that squares centred outside it count
  // as well.
  const Line lines[] = {
      {-30, 20, 150, 70}, {60, -40, 20, 150}, {110, 90, 5, 5}, {-500, 300, 90, -90}};
  for (const int width : {2, 5, 64, 65, 100, 101}) {
    for (const Line& line : lines) {
      SCOPED_TRACE(testing::Message() << "width " << width << " line " << line.x0 << "," << line.y0
                                      << " -> " << line.x1 << "," << line.y1);
      GuardedCanvas guarded(120, 100);
      RasterCanvas& c = guarded.canvas;
      c.state.penColor = kWhite;
      c.state.penWidth = width;
      c.moveTo(line.x0, line.y0);
      c.lineTo(line.x1, line.y1);

      QImage expected(120, 100, QImage::Format_RGB32);
      expected.fill(Qt::black);
      // The integer division puts the odd pixel of an even width on the right and bottom: width
      // 100 reaches 49 back and 50 forward.
      const int off = (width - 1) / 2;
      // Walks the whole line, including the part off the image, whose squares can still reach in.
      // The lines are short enough for that.
      for (const QPoint& p : linePixels(line.x0, line.y0, line.x1, line.y1)) {
        // The intersection keeps `setPixel` inside the image. A square that misses it gives an
        // empty rectangle, and the loops don't run.
        const QRect square = QRect(p.x() - off, p.y() - off, width, width) & expected.rect();
        for (int y = square.top(); y <= square.bottom(); ++y)
          for (int x = square.left(); x <= square.right(); ++x)
            expected.setPixel(x, y, 0xFFFFFFFFu);
      }
      const Difference d = compareRgb(expected, c.image());
      EXPECT_EQ(d.count, 0) << d.first;
      EXPECT_EQ(guarded.borderWrites(), 0);
    }
  }
}

TEST(RasterCanvasWidePen, EllipsesPaintTheUnionOfSquaresOnTheThinOutline) {
  // The thin outline and interior, drawn with a margin so that nothing is
  // clipped, give the expected picture: squares on the outline pixels, and
  // the brush on what is left of the interior.
  constexpr int kMargin = 60;
  // QRect corners are inclusive while `ellipse` leaves out right and bottom, hence the + 1
  // wherever a box is passed on.
  const QRect boxes[] = {
      QRect(QPoint(20, 25), QPoint(99, 79)),  QRect(QPoint(40, 10), QPoint(42, 99)),
      QRect(QPoint(10, 50), QPoint(109, 53)), QRect(QPoint(30, 30), QPoint(33, 36)),
      QRect(QPoint(5, 5), QPoint(114, 104)),  QRect(QPoint(-20, 60), QPoint(59, 139)),
      QRect(QPoint(50, 40), QPoint(51, 47)),  QRect(QPoint(60, -30), QPoint(130, 20))};
  for (const int width : {2, 3, 4, 7, 20, 65}) {
    for (const QRect& box : boxes) {
      SCOPED_TRACE(testing::Message()
                   << "width " << width << " box " << box.left() << "," << box.top() << ","
                   << box.right() + 1 << "," << box.bottom() + 1);
      // 240 × 230 pixels, room for the boxes that reach past the final 120 × 110 picture and for
      // the widest pen around them.
      RasterCanvas thin(120 + 2 * kMargin, 110 + 2 * kMargin);
      thin.state.penColor = kWhite;
      thin.state.brushColor = kRed;
      const QRect shifted = box.translated(kMargin, kMargin);
      thin.ellipse(shifted.left(), shifted.top(), shifted.right() + 1, shifted.bottom() + 1);

      QImage expected(thin.width(), thin.height(), QImage::Format_RGB32);
      expected.fill(Qt::black);
      const int off = (width - 1) / 2;
      // The pen goes first. White pixels are read from `thin` and not from `expected`, so squares
      // already painted don't produce further squares.
      for (int y = 0; y < thin.height(); ++y)
        for (int x = 0; x < thin.width(); ++x)
          if (rgbAt(thin, x, y) == 0xFFFFFFu)
            for (int yy = y - off; yy < y - off + width; ++yy)
              for (int xx = x - off; xx < x - off + width; ++xx)
                if (expected.valid(xx, yy)) expected.setPixel(xx, yy, 0xFFFFFFFFu);
      // The brush is added only where the picture is still black, which gives the pen precedence.
      // A narrow shape such as the box 3 pixels wide can lose its whole interior this way.
      for (int y = 0; y < thin.height(); ++y)
        for (int x = 0; x < thin.width(); ++x)
          if (rgbAt(thin, x, y) == 0xFF0000u && (expected.pixel(x, y) & 0xFFFFFFu) == 0)
            expected.setPixel(x, y, 0xFFFF0000u);

      GuardedCanvas guarded(120, 110);
      RasterCanvas& c = guarded.canvas;
      c.state.penColor = kWhite;
      c.state.brushColor = kRed;
      c.state.penWidth = width;
      c.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
      // Takes the final picture out of the margin again, so that clipping at the guarded canvas's
      // edges is compared with an unclipped drawing.
      const Difference d = compareRgb(expected.copy(kMargin, kMargin, 120, 110), c.image());
      EXPECT_EQ(d.count, 0) << d.first;
      EXPECT_EQ(guarded.borderWrites(), 0);
    }
  }
}

TEST(RasterCanvasWidePen, AbsurdWidthsStayCheap) {
  struct Case {
    const char* name;
    std::function<void(RasterCanvas&)> draw;
    bool covers;  // whether the pen reaches every pixel
  };
  // A pen of 1000000 reaches about 500000 pixels from any outline pixel, so an outline inside the
  // image covers all of it. The huge ellipse comes no nearer than about 1.5 · 10^9 on the larger
  // axis, at 45 degrees, while a pen of INT_MAX reaches about 1.07 · 10^9; the image stays black.
  const std::vector<Case> cases = {
      {"line",
       [](RasterCanvas& c) {
         c.moveTo(10, 10);
         c.lineTo(600, 400);
       },
       true},
      {"rectangle", [](RasterCanvas& c) { c.rectangle(10, 10, 600, 400); }, true},
      {"ellipse", [](RasterCanvas& c) { c.ellipse(10, 10, 600, 400); }, true},
      {"huge ellipse", [](RasterCanvas& c) { c.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       false},
      {"polygon",
       [](RasterCanvas& c) {
         const Point points[] = {{10, 10}, {600, 50}, {300, 400}};
         c.polygon(points);
       },
       true},
  };
  for (const Case& k : cases) {
    for (const int width : {1000000, INT_MAX}) {
      SCOPED_TRACE(testing::Message() << k.name << " width " << width);
      GuardedCanvas guarded(kWidth, kHeight);
      RasterCanvas& c = guarded.canvas;
      c.state.penColor = kWhite;
      c.state.penWidth = width;
      // Without a brush the white count depends on the pen alone, and 0 is the right answer where
      // it doesn't reach.
      c.state.brushStyle = BrushStyle::Clear;
      k.draw(c);
      EXPECT_EQ(countRgb(c.image(), 0xFFFFFF), k.covers ? kWidth * kHeight : 0);
      EXPECT_EQ(guarded.borderWrites(), 0);
    }
  }
}

TEST(RasterCanvasWidePen, EachPixelIsPaintedOnceAndStylesDrawSolid) {
  // XOR on black gives the same picture as COPY only if no pixel is painted twice.
  struct Case {
    const char* name;
    std::function<void(RasterCanvas&)> draw;
  };
  const std::vector<Case> cases = {
      {"steep line",
       [](RasterCanvas& c) {
         c.moveTo(20, 10);
         c.lineTo(43, 90);
       }},
      {"shallow line",
       [](RasterCanvas& c) {
         c.moveTo(90, 20);
         c.lineTo(5, 41);
       }},
      {"rectangle", [](RasterCanvas& c) { c.rectangle(10, 10, 60, 40); }},
      {"small rectangle", [](RasterCanvas& c) { c.rectangle(10, 10, 13, 12); }},
      {"ellipse", [](RasterCanvas& c) { c.ellipse(8, 12, 90, 70); }},
      {"small ellipse", [](RasterCanvas& c) { c.ellipse(30, 30, 35, 34); }},
      {"ellipse clipped top left", [](RasterCanvas& c) { c.ellipse(-30, -40, 60, 50); }},
      {"ellipse clipped bottom right", [](RasterCanvas& c) { c.ellipse(40, 50, 140, 130); }},
      {"line off the corner",
       [](RasterCanvas& c) {
         c.moveTo(80, 90);
         c.lineTo(130, 110);
       }},
      {"rectangle clipped", [](RasterCanvas& c) { c.rectangle(-5, 70, 101, 101); }},
  };
  for (const Case& k : cases) {
    for (const int width : {2, 3, 6}) {
      SCOPED_TRACE(testing::Message() << k.name << " width " << width);
      GuardedCanvas guarded(100, 100);
      RasterCanvas& copy = guarded.canvas;
      RasterCanvas xored(100, 100);
      RasterCanvas dashed(100, 100);
      // The three canvases differ in one setting each, made after this loop. The red brush matters
      // under XOR: were it painted beneath the pen, white XOR red would leave 0x00FFFF on the
      // outline.
      for (RasterCanvas* c : {&copy, &xored, &dashed}) {
        c->state.penColor = kWhite;
        c->state.penWidth = width;
        c->state.brushColor = kRed;
      }
      xored.state.rop2 = PenMode::Xor;
      dashed.state.penStyle = PenStyle::DashDot;
      k.draw(copy);
      k.draw(xored);
      k.draw(dashed);
      // Compares pen, brush and ground together, so a pixel visited twice, which XOR turns back to
      // black, is found anywhere in the shape.
      const Difference twice = compareRgb(copy.image(), xored.image());
      EXPECT_EQ(twice.count, 0) << twice.first;
      // Styles apply to one-pixel pens; a wide DashDot pen has to give the same picture as a solid
      // one.
      const Difference styled = compareRgb(copy.image(), dashed.image());
      EXPECT_EQ(styled.count, 0) << styled.first;
      // Guards against shapes that draw nothing, for which the comparisons would agree trivially.
      EXPECT_GT(countRgb(copy.image(), 0xFFFFFF), 0);
      EXPECT_EQ(guarded.borderWrites(), 0);
    }
  }
}

TEST(RasterCanvasWidePen, CoversTheThinOutlineAndFrameGrowsBothWays) {
  RasterCanvas thin(120, 120);
  RasterCanvas wide(120, 120);
  for (RasterCanvas* c : {&thin, &wide}) {
    c->state.penColor = kWhite;
    c->state.brushStyle = BrushStyle::Clear;
    c->ellipse(10, 20, 100, 90);
  }
  // Removes the one-pixel outline that `wide` also got in the loop, so the white pixels checked
  // below can only come from the wide pen.
  wide.image().fill(Qt::black);
  wide.state.penWidth = 3;
  wide.ellipse(10, 20, 100, 90);
  // A one-way check: the wide pen must cover the thin outline and may paint more.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x)
      if (rgbAt(thin, x, y) == 0xFFFFFFu) {
        EXPECT_EQ(rgbAt(wide, x, y), 0xFFFFFFu) << x << "," << y;
      }

  RasterCanvas frame(40, 40);
  frame.state.penColor = kWhite;
  frame.state.penWidth = 3;
  frame.state.brushColor = kRed;
  frame.rectangle(10, 10, 30, 30);  // thin border at 10 and 29
  // Width 3 adds one pixel on both sides of the thin border: 9 to 11 at the near edge and 28 to 30
  // at the far one. The brush keeps 12 to 27, and 8 and 31 stay black.
  EXPECT_EQ(rgbAt(frame, 8, 20), 0u);
  EXPECT_EQ(rgbAt(frame, 9, 20), 0xFFFFFFu);
  EXPECT_EQ(rgbAt(frame, 11, 20), 0xFFFFFFu);
  EXPECT_EQ(rgbAt(frame, 12, 20), 0xFF0000u);
  EXPECT_EQ(rgbAt(frame, 27, 27), 0xFF0000u);
  EXPECT_EQ(rgbAt(frame, 30, 30), 0xFFFFFFu);
  EXPECT_EQ(rgbAt(frame, 31, 30), 0u);
}

// ===========================================================================
// Polygons.

TEST(RasterCanvasPolygon, WindingFillsWhatAlternateLeavesOpen) {
  // A pentagram: its centre is wound twice.
  const Point star[] = {{100, 10}, {159, 190}, {5, 78}, {195, 78}, {41, 190}};
  for (const PolyFillMode mode : {PolyFillMode::Alternate, PolyFillMode::Winding}) {
    RasterCanvas c(200, 200);
    // With no outline, a red pixel can only come from the fill.
    c.state.penStyle = PenStyle::Clear;
    c.state.brushColor = kRed;
    c.state.polyFillMode = mode;
    c.polygon(star);
    // At the centre the star winds twice. Alternate fills where the number of crossings is odd and
    // leaves it open; Winding fills wherever the winding number isn't zero. In the point at the
    // top it is one, so both modes fill there.
    EXPECT_EQ(rgbAt(c, 100, 110), mode == PolyFillMode::Winding ? 0xFF0000u : 0u);
    EXPECT_EQ(rgbAt(c, 100, 40), 0xFF0000u) << "a point of the star";
    EXPECT_EQ(rgbAt(c, 100, 5), 0u);
  }
}

// ===========================================================================
// FillRect, SetPixel.

TEST(RasterCanvasFill, ReversedRectanglesAreFilledInOrder) {
  RasterCanvas reversed(kWidth, kHeight);
  RasterCanvas ordered(kWidth, kHeight);
  for (RasterCanvas* c : {&reversed, &ordered}) c->state.brushColor = kRed;
  // The same two corners as the ordered rectangle, given the other way round. The right and bottom
  // edges are left out after sorting, so the pictures match exactly.
  reversed.fillRect({200, 150, 100, 100});
  ordered.fillRect({100, 100, 200, 150});
  EXPECT_EQ(compareRgb(ordered.image(), reversed.image()).count, 0);
  EXPECT_EQ(countRgb(ordered.image(), 0xFF0000), 100 * 50);

  RasterCanvas clear(10, 10);
  // A clear brush fills with nothing, so the ground stays.
  clear.state.brushStyle = BrushStyle::Clear;
  clear.fillRect({0, 0, 10, 10});
  EXPECT_EQ(countRgb(clear.image(), 0), 100);
}

TEST(RasterCanvasPixels, SetAndReadExactColoursInsideOnly) {
  RasterCanvas c(4, 3);
  // (3, 2) is the last pixel of a 4 × 3 image, where a limit off by one would show.
  c.setPixel(3, 2, rgbToColorRef(0x123456));
  EXPECT_EQ(c.pixel(3, 2), rgbToColorRef(0x123456));
  EXPECT_EQ(c.image().pixel(3, 2), 0xFF123456u);
  // One step past each of the four sides. Writing there must do nothing and reading must give no
  // value.
  for (const Point p : {Point{4, 0}, Point{-1, 0}, Point{0, 3}, Point{0, -1}}) {
    c.setPixel(p.x, p.y, kWhite);
    EXPECT_FALSE(c.pixel(p.x, p.y).has_value());
  }
  // 12 pixels less the one that was set, so none of the writes outside wrapped round to another
  // row.
  EXPECT_EQ(countRgb(c.image(), 0), 11);
}

// ===========================================================================
// Text. Glyphs differ between systems; only the cell is checked exactly.

class RasterCanvasText : public testing::Test {
 protected:
  void SetUp() override {
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels, unlike one in points, doesn't depend on the resolution of the device.
    font.setPixelSize(16);
    c.state.font = font;
    c.state.textColor = kRed;
    c.state.bkColor = kGreen;
  }
  // Pixels in `box` of colour rgb, and pixels outside `box` that are not black.
  std::pair<int, int> census(const QRect& box, std::uint32_t rgb) const {
    // The two counts ask different things: inside, how many pixels have exactly this colour;
    // outside, whether anything was painted at all, in whatever colour.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::uint32_t p = rgbAt(c, x, y);
        if (box.contains(x, y))
          inside += p == rgb ? 1 : 0;
        else
          outside += p != 0 ? 1 : 0;
      }
    return {inside, outside};
  }
  RasterCanvas c{kWidth, kHeight};
};

TEST_F(RasterCanvasText, ExtentIsAdvanceByHeight) {
  const QString text = QStringLiteral("Hello, world");
  // Measured for the canvas's own image, because font metrics can depend on the device drawn on.
  const QFontMetrics metrics(c.state.font, &c.image());
  EXPECT_EQ(c.textExtent(text), QSize(metrics.horizontalAdvance(text), metrics.height()));
  // `textOut` reports the extent of what it drew, and the tests below use that as the cell.
  EXPECT_EQ(c.textOut(10, 10, text), c.textExtent(text));
}

TEST_F(RasterCanvasText, OpaqueFillsExactlyTheCell) {
  c.state.textColor = kGreen;  // glyphs vanish into the cell
  const QString text = QStringLiteral("Hello");
  const QSize extent = c.textOut(100, 50, text);
  // An empty cell would make the count below 0 = 0.
  ASSERT_GT(extent.width(), 0);
  const QRect box(QPoint(100, 50), extent);
  const auto [inside, outside] = census(box, 0x00FF00);
  // Blending green glyphs into a green cell leaves the colour unchanged, also at smoothed edges,
  // so every pixel of the cell must be exactly green.
  EXPECT_EQ(inside, extent.width() * extent.height());
  EXPECT_EQ(outside, 0);
}

TEST_F(RasterCanvasText, OpaqueGlyphsAreDrawnOverTheCell) {
  const QSize extent = c.textOut(100, 50, QStringLiteral("Hello"));
  const QRect box(QPoint(100, 50), extent);
  const auto [green, outside] = census(box, 0x00FF00);
  EXPECT_GT(green, 0);
  // Fewer than the whole cell means that glyphs were drawn on top; more than none, checked before
  // this, means that the cell was filled first.
  EXPECT_LT(green, extent.width() * extent.height()) << "glyph pixels over the cell";
  EXPECT_EQ(outside, 0);
}

TEST_F(RasterCanvasText, TransparentDrawsGlyphsWithoutCell) {
  c.state.bkMode = BkMode::Transparent;
  const QSize extent = c.textOut(100, 50, QStringLiteral("Hello"));
  // The background colour must not appear at all in this mode.
  EXPECT_EQ(countRgb(c.image(), 0x00FF00), 0);
  EXPECT_GT(kWidth * kHeight - countRgb(c.image(), 0), 0) << "glyphs drawn";
  // Glyphs may overhang their cell slightly, so two pixels are allowed around it. Only the outside
  // count is used.
  const auto [unused, outside] = census(QRect(QPoint(100, 50), extent).adjusted(-2, -2, 2, 2), 0);
  EXPECT_EQ(outside, 0);
}

TEST_F(RasterCanvasText, TextRectClipsCellAndGlyphs) {
  const QString text = QStringLiteral("Hello");
  const QSize extent = c.textExtent(text);
  // Starts 5 pixels inside the cell at (100, 50) and is half its size, so cell and glyphs are both
  // cut.
  const QRect clip(105, 55, extent.width() / 2, extent.height() / 2);
  // `QRect::right()` is the last column inside, whereas the canvas takes the first one outside,
  // hence the + 1.
  c.textRect({clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1}, 100, 50, text);
  const auto [inside, outside] = census(clip, 0x00FF00);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
  // These two points belong to the text's cell but lie one pixel outside the clip, left of it and
  // above it.
  EXPECT_EQ(rgbAt(c, 104, 55), 0u);
  EXPECT_EQ(rgbAt(c, 105, 54), 0u);
}

// The canvas lays each (font, text) out once and remembers its last draws;
// whatever it draws from those must be, pixel for pixel, what QPainter's
// drawText draws on the same pixels. The ground is striped so that every
// glyph edge blends with a different colour.

QImage stripedGround(int width, int height, int shift) {
  // `shift` moves only the red channel. Shifts 0 and 91 differ in red at every pixel, so the two
  // grounds have no pixel in common.
  QImage ground(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ground.setPixel(x, y, qRgb((x * 7 + shift) & 0xFF, (y * 13) & 0xFF, ((x + y) * 5) & 0xFF));
  return ground;
}

// `text` drawn into a copy of `ground` as the canvas drew it before it kept
// anything: drawText at the cell's ascent, clipped to `clip`.
QImage drawnByQPainter(const QImage& ground, const QFont& font, QPoint cell, const QString& text,
                       QRgb colour, const QRect& clip) {
  // A deep copy, so the same ground can serve the next comparison.
  QImage out = ground.copy();
  QPainter painter(&out);
  painter.setClipRect(clip);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(colour));
  // `drawText` takes the baseline while the canvas takes the top of the cell, so the ascent is
  // added. It is measured for the image drawn on.
  painter.drawText(QPoint(cell.x(), cell.y() + QFontMetrics(font, &out).ascent()), text);
  return out;
}

struct TextCase {
  // Becomes the test's name once spaces are replaced, so it may hold only letters, digits and
  // spaces and must be unique.
  const char* name;
  const char* family;
  int pixelSize;
  bool bold;
  bool italic;
  bool underline;
  QString text;
};

// gtest looks for this function when it prints a parameter; without it the struct would appear as
// raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RasterCanvasTextCache : public testing::TestWithParam<TextCase> {
 protected:
  QFont font() const {
    const TextCase& p = GetParam();
    QFont f{QString::fromLatin1(p.family)};
    f.setPixelSize(p.pixelSize);
    f.setBold(p.bold);
    f.setItalic(p.italic);
    f.setUnderline(p.underline);
    return f;
  }
  // Draws `text` at `cell` in transparent mode over `ground` (through
  // textRect when `clip` is given) and returns the pixels.
  QImage drawnByCanvas(const QImage& ground, QPoint cell, QRgb colour,
                       std::optional<QRect> clip = std::nullopt) {
    // The image is replaced but the canvas isn't, so whatever it kept from earlier draws is still
    // there and meets new pixels. That is the point of the tests below.
    c.image() = ground.copy();
    c.state.font = font();
    c.state.bkMode = BkMode::Transparent;
    // A QRgb from `qRgb` carries an alpha byte, which has to go before the conversion to a
    // ColorRef.
    c.state.textColor = rgbToColorRef(colour & 0xFFFFFFu);
    // The clip decides which entry point is used, so `textRect` is tested against the same
    // reference as `textOut`.
    if (clip) {
      c.textRect({clip->left(), clip->top(), clip->right() + 1, clip->bottom() + 1}, cell.x(),
                 cell.y(), GetParam().text);
    } else {
      c.textOut(cell.x(), cell.y(), GetParam().text);
    }
    return c.image();
  }
  // The size doesn't matter, as each draw puts in an image of its own.
  RasterCanvas c{1, 1};
};

TEST_P(RasterCanvasTextCache, DrawsWhatDrawTextDraws) {
  const QString& text = GetParam().text;
  const QImage ground = stripedGround(320, 80, 0);
  // The same size as the first ground but with other pixels, to catch a blended result being
  // reused where the background has changed.
  const QImage otherGround = stripedGround(320, 80, 91);
  const QRect whole = ground.rect();
  const QPoint cell(20, 25);
  const QRgb red = qRgb(255, 0, 0);
  const QRgb blue = qRgb(0, 0, 255);

  // The first draw, then the same draw again (from what was kept), then the
  // same string and place over other pixels, in another colour, at another
  // place, and cut by a clip through the text.
  EXPECT_EQ(drawnByCanvas(ground, cell, red), drawnByQPainter(ground, font(), cell, text, red, whole))
      << "first draw";
  EXPECT_EQ(drawnByCanvas(ground, cell, red), drawnByQPainter(ground, font(), cell, text, red, whole))
      << "drawn again";
  EXPECT_EQ(drawnByCanvas(otherGround, cell, red),
            drawnByQPainter(otherGround, font(), cell, text, red, whole))
      << "other pixels under it";
  EXPECT_EQ(drawnByCanvas(ground, cell, blue),
            drawnByQPainter(ground, font(), cell, text, blue, whole))
      << "other colour";
  // A small move, so that old and new positions overlap.
  const QPoint moved = cell + QPoint(3, 7);
  EXPECT_EQ(drawnByCanvas(ground, moved, red),
            drawnByQPainter(ground, font(), moved, text, red, whole))
      << "other place";
  // A strip of 60 × 6 pixels inside the text, so that glyphs are cut above and below. It comes
  // before the unclipped draw because a kept, cut-down picture must not be used for the whole
  // text.
  const QRect clip(cell.x() + 9, cell.y() + 4, 60, 6);
  EXPECT_EQ(drawnByCanvas(ground, cell, red, clip),
            drawnByQPainter(ground, font(), cell, text, red, clip))
      << "clipped";
  EXPECT_EQ(drawnByCanvas(ground, cell, red, whole),
            drawnByQPainter(ground, font(), cell, text, red, whole))
      << "unclipped after the clipped draw";

  // Asked after all the draws, so the extent also has to be right for a text that the canvas
  // already knows.
  const QFontMetrics metrics(font(), &c.image());
  EXPECT_EQ(c.textExtent(text), QSize(metrics.horizontalAdvance(text), metrics.height()));
}

// The strings cover cases where placing one glyph after another isn't enough: ligatures, a tab,
// right-to-left letters among Latin ones, an underline, and blanks with no ink. If a font isn't
// installed, both sides get the same substitute and the comparison still holds.
INSTANTIATE_TEST_SUITE_P(
    Strings, RasterCanvasTextCache,
    testing::Values(
        TextCase{"Plain", "Liberation Sans", 16, false, false, false,
                 QStringLiteral("Hello, world")},
        TextCase{"Accents", "Liberation Sans", 16, false, false, false,
                 QStringLiteral("   Ejercicios de Korvela / cónicas ")},
        TextCase{"Symbols", "Liberation Sans", 16, false, false, false,
                 QStringLiteral(" Velmora © www.velmora.es ")},
        TextCase{"Rules", "Liberation Sans", 16, false, false, false,
                 QStringLiteral(" ______________________________ ")},
        TextCase{"Bold face", "Comic Neue", 15, true, false, false,
                 QStringLiteral("   Hipérbola (focos y diámetro)")},
        TextCase{"Italic serif", "Liberation Serif", 21, false, true, false,
                 QStringLiteral("fi ffl Águila")},
        TextCase{"Small", "DejaVu Sans Mono", 9, false, false, false, QStringLiteral("C ")},
        TextCase{"Blanks only", "Liberation Sans", 16, false, false, false,
                 QStringLiteral("  ")},
        TextCase{"Underlined", "Liberation Sans", 16, false, false, true,
                 QStringLiteral("under line")},
        TextCase{"Tab", "Liberation Sans", 16, false, false, false, QStringLiteral("a\tb")},
        TextCase{"Right to left", "DejaVu Sans", 16, false, false, false,
                 QStringLiteral("abc \u05E9\u05DC\u05D5\u05DD 12")},
        TextCase{"Greek beside Latin", "DejaVu Sans", 16, false, false, false,
                 QStringLiteral("\u03B1\u03B2 = 90\u00B0")}),
    [](const testing::TestParamInfo<TextCase>& info) {
      // gtest allows no spaces in these names, so "Right to left" becomes Right_to_left.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// A font of the same name and size but another weight is another font.
TEST(RasterCanvasTextFonts, EachFontKeepsItsOwnLayout) {
  const QImage ground = stripedGround(200, 40, 0);
  const QString text = QStringLiteral("Wolf");
  QFont regular(QStringLiteral("Liberation Sans"));
  regular.setPixelSize(16);
  QFont bold = regular;
  bold.setBold(true);
  RasterCanvas c(1, 1);
  c.state.bkMode = BkMode::Transparent;
  // The regular font comes round again after the bold one, so its layout must be found once more
  // and not replaced by that of the last font used.
  for (const QFont& font : {regular, bold, regular}) {
    c.image() = ground.copy();
    c.state.font = font;
    c.textOut(10, 10, text);
    // The text colour isn't set, so this also relies on the canvas starting with black text.
    EXPECT_EQ(c.image(), drawnByQPainter(ground, font, {10, 10}, text, qRgb(0, 0, 0), ground.rect()))
        << font.bold();
    const QFontMetrics metrics(font, &c.image());
    EXPECT_EQ(c.textExtent(text), QSize(metrics.horizontalAdvance(text), metrics.height()));
  }
}

// ===========================================================================
// Block transfers.

QImage image2x2(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                QImage::Format format = QImage::Format_RGB32) {
  // The arguments go row by row: `a` and `b` on top, `c` and `d` below. The alpha byte is set so
  // that the ARGB32 variant is opaque.
  QImage image(2, 2, format);
  image.setPixel(0, 0, 0xFF000000u | a);
  image.setPixel(1, 0, 0xFF000000u | b);
  image.setPixel(0, 1, 0xFF000000u | c);
  image.setPixel(1, 1, 0xFF000000u | d);
  return image;
}

TEST(RasterCanvasCopy, ModesCombineSourceAndDestination) {
  const QImage source = image2x2(0x123456, 0xFF00FF, 0x00FF00, 0x0F0F0F);
  constexpr std::uint32_t kDest = 0x3C3CF0;
  struct Case {
    CopyMode mode;
    std::uint32_t expected[4];
  };
  // The values follow from plain bit arithmetic: 0x123456 AND 0x3C3CF0 is 0x103450, and 0xFF00FF
  // OR 0x3C3CF0 is 0xFF3CFF. None equals the ground, which the count at the end depends on.
  const Case cases[] = {
      {CopyMode::Copy, {0x123456, 0xFF00FF, 0x00FF00, 0x0F0F0F}},
      {CopyMode::InvertedCopy, {0xEDCBA9, 0x00FF00, 0xFF00FF, 0xF0F0F0}},
      {CopyMode::And, {0x103450, 0x3C00F0, 0x003C00, 0x0C0C00}},
      {CopyMode::Or, {0x3E3CF6, 0xFF3CFF, 0x3CFFF0, 0x3F3FFF}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.mode));
    // An unstretched `copyRect` of the whole source must give the same result as `draw`.
    for (const bool whole : {false, true}) {
      RasterCanvas c(6, 6);
      c.image().fill(QColor::fromRgb(kDest));
      if (whole)
        c.draw(3, 2, source, k.mode);
      else
        c.copyRect({3, 2, 5, 4}, source, {0, 0, 2, 2}, k.mode);
      EXPECT_EQ(rgbAt(c, 3, 2), k.expected[0]);
      EXPECT_EQ(rgbAt(c, 4, 2), k.expected[1]);
      EXPECT_EQ(rgbAt(c, 3, 3), k.expected[2]);
      EXPECT_EQ(rgbAt(c, 4, 3), k.expected[3]);
      // Inverting or ANDing the full word could lose the opaque alpha byte, which the RGB checks
      // wouldn't show.
      EXPECT_EQ(wordAt(c, 4, 3) >> 24, 0xFFu);
      // 36 pixels less the four of the source, so nothing around the block was touched.
      EXPECT_EQ(countRgb(c.image(), kDest), 32);
    }
  }
}

TEST(RasterCanvasCopy, StretchesByNearestNeighbour) {
  const QImage source = image2x2(0x111111, 0x222222, 0x333333, 0x444444, QImage::Format_ARGB32);
  RasterCanvas c(8, 8);
  c.copyRect({2, 2, 6, 8}, source, {0, 0, 2, 2}, CopyMode::Copy);  // 2× wide, 3× high
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      std::uint32_t expected = 0;
      // The target is 4 × 6, so a source pixel becomes 2 columns by 3 rows. The lower row begins
      // at y = 5 and the right column at x = 4, which adds 0x111111: 0x333333 becomes 0x444444.
      // Below, the target ends with the image.
      if (x >= 2 && x < 6 && y >= 2)
        expected = (y < 5 ? 0x111111u : 0x333333u) + (x < 4 ? 0u : 0x111111u);
      EXPECT_EQ(rgbAt(c, x, y), expected) << x << "," << y;
    }
}

TEST(RasterCanvasCopy, ClipsToBothImages) {
  const QImage source = image2x2(0x111111, 0x222222, 0x333333, 0x444444);
  GuardedCanvas guarded(4, 4);
  RasterCanvas& c = guarded.canvas;
  c.image().fill(QColor::fromRgb(0x0000FF));
  // Destination hangs off the left edge: only the right column lands.
  c.copyRect({-1, 0, 1, 2}, source, {0, 0, 2, 2}, CopyMode::Copy);
  // Source column 0 falls on x = −1, so column 1 must arrive at x = 0. Cutting the target without
  // moving the source start would put 0x111111 here.
  EXPECT_EQ(rgbAt(c, 0, 0), 0x222222u);
  EXPECT_EQ(rgbAt(c, 0, 1), 0x444444u);
  // Source rectangle hangs off the source image: those pixels stay as they were.
  c.copyRect({2, 2, 4, 4}, source, {1, 1, 3, 3}, CopyMode::Copy);
  // Only source pixel (1, 1) exists within that rectangle, and it belongs at (2, 2); the other
  // three target pixels have no source.
  EXPECT_EQ(rgbAt(c, 2, 2), 0x444444u);
  EXPECT_EQ(rgbAt(c, 3, 2), 0x0000FFu);
  EXPECT_EQ(rgbAt(c, 2, 3), 0x0000FFu);
  EXPECT_EQ(rgbAt(c, 3, 3), 0x0000FFu);
  // Two pixels from the first copy and one from the second.
  EXPECT_EQ(countRgb(c.image(), 0x0000FF), 16 - 3);
  EXPECT_EQ(guarded.borderWrites(), 0);
}

TEST(RasterCanvasCopy, TransparentDrawLeavesOutTheKeyColour) {
  const QImage source = image2x2(0xFF00FF, 0x222222, 0x333333, 0xFF00FF);
  RasterCanvas c(4, 4);
  c.image().fill(QColor::fromRgb(0x0000FF));
  // The key is compared as a ColorRef, so it is converted like any other colour. Magenta alone
  // wouldn't show a swap of red and blue, since it is the same both ways.
  c.drawTransparent(1, 1, source, rgbToColorRef(0xFF00FF));
  EXPECT_EQ(rgbAt(c, 1, 1), 0x0000FFu);
  EXPECT_EQ(rgbAt(c, 2, 1), 0x222222u);
  EXPECT_EQ(rgbAt(c, 1, 2), 0x333333u);
  EXPECT_EQ(rgbAt(c, 2, 2), 0x0000FFu);
}

TEST(RasterCanvasCopy, BrushCopyPaintsTheReplacedColourWithTheBrush) {
  // An 8×8 source: left half the replaced colour, right half grey.
  QImage source(8, 8, QImage::Format_RGB32);
  // Neither the replaced colour nor one the brush can produce, so these pixels show that the rest
  // of the source is copied unchanged.
  source.fill(QColor::fromRgb(0x808080));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) source.setPixel(x, y, 0xFFFFFFFFu);
  struct Case {
    const char* name;
    BrushStyle style;
    BkMode bkMode;
    // Expected colour of a replaced pixel at canvas (x, y).
    std::function<std::uint32_t(int, int)> replaced;
  };
  const auto vertical = [](std::uint32_t back) {
    // Column 4 of the hatch with the brush origin at (1, 0) is canvas x ≡ 5 (mod 8).
    return [back](int x, int) { return (x - 1) % 8 == 4 ? 0xFF0000u : back; };
  };
  // What a replaced pixel becomes depends on the brush: its colour, the background colour between
  // opaque hatch lines, or the ground where a transparent hatch or a clear brush paints nothing.
  const std::vector<Case> cases = {
      {"solid", BrushStyle::Solid, BkMode::Opaque, [](int, int) { return 0xFF0000u; }},
      {"hatch opaque", BrushStyle::Vertical, BkMode::Opaque, vertical(0x00FF00)},
      {"hatch transparent", BrushStyle::Vertical, BkMode::Transparent, vertical(0x0000FF)},
      {"clear", BrushStyle::Clear, BkMode::Opaque, [](int, int) { return 0x0000FFu; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RasterCanvas c(20, 10);
    c.image().fill(QColor::fromRgb(0x0000FF));
    c.state.brushStyle = k.style;
    c.state.brushColor = kRed;
    c.state.bkColor = kGreen;
    c.state.bkMode = k.bkMode;
    // Shifting the origin by one column proves that it is used: without it the red line would fall
    // on x = 4 instead of 5.
    c.state.brushOrigin = {1, 0};
    // Stretched 2× across: canvas x 2..9 shows replaced pixels, 10..17 grey.
    c.brushCopy({2, 1, 18, 9}, source, {0, 0, 8, 8}, kWhite);
    // Among x 2 to 9 only column 5 is red for the hatches. It stays one pixel wide although the
    // source is stretched, because the pattern is laid on the canvas and not on the source.
    for (int y = 1; y < 9; ++y) {
      for (int x = 2; x < 10; ++x) EXPECT_EQ(rgbAt(c, x, y), k.replaced(x, y)) << x << "," << y;
      for (int x = 10; x < 18; ++x) EXPECT_EQ(rgbAt(c, x, y), 0x808080u) << x << "," << y;
    }
    // The columns just left and right of the target, which must keep the ground.
    EXPECT_EQ(rgbAt(c, 1, 1), 0x0000FFu);
    EXPECT_EQ(rgbAt(c, 18, 1), 0x0000FFu);
  }
}

}  // namespace
}  // namespace graph
