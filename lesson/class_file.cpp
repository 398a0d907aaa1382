/*
 * Reads and writes class files, JSON documents holding a list of exercises. ParseClassFile checks
 * the raw bytes for size and nesting, parses them, checks format and version, then scans the text
 * again for repeated keys before reading the exercises one by one. A fault in the file's frame
 * refuses the whole file, while a fault inside one exercise costs that exercise alone and is
 * reported with its number. Keys that are not recognised are carried in the unknown members, and
 * ClassFileBytes writes them back, so saving does not lose them.
 */
#include "lesson/class_file.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <limits>

#include "constructions/lesson_data.h"
#include "constructions/lessons.h"

namespace lesson {

namespace {

// The file's keys.
constexpr QLatin1String kFormat("formato");
constexpr QLatin1String kVersion("version");
constexpr QLatin1String kExercises("ejercicios");
// From here on the keys belong to an exercise's object; the three above belong to the top object.
constexpr QLatin1String kLesson("leccion");
constexpr QLatin1String kData("datos");
constexpr QLatin1String kSetting("ajuste");
constexpr QLatin1String kApex("apice");
constexpr QLatin1String kStep("paso");
constexpr QLatin1String kHighlight("resaltar");
constexpr QLatin1String kTitle("titulo");
constexpr QLatin1String kNote("nota");

// How far a setting or the triangle's apex may be taken: far past any
// track bar's end or the panel's edge, well inside what the numbers hold.
constexpr int kFarthest = 10000;

// What a scan of the text finds before the JSON reader reads it.
struct Scan {
  bool tooDeep = false;
  // The first key written twice in one object, and the exercise it is in
  // (-1 outside the list of exercises).
  std::optional<QString> duplicate;
  int duplicateExercise = -1;
};

// Reads a JSON string starting at the quote `at`: its text, and `at` past
// the closing quote. The text has been read whole by the JSON reader.
QString readString(const QByteArray& text, qsizetype& at) {
  QByteArray raw;
  ++at;
  while (at < text.size() && text[at] != '"') {
    // A backslash is copied together with the character after it, so an escaped quote does not end
    // the string.
    if (text[at] == '\\' && at + 1 < text.size()) {
      raw += text[at];
      ++at;
    }
    raw += text[at];
    ++at;
  }
  ++at;
  // The escapes decoded as JSON decodes them: "a" and "\u0061" are one key.
  const QJsonDocument decoded = QJsonDocument::fromJson("[\"" + raw + "\"]");
  // The raw text was wrapped in a one-element array because a QJsonDocument holds an array or an
  // object, not a bare string.
  return decoded.array().at(0).toString();
}

// Nesting depth only, tolerant of text that is not JSON at all.
bool nestedTooDeep(const QByteArray& text) {
  // This runs before the JSON reader does, so it tracks just strings and brackets. Brackets inside
  // a string do not count, and an escaped quote does not close one.
  int depth = 0;
  bool inString = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // A depth equal to the limit still passes; the next opening bracket is the one that refuses.
      if (++depth > kClassNestingLimit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

// Keys written twice, in text the JSON reader has accepted.
Scan scanKeys(const QByteArray& text) {
  // The text itself has to be scanned because a QJsonObject keeps one value per key, so a repeat
  // can no longer be seen after parsing.
  Scan scan;
  struct Level {
    bool object = false;
    QSet<QString> keys;
    QString key;     // the last key read, in an object
    int index = -1;  // the element under way, in an array
  };
  std::vector<Level> levels;
  // True where the next string in an object would be a key: after its opening brace or a comma.
  // This is what tells a key from a string value.
  bool expectKey = false;
  // Which exercise the levels stand in: the top object's list of exercises.
  const auto exercise = [&]() {
    // Level 0 is the top object, level 1 the list and level 2 an exercise, so anything nested
    // deeper still counts as that exercise. In {"ejercicios":[{},{"paso":1,"paso":2}]} the second
    // "paso" is found with levels[1].index at 1, the second exercise.
    if (levels.size() >= 3 && levels[0].object && levels[0].key == kExercises && !levels[1].object)
      return levels[1].index;
    return -1;
  };
  const auto valueStarts = [&]() {
    // An array's index starts at -1 and moves as each element begins, so the first element is 0.
    // Values inside an object leave it alone.
    if (!levels.empty() && !levels.back().object) ++levels.back().index;
  };
  qsizetype at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      if (expectKey && !levels.empty() && levels.back().object) {
        const QString key = readString(text, at);
        Level& level = levels.back();
        // The first repeat in the text is the one kept; later ones do not replace it.
        if (level.keys.contains(key) && !scan.duplicate) {
          scan.duplicate = key;
          scan.duplicateExercise = exercise();
        }
        level.keys.insert(key);
        level.key = key;
        expectKey = false;
        continue;
      }
      // A string used as a value: it counts as an array element, and its text is read just to move
      // past the closing quote.
      valueStarts();
      readString(text, at);
      continue;
    }
    if (c == '{' || c == '[') {
      valueStarts();
      levels.push_back({c == '{', {}, {}, -1});
      expectKey = c == '{';
    } else if (c == '}' || c == ']') {
      if (!levels.empty()) levels.pop_back();
    } else if (c == ',') {
      // After a comma an object expects a key again, while an array expects another value.
      expectKey = !levels.empty() && levels.back().object;
    } else if (c != ':' && c != ' ' && c != '\n' && c != '\r' && c != '\t') {
      // A number, true, false or null: one value, however long.
      valueStarts();
      while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' &&
             text[at] != ' ' && text[at] != '\n' && text[at] != '\r' && text[at] != '\t')
        ++at;
      // The delimiter that ended the value is left for the next turn of the loop, since a closing
      // bracket must still pop its level.
      continue;
    }
    ++at;
  }
  return scan;
}

// A whole number within ±kFarthest (JSON numbers are doubles).
std::optional<int> wholeNumber(const QJsonValue& value, int least = -kFarthest,
                               int most = kFarthest) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // The range is tested before the cast because converting a double that does not fit in an int is
  // undefined. 3.0 passes as 3, while 2.5 is refused.
  if (!std::isfinite(number) || number != std::floor(number) || number < least || number > most)
    return std::nullopt;
  return static_cast<int>(number);
}

// A point is an array of exactly two whole numbers, x then y, each within ±kFarthest; arrayOf
// writes the same form.
std::optional<QPoint> pointOf(const QJsonValue& value) {
  const QJsonArray pair = value.toArray();
  if (!value.isArray() || pair.size() != 2) return std::nullopt;
  const std::optional<int> x = wholeNumber(pair.at(0));
  const std::optional<int> y = wholeNumber(pair.at(1));
  if (!x || !y) return std::nullopt;
  return QPoint(*x, *y);
}

QJsonArray arrayOf(QPoint point) {
  return QJsonArray{point.x(), point.y()};
}

// One exercise from its object, or why it cannot be one.
std::optional<Exercise> readExercise(const QJsonValue& value, QString& why) {
  if (!value.isObject()) {
    why = QCoreApplication::translate("class_file", "no es un ejercicio");
    return std::nullopt;
  }
  // A working copy: take() removes each key as it is read, so whatever remains at the end is what
  // this code did not recognise.
  QJsonObject object = value.toObject();
  Exercise exercise;
  const QJsonValue slug = object.take(kLesson);
  const auto wrongType = [&](const QString& key) {
    why = QCoreApplication::translate("class_file", "«%1» no tiene un valor válido").arg(key);
    return std::nullopt;
  };
  if (slug.isUndefined()) {
    why = QCoreApplication::translate("class_file", "no dice qué lección es");
    return std::nullopt;
  }
  if (!slug.isString()) return wrongType(kLesson);
  const constructions::Lesson* lesson = constructions::LessonBySlug(slug.toString());
  if (lesson == nullptr) {
    why =
        QCoreApplication::translate("class_file", "la lección «%1» no existe").arg(slug.toString());
    return std::nullopt;
  }
  exercise.kind = lesson->kind;

  const QJsonValue data = object.take(kData);
  const constructions::LessonDataSpec* spec = constructions::DataSpec(lesson->kind);
  if (spec != nullptr) {
    if (!data.isObject()) {
      why = QCoreApplication::translate("class_file", "faltan los datos");
      return std::nullopt;
    }
    const QJsonObject given = data.toObject();
    // Inside the data an unfamiliar key is refused, whereas one beside it in the exercise is kept
    // as unknown.
    for (auto it = given.begin(); it != given.end(); ++it) {
      bool known = false;
      for (const constructions::DatumSpec& datum : spec->data)
        known = known || it.key() == QLatin1String(datum.key);
      if (!known) {
        why = QCoreApplication::translate("class_file", "el dato «%1» no es de esta lección")
                  .arg(it.key());
        return std::nullopt;
      }
    }
    // Walks the lesson's specification, not the file, so the values end up in the specification's
    // order whatever the order of the keys. BarsGiveData and ClassFileBytes rely on that order.
    for (const constructions::DatumSpec& datum : spec->data) {
      const QString key = QString::fromLatin1(datum.key);
      if (!given.contains(key)) {
        why = QCoreApplication::translate("class_file", "falta el dato «%1»").arg(key);
        return std::nullopt;
      }
      // Any whole number here: its extent is the lesson's to say.
      const std::optional<int> number = wholeNumber(
          given.value(key), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      if (!number) {
        why = QCoreApplication::translate("class_file",
                                          "el dato «%1» no es un número entero de píxeles")
                  .arg(key);
        return std::nullopt;
      }
      exercise.values.push_back(*number);
    }
  } else if (!data.isUndefined() && !(data.isObject() && data.toObject().isEmpty())) {
    // A lesson without data may leave the key out or give an empty object; anything else ends
    // here.
    why = QCoreApplication::translate("class_file", "esta lección no tiene datos");
    return std::nullopt;
  }

  // The setting only for a lesson with data, the apex only for the
  // triangle: what the lesson has not, it is not given.
  const QJsonValue setting =
      spec != nullptr ? object.take(kSetting) : QJsonValue(QJsonValue::Undefined);
  // For a lesson without data the setting is never taken from the object, so one found in the file
  // travels on among the unknown keys. The apex below is treated the same way outside the
  // triangle.
  if (!setting.isUndefined()) {
    const std::optional<QPoint> at = pointOf(setting);
    if (!at) return wrongType(kSetting);
    exercise.setting = *at;
  } else if (spec != nullptr) {
    // With no setting in the file, the exercise starts where the lesson's teaching start puts it.
    exercise.setting = {lesson->teachingStart.first, lesson->teachingStart.second};
  }
  const QJsonValue apex = lesson->kind == constructions::kTriangleKind
                              ? object.take(kApex)
                              : QJsonValue(QJsonValue::Undefined);
  if (!apex.isUndefined()) {
    const std::optional<QPoint> at = pointOf(apex);
    if (!at) return wrongType(kApex);
    exercise.apex = *at;
  }
  const QJsonValue step = object.take(kStep);
  if (!step.isUndefined()) {
    // Any int is let through here, so that a step outside the lesson gets ExerciseRefusal's
    // message, which names the valid range.
    const std::optional<int> k =
        wholeNumber(step, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!k) return wrongType(kStep);
    exercise.step = *k;
  } else {
    // Without a step the exercise opens at the lesson's last one, which is the number of steps
    // because step 0 also exists.
    exercise.step = static_cast<int>(lesson->steps.size());
  }
  const QJsonValue highlight = object.take(kHighlight);
  if (!highlight.isUndefined()) {
    if (!highlight.isBool()) return wrongType(kHighlight);
    exercise.highlight = highlight.toBool();
  }
  const QJsonValue title = object.take(kTitle);
  if (!title.isUndefined()) {
    if (!title.isString()) return wrongType(kTitle);
    exercise.title = title.toString();
  }
  const QJsonValue note = object.take(kNote);
  if (!note.isUndefined()) {
    if (!note.isString()) return wrongType(kNote);
    exercise.note = note.toString();
  }
  exercise.unknown = object;
  // The checks that need the finished exercise are made here; an empty reason means it is
  // accepted.
  why = ExerciseRefusal(exercise);
  if (!why.isEmpty()) return std::nullopt;
  return exercise;
}

}  // namespace

// Tells whether the lesson's two track bars, standing at the exercise's setting, produce exactly
// its stored values.
bool BarsGiveData(const Exercise& exercise) {
  const constructions::Lesson* lesson = constructions::LessonByKind(exercise.kind);
  if (lesson == nullptr || constructions::DataSpec(exercise.kind) == nullptr) return false;
  // The ranges the lesson's choice sets; a range it leaves is the window's
  // first.
  const int most1 = lesson->trackBars.trackBar1Max >= 0 ? lesson->trackBars.trackBar1Max : 150;
  const int most2 = lesson->trackBars.trackBar2Max >= 0 ? lesson->trackBars.trackBar2Max : 100;
  const QPoint at = exercise.setting;
  // Both ends of a bar are valid positions. The setting is checked first, so LessonData is asked
  // just for places the bars can reach.
  if (at.x() < 0 || at.x() > most1 || at.y() < 0 || at.y() > most2) return false;
  std::vector<int> given;
  for (const constructions::Datum& datum : constructions::LessonData(exercise.kind, at.x(), at.y()))
    given.push_back(static_cast<int>(std::lround(datum.value)));
  // The lesson's data are rounded to whole pixels before comparing: a datum of 49.6 matches a
  // stored 50. Number and order must agree too.
  return given == exercise.values;
}

// Returns the reason an exercise cannot be used, or an empty string when it can. The first failing
// check decides, and the later ones rely on the lesson found and the count of values tested at the
// start.
QString ExerciseRefusal(const Exercise& exercise) {
  const constructions::Lesson* lesson = constructions::LessonByKind(exercise.kind);
  if (lesson == nullptr) return QCoreApplication::translate("class_file", "la lección no existe");
  const constructions::LessonDataSpec* spec = constructions::DataSpec(exercise.kind);
  const std::size_t count = spec == nullptr ? 0 : spec->data.size();
  if (exercise.values.size() != count)
    return QCoreApplication::translate("class_file", "sus datos no son los de la lección");
  // Values the track bars can give at this setting are accepted without asking DataRefusal, which
  // judges just the others.
  if (spec != nullptr && !BarsGiveData(exercise)) {
    const QString refusal = constructions::DataRefusal(exercise.kind, exercise.values);
    if (!refusal.isEmpty()) return refusal;
  }
  const int steps = static_cast<int>(lesson->steps.size());
  // Step 0 counts as well as the last one, so a lesson of 5 steps accepts 0 to 5.
  if (exercise.step < 0 || exercise.step > steps)
    return QCoreApplication::translate("class_file",
                                       "el paso %1 no existe: la lección va del paso 0 al %2")
        .arg(exercise.step)
        .arg(steps);
  // pointOf already holds points read from a file to this limit; the test here also covers an
  // exercise that did not come through it.
  if (std::abs(exercise.setting.x()) > kFarthest || std::abs(exercise.setting.y()) > kFarthest ||
      std::abs(exercise.apex.x()) > kFarthest || std::abs(exercise.apex.y()) > kFarthest)
    return QCoreApplication::translate("class_file", "su ajuste queda fuera de la figura");
  return {};
}

QString ExerciseName(const Exercise& exercise) {
  if (!exercise.title.isEmpty()) return exercise.title;
  const constructions::Lesson* lesson = constructions::LessonByKind(exercise.kind);
  return lesson == nullptr ? QString() : lesson->name();
}

ClassReading ParseClassFile(const QByteArray& bytes, const QString& name) {
  ClassReading reading;
  // Used for faults that end the reading: it adds one problem and returns before reading.file has
  // been given anything.
  const auto refuse = [&](const QString& why) {
    reading.problems.append(QCoreApplication::translate("class_file", "«%1»: %2").arg(name, why));
    return reading;
  };
  if (bytes.isEmpty())
    return refuse(QCoreApplication::translate("class_file", "el archivo está vacío"));
  if (bytes.size() > kClassFileLimit)
    return refuse(QCoreApplication::translate("class_file", "el archivo pasa de 1 MB"));
  // Must come before fromJson, so that the reader is not handed text nested beyond the limit.
  if (nestedTooDeep(bytes))
    return refuse(QCoreApplication::translate("class_file", "el archivo anida más de %1 niveles")
                      .arg(kClassNestingLimit));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    // Cut off where the text ends in the middle of something.
    const bool cut =
        error.offset >= bytes.trimmed().size() && error.error != QJsonParseError::GarbageAtEnd;
    // Trailing blanks are trimmed before comparing, so they do not hide a cut. Garbage after the
    // end is excluded because there the document itself was complete.
    if (cut)
      return refuse(QCoreApplication::translate(
          "class_file", "el archivo está cortado: termina antes de acabar"));
    return refuse(
        QCoreApplication::translate(
            "class_file", "no es un archivo de clase de Korvela (no es JSON válido, posición %1)")
            .arg(error.offset));
  }
  if (!document.isObject())
    return refuse(
        QCoreApplication::translate("class_file", "no es un archivo de clase de Korvela"));
  QJsonObject top = document.object();
  if (top.value(kFormat) != QLatin1String(kClassFormatName))
    return refuse(
        QCoreApplication::translate("class_file", "no es un archivo de clase de Korvela"));
  // Six digits at most keep toInt within range. A missing version, or one that is not a string,
  // becomes an empty string and fails to match.
  static const QRegularExpression versionForm(QStringLiteral("^(\\d{1,6})\\.(\\d{1,6})$"));
  const QRegularExpressionMatch version = versionForm.match(top.value(kVersion).toString());
  if (!version.hasMatch())
    return refuse(QCoreApplication::translate("class_file", "no dice la versión de su formato"));
  const int major = version.captured(1).toInt();
  // The major number alone decides: a higher minor is still read, and keys it may have added are
  // kept as unknown.
  if (major > kClassFormatMajor)
    return refuse(QCoreApplication::translate(
                      "class_file",
                      "lo ha guardado un Korvela más nuevo (formato %1); este abre el formato %2")
                      .arg(version.captured(0))
                      .arg(kClassFormatMajor));
  // A version such as "0.3" fits the pattern, so major 0 needs its own refusal.
  if (major < 1)
    return refuse(QCoreApplication::translate("class_file", "no dice la versión de su formato"));
  // Has to follow a successful parse, since scanKeys takes the text to be valid JSON.
  const Scan scan = scanKeys(bytes);
  // A repeat outside the exercises refuses the file; one inside an exercise is left for the loop
  // below, which drops that exercise.
  if (scan.duplicate && scan.duplicateExercise < 0)
    return refuse(QCoreApplication::translate("class_file", "la clave «%1» está escrita dos veces")
                      .arg(*scan.duplicate));
  const QJsonValue list = top.take(kExercises);
  if (!list.isArray())
    return refuse(QCoreApplication::translate("class_file", "no tiene la lista de ejercicios"));
  // Format and version are written anew on saving, so they must not stay among the unknown keys.
  top.remove(kFormat);
  top.remove(kVersion);

  ClassFile file;
  file.unknown = top;
  const QJsonArray exercises = list.toArray();
  for (qsizetype i = 0; i < exercises.size(); ++i) {
    QString why;
    std::optional<Exercise> exercise;
    if (scan.duplicate && scan.duplicateExercise == i)
      why = QCoreApplication::translate("class_file", "la clave «%1» está escrita dos veces")
                .arg(*scan.duplicate);
    else
      exercise = readExercise(exercises.at(i), why);
    // A refused exercise leaves a problem, numbered from 1 for the reader, and the loop goes on
    // with the next.
    if (exercise)
      file.exercises.push_back(std::move(*exercise));
    else
      reading.problems.append(QCoreApplication::translate("class_file", "«%1», ejercicio %2: %3")
                                  .arg(name)
                                  .arg(i + 1)
                                  .arg(why));
  }
  // The file is set even if some or all exercises were refused, so a caller has to look at the
  // problems as well.
  reading.file = std::move(file);
  return reading;
}

QByteArray ClassFileBytes(const ClassFile& file) {
  QJsonArray exercises;
  for (const Exercise& exercise : file.exercises) {
    // Starting from the unknown keys and inserting the known ones over them means a known key wins
    // if both are present.
    QJsonObject object = exercise.unknown;
    const constructions::Lesson* lesson = constructions::LessonByKind(exercise.kind);
    object.insert(kLesson, lesson == nullptr ? QString() : lesson->slug());
    const constructions::LessonDataSpec* spec = constructions::DataSpec(exercise.kind);
    if (spec != nullptr) {
      QJsonObject data;
      // Pairs keys and values by position, stopping at the shorter list so that an exercise with
      // too few values does not read past its end.
      for (std::size_t i = 0; i < spec->data.size() && i < exercise.values.size(); ++i)
        data.insert(QString::fromLatin1(spec->data[i].key), exercise.values[i]);
      object.insert(kData, data);
      object.insert(kSetting, arrayOf(exercise.setting));
    }
    if (exercise.kind == constructions::kTriangleKind) object.insert(kApex, arrayOf(exercise.apex));
    object.insert(kStep, exercise.step);
    object.insert(kHighlight, exercise.highlight);
    object.insert(kTitle, exercise.title);
    object.insert(kNote, exercise.note);
    exercises.append(object);
  }
  // The format's name and version first, where a file manager's type
  // detection looks; the rest as Qt writes an object, its keys in order.
  QJsonObject top = file.unknown;
  // These two are written by hand below; left in, they would appear twice, which ParseClassFile
  // refuses.
  top.remove(kFormat);
  top.remove(kVersion);
  top.insert(kExercises, exercises);
  // Indented output begins with a brace and a line break, the two characters mid(2) drops so the
  // members follow the handwritten lines. The list of exercises is always in the object, so the
  // comma before them has a member after it.
  const QByteArray rest = QJsonDocument(top).toJson(QJsonDocument::Indented);
  return QByteArray("{\n    \"") + kFormat.latin1() + "\": \"" + kClassFormatName + "\",\n    \"" +
         kVersion.latin1() + "\": \"" +
         QStringLiteral("%1.%2").arg(kClassFormatMajor).arg(kClassFormatMinor).toUtf8() + "\",\n" +
         rest.mid(2);
}

}  // namespace lesson
