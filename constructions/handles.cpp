#include "constructions/handles.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "constructions/ellipse.h"
#include "constructions/exercise1.h"
#include "constructions/exercise2.h"
#include "constructions/exercise3.h"
#include "constructions/exterior_tangents.h"
#include "constructions/hyperbola.h"
#include "constructions/involute.h"
#include "constructions/lesson_data.h"
#include "constructions/parabola.h"
#include "constructions/properties.h"

namespace constructions {

namespace {

QPointF At(QPoint p) {
  return QPointF(p);
}
QPointF At(PixelPoint p) {
  return QPointF(p.x, p.y);
}

// A datum; the status line shows every number as a whole number.
Datum Number(Term name, int value, bool setByFirst, bool setBySecond) {
  return {name, static_cast<double>(value), setByFirst, setBySecond};
}

// The foci F1 and F2, mirror images about the centre, which TrackBar1 alone
// moves, in the ellipses and the hyperbolas; drawn with the second step.
std::vector<Handle> Foci(int f1x, int f2x) {
  return {{QT_TRANSLATE_NOOP("data", "F1"), QT_TRANSLATE_NOOP("data", "la distancia focal"),
           QPointF(f1x, 240), true, false, 2},
          {QT_TRANSLATE_NOOP("data", "F2"), QT_TRANSLATE_NOOP("data", "la distancia focal"),
           QPointF(f2x, 240), true, false, 2}};
}

// `first` followed by `then`.
std::vector<Handle> Joined(std::vector<Handle> first, const std::vector<Handle>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace

std::vector<Handle> LessonHandles(std::int32_t kind, int p1, int p2) {
  switch (kind) {
    case 1: {
      // T1 sets both radii at once (their sum is O1O2); T2 runs round the
      // first circle with the tangent shown, and out with its radius.
      const PropertiesFigure f = PropertiesAt(p1, p2);
      std::vector<Handle> handles{{QT_TRANSLATE_NOOP("data", "T1"),
                                   QT_TRANSLATE_NOOP("data", "los radios de las circunferencias"),
                                   At(f.t1), false, true}};
      if (f.tangent >= 0 && f.tangent <= kPropertiesLastTangent)
        handles.push_back({QT_TRANSLATE_NOOP("data", "T2"),
                           QT_TRANSLATE_NOOP("data", "la tangente"),
                           At(PropertiesTangent(f.r1, f.tangent).touch), true, true, 3});
      return handles;
    }
    case 2:
      return {{QT_TRANSLATE_NOOP("data", "radio"),
               QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"),
               At(InvoluteAt(p1).radiusEnd), true, false}};
    case 3: {
      // The arc of radius R around P goes with P; it is drawn only when
      // there is a solution, and so is its handle.
      const Exercise1Figure f = Exercise1At(p1, p2);
      std::vector<Handle> handles;
      if (f.centres.count > 0)
        handles.push_back({QT_TRANSLATE_NOOP("data", "radio"),
                           QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"),
                           At(f.arcPoint), true, true, 2});
      handles.push_back({QT_TRANSLATE_NOOP("data", "P"),
                         QT_TRANSLATE_NOOP("data", "la posición de P"), At(f.p), false, true});
      // The two centres, both labelled "O", told apart by their side.
      if (f.centres.count > 0) {
        handles.push_back({QT_TRANSLATE_NOOP("data", "O (izquierda)"),
                           QT_TRANSLATE_NOOP("data", "el radio y la posición de P"),
                           QPointF(f.centres.x1, f.centres.parallelY), true, true, 4});
        handles.push_back({QT_TRANSLATE_NOOP("data", "O (derecha)"),
                           QT_TRANSLATE_NOOP("data", "el radio y la posición de P"),
                           QPointF(f.centres.x2, f.centres.parallelY), true, true, 4});
      }
      return handles;
    }
    case 4: {
      const Exercise2Figure f = Exercise2At(p1, p2);
      std::vector<Handle> handles{
          {QT_TRANSLATE_NOOP("data", "C.I."),
           QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"), At(f.inversionCentre),
           false, true},
          {QT_TRANSLATE_NOOP("data", "T"), QT_TRANSLATE_NOOP("data", "la posición de T"), At(f.t),
           true, false, 2}};
      // The solutions' centres and points of tangency, ringed with their
      // solution's step; by inversion both are named, with T at O only
      // the lower centre Os1.
      const char* both = QT_TRANSLATE_NOOP("data", "la posición de T y el radio");
      if (f.byInversion) {
        handles.push_back({QT_TRANSLATE_NOOP("data", "T´"), both, At(f.firstTangency), true, true, 3});
        handles.push_back({QT_TRANSLATE_NOOP("data", "Os2"), both, At(f.firstCentre), true, true, 3});
        handles.push_back(
            {QT_TRANSLATE_NOOP("data", "T2´"), both, At(f.secondTangency), true, true, 4});
      }
      handles.push_back({QT_TRANSLATE_NOOP("data", "Os1"), both, At(f.secondCentre), true, true, 4});
      return handles;
    }
    case 5: {
      // The centre Os1 lies at R from the line and at R plus the given
      // radius from O: the given circle moves it sideways. There is always a
      // solution within the track bars' ranges.
      const Exercise3Figure f = Exercise3At(p1, p2);
      std::vector<Handle> handles{{QT_TRANSLATE_NOOP("data", "radio"),
                                   QT_TRANSLATE_NOOP("data", "el radio de la circunferencia dada"),
                                   At(f.givenPoint), false, true}};
      if (f.centres.count > 0) {
        handles.push_back({QT_TRANSLATE_NOOP("data", "Os1"),
                           QT_TRANSLATE_NOOP("data", "el radio de la solución"),
                           QPointF(f.centres.x1, f.centres.parallelY), true, true, 4});
        handles.push_back({QT_TRANSLATE_NOOP("data", "Os2"),
                           QT_TRANSLATE_NOOP("data", "el radio de la solución"),
                           QPointF(f.centres.x2, f.centres.parallelY), true, true, 4});
      }
      return handles;
    }
    case 6: {
      const ExteriorTangentsFigure f = ExteriorTangentsAt(p1, p2);
      std::vector<Handle> handles{
          {QT_TRANSLATE_NOOP("data", "radio"),
           QT_TRANSLATE_NOOP("data", "el radio de la circunferencia"), At(f.circlePoint), false,
           true},
          {QT_TRANSLATE_NOOP("data", "P"), QT_TRANSLATE_NOOP("data", "la posición de P"), At(f.p),
           true, false, 2}};
      // The points of tangency, each with its own step; drawn only when P
      // is outside the circle.
      if (f.hasTangents) {
        handles.push_back({QT_TRANSLATE_NOOP("data", "T1"),
                           QT_TRANSLATE_NOOP("data", "el radio y la posición de P"), At(f.t1), true,
                           true, 4});
        handles.push_back({QT_TRANSLATE_NOOP("data", "T2"),
                           QT_TRANSLATE_NOOP("data", "el radio y la posición de P"), At(f.t2), true,
                           true, 5});
      }
      return handles;
    }
    case 7:
    case 9:
      return {{QT_TRANSLATE_NOOP("data", "Foco"),
               QT_TRANSLATE_NOOP("data", "la distancia del foco a la directriz"),
               At(ParabolaAt(p1).focus), true, false}};
    case 8:
    case 10: {
      // The major axis follows both bars: F1 moving right lengthens it,
      // TrackBar2 shortens it. By points its end is the last point plotted,
      // "A"; by tangents, the vertex where the tangent from the point of
      // F1's focal circle on the axis touches.
      const EllipseData e = EllipseAt(p1, p2);
      if (!e.exists) return Foci(e.f1x, e.f2x);
      // "A" is the last point plotted, ringed in its own step (5); the vertex
      // by tangents is the midpoint of the first tangent's segment (step 4).
      const Handle vertex =
          kind == 8
              ? Handle{QT_TRANSLATE_NOOP("data", "A"),
                       QT_TRANSLATE_NOOP("data", "el diámetro mayor"),
                       At(EllipsePlottedPoint(e, kEllipsePlottedPoints)), true, true, 5}
              : Handle{QT_TRANSLATE_NOOP("data", "vértice"),
                       QT_TRANSLATE_NOOP("data", "el diámetro mayor"), At(e.vertex), true, true, 4};
      return Joined({vertex}, Foci(e.f1x, e.f2x));
    }
    case 11:
    case 12: {
      // The vertices A and A´, mirror images about the centre: by points
      // they are the first points plotted (step 4), by tangents they are
      // named with the foci in the last step (7).
      const HyperbolaData h = HyperbolaAt(p1, p2);
      std::vector<Handle> handles;
      const int vertices = kind == 12 ? 4 : 7;
      if (h.hasVertices) {
        handles.push_back({QT_TRANSLATE_NOOP("data", "A"),
                           QT_TRANSLATE_NOOP3("data", "el diámetro mayor",
                                              "the hyperbola's transverse axis"),
                           At(h.vertexA), false, true, vertices});
        handles.push_back({QT_TRANSLATE_NOOP("data", "A´"),
                           QT_TRANSLATE_NOOP3("data", "el diámetro mayor",
                                              "the hyperbola's transverse axis"),
                           QPointF(320 + h.a, 240), false, true, vertices});
      }
      return Joined(handles, Foci(h.f1x, h.f2x));
    }
    default:
      return {};
  }
}

std::vector<Datum> LessonData(std::int32_t kind, int p1, int p2) {
  switch (kind) {
    case 1: {
      const PropertiesFigure f = PropertiesAt(p1, p2);
      return {Number(QT_TRANSLATE_NOOP("data", "Radio circ1"), f.r1, false, true),
              Number(QT_TRANSLATE_NOOP("data", "Radio circ2"), f.r2, false, true)};
    }
    case 2:
      return {
          Number(QT_TRANSLATE_NOOP("data", "Radio del circulo"), InvoluteAt(p1).r, true, false)};
    case 3: {
      const Exercise1Figure f = Exercise1At(p1, p2);
      return {Number(QT_TRANSLATE_NOOP("data", "Radio de la circ."), f.r, true, false),
              Number(QT_TRANSLATE_NOOP("data", "Distancia punto recta"), f.distance, false, true)};
    }
    case 4: {
      const Exercise2Figure f = Exercise2At(p1, p2);
      return {Number(QT_TRANSLATE_NOOP("data", "Radio circ"), f.radius, false, true),
              Number(QT_TRANSLATE_NOOP("data", "Coordenadas punto"), f.distance, true, false)};
    }
    case 5: {
      const Exercise3Figure f = Exercise3At(p1, p2);
      return {Number(QT_TRANSLATE_NOOP("data", "Radio de la dada"), f.given, false, true),
              Number(QT_TRANSLATE_NOOP("data", "Radio de la solución"), f.r, true, false)};
    }
    case 6: {
      const ExteriorTangentsFigure f = ExteriorTangentsAt(p1, p2);
      return {Number(QT_TRANSLATE_NOOP("data", "Radio de la circ."), f.radius, false, true),
              Number(QT_TRANSLATE_NOOP("data", "Distancia punto/centro"), f.distance, true, false)};
    }
    case 7:
    case 9:
      return {Number(QT_TRANSLATE_NOOP("data", "Distancia foco-directriz"), ParabolaAt(p1).distance,
                     true, false)};
    case 8:
    case 10: {
      // Shown without sign.
      const EllipseData e = EllipseAt(p1, p2);
      return {
          Number(QT_TRANSLATE_NOOP("data", "Diámetro mayor"), std::abs(e.majorAxis), true, true),
          Number(QT_TRANSLATE_NOOP("data", "Distancia focal"), std::abs(e.focalDistance), true,
                 false)};
    }
    case 11:
    case 12: {
      // The axis is shown 5 shorter where it would equal the focal
      // distance: there TrackBar1 changes it too.
      const HyperbolaData h = HyperbolaAt(p1, p2);
      return {Number(QT_TRANSLATE_NOOP3("data", "Diámetro mayor", "the hyperbola's transverse axis"),
                     h.axis, true, true),
              Number(QT_TRANSLATE_NOOP("data", "Distancia focal"), h.focalDistance, true, false)};
    }
    default:
      return {};
  }
}

QString BrokenRelation(std::int32_t kind, int p1, int p2) {
  if ((kind == 11 || kind == 12) && !HyperbolaExists(HyperbolaAt(p1, p2)))
    return QCoreApplication::translate("data",
                                       "Con estos datos no hay hipérbola: el eje (2a) debe ser "
                                       "menor que la distancia focal (2c)");
  return {};
}

namespace {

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

// How far the pointer stands from the centre x = 320 on the side `side`
// (−1 left, +1 right), to the pixel, never below 0.
int FromCentre(QPointF point, int side) {
  return std::max(0, static_cast<int>(std::lround(side * (point.x() - 320))));
}

}  // namespace

std::optional<DraggedData> DragHandle(std::int32_t kind, QStringView name, int p1, int p2,
                                      const std::vector<int>& values, QPointF point) {
  const LessonDataSpec* spec = DataSpec(kind);
  if (spec == nullptr || values.size() != spec->data.size()) return std::nullopt;
  auto is = [name](const char* handle) { return name == QString::fromUtf8(handle); };
  switch (kind) {
    case 1: {
      const PropertiesFigure f = PropertiesAt(p1, p2, values[1]);
      if (is("T1")) {
        // O1 and O2 stay: T1 parts O1O2 into the two radii.
        const int sum = f.o2x - 150;
        const DataExtent r1 = ExtentGiven(kind, values, 0);
        const int least = std::max({r1.least, sum - spec->data[1].most, 1});
        const int most = std::min({r1.most, sum - spec->data[1].least});
        if (least > most) return DraggedData{values, p1, p2};
        const int first =
            std::clamp(static_cast<int>(std::lround(point.x() - 150)), least, most);
        return DraggedData{{first, sum - first}, p1, p2};
      }
      if (is("T2")) {
        // The tangent whose point of contact is nearest the pointer.
        int nearest = f.tangent;
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i <= kPropertiesLastTangent; ++i) {
          const QPoint touch = PropertiesTangent(f.r1, i).touch;
          const double d = std::hypot(touch.x() - point.x(), touch.y() - point.y());
          if (d < best) {
            best = d;
            nearest = i;
          }
        }
        return DraggedData{values, nearest, p2};
      }
      return std::nullopt;
    }
    case 8:
    case 10: {
      const EllipseData e = EllipseAt(p1, p2);
      // F1 keeps its side of the centre, F2 the other; the vertex the side
      // the half axis has.
      const int f1Side = e.focalDistance < 0 ? 1 : -1;
      if (is("F1") || is("F2")) {
        const int c = FromCentre(point, is("F1") ? f1Side : -f1Side);
        return DraggedData{WithDatum(kind, values, 1, 2 * c), p1, p2};
      }
      if (is("A") || is("vértice")) {
        const int a = FromCentre(point, e.majorAxis > 0 ? 1 : -1);
        return DraggedData{WithDatum(kind, values, 0, 2 * a), p1, p2};
      }
      return std::nullopt;
    }
    case 11:
    case 12: {
      if (is("F1") || is("F2")) {
        const int c = FromCentre(point, is("F1") ? -1 : 1);
        return DraggedData{WithDatum(kind, values, 1, 2 * c), p1, p2};
      }
      if (is("A") || is("A´")) {
        const int a = FromCentre(point, is("A") ? -1 : 1);
        return DraggedData{WithDatum(kind, values, 0, 2 * a), p1, p2};
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

QString Shown(QUtf8StringView spanish) {
  return QCoreApplication::translate("data",
                                     QByteArray(spanish.data(), spanish.size()).constData());
}

QString Shown(const Term& term) {
  return QCoreApplication::translate(
      "data", QByteArray(term.spanish.data(), term.spanish.size()).constData(), term.sense);
}

}  // namespace constructions
