/*
 * Sets up a fixed look for the application: the Fusion style with its standard palette, 96 dpi
 * measures, and a font loaded from the files in interfaceFontFiles(). loadedFamily registers those
 * files only once per process and keeps the family it found. interfaceFont and useInterfaceLook
 * build on that family.
 */
#include "gui/InterfaceLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace tamblor {

namespace {

// The family of the font files, registered once per process.
QString loadedFamily()
{
    // The lambda runs on the first call only; later calls return the stored family without
    // registering the files again.
    static const QString family = [] {
        QString name;
        for (const QString &path : interfaceFontFiles()) {
            const int id = QFontDatabase::addApplicationFont(path);
            // The family comes from the first file that registers. If the regular file fails and
            // the bold one loads, the bold file's family is used. The family is empty when neither
            // file loads.
            if (id >= 0 && name.isEmpty())
                name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return name;
    }();
    return family;
}

} // namespace

QStringList interfaceFontFiles()
{
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    return {dir + QStringLiteral("LiberationSans-Regular.ttf"), dir + QStringLiteral("LiberationSans-Bold.ttf")};
}

QFont interfaceFont()
{
    QFont font(loadedFamily());
    font.setPixelSize(kInterfacePixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

bool useInterfaceLook()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // The style and palette are set only when the style is not already Fusion, so a second call
    // leaves a palette set since then unchanged.
    if (QApplication::style()->name() != QLatin1String("fusion")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    // An empty family means no font file was registered; useInterfaceLook then returns false and
    // keeps the platform's font.
    const bool found = !loadedFamily().isEmpty();
    if (!found)
        qWarning("tamblor: interface font missing (%s); the window's layout may differ",
                 qPrintable(interfaceFontFiles().join(QLatin1String(", "))));
    else if (QApplication::font() != interfaceFont())
        QApplication::setFont(interfaceFont());
    return found;
}

} // namespace tamblor
