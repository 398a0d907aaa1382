#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QBuffer>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <cmath>

#include "app/figure_export.h"
#include "app/kept_settings.h"
#include "app/lesson_keys.h"
#include "app/form1.h"
#include "app/playback.h"
#include "app/projector_view.h"
#include "constructions/lessons.h"
#include "windows/pictures.h"

namespace app {

namespace {

constexpr int kStripHeight = 40;

// A yes or no as the settings file keeps it ("true", "false"); anything
// else is no answer.
std::optional<bool> soundFlag(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  const QString text = value.toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

QString speedText(double speed) {
  return QString::number(speed, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(',')) +
         QStringLiteral("×");
}

}  // namespace

MainWindow::MainWindow(TForm1& form) : form_(form), playback_(form.playback()) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(form.windowTitle());
  windows::initPictureResources();
  QIcon icon;
  icon.addFile(QStringLiteral(":/icon/korvela-32.png"));
  icon.addFile(QStringLiteral(":/icon/korvela-256.png"));
  setWindowIcon(icon);
  setFont(form.font());
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MenuBar"));
  menuBar_->setNativeMenuBar(false);
  form.setParent(this);
  form.move(0, menuBar_->sizeHint().height());
  buildLessonActions();
  buildFigureActions();
  buildActions();
  buildViewActions();
  buildHelpActions();
  buildStrip();
  clientSize_ = form.size();
  resize(sizeForClientArea(clientSize_));
  restoreSettings();
  connect(&playback_, &Playback::changed, this, [this] { showPlaybackState(); });
  showPlaybackState();
}

MainWindow::~MainWindow() {
  if (projectorView_ != nullptr) {
    projectorView_->disconnect(this);
    delete projectorView_;
  }
}

QSize MainWindow::sizeForClientArea(QSize size) const {
  return {size.width(), menuBar_->sizeHint().height() + size.height() + kStripHeight};
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  // The client area's controls stand at fixed places: a window larger than
  // it (maximised) centres it, with the strip right under it; a smaller
  // one shows its top-left part.
  const int room = std::max(0, height() - menuHeight - kStripHeight);
  const QSize client(std::min(width(), clientSize_.width()), std::min(room, clientSize_.height()));
  const int left = (width() - client.width()) / 2;
  const int top = menuHeight + (room - client.height()) / 2;
  form_.setGeometry(QRect(QPoint(left, top), client));
  strip_->setGeometry(left, top + client.height(), client.width(), kStripHeight);
  QWidget::resizeEvent(event);
}

QAction* MainWindow::makeAction(const QString& name, const QString& text,
                                const QList<QKeySequence>& keys, QStyle::StandardPixmap icon) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  if (icon != QStyle::SP_CustomBase) action->setIcon(style()->standardIcon(icon));
  // The window's own: its keys work wherever the focus is in it.
  addAction(action);
  return action;
}

void MainWindow::buildActions() {
  auto make = [this](const char* name, const QString& text, const QKeySequence& key,
                     QStyle::StandardPixmap icon) {
    return makeAction(QString::fromLatin1(name), text, {key}, icon);
  };
  stepByStep = make("actionPasoAPaso", QStringLiteral("&Paso a paso"), QKeySequence(Qt::Key_F5),
                    QStyle::SP_CustomBase);
  stepByStep->setCheckable(true);
  firstStep = make("actionPrimerPaso", QStringLiteral("P&rimer paso"),
                   QKeySequence(Qt::CTRL | Qt::Key_Home), QStyle::SP_MediaSkipBackward);
  previousStep = make("actionPasoAnterior", QStringLiteral("Paso &anterior"),
                      QKeySequence(Qt::CTRL | Qt::Key_Left), QStyle::SP_MediaSeekBackward);
  playPause = make("actionReproducir", QStringLiteral("&Reproducir"),
                   QKeySequence(Qt::CTRL | Qt::Key_Space), QStyle::SP_MediaPlay);
  nextStep = make("actionPasoSiguiente", QStringLiteral("Paso &siguiente"),
                  QKeySequence(Qt::CTRL | Qt::Key_Right), QStyle::SP_MediaSeekForward);
  lastStep = make("actionUltimoPaso", QStringLiteral("Ú&ltimo paso"),
                  QKeySequence(Qt::CTRL | Qt::Key_End), QStyle::SP_MediaSkipForward);
  faster = make("actionMasRapido", QStringLiteral("Más r&ápido"),
                QKeySequence(Qt::CTRL | Qt::Key_Up), QStyle::SP_CustomBase);
  slower = make("actionMasDespacio", QStringLiteral("Más &despacio"),
                QKeySequence(Qt::CTRL | Qt::Key_Down), QStyle::SP_CustomBase);

  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Paso a paso"));
  menu->setObjectName(QStringLiteral("menuPasoAPaso"));
  menu->addAction(stepByStep);
  menu->addSeparator();
  menu->addActions({firstStep, previousStep, playPause, nextStep, lastStep});
  menu->addSeparator();
  menu->addActions({faster, slower});

  // Turning the mode on shows the lesson on screen (its redraw is recorded)
  // from its first step.
  connect(stepByStep, &QAction::toggled, this, [this](bool on) {
    if (on == playback_.isOn()) return;
    playback_.setOn(on);
    if (on) form_.replayCurrentLesson();
  });
  connect(firstStep, &QAction::triggered, &playback_, &Playback::first);
  connect(previousStep, &QAction::triggered, &playback_, &Playback::previous);
  connect(playPause, &QAction::triggered, &playback_, &Playback::togglePlay);
  connect(nextStep, &QAction::triggered, &playback_, &Playback::next);
  connect(lastStep, &QAction::triggered, &playback_, &Playback::last);
  connect(faster, &QAction::triggered, &playback_, &Playback::faster);
  connect(slower, &QAction::triggered, &playback_, &Playback::slower);
}

void MainWindow::buildLessonActions() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Lección"));
  menu->setObjectName(QStringLiteral("menuLeccion"));
  const std::vector<const constructions::Lesson*> lessons = MenuLessons();
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    const constructions::Lesson* lesson = lessons[i];
    QAction* action = makeAction(QStringLiteral("actionLeccion%1").arg(lesson->kind), lesson->name(),
                                 {MenuKey(i)});
    menu->addAction(action);
    lessonActions.push_back(action);
    // Exactly what the lesson's button does.
    connect(action, &QAction::triggered, this, [this, lesson] {
      if (auto* button = form_.findChild<QPushButton*>(lesson->button.objectName()))
        button->click();
    });
  }
  menu->addSeparator();
  chooserKeys = makeAction(QStringLiteral("actionLista"), QStringLiteral("Lista de &construcciones"),
                           {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  menu->addAction(chooserKeys);
  connect(chooserKeys, &QAction::triggered, this, [this] { form_.openChooserFromKeyboard(); });
}

void MainWindow::buildViewActions() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Ver"));
  menu->setObjectName(QStringLiteral("menuVer"));
  projector = makeAction(QStringLiteral("actionProyector"),
                         QStringLiteral("&Proyector (pantalla completa)"), {QKeySequence(Qt::Key_F11)});
  projector->setCheckable(true);
  menu->addAction(projector);
  connect(projector, &QAction::toggled, this, &MainWindow::setProjecting);
}

void MainWindow::setProjecting(bool on) {
  if (on == (projectorView_ != nullptr)) return;
  if (on) {
    projectorView_ = new ProjectorView(*this);
    projectorView_->setAttribute(Qt::WA_DeleteOnClose);
    connect(projectorView_, &ProjectorView::left, this, [this] {
      projectorView_ = nullptr;
      projector->setChecked(false);
      activateWindow();
    });
    if (const QScreen* s = screen()) projectorView_->setGeometry(s->geometry());
    projectorView_->showFullScreen();
    projectorView_->activateWindow();
    projectorView_->setFocus();
  } else {
    projectorView_->close();
  }
  projector->setChecked(on);
}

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

void MainWindow::restoreSettings() {
  using Key = KeptSettings::Key;
  // Whatever the file holds, only sound values are taken: a wrong type or a
  // number out of range leaves the default.
  bool ok = false;
  const double speed = settings_.value(Key::Speed).toDouble(&ok);
  if (ok && speed >= Playback::kMinSpeed && speed <= Playback::kMaxSpeed)
    playback_.setSpeed(speed);
  if (const auto on = soundFlag(settings_.value(Key::StepByStep))) stepByStep->setChecked(*on);
  whiteGround->setChecked(soundFlag(settings_.value(Key::WhiteGround)).value_or(false));
  // Written when they change (not at every frame of a playback).
  connect(&playback_, &Playback::changed, this,
          [this, speed = playback_.speed(), on = playback_.isOn()]() mutable {
            if (speed == playback_.speed() && on == playback_.isOn()) return;
            speed = playback_.speed();
            on = playback_.isOn();
            settings_.setValues({{Key::Speed, speed}, {Key::StepByStep, on}});
          });
}

std::optional<QPoint> MainWindow::savedPosition() const {
  const QVariant value = settings_.value(KeptSettings::Key::Position);
  if (!value.canConvert<QPoint>() || value.typeId() != QMetaType::QPoint) return std::nullopt;
  const QPoint at = value.toPoint();
  // Only where a screen shows the window's title bar and most of it.
  const QRect wanted(at, QSize(200, 40));
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(wanted)) return at;
  return std::nullopt;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Where it stands; a maximised window keeps the place it had before.
  if (!isMaximized() && !isFullScreen()) settings_.setValue(KeptSettings::Key::Position, pos());
  QWidget::closeEvent(event);
}

void MainWindow::buildFigureActions() {
  auto make = [this](const char* name, const QString& text, const QKeySequence& key) {
    return makeAction(QString::fromLatin1(name), text, {key});
  };
  copyFigure = make("actionCopiarFigura", QStringLiteral("&Copiar figura"), QKeySequence::Copy);
  saveFigure = make("actionGuardarFigura", QStringLiteral("&Guardar figura…"), QKeySequence::Save);
  whiteGround = make("actionFondoBlanco", QStringLiteral("&Fondo blanco"), QKeySequence());
  whiteGround->setCheckable(true);
  printFigure = make("actionImprimir", QStringLiteral("&Imprimir…"), QKeySequence::Print);
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Figura"));
  menu->setObjectName(QStringLiteral("menuFigura"));
  menu->addActions({copyFigure, saveFigure});
  menu->addSeparator();
  menu->addAction(whiteGround);
  menu->addSeparator();
  menu->addAction(printFigure);
  connect(copyFigure, &QAction::triggered, this, [this] {
    // Text selected where the focus is (the explanation): the text, as the
    // key copies text everywhere else; otherwise the figure.
    QWidget* focus = QApplication::focusWidget();
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus); text && text->textCursor().hasSelection()) {
      text->copy();
      return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && line->hasSelectedText()) {
      line->copy();
      return;
    }
    CopyFigure();
  });
  connect(saveFigure, &QAction::triggered, this, &MainWindow::SaveFigure);
  connect(printFigure, &QAction::triggered, this, &MainWindow::PrintFigure);
  connect(whiteGround, &QAction::toggled, this,
          [this](bool on) { settings_.setValue(KeptSettings::Key::WhiteGround, on); });
}

void MainWindow::showError(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("ExportErrorBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void MainWindow::CopyFigure() {
  const Figure figure = form_.currentFigure();
  const ExportOptions options{whiteGround->isChecked(), 1};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  FigurePicture(figure, options).save(&buffer, "PNG");
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), png);
  data->setData(QStringLiteral("image/svg+xml"), FigureSvg(figure, options, form_.lessonName()));
  QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::SaveFigure() {
  const QVariant kept = settings_.value(KeptSettings::Key::Folder);
  const QString folder =
      kept.isValid() && QFileInfo(kept.toString()).isDir()
          ? kept.toString()
          : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString png = QStringLiteral("Imagen PNG (*.png)");
  const QString svg = QStringLiteral("Dibujo vectorial SVG (*.svg)");
  const QString pdf = QStringLiteral("Documento PDF (*.pdf)");
  QString filter = png;
  QString file = QFileDialog::getSaveFileName(
      this, QStringLiteral("Guardar figura"),
      QDir(folder).filePath(form_.figureFileName() + QStringLiteral(".png")),
      png + QStringLiteral(";;") + svg + QStringLiteral(";;") + pdf, &filter);
  if (file.isEmpty()) return;  // cancelled: nothing written, nothing to say
  if (!FormatOfFile(file)) {
    const QString extension = filter == svg   ? QStringLiteral(".svg")
                              : filter == pdf ? QStringLiteral(".pdf")
                                              : QStringLiteral(".png");
    file += extension;
  }
  ExportOptions options{whiteGround->isChecked(), 1};
  if (FormatOfFile(file) == FigureFormat::Png) {
    bool ok = false;
    const QStringList scales = {QStringLiteral("1× (553 × 449)"), QStringLiteral("2× (1106 × 898)"),
                                QStringLiteral("3× (1659 × 1347)"),
                                QStringLiteral("4× (2212 × 1796)")};
    const QString scale = QInputDialog::getItem(this, QStringLiteral("Guardar figura"),
                                                QStringLiteral("Ampliación (cada píxel, un cuadrado):"),
                                                scales, 0, false, &ok);
    if (!ok) return;
    options.scale = static_cast<int>(scales.indexOf(scale)) + 1;
  }
  const QString error = WriteFigure(file, form_.currentFigure(), options, form_.lessonName());
  if (!error.isEmpty()) {
    showError(error);
    return;
  }
  settings_.setValue(KeptSettings::Key::Folder, QFileInfo(file).absolutePath());
}

void MainWindow::PrintFigure() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(form_.lessonName());
  const Figure figure = form_.currentFigure();
  const PrintedPage text = form_.printedPage();
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(QStringLiteral("Imprimir figura"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
    QPainter painter(target);
    PaintPrintedPage(painter, target->pageLayout().paintRectPixels(target->resolution()), figure,
                     text);
  });
  preview.exec();
}

void MainWindow::buildStrip() {
  strip_ = new QWidget(this);
  strip_->setObjectName(QStringLiteral("PlaybackStrip"));
  auto* row = new QHBoxLayout(strip_);
  row->setContentsMargins(6, 2, 6, 2);
  row->setSpacing(2);
  auto button = [this](QAction* action) {
    auto* b = new QToolButton(strip_);
    b->setDefaultAction(action);
    b->setAutoRaise(true);
    b->setObjectName(action->objectName().replace(QStringLiteral("action"), QStringLiteral("button")));
    return b;
  };
  // The mode as a check box, so that on and off read at a glance.
  auto* mode = new QCheckBox(QStringLiteral("Paso a paso"), strip_);
  mode->setObjectName(QStringLiteral("StepByStepBox"));
  connect(mode, &QCheckBox::toggled, stepByStep, &QAction::setChecked);
  connect(stepByStep, &QAction::toggled, mode, &QCheckBox::setChecked);
  row->addWidget(mode);
  row->addSpacing(6);
  for (QAction* action : {firstStep, previousStep, playPause, nextStep, lastStep})
    row->addWidget(button(action));
  row->addSpacing(6);
  auto* speedName = new QLabel(QStringLiteral("Velocidad:"), strip_);
  row->addWidget(speedName);
  speedBox = new QComboBox(strip_);
  speedBox->setObjectName(QStringLiteral("SpeedBox"));
  for (const double speed : Playback::kSpeeds) speedBox->addItem(speedText(speed), speed);
  speedBox->setCurrentIndex(3);
  speedName->setBuddy(speedBox);
  row->addWidget(speedBox);
  connect(speedBox, &QComboBox::activated, this,
          [this](int index) { playback_.setSpeed(speedBox->itemData(index).toDouble()); });
  row->addSpacing(8);
  captionLabel = new QLabel(strip_);
  captionLabel->setObjectName(QStringLiteral("StepCaption"));
  captionLabel->setWordWrap(true);
  captionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  row->addWidget(captionLabel, 1);
}

void MainWindow::showPlaybackState() {
  const bool on = playback_.isOn();
  const bool steps = on && playback_.stepCount() > 0;
  stepByStep->setChecked(on);
  // While the mode is on its keys are its own, at the ends too (where they
  // do nothing): a disabled shortcut would pass Ctrl+Right to a focused
  // track bar, which moves with any arrow. Off, the keys are the controls'.
  for (QAction* action :
       {firstStep, previousStep, playPause, nextStep, lastStep, faster, slower})
    action->setEnabled(on);
  const bool playing = playback_.isPlaying();
  playPause->setText(playing ? QStringLiteral("&Pausa") : QStringLiteral("&Reproducir"));
  // Made once: a standard icon made anew on every redraw of a playback
  // costs memory that a long lesson keeps growing.
  if (playIcon_.isNull()) {
    playIcon_ = style()->standardIcon(QStyle::SP_MediaPlay);
    pauseIcon_ = style()->standardIcon(QStyle::SP_MediaPause);
  }
  const QIcon& icon = playing ? pauseIcon_ : playIcon_;
  if (playPause->icon().cacheKey() != icon.cacheKey()) playPause->setIcon(icon);
  speedBox->setEnabled(on);

  const double speed = playback_.speed();
  int index = speedBox->findData(speed);
  if (index < 0) {
    // A speed between the listed ones (set from the driver): listed in order.
    index = 0;
    while (index < speedBox->count() && speedBox->itemData(index).toDouble() < speed) ++index;
    speedBox->insertItem(index, speedText(speed), speed);
  }
  speedBox->setCurrentIndex(index);

  if (!on)
    captionLabel->setText(QStringLiteral("Paso a paso (F5): la construcción se muestra en sus pasos."));
  else if (!steps)
    captionLabel->setText(QStringLiteral("Elija una lección para verla paso a paso."));
  else
    captionLabel->setText(playback_.caption());
}

}  // namespace app
