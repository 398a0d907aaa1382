// The teacher's class file: what a hostile file is refused for (whole, or
// one exercise left out, the message naming the file and the exercise), and
// a class of every lesson that comes back from its bytes exactly.
#include "lesson/class_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "lesson/document.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/qstring_print.h"

namespace class_file_test {

using lesson::ClassFile;
using lesson::ClassReading;
using lesson::Exercise;
using lesson::ParseClassFile;

// Opens the top object and its list of exercises and leaves both unclosed. Whatever is appended
// must end with "]}" to be whole JSON.
const char* const kHead = R"({"formato": "korvela-clase", "version": "1.0", "ejercicios": [)";

// Pastes the text between the brackets unchecked, so a case can pass a broken exercise, several
// separated by commas, or one that is not even an object.
QByteArray classOf(const std::string& exercises) {
  return QByteArray(kHead) + QByteArray::fromStdString(exercises) + "]}";
}

// Keeps the relation between the two data, 136 being less than 204, so it also serves as the
// exercise that must survive beside a bad one.
const std::string kGoodEllipse =
    R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204, "distancia-focal": 136}, "paso": 2})";

// One row of the table. Each row expects exactly one message, whether the file is refused or
// opened without the bad exercise.
struct BadFile {
  const char* what;
  QByteArray bytes;
  // A piece of the one line said; the file refused whole (no class) or
  // opened with `good` exercises.
  const char* says;
  // True means no class is returned at all. False means a class is returned, even if its only
  // exercise was the bad one and its list is then empty.
  bool refused;
  // Compared only when the class opens. Rows whose bad exercise stands alone keep 0, and those
  // pairing it with kGoodEllipse give 1.
  int good = 0;
};

std::vector<BadFile> badFiles() {
  // The 2000 opening brackets are matched by 2000 closing ones, so the text is balanced and only
  // its depth is at fault.
  QByteArray deep = QByteArray(kHead) + QByteArray(2000, '[') + QByteArray(2000, ']') + "]}";
  QByteArray huge = classOf(kGoodEllipse);
  // Position 1 is just after the opening brace, so the filler becomes an ordinary first key and
  // the JSON stays well formed. Its 1100 * 1024 = 1126400 bytes alone pass 1 MB (1048576).
  huge.insert(1, "\"relleno\": \"" + QByteArray(1100 * 1024, 'x') + "\", ");
  // The truncated row drops the last 12 bytes, which are exactly "paso": 2}]} with its quotes. The
  // text then stops after a comma, with the exercise, the list and the top object all open.
  const QByteArray whole = classOf(kGoodEllipse);
  return {
      {"empty", QByteArray(), "vacío", true},
      {"not JSON", "Elipse, paso 3\n", "no es JSON válido", true},
      {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "no es JSON válido", true},
      {"truncated", whole.left(whole.size() - 12), "cortado", true},
      {"over 1 MB", huge, "1 MB", true},
      {"nested deep", deep, "anida", true},
      {"another JSON", R"({"type": "FeatureCollection"})", "no es un archivo de clase", true},
      {"a list", "[1, 2]", "no es un archivo de clase", true},
      {"newer major", R"({"formato": "korvela-clase", "version": "2.0", "ejercicios": []})",
       "formato 2.0", true},
      {"no version", R"({"formato": "korvela-clase", "ejercicios": []})", "versión", true},
      {"no exercises", R"({"formato": "korvela-clase", "version": "1.0"})", "lista de ejercicios",
       true},
      {"duplicate top key",
       R"({"formato": "korvela-clase", "version": "1.0", "version": "1.0", "ejercicios": []})",
       "«version» está escrita dos veces", true},
      {"duplicate escaped key",
       classOf(
           R"({"leccion": "parabola-foco-y-directriz", "le\u0063cion": "parabola-foco-y-directriz"})"),
       "ejercicio 1: la clave «leccion» está escrita dos veces", false},
      {"duplicate datum",
       classOf(
           kGoodEllipse +
           R"(, {"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204, "diametro-mayor": 100, "distancia-focal": 136}})"),
       "ejercicio 2: la clave «diametro-mayor» está escrita dos veces", false, 1},
      {"unknown lesson", classOf(R"({"leccion": "circunferencia-de-apolonio"})"),
       "ejercicio 1: la lección «circunferencia-de-apolonio» no existe", false},
      {"unknown datum",
       classOf(
           R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204, "distancia-focal": 136, "radio": 5}})"),
       "el dato «radio» no es de esta lección", false},
      {"missing datum",
       classOf(R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204}})"),
       "falta el dato «distancia-focal»", false},
      {"datum not whole",
       classOf(
           R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204.5, "distancia-focal": 136}})"),
       "no es un número entero", false},
      {"value past its extent",
       classOf(
           R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 99999, "distancia-focal": 136}})"),
       "debe estar entre", false},
      {"relation broken",
       classOf(
           R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 100, "distancia-focal": 136}})"),
       "La distancia focal debe ser menor que el diámetro mayor", false},
      {"step past the last",
       classOf(
           R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204, "distancia-focal": 136}, "paso": 99})"),
       "el paso 99 no existe", false},
      {"negative step",
       classOf(
           R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204, "distancia-focal": 136}, "paso": -1})"),
       "el paso -1 no existe", false},
      {"highlight of the wrong type",
       classOf(
           R"({"leccion": "elipse-focos-y-diametro-m", "datos": {"diametro-mayor": 204, "distancia-focal": 136}, "resaltar": "sí"})"),
       "«resaltar» no tiene un valor válido", false},
      {"an exercise that is a number", classOf("7, " + kGoodEllipse),
       "ejercicio 1: no es un ejercicio", false, 1},
      {"apex far off", classOf(R"({"leccion": "triangulo", "apice": [50, 1e9]})"),
       "«apice» no tiene un valor válido", false},
  };
}

TEST(ClassFileTest, BadFilesAreNamedAndLeaveTheGoodExercises) {
  for (const BadFile& bad : badFiles()) {
    SCOPED_TRACE(bad.what);
    const ClassReading reading = ParseClassFile(bad.bytes, QStringLiteral("clase.korvela"));
    // Exactly one message: a fault must not set off others. It is an ASSERT because front() on an
    // empty list is undefined, and its failure ends the test without trying the later rows.
    ASSERT_EQ(reading.problems.size(), 1) << reading.problems.join(u'\n').toStdString();
    const QString line = reading.problems.front();
    EXPECT_TRUE(line.startsWith(QStringLiteral("«clase.korvela»"))) << line.toStdString();
    // The expected pieces are UTF-8 literals with accents and «», hence fromUtf8 rather than a
    // Latin-1 conversion.
    EXPECT_TRUE(line.contains(QString::fromUtf8(bad.says))) << line.toStdString();
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_EQ(!reading.file.has_value(), bad.refused);
    if (reading.file) {
      EXPECT_EQ(static_cast<int>(reading.file->exercises.size()), bad.good);
    }
  }
}

// Reads a file with a later minor version and unknown keys, then writes it and reads it again.
// Version 1.7 opens without a message, whereas 2.0 in the table above is refused.
TEST(ClassFileTest, ReadsTheFormatAndKeepsWhatItDoesNotKnow) {
  // In a raw string \" keeps its backslash, so it reaches the parser as a JSON escape and the note
  // read back has plain quotes.
  const QByteArray bytes = R"({
      "formato": "korvela-clase", "version": "1.7", "autor": {"nombre": "Ane"},
      "ejercicios": [{"leccion": "triangulo", "apice": [30, 40], "color": "verde",
                      "titulo": "Centros", "nota": "¿Dónde cae el \"circuncentro\"?"},
                     {"leccion": "elipse-focos-y-diametro-m",
                      "datos": {"distancia-focal": 136, "diametro-mayor": 204}}]})";
  const ClassReading reading = ParseClassFile(bytes, QStringLiteral("a.korvela"));
  ASSERT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'\n').toStdString();
  ASSERT_TRUE(reading.file.has_value());
  const ClassFile& file = *reading.file;
  ASSERT_EQ(file.exercises.size(), 2U);
  const Exercise& triangle = file.exercises[0];
  EXPECT_EQ(triangle.kind, constructions::kTriangleKind);
  EXPECT_EQ(triangle.apex, QPoint(30, 40));
  EXPECT_EQ(triangle.note, QStringLiteral("¿Dónde cae el \"circuncentro\"?"));
  // Unsaid, an exercise shows the whole figure, highlighted.
  EXPECT_EQ(triangle.step, static_cast<int>(constructions::LessonByKind(13)->steps.size()));
  EXPECT_TRUE(triangle.highlight);
  // The data in the lesson's order, whatever the file's.
  EXPECT_EQ(file.exercises[1].values, (std::vector<int>{204, 136}));

  // Written from the first reading, and checked further down, after the stray keys.
  const QByteArray saved = lesson::ClassFileBytes(file);
  // What a lesson has not (a setting for the triangle, an apex for the
  // ellipse) is kept as it came, never read into the exercise.
  const ClassReading stray =
      ParseClassFile(classOf(R"({"leccion": "triangulo", "ajuste": [87, 40]}, )"
                             R"({"leccion": "elipse-focos-y-diametro-m", "apice": [1, 2], )"
                             R"("datos": {"diametro-mayor": 204, "distancia-focal": 136}})"),
                     QStringLiteral("a.korvela"));
  ASSERT_TRUE(stray.file.has_value());
  ASSERT_EQ(stray.file->exercises.size(), 2U);
  const ClassReading strayAgain =
      ParseClassFile(lesson::ClassFileBytes(*stray.file), QStringLiteral("a.korvela"));
  ASSERT_TRUE(strayAgain.file.has_value());
  // Compares a second reading with the first, so anything lost or altered in writing the stray
  // keys that the comparison covers would show.
  EXPECT_EQ(*strayAgain.file, *stray.file);
  // One unknown key sits at the top of the file and the other inside an exercise; both levels must
  // be written back.
  EXPECT_TRUE(saved.contains("\"autor\"")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("\"color\": \"verde\""));
  // The format named first, as the MIME type's magic looks for it.
  EXPECT_TRUE(saved.startsWith("{\n    \"formato\": \"korvela-clase\",\n    \"version\": \"1.0\",\n"))
      << saved.left(80).toStdString();
  const ClassReading again = ParseClassFile(saved, QStringLiteral("a.korvela"));
  ASSERT_TRUE(again.file.has_value());
  EXPECT_EQ(*again.file, file);
  // Equal values are not enough: the bytes must match too, so opening and saving a file repeatedly
  // does not keep changing it.
  EXPECT_EQ(lesson::ClassFileBytes(*again.file), saved);
}

// ---- A class of every lesson, saved and opened again ------------------------------------

struct Shown {
  QImage area;
  QString title;
  QStringList memo;
  QString status;
  int step = 0;
  bool playing = false;
};

// Takes what a viewer would see of the session. copy() makes a deep copy, so later drawing cannot
// alter a picture kept for comparison. The step is -1 with playback off, which keeps that state
// apart from any step shown.
Shown shownBy(lesson::LessonSession& session) {
  return {session.shownImage().copy(),
          session.title(),
          session.memoLines(),
          session.lessonStatus(),
          session.playback().isOn() ? session.playback().step() : -1,
          false};
}

// Data a third of the way along each datum's extent given the others, on
// its step: data no track-bar setting of the lesson's start gives.
std::vector<int> oddData(std::int32_t kind, std::vector<int> values) {
  // The data are moved one after another, and each extent is worked out from the values already
  // moved, since the data limit each other.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const constructions::DataExtent extent = constructions::ExtentGiven(kind, values, i);
    if (extent.empty()) continue;
    // Whole division rounds down: an extent from 10 to 110 gives 10 + 100 / 3 = 43.
    int value = extent.least + (extent.most - extent.least) / 3;
    // A third of the way may fall on a value the lesson refuses, so its two neighbours are tried
    // as well and the first accepted wins. If all three are refused, the datum stays as it was.
    const std::vector<int> trial = [&] {
      std::vector<int> t = values;
      for (int v : {value, value + 1, value - 1}) {
        t[i] = v;
        if (constructions::DataRefusal(kind, t).isEmpty()) return t;
      }
      return values;
    }();
    values = trial;
  }
  return values;
}

// Gives each test a session at the title card and a document that works on it. The graph state is
// reset on both sides because it belongs to no object here and would pass from one test to the
// next.
class ClassRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    session.bind();
    session.showIntro();
  }
  void TearDown() override { graph::ResetGraphState(); }
  lesson::LessonSession session;
  // Must be declared after the session: members are built in this order and destroyed in reverse,
  // so the session outlives the document built on it.
  lesson::LessonDocument document{session};
};

// Makes one exercise per lesson and records what is shown, then opens the saved bytes in a second
// session and compares each exercise with its record. Index n links the lesson, the exercise and
// the record, so all three must advance together.
TEST_F(ClassRoundTripTest, EveryLessonComesBackExactly) {
  std::vector<Shown> made;
  int n = 0;
  for (const constructions::Lesson& lesson : constructions::Lessons()) {
    SCOPED_TRACE(lesson.slug().toStdString());
    document.choose(lesson);
    if (lesson.kind == constructions::kTriangleKind) {
      // The triangle is varied by its apex; the other lessons are varied by their data.
      document.moveApex({37, 61}, QString());
    } else {
      const std::vector<int> odd = oddData(lesson.kind, session.dataValues());
      document.change(QStringLiteral("datos"), QString(), [&] { session.setData(odd); });
      // The session must take the data as given, without rounding them to a bar position.
      // Otherwise the round trip would be tested on other values than those meant.
      ASSERT_EQ(session.dataValues(), odd);
    }
    // An odd step shown, every other one highlighted, half with the mode off.
    const int steps = static_cast<int>(lesson.steps.size());
    session.playback().setHighlights(n % 2 == 0);
    // Playback stays off for n = 2, 5, 8 and so on, and those records hold step -1.
    if (n % 3 != 2) {
      session.playback().setOn(true);
      // Gives a step from 1 to the last: with 5 steps, n = 7 shows 1 + 2 = 3. The lesson needs at
      // least one step, as a remainder by zero is undefined.
      session.playback().showStep(std::min(steps, 1 + n % steps));
    } else {
      session.playback().setOn(false);
    }
    document.addExercise();
    ASSERT_EQ(document.exercise(), n);
    // The quotes and the line break have to be escaped in JSON, and the accented letters have to
    // survive the encoding.
    document.setExerciseNote(n, QStringLiteral("Nota %1: «ñ», \"comillas\"\n2.ª línea").arg(n));
    made.push_back(shownBy(session));
    ++n;
  }
  ASSERT_TRUE(document.classModified());
  const QByteArray bytes = lesson::ClassFileBytes(document.classFile());

  // A session of its own, started at the title card, opening the file.
  graph::ResetGraphState();
  lesson::LessonSession other;
  lesson::LessonDocument opened{other};
  other.bind();
  other.showIntro();
  const ClassReading reading = ParseClassFile(bytes, QStringLiteral("clase.korvela"));
  ASSERT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'\n').toStdString();
  ASSERT_TRUE(reading.file.has_value());
  opened.openClass(*reading.file);
  EXPECT_FALSE(opened.classModified());
  EXPECT_EQ(lesson::ClassFileBytes(opened.classFile()), bytes);
  // Walked backwards, so that no exercise is shown from where it was made.
  for (int k = n - 1; k >= 0; --k) {
    SCOPED_TRACE(k);
    // Must come before the move. A playback mode left on by the exercise just visited could
    // otherwise pass for this one's, and switching it off afterwards would hide the step to
    // compare.
    other.playback().setOn(false);
    opened.goToExercise(k);
    const Shown shown = shownBy(other);
    const Shown& was = made[static_cast<std::size_t>(k)];
    EXPECT_EQ(shown.area, was.area);
    EXPECT_EQ(shown.title, was.title);
    EXPECT_EQ(shown.memo, was.memo);
    EXPECT_EQ(shown.status, was.status);
    EXPECT_EQ(shown.step, was.step);
  }
  // Walking the class is no change of it.
  EXPECT_FALSE(opened.classModified());
  EXPECT_EQ(lesson::ClassFileBytes(opened.classFile()), bytes);
}

// What the bars show at their ends is saved and opened again like any
// other setting, even data the data window would refuse (a radius of 0 at
// a bar's end once made the saved class unreadable). The picture too, but
// for the parabolas at the first bar's end, whose drawing carries over the
// conics' construction point from the drawing before it (the exercise then
// shows as that lesson shows when chosen from another).
TEST_F(ClassRoundTripTest, TheBarsEndsComeBackToo) {
  // What an exercise must give back: its picture, data and bar positions. The kind is kept to pick
  // out the parabolas whose pictures are not compared.
  struct Made {
    QImage area;
    std::vector<int> data;
    lesson::LessonSession::Positions at;
    std::int32_t kind = 0;
  };
  std::vector<Made> made;
  // Each exercise added after another lesson's, so that setting the bars
  // never edits the exercise added before.
  for (int corner = 0; corner < 4; ++corner)
    for (const constructions::Lesson& lesson : constructions::Lessons()) {
      // A lesson without data is skipped, so there are fewer exercises than four times the
      // lessons.
      if (lesson.data == nullptr) continue;
      document.choose(lesson);
      const int most1 = session.range(lesson::LessonSession::kFirst).maximum;
      const int most2 = session.range(lesson::LessonSession::kSecond).maximum;
      const int p1 = corner % 2 == 0 ? 0 : most1;
      const int p2 = corner / 2 == 0 ? 0 : most2;
      document.change(QStringLiteral("barras"), QString(), [&] { session.setPositions(p1, p2); });
      document.addExercise();
      made.push_back({session.shownImage().copy(), session.dataValues(), session.positions(),
                      lesson.kind});
    }
  const QByteArray bytes = lesson::ClassFileBytes(document.classFile());
  const ClassReading reading = ParseClassFile(bytes, QStringLiteral("barras.korvela"));
  ASSERT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'\n').toStdString();
  ASSERT_TRUE(reading.file.has_value());
  // The loop below uses one index for both lists, so a single exercise left out would compare
  // every later one with the wrong record.
  ASSERT_EQ(reading.file->exercises.size(), made.size());
  lesson::LessonSession other;
  lesson::LessonDocument opened{other};
  other.bind();
  other.showIntro();
  opened.openClass(*reading.file);
  for (int k = static_cast<int>(made.size()) - 1; k >= 0; --k) {
    SCOPED_TRACE(k);
    opened.goToExercise(k);
    const Made& was = made[static_cast<std::size_t>(k)];
    EXPECT_EQ(other.dataValues(), was.data);
    EXPECT_EQ(other.positions(), was.at);
    // Only the picture is excused, and only with the first bar off zero. Data and positions are
    // still compared for these exercises.
    const bool carriesOver = (was.kind == 7 || was.kind == 9) && was.at.first > 0;
    if (!carriesOver) EXPECT_EQ(other.shownImage(), was.area);
  }
}

TEST_F(ClassRoundTripTest, EditingTheExerciseShownChangesItAndUndoGivesItBack) {
  const constructions::Lesson& ellipse = *constructions::LessonBySlug(u"elipse-focos-y-diametro-m");
  document.choose(ellipse);
  document.addExercise();
  // Marks the present state as the saved one, against which the later checks of classModified are
  // made.
  document.classSaved();
  EXPECT_FALSE(document.classModified());
  const std::vector<int> before = document.classFile().exercises[0].values;

  // If the lesson started with these values, the edit below would change nothing and the test
  // would prove nothing.
  ASSERT_NE(before, (std::vector<int>{220, 100}));
  // No separate store is needed: while an exercise is shown, a change made through the document
  // goes into it as well.
  document.change(QStringLiteral("datos"), QString(), [&] { session.setData({220, 100}); });
  EXPECT_EQ(document.classFile().exercises[0].values, (std::vector<int>{220, 100}));
  EXPECT_TRUE(document.classModified());
  document.undo();
  EXPECT_EQ(document.classFile().exercises[0].values, before);
  // Undoing back to the saved state clears the modified mark, and redoing sets it again.
  EXPECT_FALSE(document.classModified());
  document.redo();
  EXPECT_TRUE(document.classModified());
  // Puts the first data back before leaving, so that the checks below compare with the saved
  // exercise.
  document.undo();

  // Another lesson leaves the exercise, which keeps its data.
  document.choose(*constructions::LessonBySlug(u"parabola-foco-y-directriz"));
  // -1 means that no exercise of the class is shown.
  EXPECT_EQ(document.exercise(), -1);
  EXPECT_EQ(document.classFile().exercises[0].values, before);
  EXPECT_FALSE(document.classModified());
  // Going back to it is no change of the class either.
  document.goToExercise(0);
  EXPECT_EQ(document.exercise(), 0);
  EXPECT_EQ(session.kind(), ellipse.kind);
  EXPECT_EQ(session.dataValues(), before);
  EXPECT_FALSE(document.classModified());
}

// Follows the shown exercise by its place. With the parabola P, the ellipse E and the envolvente
// V, the list goes from P E V to E P V, then P V, then V.
TEST_F(ClassRoundTripTest, ReorderingKeepsTheExerciseShown) {
  for (const char* slug :
       {"parabola-foco-y-directriz", "elipse-focos-y-diametro-m", "envolvente"}) {
    const constructions::Lesson* lesson = constructions::LessonBySlug(QString::fromLatin1(slug));
    ASSERT_NE(lesson, nullptr) << slug;
    document.choose(*lesson);
    document.addExercise();
  }
  document.goToExercise(0);
  document.moveExercise(0, 1);
  // P is still the one shown, so its index follows it from 0 to 1.
  EXPECT_EQ(document.exercise(), 1);
  EXPECT_EQ(document.classFile().exercises[1].kind,
            constructions::LessonBySlug(u"parabola-foco-y-directriz")->kind);
  document.removeExercise(0);
  // Removing E, which stood before it, moves P back to 0 without changing what is shown.
  EXPECT_EQ(document.exercise(), 0);
  document.removeExercise(0);
  // This time the shown exercise itself is removed, and the selection does not pass to V.
  EXPECT_EQ(document.exercise(), -1);
  ASSERT_EQ(document.classFile().exercises.size(), 1U);
  // One undo for each removal and one for the move, last change first. The place of the shown
  // exercise comes back along with the list.
  document.undo();
  document.undo();
  document.undo();
  EXPECT_EQ(document.exercise(), 0);
  EXPECT_EQ(document.classFile().exercises[0].kind,
            constructions::LessonBySlug(u"parabola-foco-y-directriz")->kind);
  document.nextExercise();
  EXPECT_EQ(document.exercise(), 1);
  document.previousExercise();
  // The second call is made at the first exercise and must stay there rather than wrap round to
  // the last.
  document.previousExercise();
  EXPECT_EQ(document.exercise(), 0);
}

}  // namespace class_file_test
