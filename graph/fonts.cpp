#include "graph/fonts.h"

#include <QFont>

namespace graph {

void installFontSubstitutions() {
  // fontconfig already aliases Arial, Times New Roman and Comic Sans MS to
  // Liberation Sans, Liberation Serif and Comic Neue; these have no alias.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("MS LineDraw"), QStringLiteral("DejaVu Sans Mono"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

}  // namespace graph
