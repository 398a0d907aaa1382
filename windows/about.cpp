#include "windows/about.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "controls/styled_label.h"
#include "windows/browser.h"
#include "windows/button_glyph.h"
#include "windows/pictures.h"

namespace windows {

namespace {

using controls::kMoneyGreen;
using controls::kTeal;
using controls::makeLabel;

const QColor kProductBlue(0x00, 0x40, 0x80);

QFont boldFont(int pixels) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// A panel in the face colour with a lowered outer bevel and a raised inner
// one, one pixel each.
class BevelPanel : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor light = colours.color(QPalette::Light);
    const QColor dark = colours.color(QPalette::Dark);
    painter.fillRect(rect(), colours.color(QPalette::Window));
    auto bevel = [&painter](QRect r, const QColor& topLeft, const QColor& bottomRight) {
      painter.setPen(topLeft);
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(bottomRight);
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
    };
    bevel(rect(), dark, light);                         // outer, lowered
    bevel(rect().adjusted(1, 1, -1, -1), light, dark);  // inner, raised
  }
};

}  // namespace

QStringList TAboutComponent::memoText() {
  // The lines as the box breaks them; each is translated on its own, about
  // as long as the Spanish one.
  return {
      tr(" La mayor parte de los ejercicios de korvela tienen diversas soluciones"),
      tr(" dependiendo del enfoque utilizado:"),
      QString(),
      tr(" En algunos casos se utiliza simplemente la intersección de lugares "),
      tr(" geométricos (distancia a una recta, arco con el valor del radio, etc)"),
      QStringLiteral(" "),
      tr(" En otros se aplica la dilatación positiva o negativa de los elementos que"),
      tr(" intervienen (incremento o decremento del radio de la circunferencia "),
      tr(" dada, desplazamiento de la recta un valor igual al radio de la solución,etc)"),
      QString(),
      tr(" La homotecia soluciona a veces el problema de la forma más rápida "),
      tr(" considerando que dos circunferencias son siempre homotéticas."),
      QString(),
      tr(" Por último, la polaridad, la potencia y la inversión ofrecen soluciones a "),
      tr("los ejercicios más complejos de una forma a veces más simple."),
      QString(),
      tr(" Este programa tiene como objetivo un acercamiento a estos temas con"),
      tr(" la ventaja de poder manipular los distintos elementos de una forma"),
      tr(" rápida y sin necesidad de construcciones geométricas previas."),
      QString(),
      tr(" Ver los resultados del problema de forma inmediata al variar los parámetros"),
      tr(" del ejercicio puede facilitar al alumno la comprensión de los ejercicios."),
      QString(),
      QString(),
      QString(),
  };
}

TAboutComponent::TAboutComponent(QTimer* introTimer, WebOpener& opener)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      introTimer_(introTimer),
      opener_(&opener) {
  setObjectName(QStringLiteral("AboutComponent"));
  setFixedSize(540, 489);
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(boldFont(11));
  QPalette black = palette();
  black.setColor(QPalette::WindowText, Qt::black);
  setPalette(black);

  // Never shown: it holds the tile that FormPaint repeats.
  Back = new QLabel(this);
  Back->setObjectName(QStringLiteral("Back"));
  Back->setPixmap(QPixmap::fromImage(loadPicture(QStringLiteral(":/about/marmol.bmp"))));
  Back->setGeometry(QRect(QPoint(400, 0), Back->pixmap().size()));
  Back->hide();

  Bevel2 = new QFrame(this);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  Bevel2->setGeometry(8, 8, 529, 105);
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel2->setAttribute(Qt::WA_TransparentForMouseEvents);

  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(16, 16, 113, 89);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap::fromImage(loadPicture(QStringLiteral(":/about/logo.bmp"))));
  Image1->setGeometry(QRect(QPoint(5, 5), Image1->pixmap().size()));

  ProductName =
      makeLabel(this, "ProductName", QString(), {144, 16, 326, 29}, boldFont(24), kProductBlue);
  Copyright = makeLabel(this, "Copyright", QStringLiteral("Copyright © 2026 Velmora"),
                        {144, 56, 186, 13}, boldFont(11), kTeal);
  Shareware = makeLabel(this, "Shareware", QString(), {144, 72, 153, 13}, boldFont(11), kTeal);
  More = makeLabel(this, "More", QString(), {360, 56, 138, 13}, boldFont(11), kTeal);

  WebBrower = new QPushButton(QStringLiteral("WWW.VELMORA.ES"), this);
  WebBrower->setObjectName(QStringLiteral("WebBrower"));
  WebBrower->setGeometry(320, 72, 209, 33);
  connect(WebBrower, &QPushButton::clicked, this, [this] { WebBrowerClick(); });

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setGeometry(48, 120, 441, 313);
  Memo->setReadOnly(true);
  QPalette memoColours = Memo->palette();
  memoColours.setColor(QPalette::Base, kMoneyGreen);
  memoColours.setColor(QPalette::Text, Qt::black);
  Memo->setPalette(memoColours);

  // The check mark of "OK".
  BitBtn1 = new QPushButton(buttonGlyph(QStringLiteral(":/about/check.png")), QString(), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(216, 440, 137, 41);
  BitBtn1->setIconSize(QSize(18, 18));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  retranslateUi();
}

TAboutComponent::~TAboutComponent() = default;

void TAboutComponent::retranslateUi() {
  setWindowTitle(tr("Información y ayuda"));
  ProductName->setText(tr("Ejercicios de KORVELA"));
  Shareware->setText(tr("Este producto es Freeware"));
  More->setText(tr("Visita mi página Web en"));
  WebBrower->setToolTip(tr("Load your web browser with my web site"));
  Memo->setPlainText(memoText().join(QLatin1Char('\n')));
  BitBtn1->setText(tr("OK"));
}

void TAboutComponent::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

void TAboutComponent::BitBtn1Click() {
  accept();
  if (introTimer_ != nullptr) introTimer_->start();
}

void TAboutComponent::WebBrowerClick() {
  openWebPage(*opener_, WebPage::Programs, this);
}

void TAboutComponent::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i <= 5; ++i) {
    for (int j = 0; j <= 3; ++j) {
      const QPixmap tile = Back->pixmap();
      painter.drawPixmap(i * tile.width(), j * tile.height(), tile);
    }
  }
}

void TAboutComponent::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Centred on the screen each time it opens, with "OK" ready for Enter.
    if (const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
      const QSize frame = frameGeometry().size();
      move(where->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    BitBtn1->setFocus();
  }
  QDialog::showEvent(event);
}

}  // namespace windows
