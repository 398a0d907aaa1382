/*
 * Runs changes on a lesson session and records each as a pair of full snapshots on an undo stack.
 * A change runs first, between a snapshot before and one after, and is pushed already done; undo
 * and redo only put a snapshot back through restore(). The exercise being shown is brought up to
 * date between the change and the second snapshot, so lesson and class travel in one command. Apex
 * moves are the exception: the session has moved by the time they are recorded, so their start
 * comes from the remembered apex. Opening or starting a class empties the stack.
 */
#include "lesson/document.h"

#include <QUndoCommand>

#include <exception>
#include <utility>

#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "lesson/playback.h"

namespace lesson {

// A change: the states before and after it. Done already when pushed (the
// change ran through the session); undone and redone by putting a state
// back. Changes of one open gesture merge into the first.
class LessonDocument::Command : public QUndoCommand {
 public:
  // QUndoStack offers a command for merging only when its id equals that of the command on top and
  // is not -1; the serial then tells one gesture from another.
  static constexpr int kGestureId = 1;

  Command(LessonDocument& document, Text text, int serial, State before, State after)
      : document_(document),
        text_(std::move(text)),
        serial_(serial),
        before_(std::move(before)),
        after_(std::move(after)) {
    // Calls the member, because the parameter of the same meaning has just been moved from.
    setText(text_());
  }
  void retranslate() { setText(text_()); }

  void undo() override { document_.restore(before_); }
  // QUndoStack::push() calls redo() at once. That first call only clears the flag, since the
  // change has already run; later calls restore the after state.
  void redo() override {
    if (std::exchange(done_, false)) return;
    document_.restore(after_);
  }
  [[nodiscard]] int serial() const { return serial_; }
  [[nodiscard]] int id() const override { return serial_ > 0 ? kGestureId : -1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const Command*>(other);
    if (next->serial_ != serial_) return false;
    // Only the after state is replaced. The before state stays that of the gesture's first change,
    // so one undo takes back the whole drag.
    after_ = next->after_;
    // A gesture that ends where it began (Escape, a drag back) leaves none.
    // The setting is the one before it, drawn again: the change before
    // gives that drawing back from now on.
    if (after_.sameSetting(before_)) {
      // The stack deletes an obsolete command once the merge returns. Until then this command
      // still counts in index(): with two commands the index is 2, this one is command(1) and the
      // one beneath is command(0).
      setObsolete(true);
      if (document_.stack_.index() >= 2)
        if (auto* below = dynamic_cast<Command*>(
                const_cast<QUndoCommand*>(document_.stack_.command(document_.stack_.index() - 2))))
          below->after_ = after_;
    }
    return true;
  }

 private:
  LessonDocument& document_;
  Text text_;
  int serial_;
  // Full copies, so a command can be undone or redone without running the change again.
  State before_;
  State after_;
  bool done_ = true;
};

namespace {

QPoint pointOf(graph::Point p) {
  return {p.x, p.y};
}

}  // namespace

// Taking the session's current apex here gives the first apexMoved() a true starting point.
LessonDocument::LessonDocument(LessonSession& session, QObject* parent)
    : QObject(parent), session_(session), apexKnown_(pointOf(session.triangle().apex)) {
  // Qt accepts an undo limit only while the stack is empty, so it is set before anything can be
  // pushed.
  stack_.setUndoLimit(kUndoLimit);
  connect(&stack_, &QUndoStack::indexChanged, this, &LessonDocument::undoChanged);
  connect(&stack_, &QUndoStack::cleanChanged, this, &LessonDocument::undoChanged);
}

LessonDocument::~LessonDocument() {
  // The commands go before the session they name.
  stack_.clear();
}

// Of the class, only the exercises and the shown index are copied. The saved class is not part of
// a state, so undo never alters what classModified() compares against.
LessonDocument::State LessonDocument::state() const {
  State state;
  state.session = session_.state();
  state.apex = pointOf(session_.triangle().apex);
  state.exercises = class_.exercises;
  state.exercise = exercise_;
  return state;
}

void LessonDocument::restore(const State& state) {
  session_.setTriangleApex({state.apex.x(), state.apex.y()});
  apexKnown_ = state.apex;
  session_.restore(state.session);
  // Compared before the two assignments below, which would make both sides equal.
  const bool classMoves = class_.exercises != state.exercises || exercise_ != state.exercise;
  class_.exercises = state.exercises;
  exercise_ = state.exercise;
  // Read after the session is restored, so the next followLesson() does not take the restored
  // positions for a change.
  shownAt_ = session_.drawnAt();
  if (classMoves) emit classChanged();
}

void LessonDocument::closeGesture() {
  // The next change then gets a new serial even under the same gesture name, and so cannot merge
  // with the earlier command.
  gesture_.clear();
}

void LessonDocument::retranslate() {
  // Covers undone commands too, as their texts serve redo. Changing a command's text does not make
  // the stack signal, hence the explicit undoChanged().
  for (int i = 0; i < stack_.count(); ++i)
    if (auto* command = dynamic_cast<Command*>(const_cast<QUndoCommand*>(stack_.command(i))))
      command->retranslate();
  emit undoChanged();
}

void LessonDocument::change(const Text& text, const QString& gesture,
                            const std::function<void()>& change, bool always) {
  // Two changes named "a" in a row share a serial, say 7, and merge; after closeGesture() a third
  // "a" gets 8 and stands alone. An empty name resets the open gesture.
  if (gesture.isEmpty() || gesture != gesture_) {
    gesture_ = gesture;
    ++gestureSerial_;
  }
  // Serial 0 makes the command's id -1, which the stack never merges.
  const int serial = gesture.isEmpty() ? 0 : gestureSerial_;
  State before = state();
  std::exception_ptr failure;
  try {
    change();
  } catch (...) {
    // Held back so that whatever the change did before it threw is still recorded and can be
    // undone; it is thrown again at the end.
    failure = std::current_exception();
  }
  // Must come before the after snapshot, or the exercise's new data would be missing from the
  // command.
  followLesson();
  State after = state();
  apexKnown_ = after.apex;
  // Worked out while both states are whole: the push below moves them into the command.
  const bool classMoved = before.exercises != after.exercises || before.exercise != after.exercise;
  // The gesture's first command is on top while it lasts.
  const auto* top = stack_.index() > 0 && stack_.index() == stack_.count()
                        ? dynamic_cast<const Command*>(stack_.command(stack_.index() - 1))
                        : nullptr;
  // A later step of an open gesture is pushed even if it changed nothing by itself, so that the
  // merge keeps the latest state. With undone commands above the index there is no top to merge
  // with.
  const bool merges = serial > 0 && top != nullptr && top->serial() == serial;
  if (merges || always || !after.sameSetting(before))
    stack_.push(new Command(*this, text, serial, std::move(before), std::move(after)));
  if (classMoved) emit classChanged();
  if (failure) std::rethrow_exception(failure);
}

void LessonDocument::choose(const constructions::Lesson& lesson) {
  // The text holds a reference to the lesson and is called again by retranslate(), so the lesson
  // must live as long as the command.
  change([&lesson] { return tr("elección de %1").arg(lesson.name()); }, QString(),
         [&] { session_.choose(lesson); }, true);
}

void LessonDocument::setStartData() {
  const constructions::Lesson* lesson = constructions::LessonByKind(session_.kind());
  if (lesson == nullptr) return;
  change([lesson] { return tr("datos de partida de %1").arg(lesson->name()); }, QString(), [&] {
    // The lesson drawn anew where its start puts the bars, the title card
    // gone as any move of the bars takes it away.
    if (!session_.lessonShown()) session_.choose(*lesson);
    const LessonSession::Positions start{lesson->teachingStart.first,
                                         lesson->teachingStart.second};
    // Data set exactly go back to the bars, even where the bars stand at
    // the start already.
    if (session_.dataSetExactly())
      session_.setDataAt(start);
    else
      session_.setPositions(start);
  });
}

void LessonDocument::moveApex(QPoint apex, const QString& gesture) {
  // Set directly, without a snapshot first: apexMoved() finds the old position in apexKnown_.
  session_.setTriangleApex({apex.x(), apex.y()});
  apexMoved(gesture);
}

void LessonDocument::apexMoved(const QString& gesture) {
  const QPoint now = pointOf(session_.triangle().apex);
  if (apexKnown_ == now) return;
  if (gesture.isEmpty() || gesture != gesture_) {
    gesture_ = gesture;
    ++gestureSerial_;
  }
  State before = state();
  // The session already holds the new apex, so the old one is put back into the snapshot. With
  // (50, 50) known and (60, 40) in the session, undo returns to (50, 50).
  before.apex = apexKnown_;
  followLesson();
  State after = state();
  apexKnown_ = now;
  const bool classMoved = before.exercises != after.exercises;
  stack_.push(new Command(*this, [] { return tr("movimiento del vértice"); },
                          gesture.isEmpty() ? 0 : gestureSerial_,
                          std::move(before), std::move(after)));
  if (classMoved) emit classChanged();
}

// ---- The class -----------------------------------------------------------------------

void LessonDocument::followLesson() {
  if (exercise_ < 0) return;
  // The exercise is left, not changed, when its index no longer exists, no lesson is shown or the
  // lesson is of another kind.
  if (exercise_ >= static_cast<int>(class_.exercises.size()) || !session_.lessonShown() ||
      session_.kind() != class_.exercises[static_cast<std::size_t>(exercise_)].kind) {
    exercise_ = -1;
    return;
  }
  Exercise& exercise = class_.exercises[static_cast<std::size_t>(exercise_)];
  const Exercise shown = exerciseShown();
  const LessonSession::Positions at = session_.drawnAt();
  // The positions are compared with those noted when the exercise was drawn, not with its stored
  // setting. Merely visiting an exercise whose setting differs from where the session drew it
  // therefore leaves it unmodified.
  if (shown.values == exercise.values && shown.apex == exercise.apex && at == shownAt_) return;
  // Only the data, setting and apex follow the lesson; the title, note, step, highlight and
  // unknown keys stay as they were.
  exercise.values = shown.values;
  exercise.setting = shown.setting;
  exercise.apex = shown.apex;
  shownAt_ = at;
}

// With no lesson shown the result keeps kind 0, which addExercise() takes as nothing to add.
Exercise LessonDocument::exerciseShown() const {
  Exercise exercise;
  const constructions::Lesson* lesson = constructions::LessonByKind(session_.kind());
  if (lesson == nullptr || !session_.lessonShown()) return exercise;
  exercise.kind = lesson->kind;
  if (constructions::DataSpec(lesson->kind) != nullptr) {
    exercise.values = session_.dataValues();
    exercise.setting = {session_.drawnAt().first, session_.drawnAt().second};
  }
  if (lesson->kind == constructions::kTriangleKind) exercise.apex = pointOf(session_.triangle().apex);
  const Playback& playback = session_.playback();
  const int steps = static_cast<int>(lesson->steps.size());
  // In a lesson of 5 steps, playback on at step 2 gives 2; playback off, or on for another lesson,
  // gives 5.
  exercise.step = playback.isOn() && playback.kind() == lesson->kind ? playback.step() : steps;
  exercise.highlight = playback.highlights();
  return exercise;
}

void LessonDocument::showExercise(const Exercise& exercise) {
  const constructions::Lesson* lesson = constructions::LessonByKind(exercise.kind);
  if (lesson == nullptr) return;
  // The lesson is chosen first, as the apex, positions or data set next apply to it. Bar positions
  // are preferred when they yield the same values; other values are set exactly, together with
  // their setting.
  session_.choose(*lesson);
  if (exercise.kind == constructions::kTriangleKind)
    session_.setTriangleApex({exercise.apex.x(), exercise.apex.y()});
  else if (BarsGiveData(exercise))
    session_.setPositions(exercise.setting.x(), exercise.setting.y());
  else if (constructions::DataSpec(exercise.kind) != nullptr)
    session_.setData(exercise.values,
                     LessonSession::Positions{exercise.setting.x(), exercise.setting.y()});
}

void LessonDocument::showExerciseStep(const Exercise& exercise) {
  Playback& playback = session_.playback();
  playback.setHighlights(exercise.highlight);
  // The count comes from the playback, so the exercise's lesson must have been chosen before this
  // runs.
  const int steps = playback.stepCount();
  // A step short of the whole figure needs step by step; the whole figure
  // leaves the mode as it is.
  if (exercise.step < steps) {
    if (!playback.isOn()) playback.setOn(true);
    playback.showStep(exercise.step);
  } else if (playback.isOn()) {
    playback.showStep(steps);
  }
}

void LessonDocument::changeClass(const Text& text, const std::function<void()>& change) {
  // The parameter hides the member function of the same name, hence the explicit this.
  this->change(text, QString(), change);
}

void LessonDocument::newClass() {
  closeGesture();
  // The old commands hold the former class's exercises; undoing one would bring them into the new
  // class.
  stack_.clear();
  class_ = {};
  savedClass_ = {};
  exercise_ = -1;
  emit classChanged();
}

void LessonDocument::openClass(ClassFile file, std::optional<ClassFile> saved) {
  closeGesture();
  stack_.clear();
  class_ = std::move(file);
  // Copies class_ after it has received the file, so the order matters. When a differing saved
  // class is given, the opened one counts as modified from the start.
  savedClass_ = saved ? std::move(*saved) : class_;
  exercise_ = -1;
  if (!class_.exercises.empty()) {
    const Exercise first = class_.exercises.front();
    showExercise(first);
    exercise_ = 0;
    shownAt_ = session_.drawnAt();
    // Showing the exercise may have moved the apex outside any command; without this the next
    // apexMoved() would start from the old place.
    apexKnown_ = pointOf(session_.triangle().apex);
    showExerciseStep(first);
  }
  emit classChanged();
}

void LessonDocument::addExercise() {
  Exercise exercise = exerciseShown();
  if (exercise.kind == 0) return;
  const int index = static_cast<int>(class_.exercises.size());
  // The text outlives this call and so copies the index; the change runs before changeClass()
  // returns and may hold references.
  changeClass([index] { return tr("adición del ejercicio %1").arg(index + 1); }, [&] {
    class_.exercises.push_back(std::move(exercise));
    // The new exercise becomes the one shown, with its positions noted so that followLesson()
    // finds nothing to update.
    exercise_ = index;
    shownAt_ = session_.drawnAt();
  });
}

void LessonDocument::removeExercise(int index) {
  if (index < 0 || index >= static_cast<int>(class_.exercises.size())) return;
  changeClass([index] { return tr("supresión del ejercicio %1").arg(index + 1); }, [&] {
    class_.exercises.erase(class_.exercises.begin() + index);
    // Keeps the index on the same exercise: with 3 shown, removing 1 gives 2, and removing 3
    // itself gives -1. The drawing stays.
    if (exercise_ == index)
      exercise_ = -1;
    else if (exercise_ > index)
      --exercise_;
  });
}

void LessonDocument::moveExercise(int index, int by) {
  const int to = index + by;
  const int count = static_cast<int>(class_.exercises.size());
  if (index < 0 || index >= count || to < 0 || to >= count || by == 0) return;
  changeClass([index] { return tr("traslado del ejercicio %1").arg(index + 1); }, [&] {
    const Exercise moved = class_.exercises[static_cast<std::size_t>(index)];
    class_.exercises.erase(class_.exercises.begin() + index);
    // The position counts after the erase, so it is the final index. Moving A by 2 in A B C D
    // gives B C A D; if B was shown, its index goes from 1 to 0, while D keeps 3.
    class_.exercises.insert(class_.exercises.begin() + to, moved);
    if (exercise_ == index)
      exercise_ = to;
    else if (exercise_ > index && exercise_ <= to)
      --exercise_;
    else if (exercise_ < index && exercise_ >= to)
      ++exercise_;
  });
}

void LessonDocument::setExerciseTitle(int index, const QString& title) {
  // An equal title returns early, which also keeps an open gesture open.
  if (index < 0 || index >= static_cast<int>(class_.exercises.size()) ||
      class_.exercises[static_cast<std::size_t>(index)].title == title)
    return;
  changeClass([index] { return tr("título del ejercicio %1").arg(index + 1); },
              [&] { class_.exercises[static_cast<std::size_t>(index)].title = title; });
}

void LessonDocument::setExerciseNote(int index, const QString& note) {
  if (index < 0 || index >= static_cast<int>(class_.exercises.size()) ||
      class_.exercises[static_cast<std::size_t>(index)].note == note)
    return;
  changeClass([index] { return tr("nota del ejercicio %1").arg(index + 1); },
              [&] { class_.exercises[static_cast<std::size_t>(index)].note = note; });
}

void LessonDocument::goToExercise(int index) {
  // Stepping past either end from nextExercise() or previousExercise() ends here and changes
  // nothing.
  if (index < 0 || index >= static_cast<int>(class_.exercises.size())) return;
  const Exercise exercise = class_.exercises[static_cast<std::size_t>(index)];
  change(
      [index] { return tr("elección del ejercicio %1").arg(index + 1); }, QString(),
      [&] {
        showExercise(exercise);
        exercise_ = index;
        shownAt_ = session_.drawnAt();
      },
      true);
  // Outside the command, so undo does not return to the earlier step; it is skipped if the change
  // throws.
  showExerciseStep(exercise);
}

QString LessonDocument::undoText() const {
  return stack_.canUndo() ? tr("Deshacer %1").arg(stack_.undoText()) : QString();
}

QString LessonDocument::redoText() const {
  return stack_.canRedo() ? tr("Rehacer %1").arg(stack_.redoText()) : QString();
}

void LessonDocument::undo() {
  // A drag that goes on after the undo then starts a command of its own.
  closeGesture();
  stack_.undo();
}

void LessonDocument::redo() {
  closeGesture();
  stack_.redo();
}

}  // namespace lesson
