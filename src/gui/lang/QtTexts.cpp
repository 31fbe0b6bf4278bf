/*
 * Keeps the current Qt translator in a function-local static TranslatorSlot, with its language
 * code as object name, so asking again for the same language changes nothing.
 */
#include "gui/lang/QtTexts.h"

#include "core/lang/TranslatorSlot.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tamblor {

namespace {

constexpr char kQtLanguage[] = "en"; // the language Qt's texts are written in

TranslatorSlot &installed()
{
    static TranslatorSlot slot;
    return slot;
}

} // namespace

bool useQtLanguage(const QString &code)
{
    if (QCoreApplication::instance() == nullptr)
        return false;
    if (const QTranslator *translator = installed().current(); translator && translator->objectName() == code)
        return true;
    // The previous translator is dropped before loading, so English or a failed load leaves Qt's
    // own English, not the earlier language.
    installed().replace(nullptr);
    if (code == QLatin1String(kQtLanguage))
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    // For "ru" this loads qtbase_ru from Qt's translations path.
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    translator->setObjectName(code);
    installed().replace(translator);
    return true;
}

} // namespace tamblor
