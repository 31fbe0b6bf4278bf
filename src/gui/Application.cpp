#include "gui/Application.h"

#include <QApplication>
#include <QLabel>

namespace tamblor {

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tamblor 0.76"));
    label.setWindowTitle(QStringLiteral("Tamblor 0.76"));
    label.show();
    return app.exec();
}

} // namespace tamblor
