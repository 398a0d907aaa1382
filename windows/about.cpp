#include "windows/about.h"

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
  return {
      QStringLiteral(" La mayor parte de los ejercicios de korvela tienen diversas soluciones"),
      QStringLiteral(" dependiendo del enfoque utilizado:"),
      QString(),
      QStringLiteral(" En algunos casos se utiliza simplemente la intersección de lugares "),
      QStringLiteral(" geométricos (distancia a una recta, arco con el valor del radio, etc)"),
      QStringLiteral(" "),
      QStringLiteral(" En otros se aplica la dilatación positiva o negativa de los elementos que"),
      QStringLiteral(" intervienen (incremento o decremento del radio de la circunferencia "),
      QStringLiteral(
          " dada, desplazamiento de la recta un valor igual al radio de la solución,etc)"),
      QString(),
      QStringLiteral(" La homotecia soluciona a veces el problema de la forma más rápida "),
      QStringLiteral(" considerando que dos circunferencias son siempre homotéticas."),
      QString(),
      QStringLiteral(" Por último, la polaridad, la potencia y la inversión ofrecen soluciones a "),
      QStringLiteral("los ejercicios más complejos de una forma a veces más simple."),
      QString(),
      QStringLiteral(" Este programa tiene como objetivo un acercamiento a estos temas con"),
      QStringLiteral(" la ventaja de poder manipular los distintos elementos de una forma"),
      QStringLiteral(" rápida y sin necesidad de construcciones geométricas previas."),
      QString(),
      QStringLiteral(
          " Ver los resultados del problema de forma inmediata al variar los parámetros"),
      QStringLiteral(" del ejercicio puede facilitar al alumno la comprensión de los ejercicios."),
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
  setWindowTitle(QStringLiteral("Información y ayuda"));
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

  ProductName = makeLabel(this, "ProductName", QStringLiteral("Ejercicios de KORVELA"),
                          {144, 16, 326, 29}, boldFont(24), kProductBlue);
  Copyright = makeLabel(this, "Copyright", QStringLiteral("Copyright © 2026 Velmora"),
                        {144, 56, 186, 13}, boldFont(11), kTeal);
  Shareware = makeLabel(this, "Shareware", QStringLiteral("Este producto es Freeware"),
                        {144, 72, 153, 13}, boldFont(11), kTeal);
  More = makeLabel(this, "More", QStringLiteral("Visita mi página Web en"), {360, 56, 138, 13},
                   boldFont(11), kTeal);

  WebBrower = new QPushButton(QStringLiteral("WWW.VELMORA.ES"), this);
  WebBrower->setObjectName(QStringLiteral("WebBrower"));
  WebBrower->setGeometry(320, 72, 209, 33);
  WebBrower->setToolTip(QStringLiteral("Load your web browser with my web site"));
  connect(WebBrower, &QPushButton::clicked, this, [this] { WebBrowerClick(); });

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setGeometry(48, 120, 441, 313);
  Memo->setReadOnly(true);
  QPalette memoColours = Memo->palette();
  memoColours.setColor(QPalette::Base, kMoneyGreen);
  memoColours.setColor(QPalette::Text, Qt::black);
  Memo->setPalette(memoColours);
  Memo->setPlainText(memoText().join(QLatin1Char('\n')));

  // The check mark of "OK".
  BitBtn1 =
      new QPushButton(buttonGlyph(QStringLiteral(":/about/check.png")), QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(216, 440, 137, 41);
  BitBtn1->setIconSize(QSize(18, 18));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

TAboutComponent::~TAboutComponent() = default;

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
