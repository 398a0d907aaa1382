// The window's help: the F1 list of every key, made from the window's own
// actions and the keys of its controls.
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/form1.h"
#include "app/main_window.h"
#include "app/shown_texts.h"

namespace app {

namespace {

// The keys of the window's controls and views rather than of its menus.
struct ControlKeys {
  QList<QKeySequence> keys;
  const char* what;  // Spanish, in the window's context
};

QList<ControlKeys> controlKeys() {
  return {
      {{QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Up),
        QKeySequence(Qt::Key_Down)},
       QT_TRANSLATE_NOOP("window",
                         "Mover la barra que tiene el foco (también en la vista de proyector)")},
      {{QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown)},
       QT_TRANSLATE_NOOP("window", "Mover la barra una décima de su recorrido")},
      {{QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)},
       QT_TRANSLATE_NOOP("window", "Llevar la barra a un extremo")},
      {{QKeySequence(Qt::Key_Escape)},
       QT_TRANSLATE_NOOP("window",
                         "Salir de la vista de proyector; cerrar la lista de construcciones")},
      {{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)},
       QT_TRANSLATE_NOOP("window", "Pasar de un control al siguiente o al anterior")},
      {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
       QT_TRANSLATE_NOOP("window", "Cambiar de hoja en «Ejercicio resuelto»")},
  };
}

// "Atajos de teclado": a row for each key of `keysOf`'s actions, then the
// controls' keys. A change of language lists them again, once the actions
// show their new texts.
class ShortcutsWindow : public QDialog {
 public:
  explicit ShortcutsWindow(QWidget* keysOf) : QDialog(keysOf), keysOf_(keysOf) {
    setObjectName(QStringLiteral("ShortcutsWindow"));
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("ShortcutsTable"));
    table_->setColumnCount(2);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the list for the button, as in any window.
    table_->setTabKeyNavigation(false);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    fill();
    table_->horizontalHeader()->setStretchLastSection(true);
  }

  [[nodiscard]] QTableWidget* table() const { return table_; }

 protected:
  void changeEvent(QEvent* event) override {
    QDialog::changeEvent(event);
    // After the window's own texts have changed: queued behind its event.
    if (event->type() == QEvent::LanguageChange && !refillQueued_) {
      refillQueued_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            refillQueued_ = false;
            fill();
          },
          Qt::QueuedConnection);
    }
  }

 private:
  void addRow(const QList<QKeySequence>& keys, const QString& what) {
    QStringList names;
    for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(names.join(QStringLiteral(", "))));
    table_->setItem(row, 1, new QTableWidgetItem(what));
  }

  // The texts and the rows in the language in force.
  void fill() {
    setWindowTitle(WindowText(QT_TRANSLATE_NOOP("window", "Atajos de teclado")));
    table_->setHorizontalHeaderLabels({WindowText(QT_TRANSLATE_NOOP("window", "Tecla")),
                                       WindowText(QT_TRANSLATE_NOOP("window", "Acción"))});
    close_->setText(WindowText(QT_TRANSLATE_NOOP("window", "Cerrar")));
    table_->setRowCount(0);
    // Made from the actions themselves: what the menus hold is what is
    // listed.
    for (QAction* action : keysOf_->actions())
      if (!action->shortcuts().isEmpty())
        addRow(action->shortcuts(), QString(action->text()).remove(QLatin1Char('&')));
    for (const ControlKeys& entry : controlKeys()) addRow(entry.keys, WindowText(entry.what));
    table_->resizeColumnsToContents();
  }

  QWidget* keysOf_;
  QTableWidget* table_ = nullptr;
  QPushButton* close_ = nullptr;
  bool refillQueued_ = false;
};

}  // namespace

void MainWindow::buildHelpActions() {
  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "A&yuda"));
  menu->setObjectName(QStringLiteral("menuAyuda"));
  shortcutsHelp = makeAction(QStringLiteral("actionAtajos"), QString(), {QKeySequence(Qt::Key_F1)});
  SetText(shortcutsHelp, QT_TRANSLATE_NOOP("window", "&Atajos de teclado"));
  menu->addAction(shortcutsHelp);
  connect(shortcutsHelp, &QAction::triggered, this, &MainWindow::ShowShortcuts);
  aboutKorvela = makeAction(QStringLiteral("actionAcercaDe"), QString(), {});
  SetText(aboutKorvela, QT_TRANSLATE_NOOP("window", "Acerca de Korvela"));
  menu->addAction(aboutKorvela);
  connect(aboutKorvela, &QAction::triggered, this, [this] { form_.SpeedButton1->click(); });
}

void MainWindow::ShowShortcuts() {
  if (shortcutsWindow_ == nullptr) {
    auto* window = new ShortcutsWindow(this);
    shortcutsWindow_ = window;
    QTableWidget* table = window->table();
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
