#pragma once
// Files the program writes (figures, printed pages) are written whole or not
// at all: into a temporary file beside the target, flushed to the disk, then
// renamed over it. A target that exists and is not a regular file (a
// device, a FIFO, a folder, a link to one of those) is refused and left as
// it is; a link to a regular file writes that file and stays a link.
// Failures are said in Spanish, in the program's words.

#include <QByteArray>
#include <QString>

namespace app {

// What a failed system call means, for a teacher: "no queda espacio en el
// disco", "permiso denegado"…
[[nodiscard]] QString SystemErrorText(int error);

// A file being written: open() makes the temporary file beside the target
// (and removes the temporaries earlier runs left there when killed), the
// caller writes it (through write() or through its path), commit() puts it
// in the target's place. Destroyed uncommitted, the temporary goes and the
// target is as it was.
class WholeFile {
 public:
  explicit WholeFile(QString target);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // An error message, empty when the temporary file is ready.
  [[nodiscard]] QString open();
  // The temporary file's path, for writers that open files themselves.
  [[nodiscard]] const QString& temporaryPath() const { return temporary_; }
  [[nodiscard]] QString write(const QByteArray& bytes);
  // Flushes the temporary file to the disk and renames it over the target.
  [[nodiscard]] QString commit();

 private:
  // `what`: the message, translated, with %1 for the target and %2 for the
  // system's reason.
  [[nodiscard]] QString failure(const QString& what, int error) const;

  QString target_;     // as given, for messages
  QString resolved_;   // the file really written (links followed)
  QString temporary_;  // empty once committed or removed
  int fd_ = -1;
  int mode_ = 0;  // the permissions the written file gets
};

// Writes `bytes` to `file` whole or not at all. Returns an error message in
// Spanish, empty when written.
[[nodiscard]] QString WriteWholeFile(const QString& file, const QByteArray& bytes);

}  // namespace app
