#pragma once
// The user's settings of the program: the recent files, the preview window.
// Tests point QSettings::setPath elsewhere.

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace tamblor {

inline QSettings programSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tamblor"),
                     QStringLiteral("Tamblor"));
}

// A number kept in the settings, read like any other input: fallback when it is
// missing or not a finite number (a hand-edited "nan"), kept within min..max.
inline double settingNumber(const QSettings &settings, const QString &key, double fallback, double min, double max)
{
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return fallback;
    return std::clamp(value, min, max);
}

} // namespace tamblor
