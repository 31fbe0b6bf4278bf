// tamblor-render: renders a seal document without a window.
#include "RenderCommand.h"

#include "util/Error.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    // Never needs a display: text is drawn into images only.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(tamblor::renderUsage().toUtf8().constData(), stdout);
        return 0;
    }
    try {
        return tamblor::runRender(tamblor::parseRenderArguments(args));
    } catch (const tamblor::TamblorError &e) {
        std::fprintf(stderr, "tamblor-render: %s\n%s", e.message().toUtf8().constData(),
                     tamblor::renderUsage().toUtf8().constData());
        return 2;
    }
}
