// An explanation as the box shows it: Spanish keeps its lines exactly; a
// translation runs its lines together into paragraphs, which the box wraps
// at its width, keeping its blank lines and its headings on their own.
#include "constructions/texts.h"

#include <gtest/gtest.h>

#include "tests/support/qstring_print.h"

namespace texts_test {

namespace {

using constructions::ExplanationLayout;

constexpr const char* kSpanish =
    " Tangentes a la parábola:\n"
    "   \n"
    " LA TANGENTE A UNA \n"
    " PARÁBOLA ES LA MEDIATRIZ \n"
    " DEL SEGMENTO QUE\n"
    " UNE EL FOCO Y \n"
    " CUALQUIER PUNTO \n"
    " DE LA DIRECTRIZ\n"
    " (simétrico del foco \n"
    " respecto a la tangente)  ";

TEST(ExplanationLayout, SpanishKeepsItsLinesExactly) {
  const QString spanish = QString::fromUtf8(kSpanish);
  EXPECT_EQ(ExplanationLayout(spanish, kSpanish), spanish.split(QLatin1Char('\n')));
}

TEST(ExplanationLayout, ATranslationFlowsIntoParagraphs) {
  const struct {
    const char* translation;
    QStringList shown;
  } cases[] = {
      // Fixed breaks mid-sentence run together; the blank line stays.
      {" Tangents to the parabola:\n   \n THE TANGENT TO A\n PARABOLA IS THE\n"
       " PERPENDICULAR BISECTOR\n (reflection of the focus\n in the tangent)  ",
       {QStringLiteral("Tangents to the parabola:"), QString(),
        QStringLiteral("THE TANGENT TO A PARABOLA IS THE PERPENDICULAR BISECTOR (reflection of "
                       "the focus in the tangent)")}},
      // A heading that ends in a colon stands on its own, with no blank
      // line after it; blank lines in a row all stay.
      {"Theorem 1 (Circ-Line):\nThe radius ending at the\npoint of tangency\n \n \n"
       "Theorem 2 (Circ-Circ):\nThe centres are\naligned",
       {QStringLiteral("Theorem 1 (Circ-Line):"),
        QStringLiteral("The radius ending at the point of tangency"), QString(), QString(),
        QStringLiteral("Theorem 2 (Circ-Circ):"), QStringLiteral("The centres are aligned")}},
      // Runs of blanks inside a line are one space.
      {"One  line\twith   blanks", {QStringLiteral("One line with blanks")}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExplanationLayout(QString::fromUtf8(c.translation), kSpanish), c.shown)
        << c.translation;
}

}  // namespace

}  // namespace texts_test
