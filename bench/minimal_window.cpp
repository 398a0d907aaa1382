// korvela-minimal-window: the start-up floor. The least Qt Widgets program
// that shows what the program's window shows at its title card, in the same
// faces, on the same offscreen platform set-up as korvela-driver: a window of
// the main window's size with the button column (the program's sixteen
// buttons, their captions in the button face), the window's labels in their
// faces (the title and the link in Comic, the maker's name in Times) and the
// title card's texts in the card's face over its panel and box on a black
// area. The face
// substitutions are the program's own, so both sides load the same font
// stack. Shown, painted once, then the driver's same 20 ms settle, then it
// quits at once (as the driver's quit-on-card does), without tear-down.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "app/headless_screen.h"
#include "graph/fonts.h"

namespace {

// The drawing area inside the window.
constexpr QPoint kArea(128, 40);

struct Button {
  const char* caption;
  QRect geometry;
  bool shown;
};

// The program's button column as it starts: the lessons' captions and
// places, the two hidden buttons and the thin empty one.
const Button kButtons[] = {
    {"propiedades", {6, 80, 90, 24}, true},
    {"envolvente", {6, 104, 90, 24}, true},
    {"Ejerc.1", {6, 128, 90, 24}, true},
    {"Ejerc.2", {6, 152, 90, 24}, true},
    {"Ejerc.3", {6, 176, 90, 24}, true},
    {"Tang.Exteriores", {6, 200, 90, 24}, true},
    {"parábola foco-dir", {6, 224, 90, 24}, true},
    {"parábola - tang.", {6, 248, 90, 24}, true},
    {"elipse 2a.2c", {6, 272, 90, 24}, true},
    {"elipse por tang", {6, 296, 90, 24}, true},
    {"Button11", {720, 0, 73, 17}, false},
    {"Button12", {792, 0, 73, 17}, false},
    {"hipérbola focos", {8, 320, 89, 24}, true},
    {"hipérbola - tang.", {8, 344, 89, 24}, true},
    {"Triángulo", {8, 380, 89, 24}, true},
    {"", {8, 372, 89, 4}, true},
};

struct CardText {
  QPoint at;  // on the drawing area
  const char* text;
  QRgb colour;
};

const QRgb kLightCyan = qRgb(0x54, 0xFC, 0xFC);
const QRgb kYellow = qRgb(0xFC, 0xFC, 0x54);
const QRgb kWhite = qRgb(0xFC, 0xFC, 0xFC);

// The title card's lines, where and in the colours the card draws them.
const CardText kCard[] = {
    {{120, 80}, " ______________________________ ", kLightCyan},
    {{120, 100}, " PROGRAMAS DE VELMORA ", kLightCyan},
    {{120, 115}, " ______________________________ ", kLightCyan},
    {{120, 140}, "   Ejercicios de Korvela / cónicas ", kYellow},
    {{120, 230}, " ______________________________", kWhite},
    {{120, 250}, " Velmora © www.velmora.es ", kWhite},
    {{120, 290}, " PROGRAMAS DE VELMORA ", kWhite},
    {{120, 310}, " ______________________________ ", kWhite},
};

struct Label {
  QPoint at;  // in the window
  const char* text;
  const char* face;
  int pixels;
  bool italic;
};

// The window's own labels at start, in their faces: the title and the
// link, the maker's name (twice, its shadow), the explanation's first text
// and the two small lines at the foot of the right column.
const Label kLabels[] = {
    {{192, 0}, "Korvela", "Comic Sans MS", 29, false},
    {{700, 24}, "www.velmora.es (2026)", "Comic Sans MS", 11, true},
    {{8, 8}, "Velmora", "Times New Roman", 21, false},
    {{9, 9}, "Velmora", "Times New Roman", 21, false},
    {{700, 45}, "Korvela.", "Comic Sans MS", 13, false},
    {{716, 480}, "Programas de Velmora", "Comic Sans MS", 9, true},
    {{724, 490}, "© 2026 Velmora", "Comic Sans MS", 9, true},
};

class Window : public QWidget {
 public:
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The black area, the card's grey panel and its cyan box.
    painter.fillRect(QRect(kArea, QSize(553, 449)), Qt::black);
    painter.fillRect(QRect(kArea + QPoint(80, 60), QSize(371, 341)), QColor(0xA8, 0xA8, 0xA8));
    painter.fillRect(QRect(kArea + QPoint(100, 230), QSize(331, 111)), QColor(0x00, 0xA8, 0xA8));
    painted = true;
  }
};

QFont pixelFont(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = app::prepareHeadlessScreen("korvela-minimal");

  QApplication application(argc, argv);
  graph::installFontSubstitutions();
  Window window;
  window.resize(874, 548);  // the main window's size
  // The program's button face, and the card's: the default face at 12
  // points on a 96-dpi area, hinted as the card's letters are.
  window.setFont(pixelFont(QFont(QStringLiteral("MS Sans Serif")), 11));
  QFont cardFace = pixelFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont), 16);
  cardFace.setHintingPreference(QFont::PreferVerticalHinting);

  for (const Button& b : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), &window);
    button->setGeometry(b.geometry);
    button->setVisible(b.shown);
  }
  for (const Label& l : kLabels) {
    auto* label = new QLabel(QString::fromUtf8(l.text), &window);
    QFont face = pixelFont(QFont(QString::fromLatin1(l.face)), l.pixels);
    face.setItalic(l.italic);
    label->setFont(face);
    label->move(l.at);
    label->adjustSize();
  }
  for (const CardText& line : kCard) {
    auto* label = new QLabel(QString::fromUtf8(line.text), &window);
    label->setFont(cardFace);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(line.colour));
    label->setPalette(colours);
    label->move(kArea + line.at);
    label->adjustSize();
  }

  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  while (!window.painted) QTest::qWait(1);
  QTest::qWait(20);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::fflush(stdout);
  std::_Exit(0);
}
