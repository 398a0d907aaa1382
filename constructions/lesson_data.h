#pragma once
// The data a lesson is drawn from, declared with the lesson: each datum's
// stable key ("diametro-mayor", the same in every language), its name as
// the status line gives it, its unit (pixels of the drawing area), its
// extent and its step, and the relations between the data that the figure
// needs to be what it names (an ellipse's focal distance shorter than its
// major axis).
//
// The track bars are one way to set the data: a position gives them by the
// lesson's own formulas. Typed or dragged data are set exactly and each on
// its own: `place` finds the setting at which the construction's numbers
// draw them, which may lie past the bars' ends (the bars then show the
// nearest position they have). Data that break an extent or a relation are
// refused with the reason, never swapped for others.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

#include "constructions/handles.h"

namespace constructions {

// The setting the construction's numbers are read at: the two track bars'
// positions, or past their ends for data the bars cannot reach.
struct Setting {
  int p1 = 0;
  int p2 = 0;
  friend bool operator==(const Setting&, const Setting&) = default;
};

struct DatumSpec {
  const char* key = "";  // "diametro-mayor"
  Term name;             // as the status line names it (Spanish)
  int least = 0;         // the extent, in pixels of the area
  int most = 0;
  // 2 where the figure is symmetric about a pixel: the foci 320 ∓ c stand
  // on whole pixels only for an even 2c.
  int step = 1;
};

struct DataRelation {
  // What the data must keep, said as the refusal says it (Spanish; "data"
  // context, with the sense where a word needs one).
  struct Sentence {
    const char* source = "";
    const char* sense = nullptr;
  };
  Sentence sentence;
  bool (*holds)(std::span<const int> values) = nullptr;
};

struct LessonDataSpec {
  std::span<const DatumSpec> data;
  std::span<const DataRelation> relations;
  // The setting at which the construction draws exactly `values` (one per
  // datum, each allowed): what the data leave open (the side of the line P
  // stands on, which tangent is shown) is taken from `now`.
  Setting (*place)(std::span<const int> values, Setting now) = nullptr;
};

// The data of lesson `kind`; nullptr for a lesson with none (the triangle,
// 0 before any choice).
[[nodiscard]] const LessonDataSpec* DataSpec(std::int32_t kind);

// Why `values` (one per datum, in the status line's order) cannot be the
// data of lesson `kind`: a datum past its extent or off its step, or a
// relation broken; the sentence in the language in force, empty when they
// can.
[[nodiscard]] QString DataRefusal(std::int32_t kind, std::span<const int> values);

// Where datum `index` may go with the others as they stand in `values`:
// within its extent, on its step, keeping every relation. `least > most`
// when no value will do.
struct DataExtent {
  int least = 0;
  int most = -1;
  [[nodiscard]] bool empty() const { return least > most; }
};
[[nodiscard]] DataExtent ExtentGiven(std::int32_t kind, std::span<const int> values,
                                     std::size_t index);

// The allowed data nearest `values`: each datum brought onto its step and
// into its extent, then, datum by datum from the last, into its extent given
// the others. `values` themselves when they are allowed.
[[nodiscard]] std::vector<int> NearestAllowed(std::int32_t kind, std::span<const int> values);

// The index of the datum of lesson `kind` named `word`: its key, or its name
// as the status line gives it in Spanish or in the language in force
// (blanks and case aside). -1 when none is.
[[nodiscard]] int DatumIndex(std::int32_t kind, QStringView word);

// The setting at which lesson `kind` draws `values` (allowed data), sides
// from `now`; `now` for a lesson with no data.
[[nodiscard]] Setting PlaceData(std::int32_t kind, std::span<const int> values, Setting now);

// `values` with datum `index` set to `wanted` brought onto its step and
// into its extent given the others (a handle's drag stops there).
[[nodiscard]] std::vector<int> WithDatum(std::int32_t kind, std::vector<int> values,
                                         std::size_t index, int wanted);

}  // namespace constructions
