#include "app/step_list.h"

#include <QCoreApplication>

#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

#include "lesson/playback.h"

namespace app {

namespace {

// The hint row while there are no steps to list.
const char* const kNoLessonHint =
    QT_TRANSLATE_NOOP("window", "Elija una lección para verla paso a paso.");

// A step's row: "Paso 3: Se trazan …".
QString rowText(int step, const QString& caption) {
  return StepList::tr("Paso %1: %2").arg(step).arg(caption);
}

// A row as tall as its caption needs wrapped to the width it is painted at:
// the list's width less its spacing on either side (the list asks the size
// of a row for a wider place, and a caption then painted narrower loses its
// last line to "…"), in the row's own type (the marked row's is bold).
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem row(option);
    if (const auto* view = qobject_cast<const QListView*>(option.widget))
      row.rect.setWidth(view->viewport()->width() - 2 * view->spacing());
    return QStyledItemDelegate::sizeHint(row, index);
  }
};

}  // namespace

StepList::StepList(lesson::Playback& playback, QWidget* parent)
    : QListWidget(parent), playback_(playback) {
  setObjectName(QStringLiteral("StepList"));
  setAccessibleName(tr("Lista de pasos"));
  setWordWrap(true);
  setSpacing(2);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setResizeMode(QListView::Adjust);
  setItemDelegate(new RowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::StrongFocus);
  // The mark, and an empty place of its size on the other rows, so that
  // every caption starts at the same place.
  markIcon_ = style()->standardIcon(QStyle::SP_ArrowRight);
  const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  QPixmap empty(side, side);
  empty.fill(Qt::transparent);
  noIcon_ = QIcon(empty);
  // A click shows the step; Enter too (and a double click, as activation).
  auto show = [this](QListWidgetItem* item) {
    const int row = this->row(item);
    if (row >= 0 && row <= playback_.stepCount() && (item->flags() & Qt::ItemIsEnabled))
      playback_.showStep(row);
  };
  connect(this, &QListWidget::itemClicked, this, show);
  connect(this, &QListWidget::itemActivated, this, show);
  connect(&playback_, &lesson::Playback::changed, this, &StepList::follow);
  follow();
}

void StepList::follow() {
  const bool on = playback_.isOn();
  const int steps = on ? playback_.stepCount() : 0;
  if (playback_.kind() != kind_ || steps != steps_ || on != on_) {
    kind_ = playback_.kind();
    steps_ = steps;
    on_ = on;
    fill();
  }
  if (steps_ == 0) return;
  // While playing, the step being drawn, as the caption names it.
  const int step =
      playback_.isPlaying() ? std::min(playback_.step() + 1, steps_) : playback_.step();
  mark(step);
}

void StepList::fill() {
  marked_ = -1;
  clear();
  if (steps_ == 0) {
    auto* hint = new QListWidgetItem(QCoreApplication::translate("window", kNoLessonHint), this);
    hint->setFlags(Qt::NoItemFlags);
    return;
  }
  for (int k = 0; k <= steps_; ++k) {
    auto* item = new QListWidgetItem(noIcon_, rowText(k, playback_.stepCaption(k)), this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
}

void StepList::mark(int row) {
  if (row == marked_) return;
  if (QListWidgetItem* before = item(marked_)) {
    before->setData(Qt::FontRole, QVariant());  // the list's own type again
    before->setIcon(noIcon_);
  }
  marked_ = row;
  QListWidgetItem* now = item(row);
  if (now == nullptr) return;
  QFont bold = font();
  bold.setBold(true);
  now->setFont(bold);
  now->setIcon(markIcon_);
  // The bold row may need another line, and the row it leaves one less.
  doItemsLayout();
  setCurrentItem(now);
  scrollToItem(now);
}

void StepList::changeEvent(QEvent* event) {
  // The rows again in the new language.
  if (event->type() == QEvent::LanguageChange) {
    kind_ = -1;
    follow();
  }
  QListWidget::changeEvent(event);
}

}  // namespace app
