#pragma once
// The lesson as the program holds it, apart from any window: which lesson is
// shown, its two parameters with their ranges, its title, explanation and
// status line, the drawing area it draws on and the recording of its last
// redraw, played back step by step.
//
// Every change redraws at once, in the order the lessons were written for:
// choosing a lesson sets the ranges and positions its table gives, and a
// position that moves redraws the lesson then and there, inside the choice,
// before the choice draws it once more. The window binds its controls to a
// session; the command line's export runs one with no window at all.
//
// Errors of a construction pass straight out of the call that drew it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "constructions/board.h"
#include "constructions/handles.h"
#include "constructions/triangle.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/raster_canvas.h"
#include "lesson/figure.h"

namespace constructions {
struct Lesson;
struct TrackBarSettings;
}  // namespace constructions

namespace lesson {

class Playback;

class LessonSession : public QObject, public constructions::Board {
  Q_OBJECT
 public:
  // The drawing layer's area.
  static constexpr int kAreaWidth = 640;
  static constexpr int kAreaHeight = 480;

  // The two parameters: 1 is the horizontal track bar under the area, 2 the
  // vertical one beside it.
  enum Parameter { kFirst = 1, kSecond = 2 };
  struct Range {
    int maximum = 0;
    int position = 0;
    friend bool operator==(const Range&, const Range&) = default;
  };

  // Both positions at once.
  struct Positions {
    int first = 0;
    int second = 0;
    friend bool operator==(const Positions&, const Positions&) = default;
  };
  // A datum's extent over its track bars' ranges.
  struct Extent {
    double least = 0;
    double most = 0;
  };

  explicit LessonSession(QObject* parent = nullptr);
  ~LessonSession() override;

  // The lesson shown: 0 before the first choice, 1 to 12 the constructions,
  // 13 the triangle.
  [[nodiscard]] std::int32_t kind() const { return kind_; }
  // Whether the triangle's panel covers the area.
  [[nodiscard]] bool triangleShown() const { return triangleShown_; }
  // The triangle on that panel: its vertices, the apex where the student
  // left it. Setting it draws nothing on the area (the panel shows it).
  [[nodiscard]] const constructions::Triangle& triangle() const { return triangle_; }
  void setTriangleApex(graph::Point apex);
  // The chooser's last report (its row, 0 when it was left without a
  // choice); none before the first.
  [[nodiscard]] std::optional<std::int32_t> chooserRow() const { return chooserRow_; }
  // Whether the area shows the lesson of kind(): false before any lesson,
  // and while the title card (or the area cleared by a binding) stands in
  // its place, the lesson kept for the next track-bar move. What Korvela
  // adds (handles, the data window, exports, the figure a screen reader is
  // told of) then acts as with no lesson.
  [[nodiscard]] bool lessonShown() const {
    return kind_ != 0 && (triangleShown_ || areaShows_ == AreaShows::Lesson);
  }
  [[nodiscard]] Range range(Parameter parameter) const;
  [[nodiscard]] QString title() const { return title_; }
  [[nodiscard]] QStringList memoLines() const { return memoLines_; }
  [[nodiscard]] QString status() const { return status_; }
  // The status line of the lesson shown, for whatever tells or prints the
  // lesson: empty for the triangle, which writes none (the window's line
  // keeps the last construction's words under it).
  [[nodiscard]] QString lessonStatus() const;

  // Board: what the constructions read and write.
  // The setting drawn: the bars' positions, or with data set exactly the
  // setting that draws them (which may lie past the bars' ends).
  [[nodiscard]] int trackBar1Position() const override {
    return exact_ ? exact_->at.first : first_.position;
  }
  [[nodiscard]] int trackBar2Position() const override {
    return exact_ ? exact_->at.second : second_.position;
  }
  [[nodiscard]] const std::vector<int>* exactData() const override {
    return exact_ ? &exact_->values : nullptr;
  }
  void setTitle(const QString& title) override;
  void setMemoLines(const QStringList& lines) override;
  void setStatus(const QString& status) override;

  // The area bound to the drawing layer (the window's first activation, and
  // each return from the program's own windows): cleared, nothing played.
  void bind();
  // The title card on a blackened area (the start-up timer's).
  void showIntro();
  // The title card over what the area holds; the drawing-layer state it
  // leaves (12-point "Default" face, clear brush, colour 15) stays for what
  // follows.
  void drawIntro();
  // A lesson's button, and its row in the chooser.
  void choose(const constructions::Lesson& lesson);
  // The chooser's report, `row` 1 to 12 from the top, or 0 when it was left
  // without a choice: the area cleared, then the lesson or the title card.
  void chooseRow(std::int32_t row);
  // The language changed: the texts and the words drawn in the figure are
  // made again in the new one (the title card drawn again before any
  // lesson); the lesson, its positions and the step shown stay.
  void retranslate();
  // A parameter moved from outside (its track bar, the command line):
  // clamped to its range; a position that changes redraws the lesson.
  void setPosition(Parameter parameter, int position);
  // Both, the second first (as the command line moves them).
  void setPositions(int first, int second);
  void setPositions(Positions positions) { setPositions(positions.first, positions.second); }
  [[nodiscard]] Positions positions() const { return {first_.position, second_.position}; }
  // The setting drawn: positions(), or where data set exactly are drawn.
  [[nodiscard]] Positions drawnAt() const { return {trackBar1Position(), trackBar2Position()}; }
  // Sets the lesson's data exactly, one value per datum in data()'s order,
  // each allowed (constructions::DataRefusal says none is wrong): the
  // construction draws those data, and the bars show the setting that
  // draws them, as far as their ends go. Data the bars give at positions they have are set by the bars.
  // Moving a bar that sets a datum gives the data back to the bars.
  // What the data leave open (the side P stands on, which tangent is
  // shown) comes from `sides`, or from the setting drawn now.
  void setData(const std::vector<int>& values, std::optional<Positions> sides = {});
  // The data the construction gives at setting `at` (a handle dragged
  // through the settings of its bars), set so.
  void setDataAt(Positions at);
  // Whether the data drawn were set exactly, past what the bars give.
  [[nodiscard]] bool dataSetExactly() const { return exact_.has_value(); }
  // The data drawn, one whole number per datum.
  [[nodiscard]] std::vector<int> dataValues() const;
  // A parameter's range set from outside (its track bar's): a position
  // above it comes down to it, and that redraws the lesson.
  void setRangeMaximum(Parameter parameter, int maximum);

  // The lesson's handles and data where its bars stand (lesson_handles.cpp):
  // none while the triangle's panel covers the area. No handle while no
  // lesson is shown, and step by step only those the step shown has drawn;
  // the data of a lesson under the title card are those its track bars
  // still set.
  [[nodiscard]] std::vector<constructions::Handle> handles() const;
  [[nodiscard]] std::vector<constructions::Datum> data() const;
  // Where `handle` (known by its name) stands at every setting of the bars
  // it moves, the others where they stand: worked out once when a drag
  // begins, so that each move of the pointer only looks the nearest up.
  struct Place {
    Positions at;
    QPointF point;
  };
  [[nodiscard]] std::vector<Place> placesOf(const constructions::Handle& handle) const;
  // Of `places`, the setting nearest `point`; of equally near ones, the
  // smallest change from `now`. `now` when there are none.
  [[nodiscard]] static Positions nearest(const std::vector<Place>& places, QPointF point,
                                         Positions now);
  // The positions at which the data come nearest to `values` (one per
  // datum, in data()'s order; the sum of the differences counts); of
  // equally near ones, the smallest change.
  [[nodiscard]] Positions positionsGiving(const std::vector<double>& values) const;
  // Where each datum may be set with the others as they are drawn, in
  // data()'s order (constructions::ExtentGiven).
  [[nodiscard]] std::vector<Extent> dataExtents() const;

  [[nodiscard]] graph::Canvas& canvas() { return canvas_; }
  [[nodiscard]] const QImage& areaImage() const { return raster_.image(); }
  [[nodiscard]] Playback& playback() { return *playback_; }
  [[nodiscard]] const Playback& playback() const { return *playback_; }
  // What the area shows: its image, or with step by step on the frame of
  // the step shown.
  [[nodiscard]] const QImage& shownImage() const;

  // The figure shown, to export: its pixels as shown and the recorded
  // drawing that made them (the triangle's made from the triangle, on its
  // panel, up to the step shown).
  [[nodiscard]] Figure figure() const;
  // The same drawing up to teaching step `step` (clamped to 0..its steps),
  // whatever step is shown, its pixels that step's frame: the pages that
  // show a lesson step by step. A figure with no recorded drawing (the
  // title card) is the figure shown.
  [[nodiscard]] Figure figureAtStep(int step) const;
  // "korvela-elipse-por-focos-204-136": the lesson and its data as the
  // status line shows them, "-paso-3" added while a step short of the last
  // is shown.
  [[nodiscard]] QString figureFileName() const;
  // The data of the lesson shown as a file's name carries them: "-204-136"
  // (empty for the triangle and before any lesson).
  [[nodiscard]] QString dataInFileName() const;
  // The name of the lesson shown, as the lessons' table has it ("Elipse
  // (focos y diámetro M)"); before any lesson, the title shown.
  [[nodiscard]] QString lessonName() const;
  // The title of what leaves the program: the lesson's name and its data
  // with their unit ("Elipse (focos y diámetro M): Diámetro mayor 204 px,
  // Distancia focal 136 px"), and what the data break when they break a
  // relation the figure needs.
  [[nodiscard]] QString figureTitle() const;
  // When the data of the lesson drawn break a relation its figure needs (a
  // hyperbola's axis not shorter than its focal distance), the sentence that
  // says so; empty otherwise, and while the area shows no lesson's drawing
  // (the title card, the triangle). The figure is drawn all the same: the
  // sentence goes over it, beside it, never into it.
  [[nodiscard]] QString brokenRelation() const;
  [[nodiscard]] PrintedPage printedPage() const;

  // What the session shows, as one value an undo gives back: the lesson,
  // its ranges, the panel, the texts and the step, and the last drawing
  // that made the area, with everything it started from (the area's pixels,
  // the drawing layer's state and the canvas's pen, brush and font, the
  // ranges and texts before it). Drawn again from that start, the same
  // calls draw the same picture and the same recording: the conics'
  // construction point carried over from the drawing before included.
  struct State {
    enum class Drawing {
      None, Bind, Intro, TitleCard, Choice, ChooserRow, Positions, Range, Retranslate, Data
    };
    // Data set exactly, and the setting that draws them.
    struct Exact {
      std::vector<int> values;
      Positions at;
      friend bool operator==(const Exact&, const Exact&) = default;
    };
    struct Bare {
      std::int32_t kind = 0;
      Range first;
      Range second;
      std::optional<Exact> exact;
      bool triangleShown = false;
      int areaShows = 0;
      QString title;
      QStringList memoLines;
      QString status;
      graph::LayerState layer;
      // The area canvas's pen, brush, font and position, on a canvas of
      // its own.
      struct Style {
        graph::RasterCanvas raster{1, 1};
        graph::Canvas canvas{raster};
      };
      std::shared_ptr<const Style> style;
      // Null where the drawing clears the whole area first.
      QImage area;
    };
    // The drawing and its arguments: the lesson chosen, the chooser's row,
    // the positions or the range set.
    Drawing drawing = Drawing::None;
    std::int32_t argument = 0;
    Positions to;
    std::vector<int> values;  // the data set, with `to` their sides when `argument` is 1
    Bare before;
    // After it.
    std::int32_t kind = 0;
    Range first;
    Range second;
    std::optional<Exact> exact;
    bool triangleShown = false;
    int areaShows = 0;
    int step = 0;
    // Whether two states show the same lesson, data and panel.
    [[nodiscard]] bool sameSetting(const State& other) const {
      return kind == other.kind && first == other.first && second == other.second &&
             exact == other.exact && triangleShown == other.triangleShown && areaShows == other.areaShows;
    }
  };
  [[nodiscard]] State state() const;
  // Puts `state` back: the drawing that made it is made again from its
  // start. The step shown stays where it is when the lesson stays (moving
  // through the steps is not a change of the lesson), else it is the
  // state's.
  void restore(const State& state);

 signals:
  // Anything shown changed: the area's picture, the step shown, a text, a
  // parameter, the triangle's panel.
  void changed();
  // A range or a position changed (a track bar follows).
  void rangesChanged();
  void titleChanged(const QString& title);
  void memoLinesChanged(const QStringList& lines);
  void statusChanged(const QString& status);
  // The triangle's panel shown or hidden, right before the area is cleared.
  void triangleShownChanged(bool shown);
  // The triangle's apex moved.
  void triangleChanged();

 private:
  Range& rangeOf(Parameter parameter) { return parameter == kFirst ? first_ : second_; }
  // The ranges and positions a lesson's table sets, in its order; a position
  // that moves redraws the lesson shown at that moment.
  void applyRanges(const constructions::TrackBarSettings& settings);
  void setMaximum(Parameter parameter, int maximum);
  void movePosition(Parameter parameter, int position);
  // A bar moved to its new position: data set exactly go back to the bars
  // when that bar sets one of them, else keep their setting there.
  void barMoved(Parameter parameter);
  // The common choice of the constructions 2 to 12.
  void chooseConstruction(const constructions::Lesson& lesson);
  // The properties figure's choice, run again as a whole by its redraw.
  void chooseProperties();
  void chooseTriangle();
  // The triangle's title and explanation.
  void showTriangleTexts();
  // Draws the routine of `kind` over the cleared area; kinds without a
  // routine draw nothing.
  void drawKind(std::int32_t kind);
  // A parameter's change: clear, then redraw the lesson shown.
  void redrawCurrent();

  graph::RasterCanvas raster_{kAreaWidth, kAreaHeight};
  graph::Canvas canvas_{raster_};
  std::unique_ptr<Playback> playback_;
  std::int32_t kind_ = 0;
  bool triangleShown_ = false;
  // What the area holds: a bare clear (the binding's), the title card, or
  // the lesson's redraw.
  enum class AreaShows { Cleared, TitleCard, Lesson };
  AreaShows areaShows_ = AreaShows::Cleared;
  Range first_{150, 4};
  Range second_{100, 100};
  std::optional<State::Exact> exact_;
  QString title_ = QStringLiteral("Korvela");
  QStringList memoLines_{QStringLiteral("Korvela.")};
  QString status_;
  // Inside a parameter's redraw (which may run the properties figure's
  // choice as a whole).
  bool redrawing_ = false;
  constructions::Triangle triangle_;
  std::optional<std::int32_t> chooserRow_;

  // The outermost drawing under way, and the last one, with its start.
  class DrawingScope;
  int drawingDepth_ = 0;
  // How many redraws a parameter's change has made.
  std::uint64_t redraws_ = 0;
  State::Drawing lastDrawing_ = State::Drawing::None;
  std::int32_t lastArgument_ = 0;
  Positions lastTo_;
  std::vector<int> lastValues_;
  State::Bare lastStart_;
  // Whether a clear now paints every pixel of the area.
  [[nodiscard]] bool clearCoversArea() const;
  // `withArea`: with the area's pixels (shared until drawn on).
  [[nodiscard]] State::Bare bare(bool withArea = true) const;
  void putBack(const State::Bare& bare);
};

}  // namespace lesson
