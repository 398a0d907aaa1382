#include "windows/about.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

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

// The labels' places and face as the window is made; a translation
// wider than its place takes the room beside it, then a smaller size.
constexpr QRect kProductNamePlace{144, 16, 326, 29};
constexpr QRect kSharewarePlace{144, 72, 153, 13};
constexpr QRect kMorePlace{360, 56, 138, 13};
constexpr int kSmallestCaption = 8;

// `label` at `place` in `font`, showing `spanish` in the language in force.
// A translation wider than that widens it up to `room` pixels and then is
// set smaller until it fits, so that no word is cut off; the Spanish stays
// as the window was made.
void setCaption(QLabel* label, const char* spanish, QRect place, const QFont& font, int room) {
  label->setText(TAboutComponent::tr(spanish));
  label->setGeometry(place);
  label->setFont(font);
  const auto wide = [label] {
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
  };
  if (label->text() == QString::fromUtf8(spanish) || wide() <= place.width()) return;
  label->resize(std::min(room, wide()), place.height());
  QFont smaller = font;
  while (wide() > label->width() && smaller.pixelSize() > kSmallestCaption) {
    smaller.setPixelSize(smaller.pixelSize() - 1);
    label->setFont(smaller);
  }
}

}  // namespace

std::vector<const char*> TAboutComponent::memoSources() {
  // The lines as the box breaks the Spanish; a blank line ends a paragraph.
  return {
      QT_TR_NOOP(" La mayor parte de los ejercicios de korvela tienen diversas soluciones"),
      QT_TR_NOOP(" dependiendo del enfoque utilizado:"),
      "",
      QT_TR_NOOP(" En algunos casos se utiliza simplemente la intersección de lugares "),
      QT_TR_NOOP(" geométricos (distancia a una recta, arco con el valor del radio, etc)"),
      " ",
      QT_TR_NOOP(" En otros se aplica la dilatación positiva o negativa de los elementos que"),
      QT_TR_NOOP(" intervienen (incremento o decremento del radio de la circunferencia "),
      QT_TR_NOOP(" dada, desplazamiento de la recta un valor igual al radio de la solución,etc)"),
      "",
      QT_TR_NOOP(" La homotecia soluciona a veces el problema de la forma más rápida "),
      QT_TR_NOOP(" considerando que dos circunferencias son siempre homotéticas."),
      "",
      QT_TR_NOOP(" Por último, la polaridad, la potencia y la inversión ofrecen soluciones a "),
      QT_TR_NOOP("los ejercicios más complejos de una forma a veces más simple."),
      "",
      QT_TR_NOOP(" Este programa tiene como objetivo un acercamiento a estos temas con"),
      QT_TR_NOOP(" la ventaja de poder manipular los distintos elementos de una forma"),
      QT_TR_NOOP(" rápida y sin necesidad de construcciones geométricas previas."),
      "",
      QT_TR_NOOP(" Ver los resultados del problema de forma inmediata al variar los parámetros"),
      QT_TR_NOOP(" del ejercicio puede facilitar al alumno la comprensión de los ejercicios."),
      "",
      "",
      "",
  };
}

QStringList TAboutComponent::memoText() {
  // Each line is translated on its own.
  QStringList lines;
  for (const char* line : memoSources())
    lines << (QByteArrayView(line).trimmed().isEmpty() ? QString::fromUtf8(line) : tr(line));
  return lines;
}

QString TAboutComponent::memoShown() {
  // Spanish keeps its lines, each a line of the box. A translation flows:
  // the lines of a paragraph run together, and the box wraps them at its
  // width, so that no fixed break meets its wrapping and leaves a word
  // alone on a line.
  const QStringList lines = memoText();
  QStringList spanish;
  for (const char* line : memoSources()) spanish << QString::fromUtf8(line);
  if (lines == spanish) return lines.join(QLatin1Char('\n'));
  QStringList flowed;
  QString paragraph;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) {
      if (!paragraph.isEmpty()) flowed << paragraph;
      paragraph.clear();
      flowed << line;
    } else if (paragraph.isEmpty()) {
      // The paragraph's first line keeps its indent.
      paragraph = line.left(line.indexOf(line.trimmed())) + line.simplified();
    } else {
      paragraph += QLatin1Char(' ') + line.simplified();
    }
  }
  if (!paragraph.isEmpty()) flowed << paragraph;
  return flowed.join(QLatin1Char('\n'));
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
      makeLabel(this, "ProductName", QString(), kProductNamePlace, boldFont(24), kProductBlue);
  Copyright = makeLabel(this, "Copyright", QStringLiteral("Copyright © 2026 Velmora"),
                        {144, 56, 186, 13}, boldFont(11), kTeal);
  Shareware = makeLabel(this, "Shareware", QString(), kSharewarePlace, boldFont(11), kTeal);
  More = makeLabel(this, "More", QString(), kMorePlace, boldFont(11), kTeal);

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
  // The name up to the bevel's inner edge; "Freeware" up to the web
  // button; "Visita…" above the button, up to the bevel's inner edge.
  const int inside = Bevel2->geometry().right() - 8;
  setCaption(ProductName, QT_TR_NOOP("Ejercicios de KORVELA"), kProductNamePlace, boldFont(24),
             inside - kProductNamePlace.x());
  setCaption(Shareware, QT_TR_NOOP("Este producto es Freeware"), kSharewarePlace, boldFont(11),
             WebBrower->x() - 4 - kSharewarePlace.x());
  setCaption(More, QT_TR_NOOP("Visita mi página Web en"), kMorePlace, boldFont(11),
             inside - kMorePlace.x());
  WebBrower->setToolTip(tr("Load your web browser with my web site"));
  Memo->setPlainText(memoShown());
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
