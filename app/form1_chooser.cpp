// The title card drawn after start, and the chooser that a right-button
// press in the drawing area opens: a list of the twelve constructions, each
// with its icon, whose rows run the same handlers as the buttons.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <cstring>
#include <utility>

#include "app/form1.h"
#include "app/paint_box.h"
#include "app/shown_texts.h"
#include "constructions/lessons.h"
#include "controls/sel_panel.h"
#include "windows/pictures.h"

namespace app {

namespace {

// The icon strip with each row's cell at the row's place: the list shows
// the strip's cells in the order of its rows.
QImage iconsInRowOrder(const QImage& strip) {
  const auto& rows = constructions::ChooserLessons();
  QImage ordered = strip.copy();
  if (rows.empty() || strip.depth() % 8 != 0) return ordered;
  const int cellWidth = strip.width() / static_cast<int>(rows.size());
  const auto cellBytes = static_cast<std::size_t>(cellWidth * strip.depth() / 8);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int cell = rows[row]->chooser.iconCell - 1;
    if (cell < 0 || (cell + 1) * cellWidth > strip.width()) continue;
    for (int y = 0; y < strip.height(); ++y)
      std::memcpy(ordered.scanLine(y) + row * cellBytes,
                  strip.constScanLine(y) + static_cast<std::size_t>(cell) * cellBytes, cellBytes);
  }
  return ordered;
}

// Where the list opens and how wide it is.
constexpr int kChooserLeft = 200;
constexpr int kChooserTop = 60;
constexpr int kChooserWidth = 280;
constexpr int kChooserHeight = 280;

}  // namespace

// ---- The title card ------------------------------------------------------------

void TForm1::ShowIntroScreen() {
  // The drawing area is bound to the drawing layer, and blackened, when the
  // window first becomes active; a card drawn before that would be lost.
  // Should the start have taken longer than the timer (the window not yet
  // active), try again on the timer's next tick.
  if (!activatedBefore_) {
    Timer1->start();
    return;
  }
  session_.showIntro();
  emit introShown();
}

// ---- The chooser ------------------------------------------------------------------

void TForm1::loadChooserPictures() {
  if (!Image1->pixmap().isNull() && !Image3->pixmap().isNull()) return;
  windows::initPictureResources();
  Image1->setPixmap(QPixmap(QStringLiteral(":/chooser/icons.png")));
  Image3->setPixmap(QPixmap(QStringLiteral(":/chooser/background.png")));
}

void TForm1::mousePressEvent(QMouseEvent* event) {
  // Only a press on the window itself, where no control lies; a press that a
  // control under the point let through is not the window's.
  const QPoint position = event->position().toPoint();
  const Qt::MouseButton button = event->button();
  if (childAt(position) == nullptr) handle([=, this] { FormMouseDown(button, position); });
  QWidget::mousePressEvent(event);
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, QPoint position) {
  FormMouseDown(button, position);
}

void TForm1::FormMouseDown(Qt::MouseButton button, QPoint position) {
  Q_UNUSED(position);  // the list opens at the same place wherever the press was
  if (button != Qt::RightButton) return;
  loadChooserPictures();

  auto* panel = new controls::TSelPanel(this);
  panel->setObjectName(QStringLiteral("ChooserPanel"));
  panel->setAccessibleName(WindowText(QT_TRANSLATE_NOOP("window", "Lista de construcciones")));
  // A list is destroyed only after it has reported (Respuesta forgets it
  // then) or with the window.
  ChooserPanel = panel;

  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPointSize(11);
  font.setBold(true);
  // An entry wider than its row (a translation) sets the list smaller
  // until every entry fits.
  QStringList entries;
  for (const constructions::Lesson* lesson : constructions::ChooserLessons())
    entries << lesson->chooser.shownText();
  auto widest = [&entries](const QFont& f) {
    const QFontMetrics metrics(f);
    int most = 0;
    for (const QString& entry : entries) most = std::max(most, metrics.horizontalAdvance(entry));
    return most;
  };
  while (widest(font) > kChooserWidth - controls::TSelPanel::kTextLeft - 4 && font.pointSize() > 7)
    font.setPointSize(font.pointSize() - 1);
  panel->setFont(font);
  panel->StringListValues() << entries;

  // Kept inside the window: moved left or up when the window is too small
  // for the list at its place, but never past the window's top-left corner.
  panel->setGeometry(kChooserLeft, kChooserTop, kChooserWidth, kChooserHeight);
  const int finalHeight = panel->naturalHeight();
  int left = kChooserLeft;
  int top = kChooserTop;
  if (width() - panel->width() < left) left = std::max(0, width() - panel->width());
  if (height() - finalHeight < top) top = std::max(0, height() - finalHeight);
  panel->move(left, top);

  panel->setIcoBMP(iconsInRowOrder(Image1->pixmap().toImage()));
  panel->setBitmap(Image3->pixmap().toImage());
  panel->OnChange = [this](controls::TSelPanel* sender, const QString& value, std::int32_t index) {
    handle([=, this] { Respuesta(sender, value, index); });
  };
  panel->setXP(true);
  // Over everything, a list opened earlier included.
  panel->raise();
  panel->show();
}

void TForm1::Respuesta(QWidget* Sender, const QString& Value, std::int32_t Index) {
  session_.setTitle(Value);
  Label2->setText(QString::number(Index));
  // The report comes from inside the list's own mouse handling: hide the
  // list now, destroy it once that handling is over.
  if (auto* panel = qobject_cast<controls::TSelPanel*>(Sender)) {
    panel->OnChange = nullptr;
    panel->Release();
  } else if (Sender != nullptr) {
    Sender->hide();
    Sender->deleteLater();
  }
  if (ChooserPanel == Sender) ChooserPanel = nullptr;
  // Back where the focus was before the list opened from the keyboard.
  if (const QPointer<QWidget> before = std::exchange(focusBeforeChooser_, nullptr);
      before != nullptr && before->isVisible())
    before->setFocus(Qt::OtherFocusReason);
  repaint();
  const auto& rows = constructions::ChooserLessons();
  if (Index >= 1 && Index <= static_cast<std::int32_t>(rows.size()))
    document_.change([lesson = rows[static_cast<std::size_t>(Index - 1)]] {
                       return tr("elección de %1").arg(lesson->name());
                     },
                     QString(), [this, Index] { session_.chooseRow(Index); }, true);
  else
    session_.chooseRow(Index);
}

void TForm1::openChooserFromKeyboard() {
  if (ChooserPanel != nullptr) return;
  focusBeforeChooser_ = QApplication::focusWidget();
  FormMouseDown(Qt::RightButton, PaintBox1->pos());
  auto* panel = static_cast<controls::TSelPanel*>(ChooserPanel);
  if (panel == nullptr) return;
  // At the drawing area's top-left, kept inside the window as the mouse's.
  const QPoint at(std::max(0, std::min(PaintBox1->x(), width() - panel->width())),
                  std::max(0, std::min(PaintBox1->y(), height() - panel->naturalHeight())));
  panel->move(at);
  panel->startKeyboardUse();
  emit shownChanged();
}

}  // namespace app
