// Feeds arbitrary bytes to the class file's reader. It may not crash, hang
// or leak; it either refuses the file with at least one line, or gives a
// class whose every exercise its lesson accepts and whose bytes, written
// and read again, give the same class.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "lesson/class_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const lesson::ClassReading reading = lesson::ParseClassFile(bytes, QStringLiteral("f.korvela"));
  if (!reading.file) {
    if (reading.problems.isEmpty()) std::abort();
    return 0;
  }
  for (const lesson::Exercise& exercise : reading.file->exercises)
    if (!lesson::ExerciseRefusal(exercise).isEmpty()) std::abort();
  const QByteArray saved = lesson::ClassFileBytes(*reading.file);
  const lesson::ClassReading again = lesson::ParseClassFile(saved, QStringLiteral("f.korvela"));
  if (!again.file || !again.problems.isEmpty() || !(*again.file == *reading.file)) std::abort();
  return 0;
}
