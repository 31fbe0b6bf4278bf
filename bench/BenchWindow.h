#pragma once
// The whole window as the window benchmarks use it: settings of their own, no
// message boxes, and one of the two seals they time.
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "FullSeal.h"

#include <QSettings>
#include <QTemporaryDir>

namespace tamblor::bench {

// The recent files and the preview's settings stay out of the user's, and
// messages are not shown.
inline void keepWindowApart()
{
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    setMessageReporter([](QWidget *, const QString &) {});
}

// The window holds examples/round-company.json, or the full seal.
inline void holdBenchSeal(MainWindow &window, bool fullSeal)
{
    if (fullSeal) {
        fillEverythingOnThePages(window.document());
        window.refreshFromDocument();
    } else {
        window.fileCommands()->openDocument(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/round-company.json"));
    }
}

} // namespace tamblor::bench
