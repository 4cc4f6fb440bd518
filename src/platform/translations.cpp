/*
 * Picks the user's language and installs the program's embedded catalogue for it, then Qt's own
 * catalogue. It then points textTranslator at QCoreApplication::translate, so texts composed
 * outside the widgets follow the same catalogues. The application is the parent of every
 * translator installed here.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include "facts/user_text.h"

namespace tessarin {

namespace {

// Where the program's catalogues are embedded (qt_add_translations' resource prefix).
const QString kCatalogueFolder = QStringLiteral(":/i18n");

// Looks the text up through every installed translator and returns it as a UTF-8 std::string.
std::string translate(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

// The catalogues the program carries: tessarin_<language>.qm in its resources.
QStringList availableLanguages() {
  QStringList languages;
  const QStringList files = QDir(kCatalogueFolder).entryList({QStringLiteral("tessarin_*.qm")}, QDir::Files);
  // mid(9) drops "tessarin_" and chopped(3) drops ".qm", so tessarin_de.qm gives "de".
  for (const QString& file : files) languages << file.mid(9).chopped(3);
  return languages;
}

bool install(QCoreApplication& application, const QString& name, const QString& language, const QString& folder) {
  auto* translator = new QTranslator(&application);
  // A translator that finds no catalogue is deleted at once rather than installed.
  if (!translator->load(name + QLatin1Char('_') + language, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

QString chooseLanguage(const QStringList& userLanguages, const QStringList& available) {
  for (const QString& entry : userLanguages) {
    // "de-DE", "de_DE.UTF-8", "tr": the language is the part before the first separator.
    QString language = entry.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
    // English, C and POSIX end the search, so later entries cannot outrank them: ["en-GB", "de"]
    // gives "en" even when "de" is available.
    if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
      return QStringLiteral("en");
    if (available.contains(language)) return language;
  }
  return QStringLiteral("en");
}

void loadTranslations(QCoreApplication& application, const QLocale& locale) {
  const QString language = chooseLanguage(locale.uiLanguages(), availableLanguages());
  if (language == QLatin1String("en")) return;
  // Without the program's own catalogue, Qt's is not installed and textTranslator is left as it
  // was.
  if (!install(application, QStringLiteral("tessarin"), language, kCatalogueFolder)) return;
  // Qt's own texts in the same language where the system has them (Debian: qt6-translations-l10n).
  install(application, QStringLiteral("qtbase"), language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  textTranslator() = translate;
}

QTranslator* loadTranslationFile(QCoreApplication& application, const QString& file) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(file)) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  textTranslator() = translate;
  return translator;
}

}  // namespace tessarin
