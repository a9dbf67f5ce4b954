#pragma once

#include <QLocale>

class QCoreApplication;

namespace earth {

// Loads Qt's own texts (the edit fields' and the log's context menus, standard
// buttons) in the user's language from the system's Qt translations
// (qtbase_<language>.qm in Qt's translations folder; Debian's
// qt6-translations-l10n) and installs them in the application. Returns false,
// leaving Qt's English texts, when there is no translation for the language.
bool installQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace earth
