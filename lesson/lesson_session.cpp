#include "lesson/lesson_session.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "constructions/by_kind.h"
#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "constructions/texts.h"
#include "graph/graph.h"
#include "graph/recording.h"
#include "lesson/playback.h"
#include "lesson/triangle_figure.h"

namespace lesson {

namespace {

// Sets a flag for a scope, and puts its value back however the scope is left.
class FlagScope {
 public:
  FlagScope(bool& flag, bool value) : flag_(flag), saved_(std::exchange(flag, value)) {}
  ~FlagScope() { flag_ = saved_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// The data of lesson `kind` at (p1, p2) as a file's name carries them,
// each after a hyphen, as the exported title gives them: the bars'
// positions would mean nothing to whoever opens the file.
QString dataSuffix(const std::vector<constructions::Datum>& data) {
  QString suffix;
  for (const constructions::Datum& datum : data)
    suffix += QLatin1Char('-') + QString::number(datum.value);
  return suffix;
}

}  // namespace

// Notes the outermost drawing of a call from outside, and what it starts
// from, so that the state it leaves can be drawn again.
class LessonSession::DrawingScope {
 public:
  DrawingScope(LessonSession& session, State::Drawing drawing, std::int32_t argument = 0,
               Positions to = {}, std::vector<int> values = {})
      : session_(session), drawing_(drawing), redraws_(session.redraws_) {
    if (session_.drawingDepth_++ > 0) return;
    outermost_ = true;
    previous_ = {session_.lastDrawing_, session_.lastArgument_, session_.lastTo_,
                 session_.lastValues_, session_.lastStart_};
    // A parameter's redraw, data set, and the chooser's report, start by clearing the
    // whole area: with a solid brush painting over every pixel, what the
    // area held before is not needed to draw it again.
    const bool clearsFirst = (drawing == State::Drawing::Positions ||
                              drawing == State::Drawing::Range ||
                              drawing == State::Drawing::ChooserRow ||
                              drawing == State::Drawing::Data) &&
                             session_.clearCoversArea();
    session_.lastStart_ = session_.bare(!clearsFirst);
    session_.lastDrawing_ = drawing;
    session_.lastArgument_ = argument;
    session_.lastTo_ = to;
    session_.lastValues_ = std::move(values);
  }
  ~DrawingScope() {
    --session_.drawingDepth_;
    // A position, range or data set where they stood draw nothing: the
    // area is still the last drawing's.
    const bool onlyMoves = drawing_ == State::Drawing::Positions ||
                           drawing_ == State::Drawing::Range || drawing_ == State::Drawing::Data;
    if (outermost_ && onlyMoves && session_.redraws_ == redraws_) {
      session_.lastDrawing_ = previous_.drawing;
      session_.lastArgument_ = previous_.argument;
      session_.lastTo_ = previous_.to;
      session_.lastValues_ = std::move(previous_.values);
      session_.lastStart_ = std::move(previous_.start);
    }
  }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;

 private:
  LessonSession& session_;
  State::Drawing drawing_;
  std::uint64_t redraws_;
  bool outermost_ = false;
  struct Last {
    State::Drawing drawing;
    std::int32_t argument;
    Positions to;
    std::vector<int> values;
    State::Bare start;
  } previous_{};
};

LessonSession::LessonSession(QObject* parent)
    : QObject(parent), playback_(std::make_unique<Playback>(canvas_)) {
  connect(playback_.get(), &Playback::changed, this, &LessonSession::changed);
}

LessonSession::~LessonSession() {
  // The drawing layer must not keep drawing on a canvas that is gone.
  if (graph::GraphCanvas() == &canvas_) graph::GraphCanvas() = nullptr;
}

LessonSession::Range LessonSession::range(Parameter parameter) const {
  return parameter == kFirst ? first_ : second_;
}

// ---- Board ---------------------------------------------------------------------

void LessonSession::setTitle(const QString& title) {
  title_ = title;
  emit titleChanged(title_);
  emit changed();
}

void LessonSession::setMemoLines(const QStringList& lines) {
  memoLines_ = lines;
  emit memoLinesChanged(memoLines_);
}

void LessonSession::setStatus(const QString& status) {
  status_ = status;
  emit statusChanged(status_);
}

// ---- The area ----------------------------------------------------------------------

const QImage& LessonSession::shownImage() const {
  return playback_->shownImage();
}

void LessonSession::bind() {
  const DrawingScope drawing(*this, State::Drawing::Bind);
  // Binding clears the area: whatever playback showed is gone.
  playback_->forget();
  areaShows_ = AreaShows::Cleared;
  graph::GraphInit(&canvas_);
  graph::SetFillPattern(1, 0);
  emit changed();
}

void LessonSession::showIntro() {
  const DrawingScope drawing(*this, State::Drawing::Intro);
  // The fill colour is still the black of the binding, so this clears to
  // black; the blue brush is not used.
  graph::SetFillColor(1);
  graph::ClearScreen();
  drawIntro();
}

// ---- Parameters ----------------------------------------------------------------------

void LessonSession::setMaximum(Parameter parameter, int maximum) {
  Range& range = rangeOf(parameter);
  range.maximum = std::max(0, maximum);
  emit rangesChanged();
  // A position above the new maximum comes down to it, and that moves it.
  if (range.position > range.maximum) {
    range.position = range.maximum;
    barMoved(parameter);
    emit rangesChanged();
    redrawCurrent();
  }
}

void LessonSession::movePosition(Parameter parameter, int position) {
  Range& range = rangeOf(parameter);
  position = std::clamp(position, 0, range.maximum);
  if (position == range.position) return;
  range.position = position;
  barMoved(parameter);
  emit rangesChanged();
  redrawCurrent();
}

void LessonSession::barMoved(Parameter parameter) {
  if (!exact_) return;
  bool setsDatum = false;
  for (const constructions::Datum& datum :
       constructions::LessonData(kind_, exact_->at.first, exact_->at.second))
    setsDatum = setsDatum || (parameter == kFirst ? datum.setByFirst : datum.setBySecond);
  if (setsDatum)
    exact_.reset();
  else
    (parameter == kFirst ? exact_->at.first : exact_->at.second) = rangeOf(parameter).position;
}

void LessonSession::setDataAt(Positions at) {
  std::vector<int> values;
  for (const constructions::Datum& datum : constructions::LessonData(kind_, at.first, at.second))
    values.push_back(static_cast<int>(std::lround(datum.value)));
  setData(values, at);
}

void LessonSession::setData(const std::vector<int>& values, std::optional<Positions> sides) {
  if (constructions::DataSpec(kind_) == nullptr || triangleShown_) return;
  const DrawingScope drawing(*this, State::Drawing::Data, sides ? 1 : 0, sides.value_or(Positions{}),
                             values);
  const Positions from = sides.value_or(drawnAt());
  auto dataThere = [this](constructions::Setting at) {
    std::vector<int> there;
    for (const constructions::Datum& datum : constructions::LessonData(kind_, at.p1, at.p2))
      there.push_back(static_cast<int>(std::lround(datum.value)));
    return there;
  };
  // The setting given, where it gives these very data (several settings
  // may: the ellipse's F1 moves by one pixel for two of TrackBar1's
  // steps); else the one the lesson places them at.
  const constructions::Setting given{from.first, from.second};
  const constructions::Setting at = sides && dataThere(given) == values
                                        ? given
                                        : constructions::PlaceData(kind_, values, given);
  const std::vector<int> there = dataThere(at);
  const bool barsGiveThem = there == values && at.p1 >= 0 && at.p1 <= first_.maximum &&
                            at.p2 >= 0 && at.p2 <= second_.maximum;
  const bool bothMove = at.p1 != first_.position && at.p2 != second_.position;
  if (barsGiveThem && !exact_ && !bothMove) {
    // As the bar would set them.
    setPositions(at.p1, at.p2);
    return;
  }
  // Both bars to a new setting (a focus dragged keeps the axis by moving
  // both): drawn once there, as the data set exactly are.
  if (barsGiveThem) {
    exact_.reset();
    first_.position = at.p1;
    second_.position = at.p2;
  } else {
    exact_ = State::Exact{values, {at.p1, at.p2}};
    // The bars show the setting drawn as far as their ends go: each points
    // the way the figure lies past them.
    first_.position = std::clamp(at.p1, 0, first_.maximum);
    second_.position = std::clamp(at.p2, 0, second_.maximum);
  }
  emit rangesChanged();
  redrawCurrent();
  emit changed();
}

std::vector<int> LessonSession::dataValues() const {
  std::vector<int> values;
  for (const constructions::Datum& datum : data())
    values.push_back(static_cast<int>(std::lround(datum.value)));
  return values;
}

void LessonSession::setPosition(Parameter parameter, int position) {
  Positions to = positions();
  (parameter == kFirst ? to.first : to.second) = position;
  const DrawingScope drawing(*this, State::Drawing::Positions, 0, to);
  movePosition(parameter, position);
  emit changed();
}

void LessonSession::setRangeMaximum(Parameter parameter, int maximum) {
  const DrawingScope drawing(*this, State::Drawing::Range, parameter, {maximum, 0});
  setMaximum(parameter, maximum);
  emit changed();
}

void LessonSession::setPositions(int first, int second) {
  const DrawingScope drawing(*this, State::Drawing::Positions, 0, {first, second});
  // Both bars end where asked even when the redraw on the way fails: a drag
  // or its undo leaves no setting half made. The failure passes on then.
  std::exception_ptr failure;
  try {
    movePosition(kSecond, second);
  } catch (...) {
    failure = std::current_exception();
  }
  try {
    movePosition(kFirst, first);
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  emit changed();
  if (failure) std::rethrow_exception(failure);
}

void LessonSession::applyRanges(const constructions::TrackBarSettings& settings) {
  if (settings.trackBar1Max >= 0) setMaximum(kFirst, settings.trackBar1Max);
  if (settings.trackBar1Position >= 0) movePosition(kFirst, settings.trackBar1Position);
  if (settings.trackBar2Max >= 0) setMaximum(kSecond, settings.trackBar2Max);
  if (settings.trackBar2Position >= 0) movePosition(kSecond, settings.trackBar2Position);
}

// ---- Choices --------------------------------------------------------------------------

void LessonSession::choose(const constructions::Lesson& lesson) {
  const DrawingScope drawing(*this, State::Drawing::Choice, lesson.kind);
  // A lesson chosen starts from what the bars give (a redraw of the
  // properties figure runs its choice again, and keeps its data).
  if (!redrawing_) exact_.reset();
  if (lesson.kind == constructions::kPropertiesKind)
    chooseProperties();
  else if (lesson.kind == constructions::kTriangleKind)
    chooseTriangle();
  else
    chooseConstruction(lesson);
  emit changed();
}

void LessonSession::setTriangleApex(graph::Point apex) {
  if (apex == triangle_.apex) return;
  triangle_.apex = apex;
  emit triangleChanged();
}

void LessonSession::chooseRow(std::int32_t row) {
  chooserRow_ = row;
  const DrawingScope drawing(*this, State::Drawing::ChooserRow, row);
  // Left without a choice, the lesson is kept under the title card with
  // the data it was drawn with (its texts still say them); a row chosen
  // starts from what the bars give, as its button does.
  playback_->forget();
  areaShows_ = AreaShows::Cleared;
  graph::SetFillColor(0);
  graph::ClearScreen();
  const auto& rows = constructions::ChooserLessons();
  if (row == 0)
    drawIntro();
  else if (row >= 1 && row <= static_cast<std::int32_t>(rows.size()))
    choose(*rows[static_cast<std::size_t>(row - 1)]);
  emit changed();
}

void LessonSession::chooseConstruction(const constructions::Lesson& lesson) {
  kind_ = lesson.kind;
  playback_->lessonChosen(lesson.kind);
  triangleShown_ = false;
  emit triangleShownChanged(false);
  graph::SetFillColor(7);
  // Clears with the fill colour of the last fill pattern (black), not 7.
  graph::ClearScreen();
  // The recording starts from this clear and holds what follows as one
  // redraw.
  const Playback::RecordingScope recording(*playback_);
  areaShows_ = AreaShows::Lesson;
  // Moving a position here already redraws the new construction; the call
  // below then draws it once more over it.
  applyRanges(lesson.trackBars);
  const Playback::RedrawScope redraw(*playback_, lesson.kind);
  drawKind(lesson.kind);
}

void LessonSession::chooseProperties() {
  const constructions::Lesson& lesson =
      *constructions::LessonByKind(constructions::kPropertiesKind);
  // The range is lowered before the kind changes: a position above the new
  // maximum redraws the previous lesson at that maximum first.
  applyRanges(lesson.trackBars);
  kind_ = lesson.kind;
  // Chosen anew; a parameter's redraw keeps the step shown.
  if (!redrawing_) playback_->lessonChosen(lesson.kind);
  if (triangleShown_) {
    triangleShown_ = false;
    emit triangleShownChanged(false);
  }
  graph::SetFillColor(7);
  graph::ClearScreen();
  areaShows_ = AreaShows::Lesson;
  const Playback::RedrawScope redraw(*playback_, lesson.kind);
  lesson.draw(*this);
}

void LessonSession::chooseTriangle() {
  const constructions::Lesson& lesson = *constructions::LessonByKind(constructions::kTriangleKind);
  triangleShown_ = true;
  emit triangleShownChanged(true);
  kind_ = lesson.kind;
  playback_->lessonChosen(lesson.kind);
  // A position that moves redraws, which only clears the area hidden under
  // the panel: nothing draws the triangle's kind.
  applyRanges(lesson.trackBars);
  showTriangleTexts();
  // The status line keeps what the last construction wrote.
}

void LessonSession::drawKind(std::int32_t kind) {
  // The properties figure comes with its own range and clear.
  if (kind == constructions::kPropertiesKind) {
    chooseProperties();
    return;
  }
  // Nothing chosen yet (0) or the triangle (13): the area stays black.
  constructions::DrawConstruction(*this, kind);
}

void LessonSession::showTriangleTexts() {
  setTitle(tr("   Incentro y Circuncentro  "));
  // The explanation's lines, each a line of the narrow box (a translation
  // flows).
  const char* const explanation = QT_TR_NOOP(
      "Puntos notables\n"
      " \n"
      "Incentro y circuncentro:\n"
      "El incentro o centro de\n"
      "la circunferencia inscrita\n"
      "se obtiene por intersección\n"
      "de las bisectrices de los  \n"
      "ángulos.\n"
      " \n"
      "El circuncentro o centro \n"
      "de la circunferencia \n"
      "circunscrita se obtiene \n"
      "por la intersección de \n"
      "las mediatrices de los \n"
      "lados.");
  setMemoLines(constructions::ExplanationLayout(tr(explanation), explanation));
}

void LessonSession::retranslate() {
  const DrawingScope drawing(*this, State::Drawing::Retranslate);
  // What the area shows is drawn again with the words of the language in
  // force; the lesson, its positions and the step shown stay.
  if (kind_ == 0) {
    drawIntro();
  } else if (kind_ == constructions::kTriangleKind) {
    showTriangleTexts();
    // The status line still holds the words the last construction wrote,
    // in the language it wrote them in: they go rather than stay in the
    // wrong one (the triangle writes none of its own).
    if (!status_.isEmpty()) setStatus(QString());
    emit changed();
  } else if (areaShows_ == AreaShows::TitleCard) {
    // The title card over a lesson kept for the next move: the lesson's
    // texts are made again by its redraw, then the card goes back on black
    // as the chooser left it (with the title it emptied).
    const bool titleEmptied = title_.isEmpty();
    redrawCurrent();
    playback_->forget();
    graph::SetFillColor(0);
    graph::ClearScreen();
    if (titleEmptied) setTitle(QString());
    drawIntro();
  } else {
    redrawCurrent();
  }
}

void LessonSession::redrawCurrent() {
  ++redraws_;
  graph::SetFillColor(7);
  graph::ClearScreen();
  areaShows_ = kind_ != 0 ? AreaShows::Lesson : AreaShows::Cleared;
  const Playback::RedrawScope redraw(*playback_, kind_);
  const FlagScope redrawing(redrawing_, true);
  drawKind(kind_);
  emit changed();
}

// ---- Undo ----------------------------------------------------------------------------

bool LessonSession::clearCoversArea() const {
  const graph::LayerState& layer = graph::CurrentLayer().state;
  return layer.canvas == &canvas_ && canvas_.brushStyle() == graph::BrushStyle::Solid &&
         canvas_.penMode() == graph::PenMode::Copy && !graph::FillsWithDots(layer.fillPattern) &&
         layer.maxScreenX >= kAreaWidth - 1 && layer.maxScreenY >= kAreaHeight - 1;
}

LessonSession::State::Bare LessonSession::bare(bool withArea) const {
  State::Bare bare;
  bare.kind = kind_;
  bare.first = first_;
  bare.second = second_;
  bare.exact = exact_;
  bare.triangleShown = triangleShown_;
  bare.areaShows = static_cast<int>(areaShows_);
  bare.title = title_;
  bare.memoLines = memoLines_;
  bare.status = status_;
  bare.layer = graph::SaveLayerState();
  auto style = std::make_shared<State::Bare::Style>();
  style->canvas.copyStateFrom(canvas_);
  bare.style = std::move(style);
  if (withArea) bare.area = raster_.image();
  return bare;
}

void LessonSession::putBack(const State::Bare& bare) {
  kind_ = bare.kind;
  first_ = bare.first;
  second_ = bare.second;
  exact_ = bare.exact;
  areaShows_ = static_cast<AreaShows>(bare.areaShows);
  if (triangleShown_ != bare.triangleShown) {
    triangleShown_ = bare.triangleShown;
    emit triangleShownChanged(triangleShown_);
  }
  emit rangesChanged();
  if (title_ != bare.title) setTitle(bare.title);
  if (memoLines_ != bare.memoLines) setMemoLines(bare.memoLines);
  if (status_ != bare.status) setStatus(bare.status);
  graph::RestoreLayerState(bare.layer);
  if (bare.style) canvas_.copyStateFrom(bare.style->canvas);
  if (!bare.area.isNull()) raster_.image() = bare.area;
}

LessonSession::State LessonSession::state() const {
  State state;
  state.drawing = lastDrawing_;
  state.argument = lastArgument_;
  state.to = lastTo_;
  state.values = lastValues_;
  // Nothing drawn yet: the area as it is.
  state.before = lastDrawing_ == State::Drawing::None ? bare() : lastStart_;
  state.kind = kind_;
  state.first = first_;
  state.second = second_;
  state.exact = exact_;
  state.triangleShown = triangleShown_;
  state.areaShows = static_cast<int>(areaShows_);
  state.step = playback_->step();
  return state;
}

void LessonSession::restore(const State& state) {
  const std::int32_t kindShown = playback_->kind();
  const int stepShown = playback_->step();
  playback_->forget();
  putBack(state.before);
  // The drawing again, with what it was given.
  switch (state.drawing) {
    case State::Drawing::None:
      break;
    case State::Drawing::Bind:
      bind();
      break;
    case State::Drawing::Intro:
      showIntro();
      break;
    case State::Drawing::TitleCard:
      drawIntro();
      break;
    case State::Drawing::Choice:
      if (const constructions::Lesson* lesson = constructions::LessonByKind(state.argument))
        choose(*lesson);
      break;
    case State::Drawing::ChooserRow: {
      // Drawn again, not reported again: the last report stays.
      const std::optional<std::int32_t> reported = chooserRow_;
      chooseRow(state.argument);
      chooserRow_ = reported;
      break;
    }
    case State::Drawing::Positions:
      setPositions(state.to);
      break;
    case State::Drawing::Range:
      setRangeMaximum(static_cast<Parameter>(state.argument), state.to.first);
      break;
    case State::Drawing::Retranslate:
      retranslate();
      break;
    case State::Drawing::Data:
      setData(state.values, state.argument == 1 ? std::optional<Positions>(state.to) : std::nullopt);
      break;
  }
  if (playback_->isOn() && playback_->stepCount() > 0)
    playback_->showStep(playback_->kind() == kindShown ? stepShown : state.step);
  // The drawing made again has said so already.
  if (state.drawing == State::Drawing::None) emit changed();
}

// ---- The figure as it leaves -------------------------------------------------------

Figure LessonSession::figure() const {
  // The triangle up to the step shown while step by step shows it, whole
  // otherwise.
  if (kind_ == constructions::kTriangleKind && triangleShown_)
    return TrianglePanelFigure(triangle_, playback_->isOn() &&
                                                  playback_->kind() == constructions::kTriangleKind
                                              ? playback_->step()
                                              : -1);
  Figure figure;
  const Playback& playback = *playback_;
  const constructions::Lesson* lesson = constructions::LessonByKind(playback.kind());
  // The lesson's drawing, as recorded when it was drawn.
  if (lesson != nullptr && lesson->draw != nullptr && playback.kind() == kind_ &&
      playback.recordingCurrent()) {
    figure.recording = &playback.recording();
    figure.steps = playback.stepCount();
    figure.step = playback.isOn() ? playback.step() : figure.steps;
  }
  figure.pixels = shownImage().copy();
  return figure;
}

Figure LessonSession::figureAtStep(int step) const {
  if (kind_ == constructions::kTriangleKind && triangleShown_) {
    const int steps = static_cast<int>(constructions::LessonByKind(kind_)->steps.size());
    Figure figure = TrianglePanelFigure(triangle_, std::clamp(step, 0, steps));
    figure.step = std::clamp(step, 0, steps);
    figure.steps = steps;
    return figure;
  }
  Figure figure = this->figure();
  if (figure.recording == nullptr) return figure;
  figure.step = std::clamp(step, 0, figure.steps);
  // The frame of that step, as step by step would show it.
  graph::RasterCanvas frame(kAreaWidth, kAreaHeight);
  graph::Canvas canvas(frame);
  figure.recording->replaySteps(canvas, figure.step, figure.steps);
  figure.pixels = frame.image().copy();
  return figure;
}

QString LessonSession::lessonName() const {
  const constructions::Lesson* lesson = constructions::LessonByKind(kind_);
  if (lesson != nullptr && lessonShown()) return lesson->name();
  // The title card: the title shown, the program's name for an empty one.
  const QString shown = title_.trimmed();
  return shown.isEmpty() ? QStringLiteral("Korvela") : shown;
}

QString LessonSession::lessonStatus() const {
  // The triangle writes no status line of its own: what the line shows is
  // the last construction's.
  return kind_ == constructions::kTriangleKind ? QString() : status_;
}

PrintedPage LessonSession::printedPage() const {
  PrintedPage page;
  page.title = lessonName();
  // The title card over a lesson kept for the next move prints as the
  // card, without the hidden lesson's explanation and status line.
  if (kind_ != 0 && !lessonShown()) return page;
  page.explanation = memoLines_;
  page.status = lessonStatus();
  page.note = brokenRelation();
  // The step shown, when the figure is not the whole construction.
  const Playback& playback = *playback_;
  if (playback.isOn() && playback.stepCount() > 0 && playback.step() < playback.stepCount())
    page.caption = playback.caption();
  return page;
}

QString LessonSession::dataInFileName() const {
  return dataSuffix(data());
}

QString LessonSession::figureFileName() const {
  const Playback& playback = *playback_;
  const constructions::Lesson* lesson = constructions::LessonByKind(playback.kind());
  if (kind_ == constructions::kTriangleKind && triangleShown_)
    lesson = constructions::LessonByKind(constructions::kTriangleKind);
  if (lesson == nullptr) return QStringLiteral("korvela");
  QString name = QStringLiteral("korvela-") + lesson->fileSlug() +
                 dataSuffix(lesson->kind == kind_ ? data()
                                                  : constructions::LessonData(
                                                        lesson->kind, first_.position,
                                                        second_.position));
  if (playback.isOn() && playback.stepCount() > 0 && playback.step() < playback.stepCount())
    name += tr("-paso-%1").arg(playback.step());
  return name;
}

}  // namespace lesson
