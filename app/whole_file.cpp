#include "app/whole_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int kNameMax = 255;  // bytes in one name of a path, on every Linux file system we meet

QByteArray bytesOf(const QString& path) { return QFile::encodeName(path); }

// What failed, with the target (%1) and the system's reason (%2).
QString cannotWrite() {
  return QCoreApplication::translate("files", "No se puede escribir %1: %2");
}
QString couldNotSave() {
  return QCoreApplication::translate("files", "No se pudo guardar %1: %2");
}

// A named temporary: ".NAME.korvela-part-PID-XXXXXX~" beside the target, or
// ".korvela-part-PID-XXXXXX~" when the target's name leaves no room for
// that; it also carries kMark, so that what a killed run left is told apart
// from a person's file of a similar name.
constexpr char kTag[] = "korvela-part-";
constexpr char kMark[] = "user.korvela.part";

QByteArray temporaryPrefix(const QByteArray& name) {
  const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid()));
  QByteArray prefix = '.' + name + '.' + kTag + pid + '-';
  if (prefix.size() + 7 > kNameMax) prefix = QByteArray(".") + kTag + pid + '-';
  return prefix;
}

// The process id in the name of a temporary made for `name`, or 0 for any
// other name.
long ownerOf(const QByteArray& entry, const QByteArray& name) {
  QByteArray rest;
  for (const QByteArray& start : {'.' + name + '.' + kTag, QByteArray(".") + kTag}) {
    if (entry.startsWith(start)) {
      rest = entry.mid(start.size());
      break;
    }
  }
  if (!rest.endsWith('~')) return 0;
  rest.chop(1);
  const qsizetype dash = rest.indexOf('-');
  if (dash <= 0 || rest.size() - dash - 1 != 6) return 0;
  bool ok = false;
  const long pid = rest.left(dash).toLong(&ok);
  return ok && pid > 0 ? pid : 0;
}

// Marks an open temporary as this program's, with the process writing it.
void markAsOurs(int fd) {
  const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid()));
  ::fsetxattr(fd, kMark, pid.constData(), static_cast<size_t>(pid.size()), 0);
}

// Removes the temporaries of runs for `name` in `folder` whose process is
// gone (killed before its rename): only files named as ours and marked as
// ours by that very process; a run still writing keeps its own, and a file
// that merely looks like one is left alone.
void removeStaleTemporaries(const QByteArray& folder, const QByteArray& name) {
  DIR* dir = ::opendir(folder.constData());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray entryName(entry->d_name);
    const long pid = ownerOf(entryName, name);
    if (pid == 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    const QByteArray path = folder + '/' + entryName;
    // Only plain files of this user's: never a link or another's file.
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::getuid())
      continue;
    char mark[32] = {};
    const ssize_t length = ::lgetxattr(path.constData(), kMark, mark, sizeof mark - 1);
    if (length <= 0 || QByteArray(mark, length) != QByteArray::number(static_cast<qint64>(pid)))
      continue;
    ::unlink(path.constData());
  }
  ::closedir(dir);
}

// The file the system means by `path`: the folder as the system resolves it
// (links and ".." followed in the system's order), then the last name; a
// link there is followed to its end (a dangling one to the place it names).
// Returns the path, or sets `error`.
QByteArray resolvedTarget(QByteArray path, int& error) {
  for (int hops = 0; hops <= 40; ++hops) {
    if (path.endsWith('/')) {
      error = EISDIR;
      return {};
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    if (name == "." || name == "..") {
      error = EISDIR;
      return {};
    }
    char* real = ::realpath(folder.constData(), nullptr);
    if (real == nullptr) {
      error = errno;
      return {};
    }
    QByteArray full(real);
    std::free(real);
    if (!full.endsWith('/')) full += '/';
    full += name;
    struct stat info {};
    if (::lstat(full.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return full;
    QByteArray link(static_cast<qsizetype>(PATH_MAX) + 1, '\0');
    const ssize_t length = ::readlink(full.constData(), link.data(), static_cast<size_t>(PATH_MAX));
    if (length < 0) {
      error = errno;
      return {};
    }
    link.truncate(length);
    path = link.startsWith('/') ? link : full.left(full.lastIndexOf('/') + 1) + link;
  }
  error = ELOOP;
  return {};
}

int currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<int>(mask);
}

}  // namespace

QString SystemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return QCoreApplication::translate("files", "no queda espacio en el disco");
    case EDQUOT:
      return QCoreApplication::translate(
          "files", "se ha llegado al límite de espacio de este usuario en el disco");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("files", "permiso denegado");
    case ENOENT:
      return QCoreApplication::translate("files", "no existe la carpeta");
    case ENOTDIR:
      return QCoreApplication::translate("files", "una parte de la ruta no es una carpeta");
    case EISDIR:
      return QCoreApplication::translate("files", "es una carpeta");
    case ENAMETOOLONG:
      return QCoreApplication::translate("files", "el nombre es demasiado largo");
    case EROFS:
      return QCoreApplication::translate("files", "el disco es de solo lectura");
    case EIO:
      return QCoreApplication::translate("files", "error de lectura o escritura en el disco");
    case ELOOP:
      return QCoreApplication::translate("files", "demasiados enlaces simbólicos seguidos");
    case EMFILE:
    case ENFILE:
      return QCoreApplication::translate("files", "hay demasiados archivos abiertos");
    case EFBIG:
      return QCoreApplication::translate("files", "el archivo es demasiado grande");
    case EBUSY:
    case ETXTBSY:
      return QCoreApplication::translate("files", "el archivo está en uso");
    case EXDEV:
      return QCoreApplication::translate("files", "no se puede mover entre discos");
    default:
      return QCoreApplication::translate("files", "error %1 del sistema").arg(error);
  }
}

WholeFile::WholeFile(QString target) : target_(std::move(target)) {}

WholeFile::~WholeFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!named_.isEmpty()) ::unlink(named_.constData());
}

QString WholeFile::failure(const QString& what, int error) const {
  return what.arg(target_, SystemErrorText(error));
}

QString WholeFile::open() {
  if (target_.isEmpty())
    return QCoreApplication::translate("files",
                                       "No se puede escribir: falta el nombre del archivo");
  int error = 0;
  const QByteArray path = resolvedTarget(bytesOf(target_), error);
  if (path.isEmpty()) return failure(cannotWrite(), error);
  resolved_ = QFile::decodeName(path);
  struct stat info {};
  if (::stat(path.constData(), &info) == 0) {
    if (!S_ISREG(info.st_mode))
      return cannotWrite().arg(
          target_, S_ISDIR(info.st_mode)
                       ? SystemErrorText(EISDIR)
                       : QCoreApplication::translate("files", "no es un archivo normal"));
    // A file the user may not write stays as it is, though the folder
    // would let a new file take its name.
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
      return failure(cannotWrite(), errno);
    mode_ = static_cast<int>(info.st_mode & 07777);
    exists_ = true;
    owner_ = info.st_uid;
    group_ = info.st_gid;
    links_ = info.st_nlink;
  } else if (errno != ENOENT) {
    return failure(cannotWrite(), errno);
  } else {
    mode_ = 0666 & ~currentUmask();
  }
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
  const QByteArray name = path.mid(slash + 1);
  if (name.size() > kNameMax) return failure(cannotWrite(), ENAMETOOLONG);
  removeStaleTemporaries(folder, name);
  // A file with no name, where the file system makes one: nothing of it
  // stays if the run is killed before the rename.
  fd_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(mode_));
  if (fd_ >= 0) {
    temporary_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
  } else {
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
      return failure(cannotWrite(), errno);
    QByteArray pattern = folder + '/' + temporaryPrefix(name) + "XXXXXX~";
    fd_ = ::mkostemps(pattern.data(), 1, O_CLOEXEC);
    if (fd_ < 0) return failure(cannotWrite(), errno);
    named_ = pattern;
    temporary_ = QFile::decodeName(pattern);
  }
  markAsOurs(fd_);
  if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) return failure(cannotWrite(), errno);
  return {};
}

QString WholeFile::write(const QByteArray& bytes) {
  if (fd_ < 0) return QCoreApplication::translate("files", "No se puede escribir %1").arg(target_);
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return failure(couldNotSave(), errno);
    }
    data += n;
    left -= n;
  }
  return {};
}

QString WholeFile::writeIntoTarget() {
  // The finished content, read back whole from the temporary.
  QByteArray content;
  const off_t size = ::lseek(fd_, 0, SEEK_END);
  if (size < 0) return failure(couldNotSave(), errno);
  content.resize(static_cast<qsizetype>(size));
  for (qsizetype done = 0; done < content.size();) {
    const ssize_t n = ::pread(fd_, content.data() + done, static_cast<size_t>(content.size() - done),
                              static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failure(couldNotSave(), n < 0 ? errno : EIO);
    done += n;
  }
  const int target = ::open(bytesOf(resolved_).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (target < 0) return failure(couldNotSave(), errno);
  // The room first: a full disk refuses here, with the old content whole.
  if (const int reserved = ::posix_fallocate(target, 0, size);
      reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
    ::close(target);
    return failure(couldNotSave(), reserved);
  }
  for (qsizetype done = 0; done < content.size();) {
    const ssize_t n = ::pwrite(target, content.constData() + done,
                               static_cast<size_t>(content.size() - done), static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int reason = n < 0 ? errno : EIO;
      ::close(target);
      return failure(couldNotSave(), reason);
    }
    done += n;
  }
  if (::ftruncate(target, size) != 0 || ::fsync(target) != 0) {
    const int reason = errno;
    ::close(target);
    return failure(couldNotSave(), reason);
  }
  if (::close(target) != 0) return failure(couldNotSave(), errno);
  return {};
}

QString WholeFile::commit() {
  if (fd_ < 0 || temporary_.isEmpty())
    return QCoreApplication::translate("files", "No se pudo guardar %1").arg(target_);
  // The old file's owner and group go to the new one; where they cannot
  // (another's file the user may write), or where the old file has other
  // names, the content goes into the old file itself.
  bool intoTarget = exists_ && links_ > 1;
  if (exists_ && !intoTarget && ::fchown(fd_, owner_, group_) != 0) {
    if (errno != EPERM) return failure(couldNotSave(), errno);
    intoTarget = true;
  }
  if (exists_ && !intoTarget && ::fchmod(fd_, static_cast<mode_t>(mode_)) != 0)
    return failure(couldNotSave(), errno);
  if (intoTarget) {
    QString error = writeIntoTarget();
    ::close(fd_);
    fd_ = -1;
    if (!named_.isEmpty()) ::unlink(named_.constData());
    named_.clear();
    temporary_.clear();
    return error;
  }
  // On the disk before it takes the name: a crash then leaves the old file
  // or the new one, never a part.
  if (::fsync(fd_) != 0) return failure(couldNotSave(), errno);
  if (named_.isEmpty()) {
    // The nameless file gets a name of ours beside the target, then the
    // target's.
    const QByteArray path = bytesOf(resolved_);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray prefix = folder + '/' + temporaryPrefix(path.mid(slash + 1));
    const QByteArray source = QByteArray("/proc/self/fd/") + QByteArray::number(fd_);
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; named_.isEmpty(); ++attempt) {
      QByteArray candidate = prefix;
      for (int i = 0; i < 6; ++i)
        candidate += kLetters[QRandomGenerator::global()->bounded(62)];
      candidate += '~';
      if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, candidate.constData(),
                   AT_SYMLINK_FOLLOW) == 0) {
        named_ = candidate;
      } else if (errno != EEXIST || attempt == 100) {
        return failure(couldNotSave(), errno);
      }
    }
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return failure(couldNotSave(), errno);
  if (::rename(named_.constData(), bytesOf(resolved_).constData()) != 0)
    return failure(couldNotSave(), errno);
  named_.clear();
  temporary_.clear();
  return {};
}

QString WriteWholeFile(const QString& file, const QByteArray& bytes) {
  WholeFile out(file);
  QString error = out.open();
  if (error.isEmpty()) error = out.write(bytes);
  if (error.isEmpty()) error = out.commit();
  return error;
}

}  // namespace app
