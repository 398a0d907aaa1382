// The selection panel: its items, pictures and sizes, and its painting (the
// rows over the background picture, each with its icon, the highlighted
// row). Its mouse and keys are in sel_panel_input.cpp, what a screen reader
// is told in sel_panel_accessible.cpp.
#include "controls/sel_panel.h"

#include <algorithm>
#include <vector>

#include <QPaintEvent>
#include <QPainter>

#include "controls/sel_panel_accessible.h"
#include "graph/canvas.h"
#include "graph/raster_canvas.h"

namespace controls {

namespace {

using graph::ColorRef;

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kGrey = 0x808080;
constexpr ColorRef kBlack = 0x000000;
// Left edge of the item texts, right of the icons.

// Every picture the panel draws with is kept in the canvas's pixel format.
QImage asCanvasImage(const QImage& picture) {
  return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

// A new bitmap of the given size, white as a new bitmap is.
std::unique_ptr<graph::RasterCanvas> newBitmap(int width, int height) {
  auto bitmap = std::make_unique<graph::RasterCanvas>(width, height);
  bitmap->image().fill(QColor(Qt::white));
  return bitmap;
}

}  // namespace

void DrawTransparent(graph::Canvas& canvas, std::int16_t x, std::int16_t y, const QImage& picture,
                     std::uint32_t transparent) {
  if (picture.isNull()) return;
  const graph::Rect whole{0, 0, picture.width(), picture.height()};
  // The mask pair: where the picture has the transparent colour, `andMask`
  // is white and `orMask` black, so the target keeps its pixel; elsewhere
  // both are the picture's pixel, which the target then takes exactly.
  auto makeMask = [&](ColorRef fill) {
    graph::RasterCanvas mask(picture.width(), picture.height());
    graph::Canvas maskCanvas(mask);
    maskCanvas.setBrushColor(fill);
    maskCanvas.brushCopy(whole, picture, whole, transparent);
    return mask.image();
  };
  const QImage orMask = makeMask(kBlack);
  const QImage andMask = makeMask(kWhite);
  const graph::CopyMode saved = canvas.copyMode();
  canvas.setCopyMode(graph::CopyMode::And);
  canvas.draw(x, y, andMask);
  canvas.setCopyMode(graph::CopyMode::Or);
  canvas.draw(x, y, orMask);
  canvas.setCopyMode(saved);
}

TSelPanel::TSelPanel(QWidget* owner) : QWidget(owner) {
  resize(160, height());
  setMouseTracking(true);
  // The panel covers its whole area with its own image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
  // A list with its rows to a screen reader (Qt keeps the factory once).
  InstallSelPanelAccessible();
}

TSelPanel::~TSelPanel() = default;

void TSelPanel::setStringListValues(const QStringList& items) {
  items_ = items;
  itemCount_ = static_cast<std::int32_t>(items_.size());
  update();
}

QImage TSelPanel::Bitmap() const {
  return background_ ? background_->image() : QImage();
}

void TSelPanel::setBitmap(const QImage& picture) {
  if (picture.isNull()) {
    background_.reset();
  } else {
    background_ = std::make_unique<graph::RasterCanvas>(1, 1);
    background_->image() = asCanvasImage(picture);
  }
  ++bitmapVersion_;
  update();
}

void TSelPanel::setIcoBMP(const QImage& strip) {
  icons_ = asCanvasImage(strip);
  ++iconsVersion_;
  update();
}

void TSelPanel::setActiva(bool on) {
  activa_ = on;
  update();
}

void TSelPanel::setXP(bool on) {
  xp_ = on;
  update();
}

int TSelPanel::fontPixelHeight() const {
  const QFont f = font();
  if (f.pointSize() > 0) return graph::pointsToPixels(f.pointSize());
  if (f.pixelSize() > 0) return f.pixelSize();
  return 0;
}

int TSelPanel::naturalHeight() const {
  return static_cast<int>(items_.size()) * fontPixelHeight() * 2;
}

int TSelPanel::rowHeight() const {
  return itemCount_ > 0 ? height() / itemCount_ : 0;
}

int TSelPanel::rowAt(int y) const {
  const int rowH = rowHeight();
  if (rowH <= 0 || y < 0) return -1;
  const int row = y / rowH;
  // Rows beyond the counted items, or items removed from the list since the
  // last count, are no choice.
  if (row >= itemCount_ || row >= items_.size()) return -1;
  return row;
}

QImage TSelPanel::image() const {
  return raster_ ? raster_->image() : QImage();
}

void TSelPanel::Release() {
  hide();
  deleteLater();
}

void TSelPanel::StyleChanged() {
  update();
}

graph::Canvas* TSelPanel::screen() {
  if (width() <= 0 || height() <= 0) return nullptr;
  if (!raster_ || raster_->width() != width() || raster_->height() != height()) {
    canvas_.reset();
    raster_ = std::make_unique<graph::RasterCanvas>(width(), height());
    canvas_ = std::make_unique<graph::Canvas>(*raster_);
    painted_ = false;
  }
  return canvas_.get();
}

void TSelPanel::PanelLine(graph::Canvas& canvas, int x1, int y1, int x2, int y2) {
  if (x1 == 0 || y1 == 0 || x2 == 0 || y2 == 0) return;
  canvas.moveTo(x1, y1);
  canvas.lineTo(x2, y2);
}

void TSelPanel::setCanvasFont(graph::Canvas& canvas) const {
  const QFont f = font();
  canvas.setFontName(f.family());
  // The canvas takes points at 96 dots per inch; a font given in pixels is
  // turned into the point size that gives those pixels.
  canvas.setFontSize(f.pointSize() > 0 ? f.pointSize() : (f.pixelSize() * 72 + 48) / 96);
  canvas.setFontBold(f.bold());
  canvas.setFontItalic(f.italic());
  canvas.setFontUnderline(f.underline());
  canvas.setFontColor(kBlack);
}

TSelPanel::PaintInputs TSelPanel::paintInputs() const {
  PaintInputs in;
  in.width = width();
  in.height = height();
  in.items = items_;
  in.font = font();
  in.activa = activa_;
  in.xp = xp_;
  in.bitmapVersion = bitmapVersion_;
  in.iconsVersion = iconsVersion_;
  if (!HasBitmap()) in.face = palette().color(backgroundRole()).rgb();
  return in;
}

void TSelPanel::Paint() {
  // Two character heights per row.
  const int wanted = naturalHeight();
  if (height() != wanted) resize(width(), wanted);
  graph::Canvas* const target = screen();
  if (target == nullptr) return;
  graph::Canvas& c = *target;
  itemCount_ = static_cast<std::int32_t>(items_.size());
  const int n = itemCount_;
  const int rowH = rowHeight();

  // A picture smaller than the panel leaves the rest of the canvas as the
  // earlier paints left it, highlights included: such a panel is painted
  // in full every time, over what it showed.
  const bool covered = !HasBitmap() || (background_->width() >= width() &&
                                        background_->height() >= height());
  if (!covered) {
    painted_ = false;
    rows_ = QImage();
    PaintRows(c, n, rowH);
    PaintHover(c, n, rowH);
    return;
  }
  PaintInputs inputs = paintInputs();
  if (painted_ && hoverTop_ == paintedHoverTop_ && inputs == paintedInputs_) return;
  if (!rows_.isNull() && inputs == rowsInputs_) {
    // The highlight moved: back to the rows without it. (Their icons are in
    // the background picture already.)
    raster_->image() = rows_;
  } else {
    PaintRows(c, n, rowH);
    rows_ = raster_->image();
    rowsInputs_ = inputs;
  }
  PaintHover(c, n, rowH);
  paintedInputs_ = std::move(inputs);
  paintedHoverTop_ = hoverTop_;
  painted_ = true;
}

void TSelPanel::PaintRows(graph::Canvas& c, int n, int rowH) {
  const int W = width();
  const int H = height();
  const graph::Rect client{0, 0, W, H};
  const auto rowTop = [rowH](int k) { return k == 1 ? 1 : (k - 1) * rowH; };

  // The icons go into the background picture itself, each at the left of
  // its row. The cell is taken one pixel right and one down in the strip and
  // stretched back to the full cell height.
  const int cellW = HasIcons() && n > 0 ? icons_.width() / n : 0;
  const int iconH = icons_.height();
  if (HasIcons() && HasBitmap() && cellW > 0) {
    graph::Canvas backgroundCanvas(*background_);
    for (int i = 0; i < n; ++i) {
      auto cell = newBitmap(cellW, iconH);
      graph::Canvas cellCanvas(*cell);
      cellCanvas.copyRect({0, 0, cellW, iconH}, icons_,
                          {1 + i * cellW, 1, 1 + (i + 1) * cellW, iconH});
      DrawTransparent(backgroundCanvas, 2, static_cast<std::int16_t>(rowTop(i + 1)), cell->image(),
                      kWhite);
    }
  }

  if (HasBitmap()) {
    c.setCopyMode(graph::CopyMode::Copy);
    c.copyRect(client, background_->image(), client);
  } else {
    // No picture: the panel shows its window's background colour.
    const QColor face = palette().color(backgroundRole());
    c.setBrushColor(graph::rgbToColorRef(face.rgb() & 0xFFFFFFu));
    c.fillRect(client);
  }

  setCanvasFont(c);
  c.setBrushStyle(graph::BrushStyle::Clear);
  c.setPenWidth(1);
  for (int k = 1; k <= n; ++k) {
    const int t = rowTop(k);
    const int b = k * rowH;
    const ColorRef light = activa_ ? kGrey : kWhite;
    const ColorRef dark = activa_ ? kWhite : kGrey;
    c.setBrushStyle(graph::BrushStyle::Clear);
    c.setPenColor(kGrey);
    if (xp_) {
      // One frame for the whole panel, drawn before the last row's text as
      // before every row's: the frame's pixels are only the border's, so
      // the texts before can only leave marks on it that it covers again.
      if (k == n) c.rectangle(0, 0, W, H);
    } else {
      c.setPenColor(light);
      PanelLine(c, 1, t, W, t);
      PanelLine(c, 3, t, W - 2, t);
      PanelLine(c, 1, t, 1, b);
      PanelLine(c, 2, t + 1, 2, b - 1);
      c.setPenColor(dark);
      PanelLine(c, W - 1, t, W - 1, b);
      PanelLine(c, W - 2, t + 1, W - 2, b - 1);
      PanelLine(c, 1, b - 1, W, b - 1);
      PanelLine(c, 2, b - 1, W - 1, b - 1);
    }
    c.textRect({2, 2, W, H}, kTextLeft, t + 3, items_[k - 1]);
  }
}

void TSelPanel::PaintHover(graph::Canvas& c, int n, int rowH) {
  const int W = width();
  const int H = height();
  const graph::Rect client{0, 0, W, H};

  // The highlighted row: its text one pixel higher, the whole inside of the
  // row copied inverted.
  auto buffer = newBitmap(W, H);
  graph::Canvas bufferCanvas(*buffer);
  if (HasBitmap()) bufferCanvas.copyRect(client, background_->image(), client);
  bufferCanvas.setPenColor(kWhite);
  bufferCanvas.setBrushStyle(graph::BrushStyle::Clear);
  setCanvasFont(bufferCanvas);
  const int hoverIndex = rowH > 0 ? hoverTop_ / rowH : 0;
  const bool hoverOnItem = hoverIndex >= 0 && hoverIndex < n;
  if (hoverOnItem) bufferCanvas.textRect(client, kTextLeft, hoverTop_ + 2, items_[hoverIndex]);
  c.setCopyMode(graph::CopyMode::InvertedCopy);
  const graph::Rect inside{2, hoverTop_ + 2, W - 2, hoverTop_ + rowH - 2};
  c.copyRect(inside, buffer->image(), inside);
  buffer.reset();

  // The highlighted row's icon, as it is, over the inverted row.
  const int cellW = HasIcons() && n > 0 ? icons_.width() / n : 0;
  const int iconH = icons_.height();
  if (HasIcons() && cellW > 0 && hoverOnItem) {
    auto cell = newBitmap(cellW, iconH);
    graph::Canvas cellCanvas(*cell);
    cellCanvas.copyRect({0, 0, cellW, iconH}, icons_,
                        {hoverIndex * cellW, 1, hoverIndex * cellW + cellW, iconH});
    DrawTransparent(c, 1, static_cast<std::int16_t>(hoverTop_), cell->image(), kWhite);
  }
}

void TSelPanel::paintEvent(QPaintEvent* event) {
  Paint();
  if (!raster_) return;
  QPainter painter(this);
  const QRect dirty = event->rect() & rect();
  painter.drawImage(dirty.topLeft(), raster_->image(), dirty);
}

void TSelPanel::showEvent(QShowEvent* event) {
  // Take the final height before anything is painted.
  if (height() != naturalHeight()) resize(width(), naturalHeight());
  QWidget::showEvent(event);
}

void TSelPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) StyleChanged();
  QWidget::changeEvent(event);
}

}  // namespace controls
