#pragma once
// The language of the texts the program shows. Every text is written in Russian
// in the source and marked for Qt's translation tools (QT_TRANSLATE_NOOP,
// QCoreApplication::translate, uiText below); each other language is one file,
// translations/tamblor_<code>.ts, compiled into the program as
// ":/i18n/tamblor_<code>.qm". The one installed translation decides what every
// QCoreApplication::translate returns, in the core and in the window alike.

#include <QString>
#include <QStringList>

namespace tamblor {

// The language the source texts are written in: no translation is installed for it.
inline constexpr char kSourceLanguage[] = "ru";

// Installs the translation of language `code` ("en") in place of the one
// installed before; the source language removes it. Returns false, and changes
// nothing, for a language the program has no translation for. Needs a
// QCoreApplication.
bool useLanguage(const QString &code);
// The language installed now: kSourceLanguage when no translation is.
QString currentLanguage();
// The source language and every language the program has a translation for.
QStringList availableLanguages();
// The language the session's flag `english` stands for: "en" or the source language.
QString languageCode(bool english);

// A text of the interface as the source writes it, with the context it is
// translated in, kept to be shown (again) in the installed language.
struct SourceText {
    const char *context = nullptr; // none: a text no language changes ("Bold:", "Full scr")
    const char *text = "";

    QString source() const { return QString::fromUtf8(text); }
    QString translated() const;
};

// A text marked for translation where it is kept to be shown later: lupdate reads
// uiText(context, text) as QT_TRANSLATE_NOOP (the option is in translations/CMakeLists.txt).
constexpr SourceText uiText(const char *context, const char *text)
{
    return {context, text};
}

// A text that stays as it is in every language.
constexpr SourceText untranslated(const char *text)
{
    return {nullptr, text};
}

} // namespace tamblor
