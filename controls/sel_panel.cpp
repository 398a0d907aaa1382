#include "controls/sel_panel.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "graph/canvas.h"
#include "graph/raster_canvas.h"

namespace controls {

namespace {

// One row of the list, as a screen reader sees it.
class SelPanelRowAccessible : public QAccessibleInterface {
 public:
  SelPanelRowAccessible(TSelPanel* panel, int row) : panel_(panel), row_(row) {}

  bool isValid() const override {
    return panel_ != nullptr && row_ < static_cast<int>(panel_->StringListValues().size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return panel_ != nullptr ? panel_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(panel_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return panel_->StringListValues().at(row_).trimmed();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect row = panel_->rowRect(row_);
    return QRect(panel_->mapToGlobal(row.topLeft()), row.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    if (!isValid() || !panel_->isVisible()) {
      state.invisible = true;
      return state;
    }
    if (panel_->highlightedRow() == row_) {
      state.selected = true;
      state.focused = panel_->hasFocus();
    }
    return state;
  }

 private:
  QPointer<TSelPanel> panel_;
  int row_;
};

// The list: its rows are its children.
class SelPanelAccessible : public QAccessibleWidget {
 public:
  explicit SelPanelAccessible(TSelPanel* panel) : QAccessibleWidget(panel, QAccessible::List) {}
  ~SelPanelAccessible() override {
    for (const QAccessible::Id id : rows_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(panel()->StringListValues().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (static_cast<int>(rows_.size()) <= index)
      rows_.push_back(QAccessible::registerAccessibleInterface(
          new SelPanelRowAccessible(panel(), static_cast<int>(rows_.size()))));
    return QAccessible::accessibleInterface(rows_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (QAccessible::accessibleInterface(rows_[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = panel()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < childCount(); ++row)
      if (panel()->rowRect(row).contains(at)) return child(row);
    return nullptr;
  }

 private:
  TSelPanel* panel() const { return static_cast<TSelPanel*>(widget()); }
  mutable std::vector<QAccessible::Id> rows_;
};

QAccessibleInterface* selPanelAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("controls::TSelPanel"))
    if (auto* panel = qobject_cast<TSelPanel*>(object)) return new SelPanelAccessible(panel);
  return nullptr;
}

}  // namespace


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
  QAccessible::installFactory(selPanelAccessible);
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

// ---- Mouse -------------------------------------------------------------------

void TSelPanel::MouseMove(int x, int y) {
  Q_UNUSED(x);
  if (itemCount_ > 0) {
    const int row = rowAt(y);
    if (row >= 0) {
      const int newTop = height() * row / itemCount_;
      if (newTop != hoverTop_) {
        hoverTop_ = newTop;
        repaint();
        tellHighlight();
      }
    }
  }
  if (OnMouseMove) OnMouseMove(this);
}

void TSelPanel::MouseDown(Qt::MouseButton button, int x, int y) {
  Q_UNUSED(button);
  pressed_ = true;
  downX_ = static_cast<std::int16_t>(x);
  downY_ = static_cast<std::int16_t>(y);
  const QPointer<TSelPanel> alive(this);
  if (const int row = rowAt(y); row >= 0) {
    const QString& text = items_[row];
    // A text equal to the current choice keeps the choice's number.
    if (text != resp_) {
      resp_ = text;
      respIndex_ = row + 1;
    }
    Change();
  }
  if (alive && OnMouseDown) OnMouseDown(this);
}

void TSelPanel::MouseUp(Qt::MouseButton button, int x, int y) {
  Q_UNUSED(button);
  Q_UNUSED(x);
  Q_UNUSED(y);
  unsetCursor();
  pressed_ = false;
  if (graph::Canvas* c = screen()) c->setPenColor(kBlack);
  if (OnMouseUp) OnMouseUp(this);
}

void TSelPanel::startKeyboardUse() {
  if (itemCount_ == 0) itemCount_ = static_cast<std::int32_t>(items_.size());
  setFocusPolicy(Qt::StrongFocus);
  setFocus(Qt::OtherFocusReason);
  CMMouseEnter();
  const int rowH = rowHeight();
  if (rowH > 0) MouseMove(0, rowH / 2);
  // The first row was highlighted already: told all the same.
  tellHighlight();
}

int TSelPanel::highlightedRow() const {
  const int rows = std::min<int>(itemCount_ > 0 ? itemCount_ : static_cast<int>(items_.size()),
                                 static_cast<int>(items_.size()));
  if (rows <= 0) return -1;
  const int rowH = rowHeight() > 0 ? rowHeight() : height() / rows;
  if (rowH <= 0) return 0;
  return std::clamp(hoverTop_ / rowH, 0, rows - 1);
}

QRect TSelPanel::rowRect(int row) const {
  const int rows = itemCount_ > 0 ? itemCount_ : static_cast<int>(items_.size());
  if (rows <= 0) return {};
  return QRect(0, height() * row / rows, width(), height() / rows);
}

void TSelPanel::tellHighlight() {
  const int row = highlightedRow();
  if (row < 0) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(row);
  QAccessible::updateAccessibility(&event);
}

void TSelPanel::keyPressEvent(QKeyEvent* event) {
  const int rows = std::min<int>(itemCount_, static_cast<int>(items_.size()));
  const int rowH = rowHeight();
  if (rows <= 0 || rowH <= 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int current = std::clamp(hoverTop_ / rowH, 0, rows - 1);
  auto centre = [rowH](int row) { return row * rowH + rowH / 2; };
  switch (event->key()) {
    case Qt::Key_Up: MouseMove(0, centre(std::max(0, current - 1))); break;
    case Qt::Key_Down: MouseMove(0, centre(std::min(rows - 1, current + 1))); break;
    case Qt::Key_Home: MouseMove(0, centre(0)); break;
    case Qt::Key_End: MouseMove(0, centre(rows - 1)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      const QPointer<TSelPanel> alive(this);
      MouseDown(Qt::LeftButton, 0, centre(current));
      if (alive) MouseUp(Qt::LeftButton, 0, centre(current));
      break;
    }
    case Qt::Key_Escape: CMMouseLeave(); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void TSelPanel::CMMouseEnter() {
  if (!isEnabled()) return;
  resp_.clear();
  respIndex_ = 0;
  if (OnEnter) OnEnter(this);
}

void TSelPanel::CMMouseLeave() {
  unsetCursor();
  // A closed panel (hidden by its user, usually after it reported) has
  // nothing more to report.
  if (!isEnabled() || !isVisible()) return;
  const QPointer<TSelPanel> alive(this);
  repaint();
  Change();
  if (alive && OnExit) OnExit(this);
}

void TSelPanel::Change() {
  if (!OnChange) return;
  // The handler may replace OnChange or close the panel: call a copy, with
  // copies of the values.
  const TSelPanelChangeEvent handler = OnChange;
  const QString value = resp_;
  handler(this, value, respIndex_);
}

void TSelPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  MouseMove(p.x(), p.y());
  event->accept();
}

void TSelPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  event->accept();
  MouseDown(event->button(), p.x(), p.y());
}

void TSelPanel::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  event->accept();
  MouseUp(event->button(), p.x(), p.y());
}

void TSelPanel::enterEvent(QEnterEvent* event) {
  CMMouseEnter();
  QWidget::enterEvent(event);
}

void TSelPanel::leaveEvent(QEvent* event) {
  const QPointer<TSelPanel> alive(this);
  CMMouseLeave();
  if (alive) QWidget::leaveEvent(event);
}

}  // namespace controls
