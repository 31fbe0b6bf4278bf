/*
 * Switches the interface language by loading a compiled .qm translation from the resource
 * directory into a single TranslatorSlot, and reports which languages are installed and available.
 * useLanguage checks the request against availableLanguages, which lists the source language plus
 * each "tamblor_<code>.qm" found there; choosing the source language only empties the slot.
 * currentLanguage reads the code back from the installed translator's object name.
 * SourceText::translated looks its text up through whatever is installed.
 */
#include "core/lang/Translation.h"

#include "core/lang/TranslatorSlot.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace tamblor {

namespace {

constexpr char kTranslationsDir[] = ":/i18n";
constexpr char kFilePrefix[] = "tamblor_";
constexpr char kFileSuffix[] = ".qm";

// The installed translation, owned by the application (so it goes with it); its
// object name is its language.
TranslatorSlot &installed()
{
    // Created on first use; the slot holds only a QPointer, while the translator itself is
    // parented to the application.
    static TranslatorSlot slot;
    return slot;
}

} // namespace

bool useLanguage(const QString &code)
{
    // Asking again for the installed language returns true without reloading anything.
    if (code == currentLanguage())
        return true;
    if (!availableLanguages().contains(code) || QCoreApplication::instance() == nullptr)
        return false;
    if (code == QLatin1String(kSourceLanguage)) {
        installed().replace(nullptr);
        return true;
    }
    // With the application as parent, a translator still in the slot is deleted with it, and the
    // slot's QPointer then reads null.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString file = QLatin1String(kTranslationsDir) + QLatin1Char('/') + QLatin1String(kFilePrefix) + code +
                         QLatin1String(kFileSuffix);
    // A failed load deletes the unused translator and leaves the installed one in place.
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    // Must be set before replace: currentLanguage returns this name.
    translator->setObjectName(code);
    installed().replace(translator);
    return true;
}

QString currentLanguage()
{
    const QTranslator *translator = installed().current();
    return translator ? translator->objectName() : QString::fromLatin1(kSourceLanguage);
}

QStringList availableLanguages()
{
    QStringList codes{QString::fromLatin1(kSourceLanguage)};
    const QString pattern = QLatin1String(kFilePrefix) + QLatin1Char('*') + QLatin1String(kFileSuffix);
    for (const QString &file : QDir(QLatin1String(kTranslationsDir)).entryList({pattern}, QDir::Files, QDir::Name))
        codes << file.mid(qsizetype(sizeof kFilePrefix) - 1).chopped(qsizetype(sizeof kFileSuffix) - 1);
    return codes;
}

QString languageCode(bool english)
{
    return english ? QStringLiteral("en") : QString::fromLatin1(kSourceLanguage);
}

QString SourceText::translated() const
{
    // A text without a context comes back as written, whatever language is installed.
    return context ? QCoreApplication::translate(context, text) : source();
}

} // namespace tamblor
