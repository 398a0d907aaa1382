#include "app/handout_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/accessibility.h"
#include "app/figure_export.h"
#include "app/handout_page.h"
#include "app/sheet_page.h"
#include "app/whole_file.h"
#include "constructions/lessons.h"
#include "graph/canvas.h"
#include "graph/canvas_sink.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"
#include "graph/vector_sink.h"
#include "graph/white_ground.h"
#include "i18n/languages.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "lesson/step_highlight.h"

namespace app {

namespace {

// A piece of drawing as the SVG export writes it, kept as the elements
// alone: the document's head, its namespaces and its outer group (whose
// presentation attributes the page sets once, on the figures that show the
// pieces) left out, and the groups the generator opens for a state that
// draws nothing dropped.
class SvgPiece {
 public:
  SvgPiece() {
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::WriteOnly);
    svg_.setOutputDevice(&buffer_);
    svg_.setSize(kShownArea.size());
    svg_.setViewBox(kShownArea);
    svg_.setResolution(96);
    painter_.begin(&svg_);
    painter_.setClipRect(kShownArea);
    painter_.setRenderHint(QPainter::Antialiasing, false);
  }
  SvgPiece(const SvgPiece&) = delete;
  SvgPiece& operator=(const SvgPiece&) = delete;

  QPainter& painter() { return painter_; }

  // The elements drawn; `outer` gets the outer group's attributes.
  QByteArray finish(QByteArray* outer = nullptr) {
    painter_.end();
    buffer_.close();
    qsizetype from = bytes_.indexOf("</defs>");
    from = from < 0 ? 0 : from + 7;
    qsizetype to = bytes_.lastIndexOf("</svg>");
    if (to < from) to = bytes_.size();
    QByteArray body = bytes_.mid(from, to - from).trimmed();
    // The outer group, opened first and closed last.
    if (body.startsWith("<g ") && body.endsWith("</g>")) {
      const qsizetype open = body.indexOf('>');
      if (outer != nullptr) *outer = body.mid(3, open - 3).trimmed();
      body = body.mid(open + 1, body.size() - open - 1 - 4);
    }
    // What the document defined for its drawing (none for a figure's
    // lines, fills and texts) goes with it.
    const qsizetype defs = bytes_.indexOf("<defs>");
    const QByteArray defined =
        defs < 0 || from < 7 ? QByteArray() : bytes_.mid(defs + 6, from - 7 - defs - 6).trimmed();
    const QByteArray elements = Compact(QString::fromUtf8(body)).toUtf8();
    return defined.isEmpty() ? elements : "<defs>" + defined + "</defs>\n" + elements;
  }

  // The same drawing in fewer bytes, line by line as the generator writes
  // it (an element a line, a group's opening tag over three): what changes
  // nothing left out (the identity transform, the default vector effect, a
  // group's font, which only its texts use and which each text states
  // again, groups that hold nothing), and a run of plain rectangles of one
  // group (a highlight's bars), or of plain open polylines, one path.
  static QString Compact(const QString& text) {
    const QLatin1String identity(" transform=\"matrix(1,0,0,1,0,0)\"");
    const QLatin1String effect(" vector-effect=\"none\"");
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
      line.remove(identity).remove(effect);
      if (line.startsWith(QLatin1String("font-family="))) continue;  // a group's font
      if (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('>'))) {
        // The end of a tag begun on the line before.
        if (!lines.isEmpty()) {
          QString& before = lines.last();
          while (before.endsWith(QLatin1Char(' '))) before.chop(1);
          before += line.trimmed();
          continue;
        }
      }
      line.replace(QLatin1String("\" />"), QLatin1String("\"/>"));
      while (line.endsWith(QLatin1Char(' '))) line.chop(1);
      if (line.isEmpty()) continue;
      if (line == QLatin1String("</g>") && !lines.isEmpty() &&
          lines.last().startsWith(QLatin1String("<g "))) {
        lines.removeLast();  // a group with nothing in it
        continue;
      }
      lines << line;
    }
    QStringList merged = MergeRuns(lines);
    for (QString& line : merged)
      if (line.startsWith(QLatin1String("<path "))) {
        const qsizetype from = line.indexOf(QLatin1String(" d=\"")) + 4;
        const qsizetype to = from < 4 ? -1 : line.indexOf(QLatin1Char('"'), from);
        if (to > from)
          line.replace(from, to - from, ShortPathData(QStringView(line).mid(from, to - from)));
      }
    return merged.join(QLatin1Char('\n'));
  }

  // Path data of moves and straight lines alone ("M226,407.5 L227,407.5"),
  // written shorter: a line along a row or a column by its end's one
  // coordinate ("M226 407.5H227"). Other path data stays as it is.
  static QString ShortPathData(QStringView d) {
    QString out;
    out.reserve(d.size());
    double x = 0, y = 0;
    qsizetype i = 0;
    auto number = [&](QString& text) {
      while (i < d.size() && (d[i] == QLatin1Char(' ') || d[i] == QLatin1Char(','))) ++i;
      const qsizetype start = i;
      while (i < d.size() && (d[i].isDigit() || d[i] == QLatin1Char('.') ||
                              d[i] == QLatin1Char('-') || d[i] == QLatin1Char('e')))
        ++i;
      text = d.mid(start, i - start).toString();
      bool ok = false;
      const double value = text.toDouble(&ok);
      return ok ? std::optional<double>(value) : std::nullopt;
    };
    while (i < d.size()) {
      if (d[i] == QLatin1Char(' ')) {
        ++i;
        continue;
      }
      const QChar command = d[i++];
      if (command != QLatin1Char('M') && command != QLatin1Char('L')) return d.toString();
      QString xs, ys;
      const auto nx = number(xs);
      const auto ny = number(ys);
      if (!nx || !ny) return d.toString();
      if (command == QLatin1Char('L') && *ny == y && !out.isEmpty()) {
        out += QLatin1Char('H') + xs;
      } else if (command == QLatin1Char('L') && *nx == x && !out.isEmpty()) {
        out += QLatin1Char('V') + ys;
      } else {
        out += command + xs + QLatin1Char(' ') + ys;
      }
      x = *nx;
      y = *ny;
    }
    return out;
  }

  static QStringList MergeRuns(const QStringList& lines) {
    const QLatin1String rectStart("<rect x=\"");
    const QLatin1String polylineStart("<polyline fill=\"none\" points=\"");
    // x, y, width and height of a plain rectangle, if `line` is one.
    auto plainRect = [&](const QString& line, QStringList& values) {
      if (!line.startsWith(rectStart) || !line.endsWith(QLatin1String("\"/>"))) return false;
      const QStringList parts = line.split(QLatin1Char('"'));
      // <rect x=" X " y=" Y " width=" W " height=" H "/>
      if (parts.size() != 9 || parts[2] != QLatin1String(" y=") ||
          parts[4] != QLatin1String(" width=") || parts[6] != QLatin1String(" height="))
        return false;
      values = {parts[1], parts[3], parts[5], parts[7]};
      return true;
    };
    auto plainPolyline = [&](const QString& line, QString& points) {
      if (!line.startsWith(polylineStart) || !line.endsWith(QLatin1String("\"/>"))) return false;
      points = line.mid(polylineStart.size(), line.size() - polylineStart.size() - 3);
      return !points.contains(QLatin1Char('"'));
    };
    QStringList out;
    for (qsizetype i = 0; i < lines.size();) {
      QStringList values;
      QString points;
      qsizetype j = i;
      QString d;
      if (plainRect(lines[i], values)) {
        while (j < lines.size() && plainRect(lines[j], values)) {
          d += QStringLiteral("M%1 %2h%3v%4h-%3z").arg(values[0], values[1], values[2], values[3]);
          ++j;
        }
        if (j - i > 1) {
          out << QStringLiteral("<path fill-rule=\"nonzero\" d=\"%1\"/>").arg(d);
          i = j;
          continue;
        }
      } else if (plainPolyline(lines[i], points)) {
        while (j < lines.size() && plainPolyline(lines[j], points)) {
          const QStringList corners = points.split(QLatin1Char(' '), Qt::SkipEmptyParts);
          for (qsizetype k = 0; k < corners.size(); ++k)
            d += (k == 0 ? QLatin1Char('M') : QLatin1Char('L')) +
                 QString(corners[k]).replace(QLatin1Char(','), QLatin1Char(' '));
          ++j;
        }
        if (j - i > 1) {
          out << QStringLiteral("<path fill=\"none\" d=\"%1\"/>").arg(d);
          i = j;
          continue;
        }
      }
      out << lines[i];
      ++i;
    }
    return out;
  }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  QSvgGenerator svg_;
  QPainter painter_;
};

// Hands each drawing of a canvas to the sink `route` names at that moment
// (none: the drawing is left out).
class RoutingSink final : public graph::CanvasSink {
 public:
  explicit RoutingSink(std::function<graph::CanvasSink*()> route) : route_(std::move(route)) {}

  void line(graph::Point from, graph::Point to, const graph::DeviceState& state) override {
    if (auto* sink = route_()) sink->line(from, to, state);
  }
  void polyline(std::span<const graph::Point> points, const graph::DeviceState& state) override {
    if (auto* sink = route_()) sink->polyline(points, state);
  }
  void polygon(std::span<const graph::Point> points, const graph::DeviceState& state) override {
    if (auto* sink = route_()) sink->polygon(points, state);
  }
  void ellipse(const graph::Rect& box, const graph::DeviceState& state) override {
    if (auto* sink = route_()) sink->ellipse(box, state);
  }
  void rectangle(const graph::Rect& box, const graph::DeviceState& state) override {
    if (auto* sink = route_()) sink->rectangle(box, state);
  }
  void fillRect(const graph::Rect& r, const graph::DeviceState& state) override {
    if (auto* sink = route_()) sink->fillRect(r, state);
  }
  void text(int x, int y, const QString& text, QSize extent,
            const graph::DeviceState& state) override {
    if (auto* sink = route_()) sink->text(x, y, text, extent, state);
  }
  void pixel(int x, int y, graph::ColorRef colour) override {
    if (auto* sink = route_()) sink->pixel(x, y, colour);
  }
  void image(const graph::Rect& dest, const QImage& image, const graph::Rect& source) override {
    if (auto* sink = route_()) sink->image(dest, image, source);
  }

 private:
  std::function<graph::CanvasSink*()> route_;
};

// Hands on to `target` (when there is one) each drawing `keep` keeps, told
// the drawing whole: what it is, where, and the pen, brush and font it is
// drawn with.
class DrawingFilter final : public graph::CanvasSink {
 public:
  DrawingFilter(graph::CanvasSink* target, std::function<bool(const QByteArray&)> keep)
      : target_(target), keep_(std::move(keep)) {}

  void line(graph::Point from, graph::Point to, const graph::DeviceState& state) override {
    if (pass("line", {from.x, from.y, to.x, to.y}, state)) target_->line(from, to, state);
  }
  void polyline(std::span<const graph::Point> points, const graph::DeviceState& state) override {
    if (pass("polyline", flat(points), state)) target_->polyline(points, state);
  }
  void polygon(std::span<const graph::Point> points, const graph::DeviceState& state) override {
    if (pass("polygon", flat(points), state)) target_->polygon(points, state);
  }
  void ellipse(const graph::Rect& box, const graph::DeviceState& state) override {
    if (pass("ellipse", {box.left, box.top, box.right, box.bottom}, state))
      target_->ellipse(box, state);
  }
  void rectangle(const graph::Rect& box, const graph::DeviceState& state) override {
    if (pass("rectangle", {box.left, box.top, box.right, box.bottom}, state))
      target_->rectangle(box, state);
  }
  void fillRect(const graph::Rect& r, const graph::DeviceState& state) override {
    if (pass("fill", {r.left, r.top, r.right, r.bottom}, state)) target_->fillRect(r, state);
  }
  void text(int x, int y, const QString& text, QSize extent,
            const graph::DeviceState& state) override {
    if (pass("text " + text.toUtf8(), {x, y, extent.width(), extent.height()}, state))
      target_->text(x, y, text, extent, state);
  }
  void pixel(int x, int y, graph::ColorRef colour) override {
    if (pass("pixel", {x, y, static_cast<int>(colour)}, nullptr)) target_->pixel(x, y, colour);
  }
  void image(const graph::Rect& dest, const QImage& image, const graph::Rect& source) override {
    if (pass("image",
             {dest.left, dest.top, dest.right, dest.bottom, source.left, source.top,
              static_cast<int>(image.cacheKey())},
             nullptr))
      target_->image(dest, image, source);
  }

 private:
  static std::vector<int> flat(std::span<const graph::Point> points) {
    std::vector<int> numbers;
    for (const graph::Point p : points) numbers.insert(numbers.end(), {p.x, p.y});
    return numbers;
  }
  bool pass(const QByteArray& kind, const std::vector<int>& numbers,
            const graph::DeviceState* state) {
    QByteArray signature = kind;
    for (const int n : numbers) signature += ' ' + QByteArray::number(n);
    if (state != nullptr) {
      for (const long n :
           {static_cast<long>(state->penColor), static_cast<long>(state->penStyle),
            static_cast<long>(state->penWidth), static_cast<long>(state->rop2),
            static_cast<long>(state->brushColor), static_cast<long>(state->brushStyle),
            static_cast<long>(state->bkMode), static_cast<long>(state->bkColor),
            static_cast<long>(state->textColor), static_cast<long>(state->polyFillMode)})
        signature += ' ' + QByteArray::number(n);
      signature += ' ' + state->font.toString().toUtf8();
    }
    return keep_(signature) && target_ != nullptr;
  }
  bool pass(const char* kind, const std::vector<int>& numbers, const graph::DeviceState& state) {
    return pass(QByteArray(kind), numbers, &state);
  }
  bool pass(const char* kind, const std::vector<int>& numbers, std::nullptr_t) {
    return pass(QByteArray(kind), numbers, static_cast<const graph::DeviceState*>(nullptr));
  }

  graph::CanvasSink* target_;
  std::function<bool(const QByteArray&)> keep_;
};

// What one step adds, in the pieces a play shows one after another: each
// shown from the tick `at` of the step's progress (0: at once).
struct Part {
  int at = 0;
  QByteArray svg;
};
struct StepDrawing {
  std::vector<Part> parts;
  QByteArray highlight;  // the step's highlight, painted over steps 0..k
};

struct Drawings {
  std::vector<StepDrawing> steps;  // 0..N
  QByteArray outer;                // the SVG export's outer presentation attributes
};

// The tick of step `step`'s progress from which a play shows call `call`:
// the least at which the frame of the step before, and that part of this
// one, draws it.
int TickOf(const graph::Recording& recording, std::size_t call, int step, int steps) {
  int low = 1, high = kHandoutTicksPerStep;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (recording.shownInFrame(call, step - 1, steps,
                               static_cast<double>(middle) / kHandoutTicksPerStep))
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

// A recorded drawing, replayed once: each call goes to the piece of its
// step and its tick, a new piece where either changes.
Drawings RecordedDrawings(const lesson::Figure& whole, VectorGround ground) {
  const graph::Recording& recording = *whole.recording;
  const int steps = whole.steps;
  Drawings drawings;
  drawings.steps.resize(static_cast<std::size_t>(steps) + 1);
  const graph::VectorSink::ColourMap lines = [ground](graph::ColorRef c) {
    return VectorColour(c, ground, false);
  };
  const graph::VectorSink::ColourMap texts = [ground](graph::ColorRef c) {
    return VectorColour(c, ground, true);
  };
  std::unique_ptr<SvgPiece> piece;
  std::unique_ptr<graph::VectorSink> sink;
  int pieceStep = -1;
  int pieceAt = -1;
  auto close = [&] {
    if (!piece) return;
    sink->flush();
    sink.reset();
    QByteArray svg = piece->finish(drawings.outer.isEmpty() ? &drawings.outer : nullptr);
    piece.reset();
    if (!svg.isEmpty())
      drawings.steps[static_cast<std::size_t>(pieceStep)].parts.push_back({pieceAt, svg});
  };
  auto open = [&](int step, int at) {
    close();
    piece = std::make_unique<SvgPiece>();
    sink = std::make_unique<graph::VectorSink>(piece->painter(), kShownArea, lines, texts);
    pieceStep = step;
    pieceAt = at;
  };
  // The ground the drawing starts from belongs to the cleared area.
  open(0, 0);
  if (const auto start = recording.startGround())
    piece->painter().fillRect(kShownArea, lines(*start));
  else if (!recording.startImage().isNull())
    piece->painter().drawImage(QPoint(0, 0), ground == VectorGround::White
                                                 ? graph::ImageOnWhite(recording.startImage())
                                                 : recording.startImage());
  std::size_t call = 0;
  int callStep = 0;
  RoutingSink router([&]() -> graph::CanvasSink* {
    const int at = callStep == 0 ? 0 : TickOf(recording, call, callStep, steps);
    if (callStep != pieceStep || at != pieceAt) open(callStep, at);
    return sink.get();
  });
  const QSize size = recording.startSize().isEmpty() ? kShownArea.size() : recording.startSize();
  graph::RasterCanvas raster(size.width(), size.height());
  graph::Canvas canvas(raster);
  canvas.setSink(&router);
  recording.replayTelling(canvas, steps, [&](std::size_t i, int step) {
    call = i;
    callStep = step;
  });
  canvas.setSink(nullptr);
  close();
  return drawings;
}

// A drawing made by a control on its panel (the triangle): step 0 the panel
// and what the control shows before any step, each step what its frame
// draws that the frame of the step before does not (the control draws each
// frame anew, in its own order). The panel shows whole steps.
Drawings PanelDrawings(const lesson::LessonSession& session, const lesson::Figure& whole,
                       VectorGround ground, int steps) {
  Drawings drawings;
  drawings.steps.resize(static_cast<std::size_t>(steps) + 1);
  const lesson::Figure::PanelFigure& panel = *whole.panel;
  {
    SvgPiece piece;
    PaintFigureVectors(piece.painter(), session.figureAtStep(0), ground);
    drawings.steps[0].parts.push_back({0, piece.finish(&drawings.outer)});
  }
  if (!panel.paintStepVectors) {
    // No steps of its own: the whole drawing is the last step's.
    SvgPiece piece;
    PaintFigureVectors(piece.painter(), whole, ground);
    drawings.steps.back().parts.push_back({0, piece.finish()});
    return drawings;
  }
  const graph::VectorSink::ColourMap lines = [ground](graph::ColorRef c) {
    return VectorColour(c, ground, false, true);
  };
  const graph::VectorSink::ColourMap texts = [ground](graph::ColorRef c) {
    return VectorColour(c, ground, true, true);
  };
  // The drawings of a frame, each as often as it is drawn.
  auto drawingsOf = [&panel](int step) {
    QHash<QByteArray, int> seen;
    DrawingFilter counter(nullptr, [&seen](const QByteArray& drawing) {
      ++seen[drawing];
      return false;
    });
    panel.paintStepVectors(counter, step);
    return seen;
  };
  QHash<QByteArray, int> before = drawingsOf(0);
  for (int step = 1; step <= steps; ++step) {
    QHash<QByteArray, int> drawn = drawingsOf(step);
    SvgPiece piece;
    piece.painter().translate(panel.control.topLeft());
    graph::VectorSink sink(piece.painter(), QRect(QPoint(0, 0), panel.control.size()), lines,
                           texts);
    QHash<QByteArray, int> old = before;
    DrawingFilter newOnly(&sink, [&old](const QByteArray& drawing) {
      const auto at = old.find(drawing);
      if (at == old.end() || at.value() == 0) return true;
      --at.value();
      return false;
    });
    panel.paintStepVectors(newOnly, step);
    sink.flush();
    before = std::move(drawn);
    const QByteArray svg = piece.finish();
    if (!svg.isEmpty()) drawings.steps[static_cast<std::size_t>(step)].parts.push_back({0, svg});
  }
  return drawings;
}

// What a step adds, its parts one after another: each element of a part a
// play shows later marked with its tick, a part that goes on in the group
// (the same pen, brush and font) the part before ends in joined to it.
QByteArray StepBody(const std::vector<Part>& parts) {
  static const QLatin1String elements[] = {
      QLatin1String("<polyline"), QLatin1String("<polygon"), QLatin1String("<path"),
      QLatin1String("<rect"),     QLatin1String("<ellipse"), QLatin1String("<circle"),
      QLatin1String("<line"),     QLatin1String("<text"),    QLatin1String("<image")};
  QString body;
  for (const Part& part : parts) {
    QString svg = QString::fromUtf8(part.svg);
    if (part.at > 0) {
      QStringList lines = svg.split(QLatin1Char('\n'));
      const QString mark = QStringLiteral(" data-at=\"%1\"").arg(part.at);
      for (QString& line : lines)
        for (const QLatin1String& element : elements)
          if (line.startsWith(element) && line.size() > element.size() &&
              line[element.size()] == QLatin1Char(' ')) {
            line.insert(element.size(), mark);
            break;
          }
      svg = lines.join(QLatin1Char('\n'));
    }
    if (!body.isEmpty() && svg.startsWith(QLatin1String("<g ")) &&
        body.endsWith(QLatin1String("</g>"))) {
      const qsizetype open = svg.indexOf(QLatin1Char('>')) + 1;
      const qsizetype lastOpen = body.lastIndexOf(QLatin1String("\n<g "));
      const qsizetype from =
          lastOpen < 0 ? (body.startsWith(QLatin1String("<g ")) ? 0 : -1) : lastOpen + 1;
      if (from >= 0 && QStringView(body).mid(from, open) == QStringView(svg).left(open)) {
        body.chop(4);
        body += QStringView(svg).mid(open + 1);  // past the line's end too
        continue;
      }
    }
    if (!body.isEmpty()) body += QLatin1Char('\n');
    body += svg;
  }
  return body.toUtf8();
}

}  // namespace

bool IsHandoutFile(const QString& file) {
  const QString suffix = QFileInfo(file).suffix().toLower();
  return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

QString HandoutFileName(const lesson::LessonSession& session) {
  const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
  if (lesson == nullptr || !session.lessonShown()) return QStringLiteral("korvela");
  return QStringLiteral("korvela-") + lesson->fileSlug() + session.dataInFileName();
}

HandoutPage MakeHandout(const lesson::LessonSession& session, const HandoutOptions& options) {
  const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
  if (lesson == nullptr || !session.lessonShown() || lesson->steps.empty())
    return {{}, QCoreApplication::translate("handout", "No hay lección que exportar")};
  const int steps = static_cast<int>(lesson->steps.size());
  const lesson::Figure whole = session.figureAtStep(steps);
  if (!whole.panel && whole.recording == nullptr)
    return {{}, QCoreApplication::translate("handout", "No hay lección que exportar")};
  const VectorGround ground = options.white ? VectorGround::White : VectorGround::Black;
  Drawings drawings =
      whole.panel ? PanelDrawings(session, whole, ground, steps) : RecordedDrawings(whole, ground);
  for (int step = 1; step <= steps; ++step) {
    SvgPiece piece;
    lesson::PaintStepHighlight(piece.painter(), session.figureAtStep(step), options.white,
                               session.playback().stepCaption(step));
    drawings.steps[static_cast<std::size_t>(step)].highlight = piece.finish();
  }

  HandoutTexts texts;
  texts.language = i18n::CurrentLanguage();
  texts.title = session.figureTitle().trimmed();
  texts.lessonName = session.lessonName().trimmed();
  texts.data = sheet_page::DataText(session.data());
  texts.note = session.brokenRelation();
  texts.explanation = ExplanationParagraphs(session.printedPage().explanation);
  texts.figureName = FigureName(session);
  const lesson::Playback& playback = session.playback();
  for (int step = 0; step <= steps; ++step) {
    HandoutStep shown;
    shown.caption = QCoreApplication::translate("lesson::Playback", "Paso %1 de %2: %3")
                        .arg(step)
                        .arg(steps)
                        .arg(playback.stepCaption(step));
    shown.listed = QCoreApplication::translate("app::StepList", "Paso %1: %2")
                       .arg(step)
                       .arg(playback.stepCaption(step));
    shown.description = FigureDescriptionAtStep(session, step);
    shown.sheetNumber =
        QCoreApplication::translate("sheets", "Paso %1 de %2:").arg(step).arg(steps);
    shown.sheetCaption = playback.stepCaption(step);
    const StepDrawing& drawing = drawings.steps[static_cast<std::size_t>(step)];
    shown.drawing = StepBody(drawing.parts);
    shown.highlight = drawing.highlight;
    texts.steps.push_back(shown);
  }
  texts.presentation = drawings.outer;
  texts.speed = options.speed;
  QLocale locale = i18n::CurrentLocale();
  for (const double speed : lesson::Playback::kSpeeds)
    texts.speeds << QStringLiteral("%1×").arg(locale.toString(speed));
  return {HandoutHtml(texts), {}};
}

QString WriteHandout(const QString& file, const lesson::LessonSession& session,
                     const HandoutOptions& options) {
  if (!IsHandoutFile(file))
    return QCoreApplication::translate("handout",
                                       "Formato desconocido: %1 (la página web se guarda en .html)")
        .arg(file);
  const HandoutPage page = MakeHandout(session, options);
  if (!page.error.isEmpty()) return page.error;
  return WriteWholeFile(file, page.bytes);
}

}  // namespace app
