#include "app/class_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "app/whole_file.h"

namespace app {

namespace {}  // namespace

lesson::ClassReading ReadClassFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  lesson::ClassReading reading;
  const auto refuse = [&](const QString& why) {
    reading.problems.append(QCoreApplication::translate("class_file", "«%1»: %2").arg(name, why));
    return reading;
  };
  // Non-blocking, so that a FIFO with no writer cannot hold the program;
  // the type is checked on the open file itself before a byte is read.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0 && errno == ENOENT)
    return refuse(QCoreApplication::translate("class_file", "el archivo no existe"));
  if (fd < 0)
    return refuse(QCoreApplication::translate("class_file", "no se puede abrir: %1")
                      .arg(SystemErrorText(errno)));
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return refuse(QCoreApplication::translate(
        "class_file", "no es un archivo normal (es una carpeta, una FIFO o un dispositivo)"));
  }
  if (status.st_size > lesson::kClassFileLimit) {
    ::close(fd);
    return refuse(QCoreApplication::translate("class_file", "el archivo pasa de 1 MB"));
  }
  // Read to its end, but never past the limit: a file growing while read
  // is refused as too large.
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return refuse(QCoreApplication::translate("class_file", "no se puede leer: %1")
                        .arg(SystemErrorText(error)));
    }
    if (got == 0) break;
    bytes.append(buffer, got);
    if (bytes.size() > lesson::kClassFileLimit) {
      ::close(fd);
      return refuse(QCoreApplication::translate("class_file", "el archivo pasa de 1 MB"));
    }
  }
  ::close(fd);
  return lesson::ParseClassFile(bytes, name);
}

QString SaveClassFile(const QString& path, const lesson::ClassFile& file) {
  return WriteWholeFile(path, lesson::ClassFileBytes(file));
}

}  // namespace app
