#pragma once
// Text needs a GUI application (fonts): every benchmark that builds a seal makes
// sure one exists, on the offscreen platform (App: QGuiApplication, or a class
// derived from it or from QApplication).
#include <QGuiApplication>

namespace tamblor::bench {

template <typename App = QGuiApplication> App &app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static App instance(argc, argv);
    return instance;
}

} // namespace tamblor::bench
