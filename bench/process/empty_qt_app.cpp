// The floor of a whole-process render: a Qt application on the offscreen
// platform that only starts and quits, built with the renderer's flags.
// scripts/bench-process.sh times it beside tamblor-render.
#include <QGuiApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return 0;
}
