// The window's help: the F1 list of every key, made from the window's own
// actions and the keys of its controls.
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/main_window.h"

namespace app {

void MainWindow::buildHelpActions() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("A&yuda"));
  menu->setObjectName(QStringLiteral("menuAyuda"));
  shortcutsHelp = makeAction(QStringLiteral("actionAtajos"), QStringLiteral("&Atajos de teclado"),
                             {QKeySequence(Qt::Key_F1)});
  menu->addAction(shortcutsHelp);
  connect(shortcutsHelp, &QAction::triggered, this, &MainWindow::ShowShortcuts);
}

void MainWindow::ShowShortcuts() {
  if (shortcutsWindow_ == nullptr) {
    shortcutsWindow_ = new QDialog(this);
    shortcutsWindow_->setObjectName(QStringLiteral("ShortcutsWindow"));
    shortcutsWindow_->setWindowTitle(QStringLiteral("Atajos de teclado"));
    auto* layout = new QVBoxLayout(shortcutsWindow_);
    auto* table = new QTableWidget(shortcutsWindow_);
    table->setObjectName(QStringLiteral("ShortcutsTable"));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QStringLiteral("Tecla"), QStringLiteral("Acción")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Made from the actions themselves: what the menus hold is what is
    // listed.
    for (QAction* action : actions()) {
      if (action->shortcuts().isEmpty()) continue;
      QStringList keys;
      for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
      const int row = table->rowCount();
      table->insertRow(row);
      table->setItem(row, 0, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
      table->setItem(row, 1, new QTableWidgetItem(QString(action->text()).remove(QLatin1Char('&'))));
    }
    // Keys that belong to controls and views rather than to the menus.
    const struct {
      QList<QKeySequence> keys;
      const char* what;
    } controlKeys[] = {
        {{QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Up),
          QKeySequence(Qt::Key_Down)},
         "Mover la barra que tiene el foco (también en la vista de proyector)"},
        {{QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown)},
         "Mover la barra una décima de su recorrido"},
        {{QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)},
         "Llevar la barra a un extremo"},
        {{QKeySequence(Qt::Key_Escape)},
         "Salir de la vista de proyector; cerrar la lista de construcciones"},
        {{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)},
         "Pasar de un control al siguiente o al anterior"},
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
         "Cambiar de hoja en «Ejercicio resuelto»"},
    };
    for (const auto& entry : controlKeys) {
      QStringList keys;
      for (const QKeySequence& key : entry.keys) keys << key.toString(QKeySequence::NativeText);
      const int row = table->rowCount();
      table->insertRow(row);
      table->setItem(row, 0, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
      table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(entry.what)));
    }
    // Tab leaves the list for the button, as in any window.
    table->setTabKeyNavigation(false);
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, shortcutsWindow_);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
    connect(buttons, &QDialogButtonBox::rejected, shortcutsWindow_, &QDialog::close);
    layout->addWidget(buttons);
    // Wide enough for both columns whole, within the screen.
    int wanted = table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth() + 40;
    for (int column = 0; column < table->columnCount(); ++column)
      wanted += table->columnWidth(column);
    const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    shortcutsWindow_->resize(std::clamp(wanted, 460, room.width() * 9 / 10),
                             std::min(560, room.height() * 9 / 10));
  }
  shortcutsWindow_->show();
  shortcutsWindow_->raise();
  shortcutsWindow_->activateWindow();
}

}  // namespace app
