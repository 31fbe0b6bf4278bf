#include "core/text/FontFallback.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <fontconfig/fontconfig.h>

namespace tamblor {

namespace {

QString styleKey(const QString &family, FontStyle style)
{
    return family + QLatin1Char(style.bold ? 'B' : '-') + QLatin1Char(style.italic ? 'I' : '-');
}

// A raw font belongs to the thread that made it, so each thread keeps its own.
const QRawFont &rawFont(const QString &family, FontStyle style)
{
    thread_local QHash<QString, QRawFont> fonts;
    const QString key = styleKey(family, style);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        QFont font(family);
        font.setPixelSize(32);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setStyleStrategy(QFont::NoFontMerging);
        it = fonts.insert(key, QRawFont::fromFont(font));
    }
    return *it;
}

// fontconfig's best face for the character, asked with the row's family as the
// preferred one; empty when its answer does not have the character either.
QString fontconfigMatch(const QString &family, char32_t character)
{
    FcPattern *pattern = FcPatternCreate();
    FcCharSet *charset = FcCharSetCreate();
    FcCharSetAddChar(charset, static_cast<FcChar32>(character));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    QString matched;
    FcCharSet *matchedSet = nullptr;
    FcChar8 *name = nullptr;
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &matchedSet) == FcResultMatch
        && FcCharSetHasChar(matchedSet, static_cast<FcChar32>(character))
        && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        matched = QString::fromUtf8(reinterpret_cast<const char *>(name));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(charset);
    return matched;
}

bool isInstalled(const QString &family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

} // namespace

const QStringList &installedFallbackFamilies()
{
    // Liberation stands for the Windows faces; DejaVu adds Georgian, Armenian and
    // more; Symbola covers symbols.
    static const QStringList families = [] {
        QStringList present;
        for (const char *name : {"Liberation Sans", "DejaVu Sans", "Liberation Serif", "DejaVu Serif",
                                 "Liberation Mono", "DejaVu Sans Mono", "Symbola"}) {
            if (isInstalled(QString::fromLatin1(name)))
                present << QString::fromLatin1(name);
        }
        return present;
    }();
    return families;
}

bool familyDraws(const QString &family, FontStyle style, char32_t character)
{
    const QRawFont &font = rawFont(family, style);
    return font.isValid() && font.supportsCharacter(static_cast<uint>(character));
}

QString familyForCharacter(const QString &family, FontStyle style, char32_t character)
{
    if (familyDraws(family, style, character))
        return family;
    // Per thread, like the raw fonts it is chosen from: renders run side by side.
    thread_local QHash<QString, QString> chosen;
    const QString key = styleKey(family, style) + QString::number(static_cast<uint>(character));
    if (const auto it = chosen.constFind(key); it != chosen.cend())
        return *it;
    QString face;
    for (const QString &candidate : installedFallbackFamilies()) {
        if (familyDraws(candidate, style, character)) {
            face = candidate;
            break;
        }
    }
    if (face.isEmpty()) {
        const QString matched = fontconfigMatch(family, character);
        if (!matched.isEmpty() && isInstalled(matched) && familyDraws(matched, style, character))
            face = matched;
    }
    chosen.insert(key, face);
    return face;
}

bool someFaceDraws(char32_t character)
{
    return !familyForCharacter(defaultFamily(), {}, character).isEmpty();
}

FontconfigPreload::FontconfigPreload() : thread_([] { FcInit(); }) {}

FontconfigPreload::~FontconfigPreload()
{
    thread_.join();
}

} // namespace tamblor
