#pragma once
// The redraw on the drawing area, recorded (always: the figure's export is
// made from it too), and step by step: played back in the lesson's teaching
// steps. Step 0 is the cleared area; step k adds the drawing of the k-th
// step; the last step is the redraw's own picture. While playing, the next
// step's calls appear a few at a time (a family of tangents tangent by
// tangent), one step every 1.5 s at speed 1.

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "graph/canvas.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"

class QPainter;
class QTimer;

namespace lesson {

class StepHighlights;

class Playback : public QObject {
  Q_OBJECT
 public:
  static constexpr double kMinSpeed = 0.25;
  static constexpr double kMaxSpeed = 4.0;
  // The speeds faster() and slower() step through, slowest first.
  static constexpr std::array<double, 8> kSpeeds{0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
  static constexpr int kStepMilliseconds = 1500;  // one step at speed 1
  static constexpr int kFrameMilliseconds = 25;   // 40 frames a second

  // `area` is the drawing area the redraws draw on.
  explicit Playback(graph::Canvas& area, QObject* parent = nullptr);
  ~Playback() override;

  // The mode. Off, the area shows as drawn.
  [[nodiscard]] bool isOn() const { return on_; }
  void setOn(bool on);

  // The window's redraws. A redraw of `kind` starts right after the area is
  // cleared; a redraw inside another (a change handler run by a track-bar
  // move of a lesson's button) is one more segment of the same recording. A
  // new kind starts at step 0; the same kind keeps the step shown.
  void beginRedraw(std::int32_t kind);
  void endRedraw();
  // A handler that clears, then redraws through the change handlers and
  // draws again: one recording from its clear (right before) to its end.
  void beginRecording();
  void endRecording();
  // beginRedraw/endRedraw, and beginRecording/endRecording, for a scope:
  // the end comes however the scope is left (a construction that throws).
  class RedrawScope {
   public:
    RedrawScope(Playback& playback, std::int32_t kind) : playback_(playback) {
      playback_.beginRedraw(kind);
    }
    ~RedrawScope() { playback_.endRedraw(); }
    RedrawScope(const RedrawScope&) = delete;
    RedrawScope& operator=(const RedrawScope&) = delete;

   private:
    Playback& playback_;
  };
  class RecordingScope {
   public:
    explicit RecordingScope(Playback& playback) : playback_(playback) {
      playback_.beginRecording();
    }
    ~RecordingScope() { playback_.endRecording(); }
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

   private:
    Playback& playback_;
  };
  // Something other than a lesson's redraw drew on the area (the title card,
  // the chooser's clear): the area shows as drawn until the next redraw.
  void forget();
  // A lesson was chosen (its button, its row in the chooser): it starts at
  // step 0, not playing. The triangle draws nothing on the area; its panel
  // shows its steps.
  void lessonChosen(std::int32_t kind);

  // The lesson on the area (0 none: the title card, nothing yet), followed
  // with the mode off too, and its steps.
  [[nodiscard]] std::int32_t kind() const { return kind_; }
  [[nodiscard]] int stepCount() const;
  [[nodiscard]] int step() const { return step_; }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] double speed() const { return speed_; }
  // While playing, the part of the step after step() drawn so far (0 to 1);
  // 0 otherwise.
  [[nodiscard]] double progress() const { return playing_ ? progress_ : 0.0; }
  // "Paso 3 de 6: …", or empty with the mode off or no lesson shown.
  [[nodiscard]] QString caption() const;
  // The caption of step `k` alone (step 0: the cleared area).
  [[nodiscard]] QString stepCaption(int k) const;
  // How many recorded calls step `k` adds (0 for the triangle).
  [[nodiscard]] std::size_t stepCalls(int k) const;
  [[nodiscard]] const graph::Recording& recording() const { return recording_; }

  // What the drawing area shows: the frame while the mode is on and a
  // lesson is part way, the area itself otherwise.
  [[nodiscard]] const QImage& shownImage() const;
  // Whether the recording holds the redraw on the area (nothing drawn on it
  // since).
  [[nodiscard]] bool recordingCurrent() const;
  // Whether the frame stands in for the area.
  [[nodiscard]] bool showsFrame() const;

  // Whether the step shown stands out (on unless turned off): what it adds
  // is painted over the picture by paintHighlight, never into it.
  [[nodiscard]] bool highlights() const { return highlight_; }
  void setHighlights(bool on);
  // The step whose drawing stands out now: the step shown, or while
  // playing the step being drawn (once it has begun); 0 for none.
  [[nodiscard]] int highlightedStep() const;
  // Paints over the picture shown (in the area's coordinates) the
  // highlight of highlightedStep(); `white` for paper. Nothing with the
  // mode or the highlight off, or when the area shows something else.
  void paintHighlight(QPainter& painter, bool white = false) const;

  void first();
  void previous();
  void next();
  void last();
  // Shows steps 0..k (k clamped to 0..stepCount()).
  void showStep(int k);
  void play();
  void pause();
  void togglePlay();
  // Clamped to kMinSpeed..kMaxSpeed.
  void setSpeed(double speed);
  void faster();
  void slower();

  // Advances a playing step by `milliseconds` of wall time (the timer calls
  // it; tests call it to step time by hand).
  void advance(int milliseconds);

 signals:
  // The shown picture, the step, the caption or the playing state changed.
  void changed();

 private:
  void render();
  void finishRecording();
  // Starts the recording from the area as just cleared.
  void startRecording();
  [[nodiscard]] bool lessonHasSteps() const;

  graph::Canvas& area_;
  graph::Recording recording_;
  bool recordingValid_ = false;
  int depth_ = 0;  // redraws and recordings under way
  std::size_t callsAtEnd_ = 0;
  bool highlight_ = true;
  // What each step of the recording adds, read when first painted.
  mutable std::unique_ptr<StepHighlights> stepHighlights_;
  std::unique_ptr<graph::RasterCanvas> frameRaster_;
  std::unique_ptr<graph::Canvas> frameCanvas_;
  bool frameShown_ = false;

  bool on_ = false;
  std::int32_t kind_ = 0;
  int step_ = 0;
  bool playing_ = false;
  double progress_ = 0;  // of the step after step_, while playing
  double speed_ = 1.0;
  QTimer* timer_ = nullptr;
};

}  // namespace lesson
