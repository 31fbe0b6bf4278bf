#include "gui/lang/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tamblor {

namespace {

constexpr char kQtLanguage[] = "en"; // the language Qt's texts are written in

QPointer<QTranslator> &installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void removeInstalled()
{
    if (QTranslator *translator = installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

bool useQtLanguage(const QString &code)
{
    if (QCoreApplication::instance() == nullptr)
        return false;
    if (const QTranslator *translator = installed(); translator && translator->objectName() == code)
        return true;
    removeInstalled();
    if (code == QLatin1String(kQtLanguage))
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    translator->setObjectName(code);
    QCoreApplication::installTranslator(translator);
    installed() = translator;
    return true;
}

} // namespace tamblor
