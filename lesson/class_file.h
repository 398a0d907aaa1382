#pragma once
// A teacher's class: an ordered list of exercises, each a lesson with its
// data, the step shown and whether that step stands out, a title and a
// note. Kept in a `.korvela` file, JSON in UTF-8, by stable keys (the
// lesson's slug, each datum's key), never by shown names: the same file
// opens in every language.
//
//   {
//       "formato": "korvela-clase",
//       "version": "1.0",
//       "ejercicios": [
//           {
//               "ajuste": [87, 40],
//               "datos": { "diametro-mayor": 204, "distancia-focal": 136 },
//               "leccion": "elipse-focos-y-diametro-m",
//               "nota": "Preguntar por la suma de distancias",
//               "paso": 3,
//               "resaltar": true,
//               "titulo": "La elipse"
//           }
//       ]
//   }
//
// The format's name and version come first (a file manager's type
// detection finds them there); the rest follows in the order of the keys.
//
// "ajuste" is the setting the data are drawn at: it settles what the data
// leave open (the side of the line P stands on, which tangent the
// properties figure shows). The triangle, which has no data, keeps its
// apex ("apice": [x, y], in percent of its panel).
//
// Reading treats every file as hostile: each exercise is checked against
// its lesson (the datum keys, their extents and relations, the step), keys
// written twice are found even though JSON readers keep the last one
// silently, and nesting is bounded. Keys the reader does not know are
// skipped and written back as they were.

#include <QByteArray>
#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace lesson {

struct Exercise {
  std::int32_t kind = 0;  // the lesson's kind (1 to 13)
  // One value per datum, in the lesson's data order (none for the triangle).
  std::vector<int> values;
  // The setting the data are drawn at (what they leave open).
  QPoint setting;       // (0, 0) for a lesson with no data
  QPoint apex{50, 50};  // the triangle's
  int step = 0;         // 0 the cleared area, the lesson's step count the whole figure
  bool highlight = true;
  QString title;
  QString note;
  QJsonObject unknown;  // keys this program does not read, kept
  friend bool operator==(const Exercise&, const Exercise&) = default;
};

struct ClassFile {
  std::vector<Exercise> exercises;
  QJsonObject unknown;
  friend bool operator==(const ClassFile&, const ClassFile&) = default;
};

// The format this program writes; it reads every 1.x.
inline constexpr const char* kClassFormatName = "korvela-clase";
inline constexpr int kClassFormatMajor = 1;
inline constexpr int kClassFormatMinor = 0;
// Larger files are refused before they are read.
inline constexpr qint64 kClassFileLimit = 1024 * 1024;
// Deeper nesting is refused before the JSON reader sees it (the format
// itself is four deep).
inline constexpr int kClassNestingLimit = 64;

struct ClassReading {
  // The class, with its good exercises; none when the file is refused whole.
  std::optional<ClassFile> file;
  // One line each, in the language in force, naming the file: why it was
  // refused, or each exercise left out and why.
  QStringList problems;
};

// Reads the bytes of a class file; `name` is how the messages name it.
[[nodiscard]] ClassReading ParseClassFile(const QByteArray& bytes, const QString& name);

// The file's bytes: the same class gives the same bytes.
[[nodiscard]] QByteArray ClassFileBytes(const ClassFile& file);

// Why an exercise cannot be (its lesson, data, step), one sentence in the
// language in force; empty when it can.
[[nodiscard]] QString ExerciseRefusal(const Exercise& exercise);

// Whether the exercise's data are those its track bars give at its setting
// (the setting within the bars' ranges): drawn by moving the bars there.
// The bars may give data the data window would refuse (a radius of 0 at a
// bar's end), and such an exercise is as good as any the bars show.
[[nodiscard]] bool BarsGiveData(const Exercise& exercise);

// "Elipse (focos y diámetro M)" or the exercise's own title.
[[nodiscard]] QString ExerciseName(const Exercise& exercise);

}  // namespace lesson
