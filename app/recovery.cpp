/*
 * Keeps a file on disk in step with the document's unsaved state and, through a static call,
 * offers back such files whose lock can be taken. The constructor claims a path and its lock; when
 * either fails, path_ stays empty, and writeNow and discard then do nothing. After that
 * classChanged drives writeNow, by way of the timer while the class is modified and directly once
 * it is not. discard ends this for good, since nothing sets path_ again.
 */
#include "app/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>

#include "app/class_file_io.h"
#include "app/whole_file.h"
#include "lesson/document.h"

namespace app {

namespace {

constexpr QLatin1String kPrefix("recuperacion-");

// The suffix is five characters long, which offerLeftCopies counts on when it chops a lock's name
// back to its copy's.
QString lockOf(const QString& copy) {
  return copy + QStringLiteral(".lock");
}

}  // namespace

QString RecoveryCopy::folder() {
  if (QCoreApplication::organizationName().isEmpty()) return {};
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || !QDir::isAbsolutePath(state))
    state = QDir::home().filePath(QStringLiteral(".local/state"));
  return QDir(state).filePath(QStringLiteral("korvela"));
}

RecoveryCopy::RecoveryCopy(lesson::LessonDocument& document, std::function<QString()> classPath,
                           QObject* parent)
    : QObject(parent), document_(document), classPath_(std::move(classPath)) {
  const QString where = folder();
  if (where.isEmpty() || !QDir().mkpath(where)) return;
  QFile::setPermissions(where,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  path_ = QDir(where).filePath(
      QStringLiteral("%1%2.korvela").arg(kPrefix).arg(QCoreApplication::applicationPid()));
  lock_ = std::make_unique<QLockFile>(lockOf(path_));
  // Held while the program runs: another Korvela never takes this copy.
  if (!lock_->tryLock(0)) {
    lock_.reset();
    path_.clear();
    return;
  }
  // Each start() on a running timer begins the wait again: changes at 0 and 1500 ms give a single
  // write at 3500 ms.
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::writeNow);
  connect(&document_, &lesson::LessonDocument::classChanged, this, [this] {
    if (document_.classModified())
      timer_.start();
    else
      writeNow();
  });
}

RecoveryCopy::~RecoveryCopy() {
  discard();
}

void RecoveryCopy::writeNow() {
  timer_.stop();
  if (path_.isEmpty()) return;
  if (!document_.classModified()) {
    QFile::remove(path_);
    return;
  }
  lesson::ClassFile copy = document_.classFile();
  // The key goes into the local copy, not the document's class. An empty path is what later picks
  // the message without a file name.
  copy.unknown.insert(QLatin1String(kRecoveredFromKey), classPath_());
  // A copy that cannot be written is no worse than none: the class itself
  // is still on the screen.
  (void)SaveClassFile(path_, copy);
}

void RecoveryCopy::discard() {
  timer_.stop();
  if (path_.isEmpty()) return;
  // The file goes before the lock: the other way round, another Korvela starting in between could
  // take the lock and offer a copy being thrown away. The emptied path makes a second call, such
  // as the destructor's, do nothing.
  QFile::remove(path_);
  if (lock_) lock_->unlock();
  lock_.reset();
  path_.clear();
}

void RecoveryCopy::offerLeftCopies(QWidget* parent, const Open& open) {
  const QString where = folder();
  if (where.isEmpty()) return;
  const QStringList copies = QDir(where).entryList({QString(kPrefix) + QStringLiteral("*.korvela")},
                                                   QDir::Files, QDir::Time);
  // Locks a killed program left with no copy beside them.
  for (const QString& name :
       QDir(where).entryList({QString(kPrefix) + QStringLiteral("*.korvela.lock")}, QDir::Files)) {
    const QString lockFile = QDir(where).filePath(name);
    if (QFile::exists(lockFile.chopped(5))) continue;
    QLockFile stale(lockFile);
    // A running program with nothing to save also has a lock and no copy; tryLock fails there and
    // its lock stays. A dead program's lock is taken over, and unlock deletes the file.
    if (stale.tryLock(0)) stale.unlock();
  }
  for (const QString& name : copies) {
    const QString copy = QDir(where).filePath(name);
    // A copy whose program still runs keeps its lock.
    QLockFile lock(lockOf(copy));
    if (!lock.tryLock(0)) continue;
    const lesson::ClassReading reading = ReadClassFile(copy);
    if (reading.file) {
      const QString original =
          reading.file->unknown.value(QLatin1String(kRecoveredFromKey)).toString();
      QMessageBox box(
          QMessageBox::Question, QCoreApplication::translate("recovery", "Recuperar clase"),
          original.isEmpty()
              ? QCoreApplication::translate("recovery", "Korvela se cerró sin guardar una clase.")
              : QCoreApplication::translate("recovery",
                                            "Korvela se cerró sin guardar los cambios de «%1».")
                    .arg(QFileInfo(original).fileName()),
          QMessageBox::NoButton, parent);
      box.setObjectName(QStringLiteral("RecoveryBox"));
      box.setInformativeText(
          QCoreApplication::translate("recovery", "¿Quiere recuperar la clase tal como estaba?"));
      QPushButton* recover = box.addButton(QCoreApplication::translate("recovery", "Recuperar"),
                                           QMessageBox::AcceptRole);
      box.addButton(QCoreApplication::translate("recovery", "Descartar"),
                    QMessageBox::DestructiveRole);
      box.setDefaultButton(recover);
      box.exec();
      // open must be done with the file when it returns, since the copy is removed next, still
      // under the lock.
      if (box.clickedButton() == recover) open(copy, original);
    }
    QFile::remove(copy);
    lock.unlock();
  }
}

}  // namespace app
