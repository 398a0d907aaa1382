#include "app/main_window.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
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
#include <QSettings>
#include <QStandardPaths>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

#include <cmath>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/playback.h"

namespace app {

namespace {

constexpr int kStripHeight = 40;
constexpr double kSpeeds[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

QString speedText(double speed) {
  return QString::number(speed, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(',')) +
         QStringLiteral("×");
}

}  // namespace

MainWindow::MainWindow(TForm1& form) : form_(form), playback_(form.playback()) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(form.windowTitle());
  setFont(form.font());
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MenuBar"));
  menuBar_->setNativeMenuBar(false);
  form.setParent(this);
  form.move(0, menuBar_->sizeHint().height());
  buildFigureActions();
  buildActions();
  buildStrip();
  resize(sizeForClientArea(form.size()));
  connect(&playback_, &Playback::changed, this, [this] { showPlaybackState(); });
  showPlaybackState();
}

MainWindow::~MainWindow() = default;

QSize MainWindow::sizeForClientArea(QSize size) const {
  return {size.width(), menuBar_->sizeHint().height() + size.height() + kStripHeight};
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  form_.setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight - kStripHeight));
  strip_->setGeometry(0, height() - kStripHeight, width(), kStripHeight);
  QWidget::resizeEvent(event);
}

void MainWindow::buildActions() {
  auto make = [this](const char* name, const QString& text, const QKeySequence& key,
                     QStyle::StandardPixmap icon) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    if (icon != QStyle::SP_CustomBase) action->setIcon(style()->standardIcon(icon));
    addAction(action);
    return action;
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

  // Turning the mode on shows the lesson on screen from its first step:
  // the window redraws it once, recorded.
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

void MainWindow::buildFigureActions() {
  auto make = [this](const char* name, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
  };
  copyFigure = make("actionCopiarFigura", QStringLiteral("&Copiar figura"), QKeySequence::Copy);
  saveFigure = make("actionGuardarFigura", QStringLiteral("&Guardar figura…"), QKeySequence::Save);
  whiteGround = make("actionFondoBlanco", QStringLiteral("&Fondo blanco"), QKeySequence());
  whiteGround->setCheckable(true);
  whiteGround->setChecked(QSettings().value(QStringLiteral("figura/fondoBlanco"), false).toBool());
  printFigure = make("actionImprimir", QStringLiteral("&Imprimir…"), QKeySequence::Print);
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Figura"));
  menu->setObjectName(QStringLiteral("menuFigura"));
  menu->addActions({copyFigure, saveFigure});
  menu->addSeparator();
  menu->addAction(whiteGround);
  menu->addSeparator();
  menu->addAction(printFigure);
  connect(copyFigure, &QAction::triggered, this, &MainWindow::CopyFigure);
  connect(saveFigure, &QAction::triggered, this, &MainWindow::SaveFigure);
  connect(printFigure, &QAction::triggered, this, &MainWindow::PrintFigure);
  connect(whiteGround, &QAction::toggled, this, [](bool on) {
    QSettings().setValue(QStringLiteral("figura/fondoBlanco"), on);
  });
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
  data->setData(QStringLiteral("image/svg+xml"), FigureSvg(figure, options, form_.title().trimmed()));
  QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::SaveFigure() {
  QSettings settings;
  const QString folder =
      settings.value(QStringLiteral("figura/carpeta"),
                     QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
          .toString();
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
  const QString error = WriteFigure(file, form_.currentFigure(), options, form_.title().trimmed());
  if (!error.isEmpty()) {
    showError(error);
    return;
  }
  settings.setValue(QStringLiteral("figura/carpeta"), QFileInfo(file).absolutePath());
}

void MainWindow::PrintFigure() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(form_.title().trimmed());
  const Figure figure = form_.currentFigure();
  const PrintedPage text{form_.title(), form_.memoLines(), form_.status()};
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
  for (const double speed : kSpeeds) speedBox->addItem(speedText(speed), speed);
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
  playPause->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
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
