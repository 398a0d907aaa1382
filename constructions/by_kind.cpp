#include "constructions/by_kind.h"

#include "constructions/ellipse.h"
#include "constructions/exercise1.h"
#include "constructions/exercise2.h"
#include "constructions/exercise3.h"
#include "constructions/exterior_tangents.h"
#include "constructions/hyperbola.h"
#include "constructions/involute.h"
#include "constructions/parabola.h"
#include "constructions/properties.h"

namespace constructions {

void DrawConstruction(Board& board, std::int32_t kind) {
  switch (kind) {
    case 1: DrawProperties(board); break;
    case 2: DrawInvolute(board); break;
    case 3: DrawExercise1(board); break;
    case 4: DrawExercise2(board); break;
    case 5: DrawExercise3(board); break;
    case 6: DrawExteriorTangents(board); break;
    case 7: DrawParabola(board, 0); break;
    case 8: DrawEllipse(board, 0); break;
    case 9: DrawParabola(board, 1); break;
    case 10: DrawEllipse(board, 1); break;
    case 11: DrawHyperbola(board, 1); break;
    case 12: DrawHyperbola(board, 0); break;
    default: break;
  }
}

}  // namespace constructions
