#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "app/data_dialog.h"
#include "app/figure_export.h"
#include "app/shown_texts.h"
#include "app/kept_settings.h"
#include "app/lesson_keys.h"
#include "app/form1.h"
#include "i18n/languages.h"
#include "lesson/playback.h"
#include "app/paint_box.h"
#include "app/projector_view.h"
#include "app/recovery.h"
#include "constructions/lessons.h"
#include "graph/projector_colours.h"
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

// "0,25×" as the language in force writes the number ("0.25×" in English).
QString speedText(double speed) {
  return i18n::CurrentLocale().toString(speed, 'g', 3) + QStringLiteral("×");
}

}  // namespace

MainWindow::MainWindow(TForm1& form) : form_(form), playback_(form.playback()) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(form.windowTitle());
  windows::initPictureResources();
  // The program's icon, once the title card is up: its pictures are read
  // when it is made, and nothing on the card needs them.
  connect(
      &form, &TForm1::introShown, this,
      [this] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/icon/korvela-32.png"));
        icon.addFile(QStringLiteral(":/icon/korvela-256.png"));
        setWindowIcon(icon);
      },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  setFont(form.font());
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MenuBar"));
  menuBar_->setNativeMenuBar(false);
  setMenuBar(menuBar_);
  // The client area scrolls in a window smaller than it (a small screen, a
  // window made small): every control stays within reach.
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("ClientScroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  client_ = new QWidget(scroller_);
  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->installEventFilter(this);
  setCentralWidget(scroller_);
  form.setParent(client_);
  form.move(0, 0);
  buildFileActions();
  buildLessonActions();
  buildEditActions();
  buildFigureActions();
  buildActions();
  buildViewActions();
  buildLanguageActions();
  buildHelpActions();
  buildStrip();
  clientSize_ = form.size();
  // Never less than the client area and the strip under it: a smaller
  // window scrolls them.
  client_->setMinimumSize(clientSize_.width(), clientSize_.height() + kStripHeight);
  scroller_->setWidget(client_);
  buildStepList();
  // No least size from the layout: the window may be smaller than the
  // client area (a small screen), which then scrolls.
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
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
  // A data window still open goes first: its going tells this window, which
  // must still be whole then.
  if (dataDialog_ != nullptr) {
    dataDialog_->disconnect(this);
    delete dataDialog_;
  }
}

QSize MainWindow::sizeForClientArea(QSize size) const {
  return {size.width() + stepListRoom(),
          menuBar_->sizeHint().height() + size.height() + kStripHeight};
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) layOutClient();
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::layOutClient() {
  // The client area's controls stand at fixed places: a window larger than
  // it (maximised) centres it, with the strip right under it; a smaller
  // one scrolls it.
  const QSize room(client_->width(), std::max(0, client_->height() - kStripHeight));
  const QSize client(std::min(room.width(), clientSize_.width()),
                     std::min(room.height(), clientSize_.height()));
  const int left = (room.width() - client.width()) / 2;
  const int top = (room.height() - client.height()) / 2;
  form_.setGeometry(QRect(QPoint(left, top), client));
  strip_->setGeometry(left, top + client.height(), client.width(), kStripHeight);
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
  auto make = [this](const char* name, const char* text, const QKeySequence& key,
                     QStyle::StandardPixmap icon) {
    QAction* action = makeAction(QString::fromLatin1(name), QString(), {key}, icon);
    SetText(action, text);
    return action;
  };
  stepByStep = make("actionPasoAPaso", QT_TRANSLATE_NOOP("window", "&Paso a paso"), QKeySequence(Qt::Key_F5),
                    QStyle::SP_CustomBase);
  stepByStep->setCheckable(true);
  firstStep = make("actionPrimerPaso", QT_TRANSLATE_NOOP("window", "P&rimer paso"),
                   QKeySequence(Qt::CTRL | Qt::Key_Home), QStyle::SP_MediaSkipBackward);
  previousStep = make("actionPasoAnterior", QT_TRANSLATE_NOOP("window", "Paso &anterior"),
                      QKeySequence(Qt::CTRL | Qt::Key_Left), QStyle::SP_MediaSeekBackward);
  playPause = make("actionReproducir", QT_TRANSLATE_NOOP("window", "&Reproducir"),
                   QKeySequence(Qt::CTRL | Qt::Key_Space), QStyle::SP_MediaPlay);
  // Off, Ctrl+Space is still the program's and does nothing: left to the
  // focused control, a button would take it as Space and be pressed. In no
  // menu; the F1 list shows it beside "Reproducir".
  playKeyWhileOff = make("actionReproducirSinPasos",
                         QT_TRANSLATE_NOOP("window", "Sin paso a paso: nada"),
                         QKeySequence(Qt::CTRL | Qt::Key_Space), QStyle::SP_CustomBase);
  nextStep = make("actionPasoSiguiente", QT_TRANSLATE_NOOP("window", "Paso &siguiente"),
                  QKeySequence(Qt::CTRL | Qt::Key_Right), QStyle::SP_MediaSeekForward);
  lastStep = make("actionUltimoPaso", QT_TRANSLATE_NOOP("window", "Ú&ltimo paso"),
                  QKeySequence(Qt::CTRL | Qt::Key_End), QStyle::SP_MediaSkipForward);
  faster = make("actionMasRapido", QT_TRANSLATE_NOOP("window", "Más r&ápido"),
                QKeySequence(Qt::CTRL | Qt::Key_Up), QStyle::SP_CustomBase);
  slower = make("actionMasDespacio", QT_TRANSLATE_NOOP("window", "Más &despacio"),
                QKeySequence(Qt::CTRL | Qt::Key_Down), QStyle::SP_CustomBase);
  listOfSteps = make("actionListaPasos", QT_TRANSLATE_NOOP("window", "Lis&ta de pasos"),
                     QKeySequence(Qt::CTRL | Qt::Key_L), QStyle::SP_CustomBase);
  listOfSteps->setCheckable(true);
  listOfSteps->setChecked(true);

  highlightStep = make("actionResaltarPaso", QT_TRANSLATE_NOOP("window", "Resaltar el &paso"), QKeySequence(),
                       QStyle::SP_CustomBase);
  highlightStep->setCheckable(true);
  highlightStep->setChecked(playback_.highlights());

  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "&Paso a paso"));
  menu->setObjectName(QStringLiteral("menuPasoAPaso"));
  menu->addAction(stepByStep);
  menu->addSeparator();
  menu->addActions({firstStep, previousStep, playPause, nextStep, lastStep});
  menu->addSeparator();
  menu->addActions({faster, slower});
  menu->addSeparator();
  menu->addAction(highlightStep);
  menu->addAction(listOfSteps);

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
  connect(highlightStep, &QAction::toggled, &playback_, &Playback::setHighlights);
}

void MainWindow::buildLessonActions() {
  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "&Lección"));
  menu->setObjectName(QStringLiteral("menuLeccion"));
  const std::vector<const constructions::Lesson*> lessons = MenuLessons();
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    const constructions::Lesson* lesson = lessons[i];
    QAction* action = makeAction(QStringLiteral("actionLeccion%1").arg(lesson->kind), lesson->name(),
                                 {MenuKey(*lesson)});
    menu->addAction(action);
    lessonActions.push_back(action);
    // Exactly what the lesson's button does.
    connect(action, &QAction::triggered, this, [this, lesson] { form_.chooseLesson(*lesson); });
  }
  menu->addSeparator();
  chooserKeys = makeAction(QStringLiteral("actionLista"), QString(),
                           {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  SetText(chooserKeys, QT_TRANSLATE_NOOP("window", "Lista de &construcciones"));
  menu->addAction(chooserKeys);
  connect(chooserKeys, &QAction::triggered, this, [this] { form_.openChooserFromKeyboard(); });
  dataAction = makeAction(QStringLiteral("actionDatos"), QString(),
                          {QKeySequence(Qt::CTRL | Qt::Key_D)});
  SetText(dataAction, QT_TRANSLATE_NOOP("window", "&Datos de la construcción…"));
  menu->addAction(dataAction);
  connect(dataAction, &QAction::triggered, this, &MainWindow::ShowData);
  buildStartDataAction(menu);
  buildPracticeActions(menu);
  // Only a lesson shown with data has them to type (not one under the title
  // card).
  auto follow = [this] {
    dataAction->setEnabled(form_.session().lessonShown() && !form_.session().data().empty());
  };
  connect(&form_.session(), &lesson::LessonSession::changed, this, follow);
  follow();
}

void MainWindow::ShowData() {
  if (dataDialog_ != nullptr || !form_.session().lessonShown() || form_.session().data().empty())
    return;
  dataDialog_ = new DataDialog(form_.session(), this);
  dataDialog_->setAttribute(Qt::WA_DeleteOnClose);
  connect(dataDialog_, &QDialog::accepted, this, [this] {
    if (dataDialog_ != nullptr) form_.setData(dataDialog_->values());
  });
  connect(dataDialog_, &QObject::destroyed, this, [this] { dataDialog_ = nullptr; });
  dataDialog_->open();
}

void MainWindow::buildViewActions() {
  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "&Ver"));
  menu->setObjectName(QStringLiteral("menuVer"));
  projector = makeAction(QStringLiteral("actionProyector"), QString(), {QKeySequence(Qt::Key_F11)});
  SetText(projector, QT_TRANSLATE_NOOP("window", "&Proyector (pantalla completa)"));
  projector->setCheckable(true);
  menu->addAction(projector);
  connect(projector, &QAction::toggled, this, &MainWindow::setProjecting);
  projectorColours = makeAction(QStringLiteral("actionColoresProyector"), QString(), {});
  SetText(projectorColours, QT_TRANSLATE_NOOP("window", "&Colores de proyector"));
  projectorColours->setCheckable(true);
  menu->addAction(projectorColours);
  connect(projectorColours, &QAction::toggled, this, [this](bool on) {
    // What the area shows, not the figure: the canvas, the recording and
    // what leaves the program keep their colours.
    if (on)
      form_.PaintBox1->shownColours = [](const QImage& part) { return graph::ImageOnBlack(part); };
    else
      form_.PaintBox1->shownColours = nullptr;
    form_.PaintBox1->update();
    settings_.setValue(KeptSettings::Key::ProjectorColours, on);
  });
}

void MainWindow::buildLanguageActions() {
  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "&Idioma"));
  menu->setObjectName(QStringLiteral("menuIdioma"));
  auto* group = new QActionGroup(this);
  for (const i18n::Language& language : i18n::Languages()) {
    // Each language by its own name, in every language.
    auto* action = new QAction(QString::fromUtf8(language.name), group);
    action->setObjectName(QStringLiteral("actionIdioma_%1").arg(QLatin1String(language.code)));
    action->setCheckable(true);
    action->setChecked(i18n::CurrentLanguage() == QLatin1String(language.code));
    menu->addAction(action);
    const QString code = QString::fromLatin1(language.code);
    connect(action, &QAction::triggered, this, [this, code] {
      setLanguage(code);
      settings_.setValue(KeptSettings::Key::Language, code);
    });
    languageActions.push_back(action);
  }
}

bool MainWindow::setLanguage(const QString& code) {
  if (!i18n::SetLanguage(code)) return false;
  retranslate();
  return true;
}

void MainWindow::retranslate() {
  Retranslate(this);
  const std::vector<const constructions::Lesson*> lessons = MenuLessons();
  for (std::size_t i = 0; i < lessons.size() && i < lessonActions.size(); ++i)
    lessonActions[i]->setText(lessons[i]->name());
  for (QAction* action : languageActions)
    action->setChecked(action->objectName().endsWith(i18n::CurrentLanguage()));
  for (int i = 0; i < speedBox->count(); ++i)
    speedBox->setItemText(i, speedText(speedBox->itemData(i).toDouble()));
  form_.retranslate();
  form_.document().retranslate();
  showUndoTexts();
  showPlaybackState();
  showClassTitle();
  // The words drawn in the figure, the title, explanation and status line.
  form_.session().retranslate();
}

void MainWindow::setProjecting(bool on) {
  if (on == (projectorView_ != nullptr)) return;
  if (on) {
    projectorView_ = new ProjectorView(*this);
    projectorView_->setAttribute(Qt::WA_DeleteOnClose);
    showPracticeInProjector();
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

void MainWindow::restoreSettings() {
  using Key = KeptSettings::Key;
  // Whatever the file holds, only sound values are taken: a wrong type or a
  // number out of range leaves the default.
  bool ok = false;
  if (const auto shown = soundFlag(settings_.value(Key::StepList))) listOfSteps->setChecked(*shown);
  const double speed = settings_.value(Key::Speed).toDouble(&ok);
  if (ok && speed >= Playback::kMinSpeed && speed <= Playback::kMaxSpeed)
    playback_.setSpeed(speed);
  if (const auto on = soundFlag(settings_.value(Key::StepByStep))) stepByStep->setChecked(*on);
  whiteGround->setChecked(soundFlag(settings_.value(Key::WhiteGround)).value_or(false));
  // The language: the command line's, else the one chosen last, else the
  // system's.
  if (!i18n::LanguageFixed()) {
    const QString kept = settings_.value(Key::Language).toString();
    setLanguage(i18n::LanguageOf(kept) != nullptr ? kept : i18n::SystemLanguage());
  }
  highlightStep->setChecked(soundFlag(settings_.value(Key::Highlight)).value_or(true));
  projectorColours->setChecked(soundFlag(settings_.value(Key::ProjectorColours)).value_or(false));
  // Written when they change (not at every frame of a playback).
  connect(&playback_, &Playback::changed, this,
          [this, speed = playback_.speed(), on = playback_.isOn(),
           highlight = playback_.highlights()]() mutable {
            if (speed == playback_.speed() && on == playback_.isOn() &&
                highlight == playback_.highlights())
              return;
            speed = playback_.speed();
            on = playback_.isOn();
            highlight = playback_.highlights();
            settings_.setValues(
                {{Key::Speed, speed}, {Key::StepByStep, on}, {Key::Highlight, highlight}});
          });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  fitWhenFramed_ = true;
  QMetaObject::invokeMethod(this, &MainWindow::fitToScreen, Qt::QueuedConnection);
  // Fitted again when its screen changes, or changes its size (a projector
  // plugged in).
  if (QWindow* handle = windowHandle(); handle != nullptr && !watchingScreens_) {
    watchingScreens_ = true;
    auto watch = [this](QScreen* where) {
      if (where != nullptr)
        connect(where, &QScreen::availableGeometryChanged, this, &MainWindow::fitToScreen,
                Qt::UniqueConnection);
    };
    watch(handle->screen());
    connect(handle, &QWindow::screenChanged, this, [this, watch](QScreen* where) {
      watch(where);
      fitToScreen();
    });
  }
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  fitOnceFramed();
}

void MainWindow::fitOnceFramed() {
  // A window manager frames a window some time after it is shown (its
  // title bar may then stand above the screen): fitted again once, when
  // the frame is first seen (it moves the window, or activates it).
  if (fitWhenFramed_ && frameGeometry() != geometry()) {
    fitWhenFramed_ = false;
    QMetaObject::invokeMethod(this, &MainWindow::fitToScreen, Qt::QueuedConnection);
  }
}

void MainWindow::fitToScreen() {
  if (isMaximized() || isFullScreen()) return;
  const QScreen* where = screen();
  if (where == nullptr) return;
  const QRect room = where->availableGeometry();
  // The frame the window manager puts around the window (none before it is
  // shown, or without a window manager).
  const QRect frame = frameGeometry();
  const QRect inside = geometry();
  const QSize edges(frame.width() - inside.width(), frame.height() - inside.height());
  QSize wanted = size();
  // Cut short, the client area scrolls down: its scroll bar is given room
  // across where the screen has it, so that it does not scroll across too.
  const QSize most = room.size() - edges;
  const QSize whole = sizeForClientArea(clientSize_);
  if (wanted.height() > most.height() && wanted.width() >= whole.width())
    wanted.setWidth(whole.width() +
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_));
  const QSize fitted = wanted.boundedTo(most);
  if (fitted != size()) resize(fitted);
  // On the screen, its title bar first: a window taller than the room
  // keeps its top on it.
  const QSize framed = fitted + edges;
  const int x = std::clamp(frame.left(), room.left(),
                           std::max(room.left(), room.left() + room.width() - framed.width()));
  const int y = std::clamp(frame.top(), room.top(),
                           std::max(room.top(), room.top() + room.height() - framed.height()));
  if (QPoint(x, y) != frame.topLeft()) move(x, y);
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
  if (!maySetClassAside()) {
    event->ignore();
    return;
  }
  // A clean close: the recovery copy goes.
  if (recovery_ != nullptr) recovery_->discard();
  // Where it stands; a maximised window keeps the place it had before.
  if (!isMaximized() && !isFullScreen()) settings_.setValue(KeptSettings::Key::Position, pos());
  QMainWindow::closeEvent(event);
}

void MainWindow::buildStrip() {
  strip_ = new QWidget(client_);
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
  auto* mode = new QCheckBox(strip_);
  SetText(mode, QT_TRANSLATE_NOOP("window", "Paso a paso"));
  mode->setObjectName(QStringLiteral("StepByStepBox"));
  connect(mode, &QCheckBox::toggled, stepByStep, &QAction::setChecked);
  connect(stepByStep, &QAction::toggled, mode, &QCheckBox::setChecked);
  row->addWidget(mode);
  row->addSpacing(6);
  for (QAction* action : {firstStep, previousStep, playPause, nextStep, lastStep})
    row->addWidget(button(action));
  row->addSpacing(6);
  auto* speedName = new QLabel(strip_);
  SetText(speedName, QT_TRANSLATE_NOOP("window", "Velocidad:"));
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
  highlightStep->setChecked(playback_.highlights());
  // While the mode is on its keys are its own, at the ends too (where they
  // do nothing): a disabled shortcut would pass Ctrl+Right to a focused
  // track bar, which moves with any arrow. Off, the keys are the controls'.
  for (QAction* action :
       {firstStep, previousStep, playPause, nextStep, lastStep, faster, slower, listOfSteps})
    action->setEnabled(on);
  // One of the two holds Ctrl+Space at any time.
  playKeyWhileOff->setEnabled(!on);
  showStepList();
  const bool playing = playback_.isPlaying();
  SetText(playPause, playing ? QT_TRANSLATE_NOOP("window", "&Pausa")
                             : QT_TRANSLATE_NOOP("window", "&Reproducir"));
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
    captionLabel->setText(WindowText(QT_TRANSLATE_NOOP(
        "window", "Paso a paso (F5): la construcción se muestra en sus pasos.")));
  else if (!steps)
    captionLabel->setText(
        WindowText(QT_TRANSLATE_NOOP("window", "Elija una lección para verla paso a paso.")));
  else
    captionLabel->setText(playback_.caption());
}

}  // namespace app
