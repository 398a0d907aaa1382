#include "app/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// Names of the temporaries: ".NAME.PID.XXXXXX" beside the target, or
// ".korvela.PID.XXXXXX" when the target's name leaves no room for that.
QByteArray temporaryPrefix(const QByteArray& name) {
  const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid()));
  QByteArray prefix = '.' + name + '.' + pid + '.';
  if (prefix.size() + 6 > kNameMax) prefix = ".korvela." + pid + '.';
  return prefix;
}

// The process id in a temporary's name left by a run for `name`, or 0.
long ownerOf(const QByteArray& entry, const QByteArray& name) {
  QByteArray rest;
  for (const QByteArray& start : {'.' + name + '.', QByteArray(".korvela.")}) {
    if (entry.startsWith(start)) {
      rest = entry.mid(start.size());
      break;
    }
  }
  const qsizetype dot = rest.indexOf('.');
  if (dot <= 0 || rest.size() - dot - 1 != 6) return 0;
  bool ok = false;
  const long pid = rest.left(dot).toLong(&ok);
  return ok && pid > 0 ? pid : 0;
}

// Removes the temporaries of runs for `name` in `folder` whose process is
// gone (killed before its rename): a run still writing keeps its own.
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
    if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid())
      ::unlink(path.constData());
  }
  ::closedir(dir);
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
  if (!temporary_.isEmpty()) ::unlink(bytesOf(temporary_).constData());
}

QString WholeFile::failure(const QString& what, int error) const {
  return what.arg(target_, SystemErrorText(error));
}

QString WholeFile::open() {
  if (target_.isEmpty())
    return QCoreApplication::translate("files",
                                       "No se puede escribir: falta el nombre del archivo");
  // The file really written: a link followed to its end (a dangling one to
  // the place it names).
  resolved_ = QDir::cleanPath(QFileInfo(target_).absoluteFilePath());
  for (int hops = 0; QFileInfo(resolved_).isSymLink(); ++hops) {
    if (hops == 40) return failure(cannotWrite(), ELOOP);
    resolved_ = QDir::cleanPath(QFileInfo(resolved_).symLinkTarget());
  }
  const QByteArray path = bytesOf(resolved_);
  struct stat info {};
  if (::stat(path.constData(), &info) == 0) {
    if (!S_ISREG(info.st_mode))
      return cannotWrite().arg(
          target_, S_ISDIR(info.st_mode)
                       ? SystemErrorText(EISDIR)
                       : QCoreApplication::translate("files", "no es un archivo normal"));
    mode_ = static_cast<int>(info.st_mode & 07777);
  } else if (errno != ENOENT) {
    return failure(cannotWrite(), errno);
  } else {
    mode_ = 0666 & ~currentUmask();
  }
  const QFileInfo where(resolved_);
  const QByteArray folder = bytesOf(where.absolutePath());
  const QByteArray name = bytesOf(where.fileName());
  if (name.size() > kNameMax) return failure(cannotWrite(), ENAMETOOLONG);
  removeStaleTemporaries(folder, name);
  QByteArray pattern = folder + '/' + temporaryPrefix(name) + "XXXXXX";
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) return failure(cannotWrite(), errno);
  temporary_ = QFile::decodeName(pattern);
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

QString WholeFile::commit() {
  if (fd_ < 0 || temporary_.isEmpty())
    return QCoreApplication::translate("files", "No se pudo guardar %1").arg(target_);
  // On the disk before it takes the name: a crash then leaves the old file
  // or the new one, never a part.
  if (::fsync(fd_) != 0) return failure(couldNotSave(), errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return failure(couldNotSave(), errno);
  if (::rename(bytesOf(temporary_).constData(), bytesOf(resolved_).constData()) != 0)
    return failure(couldNotSave(), errno);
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
