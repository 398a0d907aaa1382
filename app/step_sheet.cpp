// The step sheet: the lesson's teaching steps, two columns of three frames
// to a page, each frame with what its step adds made to stand out and the
// step's caption under it.
#include <QCoreApplication>

#include <algorithm>

#include "app/sheet_page.h"

namespace app::sheet_page {

namespace {

constexpr int kColumns = 2;
constexpr int kRows = kStepsPerPage / kColumns;
static_assert(kColumns * kRows == kStepsPerPage);

Text stepCaption(const Page& page, const LessonSheets& sheets, int step) {
  // The number in bold, then the caption: "Paso 3 de 6: Se trazan…".
  const QString number =
      QCoreApplication::translate("sheets", "Paso %1 de %2:").arg(step).arg(sheets.captions.size());
  return Text{QStringLiteral("%1 %2").arg(number, sheets.captions[step - 1]), page.font(8.5),
              Qt::black, static_cast<int>(number.size())};
}

}  // namespace

std::vector<QRectF> PaintStepSheetPage(const Page& page, const LessonSheets& sheets, int index,
                                       int count) {
  const QString name = QCoreApplication::translate("sheets", "Hoja de pasos");
  const double left = page.mm(15);
  const double right = page.width() - page.mm(15);
  double top =
      PaintHeader(page, left, right, page.mm(14), sheets.title, name, DataText(sheets.data)) +
      page.mm(5);
  top += PaintNote(page, sheets.note, QPointF(left, top), right - left);
  const double bottom = PaintFooter(page, left, right, name, index, count) - page.mm(3);

  // Each row holds a frame, then its caption: the frames as large as the
  // column's width and the row's height allow with room for three lines of
  // caption, or for the longest caption where one needs more.
  const double gutter = page.mm(8);
  const double captionGap = page.mm(2);
  const double rowGap = page.mm(4);
  const double columnWidth = (right - left - gutter) / kColumns;
  const double rowHeight = (bottom - top) / kRows;
  const double aspect =
      static_cast<double>(lesson::kShownArea.height()) / lesson::kShownArea.width();
  auto frameWidthFor = [&](double captionHeight) {
    return std::min(columnWidth, (rowHeight - rowGap - captionGap - captionHeight) / aspect);
  };
  double captionHeight = 3 * page.lineHeight(page.font(8.5));
  double frameWidth = frameWidthFor(captionHeight);
  double longest = 0;
  for (int step = 1; step <= sheets.captions.size(); ++step)
    longest = std::max(longest, TextHeight(page, stepCaption(page, sheets, step), frameWidth));
  if (longest > captionHeight) {
    captionHeight = longest;
    frameWidth = frameWidthFor(captionHeight);
  }

  std::vector<QRectF> boxes;
  for (int slot = 0; slot < kStepsPerPage; ++slot) {
    const int step = index * kStepsPerPage + slot + 1;
    if (step > static_cast<int>(sheets.frames.size())) break;
    const double x =
        left + (slot % kColumns) * (columnWidth + gutter) + (columnWidth - frameWidth) / 2;
    const double y = top + (slot / kColumns) * rowHeight;
    const QRectF box(x, y, frameWidth, frameWidth * aspect);
    PaintFigureInBox(page, sheets.frames[static_cast<std::size_t>(step - 1)], box, true);
    PaintText(page, stepCaption(page, sheets, step), QPointF(x, box.bottom() + captionGap),
              frameWidth);
    boxes.push_back(box);
  }
  return boxes;
}

}  // namespace app::sheet_page
