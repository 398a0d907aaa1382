#pragma once
// TSelPanel: a column of equal rows, one per text item, each with an optional
// icon on its left, over an optional background picture. The row under the
// mouse is shown inverted; pressing a row reports its text and number through
// OnChange, and leaving the panel reports again (empty and 0 unless a press
// since the last entry chose a row).
//
// The panel paints on a raster canvas of its own size with the same copy
// modes, brush copies and transparent draws as the drawing area, and shows
// that image. OnChange may close the panel: close it with Release(), which
// hides it at once and destroys it only once the running event is over.

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace graph {
class Canvas;
class RasterCanvas;
}  // namespace graph

namespace controls {

class TSelPanel;

// The choice report: the panel, the chosen text and its number (0 for none).
using TSelPanelChangeEvent =
    std::function<void(TSelPanel* sender, const QString& value, std::int32_t index)>;
using TSelPanelNotifyEvent = std::function<void(TSelPanel* sender)>;

class TSelPanel : public QWidget {
  Q_OBJECT
 public:
  // Where a row's text starts, right of its icon.
  static constexpr int kTextLeft = 29;
  // Hidden until its user shows it, 160 pixels wide, no items, no pictures.
  explicit TSelPanel(QWidget* owner);
  ~TSelPanel() override;

  // Events.
  TSelPanelNotifyEvent OnEnter;
  TSelPanelNotifyEvent OnExit;
  TSelPanelNotifyEvent OnMouseDown;
  TSelPanelNotifyEvent OnMouseUp;
  TSelPanelNotifyEvent OnMouseMove;
  TSelPanelChangeEvent OnChange;

  // The items, top to bottom. Items added through the reference are counted
  // by the next paint; the setter counts them at once.
  [[nodiscard]] QStringList& StringListValues() { return items_; }
  [[nodiscard]] const QStringList& StringListValues() const { return items_; }
  void setStringListValues(const QStringList& items);

  // Background picture and icon strip (one cell per item, item 1 leftmost).
  // Both are copied in. The icons are painted into the panel's own copy of
  // the background, which keeps them.
  [[nodiscard]] QImage Bitmap() const;
  void setBitmap(const QImage& picture);
  [[nodiscard]] const QImage& IcoBMP() const { return icons_; }
  void setIcoBMP(const QImage& strip);

  // Swaps the light and dark bevel colours of the rows.
  [[nodiscard]] bool Activa() const { return activa_; }
  void setActiva(bool on);
  // Flat look: one grey frame around the panel instead of a bevel per row.
  [[nodiscard]] bool XP() const { return xp_; }
  void setXP(bool on);

  // The choice: its text (empty for none) and its number counted from 1
  // (0 for none).
  [[nodiscard]] const QString& Resp() const { return resp_; }
  void setResp(const QString& text) { resp_ = text; }
  [[nodiscard]] std::int32_t RespIndex() const { return respIndex_; }

  [[nodiscard]] bool Pressed() const { return pressed_; }
  [[nodiscard]] std::int16_t DownX() const { return downX_; }
  [[nodiscard]] std::int16_t DownY() const { return downY_; }
  // Number of items as last counted (at the last paint or list write).
  [[nodiscard]] std::int32_t ItemCount() const { return itemCount_; }
  // Top y of the highlighted row.
  [[nodiscard]] std::int32_t HoverTop() const { return hoverTop_; }

  // The height the panel takes at its next paint: twice the character
  // height of its font per item.
  [[nodiscard]] int naturalHeight() const;
  // Character height of the panel's font in pixels at 96 dots per inch.
  [[nodiscard]] int fontPixelHeight() const;

  // The panel's painted image (what the screen shows of it).
  [[nodiscard]] QImage image() const;

  // Hides the panel now and destroys it once control is back in the event
  // loop: safe to call from the panel's own event handlers.
  void Release();

  // The font's change handler: any change repaints the panel.
  void StyleChanged();

  // The list used from the keyboard: takes the focus, as if the mouse had
  // entered it, with the first row highlighted. Then Up, Down, Home and End
  // move the highlight as the mouse would, Enter (or Space) chooses the
  // highlighted row as a press on it does, and Escape leaves the list as the
  // mouse leaving it does.
  void startKeyboardUse();
  // The highlighted row, counted from 0 (-1 with no rows).
  [[nodiscard]] int highlightedRow() const;
  // Where row `row` lies, in the panel's coordinates.
  [[nodiscard]] QRect rowRect(int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // What the panel's image is made from, hover aside. Two paints from
  // equal inputs (the background picture unchanged between them) give
  // equal images.
  struct PaintInputs {
    int width = 0;
    int height = 0;
    QStringList items;
    QFont font;
    bool activa = false;
    bool xp = false;
    std::uint64_t bitmapVersion = 0;
    std::uint64_t iconsVersion = 0;
    QRgb face = 0;  // the window's background colour, shown without a picture
    friend bool operator==(const PaintInputs&, const PaintInputs&) = default;
  };

  // Renders the whole panel onto its canvas (and sets its height first).
  // The image of the last paint, and the rows without the highlight, are
  // kept: an unchanged panel is not painted again, and a highlight that
  // moves is painted over the kept rows.
  void Paint();
  // The rows, texts and frame without the highlight.
  void PaintRows(graph::Canvas& c, int n, int rowH);
  // The highlighted row over them.
  void PaintHover(graph::Canvas& c, int n, int rowH);
  [[nodiscard]] PaintInputs paintInputs() const;
  void MouseMove(int x, int y);
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);
  void CMMouseEnter();
  void CMMouseLeave();
  void Change();
  // Tells a screen reader the highlighted row has the focus.
  void tellHighlight();

  [[nodiscard]] bool HasBitmap() const { return background_ != nullptr; }
  [[nodiscard]] bool HasIcons() const { return !icons_.isNull(); }
  // Row height from the current height and item count; 0 when there are no
  // rows to speak of.
  [[nodiscard]] int rowHeight() const;
  // The row under y (counted from 0), or -1 when y lies on no item.
  [[nodiscard]] int rowAt(int y) const;
  // The canvas the panel paints on, made to match the panel's size; none
  // while the panel has no area.
  graph::Canvas* screen();
  void PanelLine(graph::Canvas& canvas, int x1, int y1, int x2, int y2);
  void setCanvasFont(graph::Canvas& canvas) const;

  QStringList items_;
  std::int32_t respIndex_ = 0;
  // The background picture, kept as a canvas: the icons are drawn into it.
  std::unique_ptr<graph::RasterCanvas> background_;
  QImage icons_;
  bool pressed_ = false;
  std::int16_t downX_ = 0;
  std::int16_t downY_ = 0;
  bool activa_ = false;
  bool xp_ = false;
  std::int32_t itemCount_ = 0;
  std::int32_t hoverTop_ = 0;
  QString resp_;

  std::unique_ptr<graph::RasterCanvas> raster_;
  std::unique_ptr<graph::Canvas> canvas_;

  // Bumped whenever the background picture or the icon strip is replaced.
  std::uint64_t bitmapVersion_ = 0;
  std::uint64_t iconsVersion_ = 0;
  // The canvas holds the paint of `paintedInputs_` with the highlight at
  // `paintedHoverTop_` (when `painted_`); `rows_` holds the rows of
  // `rowsInputs_` without it (when not null).
  bool painted_ = false;
  PaintInputs paintedInputs_;
  std::int32_t paintedHoverTop_ = 0;
  QImage rows_;
  PaintInputs rowsInputs_;
};

// Draws `picture` at (x, y) leaving out every pixel of the colour
// `transparent` (0x00BBGGRR): a brush copy with the colour made white is ANDed
// onto the target, one with it made black is ORed over it.
void DrawTransparent(graph::Canvas& canvas, std::int16_t x, std::int16_t y, const QImage& picture,
                     std::uint32_t transparent);

}  // namespace controls
