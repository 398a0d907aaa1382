// The buttons that open the gallery and the about window, and the web link.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/accessibility.h"
#include "app/form1.h"
#include "app/triangle_panel.h"
#include "constructions/lessons.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "windows/gallery.h"

namespace app {

namespace {

// Hands the link label's pointer events to the window's handlers. The label
// takes the presses over its own area (they open nothing else), and a click
// is a left press and release on it. From the keyboard (Tab reaches it, last)
// Enter or Space is a click, and a thin box marks the focus.
class LinkLabelEvents : public QObject {
 public:
  LinkLabelEvents(QObject* parent, std::function<void()> enter, std::function<void()> leave,
                  std::function<void()> click)
      : QObject(parent),
        enter_(std::move(enter)),
        leave_(std::move(leave)),
        click_(std::move(click)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Enter:
        enter_();
        return false;
      case QEvent::Leave:
        leave_();
        return false;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
        click_();
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        if (auto* label = qobject_cast<QLabel*>(watched))
          label->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain
                                                                : QFrame::NoFrame);
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                           label->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (click) click_();
        return true;
      }
      default:
        return false;
    }
  }

 private:
  std::function<void()> enter_;
  std::function<void()> leave_;
  std::function<void()> click_;
  bool pressed_ = false;
};

}  // namespace

void TForm1::connectOwnWindows() {
  connect(BitBtn1, &QPushButton::clicked, this, [this] { handle([this] { BitBtn1Click(); }); });
  connect(SpeedButton1, &QToolButton::clicked, this,
          [this] { handle([this] { SpeedButton1Click(); }); });
  Label5->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(Panel2, Label5);
  // The link joins the end of the chain; the window still starts on the
  // first button, as it did before the link took the focus.
  Button1->setFocus();
  Label5->installEventFilter(new LinkLabelEvents(
      this, [this] { handle([this] { Label5MouseEnter(); }); },
      [this] { handle([this] { Label5MouseLeave(); }); },
      [this] { handle([this] { Label5Click(); }); }));
}

windows::TForm2* TForm1::gallery() {
  if (Form2 == nullptr && MakeForm2) {
    Form2 = MakeForm2();
    // Before it is first shown, so that its first activation is seen.
    if (Form2 != nullptr) {
      // On the sheet the document keeps (the page it was last opened on).
      Form2->GalleryKind = document_.gallerySheet();
      registerOwnWindow(Form2);
      ShowAsWindow(Form2);
    }
    describePictures();
  }
  return Form2;
}

void TForm1::describePictures() {
  // What a screen reader says of the pictures: each gallery page and its
  // drawings by the lesson they solve, the about window's by what they are.
  if (Form2 != nullptr) {
    for (const constructions::Lesson& lesson : constructions::Lessons()) {
      const int page = lesson.gallerySheet - 1;
      if (page < 0 || page >= windows::TForm2::kPageCount) continue;
      Form2->PageControl1->tabBar()->setAccessibleTabName(page, lesson.name());
      QWidget* sheet = Form2->TabSheets[static_cast<std::size_t>(page)];
      sheet->setAccessibleName(lesson.name());
      for (QLabel* picture : sheet->findChildren<QLabel*>())
        if (!picture->pixmap().isNull())
          picture->setAccessibleName(
              QCoreApplication::translate("window", "%1, resuelto a mano").arg(lesson.name()));
    }
  }
  if (AboutComponent != nullptr) {
    AboutComponent->Image1->setAccessibleName(
        QCoreApplication::translate("window", "Logotipo de Velmora"));
    AboutComponent->Back->setAccessibleName(
        QCoreApplication::translate("window", "Fondo de mármol"));
  }
}

windows::TAboutComponent* TForm1::aboutWindow() {
  if (AboutComponent == nullptr && MakeAboutComponent) {
    AboutComponent = MakeAboutComponent();
    if (AboutComponent != nullptr) registerOwnWindow(AboutComponent);
    describePictures();
  }
  return AboutComponent;
}

void TForm1::BitBtn1Click() {
  windows::TForm2* form2 = gallery();
  if (form2 == nullptr) return;
  // The sheet of the lesson on show is stored as the gallery opens (0, no
  // sheet, before any choice); its page follows at the gallery's next
  // repaint (at once when it was hidden; when it was already open, only
  // once it is repainted).
  const bool wasHidden = !form2->isVisible();
  form2->show();
  if (!wasHidden) form2->raise();
  form2->activateWindow();
  const constructions::Lesson* lesson = constructions::LessonByKind(session_.kind());
  document_.setGallerySheet(lesson != nullptr ? lesson->gallerySheet : 0);
  form2->GalleryKind = document_.gallerySheet();
  if (wasHidden) form2->update();
}

void TForm1::SpeedButton1Click() {
  windows::TAboutComponent* about = aboutWindow();
  if (about == nullptr) return;
  about->show();
  about->activateWindow();
}

void TForm1::Label5Click() {
  if (WebOpener != nullptr) windows::openWebPage(*WebOpener, windows::WebPage::Home, this);
}

void TForm1::Label5MouseEnter() {
  setCursor(Qt::PointingHandCursor);
}

void TForm1::Label5MouseLeave() {
  unsetCursor();
}

bool TForm1::galleryVisible() const {
  return Form2 != nullptr && Form2->isVisible();
}

QString TForm1::galleryPage() const {
  // Before the gallery is made, the page it starts on.
  return Form2 != nullptr ? Form2->currentPageCaption() : windows::TForm2::startPageCaption();
}

bool TForm1::aboutVisible() const {
  return AboutComponent != nullptr && AboutComponent->isVisible();
}

}  // namespace app
