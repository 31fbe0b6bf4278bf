#include "core/text/FontFallback.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <fontconfig/fontconfig.h>

namespace tamblor {

namespace {

QString styleKey(const QFont &font)
{
    return font.family() + QLatin1Char(font.bold() ? 'B' : '-') + QLatin1Char(font.italic() ? 'I' : '-');
}

// The face a font is drawn with: the first of the faces Qt merges for it, the one
// of its own family. A raw font belongs to the thread that made it, so each
// thread keeps its own; a face's characters are the same at every size.
const QRawFont &ownFace(const QFont &font)
{
    thread_local QHash<QString, QRawFont> faces;
    const QString key = styleKey(font) + QString::number(font.pixelSize());
    auto it = faces.find(key);
    if (it == faces.end())
        it = faces.insert(key, QRawFont::fromFont(font));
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
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &matchedSet) == FcResultMatch &&
        FcCharSetHasChar(matchedSet, static_cast<FcChar32>(character)) &&
        FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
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

bool fontDraws(const QFont &font, char32_t character)
{
    const QRawFont &face = ownFace(font);
    return face.isValid() && face.supportsCharacter(static_cast<uint>(character));
}

QString familyForCharacter(const QFont &font, char32_t character)
{
    if (fontDraws(font, character))
        return font.family();
    // Per thread, like the raw fonts it is chosen from: renders run side by side.
    thread_local QHash<QString, QString> chosen;
    const QString key = styleKey(font) + QString::number(static_cast<uint>(character));
    if (const auto it = chosen.constFind(key); it != chosen.cend())
        return *it;
    const auto draws = [&](const QString &family) {
        QFont candidate = font;
        candidate.setFamily(family);
        return fontDraws(candidate, character);
    };
    QString face;
    for (const QString &candidate : installedFallbackFamilies()) {
        if (draws(candidate)) {
            face = candidate;
            break;
        }
    }
    if (face.isEmpty()) {
        const QString matched = fontconfigMatch(font.family(), character);
        if (!matched.isEmpty() && isInstalled(matched) && draws(matched))
            face = matched;
    }
    chosen.insert(key, face);
    return face;
}

bool someFaceDraws(char32_t character)
{
    return !familyForCharacter(sealFont(defaultFamily(), 10, {}), character).isEmpty();
}

FontconfigPreload::FontconfigPreload() : thread_([] { FcInit(); }) {}

FontconfigPreload::~FontconfigPreload()
{
    thread_.join();
}

} // namespace tamblor
