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

#include <cstdint>
#include <optional>

#include "lesson/figure.h"

class QFont;
class QPainter;

namespace app {

using lesson::Figure;
using lesson::kShownArea;
using lesson::PrintedPage;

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
// The ground a figure's vectors are painted for: the screen's black, white
// paper, or a projector's black (every colour too dark there lightened, as
// graph::OnBlack does).
enum class VectorGround { Black, White, Projector };
// Paints the figure's vectors in area coordinates (clipped to the shown
// area) on `painter`.
void PaintFigureVectors(QPainter& painter, const Figure& figure, VectorGround ground);
inline void PaintFigureVectors(QPainter& painter, const Figure& figure, bool white) {
  PaintFigureVectors(painter, figure, white ? VectorGround::White : VectorGround::Black);
}
// The colour the figure's vectors paint a canvas colour in on `ground`: a
// line's, or a text's (`text`: kept more readable); `panel` for a drawing
// made dark on a light panel (the triangle), which the paper takes as its
// ground.
[[nodiscard]] QColor VectorColour(std::uint32_t colour, VectorGround ground, bool text,
                                  bool panel = false);

// Writes the figure to `file` in the format of its extension. Returns an
// error message in Spanish, empty when written.
[[nodiscard]] QString WriteFigure(const QString& file, const Figure& figure,
                                  const ExportOptions& options, const QString& title = {});

// The explanation's lines run together into paragraphs (blank lines part
// them), the words unchanged.
[[nodiscard]] QStringList ExplanationParagraphs(const QStringList& lines);
// What a worksheet asks of the student, on lines to write on: "Nombre:",
// "Curso:" and "Fecha:" across `width` from (`left`, `top`), in `font`,
// `unit` device units to the point. Returns the height below them.
double PaintStudentLines(QPainter& painter, const QFont& font, double left, double top,
                         double width, double unit);
// The printed page: the title, lines for the student's name, class and date,
// the figure (vectors, white ground), the step shown when it is not the
// last, the explanation reflowed to the page's width, the status line and a
// footer with the program's name.
void PaintPrintedPage(QPainter& painter, QRectF page, const Figure& figure,
                      const PrintedPage& text);
// Prints the page to a PDF file, written whole or not at all. Returns an
// error message, empty when written.
[[nodiscard]] QString PrintToPdf(const QString& file, const Figure& figure,
                                 const PrintedPage& text);

}  // namespace app
