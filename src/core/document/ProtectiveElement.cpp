/*
 * Maps each ProtectionKind to its JSON key and its translatable display name through one table,
 * and gives each kind its starting parameters. Lookups by kind and by key both scan the five-entry
 * table, so keys must stay unique for the reverse lookup to return the right kind.
 */
#include "core/document/ProtectiveElement.h"

#include <QCoreApplication>
#include <array>

namespace tamblor {

namespace {

struct KindEntry {
    ProtectionKind kind;
    const char *key;
    const char *name;
};

// QT_TRANSLATE_NOOP marks the names in context "Protection" so that translate finds them at run
// time; the keys are the strings JSON stores.
const std::array<KindEntry, 5> kKinds = {{
    {ProtectionKind::MicrotextRing, "microtextRing", QT_TRANSLATE_NOOP("Protection", "кольцо микротекста")},
    {ProtectionKind::GuillocheRosette, "guillocheRosette", QT_TRANSLATE_NOOP("Protection", "гильоширная розетка")},
    {ProtectionKind::GuillocheBorder, "guillocheBorder", QT_TRANSLATE_NOOP("Protection", "гильоширный бордюр")},
    {ProtectionKind::HairlineScreen, "hairlineScreen", QT_TRANSLATE_NOOP("Protection", "растр тонких линий")},
    {ProtectionKind::HairlineRing, "hairlineRing", QT_TRANSLATE_NOOP("Protection", "тонкое кольцо")},
}};

const KindEntry &entry(ProtectionKind kind)
{
    for (const KindEntry &e : kKinds)
        if (e.kind == kind)
            return e;
    // A kind missing from the table falls back to the first entry instead of failing.
    return kKinds.front();
}

} // namespace

QString protectionKindKey(ProtectionKind kind)
{
    return QLatin1String(entry(kind).key);
}

// kind is written only on a match; on false it keeps the caller's value.
bool protectionKindFromKey(const QString &key, ProtectionKind &kind)
{
    for (const KindEntry &e : kKinds)
        if (key == QLatin1String(e.key)) {
            kind = e.kind;
            return true;
        }
    return false;
}

QString protectionKindName(ProtectionKind kind)
{
    return QCoreApplication::translate("Protection", entry(kind).name);
}

// Only the fields set below differ from the ProtectiveElement defaults. A rosette keeps widthMm
// 1.3, which it does not read, while a border gets 48 petals and 3 curves.
ProtectiveElement defaultProtectiveElement(ProtectionKind kind)
{
    ProtectiveElement e;
    e.kind = kind;
    switch (kind) {
    case ProtectionKind::MicrotextRing:
        e.insetMm = 0.0;
        e.widthMm = 1.3;
        e.negative = true;
        break;
    case ProtectionKind::GuillocheRosette: e.insetMm = 12.0; break;
    case ProtectionKind::GuillocheBorder:
        e.insetMm = 6.0;
        e.widthMm = 1.5;
        e.petals = 48;
        e.curves = 3;
        break;
    case ProtectionKind::HairlineScreen: e.insetMm = 12.0; break;
    case ProtectionKind::HairlineRing:
        e.insetMm = 1.5;
        e.widthMm = 0.08;
        break;
    }
    return e;
}

} // namespace tamblor
