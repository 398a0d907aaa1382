// The title card: the program's name and credits on a raised grey panel with
// a cyan box, drawn on the area at start and when the chooser is left
// without a choice.
#include "geometry/helpers.h"
#include "graph/graph.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace lesson {

namespace {

// The card's rules: 30 underscores with a blank before (and after).
const QString kLongRule = QStringLiteral(" ______________________________ ");
const QString kShortRule = QStringLiteral(" ______________________________");

QString productLine() { return LessonSession::tr(" PROGRAMAS DE VELMORA "); }

}  // namespace

void LessonSession::drawIntro() {
  using namespace graph;
  playback_->forget();
  areaShows_ = AreaShows::TitleCard;
  // The raised grey panel and the cyan box in its lower half.
  geometry::DrawFrame(80, 60, 450, 400, 1);
  SetFillPattern(1, 3);
  FillBar(100, 230, 430, 340);
  SetFillPattern(1, 0);
  SetTextStyle(0, 0, 12);
  SetBrushStyle(1);

  SetDrawColor(11);
  TextAt(120, 80, kLongRule);
  TextAt(120, 100, productLine());
  TextAt(120, 115, kLongRule);
  SetDrawColor(14);
  TextAt(120, 140, tr("   Ejercicios de Korvela / cónicas "));
  SetDrawColor(12);
  TextAt(120, 180, QStringLiteral("  "));
  TextAt(120, 200, QStringLiteral("  "));
  // On the cyan box: the credit line between two rules.
  SetDrawColor(15);
  TextAt(120, 230, kShortRule);
  TextAt(120, 250, QStringLiteral(" Velmora © www.velmora.es "));
  TextAt(120, 290, productLine());
  TextAt(120, 310, kLongRule);
  emit changed();
}

}  // namespace lesson
