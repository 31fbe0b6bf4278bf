#pragma once
// The user's settings of the program: the recent files, the preview window.
// Tests point QSettings::setPath elsewhere.

#include <QSettings>

namespace tamblor {

inline QSettings programSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tamblor"),
                     QStringLiteral("Tamblor"));
}

} // namespace tamblor
