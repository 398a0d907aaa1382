/*
 * Builds a tabbed window of fixed-size sheets and keeps the page on show in step with GalleryKind.
 * The constructor makes the controls with empty pictures and then fills in the translated texts;
 * the first show event decodes the pictures into the labels already in place. A caller sets
 * GalleryKind, and the window's next paint event turns it into a page. The button only hides the
 * window and starts the timer handed to the constructor, so the same controls and pictures serve
 * the next opening.
 */
#include "windows/gallery.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include "windows/pictures.h"

namespace windows {

namespace {

// Sized in pixels rather than points, so the text keeps its proportion to the fixed pixel
// rectangles whatever the screen's DPI.
QFont pixelFont(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

// A picture control: the picture at its natural size from the control's
// top-left corner, clipped to the control (and to the sheet).
QLabel* makePicture(QWidget* sheet, int number, QRect geometry, const QImage& picture) {
  auto* label = new QLabel(sheet);
  label->setObjectName(QStringLiteral("Image%1").arg(number));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // buildPages() passes a null picture, which leaves the label empty until loadPictures() fills
  // it.
  if (!picture.isNull()) label->setPixmap(QPixmap::fromImage(picture));
  return label;
}

QLabel* makeText(QWidget* sheet, const QString& name, QRect geometry, const QFont& font,
                 const QString& text) {
  auto* label = new QLabel(text, sheet);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

struct PictureOnSheet {
  // Counted from 0, unlike GalleryKind, which counts from 1.
  int page;
  int image;  // the control's number: Image<n>
  QRect geometry;
  const char* resource;
};

// The sheets' pictures in stacking order (on the last sheet the incentre
// lies over the circumcentre).
constexpr const char* kJpeg = ".jpg";
// Control numbers do not follow the pages: page 6 holds Image9, and page 12 holds both Image14 and
// Image13. Later rows lie over earlier ones on the same sheet, because a new child widget is
// stacked on top. A negative coordinate cuts the picture: with y = -32 its first 32 rows fall
// above the sheet.
const PictureOnSheet kPictures[] = {
    {0, 1, {64, 16, 425, 193}, ":/gallery/propiedades.bmp"},
    {1, 2, {152, 8, 257, 321}, ":/gallery/envolvente.bmp"},
    {2, 3, {88, 40, 361, 257}, ":/gallery/ejercicio1.bmp"},
    {3, 4, {72, 24, 409, 305}, ":/gallery/ejercicio2.bmp"},
    {4, 5, {40, 0, 481, 345}, ":/gallery/ejercicio3.bmp"},
    {5, 6, {96, 32, 369, 289}, ":/gallery/tangentes_exteriores.bmp"},
    {6, 9, {88, -32, 417, 377}, ":/gallery/parabola_foco_directriz.bmp"},
    {7, 10, {72, 0, 417, 337}, ":/gallery/elipse_focos.bmp"},
    {8, 7, {64, -4, 449, 345}, ":/gallery/parabola_tangentes.bmp"},
    {9, 8, {96, 0, 369, 345}, ":/gallery/elipse_tangentes.bmp"},
    {10, 12, {96, 16, 385, 313}, ":/gallery/hiperbola_tangentes.bmp"},
    {11, 11, {56, -4, 465, 345}, ":/gallery/hiperbola_focos.bmp"},
    {12, 14, {240, 72, 353, 233}, ":/gallery/circuncentro.jpg"},
    {12, 13, {-24, 56, 281, 185}, ":/gallery/incentro.jpg"},
};

const char* const kCaptions[TForm2::kPageCount] = {"t1", "t2", "t3",  "t4",  "T5",  "T6", "T7",
                                                   "T8", "T9", "T10", "T11", "T12", "T13"};

}  // namespace

// Neither pointer is owned. Both are kept and used later, the window when the gallery is shown and
// the timer when it is left, so they must still be valid then, or null.
TForm2::TForm2(const QWidget* mainWindow, QTimer* introTimer)
    : QWidget(nullptr, Qt::Window), mainWindow_(mainWindow), introTimer_(introTimer) {
  setObjectName(QStringLiteral("Form2"));
  // The client area of a 619 × 456 framed window.
  resize(611, 422);
  setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
  // Closing the main window ends the program even while the gallery is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(8, 16, 585, 369);
  // Opaque, so that changing the page repaints the page control alone: only
  // a repaint of the window itself brings back the page of GalleryKind.
  PageControl1->setAutoFillBackground(true);
  buildPages();

  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(240, 392, 129, 25);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  // From the keyboard: Ctrl+Tab and Ctrl+Shift+Tab change the sheet wherever
  // the focus is in the window, Escape goes back as "Volver" does.
  auto key = [this](const QKeySequence& sequence, auto run) {
    auto* action = new QAction(this);
    action->setShortcut(sequence);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
  };
  key(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] {
    const int n = PageControl1->count();
    if (n > 0) PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % n);
  });
  // Qt reports Tab pressed with Shift as Key_Backtab, hence that key here.
  key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] {
    const int n = PageControl1->count();
    // Adding n before the remainder keeps the result from going negative: from page 0 of 13, (0 +
    // 13 - 1) % 13 gives 12, the last page.
    if (n > 0) PageControl1->setCurrentIndex((PageControl1->currentIndex() + n - 1) % n);
  });
  key(QKeySequence(Qt::Key_Escape), [this] { BitBtn1->click(); });
  // Has to come after buildPages() and the button, since it writes to both the labels and the
  // button without checking them for null.
  retranslateUi();
}

TForm2::~TForm2() = default;

void TForm2::retranslateUi() {
  setWindowTitle(tr("Ejercicios de korvela"));
  BitBtn1->setText(tr("Volver"));
  StaticTexts[1]->setText(tr("Las tangentes a una circunferencia se construyen"));
  StaticTexts[2]->setText(tr("trazando perpendiculares al radio por su extremo."));
  StaticTexts[3]->setText(tr("El centro de una circunferencia tangente a otra"));
  StaticTexts[4]->setText(tr("está a una distancia igual a la suma de los radios"));
  StaticTexts[5]->setText(
      tr("Incentro= punto que equidista de los lados (circunferencia inscrita)"));
  StaticTexts[6]->setText(
      tr("Circuncentro= punto que equidista de los vértices(circ. circunscrita)"));
}

void TForm2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt sends LanguageChange when a translator is installed or removed.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

void TForm2::buildPages() {
  for (int page = 0; page < kPageCount; ++page) {
    // Made without a parent; addTab() below gives it one, and with that an owner that deletes it.
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
    sheet->setAutoFillBackground(true);
    TabSheets[static_cast<std::size_t>(page)] = sheet;
    PageControl1->addTab(sheet, QString::fromLatin1(kCaptions[page]));
  }
  // The last sheet is the one on show until a valid GalleryKind selects another.
  PageControl1->setCurrentIndex(kPageCount - 1);  // startPageCaption()

  for (const PictureOnSheet& p : kPictures) {
    // Indexed by control number, not by page, so loadPictures() finds the same label again from
    // the same table row.
    Images[static_cast<std::size_t>(p.image)] =
        makePicture(TabSheets[static_cast<std::size_t>(p.page)], p.image, p.geometry, QImage());
  }

  QWidget* first = TabSheets[0];
  const QFont sans13 = pixelFont(QStringLiteral("MS Sans Serif"), 13);
  StaticTexts[1] =
      makeText(first, QStringLiteral("StaticText1"), {56, 224, 296, 20}, sans13, QString());
  StaticTexts[2] =
      makeText(first, QStringLiteral("StaticText2"), {56, 248, 299, 20}, sans13, QString());
  StaticTexts[3] =
      makeText(first, QStringLiteral("StaticText3"), {240, 272, 278, 20}, sans13, QString());
  StaticTexts[4] =
      makeText(first, QStringLiteral("StaticText4"), {240, 296, 297, 20}, sans13, QString());
  Label3 =
      makeText(first, QStringLiteral("Label3"), {456, 0, 110, 13},
               pixelFont(QStringLiteral("MS Sans Serif"), 8), QStringLiteral("www.velmora.es"));

  QWidget* last = TabSheets[kPageCount - 1];
  const QFont courier = pixelFont(QStringLiteral("Courier"), 11);
  StaticTexts[5] =
      makeText(last, QStringLiteral("StaticText5"), {8, 40, 548, 17}, courier, QString());
  StaticTexts[6] =
      makeText(last, QStringLiteral("StaticText6"), {8, 320, 556, 17}, courier, QString());
  // Texts are windowed controls: they lie over the pictures.
  for (std::size_t i = 1; i < StaticTexts.size(); ++i) StaticTexts[i]->raise();
}

int TForm2::currentPage() const {
  return PageControl1->currentIndex();
}

// Must name the page buildPages() selects; both use kPageCount - 1, which gives "T13".
QString TForm2::startPageCaption() {
  return QString::fromLatin1(kCaptions[kPageCount - 1]);
}

QString TForm2::currentPageCaption() const {
  return PageControl1->tabText(PageControl1->currentIndex());
}

void TForm2::FormPaint() {
  // A GalleryKind of 5 selects index 4; 0 or 14 changes nothing. Selecting the page already on
  // show has no effect in QTabWidget, so calling this from each paint event does not set off
  // repaint after repaint.
  if (GalleryKind >= 1 && GalleryKind <= kPageCount) PageControl1->setCurrentIndex(GalleryKind - 1);
}

void TForm2::BitBtn1Click() {
  // Hidden rather than destroyed, so the decoded pictures are kept. Starting a timer that is
  // already running restarts its wait.
  hide();
  if (introTimer_ != nullptr) introTimer_->start();
}

void TForm2::paintEvent(QPaintEvent* event) {
  FormPaint();
  QWidget::paintEvent(event);
}

void TForm2::loadPictures() {
  if (picturesLoaded_) return;
  // Set before the loop, so a picture that fails is not tried again: its label stays empty and the
  // warning is given once.
  picturesLoaded_ = true;
  for (const PictureOnSheet& p : kPictures) {
    const QString resource = QString::fromLatin1(p.resource);
    // The file ending alone picks the decoder, and the comparison is case-sensitive:
    // "incentro.jpg" goes to libjpeg, while a name in ".JPG" would go to loadPicture().
    const QImage picture =
        resource.endsWith(QLatin1String(kJpeg)) ? loadJpegPicture(resource) : loadPicture(resource);
    if (!picture.isNull())
      Images[static_cast<std::size_t>(p.image)]->setPixmap(QPixmap::fromImage(picture));
  }
}

void TForm2::showEvent(QShowEvent* event) {
  loadPictures();
  // Placed centred over the main window each time it opens.
  if (!event->spontaneous() && mainWindow_ != nullptr) {
    const QRect over = mainWindow_->window()->frameGeometry();
    const QSize frame = frameGeometry().size();
    // With the main frame's centre at (500, 400) and a gallery frame of 611 × 422, the top-left
    // corner goes to (195, 189), as the halves are rounded down to 305 and 211.
    move(over.center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
  QWidget::showEvent(event);
}

}  // namespace windows
