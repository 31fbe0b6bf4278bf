/*
 * Starts the program from its command line. Help and version are answered from the raw arguments
 * before any window exists. The --write-demo option writes a recording and ends. Otherwise the
 * start options are parsed, the main window is built and set from them, and the program either
 * shows a language chooser first or shows the window at once. Once exec runs, the main window's
 * exitRequested signal and a chooser closed without a choice are the ways out.
 */
#include "gui/Application.h"

#include "core/document/SealDocument.h"
#include "core/frame/DefaultPictures.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/demo/ControlLocator.h"
#include "gui/demo/DemoController.h"
#include "gui/lang/LanguageChooser.h"
#include "core/util/Error.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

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
    // The script and the output must follow the option: for ["--write-demo", "s"], at is 0 and the
    // size is 2, so 2 >= 2 is refused with code 2.
    if (at + 2 >= arguments.size()) {
        printError(QStringLiteral("Option --write-demo needs a script and an output file"));
        return 2;
    }
    // Every message a dialog would show is printed instead, so no run blocks on a box.
    setMessageReporter([](QWidget *, const QString &text) { printError(text); });
    MainWindow window;
    return writeRecordingOfScriptFile(&window, arguments.at(at + 1), arguments.at(at + 2));
}

bool asked(int argc, char **argv, const char *option)
{
    // Starts at 1 to skip the program's own name; only exact matches count.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// "--help" and "--version" answer on standard output without a display.
int printHelpOrVersion(int argc, char **argv)
{
    // Reached only when --help, -h or --version was asked. Without a help option it was --version,
    // so the version line is printed without building any Qt application. Help wins when both are
    // given.
    if (!asked(argc, argv, "--help") && !asked(argc, argv, "-h")) {
        std::fputs("tamblor " TAMBLOR_VERSION "\n", stdout);
        return 0;
    }
    // A core application, with no display, is enough to know the program's folder for the start
    // directory.
    QCoreApplication app(argc, argv);
    const QString startDir = chooseStartDir(QDir::currentPath(), QCoreApplication::applicationDirPath());
    const QString help =
        QStringLiteral(
            "usage: tamblor [demo | record] [--lang ru|en] [FILE]\n"
            "       tamblor --write-demo SCRIPT OUT\n"
            "       tamblor --help | --version\n"
            "Designs office seals in a window.\n"
            "  demo            replay the recording \"demo\" of the start directory\n"
            "  record          record a demonstration into \"demo\" of the start directory\n"
            "  --lang ru|en    start in Russian or English, without the language chooser\n"
            "  FILE            open a document (.json, .t73) or a finished seal (.bmp) once the window shows\n"
            "  --write-demo SCRIPT OUT\n"
            "                  write the recording of a demonstration script against the window\n"
            "The pictures (rusgerb.bmp, r1.bmp .. r4.bmp) and \"demo\" are read from the start directory: the\n"
            "current one when it has them, else the program's folder or its ../share/tamblor.\n"
            "Start directory now: %1\n")
            .arg(QDir::toNativeSeparators(startDir));
    std::fputs(help.toUtf8().constData(), stdout);
    return 0;
}

void applyStartOptions(MainWindow &window, const StartOptions &options)
{
    // The language is optional: when it is not given, the session keeps its own setting.
    if (options.english)
        window.document().session.english = *options.english;
    if (options.play)
        window.demo()->setPlayChecked(true);
    if (options.record)
        window.demo()->setRecordChecked(true);
    // Resolved against the current directory now, since the file is opened only once the window
    // shows.
    if (!options.file.isEmpty())
        window.openWhenShown(QFileInfo(options.file).absoluteFilePath());
}

} // namespace

void connectLanguageChooser(LanguageChooser &chooser, MainWindow &window)
{
    // Each choice sets the language before showing the window, so the window first appears in the
    // chosen language.
    QObject::connect(&chooser, &LanguageChooser::englishChosen, &window, [&window] {
        window.document().session.english = true;
        window.show();
    });
    QObject::connect(&chooser, &LanguageChooser::russianChosen, &window, [&window] {
        window.document().session.english = false;
        window.show();
    });
    // A demonstration always plays in Russian, with playback checked before the window shows.
    QObject::connect(&chooser, &LanguageChooser::demonstrationChosen, &window, [&window] {
        window.document().session.english = false;
        window.demo()->setPlayChecked(true);
        window.show();
    });
    // Closed without a choice: nothing is shown, so the program ends.
    QObject::connect(
        &chooser, &LanguageChooser::dismissed, &window, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool chooserOffered(const StartOptions &options)
{
    // The offscreen and minimal platforms show nothing on a screen, so the chooser is skipped
    // there even when the options offer it.
    const QString platform = QGuiApplication::platformName();
    return options.offerLanguageChooser() && platform != QLatin1String("offscreen") &&
           platform != QLatin1String("minimal");
}

int runMainWindow(const StartOptions &options)
{
    // The main window decides when the program ends, and with which code.
    QApplication::setQuitOnLastWindowClosed(false);
    // The start directory, where the pictures and "demo" are looked for, is chosen from the
    // current directory and the program's folder.
    MainWindow window(nullptr, chooseStartDir(QDir::currentPath(), QCoreApplication::applicationDirPath()));
    // The code of the window's request becomes the return value of exec below; queued, so the
    // window's handler finishes first.
    QObject::connect(
        &window, &MainWindow::exitRequested, qApp, [](int code) { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
    applyStartOptions(window, options);
    // Built even when not shown, so that it lives as long as the event loop that may deliver its
    // signals.
    LanguageChooser chooser; // created hidden, as the other windows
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
    // Checked in the raw arguments before any application exists, so these answers need no
    // display.
    if (asked(argc, argv, "--help") || asked(argc, argv, "-h") || asked(argc, argv, "--version"))
        return printHelpOrVersion(argc, argv);
    // The window's measures do not follow the screen's or the desktop's dots per inch.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamblor"));
    QApplication::setApplicationVersion(QStringLiteral(TAMBLOR_VERSION));
    // Drops the program's name.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // --write-demo anywhere among the arguments takes over, and the other options are not read.
    if (const qsizetype at = arguments.indexOf(QLatin1String("--write-demo")); at >= 0)
        return writeDemo(arguments, at);
    StartOptions options;
    // A bad option prints its message and ends with 2, the same code as a misused --write-demo.
    try {
        options = parseStartOptions(arguments);
    } catch (const TamblorError &e) {
        printError(e.message());
        return 2;
    }
    return runMainWindow(options);
}

} // namespace tamblor
