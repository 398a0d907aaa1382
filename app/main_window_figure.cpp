// The figure leaves the window: the "Figura" menu's copy (the explanation's
// selected text instead, where it has one), save and print, and the
// lesson's sheets in their print previews.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

#include <cstdint>
#include <limits>

#include "app/animation_export.h"
#include "app/class_worksheets.h"
#include "app/figure_export.h"
#include "app/form1.h"
#include "app/handout_export.h"
#include "app/kept_settings.h"
#include "app/lesson_sheets.h"
#include "app/main_window.h"
#include "app/shown_texts.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace app {

// Takes the figure and the lesson's sheets out of the window: to the clipboard, to files and to
// print previews. The menu's actions lead to one method per output, and those that need a lesson
// are enabled and disabled together on the session's changed signal. The methods that save ask for
// the file first, then any choices, then hand the work to a writer that returns an error text,
// empty on success. They share one kept folder, so a folder used for one export is offered for the
// next, and it is stored only after a successful write.
void MainWindow::buildFigureActions() {
  // Each text kept with its Spanish source: a change of language shows it
  // again.
  auto make = [this](const char* name, const char* spanish, const QKeySequence& key) {
    QAction* action = makeAction(QString::fromLatin1(name), QString(), {key});
    SetText(action, spanish);
    return action;
  };
  copyFigure =
      make("actionCopiarFigura", QT_TRANSLATE_NOOP("window", "&Copiar figura"), QKeySequence::Copy);
  saveFigure = make("actionGuardarFigura", QT_TRANSLATE_NOOP("window", "&Guardar figura…"),
                    QKeySequence(Qt::CTRL | Qt::Key_E));
  whiteGround =
      make("actionFondoBlanco", QT_TRANSLATE_NOOP("window", "&Fondo blanco"), QKeySequence());
  whiteGround->setCheckable(true);
  printFigure =
      make("actionImprimir", QT_TRANSLATE_NOOP("window", "&Imprimir…"), QKeySequence::Print);
  QMenu* menu = menuBar_->addMenu(QString());
  SetText(menu, QT_TRANSLATE_NOOP("window", "&Figura"));
  menu->setObjectName(QStringLiteral("menuFigura"));
  menu->addActions({copyFigure, saveFigure});
  menu->addSeparator();
  menu->addAction(whiteGround);
  menu->addSeparator();
  menu->addAction(printFigure);
  stepSheet =
      make("actionHojaPasos", QT_TRANSLATE_NOOP("window", "&Hoja de pasos…"), QKeySequence());
  worksheet =
      make("actionFichaAlumno", QT_TRANSLATE_NOOP("window", "Ficha del &alumno…"), QKeySequence());
  menu->addActions({stepSheet, worksheet});
  // Beside the student's worksheet, the class's: each student's own data.
  classWorksheets = make("actionFichasClase",
                         QT_TRANSLATE_NOOP("window", "Fichas para la c&lase…"), QKeySequence());
  menu->addAction(classWorksheets);
  exportAnimation = make("actionExportarAnimacion",
                         QT_TRANSLATE_NOOP("window", "Exportar a&nimación…"), QKeySequence());
  menu->addAction(exportAnimation);
  connect(classWorksheets, &QAction::triggered, this, &MainWindow::WriteClassWorksheetsAsked);
  connect(exportAnimation, &QAction::triggered, this, &MainWindow::ExportAnimation);
  exportHandout = make("actionExportarPaginaWeb",
                       QT_TRANSLATE_NOOP("window", "Exportar página &web…"), QKeySequence());
  menu->addAction(exportHandout);
  connect(exportHandout, &QAction::triggered, this, &MainWindow::ExportHandout);
  connect(stepSheet, &QAction::triggered, this, [this] { PreviewSheet(Sheet::Steps); });
  connect(worksheet, &QAction::triggered, this, [this] { PreviewSheet(Sheet::Worksheet); });
  // The sheets are a lesson's: none for the title card.
  auto followLesson = [this] {
    // One condition serves all four actions. The export methods test it again on entry, since they
    // are public and can be called without going through a disabled action.
    const bool available = SheetsAvailable(form_.session());
    stepSheet->setEnabled(available);
    worksheet->setEnabled(available);
    exportAnimation->setEnabled(available);
    exportHandout->setEnabled(available);
    // Each student's own data: a lesson with data to change.
    const constructions::Lesson* lesson = constructions::LessonByKind(form_.session().kind());
    // The order of the tests matters: the lesson may be null for the kind shown, and its data
    // pointer may be null too, so each is checked before it is followed.
    classWorksheets->setEnabled(available && lesson != nullptr && lesson->data != nullptr &&
                                !lesson->data->data.empty());
  };
  connect(&form_.session(), &lesson::LessonSession::changed, this, followLesson);
  // Sets the state for what is shown now; the signal alone would leave the actions enabled until
  // the first change of lesson.
  followLesson();
  connect(copyFigure, &QAction::triggered, this, [this] {
    // Text selected where the focus is (the explanation): the text, as the
    // key copies text everywhere else; otherwise the figure.
    QWidget* focus = QApplication::focusWidget();
    // With no focused widget the casts give null, so both tests fail and the figure is copied. A
    // text field with the focus but no selection also falls through to the figure.
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus);
        text && text->textCursor().hasSelection()) {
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
  // Connected to toggled, not triggered, so a change made by setChecked is kept as well as one
  // made from the menu.
  connect(whiteGround, &QAction::toggled, this,
          [this](bool on) { settings_.setValue(KeptSettings::Key::WhiteGround, on); });
}

// Returns at once, while the box is still open: open() does not wait for an answer. That is why
// the box is on the heap and deletes itself on closing.
void MainWindow::showError(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("ExportErrorBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void MainWindow::CopyFigure() {
  const Figure figure = form_.session().figure();
  // One set of options for both forms, so the PNG and the SVG have the same ground. The PNG is
  // copied at its own size, scale 1.
  const ExportOptions options{whiteGround->isChecked(), 1};
  QByteArray png;
  QBuffer buffer(&png);
  // The buffer writes straight into png, so the picture must be saved before the bytes are given
  // to the mime data below.
  buffer.open(QIODevice::WriteOnly);
  FigurePicture(figure, options).save(&buffer, "PNG");
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), png);
  data->setData(QStringLiteral("image/svg+xml"),
                FigureSvg(figure, options, form_.session().figureTitle()));
  // The clipboard takes ownership of the data, which must not be deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::SaveFigure() {
  // The kept folder may have been removed or renamed since the last run, so it is used only if it
  // is still a folder; otherwise the Pictures folder is offered.
  const QVariant kept = settings_.value(KeptSettings::Key::Folder);
  const QString folder = kept.isValid() && QFileInfo(kept.toString()).isDir()
                             ? kept.toString()
                             : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString png = tr("Imagen PNG (*.png)");
  const QString svg = tr("Dibujo vectorial SVG (*.svg)");
  const QString pdf = tr("Documento PDF (*.pdf)");
  // Goes into the dialog as the filter first selected and comes back as the one chosen, which
  // decides the extension below.
  QString filter = png;
  QString file = QFileDialog::getSaveFileName(
      this, tr("Guardar figura"),
      QDir(folder).filePath(form_.session().figureFileName() + QStringLiteral(".png")),
      png + QStringLiteral(";;") + svg + QStringLiteral(";;") + pdf, &filter);
  if (file.isEmpty()) return;  // cancelled: nothing written, nothing to say
  // An extension already recognised wins over the filter chosen. Only a name without one takes the
  // filter's: "figura" with the SVG filter becomes "figura.svg".
  if (!FormatOfFile(file)) {
    const QString extension = filter == svg   ? QStringLiteral(".svg")
                              : filter == pdf ? QStringLiteral(".pdf")
                                              : QStringLiteral(".png");
    file += extension;
  }
  ExportOptions options{whiteGround->isChecked(), 1};
  // Only the PNG is made of pixels to enlarge; SVG and PDF keep scale 1 and ask nothing more.
  if (FormatOfFile(file) == FigureFormat::Png) {
    bool ok = false;
    const QStringList scales = {QStringLiteral("1× (553 × 449)"), QStringLiteral("2× (1106 × 898)"),
                                QStringLiteral("3× (1659 × 1347)"),
                                QStringLiteral("4× (2212 × 1796)")};
    const QString scale =
        QInputDialog::getItem(this, tr("Guardar figura"),
                              tr("Ampliación (cada píxel, un cuadrado):"), scales, 0, false, &ok);
    if (!ok) return;
    // The scale is the place in the list plus one, so the list must stay in order from 1× without
    // gaps. For example "3× (1659 × 1347)" is at index 2 and gives 3, three times 553 × 449.
    options.scale = static_cast<int>(scales.indexOf(scale)) + 1;
  }
  const QString error =
      WriteFigure(file, form_.session().figure(), options, form_.session().figureTitle());
  if (!error.isEmpty()) {
    showError(error);
    return;
  }
  // Reached only when the file was written; a cancelled or failed save leaves the kept folder as
  // it was.
  settings_.setValue(KeptSettings::Key::Folder, QFileInfo(file).absolutePath());
}

void MainWindow::ExportAnimation() {
  if (!SheetsAvailable(form_.session())) return;
  const QVariant kept = settings_.value(KeptSettings::Key::Folder);
  const QString folder = kept.isValid() && QFileInfo(kept.toString()).isDir()
                             ? kept.toString()
                             : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString gif = tr("Animación GIF (*.gif)");
  const QString webp = tr("Animación WebP (*.webp)");
  QString filter = gif;
  QString file = QFileDialog::getSaveFileName(
      this, tr("Exportar animación"),
      QDir(folder).filePath(AnimationFileName(form_.session()) + QStringLiteral(".gif")),
      gif + QStringLiteral(";;") + webp, &filter);
  if (file.isEmpty()) return;  // cancelled
  // As for the figure, a recognised extension in the typed name is kept, and the filter decides
  // only when there is none.
  if (!AnimationFormatOfFile(file))
    file += filter == webp ? QStringLiteral(".webp") : QStringLiteral(".gif");
  bool ok = false;
  const QStringList bands = {tr("Con el texto de cada paso debajo"), tr("Solo la figura")};
  const QString band = QInputDialog::getItem(this, tr("Exportar animación"),
                                             tr("Texto de los pasos:"), bands, 0, false, &ok);
  if (!ok) return;
  // The list is not editable, so the answer is one of the two entries, and being equal to the
  // first means captions. The speed is read here, after the dialogs, from the same playback that
  // step by step uses.
  const AnimationOptions options{whiteGround->isChecked(), 1, form_.session().playback().speed(),
                                 band == bands.first()};
  // Override cursors are stacked, so each one set needs its restore: an early return between the
  // two would leave the wait cursor on for the whole program. It is restored before any error box
  // is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString error = WriteAnimation(file, form_.session(), options);
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    showError(error);
    return;
  }
  settings_.setValue(KeptSettings::Key::Folder, QFileInfo(file).absolutePath());
}

void MainWindow::ExportHandout() {
  if (!SheetsAvailable(form_.session())) return;
  const QVariant kept = settings_.value(KeptSettings::Key::Folder);
  // Same kept folder as the figure's, but with none usable a page goes to Documents, not Pictures.
  const QString folder = kept.isValid() && QFileInfo(kept.toString()).isDir()
                             ? kept.toString()
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString file = QFileDialog::getSaveFileName(
      this, tr("Exportar página web"),
      QDir(folder).filePath(HandoutFileName(form_.session()) + QStringLiteral(".html")),
      tr("Página web (*.html)"));
  if (file.isEmpty()) return;  // cancelled
  if (!IsHandoutFile(file)) file += QStringLiteral(".html");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The page takes the ground and the playback speed in force now; later changes in the window do
  // not reach the file.
  const QString error = WriteHandout(
      file, form_.session(), {whiteGround->isChecked(), form_.session().playback().speed()});
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    showError(error);
    return;
  }
  settings_.setValue(KeptSettings::Key::Folder, QFileInfo(file).absolutePath());
}

void MainWindow::WriteClassWorksheetsAsked() {
  const constructions::Lesson* lesson = constructions::LessonByKind(form_.session().kind());
  // The enabled state stands for the whole condition worked out in buildFigureActions: a lesson
  // with data that is not empty. The null test covers the uses of the lesson below.
  if (!classWorksheets->isEnabled() || lesson == nullptr) return;
  bool ok = false;
  // Offers 30 and accepts from 1 to kMostStudents, so the writer is never asked for zero sheets
  // from here.
  const int students = QInputDialog::getInt(this, tr("Fichas para la clase"),
                                            tr("¿Cuántas fichas, una por alumno?"), 30, 1,
                                            kMostStudents, 1, &ok);
  if (!ok) return;
  // A seed a teacher can read out or write on the board.
  const int seed = QInputDialog::getInt(
      this, tr("Fichas para la clase"),
      tr("Semilla (la misma semilla da las mismas fichas y las mismas soluciones):"),
      static_cast<int>(QRandomGenerator::global()->bounded(1000000u)), 0,
      std::numeric_limits<int>::max(), 1, &ok);
  if (!ok) return;
  const QVariant kept = settings_.value(KeptSettings::Key::Folder);
  const QString folder = kept.isValid() && QFileInfo(kept.toString()).isDir()
                             ? kept.toString()
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The seed goes into the file name so that the same sheets can be made again: with seed 4711 the
  // name ends in "-semilla-4711".
  const QString base = QStringLiteral("korvela-fichas-%1-semilla-%2")
                           .arg(lesson->fileSlug())
                           .arg(seed);
  QString file = QFileDialog::getSaveFileName(
      this, tr("Fichas para la clase"), QDir(folder).filePath(base + QStringLiteral(".pdf")),
      tr("Documento PDF (*.pdf)"));
  if (file.isEmpty()) return;  // cancelled
  // This also makes sure of the four characters that the key's name cuts off: "clase" becomes
  // "clase.pdf", and its key in Spanish "clase-clave.pdf".
  if (FormatOfFile(file) != FigureFormat::Pdf) file += QStringLiteral(".pdf");
  // The key beside the sheets: "…-clave.pdf".
  const QString key = file.left(file.size() - 4) + tr("-clave") + QStringLiteral(".pdf");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString error = WriteClassWorksheets(file, key, *lesson, students,
                                             static_cast<std::uint32_t>(seed));
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    showError(error);
    return;
  }
  settings_.setValue(KeptSettings::Key::Folder, QFileInfo(file).absolutePath());
}

void MainWindow::PrintFigure() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(form_.session().lessonName());
  // The figure and its text are taken once, so every repaint of the preview and the print itself
  // show the same state.
  const Figure figure = form_.session().figure();
  const PrintedPage text = form_.session().printedPage();
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(tr("Imprimir figura"));
  // Asked for again whenever the preview needs its pages, for example after a change of paper, and
  // once more to print. The lambda holds references to locals, which is sound because exec() below
  // does not return until the dialog is closed.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
    QPainter painter(target);
    // The rectangle is worked out from the target at each call, so the page follows the paper and
    // resolution chosen in the preview.
    PaintPrintedPage(painter, target->pageLayout().paintRectPixels(target->resolution()), figure,
                     text);
  });
  preview.exec();
}

void MainWindow::PreviewSheet(Sheet sheet) {
  if (!SheetsAvailable(form_.session())) return;
  // Taken once and used by both the preview and its save button, so the PDF saved holds the sheet
  // on show.
  const LessonSheets sheets = SheetsOf(form_.session());
  QPrinter printer(QPrinter::HighResolution);
  // A4 portrait from the paper's corner: the sheet keeps margins of its own,
  // and the worksheet's figure its true scale.
  printer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  // Puts the painter's origin at the paper's corner instead of the printable area's, as the zero
  // margins above expect.
  printer.setFullPage(true);
  printer.setCreator(QStringLiteral("Korvela"));
  printer.setDocName(SheetTitle(sheet, sheets));
  QPrintPreviewDialog preview(&printer, this);
  preview.setObjectName(sheet == Sheet::Steps ? QStringLiteral("HojaPasosPreview")
                                              : QStringLiteral("FichaAlumnoPreview"));
  preview.setWindowTitle(sheet == Sheet::Steps ? tr("Hoja de pasos") : tr("Ficha del alumno"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&](QPrinter* target) { PaintSheet(*target, sheet, sheets); });
  // The button joins Qt's own tool bar in the dialog, found by type; were there none, the preview
  // would still work, without the button.
  if (auto* bar = preview.findChild<QToolBar*>()) {
    bar->addSeparator();
    QAction* save = bar->addAction(tr("Guardar PDF…"));
    save->setObjectName(QStringLiteral("actionGuardarHojaPdf"));
    save->setToolTip(tr("Guardar la hoja como documento PDF"));
    // The preview is passed as parent so that the file dialog and any error open over it, not over
    // the main window, which it blocks while it runs.
    connect(save, &QAction::triggered, &preview, [&] { SaveSheet(sheet, sheets, &preview); });
  }
  preview.exec();
}

// Writes the sheets it is given rather than asking the session for them again; the session
// supplies only the parts of the file name.
void MainWindow::SaveSheet(Sheet sheet, const LessonSheets& sheets, QWidget* parent) {
  const QVariant kept = settings_.value(KeptSettings::Key::Folder);
  const QString folder = kept.isValid() && QFileInfo(kept.toString()).isDir()
                             ? kept.toString()
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const lesson::LessonSession& session = form_.session();
  // May be null, in which case the name below uses "leccion" in place of the lesson's slug.
  const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
  // The lesson and its data, as the figure's name has them.
  const QString name =
      QStringLiteral("korvela-%1%2-%3.pdf")
          .arg(lesson != nullptr ? lesson->slug() : QStringLiteral("leccion"),
               session.dataInFileName(),
               sheet == Sheet::Steps ? QStringLiteral("hoja-de-pasos") : QStringLiteral("ficha"));
  QString file = QFileDialog::getSaveFileName(
      parent, sheet == Sheet::Steps ? tr("Guardar hoja de pasos") : tr("Guardar ficha del alumno"),
      QDir(folder).filePath(name), tr("Documento PDF (*.pdf)"));
  if (file.isEmpty()) return;  // cancelled
  // A sheet is written only as PDF, so any other ending is kept and added to: "hoja.png" becomes
  // "hoja.png.pdf".
  if (FormatOfFile(file) != FigureFormat::Pdf) file += QStringLiteral(".pdf");
  const QString error = WriteSheet(file, sheet, sheets);
  if (!error.isEmpty()) {
    // Not showError(), whose box belongs to the main window: this one must belong to the modal
    // preview to be answered while that is open.
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), error, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("ExportErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return;
  }
  settings_.setValue(KeptSettings::Key::Folder, QFileInfo(file).absolutePath());
}

}  // namespace app
