// The class file on the disk: what is not a regular file, or too large, is
// refused before a byte is read (a FIFO with no writer must not hold the
// program), and what is saved reads back as saved, the same bytes each time.
#include "app/class_file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace class_file_io_test {

// A file that cannot be opened gives an empty array, the same as an empty file, so comparing two
// results proves nothing unless one is also known to hold text.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ClassFileIoTest, RefusesWhatIsNoRegularFileOrTooLarge) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fifo = dir.filePath(QStringLiteral("fifo.korvela"));
  // Opening a FIFO to read blocks until a writer comes, and none does here: a reader that opened
  // it before checking its type would hang the test, not fail it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString large = dir.filePath(QStringLiteral("grande.korvela"));
  {
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets the length without writing any content; 2 MiB is well past the 1 MB named in the
    // expected message.
    ASSERT_TRUE(file.resize(2 * 1024 * 1024));
  }
  QDir(dir.path()).mkdir(QStringLiteral("carpeta.korvela"));
  // `says` is only how the message must begin, and it names the file without its folder:
  // "/dev/zero" gives «zero».
  const struct {
    QString path;
    const char* says;
  } cases[] = {
      {fifo, "«fifo.korvela»: no es un archivo normal"},
      {QStringLiteral("/dev/zero"), "«zero»: no es un archivo normal"},
      {dir.filePath(QStringLiteral("carpeta.korvela")),
       "«carpeta.korvela»: no es un archivo normal"},
      {large, "«grande.korvela»: el archivo pasa de 1 MB"},
      {dir.filePath(QStringLiteral("no-está.korvela")), "«no-está.korvela»: el archivo no existe"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.path.toStdString());
    const lesson::ClassReading reading = app::ReadClassFile(bad.path);
    EXPECT_FALSE(reading.file.has_value());
    // Fatal, since front() below needs an element; it ends the whole test, so later cases do not
    // run.
    ASSERT_EQ(reading.problems.size(), 1);
    EXPECT_TRUE(reading.problems.front().startsWith(QString::fromUtf8(bad.says)))
        << reading.problems.front().toStdString();
  }
}

// One exercise fills every field used here, the other leaves title, note, values and more at their
// defaults, so both forms must survive the round trip.
TEST(ClassFileIoTest, SavedClassReadsBackWithTheSameBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  lesson::ClassFile file;
  lesson::Exercise ellipse;
  ellipse.kind = 8;
  ellipse.values = {210, 10};
  ellipse.setting = {3, 97};
  ellipse.step = 2;
  ellipse.highlight = false;
  ellipse.title = QStringLiteral("Elipse casi circunferencia");
  ellipse.note = QStringLiteral("¿Por qué casi?");
  lesson::Exercise triangle;
  triangle.kind = 13;
  triangle.apex = {-20, 130};
  triangle.step = 0;
  file.exercises = {ellipse, triangle};

  const QString path = dir.filePath(QStringLiteral("clase.korvela"));
  ASSERT_EQ(app::SaveClassFile(path, file), QString());
  // Taken now because the second save overwrites the same path.
  const QByteArray first = bytesOf(path);
  const lesson::ClassReading reading = app::ReadClassFile(path);
  ASSERT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'\n').toStdString();
  ASSERT_TRUE(reading.file.has_value());
  EXPECT_EQ(*reading.file, file);
  ASSERT_EQ(app::SaveClassFile(path, *reading.file), QString());
  EXPECT_EQ(bytesOf(path), first);
  // Also rules out two failed reads comparing equal as empty arrays.
  EXPECT_TRUE(first.startsWith("{\n")) << first.toStdString();
}

}  // namespace class_file_io_test
