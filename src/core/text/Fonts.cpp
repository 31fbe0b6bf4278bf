/*
 * Turns face names as the user gives them into installed families and sized seal fonts. Every
 * lookup goes through a map of installed families by lower-case name, built once. resolveFamily
 * tries a Windows counterpart first, then the name itself, then defaultFamily; sealFont builds on
 * it with pixel sizes from pointsToPixels. starFamily picks a family for each star glyph once and
 * keeps it.
 */
#include "core/text/Fonts.h"

#include "core/document/SealDesign.h"
#include "core/text/FontFallback.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace tamblor {

namespace {

// Lower-case name -> installed family, built once.
const QHash<QString, QString> &installedFamilies()
{
    // Built on the first call and never rebuilt, so a family installed while the program runs is
    // not found.
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> map;
        for (const QString &family : QFontDatabase::families())
            map.insert(family.toLower(), family);
        return map;
    }();
    return families;
}

std::optional<QString> installed(const QString &name)
{
    // Trimmed and lower-cased, so " ARIAL " and "arial" hit the same entry; the answer is the
    // installed spelling.
    const auto it = installedFamilies().constFind(name.trimmed().toLower());
    if (it == installedFamilies().cend())
        return std::nullopt;
    return *it;
}

// Windows faces that have metric-compatible free counterparts.
std::optional<QString> windowsCounterpart(const QString &name)
{
    static const QHash<QString, QString> counterparts{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    const auto it = counterparts.constFind(name.trimmed().toLower());
    if (it == counterparts.cend())
        return std::nullopt;
    return *it;
}

bool isSymbolFont(const QString &name)
{
    const QString n = name.trimmed().toLower();
    return n == QLatin1String("symbol") || n == QLatin1String("wingdings") || n == QLatin1String("webdings");
}

QString chooseStarFamily(const StarGlyph &star, int points, FontStyle style)
{
    const auto has = [&](const QString &family) {
        return installed(family) && fontDraws(sealFont(family, points, style), star.unicode);
    };
    // Symbol-font entries are asked from Symbola directly; any other name is resolved as a row's
    // face would be, so an uninstalled one becomes defaultFamily().
    const QString wanted = isSymbolFont(QString::fromLatin1(star.font)) ? QStringLiteral("Symbola")
                                                                        : resolveFamily(QString::fromLatin1(star.font));
    if (has(wanted))
        return wanted;
    // Tried in this order only when the wanted face is missing or lacks the character.
    for (const char *candidate : {"Symbola", "DejaVu Sans"}) {
        const QString family = QString::fromLatin1(candidate);
        if (has(family))
            return family;
    }
    return wanted; // font merging still finds any face that has the character
}

} // namespace

int pointsToPixels(int points)
{
    // 64-bit so a large size times 96 cannot overflow. Example: 10 points gives 960, (960 + 36) /
    // 72 = 13 pixels; 0 or a negative size ends at 1.
    const long long scaled = static_cast<long long>(points) * kLogicalDpi;
    const long long pixels = scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72;
    return pixels < 1 ? 1 : static_cast<int>(pixels);
}

QString defaultFamily()
{
    // Liberation Sans when installed, else the platform's general font; chosen once.
    static const QString family = [] {
        if (auto liberation = installed(QStringLiteral("Liberation Sans")))
            return *liberation;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QString resolveFamily(const QString &name)
{
    // A counterpart wins over an installed face of the same name: "Arial" gives Liberation Sans
    // when that is installed, and only falls to the name itself otherwise.
    if (auto counterpart = windowsCounterpart(name)) {
        if (auto family = installed(*counterpart))
            return *family;
    }
    if (auto family = installed(name))
        return *family;
    return defaultFamily();
}

QFont sealFont(const QString &name, int points, FontStyle style)
{
    QFont font(resolveFamily(name));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

QString starFamily(int index, int points, FontStyle style)
{
    // Each star's family is chosen on its first use (asking a face costs a font
    // load); once chosen, renders on every thread share it.
    static std::array<std::once_flag, 17> chosenOnce;
    static std::array<QString, 17> families;
    // An out-of-range index shares slot 0 or 16. The first call for a slot decides with its points
    // and style; later calls at other sizes get the same family.
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, 16));
    std::call_once(chosenOnce[i], [&] { families[i] = chooseStarFamily(starTable()[i], points, style); });
    return families[i];
}

} // namespace tamblor
