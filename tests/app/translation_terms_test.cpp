// The translations use the school's terms: each .ts file is read as the
// build compiles it, and every translation of a text that names a term
// says it with the region's word for it, and none says the word that means
// something else (the director circle is not the focal circle, the
// envelope is not the involute).
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_paths.h"

namespace translation_terms_test {

namespace {

struct Entry {
  QString source;       // the Spanish, blanks run together
  QString sense;        // what tells apart two texts of the same Spanish
  QString translation;  // the source's blanks run together
};

// The finished translations of the .ts file of `code`.
std::vector<Entry> translationsOf(const char* code) {
  QFile file(QString::fromStdString(
      (testing_support::testDataDir() / ".." / "i18n" / ("korvela_" + std::string(code) + ".ts"))
          .string()));
  std::vector<Entry> entries;
  if (!file.open(QIODevice::ReadOnly)) return entries;
  QXmlStreamReader xml(&file);
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("message")) {
      entry = Entry{};
    } else if (xml.name() == QLatin1String("source")) {
      entry.source = xml.readElementText().simplified();
    } else if (xml.name() == QLatin1String("comment")) {
      entry.sense = xml.readElementText().simplified();
    } else if (xml.name() == QLatin1String("translation")) {
      entry.translation = xml.readElementText().simplified();
      entries.push_back(entry);
    }
  }
  EXPECT_FALSE(xml.hasError()) << code << ": " << xml.errorString().toStdString();
  return entries;
}

QRegularExpression words(const char* pattern) {
  return QRegularExpression(QString::fromUtf8(pattern),
                            QRegularExpression::CaseInsensitiveOption |
                                QRegularExpression::UseUnicodePropertiesOption);
}

TEST(TranslationTerms, EachTermInTheRegionsWord) {
  const struct {
    const char* code;
    const char* spanish;  // the texts that name the term; none: any text
    const char* right;    // what their translations say
    const char* wrong;    // what no translation says; none: nothing
    const char* sense = nullptr;  // the texts of this sense only
  } terms[] = {
      // The circle of centre one focus and radius 2a; the director circle is
      // the one from whose points the tangents are perpendicular.
      {"en", R"((?<!distancia )\bfocal(es)?\b)", R"(\bfocal circles?\b)", R"(\bdirector circles?\b)"},
      // Exterior tangents are the common tangents of two circles.
      {"en", R"(\btangentes exteriores\b)", R"(\btangents from an external point\b)",
       R"(\bexterior tangents?\b)"},
      {"en", R"(\bpuntos notables\b)", R"(\btriangle centres\b)", R"(\bnotable points?\b)"},
      {"en", R"(\binversión cuyo centro\b)", R"(\binversion with centre\b)",
       R"(\binversion of centre\b)"},
      // The involute; "envolvente" is the envelope of a family of curves.
      {"gl", R"(\benvolvente\b)", R"(\bevolvente\b)", R"(\benvolvente\b)"},
      {"ca", R"(\benvolvente\b)", R"(\bevolvent\b)", R"(\benvolvent\b)"},
      {"eu", R"(\benvolvente\b)", R"(\bebolbente)", R"(\bbilgura)"},
      {"eu", R"(\bincentro\b)", R"(\binzentro)", R"(\bbarren(zentro|-))"},
      {"eu", R"(\btriángulo\b)", R"(\btriangelu)", R"(\bhiruki)"},
      // The power of a point (with respect to a circle).
      {"eu", R"(\bpotencia\b)", R"(\bpotentzia)", R"(\bberretura)"},
      {"eu", R"(\btermina en T2\b)", R"(\bT2an\b)", R"(\bT2-n\b)"},
      // The hyperbola's axis through its vertices, which Spanish calls
      // "Diámetro mayor" as it does the ellipse's major axis.
      {"en", "", R"(\btransverse axis\b)", nullptr, "transverse axis"},
      {"ca", "", R"(\beix real\b)", nullptr, "transverse axis"},
      {"gl", "", R"(\beixe real\b)", nullptr, "transverse axis"},
      {"eu", "", R"(\bardatz erreala\b)", nullptr, "transverse axis"},
      // The student is "tu" throughout, never "vós".
      {"ca", nullptr, nullptr,
       R"(\b(arrossegueu|imprimiu|trieu|visiteu|premeu|feu|escolliu|deseu|copieu|obriu|tanqueu|)"
       R"(moveu|canvieu|vegeu|vostres?|vostra)\b)"},
  };
  for (const auto& term : terms) {
    const std::vector<Entry> entries = translationsOf(term.code);
    ASSERT_FALSE(entries.empty()) << term.code;
    int named = 0;
    for (const Entry& entry : entries) {
      if (term.wrong != nullptr)
        EXPECT_FALSE(entry.translation.contains(words(term.wrong)))
            << term.code << ": " << entry.translation.toStdString();
      if (term.spanish == nullptr || !entry.source.contains(words(term.spanish))) continue;
      if (term.sense != nullptr && !entry.sense.contains(QLatin1String(term.sense))) continue;
      ++named;
      EXPECT_TRUE(entry.translation.contains(words(term.right)))
          << term.code << ": " << entry.source.toStdString() << "\n  -> "
          << entry.translation.toStdString();
    }
    if (term.spanish != nullptr) EXPECT_GT(named, 0) << term.code << ": " << term.spanish;
  }
}

}  // namespace

}  // namespace translation_terms_test
