#pragma once
// The recovery copy of a class with changes not saved: written whole (the
// safe writer) a few seconds after each change, into the user's state
// folder ($XDG_STATE_HOME/korvela, ~/.local/state/korvela by default), one
// copy to each running Korvela (its name carries the process's number, and
// a lock held while the program runs tells a live program's copy from one a
// crash or a kill left). Saved, or set aside, the copy goes; a clean close
// removes it. At the next start, a copy left behind is offered back
// (Recuperar / Descartar). A program that has not set its maker's name (a
// test, the driver) keeps none.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QLockFile;
class QWidget;

namespace lesson {
class LessonDocument;
}

namespace app {

class RecoveryCopy : public QObject {
  Q_OBJECT
 public:
  // How long after a change the copy is written.
  static constexpr int kDelayMilliseconds = 2000;

  // `classPath` gives the file the class was opened from or saved to.
  RecoveryCopy(lesson::LessonDocument& document, std::function<QString()> classPath,
               QObject* parent);
  ~RecoveryCopy() override;

  // The folder the copies go in ("" when none are kept).
  [[nodiscard]] static QString folder();
  // This program's copy ("" when none are kept).
  [[nodiscard]] const QString& path() const { return path_; }
  // Writes the copy now (the timer's work), or removes it when the class
  // has no changes to keep.
  void writeNow();
  // A clean close: the copy goes.
  void discard();

  // Copies left by programs no longer running, each taken (locked) for
  // this one: asks of each whether to recover it; `open` receives the class
  // and the file it came from. Every copy offered is then removed.
  using Open = std::function<void(const QString& copy, const QString& original)>;
  static void offerLeftCopies(QWidget* parent, const Open& open);

 private:
  lesson::LessonDocument& document_;
  std::function<QString()> classPath_;
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
};

// The key a recovery copy names the class's own file by (removed when the
// copy is opened again).
inline constexpr const char* kRecoveredFromKey = "copia-de";

}  // namespace app
