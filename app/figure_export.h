#pragma once
// The figure leaves the program: the drawing area's picture as PNG (its
// exact pixels, enlarged by a whole factor if asked, each pixel a square
// block), and the same figure as vectors (SVG, PDF, the printed page) made
// from the recorded drawing: lines, circles, rectangles and texts as such,
// single pixels merged into one path per colour. Optionally on a white
// ground, every colour kept readable on it. Files are written whole or not
// at all.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace graph {
class CanvasSink;
class Recording;
}  // namespace graph

namespace app {

// The drawing area as the window shows it, in the area's pixels.
inline constexpr QRect kShownArea{0, 0, 553, 449};

// What is exported.
struct Figure {
  // The area as shown (at least kShownArea's size).
  QImage pixels;
  // The drawing that made it, shown up to `step` of `steps` (the whole
  // drawing when step >= steps); nullptr when no drawing of the layer made
  // it (the title card): the vectors then hold the pixels as a picture.
  const graph::Recording* recording = nullptr;
  int step = 0;
  int steps = 0;
  // A figure drawn by a control of its own on a raised panel over the area
  // (the triangle exercise); unset for the area's own drawing.
  struct PanelFigure {
    // The panel: its size and its ground and edge colours.
    QSize size;
    QColor ground, light, dark;
    // The control: where it stands on the panel, its size, and its drawing
    // given to a canvas sink as vectors.
    QRect control;
    std::function<void(graph::CanvasSink&)> paintVectors;
  };
  std::optional<PanelFigure> panel;
};

struct ExportOptions {
  bool white = false;  // on a white ground
  int scale = 1;       // PNG only: 1 to 4
};

enum class FigureFormat { Png, Svg, Pdf };
// The format a file name asks for by its extension, in any case.
[[nodiscard]] std::optional<FigureFormat> FormatOfFile(const QString& file);

// The area's pixels as the figure (white ground and scale applied).
[[nodiscard]] QImage FigurePicture(const Figure& figure, const ExportOptions& options);
// The figure as an SVG document.
[[nodiscard]] QByteArray FigureSvg(const Figure& figure, const ExportOptions& options,
                                   const QString& title = {});
// The figure as a one-page PDF document, the page the figure's size.
[[nodiscard]] QByteArray FigurePdf(const Figure& figure, const ExportOptions& options,
                                   const QString& title = {});
// Paints the figure's vectors in area coordinates (clipped to the shown
// area) on `painter`.
void PaintFigureVectors(QPainter& painter, const Figure& figure, bool white);

// Writes the figure to `file` in the format of its extension. Returns an
// error message in Spanish, empty when written.
[[nodiscard]] QString WriteFigure(const QString& file, const Figure& figure,
                                  const ExportOptions& options, const QString& title = {});

// The printed page: the title, lines for the student's name, class and date,
// the figure (vectors, white ground), the step shown when it is not the
// last, the explanation reflowed to the page's width, the status line and a
// footer with the program's name.
struct PrintedPage {
  QString title;
  QStringList explanation;
  QString status;
  QString caption;  // "Paso 3 de 6: …", or empty
};
// The explanation's lines run together into paragraphs (blank lines part
// them), the words unchanged.
[[nodiscard]] QStringList ExplanationParagraphs(const QStringList& lines);
void PaintPrintedPage(QPainter& painter, QRectF page, const Figure& figure,
                      const PrintedPage& text);
// Prints the page to a PDF file, written whole or not at all. Returns an
// error message, empty when written.
[[nodiscard]] QString PrintToPdf(const QString& file, const Figure& figure,
                                 const PrintedPage& text);

}  // namespace app
