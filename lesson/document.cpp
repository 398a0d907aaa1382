#include "lesson/document.h"

#include <QUndoCommand>

#include <exception>
#include <utility>

#include "constructions/lessons.h"

namespace lesson {

// A change: the states before and after it. Done already when pushed (the
// change ran through the session); undone and redone by putting a state
// back. Changes of one open gesture merge into the first.
class LessonDocument::Command : public QUndoCommand {
 public:
  static constexpr int kGestureId = 1;

  Command(LessonDocument& document, Text text, int serial, State before, State after)
      : document_(document),
        text_(std::move(text)),
        serial_(serial),
        before_(std::move(before)),
        after_(std::move(after)) {
    setText(text_());
  }
  void retranslate() { setText(text_()); }

  void undo() override { document_.restore(before_); }
  void redo() override {
    if (std::exchange(done_, false)) return;
    document_.restore(after_);
  }
  [[nodiscard]] int serial() const { return serial_; }
  [[nodiscard]] int id() const override { return serial_ > 0 ? kGestureId : -1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const Command*>(other);
    if (next->serial_ != serial_) return false;
    after_ = next->after_;
    // A gesture that ends where it began (Escape, a drag back) leaves none.
    // The setting is the one before it, drawn again: the change before
    // gives that drawing back from now on.
    if (after_.sameSetting(before_)) {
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
  State before_;
  State after_;
  bool done_ = true;
};

namespace {

QPoint pointOf(graph::Point p) {
  return {p.x, p.y};
}

}  // namespace

LessonDocument::LessonDocument(LessonSession& session, QObject* parent)
    : QObject(parent), session_(session), apexKnown_(pointOf(session.triangle().apex)) {
  stack_.setUndoLimit(kUndoLimit);
  connect(&stack_, &QUndoStack::indexChanged, this, &LessonDocument::undoChanged);
  connect(&stack_, &QUndoStack::cleanChanged, this, &LessonDocument::undoChanged);
}

LessonDocument::~LessonDocument() {
  // The commands go before the session they name.
  stack_.clear();
}

LessonDocument::State LessonDocument::state() const {
  State state;
  state.session = session_.state();
  state.apex = pointOf(session_.triangle().apex);
  return state;
}

void LessonDocument::restore(const State& state) {
  session_.setTriangleApex({state.apex.x(), state.apex.y()});
  apexKnown_ = state.apex;
  session_.restore(state.session);
}

void LessonDocument::closeGesture() {
  gesture_.clear();
}

void LessonDocument::retranslate() {
  for (int i = 0; i < stack_.count(); ++i)
    if (auto* command = dynamic_cast<Command*>(const_cast<QUndoCommand*>(stack_.command(i))))
      command->retranslate();
  emit undoChanged();
}

void LessonDocument::change(const Text& text, const QString& gesture,
                            const std::function<void()>& change, bool always) {
  if (gesture.isEmpty() || gesture != gesture_) {
    gesture_ = gesture;
    ++gestureSerial_;
  }
  const int serial = gesture.isEmpty() ? 0 : gestureSerial_;
  State before = state();
  std::exception_ptr failure;
  try {
    change();
  } catch (...) {
    failure = std::current_exception();
  }
  State after = state();
  apexKnown_ = after.apex;
  // The gesture's first command is on top while it lasts.
  const auto* top = stack_.index() > 0 && stack_.index() == stack_.count()
                        ? dynamic_cast<const Command*>(stack_.command(stack_.index() - 1))
                        : nullptr;
  const bool merges = serial > 0 && top != nullptr && top->serial() == serial;
  if (merges || always || !after.sameSetting(before))
    stack_.push(new Command(*this, text, serial, std::move(before), std::move(after)));
  if (failure) std::rethrow_exception(failure);
}

void LessonDocument::choose(const constructions::Lesson& lesson) {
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
  State after = state();
  State before = after;
  before.apex = apexKnown_;
  apexKnown_ = now;
  stack_.push(new Command(*this, [] { return tr("movimiento del vértice"); },
                          gesture.isEmpty() ? 0 : gestureSerial_,
                          std::move(before), std::move(after)));
}

QString LessonDocument::undoText() const {
  return stack_.canUndo() ? tr("Deshacer %1").arg(stack_.undoText()) : QString();
}

QString LessonDocument::redoText() const {
  return stack_.canRedo() ? tr("Rehacer %1").arg(stack_.redoText()) : QString();
}

void LessonDocument::undo() {
  closeGesture();
  stack_.undo();
}

void LessonDocument::redo() {
  closeGesture();
  stack_.redo();
}

}  // namespace lesson
