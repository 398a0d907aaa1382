#include "app/form1.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/accessibility.h"
#include "app/paint_box.h"
#include "app/plain_shape.h"
#include "app/track_bar.h"
#include "app/triangle_panel.h"
#include "app/triangle_shape.h"
#include "app/shown_texts.h"
#include "constructions/lessons.h"
#include "controls/styled_label.h"
#include "windows/button_glyph.h"

namespace app {

namespace {

using controls::kMoneyGreen;
using controls::kTeal;
using controls::makeLabel;

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kWhite(0xFF, 0xFF, 0xFF);

QFont faceOf(const QString& family, int pixels, bool italic = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setItalic(italic);
  return font;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  return makeButton(parent, QString::fromLatin1(name), caption, geometry);
}

// The buttons' named members, by the buttons' numbers.
constexpr QPushButton* TForm1::*kButtonMembers[] = {
    nullptr,           &TForm1::Button1,  &TForm1::Button2,  &TForm1::Button3,  &TForm1::Button4,
    &TForm1::Button5,  &TForm1::Button6,  &TForm1::Button7,  &TForm1::Button8,  &TForm1::Button9,
    &TForm1::Button10, &TForm1::Button11, &TForm1::Button12, &TForm1::Button13, &TForm1::Button14,
    &TForm1::Button15, &TForm1::Button16};

PlainShape* makeShape(QWidget* parent, const char* name, QRect geometry) {
  auto* shape = new PlainShape(kMoneyGreen, parent);
  shape->setObjectName(QString::fromLatin1(name));
  shape->setGeometry(geometry);
  return shape;
}

// A raised panel in the button face colour.
QFrame* makePanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  return panel;
}

}  // namespace

void TForm1::buildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Korvela"));
  // The client area of an 882 × 582 framed window.
  resize(874, 548);
  setFont(faceOf(QStringLiteral("MS Sans Serif"), 11));

  // Created in stacking order, bottom first.
  Shape3 = makeShape(this, "Shape3", QRect(-6, 0, 879, 521));
  PaintBox1 = new TPaintBox([this]() -> const QImage& { return shownImage(); }, this);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(128, 40, 553, 449);
  // A picture the screen reader describes; Tab reaches it and the track
  // bars' keys work there.
  InstallAccessibleControls();
  ShowAsGraphic(PaintBox1);
  PaintBox1->setFocusPolicy(Qt::StrongFocus);
  Label1 = makeLabel(this, "Label1", session_.title(), QRect(192, 0, 148, 40),
                     faceOf(QStringLiteral("Comic Sans MS"), 29), kTeal);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  titleFont_ = Label1->font();
  // The chooser's last report, kept (hidden) as the window always has.
  const std::optional<std::int32_t> row = session_.chooserRow();
  Label2 = makeLabel(this, "Label2", row ? QString::number(*row) : QStringLiteral("Label2"),
                     QRect(648, 8, 32, 13), font(), palette().color(QPalette::WindowText));
  Label2->hide();
  Shape1 = makeShape(this, "Shape1", QRect(0, 1, 97, 520));
  Shape4 = makeShape(this, "Shape4", QRect(680, 0, 193, 521));
  QFont link = faceOf(QStringLiteral("Comic Sans MS"), 11, true);
  link.setUnderline(true);
  Label5 = makeLabel(this, "Label5", QStringLiteral("www.velmora.es (2026)"),
                     QRect(700, 24, 157, 15), link, kBlue);
  // A link to a screen reader; its press opens the page as a click does.
  ShowAsLink(Label5, [this] { handle([this] { Label5Click(); }); });
  const QFont family = faceOf(QStringLiteral("Times New Roman"), 21);
  Label6 = makeLabel(this, "Label6", QStringLiteral("Velmora"), QRect(8, 8, 130, 23), family,
                     kTeal);
  Label7 = makeLabel(this, "Label7", QStringLiteral("Velmora"), QRect(9, 9, 130, 23), family,
                     kWhite);
  Image3 = makeLabel(this, "Image3", QString(), QRect(376, 0, 153, 57), font(), kTeal);
  Image3->hide();
  Image1 = makeLabel(this, "Image1", QString(), QRect(392, 32, 289, 25), font(), kTeal);
  Image1->hide();
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setGeometry(6, 48, 90, 26);
  // The question mark.
  SpeedButton1->setIcon(windows::buttonGlyph(QStringLiteral(":/about/question.png")));
  SpeedButton1->setIconSize(QSize(18, 18));
  SpeedButton1->setAutoRaise(false);
  SpeedButton1->setFocusPolicy(Qt::TabFocus);
  SetAccessibleName(SpeedButton1, QT_TRANSLATE_NOOP("window", "Acerca de Korvela"));

  buildRightColumn();
  buildButtonColumn();

  Panel2 = new TrianglePanel(this);
  Panel2->move(128, 40);
  Panel2->hide();
  TriangleShape = Panel2->shape();
  // The panel shows the session's triangle; a drag moves the session's apex
  // as it goes, and is one change once let go (the shape's release).
  Panel2->showTriangle(session_.triangle());
  connect(&session_, &lesson::LessonSession::triangleChanged, Panel2,
          [this] { Panel2->showTriangle(session_.triangle()); });
  TriangleShape->installEventFilter(this);
  connect(Panel2, &TrianglePanel::apexDragged, this,
          [this](QPoint apex) { session_.setTriangleApex({apex.x(), apex.y()}); });
  // A run of arrow keys is one change; Escape in a drag puts the apex
  // back where the last change left it, which is none.
  const auto keyed = [this] {
    gesturePause_->start();
    PaintBox1->update();
    emit shownChanged();
  };
  connect(Panel2, &TrianglePanel::apexKeyed, this, [this, keyed](QPoint apex) {
    document_.moveApex(apex, QStringLiteral("apex"));
    keyed();
  });
  connect(Panel2, &TrianglePanel::apexMoved, this, [this, keyed] {
    document_.apexMoved(QStringLiteral("apex"));
    keyed();
  });
  // Dragged or moved by the keys, the triangle is told again.
  connect(this, &TForm1::shownChanged, Panel2, &TrianglePanel::describe);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] { handle([this] { Timer1Timer(); }); });
  Timer1->start();

  setTabOrder();
}

void TForm1::buildRightColumn() {
  Panel1 = makePanel(this, "Panel1");
  Panel1->setGeometry(696, 40, 177, 481);
  const QFont small = faceOf(QStringLiteral("Comic Sans MS"), 9, true);
  Label3 = makeLabel(Panel1, "Label3", QStringLiteral("Programas de Velmora"),
                     QRect(20, 440, 125, 13), small, kTeal);
  Label4 = makeLabel(Panel1, "Label4", QStringLiteral("\u00A9 2026 Velmora"),
                     QRect(28, 450, 90, 13), small, kTeal);
  Shape2 = makeShape(Panel1, "Shape2", QRect(8, 464, 161, 5));
  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(4, 5, 167, 393);
  Memo1->setFont(faceOf(QStringLiteral("Comic Sans MS"), 13));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A line longer than the box (a translation) wraps between words.
  Memo1->setWordWrapMode(QTextOption::WordWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, palette().color(QPalette::Button));
  memoPalette.setColor(QPalette::Text, kTeal);
  Memo1->setPalette(memoPalette);
  Memo1->setPlainText(session_.memoLines().join(QLatin1Char('\n')));
  SetAccessibleName(Memo1, QT_TRANSLATE_NOOP("window", "Explicación"));
  BitBtn1 = makeButton(Panel1, "BitBtn1", QString(), QRect(16, 408, 145, 25));
  SetText(BitBtn1, QT_TRANSLATE_NOOP("window", "Ejercicio resuelto"));
  SetText(Label3, QT_TRANSLATE_NOOP("window", "Programas de Velmora"));
}

void TForm1::retranslate() {
  Retranslate(this);
  for (const constructions::Lesson& lesson : constructions::Lessons())
    if (auto* button = findChild<QPushButton*>(lesson.button.objectName())) {
      button->setText(lesson.button.text());
      fitCaption(button);
      // A caption cut short ("Ejerc.2") is told by the lesson's whole name.
      button->setAccessibleName(lesson.name());
    }
  fitCaption(BitBtn1);
  showAccessibleTexts();
  describePictures();
}

void TForm1::fitCaption(QPushButton* button) {
  // The form's face; a caption wider than its button (a translation) in a
  // smaller size, then on two lines, until it fits.
  button->setFont(QFont());
  QFont font = button->font();
  if (font.pixelSize() <= 0) return;
  const int room = button->width() - 2 * kCaptionMargin;
  auto widest = [](const QFont& f, const QString& text) {
    int most = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
      most = std::max(most, QFontMetrics(f).horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return most;
  };
  QString text = button->text();
  const int original = font.pixelSize();
  while (widest(font, text) > room && font.pixelSize() > kSmallestCaption) {
    font.setPixelSize(font.pixelSize() - 1);
    // Two lines before the size gets hard to read, broken at the blank
    // nearest the middle.
    const int blank = [&text] {
      int best = -1;
      for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
          best = i;
      return best;
    }();
    if (font.pixelSize() <= kTwoLineCaption && !text.contains(QLatin1Char('\n')) && blank > 0) {
      text[blank] = QLatin1Char('\n');
      button->setText(text);
      font.setPixelSize(original);
    }
  }
  if (font.pixelSize() != original) button->setFont(font);
}

void TForm1::makeLessonButton(const constructions::Lesson& lesson) {
  const constructions::LessonButton& b = lesson.button;
  QPushButton* button = makeButton(this, b.objectName(), b.text(), b.geometry);
  this->*kButtonMembers[b.number] = button;
  button->setAccessibleName(lesson.name());
  connect(button, &QPushButton::clicked, this, [this, &lesson] { chooseLesson(lesson); });
}

void TForm1::buildButtonColumn() {
  // The lessons' buttons are made in the order of their numbers: those
  // numbered below the hidden Button11 before the track bars, the others
  // after the status line.
  std::vector<const constructions::Lesson*> byNumber;
  for (const constructions::Lesson& lesson : constructions::Lessons()) byNumber.push_back(&lesson);
  std::sort(byNumber.begin(), byNumber.end(),
            [](const auto* a, const auto* b) { return a->button.number < b->button.number; });
  const auto lower = std::partition_point(byNumber.begin(), byNumber.end(), [](const auto* lesson) {
    return lesson->button.number < 11;
  });
  for (auto it = byNumber.begin(); it != lower; ++it) makeLessonButton(**it);

  TrackBar1 = new TTrackBar(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setGeometry(120, 496, 561, 25);
  TrackBar1->setMax(session_.range(lesson::LessonSession::kFirst).maximum);
  TrackBar1->setPosition(session_.range(lesson::LessonSession::kFirst).position);
  TrackBar2 = new TTrackBar(Qt::Vertical, this);
  TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
  TrackBar2->setGeometry(96, 40, 25, 449);
  TrackBar2->setMax(session_.range(lesson::LessonSession::kSecond).maximum);
  TrackBar2->setPosition(session_.range(lesson::LessonSession::kSecond).position);

  Button11 = makeButton(this, "Button11", QStringLiteral("Button11"), QRect(720, 0, 73, 17));
  Button11->hide();
  Button12 = makeButton(this, "Button12", QStringLiteral("Button12"), QRect(792, 0, 73, 17));
  Button12->hide();

  AStatusLine = new QStatusBar(this);
  AStatusLine->setObjectName(QStringLiteral("AStatusLine"));
  AStatusLine->setGeometry(0, 523, 874, 25);
  AStatusLine->setSizeGripEnabled(false);

  for (auto it = lower; it != byNumber.end(); ++it) makeLessonButton(**it);
  // A thin empty button between the hyperbolas and the triangle.
  Button16 = makeButton(this, "Button16", QString(), QRect(8, 372, 89, 4));
  // It shows nothing and does nothing: the focus passes it by.
  Button16->setFocusPolicy(Qt::NoFocus);

  gesturePause_ = new QTimer(this);
  gesturePause_->setSingleShot(true);
  gesturePause_->setInterval(1000);
  // Only a run of keys ends so: a drag lasts until it is let go.
  connect(gesturePause_, &QTimer::timeout, this, [this] {
    if (TrackBar1->isSliderDown() || TrackBar2->isSliderDown()) return;
    for (const char* run : {"bar1", "bar2", "apex"})
      if (document_.gestureOpen(QLatin1String(run))) document_.closeGesture();
  });

  // The track bars' handlers, connected only now, so that setting them up
  // above runs none of them.
  for (const auto& entry : {std::pair{TrackBar1, lesson::LessonSession::kFirst},
                            std::pair{TrackBar2, lesson::LessonSession::kSecond}}) {
    // (Named, not bound: the lambdas below keep the parameter.)
    TTrackBar* const bar = entry.first;
    const lesson::LessonSession::Parameter parameter = entry.second;
    connect(bar, &QSlider::valueChanged, this,
            [this, parameter](int position) { barMoved(parameter, position); });
    connect(bar, &QSlider::sliderPressed, &document_, &lesson::LessonDocument::closeGesture);
    connect(bar, &QSlider::sliderReleased, &document_, &lesson::LessonDocument::closeGesture);
    connect(bar, &QSlider::rangeChanged, this, [this, parameter](int, int maximum) {
      handle([=, this] { session_.setRangeMaximum(parameter, maximum); });
    });
  }
}

void TForm1::barMoved(lesson::LessonSession::Parameter parameter, int position) {
  // A drag of the slider or a run of keys on it is one change.
  gesturePause_->start();
  handle([=, this] {
    document_.change(
        [data = session_.data(), first = parameter == lesson::LessonSession::kFirst] {
          return tr("movimiento de %1").arg(TrackBarNameOf(data, first));
        },
        QStringLiteral("bar%1").arg(parameter), [=, this] { session_.setPosition(parameter, position); });
  });
}

bool TForm1::trackBarKey(lesson::LessonSession::Parameter parameter, const QKeyEvent& event) {
  const TTrackBar* bar = parameter == lesson::LessonSession::kFirst ? TrackBar1 : TrackBar2;
  // A bar that takes no keys takes none from elsewhere either.
  if (!bar->isEnabled()) return false;
  const lesson::LessonSession::Range range = session_.range(parameter);
  const std::optional<int> to =
      TTrackBar::positionAfterKey(event.key(), bar->orientation(), bar->invertedControls(),
                                  range.position, bar->minimum(), range.maximum);
  if (!to) return false;
  // At its end the bar does not move, and nothing changes.
  if (*to != range.position) barMoved(parameter, *to);
  return true;
}

void TForm1::setTabOrder() {
  QWidget* const order[] = {SpeedButton1, Button1,  Button2,  Button3,  Button4,  Button5,  Button6,
                            Button7,  TrackBar1, TrackBar2, Button8, Button9, Button10, PaintBox1,
                            Button11, Button12, Memo1,    BitBtn1,  Button13, Button14,
                            Button15, Button16, Panel2};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    QWidget::setTabOrder(order[i], order[i + 1]);
}

}  // namespace app
