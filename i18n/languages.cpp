#include "i18n/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace i18n {

namespace {

constexpr std::array<Language, 5> kLanguages{{
    {"es", "Español"},
    {"ca", "Català"},
    {"gl", "Galego"},
    {"eu", "Euskara"},
    {"en", "English"},
}};

// Qt's own dialogs: Debian ships no Galician or Basque translation of them;
// the Spanish ones are nearer those classrooms than the English defaults.
QString qtLanguageFor(const QString& code) {
  if (code == QLatin1String("gl") || code == QLatin1String("eu")) return QStringLiteral("es");
  return code;
}

// The language's code in one of the environment's values: "ca_ES.UTF-8",
// "ca@valencia", "en". Empty for "C", "POSIX" and languages Korvela does
// not speak.
QString codeIn(const QString& value) {
  QString code = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  code = code.section(QLatin1Char('_'), 0, 0).toLower();
  return LanguageOf(code) != nullptr ? code : QString();
}

// The translators in place, kept for the program's life.
struct Installed {
  QString code = QString::fromLatin1(kSourceLanguage);
  bool done = false;   // translators put in place at least once
  bool fixed = false;  // by the command line
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
  static Installed state;
  return state;
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language* LanguageOf(QStringView code) {
  for (const Language& language : kLanguages)
    if (code == QLatin1String(language.code)) return &language;
  return nullptr;
}

QString LanguageFromEnvironment(const QString& language, const QString& lcAll,
                                const QString& lcMessages, const QString& lang) {
  // The locale that decides messages: the first of them that is set.
  const QString locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
  // LANGUAGE lists preferences in order; a locale set to "C" turns it off.
  const bool plain = locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) ||
                     locale == QLatin1String("POSIX");
  if (!plain)
    for (const QString& wanted : language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
      if (const QString code = codeIn(wanted); !code.isEmpty()) return code;
  const QString code = codeIn(locale);
  return code.isEmpty() ? QString::fromLatin1(kSourceLanguage) : code;
}

QString SystemLanguage() {
  return LanguageFromEnvironment(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                 qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

bool SetLanguage(const QString& code, bool toolkit) {
  if (LanguageOf(code) == nullptr) return false;
  Installed& now = installed();
  auto* app = QCoreApplication::instance();
  if (code == now.code && (now.done || app == nullptr)) return true;
  now.done = app != nullptr;
  if (now.own) QCoreApplication::removeTranslator(now.own.get());
  if (now.qt) QCoreApplication::removeTranslator(now.qt.get());
  now.own.reset();
  now.qt.reset();
  now.code = code;
  if (code != QLatin1String(kSourceLanguage) && app != nullptr) {
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/i18n/korvela_%1.qm").arg(code)) &&
        QCoreApplication::installTranslator(own.get()))
      now.own = std::move(own);
  }
  if (app != nullptr && toolkit) {
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(qtLanguageFor(code)),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
      now.qt = std::move(qt);
  }
  // Spanish with no translator of Korvela's: Qt sends LanguageChange only
  // when one is installed or removed, which removing did.
  return true;
}

QString CurrentLanguage() { return installed().code; }

QLocale LocaleOf(const QString& code) {
  // The regions the classrooms are in; English as written in Britain, as
  // its translation is ("centre").
  QLocale locale(QLocale::Spanish, QLocale::Spain);
  if (code == QLatin1String("ca")) locale = QLocale(QLocale::Catalan, QLocale::Spain);
  else if (code == QLatin1String("gl")) locale = QLocale(QLocale::Galician, QLocale::Spain);
  else if (code == QLatin1String("eu")) locale = QLocale(QLocale::Basque, QLocale::Spain);
  else if (code == QLatin1String("en")) locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

QLocale CurrentLocale() { return LocaleOf(CurrentLanguage()); }

bool FixLanguage(const QString& code, bool toolkit) {
  if (!SetLanguage(code, toolkit)) return false;
  installed().fixed = true;
  return true;
}

bool LanguageFixed() { return installed().fixed; }

}  // namespace i18n
