#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace tessarin {

// The language the program speaks to its user: the first of the user's languages (in the order
// QLocale gives them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that is English or has a
// catalogue among `available` (language codes such as "de", "tr"). English, the program's own
// language, when none fits. Returns the chosen code; "en" for English.
QString chooseLanguage(const QStringList& userLanguages, const QStringList& available);

// Installs, for the language chosen from the user's languages, the program's catalogue (embedded in
// the program) and Qt's own catalogue for its standard texts (file dialog, command-line parser,
// message box), and hands the texts composed below the screens to them. Nothing is installed for
// English. Numbers keep the program's own format whatever the language: only texts are translated.
void loadTranslations(QCoreApplication& application, const QLocale& locale = QLocale::system());

// Installs the catalogue in `file` (a .qm file), for the tests: the translator (the application
// owns it; removing and deleting it brings the English back), or none when the file does not load.
QTranslator* loadTranslationFile(QCoreApplication& application, const QString& file);

}  // namespace tessarin
