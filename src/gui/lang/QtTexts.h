#pragma once
// Qt's own texts (the file, print and colour dialogs, the text boxes' context
// menus) in the interface's language: Qt writes them in English and Debian's
// qt6-translations-l10n holds the others (qtbase_<code>.qm in Qt's translations
// folder).

#include <QString>

namespace tamblor {

// Installs Qt's texts for language `code` ("ru") in place of those installed
// before; English, or a language Qt has no file for, leaves Qt's own English.
// Returns whether Qt's texts now speak `code`. Needs a QCoreApplication.
bool useQtLanguage(const QString &code);

} // namespace tamblor
