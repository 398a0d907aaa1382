#pragma once
// A class's worksheets: one student's worksheet for each of N students, each
// with data of its own drawn from a seed (lesson/fresh_data), in one PDF,
// and their solutions in a key with the same numbers. Each page is headed
// "Ficha 7 de 30 · semilla 2026", so a sheet and its solution are found by
// number and one seed makes the whole set again. The same lesson, count and
// seed give the same data and the same bytes: the files carry a fixed
// creation date and nothing else of the moment they were made.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace constructions {
struct Lesson;
}  // namespace constructions

namespace app {

// How many worksheets a class's file may hold.
inline constexpr int kMostStudents = 200;

struct ClassWorksheets {
  QByteArray sheets;                   // the students' exercise pages, one each
  QByteArray key;                      // their solution pages, in the same order (when asked)
  std::vector<std::vector<int>> data;  // each student's data, in the status line's order
  QString error;                       // in the language in force; empty when made
};

// "Ficha 7 de 30 · semilla 2026" (student from 1).
[[nodiscard]] QString ClassCopyName(int student, int students, std::uint32_t seed);

// The worksheets of `students` students (1 to kMostStudents) of `lesson`
// from `seed`, and their key with `withKey`. Needs a QGuiApplication.
[[nodiscard]] ClassWorksheets MakeClassWorksheets(const constructions::Lesson& lesson, int students,
                                                  std::uint32_t seed, bool withKey);

// Writes the worksheets to `file` and, unless `keyFile` is empty, the key
// to `keyFile`, each whole or not at all (the key is written only once the
// worksheets are). Returns an error message, empty when written.
[[nodiscard]] QString WriteClassWorksheets(const QString& file, const QString& keyFile,
                                           const constructions::Lesson& lesson, int students,
                                           std::uint32_t seed);

}  // namespace app
