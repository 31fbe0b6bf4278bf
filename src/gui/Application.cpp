#include "gui/Application.h"

#include "document/SealDocument.h"
#include "frame/DefaultPictures.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/demo/ControlLocator.h"
#include "gui/demo/DemoController.h"
#include "gui/lang/LanguageChooser.h"
#include "util/Error.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace tamblor {

namespace {

void printError(const QString &text)
{
    std::fprintf(stderr, "tamblor: %s\n", text.toUtf8().constData());
}

// "--write-demo SCRIPT OUT": the recording is written against the Russian
// window, as playback shows it. Messages go to the error output, so nothing
// waits for a person.
int writeDemo(const QStringList &arguments, qsizetype at)
{
    if (at + 2 >= arguments.size()) {
        printError(QStringLiteral("Option --write-demo needs a script and an output file"));
        return 2;
    }
    setMessageReporter([](QWidget *, const QString &text) { printError(text); });
    MainWindow window;
    return writeRecordingOfScriptFile(&window, arguments.at(at + 1), arguments.at(at + 2));
}

void applyStartOptions(MainWindow &window, const StartOptions &options)
{
    if (options.english)
        window.document().english = *options.english;
    if (options.play)
        window.demo()->setPlayChecked(true);
    if (options.record)
        window.demo()->setRecordChecked(true);
    if (!options.file.isEmpty())
        window.openWhenShown(QFileInfo(options.file).absoluteFilePath());
}

} // namespace

void connectLanguageChooser(TForm2 &chooser, MainWindow &window)
{
    QObject::connect(&chooser, &TForm2::englishChosen, &window, [&window] {
        window.document().english = true;
        window.show();
    });
    QObject::connect(&chooser, &TForm2::russianChosen, &window, [&window] {
        window.document().english = false;
        window.show();
    });
    QObject::connect(&chooser, &TForm2::demonstrationChosen, &window, [&window] {
        window.document().english = false;
        window.demo()->setPlayChecked(true);
        window.show();
    });
    // Closed without a choice: nothing is shown, so the program ends.
    QObject::connect(&chooser, &TForm2::dismissed, &window, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
}

bool chooserOffered(const StartOptions &options)
{
    const QString platform = QGuiApplication::platformName();
    return options.offerLanguageChooser() && platform != QLatin1String("offscreen")
           && platform != QLatin1String("minimal");
}

int runMainWindow(const StartOptions &options)
{
    // The main window decides when the program ends, and with which code.
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindow window(nullptr, chooseStartDir(QDir::currentPath(), QCoreApplication::applicationDirPath()));
    QObject::connect(&window, &MainWindow::exitRequested, qApp, [](int code) { QCoreApplication::exit(code); },
                     Qt::QueuedConnection);
    applyStartOptions(window, options);
    TForm2 chooser; // created hidden, as the other windows
    if (chooserOffered(options)) {
        connectLanguageChooser(chooser, window);
        chooser.show();
    } else {
        window.show();
    }
    return QApplication::exec();
}

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamblor"));
    QApplication::setApplicationVersion(QStringLiteral("0.76"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (const qsizetype at = arguments.indexOf(QLatin1String("--write-demo")); at >= 0)
        return writeDemo(arguments, at);
    StartOptions options;
    try {
        options = parseStartOptions(arguments);
    } catch (const TamblorError &e) {
        printError(e.message());
        return 2;
    }
    return runMainWindow(options);
}

} // namespace tamblor
