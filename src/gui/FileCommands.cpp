#include "gui/FileCommands.h"

#include "document/SealDocument.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/PictureReactions.h"
#include "io/SealBitmap.h"
#include "lang/EnglishTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>

namespace tamblor {

namespace {

constexpr const char *kFilterProperty = "filter";

} // namespace

FileCommands::FileCommands(SealDocument &doc, MainWindow &window) : QObject(&window), doc_(doc), window_(window)
{
    const auto bitmaps = QStringLiteral("Неупакованный BMP|*.bmp");
    const auto parameters = QStringLiteral("Файл параметров|*.t73");
    for (auto [name, filter] : {std::pair{"OpenDialog1", bitmaps}, std::pair{"SaveDialog1", bitmaps},
                                std::pair{"SaveDialog2", parameters}, std::pair{"OpenDialog2", parameters}}) {
        auto *dialog = new QObject(this);
        dialog->setObjectName(QLatin1String(name));
        dialog->setProperty(kFilterProperty, filter);
    }
    auto action = [&window](const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); };
    connect(action("N4"), &QAction::triggered, this, [this] { saveSeal(false); });
    connect(window.findChild<QAbstractButton *>(QStringLiteral("SpeedButton33")), &QAbstractButton::clicked, this,
            [this] { saveSeal(true); });
    connect(action("N3"), &QAction::triggered, this, &FileCommands::openSeal);
    connect(action("N5"), &QAction::triggered, this, &FileCommands::saveParameters);
    connect(action("N6"), &QAction::triggered, this, &FileCommands::openParameters);
}

bool FileCommands::run(const std::function<void()> &command)
{
    return runReported(&window_, command);
}

QString FileCommands::dialogFilter(const char *dialogName) const
{
    const QObject *dialog = findChild<QObject *>(QLatin1String(dialogName));
    return dialog ? toQtNameFilter(dialog->property(kFilterProperty).toString()) : QString();
}

// The button pauses the demonstration tick around the dialog and the save;
// after a failed save the tick stays off.
void FileCommands::saveSeal(bool pauseTimer)
{
    QTimer *timer = window_.timer();
    if (pauseTimer)
        timer->stop();
    const QString name = askFileName(&window_, {FileQuestion::Mode::Save, dialogFilter("SaveDialog1")});
    if (!name.isEmpty()) {
        if (!run([&] { saveSealBitmap(doc_, name); }))
            return;
        window_.showImage(); // the preview shows the colours the file holds
    }
    if (pauseTimer)
        timer->start();
}

void FileCommands::openSeal()
{
    const QString path = askFileName(&window_, {FileQuestion::Mode::Open, dialogFilter("OpenDialog1")});
    if (path.isEmpty() || !run([&] { openFinishedSeal(doc_, path); }))
        return;
    window_.showImage();
    window_.syncSealControls();
}

void FileCommands::saveParameters()
{
    const QString name = askFileName(&window_, {FileQuestion::Mode::Save, dialogFilter("SaveDialog2")});
    if (name.isEmpty())
        return;
    ParameterSaveResult result;
    if (run([&] { result = saveParameterFile(doc_, name); }) && !result.notes.isEmpty())
        reportWarning(&window_, result.notes.join(QLatin1Char('\n')));
}

void FileCommands::openParameters()
{
    const QString path = askFileName(&window_, {FileQuestion::Mode::Open, dialogFilter("OpenDialog2")});
    if (path.isEmpty())
        return;
    run([&] { openParameterFile(doc_, path, pictureReload()); });
    // A damaged file leaves the document as it was; a picture that failed to
    // load comes after the document was read. Either way the window shows the
    // document as it now is.
    window_.refreshFromDocument();
}

PictureReload FileCommands::pictureReload()
{
    return window_.pictureReactions()->reloadHooks();
}

} // namespace tamblor
