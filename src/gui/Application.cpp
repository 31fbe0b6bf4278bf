#include "gui/Application.h"

#include "gui/MainWindow.h"

#include <QApplication>

namespace tamblor {

int runMainWindow()
{
    // The main window decides when the program ends, and with which code.
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindow window;
    QObject::connect(&window, &MainWindow::exitRequested, qApp, [](int code) { QCoreApplication::exit(code); },
                     Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamblor"));
    QApplication::setApplicationVersion(QStringLiteral("0.76"));
    return runMainWindow();
}

} // namespace tamblor
