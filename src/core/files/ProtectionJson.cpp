/*
 * Converts a design's protective elements to and from a JSON array with one object per element.
 * Writing stores every field of each element under its own key. Reading first checks that the
 * value is an array no longer than the element limit. It then reads each object through
 * ElementReader, starting from the defaults for its kind, so an absent key keeps the default while
 * a present key must have the right type and lie in its range. The first failure throws
 * TamblorError carrying the field and its path, such as "protection[2].letterMm".
 */
#include "core/files/ProtectionJson.h"

#include "core/util/Error.h"

#include <QJsonObject>
#include <cmath>

namespace tamblor {

namespace {

using Limits = ProtectionLimits;

// Marked noreturn, so a reader method can call it inside a failed check and needs no value or
// return afterwards.
[[noreturn]] void refuse(const QString &field, const QString &path, const QString &message)
{
    TamblorError error(message);
    error.inField(field).atPosition(path);
    throw error;
}

QString numberText(double v)
{
    // Twelve significant digits in 'g' form drop trailing zeros and binary noise, so a bound of
    // 0.1 prints as "0.1" in the range message.
    return QString::number(v, 'g', 12);
}

// One element's object, read field by field at its path.
class ElementReader {
public:
    ElementReader(const QJsonObject &object, QString path) : object_(object), path_(std::move(path)) {}

    // An absent key returns with out untouched, which keeps the kind's default. The range test is
    // written as a negation, so any value failing either comparison is refused.
    void number(const char *key, double &out, double min, double max) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return;
        if (!v.isDouble())
            wrong(key, "a number");
        const double d = v.toDouble();
        if (!(d >= min && d <= max))
            refuse(key, QStringLiteral("%1 is outside %2..%3").arg(numberText(d), numberText(min), numberText(max)));
        out = d;
    }

    void whole(const char *key, int &out, int min, int max) const
    {
        // Seeding d with out means an absent key passes the whole-number test and writes the old
        // value back. The range is checked before the integer test, so the cast only sees values
        // within min..max. For example, 6.5 petals is in range but is refused as "a whole number",
        // while 6.0 becomes 6.
        double d = out;
        number(key, d, min, max);
        if (d != std::trunc(d))
            wrong(key, "a whole number");
        out = static_cast<int>(d);
    }

    void flag(const char *key, bool &out) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return;
        if (!v.isBool())
            wrong(key, "true or false");
        out = v.toBool();
    }

    void text(const char *key, QString &out) const
    {
        const QJsonValue v = value(key);
        if (v.isUndefined())
            return;
        if (!v.isString())
            wrong(key, "a string");
        // The length is counted in QString units (UTF-16), not in visible characters.
        if (v.toString().size() > Limits::maxTextLength)
            refuse(key, QStringLiteral("a text of %1 characters is longer than %2")
                            .arg(v.toString().size())
                            .arg(Limits::maxTextLength));
        out = v.toString();
    }

    // Unlike every other field, kind is required: a missing, non-string or unknown key throws.
    void kind(ProtectionKind &out) const
    {
        const QJsonValue v = value("kind");
        if (!v.isString() || !protectionKindFromKey(v.toString(), out))
            refuse("kind", QStringLiteral("must be one of microtextRing, guillocheRosette, guillocheBorder, "
                                          "hairlineScreen, hairlineRing"));
    }

private:
    QJsonValue value(const char *key) const { return object_.value(QLatin1String(key)); }

    [[noreturn]] void refuse(const char *key, const QString &message) const
    {
        tamblor::refuse(QLatin1String(key), path_ + QLatin1Char('.') + QLatin1String(key), message);
    }

    [[noreturn]] void wrong(const char *key, const char *expected) const
    {
        refuse(key, QStringLiteral("must be %1").arg(QLatin1String(expected)));
    }

    // Holds a reference, so the object must outlive the reader; readElement's argument does.
    const QJsonObject &object_;
    QString path_;
};

ProtectiveElement readElement(const QJsonObject &o, const QString &path)
{
    const ElementReader in(o, path);
    // This is only a starting value: in.kind either overwrites it or throws.
    ProtectionKind kind = ProtectionKind::HairlineRing;
    in.kind(kind);
    // Fields that the kind does not use are still read and range-checked if present.
    ProtectiveElement e = defaultProtectiveElement(kind);
    in.number("insetMm", e.insetMm, 0, Limits::maxDepthMm);
    // The width's lower bound is the least line width, not zero as for the inset.
    in.number("widthMm", e.widthMm, Limits::minLineMm, Limits::maxDepthMm);
    in.text("text", e.text);
    in.number("letterMm", e.letterMm, Limits::minLetterMm, Limits::maxLetterMm);
    in.number("gapMm", e.gapMm, Limits::minGapMm, Limits::maxGapMm);
    in.flag("negative", e.negative);
    in.whole("petals", e.petals, Limits::minPetals, Limits::maxPetals);
    in.whole("curves", e.curves, Limits::minCurves, Limits::maxCurves);
    in.number("amplitude", e.amplitude, Limits::minAmplitude, Limits::maxAmplitude);
    in.number("phaseDeg", e.phaseDeg, Limits::minPhaseDeg, Limits::maxPhaseDeg);
    in.flag("concentric", e.concentric);
    in.number("linesPerCm", e.linesPerCm, Limits::minLinesPerCm, Limits::maxLinesPerCm);
    in.number("angleDeg", e.angleDeg, Limits::minAngleDeg, Limits::maxAngleDeg);
    in.flag("centreArea", e.centreArea);
    in.number("lineMm", e.lineMm, Limits::minLineMm, Limits::maxLineMm);
    in.flag("acceptedBelowMinimum", e.acceptedBelowMinimum);
    return e;
}

} // namespace

QJsonArray protectionToJson(const ProtectiveElements &elements)
{
    QJsonArray a;
    // Every field is written whatever the kind, so a round trip through protectionFromJson gives
    // back the same values.
    for (const ProtectiveElement &e : elements) {
        QJsonObject o;
        o[QStringLiteral("kind")] = protectionKindKey(e.kind);
        o[QStringLiteral("insetMm")] = e.insetMm;
        o[QStringLiteral("widthMm")] = e.widthMm;
        o[QStringLiteral("text")] = e.text;
        o[QStringLiteral("letterMm")] = e.letterMm;
        o[QStringLiteral("gapMm")] = e.gapMm;
        o[QStringLiteral("negative")] = e.negative;
        o[QStringLiteral("petals")] = e.petals;
        o[QStringLiteral("curves")] = e.curves;
        o[QStringLiteral("amplitude")] = e.amplitude;
        o[QStringLiteral("phaseDeg")] = e.phaseDeg;
        o[QStringLiteral("concentric")] = e.concentric;
        o[QStringLiteral("linesPerCm")] = e.linesPerCm;
        o[QStringLiteral("angleDeg")] = e.angleDeg;
        o[QStringLiteral("centreArea")] = e.centreArea;
        o[QStringLiteral("lineMm")] = e.lineMm;
        o[QStringLiteral("acceptedBelowMinimum")] = e.acceptedBelowMinimum;
        a.append(o);
    }
    return a;
}

ProtectiveElements protectionFromJson(const QJsonValue &value)
{
    const QString name = QStringLiteral("protection");
    if (!value.isArray())
        refuse(name, name, QStringLiteral("must be an array"));
    const QJsonArray a = value.toArray();
    // The count is checked before any element is read, so an oversized array fails without
    // building anything.
    if (a.size() > Limits::maxElements)
        refuse(name, name, QStringLiteral("%1 elements are more than %2").arg(a.size()).arg(Limits::maxElements));
    ProtectiveElements elements;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Element paths read "protection[0]", "protection[1]" and so on; a failing field appends
        // ".key" to its path.
        const QString path = QStringLiteral("protection[%1]").arg(i);
        if (!a.at(i).isObject())
            refuse(name, path, QStringLiteral("must be an object"));
        elements.push_back(readElement(a.at(i).toObject(), path));
    }
    return elements;
}

} // namespace tamblor
