#include "app/kept_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

struct KeyName {
  KeptSettings::Key key;
  const char* name;
};

constexpr KeyName kKeys[] = {
    {KeptSettings::Key::StepByStep, "pasoapaso/activo"},
    {KeptSettings::Key::Speed, "pasoapaso/velocidad"},
    {KeptSettings::Key::WhiteGround, "figura/fondoBlanco"},
    {KeptSettings::Key::Highlight, "pasoapaso/resaltar"},
    {KeptSettings::Key::Language, "interfaz/idioma"},
    {KeptSettings::Key::Folder, "figura/carpeta"},
    {KeptSettings::Key::Position, "ventana/posicion"},
    {KeptSettings::Key::ProjectorColours, "ver/coloresProyector"},
    {KeptSettings::Key::StepList, "pasoapaso/listaDePasos"},
    {KeptSettings::Key::RecentClasses, "archivo/clasesRecientes"},
};

// The file's bytes, when it is a regular file (a link to one will do) of
// at most kMaxBytes; empty otherwise. Never waits: a FIFO is opened without
// blocking and refused.
QByteArray saneBytes(const QString& file) {
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= KeptSettings::kMaxBytes) {
    bytes.resize(KeptSettings::kMaxBytes + 1);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    // Grown since it was looked at: not a settings file.
    bytes.resize(got > KeptSettings::kMaxBytes ? 0 : got);
  }
  ::close(fd);
  return bytes;
}

// A position as QSettings writes it, with coordinates a screen can have; the
// toolkit reads numbers past the int range as something else.
bool positionInRange(const QByteArray& bytes) {
  static const QRegularExpression line(QStringLiteral(R"(^posicion\s*=\s*@Point\(\s*(-?\d+)\s+(-?\d+)\s*\)\s*$)"),
                                       QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = line.match(QString::fromLatin1(bytes));
  if (!match.hasMatch()) return false;
  for (int i = 1; i <= 2; ++i) {
    bool ok = false;
    const qlonglong value = match.captured(i).toLongLong(&ok);
    if (!ok || value < -100000 || value > 100000) return false;
  }
  return true;
}

}  // namespace

QString KeptSettings::path() {
  const QString maker = QCoreApplication::organizationName();
  const QString program = QCoreApplication::applicationName();
  if (maker.isEmpty() || program.isEmpty()) return {};
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty()) return {};
  return QDir(folder).filePath(maker + QLatin1Char('/') + program + QStringLiteral(".conf"));
}

KeptSettings::KeptSettings() {
  const QString file = path();
  if (file.isEmpty()) return;
  const QByteArray bytes = saneBytes(file);
  if (bytes.isEmpty()) return;
  // Read by the toolkit's own reader, from a private copy.
  QTemporaryFile copy;
  if (!copy.open() || copy.write(bytes) != bytes.size()) return;
  copy.close();
  const QSettings read(copy.fileName(), QSettings::IniFormat);
  for (const KeyName& k : kKeys) {
    QVariant value = read.value(QString::fromLatin1(k.name));
    if (!value.isValid()) continue;
    if (k.key == Key::Position && !positionInRange(bytes)) continue;
    values_[k.key] = std::move(value);
  }
}

QVariant KeptSettings::value(Key key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? QVariant() : it->second;
}

void KeptSettings::setValue(Key key, const QVariant& value) { setValues({{key, value}}); }

void KeptSettings::setValues(const std::map<Key, QVariant>& values) {
  for (const auto& [key, value] : values) values_[key] = value;
  write();
}

void KeptSettings::write() const {
  const QString file = path();
  if (file.isEmpty()) return;
  const QByteArray name = QFile::encodeName(file);
  struct stat info {};
  if (::lstat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
    return;  // a FIFO, a device or a folder there is not ours to replace
  const QString folder = QFileInfo(file).absolutePath();
  if (!QDir().mkpath(folder)) return;
  // Written beside it, then renamed into its place: the old file stays whole
  // until the new one is, and a link in its place is replaced, not followed.
  QTemporaryFile fresh(folder + QStringLiteral("/.") + QFileInfo(file).fileName() +
                       QStringLiteral(".XXXXXX"));
  if (!fresh.open()) return;
  fresh.close();
  {
    QSettings out(fresh.fileName(), QSettings::IniFormat);
    for (const KeyName& k : kKeys)
      if (const auto it = values_.find(k.key); it != values_.end())
        out.setValue(QString::fromLatin1(k.name), it->second);
    out.sync();
    if (out.status() != QSettings::NoError) return;
  }
  if (::rename(QFile::encodeName(fresh.fileName()).constData(), name.constData()) == 0)
    fresh.setAutoRemove(false);
}

}  // namespace app
