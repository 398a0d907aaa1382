// The selection panel as a screen reader sees it: a list whose rows are its
// children, the highlighted row selected (and focused while the panel has
// the keyboard), each move of the highlight told.
#include "controls/sel_panel_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "controls/sel_panel.h"

namespace controls {

namespace {

// One row of the list, as a screen reader sees it.
class SelPanelRowAccessible : public QAccessibleInterface {
 public:
  SelPanelRowAccessible(TSelPanel* panel, int row) : panel_(panel), row_(row) {}

  // The row is held by number, not by its text, so this turns false once the panel is destroyed or
  // the list shrinks to row_ items or fewer, and true again if the list grows back.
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
  // Only the name is answered, with the padding spaces around the item's text removed; a row that
  // is no longer valid gives an empty string.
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
    // A hidden or outdated row reports neither selection nor focus, so the highlight is not looked
    // up for it.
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
  // Becomes null when the panel is destroyed, which the methods here test before using it.
  QPointer<TSelPanel> panel_;
  int row_;
};

// The list: its rows are its children.
class SelPanelAccessible : public QAccessibleWidget {
 public:
  explicit SelPanelAccessible(TSelPanel* panel) : QAccessibleWidget(panel, QAccessible::List) {}
  // The row interfaces are registered with Qt under the ids in rows_, so they are deleted here
  // along with the list.
  ~SelPanelAccessible() override {
    for (const QAccessible::Id id : rows_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(panel()->StringListValues().size()); }
  // Rows are made on first request, filling every gap up to index, so that rows_[i] always stands
  // for row i. Asking for row 2 first makes rows 0, 1 and 2. Entries stay when the list shrinks;
  // the bounds check hides them.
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
  // The point comes in screen coordinates. One that lies on no row, such as the pixels left over
  // at the bottom by the division in rowRect, gives null.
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

void InstallSelPanelAccessible() {
  // Qt keeps a factory once however often it is installed.
  QAccessible::installFactory(selPanelAccessible);
}

// The count from the last paint may be out of date, so it is capped at the present number of
// items, and the result is a valid index into items_.
int TSelPanel::highlightedRow() const {
  const int rows = std::min<int>(itemCount_ > 0 ? itemCount_ : static_cast<int>(items_.size()),
                                 static_cast<int>(items_.size()));
  if (rows <= 0) return -1;
  const int rowH = rowHeight() > 0 ? rowHeight() : height() / rows;
  // With more rows than pixels the height divides to 0, which must not reach the division below.
  if (rowH <= 0) return 0;
  return std::clamp(hoverTop_ / rowH, 0, rows - 1);
}

// Multiplying before dividing gives the same tops as MouseMove stores in hoverTop_. With height
// 100 and 3 rows the tops are 0, 33 and 66, each row 33 high.
QRect TSelPanel::rowRect(int row) const {
  const int rows = itemCount_ > 0 ? itemCount_ : static_cast<int>(items_.size());
  if (rows <= 0) return {};
  return QRect(0, height() * row / rows, width(), height() / rows);
}

void TSelPanel::tellHighlight() {
  const int row = highlightedRow();
  if (row < 0) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  // The child number is the row counted from 0, as SelPanelAccessible::child expects it.
  event.setChild(row);
  QAccessible::updateAccessibility(&event);
}

}  // namespace controls
