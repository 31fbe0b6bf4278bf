#pragma once
// Text needs a GUI application (fonts): every benchmark that builds a seal makes
// sure one exists, on the offscreen platform.
#include <QGuiApplication>

namespace tamblor::bench {

inline QGuiApplication &app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication instance(argc, argv);
    return instance;
}

} // namespace tamblor::bench
