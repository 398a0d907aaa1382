#pragma once
// The languages Korvela speaks: Spanish, the language its lessons are
// written in, and Catalan, Galician, Basque and English from its
// translations. One language is in force for the whole program; switching
// puts its translations (Korvela's and Qt's own dialogs') in place, and
// every window retranslates itself on the LanguageChange event Qt sends.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <span>

namespace i18n {

struct Language {
  const char* code;  // "es", "ca", "gl", "eu", "en"
  const char* name;  // in the language itself: "Català"
};

// Spanish first, then the others in the order the Idioma menu lists them.
[[nodiscard]] std::span<const Language> Languages();
// The language of a code, or nullptr.
[[nodiscard]] const Language* LanguageOf(QStringView code);
// The reference language: the texts as the code writes them.
inline constexpr const char* kSourceLanguage = "es";

// The language the environment asks for (LANGUAGE's list, then LC_ALL,
// LC_MESSAGES, LANG), when it is one of Korvela's; Spanish otherwise.
[[nodiscard]] QString SystemLanguage();
// The same, from the values of those variables (empty when unset).
[[nodiscard]] QString LanguageFromEnvironment(const QString& language, const QString& lcAll,
                                              const QString& lcMessages, const QString& lang);

// Puts `code`'s translations in place (Spanish: none). False, and nothing
// changed, for a code Korvela does not speak. Needs the application object.
// `toolkit`: Qt's own translations too (dialogs, buttons); a run that
// shows none (an export) leaves them out and starts sooner.
bool SetLanguage(const QString& code, bool toolkit = true);
// The language in force ("es" until one is set).
[[nodiscard]] QString CurrentLanguage();
// How the language writes numbers ("0,3" in Spanish, "0.3" in English),
// with no thousands separator: the figure's numbers are a few hundred at
// most, and a separator would only set them apart from the status line's.
[[nodiscard]] QLocale LocaleOf(const QString& code);
[[nodiscard]] QLocale CurrentLocale();
// The language asked for on the command line: set, and kept for the run
// over the one the settings or the environment would give.
bool FixLanguage(const QString& code, bool toolkit = true);
[[nodiscard]] bool LanguageFixed();

}  // namespace i18n
