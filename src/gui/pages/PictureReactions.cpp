/*
 * Connects the picture buttons and steppers of the shape and centre pages to the core's frame
 * functions, which act on the window's document. Every command goes through run, which reports a
 * thrown error with runReported and then announces Aspect::Pictures whether or not the command
 * succeeded. The subscription made in the constructor answers that announcement with refresh,
 * which copies the editor's frame thumbnail and centre ink into the two image views. Loading a
 * centre picture, by file or from the library, stops the window's timer while it runs.
 */
#include "gui/pages/PictureReactions.h"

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
#include "gui/WindowServices.h"
#include "gui/pages/CentrePage.h"
#include "gui/pages/ShapePage.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ImageView.h"
#include "gui/templates/PictureLibraryPicker.h"
#include "gui/templates/TemplateCommands.h"
#include "gui/widgets/UpDown.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QTimer>

namespace tamblor {

// The window's dialog owner is the QObject parent, so this object lives as long as it.
PictureReactions::PictureReactions(WindowServices &window, ControlBinder &binder, ShapePage &shape, CentrePage &centre)
    : QObject(window.dialogOwner()), doc_(window.document()), binder_(binder), window_(window), shape_(shape),
      centre_(centre)
{
    connect(shape.loadFramePicture, &QAbstractButton::clicked, this, &PictureReactions::loadFramePicture);
    connect(centre.loadPicture, &QAbstractButton::clicked, this, &PictureReactions::loadCentrePicture);
    connect(centre.pictureLibrary, &QAbstractButton::clicked, this, &PictureReactions::chooseLibraryPicture);
    connect(shape.framePictureChooser, &UpDown::valueChanged, this, &PictureReactions::chooseFramePicture);
    connect(shape.frameThicknessStepper, &UpDown::clicked, this,
            [this](UpDown::Button b) { stepThickness(b == UpDown::Button::Up ? +1 : -1); });
    window.changes()->subscribe(Aspect::Pictures, this, [this] { refresh(); });
}

// Pictures are asked with the window's dialog for opening bitmaps.
QString PictureReactions::pictureFilter() const
{
    return window_.dialogFilter(control::kOpenPictureDialog);
}

bool PictureReactions::run(const std::function<void()> &command)
{
    // The announcement follows even a failed command, so the views are reloaded from whatever the
    // document now holds.
    const bool done = runReported(window_.dialogOwner(), command);
    window_.changes()->announce(Aspect::Pictures);
    return done;
}

void PictureReactions::loadStartupPictures()
{
    // All failures are gathered and shown in one message, one per line; when every picture loads,
    // nothing is shown.
    const PictureFailures failures = tamblor::loadStartupPictures(doc_, window_.progress());
    window_.changes()->announce(Aspect::Pictures);
    QStringList messages;
    for (const TamblorError &failure : failures)
        messages << failure.message();
    if (!messages.isEmpty())
        reportMessage(window_.dialogOwner(), messages.join(QLatin1Char('\n')));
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
    shape_.frameThumbnail->setImage(doc_.editor.frameThumbnail);
    centre_.picturePreview->setImage(doc_.editor.centrePictureInk);
}

void PictureReactions::loadFramePicture()
{
    const QString name = askFileName(window_.dialogOwner(), {FileQuestion::Mode::Open, pictureFilter()});
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    run([&] { openFramePicture(doc_, name); });
}

void PictureReactions::chooseFramePicture(int position)
{
    // The binder rereads the thickness pair and the four frame boxes only when the choice
    // succeeded.
    if (run([&] { tamblor::chooseFramePicture(doc_, position); }))
        binder_.refresh({control::kFrameThickness.box, control::kFrameThickness.stepper, control::kFramePictureCountBox,
                         control::kFrameOutsideBox, control::kFrameEvenBox, control::kFrameBySideBox});
}

void PictureReactions::stepThickness(int direction)
{
    run([&] { stepFrameThickness(doc_, direction); });
    // The thickness box is reread even when the step failed.
    binder_.refresh(control::kFrameThickness.box);
}

void PictureReactions::loadCentrePicture()
{
    const QString name = askFileName(window_.dialogOwner(), {FileQuestion::Mode::Open, pictureFilter()});
    if (!name.isEmpty())
        openCentrePictureFile(name);
}

void PictureReactions::chooseLibraryPicture()
{
    // The TemplateCommands object is found among the dialog owner's children; without one, the
    // button does nothing.
    const auto *commands = window_.dialogOwner()->findChild<TemplateCommands *>();
    if (commands == nullptr)
        return;
    // The picker opens the library folder under the templates' data directory, in the session's
    // language.
    PictureLibraryPicker picker(pictureLibraryDir(commands->dataDir()), doc_.session.english, window_.dialogOwner());
    if (picker.exec() == QDialog::Accepted && !picker.chosenPath().isEmpty())
        openCentrePictureFile(picker.chosenPath());
}

// Loading pauses the demonstration tick; after a failed load it stays paused.
void PictureReactions::openCentrePictureFile(const QString &name)
{
    QTimer *timer = window_.timer();
    // The running state is read before stopping the timer; it restarts only if it was running and
    // the load succeeded.
    const bool wasActive = timer->isActive();
    timer->stop();
    const bool ok = run([&] { openCentrePicture(doc_, name, window_.progress()); });
    if (ok && wasActive)
        timer->start();
}

} // namespace tamblor
