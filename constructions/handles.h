#pragma once
// What a student can take hold of in a lesson's figure, and the data the
// lesson is set by.
//
// A handle is a point of the figure that carries the lesson's data (a focus,
// the exterior point P, the point T, a circle's centre, a point on a circle
// that sets its radius), named as the figure labels it ("F1", "P", "T") or,
// where it bears no label, by a short word ("radio"). A labelled point the
// data move is a handle too, and dragging it sets the data that place it
// (F2 moves as F1's mirror image, A´ as A's); the points the data never move
// (the centre of a conic, the centres O1 and O2, the directrix) are not. Its place comes from
// the construction's own numbers at the two track-bar positions, the same
// ones it draws with: never from the picture.
//
// A datum is one of the numbers the lesson's status line names ("Diámetro
// mayor", "Distancia focal"), with its value as the line shows it at the two
// positions.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace constructions {

// A word of the lessons' data as the code writes it in Spanish, and the
// sense that parts a word two lessons share in Spanish but not in every
// language: the ellipse's "Diámetro mayor" is its major axis, the
// hyperbola's its transverse axis.
struct Term {
  QUtf8StringView spanish;
  const char* sense = nullptr;

  constexpr Term() = default;
  constexpr Term(const char* text, const char* textSense = nullptr)
      : spanish(text), sense(textSense) {}
  [[nodiscard]] QString toString() const { return spanish.toString(); }
  [[nodiscard]] bool isEmpty() const { return spanish.isEmpty(); }
};

struct Handle {
  QUtf8StringView name;  // "F1", "P", "radio" (Spanish: Shown() translates)
  // What dragging it changes, to finish "Arrastre F1 para cambiar …":
  // "la distancia focal".
  Term changes;
  QPointF at;                // in the drawing area's pixels (the 640 × 480 canvas)
  bool movesFirst = false;   // the horizontal track bar (1)
  bool movesSecond = false;  // the vertical track bar (2)
  // The teaching step that first draws the point (1 the first): step by
  // step, the handle can be taken from that step on.
  int step = 1;
};

struct Datum {
  Term name;                // as the status line names it: "Diámetro mayor" (Spanish)
  double value = 0;         // as the status line shows it
  bool setByFirst = false;  // which track bar(s) its value follows
  bool setBySecond = false;
};

// What the lessons' registrations build their handles and data with.
[[nodiscard]] inline QPointF HandlePoint(QPoint p) {
  return QPointF(p);
}
template <class Pixel>
[[nodiscard]] QPointF HandlePoint(Pixel p) {
  return QPointF(p.x, p.y);
}
// A datum; the status line shows every number as a whole number.
[[nodiscard]] inline Datum DatumOf(Term name, int value, bool setByFirst, bool setBySecond) {
  return {name, static_cast<double>(value), setByFirst, setBySecond};
}
// The foci F1 and F2, mirror images about the centre, which TrackBar1 alone
// moves, in the ellipses and the hyperbolas; drawn with the second step.
[[nodiscard]] std::vector<Handle> FociHandles(int f1x, int f2x);
// `first` followed by `then`.
[[nodiscard]] inline std::vector<Handle> JoinedHandles(std::vector<Handle> first,
                                                       const std::vector<Handle>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A handle's name or what it changes, a datum's name, in the language in
// force.
[[nodiscard]] QString Shown(QUtf8StringView spanish);
[[nodiscard]] QString Shown(const Term& term);

// The unit of the lessons' numbers: the figure's own pixels.
inline constexpr QStringView kDataUnit = u"px";

// The handles of lesson `kind` at positions (p1, p2), in a fixed order; none
// for a kind with no construction (0, the triangle). A handle whose point the
// figure does not draw at those positions (the arc of radius R when no
// circle solves the exercise) is left out there.
[[nodiscard]] std::vector<Handle> LessonHandles(std::int32_t kind, int p1, int p2);

// The data of lesson `kind` at positions (p1, p2), in the status line's
// order; none for a kind with no construction.
[[nodiscard]] std::vector<Datum> LessonData(std::int32_t kind, int p1, int p2);

// The relation between its data that the figure of lesson `kind` needs to be
// what it names (a hyperbola's axis shorter than its focal distance): when
// the data at positions (p1, p2) break it, the sentence that says so, in the
// language in force; empty while they keep it, and for a lesson with none.
[[nodiscard]] QString BrokenRelation(std::int32_t kind, int p1, int p2);

// Where dragging a handle that moves its datum by the figure's own geometry
// takes the data: the foci the focal distance, the vertices the axis, T1
// the two radii about the centres where they stand, T2 which tangent is
// shown. That datum follows the pointer to the pixel, stops at its extent
// and at a relation's limit, and the others stay. `values` are the data
// drawn now at the setting (p1, p2); `sides` the setting the new data are
// placed from (which tangent is shown).
struct DraggedData {
  std::vector<int> values;
  int p1 = 0;
  int p2 = 0;
};
// Nothing for a handle dragged through the settings of its bars (P, T, a
// radius's end, the solutions' centres), and for a name the lesson has not.
[[nodiscard]] std::optional<DraggedData> DragHandle(std::int32_t kind, QStringView name, int p1,
                                                    int p2, const std::vector<int>& values,
                                                    QPointF point);

}  // namespace constructions
