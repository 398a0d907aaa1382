#include "constructions/lesson_data.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "constructions/lessons.h"

namespace constructions {

namespace {

// A datum's word as typed or as shown, in one form: composed accents, any
// run of blanks one space, the case aside.
QString comparable(QStringView word) {
  return word.toString().normalized(QString::NormalizationForm_C).simplified().toCaseFolded();
}

bool onStep(const DatumSpec& datum, int value) {
  return (value - datum.least) % datum.step == 0;
}

bool keepsRelations(const LessonDataSpec& spec, std::span<const int> values) {
  return std::all_of(spec.relations.begin(), spec.relations.end(),
                     [values](const DataRelation& r) { return r.holds(values); });
}

}  // namespace

const LessonDataSpec* DataSpec(std::int32_t kind) {
  const Lesson* lesson = LessonByKind(kind);
  return lesson != nullptr ? lesson->data : nullptr;
}

QString DataRefusal(std::int32_t kind, std::span<const int> values) {
  const LessonDataSpec* spec = DataSpec(kind);
  if (spec == nullptr || values.size() != spec->data.size()) return {};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const DatumSpec& datum = spec->data[i];
    if (values[i] < datum.least || values[i] > datum.most)
      // "El radio de la circ. debe estar entre 1 y 200 px"
      return QCoreApplication::translate("data", "%1 debe estar entre %2 y %3 %4")
          .arg(Shown(datum.name))
          .arg(datum.least)
          .arg(datum.most)
          .arg(kDataUnit);
    if (!onStep(datum, values[i]))
      return QCoreApplication::translate(
                 "data",
                 "%1 debe ser un número par de %2: la figura es simétrica respecto a su centro")
          .arg(Shown(datum.name), kDataUnit);
  }
  for (const DataRelation& relation : spec->relations)
    if (!relation.holds(values))
      return QCoreApplication::translate("data", relation.sentence.source, relation.sentence.sense);
  return {};
}

DataExtent ExtentGiven(std::int32_t kind, std::span<const int> values, std::size_t index) {
  const LessonDataSpec* spec = DataSpec(kind);
  if (spec == nullptr || index >= spec->data.size() || values.size() != spec->data.size())
    return {};
  const DatumSpec& datum = spec->data[index];
  std::vector<int> trial(values.begin(), values.end());
  DataExtent extent{datum.most + 1, datum.least - 1};
  // The relations are between two data each, and each keeps one side of a
  // bound: the values that keep them make one run.
  for (int v = datum.least; v <= datum.most; v += datum.step) {
    trial[index] = v;
    if (!keepsRelations(*spec, trial)) continue;
    extent.least = std::min(extent.least, v);
    extent.most = std::max(extent.most, v);
  }
  return extent;
}

std::vector<int> NearestAllowed(std::int32_t kind, std::span<const int> values) {
  std::vector<int> nearest(values.begin(), values.end());
  const LessonDataSpec* spec = DataSpec(kind);
  if (spec == nullptr || values.size() != spec->data.size()) return nearest;
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    const DatumSpec& datum = spec->data[i];
    int v = std::clamp(nearest[i], datum.least, datum.most);
    // Down onto the step, then up where that left the extent.
    v -= (v - datum.least) % datum.step;
    nearest[i] = v;
  }
  // The later data give way first: the major axis stays, the focal
  // distance comes inside it.
  for (std::size_t i = nearest.size(); i-- > 0;) {
    if (keepsRelations(*spec, nearest)) break;
    const DataExtent extent = ExtentGiven(kind, nearest, i);
    if (extent.empty()) continue;
    nearest[i] = std::clamp(nearest[i], extent.least, extent.most);
  }
  return nearest;
}

int DatumIndex(std::int32_t kind, QStringView word) {
  const LessonDataSpec* spec = DataSpec(kind);
  if (spec == nullptr) return -1;
  const QString wanted = comparable(word);
  for (std::size_t i = 0; i < spec->data.size(); ++i) {
    const DatumSpec& datum = spec->data[i];
    if (wanted == comparable(QString::fromUtf8(datum.key)) ||
        wanted == comparable(datum.name.toString()) || wanted == comparable(Shown(datum.name)))
      return static_cast<int>(i);
  }
  return -1;
}

Setting PlaceData(std::int32_t kind, std::span<const int> values, Setting now) {
  const LessonDataSpec* spec = DataSpec(kind);
  if (spec == nullptr || spec->place == nullptr || values.size() != spec->data.size()) return now;
  return spec->place(values, now);
}

// Datum `index` of `values` set to `wanted` brought onto its step and into
// its extent given the others.
std::vector<int> WithDatum(std::int32_t kind, std::vector<int> values, std::size_t index,
                           int wanted) {
  const LessonDataSpec* spec = DataSpec(kind);
  if (spec == nullptr || index >= values.size()) return values;
  const DataExtent extent = ExtentGiven(kind, values, index);
  if (extent.empty()) return values;
  const int step = spec->data[index].step;
  int v = std::clamp(wanted, extent.least, extent.most);
  v -= (v - extent.least) % step;
  values[index] = v;
  return values;
}

}  // namespace constructions
