#pragma once
// The lesson as a document: its session and the undo stack of the changes
// made to it. Every change of the lesson (a choice, a track-bar gesture, a
// handle's drag, the data typed, the triangle's apex, the lesson's starting
// data) is one command on the stack, which holds the states before and
// after it; undoing puts the state before back, redoing the one after, each
// drawn again exactly as it was drawn.
//
// What is not the lesson stays out of it: the step gone to, the language,
// the view's settings.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>

#include "lesson/class_file.h"
#include "lesson/lesson_session.h"

namespace constructions {
struct Lesson;
}

namespace lesson {

class LessonDocument : public QObject {
  Q_OBJECT
 public:
  // How many changes can be undone: each keeps two pictures of the area.
  static constexpr int kUndoLimit = 60;

  explicit LessonDocument(LessonSession& session, QObject* parent = nullptr);
  ~LessonDocument() override;

  [[nodiscard]] LessonSession& session() { return session_; }
  [[nodiscard]] QUndoStack& undoStack() { return stack_; }

  // A gesture groups the changes made while it lasts into one command (a
  // track bar's drag or run of keys, a handle's drag): changes with the same
  // gesture merge until the gesture is closed. An empty gesture is a change
  // of its own.
  // Runs `change` as one command named by `text` ("elección de Elipse …",
  // without the "Deshacer"), made again in the language in force when the
  // language changes. A change that leaves the lesson as it was is
  // no command, but for a choice (`always`): choosing the lesson shown
  // draws it anew from its first step. Errors of the change pass on once it
  // is on the stack.
  using Text = std::function<QString()>;
  void change(const Text& text, const QString& gesture, const std::function<void()>& change,
              bool always = false);
  // A change named by a text made once (it keeps its language).
  void change(const QString& text, const QString& gesture, const std::function<void()>& change,
              bool always = false) {
    this->change(Text([text] { return text; }), gesture, change, always);
  }
  // The commands' names made again in the language in force.
  void retranslate();
  void closeGesture();
  [[nodiscard]] bool gestureOpen(const QString& gesture) const { return gesture_ == gesture; }

  // The commands.
  void choose(const constructions::Lesson& lesson);
  // The lesson's teaching start: the positions its table gives a teacher
  // to begin from.
  void setStartData();
  // The triangle's apex moved (the session's, set as the student drags it
  // or moves it with the keys), from where it was after the last command
  // (a drag ended, a run of keys): one command, merged while `gesture`
  // stays open.
  void apexMoved(const QString& gesture);
  // The apex set and, as one command (merged while `gesture` stays open),
  // kept.
  void moveApex(QPoint apex, const QString& gesture);

  // The class (lesson/class_file.h): its exercises and the one shown (-1
  // none). Going to an exercise chooses its lesson and draws its data
  // exactly (one command); any change of the lesson while on an exercise
  // changes that exercise in the same command, and choosing another lesson
  // leaves it. Adding, removing, moving, renaming and the notes are commands
  // too, so undo gives the class back with the lesson.
  [[nodiscard]] const ClassFile& classFile() const { return class_; }
  [[nodiscard]] int exercise() const { return exercise_; }
  // Whether the class differs from the one last opened or saved (undoing
  // back to it clears the mark; walking through the exercises is no
  // change of the class).
  [[nodiscard]] bool classModified() const { return class_ != savedClass_; }
  // The lesson shown as an exercise: its data and setting, the apex, the
  // step shown (the whole figure with step by step off) and the highlight.
  [[nodiscard]] Exercise exerciseShown() const;
  // A new class, or one read from a file: nothing to undo, not modified; an
  // opened class shows its first exercise.
  void newClass();
  // `saved`: the class as its file holds it, when that is not `file` (a
  // recovery copy of changes never saved).
  void openClass(ClassFile file, std::optional<ClassFile> saved = std::nullopt);
  // The class as saved now: no longer modified.
  void classSaved() { savedClass_ = class_; emit classChanged(); }
  void addExercise();
  void removeExercise(int index);
  // Exercise `index` moved `by` places (-1 up, 1 down).
  void moveExercise(int index, int by);
  void setExerciseTitle(int index, const QString& title);
  void setExerciseNote(int index, const QString& note);
  void goToExercise(int index);
  void nextExercise() { goToExercise(exercise_ + 1); }
  void previousExercise() { goToExercise(exercise_ < 0 ? 0 : exercise_ - 1); }

  // The gallery's sheet: the page of solved exercises the gallery opens
  // on, set from the lesson shown when it is opened (0 before that). Not a
  // change of the lesson: nothing to undo.
  [[nodiscard]] int gallerySheet() const { return gallerySheet_; }
  void setGallerySheet(int sheet) { gallerySheet_ = sheet; }

  // "Deshacer elección de …", "Rehacer arrastre de F1": the undo stack's
  // texts with their verb, empty when there is nothing to undo or redo.
  [[nodiscard]] QString undoText() const;
  [[nodiscard]] QString redoText() const;
  void undo();
  void redo();

  // The state as a command keeps it: the session's and the apex.
  struct State {
    LessonSession::State session;
    QPoint apex;
    std::vector<Exercise> exercises;
    int exercise = -1;
    [[nodiscard]] bool sameSetting(const State& other) const {
      return session.sameSetting(other.session) && apex == other.apex &&
             exercises == other.exercises && exercise == other.exercise;
    }
  };
  [[nodiscard]] State state() const;
  void restore(const State& state);

 signals:
  // The texts of the undo and redo actions changed.
  void undoChanged();
  // The class, the exercise shown or whether it is modified changed.
  void classChanged();

 private:
  class Command;
  LessonSession& session_;
  QUndoStack stack_;
  QString gesture_;
  int gestureSerial_ = 0;
  // The apex after the last command or undo: where an apex move starts.
  QPoint apexKnown_;
  int gallerySheet_ = 0;
  ClassFile class_;
  ClassFile savedClass_;
  int exercise_ = -1;
  // The setting the exercise shown was drawn at, as shown or last followed.
  LessonSession::Positions shownAt_;
  // The exercise shown follows the lesson: a change of its data changes it,
  // another lesson leaves it.
  void followLesson();
  // Draws `exercise` on the session (its lesson, data, apex) and shows its
  // step.
  void showExercise(const Exercise& exercise);
  void showExerciseStep(const Exercise& exercise);
  // A change of the class alone, as one command.
  void changeClass(const Text& text, const std::function<void()>& change);
};

}  // namespace lesson
