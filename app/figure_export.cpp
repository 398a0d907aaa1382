/*
 * Turns a figure into a PNG, SVG or PDF file, or into a printed worksheet page. The PNG comes from
 * FigurePicture(), which works on pixels; the SVG, the PDF and the page all go through
 * PaintFigureVectors(), which falls back on that picture when the figure has neither panel nor
 * recording. WriteFigure() chooses by extension and builds the whole document in memory before
 * writing it, while PrintToPdf() prints to a temporary file and commits it at the end. Both report
 * by message, an empty one meaning success.
 */
#include "app/figure_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

#include "app/whole_file.h"
#include "graph/canvas.h"
#include "graph/projector_colours.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"
#include "graph/vector_sink.h"
#include "graph/white_ground.h"

namespace app {

namespace {

// minContrast counts on white alone: otherwise the colour passes unchanged, whatever the floor
// asked for.
QColor paintColour(graph::ColorRef c, bool white, double minContrast = graph::kMinContrast) {
  const QRgb rgb = graph::colorRefToRgb(c) | 0xFF000000u;
  return QColor::fromRgb(white ? graph::OnWhite(rgb, minContrast) : rgb);
}

// The triangle is drawn dark on its light panel: on paper the panel and the
// triangle's white fill are the paper, its lines and letters stay.
QColor paperColour(graph::ColorRef c, double minContrast = graph::kMinContrast) {
  return QColor::fromRgb(graph::LightGroundOnWhite(graph::colorRefToRgb(c), minContrast));
}

}  // namespace

// The part after the last dot decides: "lamina.v2.SVG" gives Svg, and a name with no dot gives
// nullopt.
std::optional<FigureFormat> FormatOfFile(const QString& file) {
  const QString suffix = QFileInfo(file).suffix().toLower();
  if (suffix == QLatin1String("png")) return FigureFormat::Png;
  if (suffix == QLatin1String("svg")) return FigureFormat::Svg;
  if (suffix == QLatin1String("pdf")) return FigureFormat::Pdf;
  return std::nullopt;
}

QImage FigurePicture(const Figure& figure, const ExportOptions& options) {
  // The copy is the picture's own, so the recolouring below leaves figure.pixels as they were.
  QImage picture = figure.pixels.copy(kShownArea).convertToFormat(QImage::Format_RGB32);
  if (options.white && figure.panel) {
    picture = graph::LightGroundImageOnWhite(picture);
    // The panel's raised edge is the screen's, not the figure's.
    QPainter edge(&picture);
    edge.setPen(Qt::white);
    edge.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past its rectangle's width and height. In a picture
    // 100 wide the rectangle is 99 wide, and its right side falls on column 99, the last one.
    edge.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  } else if (options.white) {
    picture = graph::ImageOnWhite(picture);
  }
  // WriteFigure() refuses a scale out of range, but a direct call is pulled into it: 0 becomes 1
  // and 9 becomes 4.
  const int scale = std::clamp(options.scale, 1, 4);
  if (scale > 1)
    picture = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return picture;
}

// The panel is settled first, so its drawing keeps its colours on both black grounds and never
// reaches the projector's lightening. For the rest, `text` makes a difference on white alone: the
// projector lightens lines and letters alike, and the screen's black leaves both as they are.
QColor VectorColour(std::uint32_t colour, VectorGround ground, bool text, bool panel) {
  const graph::ColorRef c = colour;
  if (panel) {
    // Drawn dark on its light panel, the triangle reads on a projector as
    // it is; on paper its panel is the paper.
    if (ground == VectorGround::White)
      return text ? paperColour(c, graph::kMinTextContrast) : paperColour(c);
    return paintColour(c, false);
  }
  if (ground == VectorGround::Projector)
    return QColor::fromRgb(graph::OnBlack(graph::colorRefToRgb(c)));
  return text ? paintColour(c, ground == VectorGround::White, graph::kMinTextContrast)
              : paintColour(c, ground == VectorGround::White);
}

// The figure comes from the first source it has: the panel, then the recording, and the bare
// pixels if there is neither. The clip, the render hint and any translation are undone at the end,
// so the caller goes on in its own coordinates.
void PaintFigureVectors(QPainter& painter, const Figure& figure, VectorGround ground) {
  const bool white = ground == VectorGround::White;
  const bool projector = ground == VectorGround::Projector;
  painter.save();
  painter.setClipRect(kShownArea);
  painter.setRenderHint(QPainter::Antialiasing, false);
  auto colours = [ground](graph::ColorRef c) { return VectorColour(c, ground, false); };
  auto textColours = [ground](graph::ColorRef c) { return VectorColour(c, ground, true); };
  if (const auto& panel = figure.panel) {
    if (white) {
      painter.fillRect(kShownArea, Qt::white);
    } else {
      // The raised panel: its ground, light edges at the top and left, dark
      // ones at the right and bottom, each a line through pixel centres.
      const QRectF r(QPointF(0, 0), QSizeF(panel->size));
      painter.fillRect(r, panel->ground);
      // Pixel centres lie at halves: on a panel 100 wide the right edge runs at 99.5, the middle
      // of column 99.
      const double right = r.width() - 0.5;
      const double bottom = r.height() - 0.5;
      painter.setPen(QPen(panel->light, 1));
      painter.drawLine(QLineF(0.5, 0.5, right, 0.5));
      painter.drawLine(QLineF(0.5, 0.5, 0.5, bottom));
      // Drawn after the light edges, so the two corners they share, top right and bottom left, end
      // up dark.
      painter.setPen(QPen(panel->dark, 1));
      painter.drawLine(QLineF(0.5, bottom, right, bottom));
      painter.drawLine(QLineF(right, 0.5, right, bottom));
    }
    if (panel->paintVectors) {
      // paintVectors draws from the control's own corner, so the origin moves there and the sink's
      // rectangle starts at (0, 0).
      painter.translate(panel->control.topLeft());
      const graph::VectorSink::ColourMap lines = [ground](graph::ColorRef c) {
        return VectorColour(c, ground, false, true);
      };
      const graph::VectorSink::ColourMap text = [ground](graph::ColorRef c) {
        return VectorColour(c, ground, true, true);
      };
      graph::VectorSink sink(painter, QRect(QPoint(0, 0), panel->control.size()), lines, text);
      panel->paintVectors(sink);
    }
  } else if (figure.recording == nullptr) {
    // No drawing to make vectors of: the pixels as a picture.
    const QImage picture = FigurePicture(figure, {white, 1});
    // For the projector `white` is false, so the picture arrives in its screen colours and is
    // adapted here. Its scale stays 1 because it is laid down in area coordinates, one unit to the
    // pixel.
    painter.drawImage(QPoint(0, 0), projector ? graph::ImageOnBlack(picture) : picture);
  } else {
    const graph::Recording& recording = *figure.recording;
    // The ground the drawing started from: one colour after a solid clear.
    if (const auto start = recording.startGround())
      painter.fillRect(kShownArea, colours(*start));
    else if (!recording.startImage().isNull())
      painter.drawImage(QPoint(0, 0), white       ? graph::ImageOnWhite(recording.startImage())
                                      : projector ? graph::ImageOnBlack(recording.startImage())
                                                  : recording.startImage());
    const QSize size = recording.startSize().isEmpty() ? kShownArea.size() : recording.startSize();
    // The canvas needs a raster to draw on, but its pixels are not read here: what reaches the
    // painter comes through the sink.
    graph::RasterCanvas raster(size.width(), size.height());
    graph::Canvas canvas(raster);
    graph::VectorSink sink(painter, kShownArea, colours, textColours);
    canvas.setSink(&sink);
    recording.replaySteps(canvas, figure.step, figure.steps, figure.fraction);
    canvas.setSink(nullptr);
    // The flush has to come before restore(), so that what the sink still holds is painted under
    // the same clip and transform as the rest.
    sink.flush();
  }
  painter.restore();
}

QByteArray FigureSvg(const Figure& figure, const ExportOptions& options, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(kShownArea.size());
  // A view box equal to the size makes one SVG unit one pixel of the area, so the vectors need no
  // scaling.
  svg.setViewBox(kShownArea);
  svg.setResolution(96);
  svg.setTitle(title.isEmpty() ? QStringLiteral("Korvela") : title);
  svg.setDescription(QCoreApplication::translate("export", "Figura de Korvela"));
  {
    // The block ends the painter before `bytes` is returned; the generator completes the document
    // when painting ends.
    QPainter painter(&svg);
    PaintFigureVectors(painter, figure, options.white);
  }
  return bytes;
}

QByteArray FigurePdf(const Figure& figure, const ExportOptions& options, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  // At 96 dots per inch a painter unit is one pixel of the area, which matches the page size
  // below: 960 pixels would make 720 points, or 10 inches.
  pdf.setResolution(96);
  pdf.setCreator(QStringLiteral("Korvela"));
  pdf.setTitle(title.isEmpty() ? QStringLiteral("Korvela") : title);
  // One page the figure's size: a pixel of the area is 1/96 inch.
  pdf.setPageSize(QPageSize(QSizeF(kShownArea.width() * 72.0 / 96, kShownArea.height() * 72.0 / 96),
                            QPageSize::Point, QString(), QPageSize::ExactMatch));
  // A margin would shift the origin and leave less than the figure's size to paint on.
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  {
    // As with the SVG, the painter must end before the return, since ending it writes the close of
    // the PDF.
    QPainter painter(&pdf);
    PaintFigureVectors(painter, figure, options.white);
  }
  return bytes;
}

QString WriteFigure(const QString& file, const Figure& figure, const ExportOptions& options,
                    const QString& title) {
  const auto format = FormatOfFile(file);
  if (!format)
    return QCoreApplication::translate("export",
                                       "Formato desconocido: %1 (se admiten .png, .svg y .pdf)")
        .arg(file);
  // Tested for all the formats, though the scale acts on PNG alone: a scale of 5 is refused for an
  // .svg too.
  if (options.scale < 1 || options.scale > 4)
    return QCoreApplication::translate("export", "Ampliación %1 fuera de 1 a 4").arg(options.scale);
  switch (*format) {
    case FigureFormat::Png: {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      // Encoding into memory first means that a failure here returns before the target file is
      // touched.
      if (!FigurePicture(figure, options).save(&buffer, "PNG"))
        return QCoreApplication::translate("export", "No se pudo hacer la imagen PNG");
      return WriteWholeFile(file, bytes);
    }
    case FigureFormat::Svg:
      return WriteWholeFile(file, FigureSvg(figure, options, title));
    case FigureFormat::Pdf:
      return WriteWholeFile(file, FigurePdf(figure, options, title));
  }
  // Each format returns inside the switch. A new one without its own case would arrive here, and
  // the empty message would tell the caller it was written.
  return {};
}

QStringList ExplanationParagraphs(const QStringList& lines) {
  // The screen's line breaks belong to its narrow box: lines run together
  // into paragraphs, which blank lines separate; the words stay as they are.
  QStringList paragraphs;
  QString current;
  for (const QString& line : lines) {
    // simplified() trims the line and reduces inner runs of blanks to one, so a line of spaces
    // also parts paragraphs. "Traza", "  la recta.", "", "Une" give "Traza la recta." and "Une";
    // several blank lines in a row add nothing.
    const QString words = line.simplified();
    if (words.isEmpty()) {
      if (!current.isEmpty()) paragraphs << current;
      current.clear();
      continue;
    }
    current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + words;
  }
  // The last paragraph usually has no blank line after it to close it.
  if (!current.isEmpty()) paragraphs << current;
  return paragraphs;
}

double PaintStudentLines(QPainter& painter, const QFont& font, double left, double top,
                         double width, double unit) {
  painter.setFont(font);
  const QFontMetricsF small(painter.font());
  const struct {
    const char* label;
    double from, to;  // parts of the width
  } fields[] = {{QT_TRANSLATE_NOOP("export", "Nombre:"), 0.0, 0.55},
                {QT_TRANSLATE_NOOP("export", "Curso:"), 0.58, 0.76},
                {QT_TRANSLATE_NOOP("export", "Fecha:"), 0.79, 1.0}};
  // Text is placed by its baseline, so the ascent is added to the 6 points left free above the
  // labels.
  const double baseline = top + small.ascent() + 6 * unit;
  for (const auto& field : fields) {
    const QString label = QCoreApplication::translate("export", field.label);
    // The parts leave gaps between the fields: over a width of 500 they run from 0 to 275, 290 to
    // 380 and 395 to 500.
    const double x = left + field.from * width;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, baseline), label);
    painter.setPen(QPen(Qt::darkGray, std::max(1.0, 0.6 * unit)));
    // The rule starts 4 points after the label as translated and ends at the field's fixed edge,
    // so a longer label shortens the line to write on.
    painter.drawLine(QPointF(x + small.horizontalAdvance(label) + 4 * unit, baseline + 2 * unit),
                     QPointF(left + field.to * width, baseline + 2 * unit));
  }
  // The loop leaves the grey pen set, and the caller goes on writing text with this painter.
  painter.setPen(Qt::black);
  return baseline + small.descent();
}

// `y` is the height reached so far: each block draws at it and then moves it down, so the order of
// the code is the order on the page. Sizes are points times `unit`. On a page 5950 device units
// wide, `unit` is 10, the margin 500, the text 4950 wide and a 10-point font 100 pixels high.
void PaintPrintedPage(QPainter& painter, QRectF page, const Figure& figure,
                      const PrintedPage& text) {
  painter.save();
  // Laid out in points of the page.
  const double unit = page.width() / 595.0;  // A4 is 595 points wide
  auto font = [&](double points, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size ties the letters to the page's width and not to the device's resolution. It
    // must be a whole number above zero, hence the floor of 1 for very small pages.
    f.setPixelSize(std::max(1, static_cast<int>(points * unit)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
  };
  const double margin = 50 * unit;
  const double left = page.left() + margin;
  double y = page.top() + margin;
  const double width = page.width() - 2 * margin;
  const double footerTop = page.bottom() - margin;
  // A block of wrapped text at the current height, as far as the footer.
  auto paragraph = [&](const QString& words, const QFont& f, double after) {
    painter.setFont(f);
    // Once `y` is past the footer the room is 0 high, never negative.
    const QRectF room(left, y, width, std::max(0.0, footerTop - y));
    // Measured with the same rectangle and flags as it is drawn with, so that `y` moves down by
    // the height the text takes.
    const QRectF used = painter.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, words);
    painter.drawText(room, Qt::AlignLeft | Qt::TextWordWrap, words);
    y += used.height() + after;
  };
  painter.setPen(Qt::black);
  painter.setFont(font(18, true));
  const QRectF titleBox(left, y, width, 30 * unit);
  painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, text.title.trimmed());
  // The title's box is 30 points high, which leaves 6 free below it.
  y += 36 * unit;

  y = PaintStudentLines(painter, font(10), left, y, width, unit) + 14 * unit;
  // Data that make no figure of what the lesson names: said over the figure.
  if (!text.note.isEmpty()) paragraph(text.note, font(10, true), 8 * unit);

  // The figure, as wide as the text, on white.
  const double scale = width / kShownArea.width();
  // Inside this pair the painter works in the area's pixels, enlarged to the text's width. It must
  // be restored before the caption, because `left` and `y` are in page units.
  painter.save();
  painter.translate(left, y);
  painter.scale(scale, scale);
  PaintFigureVectors(painter, figure, true);
  // A pen of width 0 is cosmetic: it stays one device pixel wide whatever the scale.
  painter.setPen(QPen(Qt::gray, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(kShownArea);
  painter.restore();
  y += kShownArea.height() * scale + 12 * unit;

  if (!text.caption.trimmed().isEmpty())
    paragraph(text.caption.trimmed(), font(11, true, true), 10 * unit);
  for (const QString& words : ExplanationParagraphs(text.explanation))
    paragraph(words, font(10), 5 * unit);
  if (!text.status.trimmed().isEmpty()) {
    y += 5 * unit;
    paragraph(text.status.trimmed(), font(10, true), 0);
  }
  painter.setFont(font(8));
  painter.setPen(Qt::darkGray);
  // The footer sits inside the bottom margin, just below the height where paragraph() stops, so
  // the two do not overlap.
  painter.drawText(QRectF(left, footerTop, width, 20 * unit), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("export", "Korvela · dibujo técnico paso a paso"));
  painter.restore();
}

QString PrintToPdf(const QString& file, const Figure& figure, const PrintedPage& text) {
  // Printed into a file beside the target, then put in its place: never
  // half a file under its name, and the old file stays until the new one
  // is whole.
  WholeFile out(file);
  if (QString error = out.open(); !error.isEmpty()) return error;
  {
    // The block closes the painter and the printer before the file's size is read and the file is
    // put in place. The early returns inside it skip commit().
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.temporaryPath());
    printer.setPageSize(QPageSize(QPageSize::A4));
    // PaintPrintedPage() keeps its own 50-point margin, and one set here would be added to it.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setCreator(QStringLiteral("Korvela"));
    printer.setDocName(text.title.trimmed());
    QPainter painter;
    if (!painter.begin(&printer))
      return QCoreApplication::translate("export", "No se puede imprimir en %1").arg(file);
    // The rectangle is asked for at the printer's own resolution, so it is in the units the
    // painter draws in.
    PaintPrintedPage(painter, printer.pageLayout().paintRectPixels(printer.resolution()), figure,
                     text);
    // Ended by hand because the destructor would drop the result, and a print that failed must not
    // be committed.
    if (!painter.end())
      return QCoreApplication::translate("export", "No se pudo imprimir en %1").arg(file);
  }
  // A second test, for a print that reported no failure and yet left nothing in the file.
  if (QFileInfo(out.temporaryPath()).size() == 0)
    return QCoreApplication::translate("export", "No se pudo imprimir en %1").arg(file);
  return out.commit();
}

}  // namespace app
