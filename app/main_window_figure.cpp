// The figure leaves the window: the "Figura" menu's copy (the explanation's
// selected text instead, where it has one), save and print.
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
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "app/figure_export.h"
#include "app/form1.h"
#include "app/kept_settings.h"
#include "app/main_window.h"

namespace app {

void MainWindow::buildFigureActions() {
  auto make = [this](const char* name, const QString& text, const QKeySequence& key) {
    return makeAction(QString::fromLatin1(name), text, {key});
  };
  copyFigure = make("actionCopiarFigura", QStringLiteral("&Copiar figura"), QKeySequence::Copy);
  saveFigure = make("actionGuardarFigura", QStringLiteral("&Guardar figura…"), QKeySequence::Save);
  whiteGround = make("actionFondoBlanco", QStringLiteral("&Fondo blanco"), QKeySequence());
  whiteGround->setCheckable(true);
  printFigure = make("actionImprimir", QStringLiteral("&Imprimir…"), QKeySequence::Print);
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Figura"));
  menu->setObjectName(QStringLiteral("menuFigura"));
  menu->addActions({copyFigure, saveFigure});
  menu->addSeparator();
  menu->addAction(whiteGround);
  menu->addSeparator();
  menu->addAction(printFigure);
  connect(copyFigure, &QAction::triggered, this, [this] {
    // Text selected where the focus is (the explanation): the text, as the
    // key copies text everywhere else; otherwise the figure.
    QWidget* focus = QApplication::focusWidget();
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
  connect(whiteGround, &QAction::toggled, this,
          [this](bool on) { settings_.setValue(KeptSettings::Key::WhiteGround, on); });
}

void MainWindow::showError(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("ExportErrorBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void MainWindow::CopyFigure() {
  const Figure figure = form_.session().figure();
  const ExportOptions options{whiteGround->isChecked(), 1};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  FigurePicture(figure, options).save(&buffer, "PNG");
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), png);
  data->setData(QStringLiteral("image/svg+xml"),
                FigureSvg(figure, options, form_.session().figureTitle()));
  QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::SaveFigure() {
  const QVariant kept = settings_.value(KeptSettings::Key::Folder);
  const QString folder = kept.isValid() && QFileInfo(kept.toString()).isDir()
                             ? kept.toString()
                             : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString png = QStringLiteral("Imagen PNG (*.png)");
  const QString svg = QStringLiteral("Dibujo vectorial SVG (*.svg)");
  const QString pdf = QStringLiteral("Documento PDF (*.pdf)");
  QString filter = png;
  QString file = QFileDialog::getSaveFileName(
      this, QStringLiteral("Guardar figura"),
      QDir(folder).filePath(form_.session().figureFileName() + QStringLiteral(".png")),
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
    const QString scale = QInputDialog::getItem(
        this, QStringLiteral("Guardar figura"),
        QStringLiteral("Ampliación (cada píxel, un cuadrado):"), scales, 0, false, &ok);
    if (!ok) return;
    options.scale = static_cast<int>(scales.indexOf(scale)) + 1;
  }
  const QString error =
      WriteFigure(file, form_.session().figure(), options, form_.session().figureTitle());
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
  const Figure figure = form_.session().figure();
  const PrintedPage text = form_.session().printedPage();
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(QStringLiteral("Imprimir figura"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
    QPainter painter(target);
    PaintPrintedPage(painter, target->pageLayout().paintRectPixels(target->resolution()), figure,
                     text);
  });
  preview.exec();
}

}  // namespace app
