// korvela-bench: what one full redraw of each construction costs, against
// the floor (one pass over the drawing area's pixels) and, for the three
// heaviest, against the same drawing made with a plain QPainter. Prints a
// table of medians and checks the redraw budget; exit status 1 when a budget
// line fails.
//
//   korvela-bench [--benchmark_repetitions=N ...] [--table=FILE] [--no-search]
//   korvela-bench --profile=KIND,P1,P2,N | --profile-chooser=N | --profile-title=N
//                 | --profile-triangle=N   (for callgrind)
//   korvela-bench --dump-paints=DIR   (the three paints in several states, as
//                 PNG files, to compare two builds pixel for pixel)
//
// A redraw is what a track-bar move runs: the fill colour 7, the clear, the
// construction, on a 640 × 480 canvas bound to the drawing layer. A playback
// frame is a recorded redraw replayed up to nearly its end (its last step
// all but drawn) on a canvas of its own, then painted where the window's
// drawing area shows it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/animation_export.h"
#include "app/handout_export.h"
#include "app/class_worksheets.h"
#include "app/figure_export.h"
#include "app/form1.h"
#include "app/handle_grip.h"
#include "app/program.h"
#include "app/track_bar.h"
#include "bench/qpainter_replay.h"
#include "constructions/by_kind.h"
#include "constructions/handles.h"
#include "constructions/lessons.h"
#include "controls/sel_panel.h"
#include "app/triangle_shape.h"
#include "graph/canvas.h"
#include "graph/fonts.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"
#include <QFile>
#include <QCoreApplication>
#include "app/class_file_io.h"
#include "constructions/lesson_data.h"
#include "lesson/class_file.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "lesson/practice.h"
#include "lesson/practice_run.h"
#include "windows/pictures.h"

namespace {

// The budget.
constexpr double kRedrawBudgetUs = 1000.0;
constexpr double kHeaviestOverFloor = 8.0;
constexpr double kSmallPaintOverFloor = 3.0;   // the title card, the triangle
constexpr double kChooserOverFloor = 10.0;
constexpr double kMoveOverRedraw = 2.0;
// A drag of a handle of the figure: at most this many track-bar moves.
constexpr double kDragOverMove = 1.2;
// Undoing or redoing a move of a track bar: at most one track-bar move.
constexpr double kUndoOverMove = 1.0;

class BenchBoard : public constructions::Board {
 public:
  int trackBar1Position() const override { return p1; }
  int trackBar2Position() const override { return p2; }
  void setTitle(const QString& t) override { title = t; }
  void setMemoLines(const QStringList& lines) override { memo = lines; }
  void setStatus(const QString& s) override { status = s; }
  int p1 = 0;
  int p2 = 0;
  QString title;
  QStringList memo;
  QString status;
};

// The twelve constructions as the button column sets them up: the track
// bars' ranges and the positions right after the button.
struct Kind {
  int number;
  const char* name;
  int max1;
  int max2;
  int start1;
  int start2;
  bool readsTrackBar2;
};

const std::vector<Kind> kKinds{
    {1, "properties of tangency", 16, 100, 4, 100, true},
    {2, "involute", 150, 100, 4, 100, false},
    {3, "exercise 1", 150, 100, 100, 100, true},
    {4, "exercise 2", 150, 100, 4, 100, true},
    {5, "exercise 3", 150, 100, 4, 100, true},
    {6, "exterior tangents", 150, 100, 4, 100, true},
    {7, "parabola (focus, directrix)", 150, 100, 4, 100, false},
    {8, "ellipse (foci, diameter)", 180, 80, 4, 80, true},
    {9, "parabola (tangents)", 150, 100, 4, 100, false},
    {10, "ellipse (tangents)", 150, 100, 4, 100, true},
    {11, "hyperbola (tangents)", 150, 100, 100, 100, true},
    {12, "hyperbola (foci, diameter)", 150, 100, 100, 100, true},
};

// The drawing area and its binding, as the main window has them after its
// activation.
struct Area {
  graph::RasterCanvas raster{app::TForm1::kAreaWidth, app::TForm1::kAreaHeight};
  graph::Canvas canvas{raster};
  void bind() {
    graph::SetTraceSink({});
    graph::ResetGraphState();
    graph::GraphInit(&canvas);
    graph::SetFillPattern(1, 0);
  }
};

Area& area() {
  static Area a;
  return a;
}

void redraw(int kind, BenchBoard& board) {
  graph::SetFillColor(7);
  graph::ClearScreen();
  constructions::DrawConstruction(board, kind);
}

// The redraws callgrind counts (--toggle-collect='*profiledRedraws*'),
// after a first one that loads the fonts.
// The chooser as the right button opens it: twelve rows of the longest text.
controls::TSelPanel* makeChooser(QWidget* host) {
  host->resize(640, 480);
  auto* panel = new controls::TSelPanel(host);
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPointSize(11);
  font.setBold(true);
  panel->setFont(font);
  for (int i = 0; i < 12; ++i)
    panel->StringListValues() << QStringLiteral("   Hipérbola (focos y diámetro)");
  panel->setGeometry(200, 60, 280, 280);
  panel->setIcoBMP(QImage(QStringLiteral(":/chooser/icons.png")));
  panel->setBitmap(QImage(QStringLiteral(":/chooser/background.png")));
  panel->setXP(true);
  return panel;
}

// The triangle control as the triangle panel shows it.
std::shared_ptr<app::TTriangleShape> makeTriangle() {
  auto triangle = std::make_shared<app::TTriangleShape>();
  triangle->resize(529, 409);
  triangle->Brush().setStyle(graph::BrushStyle::Clear);
  return triangle;
}

// The title card as the start-up timer draws it.
void titleCard(app::TForm1& form) {
  graph::SetFillColor(1);
  graph::ClearScreen();
  form.session().drawIntro();
}

[[gnu::noinline]] void profiledTitleCards(app::TForm1& form, int n) {
  for (int r = 0; r < n; ++r) titleCard(form);
}

[[gnu::noinline]] void profiledPaints(QWidget* widget, QImage& image, int n) {
  for (int r = 0; r < n; ++r) widget->render(&image);
}

[[gnu::noinline]] void profiledRedraws(int kind, BenchBoard& board, int n) {
  for (int r = 0; r < n; ++r) redraw(kind, board);
}

// Track-bar moves on the real window, one step back and forth as a slow drag
// goes, each run through the event loop as the benchmark's move rows run it.
[[gnu::noinline]] void profiledMoves(app::TForm1& form, int from, int to, int n) {
  for (int r = 0; r < n; ++r) {
    form.TrackBar1->setValue(r % 2 == 0 ? to : from);
    QCoreApplication::processEvents();
  }
}

// The title card, the triangle control and the chooser in several states,
// each written to DIR as a PNG file.
int dumpPaints(const QString& dir) {
  QDir().mkpath(dir);
  int written = 0;
  auto save = [&](const QImage& image, const QString& name) {
    if (image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) ++written;
  };
  {
    app::TForm1 form;
    area().bind();
    titleCard(form);
    save(area().raster.image(), QStringLiteral("title"));
  }
  // Rendered over a coloured ground, as over the panel behind them.
  auto rendered = [](QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFF336699u);
    widget.render(&image);
    return image;
  };
  {
    const auto triangle = makeTriangle();
    save(rendered(*triangle), QStringLiteral("triangle"));
    for (int steps = 0; steps <= 4; ++steps) {
      triangle->setStepsShown(steps);
      save(rendered(*triangle), QStringLiteral("triangle-steps%1").arg(steps));
    }
    triangle->setStepsShown(-1);
    triangle->setVertex2({80, 10});
    save(rendered(*triangle), QStringLiteral("triangle-moved"));
    triangle->Pen().setWidth(3);
    triangle->setShadow(false);
    triangle->Brush().setColor(Qt::yellow);
    save(rendered(*triangle), QStringLiteral("triangle-styled"));
    triangle->resize(300, 200);
    save(rendered(*triangle), QStringLiteral("triangle-resized"));
  }
  for (const int variant : {0, 1, 2}) {
    QWidget host;
    controls::TSelPanel* panel = makeChooser(&host);
    if (variant == 1) {
      panel->setXP(false);
      panel->setActiva(true);
    } else if (variant == 2) {
      panel->setBitmap(QImage());
      panel->StringListValues()[3] = QStringLiteral("Otra cosa");
    }
    save(rendered(*panel), QStringLiteral("chooser%1").arg(variant));
    const int rowH = panel->naturalHeight() / 12;
    for (int row = 0; row < 12; row += 5) {
      QMouseEvent move(QEvent::MouseMove, QPointF(20, row * rowH + rowH / 2), QPointF(),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(panel, &move);
      save(rendered(*panel), QStringLiteral("chooser%1-row%2").arg(variant).arg(row));
    }
  }
  return written > 0 ? 0 : 1;
}

// Shortest of `tries` timed redraws in microseconds; negative when the
// construction fails at this position.
double probe(int kind, BenchBoard& board, int tries) {
  double best = 1e300;
  for (int i = 0; i < tries; ++i) {
    QElapsedTimer clock;
    clock.start();
    try {
      redraw(kind, board);
    } catch (const std::exception&) {
      return -1;
    }
    best = std::min(best, static_cast<double>(clock.nsecsElapsed()) / 1000.0);
  }
  return best;
}

struct Position {
  int p1;
  int p2;
  double probeUs;
};

// The costliest positions of a construction: a coarse grid over both track
// bars, then every position around the costliest grid point.
Position heaviestPosition(const Kind& kind) {
  BenchBoard board;
  Position best{kind.start1, kind.start2, -1};
  auto tryAt = [&](int p1, int p2) {
    board.p1 = p1;
    board.p2 = p2;
    const double t = probe(kind.number, board, 5);
    if (t > best.probeUs) best = {p1, p2, t};
  };
  const int step1 = std::max(1, kind.max1 / 15);
  // A construction that ignores TrackBar2 is tried at its start position only.
  const int step2 = kind.readsTrackBar2 ? std::max(1, kind.max2 / 10) : kind.max2 + 1;
  if (!kind.readsTrackBar2) best.p2 = kind.start2;
  auto p2s = [&](int from, int to) {
    std::vector<int> v;
    if (!kind.readsTrackBar2) return std::vector<int>{kind.start2};
    for (int p2 = std::max(0, from); p2 <= std::min(kind.max2, to); ++p2) v.push_back(p2);
    return v;
  };
  tryAt(kind.start1, kind.start2);
  for (int p1 = 0; p1 <= kind.max1; p1 += step1)
    for (int p2 = 0; p2 <= kind.max2; p2 += step2)
      tryAt(p1, kind.readsTrackBar2 ? p2 : kind.start2);
  tryAt(kind.max1, kind.readsTrackBar2 ? kind.max2 : kind.start2);
  const Position coarse = best;
  for (int p1 = std::max(0, coarse.p1 - step1 + 1);
       p1 <= std::min(kind.max1, coarse.p1 + step1 - 1); ++p1)
    for (const int p2 : p2s(coarse.p2 - step2 + 1, coarse.p2 + step2 - 1)) tryAt(p1, p2);
  return best;
}

// What a benchmark row is, for the table.
enum class Role { Floor, Layer, Redraw, Paint, Baseline, Frame, Export, Move, Drag, Undo };
struct Row {
  std::string name;
  Role role;
  std::string baselineOf;  // for Baseline rows: the Redraw row it compares with
  std::string note;
};
std::vector<Row>& rows() {
  static std::vector<Row> r;
  return r;
}
// The size of the last animated GIF the bench made.
qsizetype& gifBytes() {
  static qsizetype bytes = 0;
  return bytes;
}
// The size of the last web page the bench made.
qsizetype& handoutBytes() {
  static qsizetype bytes = 0;
  return bytes;
}

}  // namespace

namespace {

using bench::LayerCall;

std::vector<LayerCall> recordCalls(int kind, BenchBoard& board) {
  std::vector<LayerCall> calls;
  area().bind();
  graph::SetTraceSink([&](std::string_view line) {
    LayerCall call;
    if (bench::parseTraceLine(line, call)) calls.push_back(std::move(call));
  });
  redraw(kind, board);
  graph::SetTraceSink({});
  return calls;
}

// Collects the medians while the console reporter prints as usual.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
      else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
        medians.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime());
    }
  }
  std::map<std::string, double> medians;  // microseconds
};

std::string fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  graph::installFontSubstitutions();
  windows::initPictureResources();

  std::string tableFile;
  bool search = true;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--table=", 0) == 0) {
      tableFile = a.substr(8);
    } else if (a == "--no-search") {
      // A quick run: the start positions stand for the costliest.
      search = false;
    } else if (a.rfind("--profile-chooser=", 0) == 0) {
      // --profile-chooser=N: N paints of the chooser, for callgrind.
      QWidget host;
      controls::TSelPanel* panel = makeChooser(&host);
      QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
      panel->render(&image);
      profiledPaints(panel, image, std::atoi(a.c_str() + 18));
      return 0;
    } else if (a.rfind("--dump-paints=", 0) == 0) {
      return dumpPaints(QString::fromStdString(a.substr(14)));
    } else if (a.rfind("--profile-triangle=", 0) == 0) {
      // --profile-triangle=N: N paints of the triangle control, for callgrind
      // (--toggle-collect='*profiledPaints*').
      const auto triangle = makeTriangle();
      QImage image(triangle->size(), QImage::Format_ARGB32_Premultiplied);
      triangle->render(&image);
      profiledPaints(triangle.get(), image, std::atoi(a.c_str() + 19));
      return 0;
    } else if (a.rfind("--profile-title=", 0) == 0) {
      // --profile-title=N: N title cards, for callgrind
      // (--toggle-collect='*profiledTitleCards*').
      app::TForm1 form;
      area().bind();
      titleCard(form);
      profiledTitleCards(form, std::atoi(a.c_str() + 16));
      return 0;
    } else if (a.rfind("--profile-move=", 0) == 0) {
      // --profile-move=KIND,P1,P2,N: N track-bar moves on the window, for
      // callgrind (--toggle-collect='*profiledMoves*').
      int kind = 0, p1 = 0, p2 = 0, n = 1;
      if (std::sscanf(a.c_str() + 15, "%d,%d,%d,%d", &kind, &p1, &p2, &n) != 4) return 2;
      const constructions::Lesson* lesson = constructions::LessonByKind(kind);
      if (lesson == nullptr) return 2;
      const std::unique_ptr<app::Program> program = app::startProgram();
      app::TForm1& form = *program->form1;
      QElapsedTimer clock;
      clock.start();
      while (form.Timer1->isActive() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      form.findChild<QPushButton*>(lesson->button.objectName())->click();
      form.TrackBar2->setValue(p2);
      form.TrackBar1->setValue(p1);
      QCoreApplication::processEvents();
      const int other = p1 < form.TrackBar1->Max() ? p1 + 1 : p1 - 1;
      profiledMoves(form, p1, other, 2);
      profiledMoves(form, p1, other, n);
      return 0;
    } else if (a.rfind("--profile=", 0) == 0) {
      // --profile=KIND,P1,P2,N: N redraws and nothing else, for callgrind.
      int kind = 0, n = 1;
      BenchBoard board;
      if (std::sscanf(a.c_str() + 10, "%d,%d,%d,%d", &kind, &board.p1, &board.p2, &n) != 4)
        return 2;
      area().bind();
      redraw(kind, board);
      profiledRedraws(kind, board, n);
      return 0;
    } else {
      args.push_back(argv[i]);
    }
  }
  int benchArgc = static_cast<int>(args.size());
  benchmark::Initialize(&benchArgc, args.data());

  // The floor: one pass over the area's pixels.
  benchmark::RegisterBenchmark("floor: one pass over 640x480", [](benchmark::State& state) {
    QImage& image = area().raster.image();
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const auto n = static_cast<std::size_t>(image.sizeInBytes()) / 4;
    std::uint32_t colour = 0xFF000000u;
    for (auto _ : state) {
      std::fill_n(bits, n, colour);
      benchmark::DoNotOptimize(bits);
      benchmark::ClobberMemory();
      colour ^= 1u;
    }
  })->Unit(benchmark::kMicrosecond);
  rows().push_back({"floor: one pass over 640x480", Role::Floor, "", ""});

  benchmark::RegisterBenchmark("layer: ClearScreen", [](benchmark::State& state) {
    area().bind();
    for (auto _ : state) {
      graph::SetFillColor(7);
      graph::ClearScreen();
    }
  })->Unit(benchmark::kMicrosecond);
  rows().push_back({"layer: ClearScreen", Role::Layer, "", ""});

  // Each construction at its start and at its costliest position.
  std::fprintf(stderr, "Looking for each construction's costliest position...\n");
  area().bind();
  struct Heavy {
    const Kind* kind;
    Position at;
    std::string row;
  };
  std::vector<Heavy> heavy;
  for (const Kind& kind : kKinds) {
    const Position at = search ? heaviestPosition(kind) : Position{kind.start1, kind.start2, 0};
    for (const bool start : {true, false}) {
      const int p1 = start ? kind.start1 : at.p1;
      const int p2 = start ? kind.start2 : at.p2;
      const std::string name = std::to_string(kind.number) + " " + kind.name +
                               (start ? " (start " : " (heaviest ") + std::to_string(p1) + "," +
                               std::to_string(p2) + ")";
      benchmark::RegisterBenchmark(name.c_str(), [&kind, p1, p2](benchmark::State& state) {
        area().bind();
        BenchBoard board;
        board.p1 = p1;
        board.p2 = p2;
        for (auto _ : state) redraw(kind.number, board);
      })->Unit(benchmark::kMicrosecond);
      rows().push_back({name, Role::Redraw, "", ""});
      if (!start) heavy.push_back({&kind, at, name});
    }
  }

  // The plain Qt baseline for the three costliest.
  std::sort(heavy.begin(), heavy.end(),
            [](const Heavy& a, const Heavy& b) { return a.at.probeUs > b.at.probeUs; });
  for (std::size_t i = 0; i < 3 && i < heavy.size(); ++i) {
    BenchBoard board;
    board.p1 = heavy[i].at.p1;
    board.p2 = heavy[i].at.p2;
    auto replay =
        std::make_shared<bench::QPainterReplay>(recordCalls(heavy[i].kind->number, board));
    const std::string name = "QPainter: " + heavy[i].row;
    benchmark::RegisterBenchmark(name.c_str(), [replay](benchmark::State& state) {
      QImage image(640, 480, QImage::Format_RGB32);
      for (auto _ : state) replay->draw(image);
    })->Unit(benchmark::kMicrosecond);
    rows().push_back(
        {name, Role::Baseline, heavy[i].row, std::to_string(replay->size()) + " calls"});
  }

  // Playback frames of the three costliest: the redraw recorded as step by
  // step records it, replayed to 99 % of its last step, then shown.
  for (std::size_t i = 0; i < 3 && i < heavy.size(); ++i) {
    struct Frame {
      graph::Recording recording;
      graph::RasterCanvas raster{app::TForm1::kAreaWidth, app::TForm1::kAreaHeight};
      graph::Canvas canvas{raster};
      int steps = 0;
    };
    auto frame = std::make_shared<Frame>();
    BenchBoard board;
    board.p1 = heavy[i].at.p1;
    board.p2 = heavy[i].at.p2;
    area().bind();
    graph::SetFillColor(7);
    graph::ClearScreen();
    frame->recording.begin(area().canvas, area().raster.image());
    graph::SetRecording(&frame->recording);
    constructions::DrawConstruction(board, heavy[i].kind->number);
    graph::SetRecording(nullptr);
    frame->steps = static_cast<int>(frame->recording.marks().size());
    const std::string recordedName = "recorded: " + heavy[i].row;
    const int kindNumber = heavy[i].kind->number;
    benchmark::RegisterBenchmark(recordedName.c_str(), [kindNumber, board](benchmark::State& state) {
      area().bind();
      graph::Recording recording;
      BenchBoard b = board;
      for (auto _ : state) {
        recording.begin(area().canvas, QImage());
        graph::SetRecording(&recording);
        redraw(kindNumber, b);
        graph::SetRecording(nullptr);
      }
    })->Unit(benchmark::kMicrosecond);
    rows().push_back({recordedName, Role::Frame, "", "the redraw, recorded"});
    const std::string name = "frame: " + heavy[i].row;
    benchmark::RegisterBenchmark(name.c_str(), [frame](benchmark::State& state) {
      QImage shown(553, 449, QImage::Format_RGB32);
      for (auto _ : state) {
        frame->recording.replaySteps(frame->canvas, frame->steps - 1, frame->steps, 0.99);
        QPainter painter(&shown);
        painter.drawImage(QPoint(0, 0), frame->raster.image(), QRect(0, 0, 553, 449));
      }
    })->Unit(benchmark::kMicrosecond);
    rows().push_back({name, Role::Frame, "",
                      std::to_string(frame->recording.calls().size()) + " calls"});
  }

  // The figure's export of the heaviest redraw, as SVG and as PDF (in
  // memory: the file's writing is the disk's business).
  if (!heavy.empty()) {
    struct Exported {
      graph::Recording recording;
      app::Figure figure;
    };
    auto exported = std::make_shared<Exported>();
    BenchBoard board;
    board.p1 = heavy[0].at.p1;
    board.p2 = heavy[0].at.p2;
    area().bind();
    graph::SetFillColor(7);
    graph::ClearScreen();
    exported->recording.begin(area().canvas, area().raster.image());
    graph::SetRecording(&exported->recording);
    constructions::DrawConstruction(board, heavy[0].kind->number);
    graph::SetRecording(nullptr);
    exported->figure.pixels = area().raster.image().copy();
    exported->figure.recording = &exported->recording;
    exported->figure.steps = static_cast<int>(exported->recording.marks().size());
    exported->figure.step = exported->figure.steps;
    for (const bool pdf : {false, true}) {
      const std::string name = std::string(pdf ? "export PDF: " : "export SVG: ") + heavy[0].row;
      benchmark::RegisterBenchmark(name.c_str(), [exported, pdf](benchmark::State& state) {
        for (auto _ : state) {
          const QByteArray bytes = pdf ? app::FigurePdf(exported->figure, {})
                                       : app::FigureSvg(exported->figure, {});
          benchmark::DoNotOptimize(bytes.size());
        }
      })->Unit(benchmark::kMicrosecond);
      rows().push_back({name, Role::Export, "", pdf ? "budget 100 ms" : "budget 50 ms"});
    }
    // The same lesson at the same setting played as an animated GIF at 1 x,
    // as `korvela --animation` makes it: a session of its own, chosen and
    // set each time, then every frame encoded.
    const std::string name = "export GIF: " + heavy[0].row;
    const Heavy h = heavy[0];
    benchmark::RegisterBenchmark(name.c_str(), [h](benchmark::State& state) {
      qsizetype size = 0;
      for (auto _ : state) {
        lesson::LessonSession session;
        session.bind();
        session.showIntro();
        session.playback().setOn(true);
        session.choose(*constructions::LessonByKind(h.kind->number));
        session.setPositions(h.at.p1, h.at.p2);
        size = app::EncodeAnimation(session, app::AnimationFormat::Gif, {}).bytes.size();
        benchmark::DoNotOptimize(size);
      }
      gifBytes() = size;
      area().bind();
    })->Unit(benchmark::kMicrosecond)->Iterations(1);
    rows().push_back({name, Role::Export, "", "budget 5 s, 3 MB"});

    // The heaviest lesson's web page (the hyperbola by tangents at the
    // data it starts from: two runs of its drawing, a family of tangents
    // and its pixels, each step's highlight), as `korvela --handout` makes
    // it: a session of its own, chosen each time, then the page.
    const std::string page = "export HTML: hiperbola-por-tangentes, its start";
    benchmark::RegisterBenchmark(page.c_str(), [](benchmark::State& state) {
      qsizetype size = 0;
      for (auto _ : state) {
        lesson::LessonSession session;
        session.bind();
        session.showIntro();
        session.playback().setOn(true);
        session.choose(*constructions::LessonBySlug(QStringLiteral("hiperbola-por-tangentes")));
        session.playback().last();
        size = app::MakeHandout(session, {}).bytes.size();
        benchmark::DoNotOptimize(size);
      }
      handoutBytes() = size;
      area().bind();
    })->Unit(benchmark::kMicrosecond)->Iterations(1);
    rows().push_back({page, Role::Export, "", "budget 1 s, 1.5 MB"});
  }
  {
    // A class of 20 exercises (every lesson in turn, at its teaching
    // start) saved through the safe writer, as Guardar saves it.
    const std::string name = "class: save 20 exercises";
    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
      lesson::ClassFile file;
      const auto lessons = constructions::Lessons();
      for (int k = 0; k < 20; ++k) {
        const constructions::Lesson& lesson = lessons[static_cast<std::size_t>(k) % lessons.size()];
        lesson::Exercise exercise;
        exercise.kind = lesson.kind;
        if (const auto* spec = constructions::DataSpec(lesson.kind)) {
          for (const constructions::Datum& datum : constructions::LessonData(
                   lesson.kind, lesson.teachingStart.first, lesson.teachingStart.second))
            exercise.values.push_back(static_cast<int>(std::lround(datum.value)));
          (void)spec;
          exercise.setting = {lesson.teachingStart.first, lesson.teachingStart.second};
        }
        exercise.step = k % 3;
        exercise.note = QStringLiteral("Nota del ejercicio %1").arg(k + 1);
        file.exercises.push_back(exercise);
      }
      const QString path = QDir::temp().filePath(QStringLiteral("korvela-bench-%1.korvela")
                                                     .arg(QCoreApplication::applicationPid()));
      for (auto _ : state) benchmark::DoNotOptimize(app::SaveClassFile(path, file).size());
      QFile::remove(path);
    })->Unit(benchmark::kMicrosecond);
    rows().push_back({name, Role::Export, "", "budget 20 ms"});
  }
  {
    // A class's thirty worksheets and their key, as `korvela --worksheets
    // … --students 30 --key …` makes them: the data drawn from a seed,
    // each set checked, both PDFs painted.
    const std::string name = "export worksheets: 30 and key, ellipse (foci)";
    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
      for (auto _ : state) {
        const app::ClassWorksheets made =
            app::MakeClassWorksheets(*constructions::LessonByKind(8), 30, 2026, true);
        benchmark::DoNotOptimize(made.key.size());
      }
      area().bind();
    })->Unit(benchmark::kMicrosecond)->Iterations(1);
    rows().push_back({name, Role::Export, "", "budget 3 s"});
  }
  {
    // Practice: a pointer move snapping among 100 lines and circles (every
    // pair's meeting points looked at), and a step checked against its
    // recording.
    auto objects = std::make_shared<std::vector<lesson::PracticeObject>>();
    for (int k = 0; k < 50; ++k) {
      objects->push_back({lesson::PracticeObject::Kind::Line, QPointF(0, 9.0 * k),
                          QPointF(553, 449 - 7.0 * k), 0});
      objects->push_back(
          {lesson::PracticeObject::Kind::Circle, QPointF(11.0 * k, 200), QPointF(), 40.0 + k});
    }
    const std::string snapName = "practice: snap among 100 objects";
    benchmark::RegisterBenchmark(snapName.c_str(), [objects](benchmark::State& state) {
      double x = 100;
      for (auto _ : state) {
        const auto snaps = lesson::SnapCandidates(QPointF(x, 217), *objects, {});
        benchmark::DoNotOptimize(snaps.size());
        x = x < 450 ? x + 1 : 100;
      }
    })->Unit(benchmark::kMicrosecond);
    rows().push_back({snapName, Role::Export, "", "budget 1 ms"});
    const std::string checkName = "practice: check a step, ellipse by tangents";
    benchmark::RegisterBenchmark(checkName.c_str(), [](benchmark::State& state) {
      lesson::LessonSession session;
      session.bind();
      session.showIntro();
      lesson::PracticeRun run;
      run.start(session, *constructions::LessonByKind(10), 2026);
      const lesson::PracticeTask task = run.task(session);
      for (auto _ : state) {
        const lesson::PracticeTask again = lesson::TaskOfStep(
            session.playback().recording(), task.step, task.of, task.caption);
        benchmark::DoNotOptimize(lesson::CheckTask(again, task.expect).right);
      }
      area().bind();
    })->Unit(benchmark::kMicrosecond);
    rows().push_back({checkName, Role::Export, "", "budget 5 ms"});
  }

  // The heavy lesson on the window at its costliest setting, by its button
  // and its track bars (other rows bind the layer to canvases of their own).
  const auto showOnWindow = [](app::TForm1& form, const Heavy& h) {
    graph::GraphCanvas() = &form.session().canvas();
    const constructions::Lesson* lesson = constructions::LessonByKind(h.kind->number);
    if (form.session().kind() != h.kind->number) {
      form.findChild<QPushButton*>(lesson->button.objectName())->click();
      QCoreApplication::processEvents();
    }
    form.TrackBar2->setValue(h.at.p2);
    form.TrackBar1->setValue(h.at.p1);
    QCoreApplication::processEvents();
  };
  // A track-bar move on the real window, for the three costliest: the
  // slider's value set as a drag sets it, then the handler, the texts and the
  // repaint into the window's backing store, as the event loop runs them.
  // Measured as the process's CPU time: Qt may hand a paint to its threads.
  std::shared_ptr<app::Program> program;
  if (!heavy.empty()) {
    program = app::startProgram();
    app::TForm1& shown = *program->form1;
    auto runLoopWhile = [](auto condition) {
      QElapsedTimer clock;
      clock.start();
      while (condition() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    runLoopWhile([&] { return shown.Timer1->isActive(); });
    for (std::size_t i = 0; i < 3 && i < heavy.size(); ++i) {
      const Heavy h = heavy[i];
      const std::string name = "move: " + h.row;
      benchmark::RegisterBenchmark(name.c_str(), [program, h, runLoopWhile, showOnWindow](
                                                     benchmark::State& state) {
        app::TForm1& form = *program->form1;
        showOnWindow(form, h);
        // Back and forth by one step, as a slow drag goes.
        const int other = h.at.p1 < h.kind->max1 ? h.at.p1 + 1 : h.at.p1 - 1;
        bool there = false;
        for (auto _ : state) {
          there = !there;
          form.TrackBar1->setValue(there ? other : h.at.p1);
          QCoreApplication::processEvents();
        }
      })->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
      rows().push_back({name, Role::Move, h.row, "budget 2 x the redraw"});
    }
    // A handle of the heaviest dragged back and forth between two settings
    // of the horizontal bar: the look-up of the nearest setting and the
    // redraw, against the track bar's move on the same lesson.
    const Heavy h = heavy.front();
    const std::string dragName = "drag: " + h.row;
    benchmark::RegisterBenchmark(dragName.c_str(), [program, h, showOnWindow](
                                                       benchmark::State& state) {
      app::TForm1& form = *program->form1;
      showOnWindow(form, h);
      // The first handle the horizontal bar alone moves (a handle of both
      // bars moves both, as two track-bar moves do), and where it stands
      // two steps away.
      const int other = h.at.p1 + 2 <= h.kind->max1 ? h.at.p1 + 2 : h.at.p1 - 2;
      const auto here = form.session().handles();
      const auto there = constructions::LessonHandles(h.kind->number, other, h.at.p2);
      std::size_t i = 0;
      while (i < here.size() && (!here[i].movesFirst || here[i].movesSecond ||
                                 i >= there.size() || here[i].name != there[i].name))
        ++i;
      if (i == here.size() || !form.grip().press(here[i].at, 1.0)) {
        state.SkipWithError("no handle to drag");
        return;
      }
      bool away = false;
      for (auto _ : state) {
        away = !away;
        form.grip().move(away ? there[i].at : here[i].at, 1.0);
        QCoreApplication::processEvents();
      }
      form.grip().release();
    })->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
    rows().push_back({dragName, Role::Drag, "move: " + h.row, "budget 1.2 x the move"});

    // The same move undone and redone in turn: the state before drawn again
    // from its start, against the move itself.
    const std::string undoName = "undo: " + h.row;
    benchmark::RegisterBenchmark(undoName.c_str(), [program, h, showOnWindow](
                                                       benchmark::State& state) {
      app::TForm1& form = *program->form1;
      showOnWindow(form, h);
      const int other = h.at.p1 < h.kind->max1 ? h.at.p1 + 1 : h.at.p1 - 1;
      form.document().closeGesture();
      form.TrackBar1->setValue(other);
      form.document().closeGesture();
      QCoreApplication::processEvents();
      bool undone = false;
      for (auto _ : state) {
        undone = !undone;
        if (undone)
          form.undo();
        else
          form.redo();
        QCoreApplication::processEvents();
      }
    })->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
    rows().push_back({undoName, Role::Undo, "move: " + h.row, "budget 1 x the move"});
  }

  // The title card as the start-up timer draws it.
  auto form = std::make_shared<app::TForm1>();
  benchmark::RegisterBenchmark("title card", [form](benchmark::State& state) {
    area().bind();
    for (auto _ : state) titleCard(*form);
  })->Unit(benchmark::kMicrosecond);
  rows().push_back({"title card", Role::Redraw, "", ""});

  // The triangle control, at its size on the triangle panel.
  auto triangle = makeTriangle();
  benchmark::RegisterBenchmark("paint: triangle control 529x409", [triangle](
                                                                      benchmark::State& state) {
    QImage image(triangle->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) triangle->render(&image);
  })->Unit(benchmark::kMicrosecond);
  rows().push_back({"paint: triangle control 529x409", Role::Paint, "", ""});
  // The same while the apex is dragged: every paint draws a new figure.
  auto dragged = makeTriangle();
  benchmark::RegisterBenchmark(
      "paint: triangle control 529x409, apex moving", [dragged](benchmark::State& state) {
        QImage image(dragged->size(), QImage::Format_ARGB32_Premultiplied);
        int step = 0;
        for (auto _ : state) {
          dragged->setVertex2({40 + step % 20, 40 + step % 13});
          ++step;
          dragged->render(&image);
        }
      })->Unit(benchmark::kMicrosecond);
  rows().push_back({"paint: triangle control 529x409, apex moving", Role::Paint, "", ""});

  // The chooser as the right button opens it.
  auto host = std::make_shared<QWidget>();
  controls::TSelPanel* panel = makeChooser(host.get());
  benchmark::RegisterBenchmark("paint: chooser (12 rows)", [panel](benchmark::State& state) {
    QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) panel->render(&image);
  })->Unit(benchmark::kMicrosecond);
  rows().push_back({"paint: chooser (12 rows)", Role::Paint, "", ""});
  // The same while the mouse goes down the rows: every paint moves the
  // highlight.
  auto movingHost = std::make_shared<QWidget>();
  controls::TSelPanel* moving = makeChooser(movingHost.get());
  benchmark::RegisterBenchmark("paint: chooser (12 rows), highlight moving", [moving](
                                                                               benchmark::State& state) {
    QImage image(moving->size(), QImage::Format_ARGB32_Premultiplied);
    moving->render(&image);
    const int rowH = moving->height() / 12;
    int row = 0;
    for (auto _ : state) {
      row = (row + 1) % 12;
      QMouseEvent move(QEvent::MouseMove, QPointF(20, row * rowH + rowH / 2), QPointF(),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(moving, &move);
      moving->render(&image);
    }
  })->Unit(benchmark::kMicrosecond);
  rows().push_back({"paint: chooser (12 rows), highlight moving", Role::Paint, "", ""});

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The rows hold windows: gone while the application still stands.
  benchmark::ClearRegisteredBenchmarks();
  program.reset();

  // The table.
  auto median = [&](const std::string& name) {
    const auto it = reporter.medians.find(name);
    return it == reporter.medians.end() ? -1.0 : it->second;
  };
  const double floorUs = median(rows().front().name);
  std::map<std::string, double> baselineOf;
  for (const Row& r : rows())
    if (r.role == Role::Baseline) baselineOf[r.baselineOf] = median(r.name);

  std::string table = "| redraw | median µs | × floor | × QPainter |\n|---|---:|---:|---:|\n";
  for (const Row& r : rows()) {
    const double t = median(r.name);
    if (t < 0) continue;
    std::string vsQt = "";
    if (const auto it = baselineOf.find(r.name); it != baselineOf.end() && it->second > 0)
      vsQt = fixed(t / it->second, 2);
    table += "| " + r.name + (r.note.empty() ? "" : " [" + r.note + "]") + " | " + fixed(t, 1) +
             " | " + (floorUs > 0 ? fixed(t / floorUs, 1) : "") + " | " + vsQt + " |\n";
  }

  // The budget.
  std::string verdict;
  bool ok = true;
  auto line = [&](bool pass, const std::string& text) {
    verdict += std::string(pass ? "PASS " : "MISS ") + text + "\n";
    ok = ok && pass;
  };
  double heaviest = 0;
  std::string heaviestName;
  std::string slowest;
  double slowestUs = 0;
  int measured = 0;
  for (const Row& r : rows()) {
    const double t = median(r.name);
    if (t < 0 || (r.role != Role::Redraw && r.role != Role::Paint)) continue;
    ++measured;
    if (t > slowestUs) slowestUs = t, slowest = r.name;
    if (r.role == Role::Redraw && r.name != "title card" && t > heaviest)
      heaviest = t, heaviestName = r.name;
  }
  if (measured > 0) {
    line(slowestUs <= kRedrawBudgetUs,
         "every redraw <= 1000 µs median: slowest " + slowest + " " + fixed(slowestUs, 1) + " µs");
  }
  if (heaviest > 0 && floorUs > 0) {
    line(heaviest / floorUs <= kHeaviestOverFloor,
         "every redraw <= 8 x floor: heaviest " + heaviestName + " " +
             fixed(heaviest / floorUs, 1) + " x (" + fixed(heaviest, 1) + " / " +
             fixed(floorUs, 1) + " µs)");
  }
  auto overFloor = [&](const std::string& name, double limit) {
    const double t = median(name);
    if (t < 0 || floorUs <= 0) return;
    line(t / floorUs <= limit, name + " <= " + fixed(limit, 0) + " x floor: " +
                                   fixed(t / floorUs, 1) + " x (" + fixed(t, 1) + " µs)");
  };
  overFloor("title card", kSmallPaintOverFloor);
  overFloor("paint: triangle control 529x409", kSmallPaintOverFloor);
  overFloor("paint: chooser (12 rows)", kChooserOverFloor);
  for (const Row& r : rows()) {
    if (r.role != Role::Move) continue;
    const double t = median(r.name);
    const double bare = median(r.baselineOf);
    if (t < 0 || bare <= 0) continue;
    line(t <= kMoveOverRedraw * bare, r.name + " <= 2 x its redraw: " + fixed(t, 1) + " vs " +
                                          fixed(bare, 1) + " µs (" + fixed(t / bare, 2) +
                                          " x)");
  }
  for (const Row& r : rows()) {
    if (r.role != Role::Drag) continue;
    const double t = median(r.name);
    const double move = median(r.baselineOf);
    if (t < 0 || move <= 0) continue;
    line(t <= kDragOverMove * move, r.name + " <= 1.2 x its track-bar move: " + fixed(t, 1) +
                                        " vs " + fixed(move, 1) + " µs (" + fixed(t / move, 2) +
                                        " x)");
  }
  for (const Row& r : rows()) {
    if (r.role != Role::Undo) continue;
    const double t = median(r.name);
    const double move = median(r.baselineOf);
    if (t < 0 || move <= 0) continue;
    line(t <= kUndoOverMove * move, r.name + " <= 1 x its track-bar move: " + fixed(t, 1) +
                                        " vs " + fixed(move, 1) + " µs (" + fixed(t / move, 2) +
                                        " x)");
  }
  for (const Row& r : rows()) {
    if (r.role != Role::Export) continue;
    const double t = median(r.name);
    if (t < 0) continue;
    if (r.name.rfind("class: save", 0) == 0) {
      line(t <= 20000.0, r.name + " <= 20 ms: " + fixed(t / 1000, 2) + " ms");
      continue;
    }
    if (r.name.rfind("export GIF", 0) == 0) {
      const double megabytes = static_cast<double>(gifBytes()) / (1024.0 * 1024.0);
      line(t <= 5e6 && megabytes <= 3.0, r.name + " <= 5 s and 3 MB: " + fixed(t / 1e6, 2) +
                                             " s, " + fixed(megabytes, 2) + " MB");
      continue;
    }
    if (r.name.rfind("export HTML", 0) == 0) {
      const double megabytes = static_cast<double>(handoutBytes()) / 1e6;
      line(t <= 1e6 && megabytes <= 1.5, r.name + " <= 1 s and 1.5 MB: " + fixed(t / 1e6, 2) +
                                             " s, " + fixed(megabytes, 2) + " MB");
      continue;
    }
    if (r.name.rfind("practice: ", 0) == 0) {
      const bool snap = r.name.rfind("practice: snap", 0) == 0;
      line(t <= (snap ? 1000.0 : 5000.0),
           r.name + " <= " + (snap ? "1" : "5") + " ms: " + fixed(t / 1000, 3) + " ms");
      continue;
    }
    if (r.name.rfind("export worksheets", 0) == 0) {
      line(t <= 3e6, r.name + " <= 3 s: " + fixed(t / 1e6, 2) + " s");
      continue;
    }
    const bool pdf = r.name.rfind("export PDF", 0) == 0;
    const double budgetUs = pdf ? 100000.0 : 50000.0;
    line(t <= budgetUs, r.name + " <= " + (pdf ? "100" : "50") + " ms: " + fixed(t / 1000, 1) +
                            " ms");
  }
  double slowestFrame = 0;
  std::string slowestFrameName;
  for (const Row& r : rows())
    if (r.role == Role::Frame && median(r.name) > slowestFrame)
      slowestFrame = median(r.name), slowestFrameName = r.name;
  if (slowestFrame > 0)
    line(slowestFrame <= kRedrawBudgetUs, "every playback frame <= 1000 µs median: slowest " +
                                              slowestFrameName + " " + fixed(slowestFrame, 1) +
                                              " µs");
  for (const auto& [name, qt] : baselineOf) {
    const double t = median(name);
    if (t < 0 || qt < 0) continue;
    line(t <= qt, "not slower than QPainter: " + name + " " + fixed(t, 1) + " vs " + fixed(qt, 1) +
                      " µs (" + fixed(t / qt, 2) + " x)");
  }

  std::printf("\n%s\n%s", table.c_str(), verdict.c_str());
  if (!tableFile.empty()) std::ofstream(tableFile) << table << "\n" << verdict;
  return ok ? 0 : 1;
}
