/*
 * Connects the picture buttons, the frame picture chooser and the frame thickness stepper of the
 * main window to the core's picture operations on the document. Each operation goes through run,
 * which reports any error and then announces a pictures change. Most handlers then call refresh,
 * which copies the frame thumbnail and the centre picture ink into their image views. Loading a
 * centre picture also pauses the window's timer. reloadHooks hands the document loader the same
 * open functions to run after a file is read.
 */
#include "gui/PictureReactions.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/frame/CentrePicture.h"
#include "core/frame/DefaultPictures.h"
#include "core/templates/PictureLibrary.h"
#include "core/editor/FrameControls.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/Dialogs.h"
#include "gui/DocumentChanges.h"
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ImageView.h"
#include "gui/templates/PictureLibraryPicker.h"
#include "gui/templates/TemplateCommands.h"
#include "gui/widgets/UpDown.h"

#include <QAbstractButton>
#include <QTimer>

namespace tamblor {

PictureReactions::PictureReactions(SealDocument &doc, ControlBinder &binder, MainWindow &window)
    : QObject(&window), doc_(doc), binder_(binder), window_(window)
{
    // Controls are looked up by object name, and the returned pointers go to connect unchecked, so
    // each named control must exist before this constructor runs.
    auto button = [&window](QLatin1String name) { return window.findChild<QAbstractButton *>(name); };
    connect(button(control::kLoadFramePictureButton), &QAbstractButton::clicked, this,
            &PictureReactions::loadFramePicture);
    connect(button(control::kLoadCentrePictureButton), &QAbstractButton::clicked, this,
            &PictureReactions::loadCentrePicture);
    connect(button(control::kPictureLibraryButton), &QAbstractButton::clicked, this,
            &PictureReactions::chooseLibraryPicture);
    auto *choice = window.findChild<UpDown *>(control::kFramePictureChooser);
    connect(choice, &UpDown::valueChanged, this, &PictureReactions::chooseFramePicture);
    auto *thickness = window.findChild<UpDown *>(control::kFrameThickness.stepper);
    connect(thickness, &UpDown::clicked, this,
            [this](UpDown::Button b) { stepThickness(b == UpDown::Button::Up ? +1 : -1); });
}

// Pictures are asked with the window's dialog for opening bitmaps.
QString PictureReactions::pictureFilter() const
{
    return window_.fileCommands()->dialogFilter(control::kOpenPictureDialog);
}

bool PictureReactions::run(const std::function<void()> &command)
{
    const bool done = runReported(&window_, command);
    // The pictures change is announced even when the command failed, and done still tells the
    // caller which way it went.
    window_.changes()->announce(Aspect::Pictures);
    return done;
}

void PictureReactions::loadStartupPictures()
{
    // Failures come back as a list rather than stopping the loading, so every picture is tried;
    // they then show together in one message box, one per line.
    const PictureFailures failures = tamblor::loadStartupPictures(doc_, window_.progress());
    refresh();
    QStringList messages;
    for (const TamblorError &failure : failures)
        messages << failure.message();
    if (!messages.isEmpty())
        reportMessage(&window_, messages.join(QLatin1Char('\n')));
}

PictureReload PictureReactions::reloadHooks()
{
    // Errors of a picture come after the document was opened: they are reported
    // by the caller like any other, and the previous picture stays in use.
    return {[this](SealDocument &d) { openCentrePicture(d, d.design.centrePicName, window_.progress()); },
            [](SealDocument &d) { openFramePicture(d, d.design.framePicName); }};
}

void PictureReactions::refresh()
{
    if (auto *thumb = window_.findChild<ImageView *>(control::kFrameThumbnail))
        thumb->setImage(doc_.editor.frameThumbnail);
    if (auto *preview = window_.findChild<ImageView *>(control::kCentrePicturePreview))
        preview->setImage(doc_.editor.centrePictureInk);
}

void PictureReactions::loadFramePicture()
{
    const QString name = askFileName(&window_, {FileQuestion::Mode::Open, pictureFilter()});
    if (name.isEmpty())
        return;
    run([&] { openFramePicture(doc_, name); });
    refresh();
}

void PictureReactions::chooseFramePicture(int position)
{
    // The frame controls are read back from the document only when choosing succeeded; the image
    // views are refreshed either way.
    if (run([&] { tamblor::chooseFramePicture(doc_, position); }))
        binder_.refresh({control::kFrameThickness.box, control::kFrameThickness.stepper, control::kFramePictureCountBox,
                         control::kFrameOutsideBox, control::kFrameEvenBox, control::kFrameBySideBox});
    refresh();
}

void PictureReactions::stepThickness(int direction)
{
    run([&] { stepFrameThickness(doc_, direction); });
    // The thickness box is refreshed even after a failed step, so it shows the value the document
    // still holds.
    binder_.refresh(control::kFrameThickness.box);
}

void PictureReactions::loadCentrePicture()
{
    const QString name = askFileName(&window_, {FileQuestion::Mode::Open, pictureFilter()});
    if (!name.isEmpty())
        openCentrePictureFile(name);
}

void PictureReactions::chooseLibraryPicture()
{
    // Without a TemplateCommands object in the window there is no data folder to look in, and the
    // button does nothing.
    const auto *commands = window_.findChild<TemplateCommands *>();
    if (commands == nullptr)
        return;
    PictureLibraryPicker picker(pictureLibraryDir(commands->dataDir()), doc_.session.english, &window_);
    if (picker.exec() == QDialog::Accepted && !picker.chosenPath().isEmpty())
        openCentrePictureFile(picker.chosenPath());
}

// Loading pauses the demonstration tick; after a failed load it stays paused.
void PictureReactions::openCentrePictureFile(const QString &name)
{
    QTimer *timer = window_.timer();
    // The timer's state is taken before stopping it, since isActive is false afterwards.
    const bool wasActive = timer->isActive();
    timer->stop();
    const bool ok = run([&] { openCentrePicture(doc_, name, window_.progress()); });
    refresh();
    if (ok && wasActive)
        timer->start();
}

} // namespace tamblor
