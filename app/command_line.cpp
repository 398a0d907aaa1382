/*
 * Turns the program's arguments into a `CommandLine` and carries out what needs no window: help,
 * version, errors and exports. `ParseCommandLine` checks what the words alone can tell and stops
 * at the first mistake; what depends on the drawn lesson, such as bar ranges, data and step count,
 * waits for `RunExport`, which sets up a session for it. The exit statuses are 0 for done, 1 for a
 * failure while making or writing, and 2 for a bad request, which is also answered with the usage
 * line. Problems go to stderr, help and version to stdout.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/animation_export.h"
#include "app/class_export.h"
#include "app/class_worksheets.h"
#include "app/figure_export.h"
#include "app/handout_export.h"
#include "app/lesson_keys.h"
#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "constructions/lessons.h"
#include "graph/fonts.h"
#include "i18n/languages.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace app {

namespace {

// No value, instead of 0, when the text is not an int in full: "12" gives 12, while "12.5", "12px"
// and a number too large for an int give none.
std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

// The values the command line gives the lesson's data, the others as they
// stand, each by its key or its name. No values when a word names no datum,
// names one given before, or a value is not a whole number of pixels (said
// so).
std::optional<std::vector<int>> typedData(const lesson::LessonSession& session,
                                          const ExportRequest& request) {
  const std::int32_t kind = session.kind();
  // Starts from the data the session holds now and overwrites those named, so giving one datum of
  // two keeps the other as it stands.
  std::vector<int> values = session.dataValues();
  std::vector<bool> given(values.size(), false);
  // Kept for the messages, in the order of the spec, so that names[i] below is the datum found at
  // i. An empty list means a lesson without data, which gets a message of its own.
  QStringList names;
  if (const constructions::LessonDataSpec* spec = constructions::DataSpec(kind))
    for (const constructions::DatumSpec& datum : spec->data)
      names << QStringLiteral("%1 (%2)").arg(constructions::Shown(datum.name),
                                            QString::fromUtf8(datum.key));
  for (const auto& entry : request.values) {
    const int i = constructions::DatumIndex(kind, entry.first);
    if (i < 0) {
      ReportBadRequest(
          names.isEmpty()
              ? QCoreApplication::translate("command line",
                                            "--value %1: la lección %2 no tiene datos")
                    .arg(entry.first)
                    .arg(request.lesson)
              : QCoreApplication::translate(
                    "command line", "--value %1: la lección %2 no tiene ese dato (tiene: %3)")
                    .arg(entry.first)
                    .arg(request.lesson)
                    .arg(names.join(QStringLiteral(", "))));
      return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(i);
    // Tracked by position and not by the word typed: a datum given once by its key and once by its
    // name is still the same one given twice.
    if (given[at]) {
      ReportBadRequest(QCoreApplication::translate("command line", "--value %1: el dato se da dos veces")
                           .arg(names[i]));
      return std::nullopt;
    }
    given[at] = true;
    const double typed = entry.second;
    // A whole value may be written with decimals: 204.0 passes as 204 and 204.5 is refused. The
    // bound of a million keeps the cast below well within an int, and the finite test keeps
    // infinities and NaN out of it.
    if (!std::isfinite(typed) || typed != std::trunc(typed) || std::abs(typed) > 1e6) {
      ReportBadRequest(QCoreApplication::translate(
                           "command line", "--value %1=%2: los datos van en píxeles enteros")
                           .arg(entry.first, QString::number(typed)));
      return std::nullopt;
    }
    values[at] = static_cast<int>(typed);
  }
  return values;
}

// The data as the command line takes them: "diametro-mayor=204
// distancia-focal=136".
QString DataWords(std::int32_t kind, const std::vector<int>& values) {
  QStringList words;
  const constructions::LessonDataSpec* spec = constructions::DataSpec(kind);
  // Stops at the shorter of the values and the spec; a lesson with no spec gives an empty text.
  for (std::size_t i = 0; spec != nullptr && i < values.size() && i < spec->data.size(); ++i)
    words << QStringLiteral("%1=%2").arg(QString::fromUtf8(spec->data[i].key)).arg(values[i]);
  return words.join(QLatin1Char(' '));
}

}  // namespace

// Keeps a text on one terminal line by spelling out what could break or reorder it: controls, line
// and paragraph separators, and format characters. A line feed becomes a backslash and an n, and
// other characters are copied. It goes by UTF-16 unit, so the two surrogates of a character beyond
// U+FFFF are copied one after the other and still form it.
QString OneLine(const QString& text) {
  QString line;
  line.reserve(text.size());
  for (const QChar c : text) {
    const auto category = c.category();
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph || category == QChar::Other_Format) {
      switch (c.unicode()) {
        case '\n': line += QStringLiteral("\\n"); break;
        case '\r': line += QStringLiteral("\\r"); break;
        case '\t': line += QStringLiteral("\\t"); break;
        default:
          // Four hexadecimal digits, padded with zeros: a bell, U+0007, ends in 0007, and the
          // right-to-left override ends in 202e.
          line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
      }
    } else {
      line += c;
    }
  }
  return line;
}

// File names and typed values can be part of the message, so it goes through OneLine: a line feed
// in a name cannot start a second line that looks like a message of its own.
void PrintError(const QString& problem) {
  std::fprintf(stderr, "korvela: %s\n", qPrintable(OneLine(problem)));
}

// For mistakes in the request itself, which the callers here answer with status 2. A sound request
// that fails later uses PrintError alone and ends in 1.
void ReportBadRequest(const QString& problem) {
  PrintError(problem);
  std::fprintf(stderr, "%s\n", qPrintable(UsageLine()));
}

// Joined from two translated pieces. Qt finds a translation by its source text, so rewording a
// piece leaves it in Spanish until the translations carry the new wording.
QString UsageLine() {
  return QCoreApplication::translate(
      "command line",
      "Uso: korvela [--lang CÓDIGO] [--lesson N] [--fullscreen] | --export ARCHIVO --lesson N "
      "[--tb1 P] [--tb2 P] [--value \"DATO=V\"]... [--step K] [--white] [--scale F] [--force] | "
      "--steps-sheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value \"DATO=V\"]... "
      "[--force] | --worksheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value \"DATO=V\"]... "
      "[--force] | --animation ARCHIVO.gif|ARCHIVO.webp --lesson N [--tb1 P] [--tb2 P] "
      "[--value \"DATO=V\"]... [--speed X] [--scale F] [--white] [--captions] [--force] | "
      "--worksheets ARCHIVO.pdf --lesson N [--students N] [--seed S] [--key CLAVE.pdf] | "
      "--help | --version") +
         QStringLiteral(" ") +
         QCoreApplication::translate(
             "command line",
             "| --handout ARCHIVO.html --lesson N [--tb1 P] [--tb2 P] [--value \"DATO=V\"]... "
             "[--white] [--force]");
}

// Fixed blocks of translated text for the options, then a table made from Lessons(), so a lesson
// added there is listed with no change here. An option added to the parser does need its words
// written in one of the blocks.
QString HelpText() {
  QString text =
      UsageLine() + QStringLiteral("\n\n") +
      QCoreApplication::translate(
          "command line",
          "Korvela enseña dibujo técnico: construcciones de tangencias, cónicas y puntos "
          "notables del triángulo.") +
      QStringLiteral("\n\n") +
      QCoreApplication::translate(
          "command line",
          "  --lesson N        empieza en la lección N (su número o su nombre corto, como en la\n"
          "                    lista de abajo)\n"
          "  --fullscreen      empieza en la vista de proyector (F11 o Escape para salir)\n"
          "  --export ARCHIVO  escribe la figura de la lección sin abrir la ventana; el formato\n"
          "                    sale de la extensión: .png, .svg o .pdf\n"
          "  --tb1 P, --tb2 P  posiciones de las barras (se mueve primero la 2 y luego la 1)\n"
          "  --value \"DATO=V\" un dato de la lección por su clave o tal como lo nombra su línea\n"
          "                    de estado, en px enteros (\"diametro-mayor=210\"); se puede\n"
          "                    repetir; se dibuja tal cual, y un dato fuera de su extensión o\n"
          "                    que rompe una relación de la figura sale con 2 y los datos\n"
          "                    admitidos más cercanos\n"
          "  --step K          la figura hasta el paso K de la lección\n"
          "  --white           sobre fondo blanco\n"
          "  --scale F         PNG ampliado F veces (1 a 4), cada píxel un cuadrado\n"
          "  --steps-sheet ARCHIVO.pdf\n"
          "                    escribe la hoja de pasos de la lección (PDF, A4): la figura de\n"
          "                    cada paso, con lo que añade resaltado, y su texto debajo; seis\n"
          "                    pasos por página\n"
          "  --worksheet ARCHIVO.pdf\n"
          "                    escribe la ficha del alumno (PDF, A4): nombre, curso y fecha,\n"
          "                    los datos dibujados a escala real (1 px = 0,3 mm) para construir\n"
          "                    sobre ellos y la lista de pasos; en la segunda página, la\n"
          "                    solución. Las hojas van siempre sobre papel blanco (--white no\n"
          "                    cambia nada) y admiten --lesson, --tb1, --tb2 y --value\n"
          "  --lang CÓDIGO     el idioma de la ventana, las hojas y estos mensajes: es, ca, gl,\n"
          "                    eu o en (vale con todo lo demás)\n"
          "  --help            esta ayuda\n"
          "  --version         la versión\n") +
      QCoreApplication::translate(
          "command line",
          "  --force           escribe la figura o la hoja aunque los datos no den la curva\n"
          "                    que nombra la lección (una hipérbola con el eje no menor que\n"
          "                    la distancia focal); sin él no se escribe nada y se sale con 1\n") +
      QCoreApplication::translate(
          "command line",
          "  --animation ARCHIVO.gif|ARCHIVO.webp\n"
          "                    escribe la lección como animación: los pasos como los dibuja\n"
          "                    el botón de reproducir, una pausa al final de cada paso y dos\n"
          "                    segundos en el último; admite --lesson, --tb1, --tb2, --value,\n"
          "                    --white, --scale y --force\n"
          "  --speed X         velocidad de la animación, de 0.25 a 4 (1: 1,5 s por paso)\n"
          "  --captions        el texto de cada paso en una franja bajo la figura\n") +
      QCoreApplication::translate(
          "command line",
          "  --handout ARCHIVO.html\n"
          "                    escribe la lección como una sola página web, sin nada fuera de\n"
          "                    ella: los datos, la explicación y cada paso en SVG con su texto,\n"
          "                    para ir paso a paso o reproducirlos en cualquier navegador e\n"
          "                    imprimir la hoja de pasos; admite --lesson, --tb1, --tb2,\n"
          "                    --value, --white y --force\n") +
      QCoreApplication::translate(
          "command line",
          "  ARCHIVO.korvela   abre la clase (cada archivo más, en una ventana propia); con\n"
          "                    --export ARCHIVO.pdf, --steps-sheet o --worksheet escribe todos\n"
          "                    sus ejercicios en un PDF, uno tras otro\n"
          "  --exercise K      el ejercicio K de la clase: la ventana empieza en él, y una\n"
          "                    exportación (de cualquier formato) lo escribe solo a él\n") +
      QCoreApplication::translate(
          "command line",
          "  --worksheets ARCHIVO.pdf\n"
          "                    escribe las fichas de una clase (PDF, A4): una ficha por alumno,\n"
          "                    cada una con sus propios datos, distintos de los de las demás,\n"
          "                    sacados al azar de una semilla; cada página dice \"Ficha 7 de\n"
          "                    30\" y la semilla. La misma semilla da los mismos datos y el\n"
          "                    mismo archivo\n"
          "  --students N      cuántas fichas, de 1 a 200 (30 si no se da)\n"
          "  --seed S          la semilla, de 0 a 4294967295 (una al azar si no se da)\n"
          "  --key CLAVE.pdf   escribe también las soluciones de las fichas, en el mismo orden\n") +
      QStringLiteral("\n") +
      QCoreApplication::translate("command line",
                                  "Lecciones (número, nombre corto, tecla del menú Lección):") +
      QStringLiteral("\n");
  for (const constructions::Lesson& lesson : constructions::Lessons()) {
    // The portable form of the shortcut does not follow the platform or the language, so the table
    // reads the same everywhere.
    const QString key = MenuKey(lesson).toString(QKeySequence::PortableText);
    // The number is set to the right in two columns, the short name and the key to the left in 32
    // and 7, so that the lesson names line up at the end.
    text += QStringLiteral("  %1  %2 %3 %4\n")
                .arg(lesson.kind, 2)
                .arg(lesson.slug(), -32)
                .arg(key, -7)
                .arg(lesson.name());
  }
  return text;
}

// Works in stages, and their order decides which message wins: the form of the options, repeats,
// language, help and version, lesson, class file, then the output. With no output the command is
// Start and returns early. Otherwise the branch of the chosen output fills the request and refuses
// options that mean nothing for it, and the checks after the branches read the numbers and data
// the outputs have in common. No lesson is drawn here, so ranges that depend on one are left to
// RunExport.
CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // A word after a single dash is a long option too: -lesson 3 reads as --lesson 3. The price is
  // that letters cannot be run together, -hv being an option named hv.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The descriptions are left empty because HelpText writes the help. Help and version are
  // ordinary options here: parse() answers neither by itself, unlike process(), and PrintAnswer
  // does it later.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  // The third argument, a name for the value, is what makes an option take one; those built
  // without it, such as --white, are plain switches.
  const QCommandLineOption exportTo(QStringLiteral("export"), QString(), QStringLiteral("ARCHIVO"));
  const QCommandLineOption lesson(QStringLiteral("lesson"), QString(), QStringLiteral("N"));
  const QCommandLineOption tb1(QStringLiteral("tb1"), QString(), QStringLiteral("P"));
  const QCommandLineOption tb2(QStringLiteral("tb2"), QString(), QStringLiteral("P"));
  const QCommandLineOption step(QStringLiteral("step"), QString(), QStringLiteral("K"));
  const QCommandLineOption white(QStringLiteral("white"), QString());
  const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("F"));
  const QCommandLineOption fullscreen(QStringLiteral("fullscreen"), QString());
  const QCommandLineOption value(QStringLiteral("value"), QString(), QStringLiteral("DATO=V"));
  const QCommandLineOption stepsSheet(QStringLiteral("steps-sheet"), QString(),
                                      QStringLiteral("ARCHIVO"));
  const QCommandLineOption worksheet(QStringLiteral("worksheet"), QString(),
                                     QStringLiteral("ARCHIVO"));
  const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("CODE"));
  const QCommandLineOption force(QStringLiteral("force"), QString());
  const QCommandLineOption animation(QStringLiteral("animation"), QString(),
                                     QStringLiteral("ARCHIVO"));
  const QCommandLineOption speed(QStringLiteral("speed"), QString(), QStringLiteral("X"));
  const QCommandLineOption captions(QStringLiteral("captions"), QString());
  const QCommandLineOption handout(QStringLiteral("handout"), QString(),
                                   QStringLiteral("ARCHIVO"));
  const QCommandLineOption exercise(QStringLiteral("exercise"), QString(), QStringLiteral("K"));
  const QCommandLineOption worksheets(QStringLiteral("worksheets"), QString(),
                                      QStringLiteral("ARCHIVO"));
  const QCommandLineOption students(QStringLiteral("students"), QString(), QStringLiteral("N"));
  const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("S"));
  const QCommandLineOption key(QStringLiteral("key"), QString(), QStringLiteral("ARCHIVO"));
  // An option must be in this list as well as declared above: left out, it would be refused as
  // unknown when typed.
  parser.addOptions({help, version, exportTo, lesson, tb1, tb2, step, white, scale, fullscreen,
                     value, stepsSheet, worksheet, language, force, animation, speed, captions,
                     handout, exercise, worksheets, students, seed, key});

  CommandLine result;
  // Returns a copy of the result marked as an error, so a check can end the parsing in one
  // statement. What was read before it stays in the copy, the language included.
  auto fail = [&result](const QString& error) {
    result.action = CommandLine::Action::Error;
    result.error = error;
    return result;
  };
  if (!parser.parse(arguments)) {
    if (!parser.unknownOptionNames().isEmpty()) {
      const QString name = parser.unknownOptionNames().first();
      // One dash for a one-letter name and two for a longer one, as they are typed: -x, but
      // --colour.
      return fail(QCoreApplication::translate("command line", "opción desconocida: %1%2")
                      .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    // A value missing after an option that takes one, or given to one that
    // takes none: the parser's own words name the option.
    return fail(QCoreApplication::translate("command line", "opción mal escrita: %1")
                    .arg(parser.errorText()));
  }
  // Said twice, an option is a mistake, not a choice of the last (but for
  // the data, one for each).
  for (const QString& name : parser.optionNames())
    if (name != QLatin1String("value") && parser.optionNames().count(name) > 1)
      return fail(QCoreApplication::translate("command line", "opción repetida: %1%2")
                      .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
  // The language first: what follows is said in it.
  if (parser.isSet(language)) {
    const QString code = parser.value(language);
    if (i18n::LanguageOf(code) == nullptr) {
      // The codes offered come from Languages(), so a language added to that table shows up in the
      // message.
      QStringList codes;
      for (const i18n::Language& known : i18n::Languages())
        codes << QString::fromLatin1(known.code);
      return fail(QCoreApplication::translate("command line",
                                              "--lang %1: Korvela no habla ese idioma (habla: %2)")
                      .arg(code, codes.join(QStringLiteral(", "))));
    }
    result.language = code;
  }
  // Class files: opened in the window, or one written out by an export.
  result.classFiles = parser.positionalArguments();
  // Help and version end the parsing before the lesson and the output are looked at: --help beside
  // a lesson that does not exist still shows the help. A misspelt or repeated option, or an
  // unknown language, has been refused by now. With both given, help wins.
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::Help;
    return result;
  }
  if (parser.isSet(version)) {
    result.action = CommandLine::Action::Version;
    return result;
  }
  ExportRequest& request = result.exportRequest;
  // True for an option not given, which leaves `into` as it was, and for one read well; false for
  // one given with something other than a whole number. That is how the callers tell absent from
  // wrong.
  auto number = [&](const QCommandLineOption& option, std::optional<int>& into) {
    if (!parser.isSet(option)) return true;
    into = wholeNumber(parser.value(option));
    return into.has_value();
  };
  std::optional<int> lessonNumber;
  // The number is tried first and the short name only when the text is not one, so "3" is looked
  // up by kind and never as a name.
  if (parser.isSet(lesson) && !number(lesson, lessonNumber)) {
    // A lesson by its short name, as the default file names have it.
    const constructions::Lesson* named = constructions::LessonBySlug(parser.value(lesson));
    if (named == nullptr)
      return fail(QCoreApplication::translate(
                      "command line", "--lesson %1: no hay tal lección (korvela --help las lista)")
                      .arg(parser.value(lesson)));
    lessonNumber = named->kind;
  }
  // A number typed may match no lesson. Past this check, a `lessonNumber` with a value has a
  // lesson behind it, which the worksheets' branch relies on when it uses the pointer without a
  // test.
  if (lessonNumber && constructions::LessonByKind(*lessonNumber) == nullptr)
    return fail(
        QCoreApplication::translate("command line", "--lesson %1: las lecciones van de 1 a %2")
            .arg(*lessonNumber)
            .arg(constructions::Lessons().size()));
  // 0 stands for no lesson given; the branches below test `lessonNumber` itself, not this field.
  request.lesson = lessonNumber.value_or(0);
  // A class gives each exercise's lesson and data: nothing else may.
  const bool classGiven = !result.classFiles.isEmpty();
  if (classGiven)
    for (const QCommandLineOption* option : {&lesson, &tb1, &tb2, &value, &step})
      if (parser.isSet(*option))
        return fail(QCoreApplication::translate(
                        "command line",
                        "--%1 no vale con un archivo de clase: cada ejercicio trae su lección, sus "
                        "datos y su paso")
                        .arg(option->names().first()));
  if (parser.isSet(exercise)) {
    const std::optional<int> k = wholeNumber(parser.value(exercise));
    if (!classGiven)
      return fail(QCoreApplication::translate("command line",
                                              "--exercise necesita un archivo de clase"));
    // Just the lower end can be judged here, since the class has not been read; whether it has
    // that many exercises is a question for whoever opens it.
    if (!k || *k < 1)
      return fail(QCoreApplication::translate("command line",
                                              "--exercise %1: los ejercicios empiezan en 1")
                      .arg(parser.value(exercise)));
    request.exercise = *k;
  }
  // What is written: the figure, or one of the lesson's sheets; one at a time.
  QStringList outputs;
  // Collected with their dashes so that two or more can be named together in the message. The one
  // left after the check is also the `output` that later messages name.
  for (const QCommandLineOption* option :
       {&exportTo, &stepsSheet, &worksheet, &animation, &handout, &worksheets})
    if (parser.isSet(*option)) outputs << QStringLiteral("--") + option->names().first();
  if (outputs.size() > 1)
    return fail(QCoreApplication::translate("command line",
                                            "%1 no van juntas: se escribe una cosa cada vez")
                    .arg(outputs.join(QCoreApplication::translate("command line", " y "))));
  // The animation's own options, with nothing else.
  if (!parser.isSet(animation))
    for (const QCommandLineOption* option : {&speed, &captions})
      if (parser.isSet(*option))
        return fail(QCoreApplication::translate("command line", "--%1 solo vale con --animation")
                        .arg(option->names().first()));
  // The class's worksheets' own options, with nothing else.
  if (!parser.isSet(worksheets))
    for (const QCommandLineOption* option : {&students, &seed, &key})
      if (parser.isSet(*option))
        return fail(QCoreApplication::translate("command line", "--%1 solo vale con --worksheets")
                        .arg(option->names().first()));
  // With nothing to write, the window starts. These options would change nothing there and are
  // refused instead of ignored, while a lesson, an exercise, class files and the full screen
  // remain allowed.
  if (outputs.isEmpty()) {
    for (const QCommandLineOption* option : {&tb1, &tb2, &step, &white, &scale, &value, &force})
      if (parser.isSet(*option))
        return fail(QCoreApplication::translate("command line", "--%1 solo vale con --export")
                        .arg(option->names().first()));
    result.action = CommandLine::Action::Start;
    result.fullscreen = parser.isSet(fullscreen);
    return result;
  }
  // The window takes several classes but an export just one, so this test stands after the return
  // above and binds exports alone.
  if (result.classFiles.size() > 1)
    return fail(QCoreApplication::translate("command line", "argumento de más: %1")
                    .arg(result.classFiles.at(1)));
  // Empty when no class was given, which is how RunExport tells a lesson's export from a class's.
  request.classFile = result.classFiles.value(0);
  // A whole class is written as one PDF, page after page.
  if (classGiven && !request.exercise &&
      (parser.isSet(animation) || FormatOfFile(parser.value(exportTo)) == FigureFormat::Png ||
       FormatOfFile(parser.value(exportTo)) == FigureFormat::Svg))
    return fail(QCoreApplication::translate(
                    "command line",
                    "%1: una clase entera se escribe en PDF; --exercise K escribe un ejercicio")
                    .arg(outputs.first()));
  const QString output = outputs.first();
  if (parser.isSet(fullscreen))
    return fail(
        QCoreApplication::translate("command line", "--fullscreen no vale con %1").arg(output));
  // Set before the output's own checks; a check that fails still turns it into Error through
  // fail().
  result.action = CommandLine::Action::Export;
  if (parser.isSet(exportTo)) {
    request.file = parser.value(exportTo);
    // The extension chooses the format, and one that is not known yields no value. Testing it here
    // stops a mistyped name before a lesson is drawn for it.
    if (!FormatOfFile(request.file))
      return fail(
          QCoreApplication::translate(
              "command line", "--export %1: extensión desconocida (se admiten .png, .svg y .pdf)")
              .arg(request.file));
    if (!lessonNumber && !classGiven)
      return fail(QCoreApplication::translate("command line", "--export necesita --lesson N"));
  } else if (parser.isSet(animation)) {
    request.animation = true;
    request.file = parser.value(animation);
    if (!AnimationFormatOfFile(request.file))
      return fail(QCoreApplication::translate(
                      "command line",
                      "--animation %1: extensión desconocida (se admiten .gif y .webp)")
                      .arg(request.file));
    if (!lessonNumber && !classGiven)
      return fail(QCoreApplication::translate("command line", "--animation necesita --lesson N"));
    if (parser.isSet(step))
      return fail(QCoreApplication::translate(
          "command line", "--step no vale con --animation: la animación muestra todos los pasos"));
    if (parser.isSet(speed)) {
      // As the playback's speed is written: "0.5", or "0,5".
      bool ok = false;
      const double x =
          parser.value(speed).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
      if (!ok || !std::isfinite(x) || x < lesson::Playback::kMinSpeed ||
          x > lesson::Playback::kMaxSpeed)
        return fail(
            QCoreApplication::translate("command line", "--speed %1: la velocidad va de 0.25 a 4")
                .arg(parser.value(speed)));
      request.speed = x;
    }
    request.captions = parser.isSet(captions);
  } else if (parser.isSet(handout)) {
    request.handout = true;
    request.file = parser.value(handout);
    if (!IsHandoutFile(request.file))
      return fail(QCoreApplication::translate(
                      "command line", "--handout %1: la página web se escribe en .html")
                      .arg(request.file));
    if (!lessonNumber)
      return fail(QCoreApplication::translate("command line", "--handout necesita --lesson N"));
    if (parser.isSet(step))
      return fail(QCoreApplication::translate(
          "command line", "--step no vale con --handout: la página muestra todos los pasos"));
  } else if (parser.isSet(worksheets)) {
    // Each student's data are drawn at random: none is set by hand, and the
    // sheets show every step on white paper.
    request.classWorksheets = true;
    request.file = parser.value(worksheets);
    if (FormatOfFile(request.file) != FigureFormat::Pdf)
      return fail(
          QCoreApplication::translate("command line", "%1 %2: la hoja se escribe en PDF (.pdf)")
              .arg(output, request.file));
    if (!lessonNumber)
      return fail(
          QCoreApplication::translate("command line", "%1 necesita --lesson N").arg(output));
    for (const QCommandLineOption* option : {&tb1, &tb2, &value, &step, &scale, &force})
      if (parser.isSet(*option))
        return fail(QCoreApplication::translate(
                        "command line",
                        "--%1 no vale con --worksheets: cada ficha tiene sus propios datos")
                        .arg(option->names().first()));
    // Not null: this branch requires a lesson number, and the check above found a lesson for it.
    const constructions::Lesson* chosen = constructions::LessonByKind(*lessonNumber);
    // MakeClassWorksheets makes the same test. Made here as well, it is answered as a bad request
    // with status 2 and the usage line, before anything is drawn, instead of as a failure with
    // status 1.
    if (chosen->data == nullptr || chosen->data->data.empty())
      return fail(QCoreApplication::translate(
                      "command line",
                      "--worksheets: la lección %1 no tiene datos que cambiar de una ficha a otra")
                      .arg(*lessonNumber));
    if (parser.isSet(students)) {
      const std::optional<int> count = wholeNumber(parser.value(students));
      // The limit and the message share kMostStudents, but the help text spells out 200 and has to
      // be changed along with the constant. Without the option the request keeps its default
      // count.
      if (!count || *count < 1 || *count > kMostStudents)
        return fail(QCoreApplication::translate("command line",
                                                "--students %1: las fichas van de 1 a %2")
                        .arg(parser.value(students))
                        .arg(kMostStudents));
      request.students = *count;
    }
    if (parser.isSet(seed)) {
      bool ok = false;
      const qulonglong s = parser.value(seed).trimmed().toULongLong(&ok);
      // Read in 64 bits, so that 4294967296 is seen as too large instead of wrapping to 0 in the
      // 32-bit seed. A leading plus sign is refused by a test of its own.
      if (!ok || s > 0xFFFFFFFFull || parser.value(seed).trimmed().startsWith(QLatin1Char('+')))
        return fail(QCoreApplication::translate("command line",
                                                "--seed %1: la semilla va de 0 a 4294967295")
                        .arg(parser.value(seed)));
      // Stays unset without --seed, and RunExport then draws one; 0 is a seed like the others and
      // cannot serve as the mark for none.
      request.seed = static_cast<std::uint32_t>(s);
    }
    if (parser.isSet(key)) {
      request.keyFile = parser.value(key);
      if (FormatOfFile(request.keyFile) != FigureFormat::Pdf)
        return fail(
            QCoreApplication::translate("command line", "--key %1: la clave se escribe en PDF (.pdf)")
                .arg(request.keyFile));
    }
  } else {
    // A sheet is a PDF on white paper with every step of the lesson: --white
    // is what it is anyway, and a step or an enlargement mean nothing there.
    const bool steps = parser.isSet(stepsSheet);
    // The one place in the parser that sets `sheet`, so its having a value is what sends RunExport
    // to WriteSheet.
    request.sheet = steps ? Sheet::Steps : Sheet::Worksheet;
    request.file = parser.value(steps ? stepsSheet : worksheet);
    if (FormatOfFile(request.file) != FigureFormat::Pdf)
      return fail(
          QCoreApplication::translate("command line", "%1 %2: la hoja se escribe en PDF (.pdf)")
              .arg(output, request.file));
    if (!lessonNumber && !classGiven)
      return fail(
          QCoreApplication::translate("command line", "%1 necesita --lesson N").arg(output));
    if (parser.isSet(step))
      return fail(QCoreApplication::translate(
                      "command line", "--step no vale con %1: la hoja muestra todos los pasos")
                      .arg(output));
    if (parser.isSet(scale))
      return fail(
          QCoreApplication::translate("command line", "--scale no vale con %1: la hoja es un PDF")
              .arg(output));
  }
  // Placed after the branches so that it holds for whichever output was chosen, and before the
  // numbers are read: for the triangle --tb1 is refused whatever its value.
  if (lessonNumber && *lessonNumber == constructions::kTriangleKind)
    for (const QCommandLineOption* option : {&tb1, &tb2})
      if (parser.isSet(*option))
        return fail(
            QCoreApplication::translate(
                "command line", "--%1: el triángulo no tiene barras (su vértice se arrastra)")
                .arg(option->names().first()));
  // Just the form is checked. How far a bar goes depends on the lesson, so RunExport tests the
  // position against the session.
  if (!number(tb1, request.trackBar1))
    return fail(QCoreApplication::translate("command line", "--tb1: no es un número: %1")
                    .arg(parser.value(tb1)));
  if (!number(tb2, request.trackBar2))
    return fail(QCoreApplication::translate("command line", "--tb2: no es un número: %1")
                    .arg(parser.value(tb2)));
  if (!number(step, request.step))
    return fail(QCoreApplication::translate("command line", "--step: no es un número: %1")
                    .arg(parser.value(step)));
  // Step 0 is allowed. The upper end is the lesson's own step count, which RunExport tests once
  // the lesson is drawn.
  if (request.step && *request.step < 0)
    return fail(QCoreApplication::translate("command line", "--step %1: los pasos empiezan en 0")
                    .arg(*request.step));
  for (const QString& typed : parser.values(value)) {
    // Cut at the last equals sign, so a name may itself contain one. "Diámetro mayor = 204" gives
    // the name "Diámetro mayor" and the number 204, both trimmed.
    const qsizetype equals = typed.lastIndexOf(QLatin1Char('='));
    const QString name = equals < 0 ? QString() : typed.left(equals).trimmed();
    bool ok = false;
    const double number = equals < 0 ? 0
                                     : typed.mid(equals + 1)
                                           .trimmed()
                                           .replace(QLatin1Char(','), QLatin1Char('.'))
                                           .toDouble(&ok);
    // A missing equals sign leaves the name empty and is caught here too. A comma counts as the
    // decimal point, so "204,5" is a number at this stage; typedData refuses it later for not
    // being whole.
    if (name.isEmpty() || !ok || !std::isfinite(number))
      return fail(
          QCoreApplication::translate(
              "command line", "--value %1: se escribe \"DATO=número\", como \"Diámetro mayor=204\"")
              .arg(typed));
    // Kept in the order typed and not yet matched to a datum, since the names depend on the
    // lesson: an unknown or repeated one is found by typedData.
    request.values.emplace_back(name, number);
  }
  request.white = parser.isSet(white);
  request.force = parser.isSet(force);
  if (parser.isSet(scale)) {
    const auto f = wholeNumber(parser.value(scale));
    if (!f || *f < 1 || *f > 4)
      return fail(
          QCoreApplication::translate("command line", "--scale %1: la ampliación va de 1 a 4")
              .arg(parser.value(scale)));
    // An SVG or PDF figure has no pixels to enlarge. An animation has, and is let through first
    // because its extensions are not those of a figure.
    if (!request.animation && FormatOfFile(request.file) != FigureFormat::Png)
      return fail(QCoreApplication::translate("command line", "--scale solo vale para PNG"));
    request.scale = *f;
  }
  return result;
}

bool UseLanguageAsked(const CommandLine& command, bool toolkit) {
  // None asked: the environment's (the window may then put the one chosen
  // last in force).
  if (command.language.isEmpty()) return i18n::SetLanguage(i18n::SystemLanguage(), toolkit);
  // A code that comes from ParseCommandLine has already been found by LanguageOf. The answer is
  // that of the i18n call, handed back unchanged.
  return i18n::FixLanguage(command.language, toolkit);
}

// Prints what needs no drawing and returns the exit status for it. Export and Start print nothing
// and give 0 as well, so the caller has to look at the action to tell a finished answer from work
// still to be done.
int PrintAnswer(const CommandLine& command, const char* version) {
  switch (command.action) {
    case CommandLine::Action::Error:
      ReportBadRequest(command.error);
      return 2;
    case CommandLine::Action::Help:
      // Printed as it stands, without OneLine, because its line breaks are meant. It is an
      // argument to a fixed format, so a percent sign in a translation is not read as a
      // conversion.
      std::printf("%s", qPrintable(HelpText()));
      return 0;
    case CommandLine::Action::Version:
      std::printf("Korvela %s\n", version);
      return 0;
    // Named instead of left to a default, so that a compiler's warning about unhandled cases can
    // point here when an action is added.
    case CommandLine::Action::Export:
    case CommandLine::Action::Start:
      break;
  }
  return 0;
}

// Writes the file a request asks for and returns the exit status. A class and a set of worksheets
// have makers of their own and leave early; a single lesson is drawn here in its own session, in
// the order choose, bars, data, checks, step, write. The stages cannot be swapped freely, since
// each works on what the session holds by then: the data not named are taken as they stand after
// the bars have moved, and the step count is that of the figure finally drawn.
int RunExport(const ExportRequest& request) {
  if (!request.classFile.isEmpty()) return RunClassExport(request);
  // Looked up again although the parser has checked it: a request filled in by other code gets
  // status 2 here instead of a null lesson being used below.
  const constructions::Lesson* lesson = constructions::LessonByKind(request.lesson);
  if (lesson == nullptr) {
    ReportBadRequest(QCoreApplication::translate("command line", "--lesson %1: no hay tal lección")
                         .arg(request.lesson));
    return 2;
  }
  // Done before the worksheets and the single lesson part ways, as both put text on the page.
  graph::installFontSubstitutions();
  if (request.classWorksheets) {
    // A seed drawn here lies between 0 and 999999, so it has at most six digits to copy. The
    // sheets' headings show it, and giving it to --seed with the same lesson and count makes the
    // same set again.
    const std::uint32_t seed =
        request.seed ? *request.seed : QRandomGenerator::global()->bounded(1000000u);
    if (const QString error = WriteClassWorksheets(request.file, request.keyFile, *lesson,
                                                   request.students, seed);
        !error.isEmpty()) {
      PrintError(error);
      return 1;
    }
    return 0;
  }
  // No widget: the triangle's figure too is the session's.
  lesson::LessonSession session;
  lesson::Playback& playback = session.playback();
  try {
    // As the window starts: the area bound, the title card drawn (the layer
    // state it leaves is the one the lessons start from).
    session.bind();
    session.showIntro();
    // From bind() to choose() this is the sequence MakeClassWorksheets follows. A change made to
    // one belongs in the other too, or the same lesson could come out differently in a sheet of
    // its own and in a class's set.
    playback.setOn(true);
    session.choose(*lesson);
    auto move = [&session](lesson::LessonSession::Parameter parameter, const char* name,
                           std::optional<int> position) {
      if (!position) return true;
      // Asked of the session at the moment of the move, so the limit for tb1 is the one in force
      // after tb2 has moved. Both 0 and the maximum are allowed; a bar with no position given
      // stays where the lesson put it.
      const int max = session.range(parameter).maximum;
      if (*position < 0 || *position > max) {
        ReportBadRequest(QCoreApplication::translate("command line", "--%1 %2: fuera de 0..%3")
                             .arg(QLatin1String(name))
                             .arg(*position)
                             .arg(max));
        return false;
      }
      session.setPosition(parameter, *position);
      return true;
    };
    // The second bar goes first, in the order the help text promises. `move` has already reported
    // a position it refuses, so just the status is left to return.
    if (!move(lesson::LessonSession::kSecond, "tb2", request.trackBar2)) return 2;
    if (!move(lesson::LessonSession::kFirst, "tb1", request.trackBar1)) return 2;
    if (!request.values.empty()) {
      // Runs after the bars, so a datum named with --value overrides what a bar set and the rest
      // keep it. An empty answer has been reported by typedData.
      const std::optional<std::vector<int>> values = typedData(session, request);
      if (!values) return 2;
      // Exactly as asked, or refused with the reason and the nearest data
      // the figure takes: a sheet must carry what was asked.
      if (const QString why = constructions::DataRefusal(session.kind(), *values);
          !why.isEmpty()) {
        // The nearest data are written by DataWords with their keys, in the form --value takes, so
        // that each word can be typed back as it is.
        ReportBadRequest(QCoreApplication::translate(
                             "command line", "--value: %1; lo más cercano que se admite: %2")
                             .arg(why, DataWords(session.kind(),
                                                 constructions::NearestAllowed(session.kind(),
                                                                               *values))));
        return 2;
      }
      session.setData(*values);
    }
  } catch (const std::exception& error) {
    // A construction that fails says so, as the window's error box would.
    PrintError(QString::fromLocal8Bit(error.what()));
    return 1;
  }
  // Data that make no figure of what the lesson names (two "branches" with
  // the foci between the vertices) are not written as if they did, unless
  // asked.
  if (const QString broken = session.brokenRelation(); !broken.isEmpty() && !request.force) {
    // Status 1 and no usage line: the request was well formed, and it is the resulting figure that
    // cannot be passed off as the lesson's. With --force this check is skipped and the writing
    // goes on.
    PrintError(broken);
    return 1;
  }
  if (request.step) {
    // The count itself is allowed: with 7 steps, 0 to 7 pass and 8 is refused.
    if (*request.step > playback.stepCount()) {
      ReportBadRequest(
          QCoreApplication::translate("command line", "--step %1: la lección %2 tiene %3 pasos")
              .arg(*request.step)
              .arg(request.lesson)
              .arg(playback.stepCount()));
      return 2;
    }
    playback.showStep(*request.step);
  } else {
    // Without --step the lesson is taken to its end. Sheets, animations and handouts asked for
    // through the parser come this way too, since it refuses --step with them.
    playback.last();
  }
  // The parser marks a request as at most one of handout, animation and sheet, so the order of
  // these tests does not matter to it; one with no mark is a plain figure. The four writers share
  // a convention: an empty text means the file was written, and anything else is the message to
  // print.
  const QString error =
      request.handout ? WriteHandout(request.file, session, {request.white})
      : request.animation
          ? WriteAnimation(request.file, session,
                           {request.white, request.scale, request.speed, request.captions})
      : request.sheet ? WriteSheet(request.file, *request.sheet, SheetsOf(session))
                      : WriteFigure(request.file, session.figure(), {request.white, request.scale},
                                    session.figureTitle());
  if (!error.isEmpty()) {
    PrintError(error);
    return 1;
  }
  return 0;
}

}  // namespace app
