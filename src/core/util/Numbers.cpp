#include "core/util/Numbers.h"

#include "core/util/Error.h"

#include <QLocale>
#include <atomic>
#include <cmath>
#include <limits>

namespace tamblor {

std::int64_t roundHalfEven(double value)
{
    const double r = std::nearbyint(value); // default FE_TONEAREST
    // Values beyond the 64-bit range (and NaN) would make the conversion undefined:
    // they saturate (NaN gives 0), as numbers read from files may be anything.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (r >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (r < -limit)
        return std::numeric_limits<std::int64_t>::min();
    if (std::isnan(r))
        return 0;
    return static_cast<std::int64_t>(r);
}

namespace {
QChar initialSeparator()
{
    const QLocale system = QLocale::system();
    // The interface is Russian first: a bare C/POSIX locale shows numbers as Russian Windows did.
    if (system.language() == QLocale::C)
        return QLatin1Char(',');
    const QString point = system.decimalPoint();
    return point.isEmpty() ? QLatin1Char(',') : point.at(0);
}
// Read by renders on any thread while the window may set it.
std::atomic<char16_t> &separatorStorage()
{
    static std::atomic<char16_t> separator{initialSeparator().unicode()};
    return separator;
}
} // namespace

QChar decimalSeparator()
{
    return QChar(separatorStorage().load(std::memory_order_relaxed));
}
void setDecimalSeparator(QChar separator)
{
    separatorStorage().store(separator.unicode(), std::memory_order_relaxed);
}

QString formatFloat(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) {
        // Keep the exponent form, as FloatToStr does for very large or small values.
        text.replace(QLatin1String("e+"), QLatin1String("E+"));
        text.replace(QLatin1String("e-"), QLatin1String("E-"));
    }
    text.replace(QLatin1Char('.'), decimalSeparator());
    return text;
}

namespace {
[[noreturn]] void notANumber(const QString &text, const char *kind, const QString &box)
{
    TamblorError error(QStringLiteral("%1 is not a valid %2 value").arg(quotedText(text), QLatin1String(kind)));
    if (!box.isEmpty())
        error.inField(box);
    throw error;
}
} // namespace

double parseFloatText(const QString &text, const QString &box)
{
    QString normal = text.trimmed();
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normal.isEmpty() ? 0.0 : QLocale::c().toDouble(normal, &ok);
    if (!ok || !std::isfinite(value))
        notANumber(text, "floating point", box);
    return value;
}

int parseIntText(const QString &text, const QString &box)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    int value = 0;
    if (trimmed.startsWith(QLatin1Char('$')))
        value = trimmed.mid(1).toInt(&ok, 16);
    else
        value = trimmed.toInt(&ok, 10);
    if (!ok)
        notANumber(text, "integer", box);
    return value;
}

} // namespace tamblor
