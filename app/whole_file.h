#pragma once
// Files the program writes (figures, printed pages) are written whole or not
// at all: into a temporary file beside the target, flushed to the disk, then
// renamed over it. The target is the file the system resolves: links are
// followed as the system follows them, so "sub/../x.pdf" with "sub" a link
// names the file beside the link's end, never a path tidied as text. A
// target that exists and is not a regular file (a device, a FIFO, a folder,
// a link to one of those) is refused and left as it is; so is a file the
// user may not write. A link to a regular file writes that file and stays a
// link. The written file keeps the old one's owner, group and mode; where
// the old file has other names (hard links) or an owner the user cannot
// give the new one, the finished content is written into the old file
// itself, its room taken on the disk first, so that every name sees it.
// Failures are said in Spanish, in the program's words.

#include <QByteArray>
#include <QString>

namespace app {

// What a failed system call means, for a teacher: "no queda espacio en el
// disco", "permiso denegado"…
[[nodiscard]] QString SystemErrorText(int error);

// A file being written: open() makes the temporary file beside the target
// (where the file system can, one with no name at all, which a killed run
// cannot leave behind; else a named one, marked as this program's, and the
// marked temporaries of killed runs are removed there), the caller writes it
// (through write() or through its path), commit() puts it in the target's
// place. Destroyed uncommitted, the temporary goes and the target is as it
// was.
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

  // Puts the finished temporary's content into the existing target itself.
  [[nodiscard]] QString writeIntoTarget();

  QString target_;     // as given, for messages
  QString resolved_;   // the file really written (links followed)
  QString temporary_;  // its path for writers; empty once committed or removed
  QByteArray named_;   // the temporary's name on the disk, empty while it has none
  int fd_ = -1;
  int mode_ = 0;  // the permissions the written file gets
  bool exists_ = false;  // the target was there: its owner and links to keep
  unsigned owner_ = 0;
  unsigned group_ = 0;
  unsigned long links_ = 1;
};

// Writes `bytes` to `file` whole or not at all. Returns an error message in
// Spanish, empty when written.
[[nodiscard]] QString WriteWholeFile(const QString& file, const QByteArray& bytes);

}  // namespace app
