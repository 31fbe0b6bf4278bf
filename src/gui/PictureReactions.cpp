#include "gui/PictureReactions.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/frame/CentrePicture.h"
#include "core/frame/DefaultPictures.h"
#include "core/frame/FrameControls.h"
#include "gui/ControlBinder.h"
#include "gui/Dialogs.h"
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ImageView.h"
#include "gui/widgets/UpDown.h"

#include <QAbstractButton>
#include <QTimer>

namespace tamblor {

PictureReactions::PictureReactions(SealDocument &doc, ControlBinder &binder, MainWindow &window)
    : QObject(&window), doc_(doc), binder_(binder), window_(window)
{
    auto button = [&window](const char *name) { return window.findChild<QAbstractButton *>(QString::fromLatin1(name)); };
    connect(button("SpeedButton1"), &QAbstractButton::clicked, this, &PictureReactions::loadFramePicture);
    connect(button("SpeedButton14"), &QAbstractButton::clicked, this, &PictureReactions::loadCentrePicture);
    auto *choice = window.findChild<UpDown *>(QStringLiteral("UpDown18"));
    connect(choice, &UpDown::valueChanged, this, &PictureReactions::chooseFramePicture);
    auto *thickness = window.findChild<UpDown *>(QStringLiteral("UpDown1"));
    connect(thickness, &UpDown::clicked, this,
            [this](UpDown::Button b) { stepThickness(b == UpDown::Button::Up ? +1 : -1); });
}

// Pictures are asked with the window's bitmap dialog, OpenDialog1.
QString PictureReactions::pictureFilter() const
{
    return window_.fileCommands()->dialogFilter("OpenDialog1");
}

bool PictureReactions::run(const std::function<void()> &command)
{
    return runReported(&window_, command);
}

void PictureReactions::loadStartupPictures()
{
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
    return {[this](SealDocument &d) { openCentrePicture(d, d.centrePicName, window_.progress()); },
            [](SealDocument &d) { openFramePicture(d, d.framePicName); }};
}

void PictureReactions::refresh()
{
    if (auto *thumb = window_.findChild<ImageView *>(QStringLiteral("Image3")))
        thumb->setImage(doc_.frameThumbnail);
    if (auto *preview = window_.findChild<ImageView *>(QStringLiteral("Image7")))
        preview->setImage(doc_.centrePictureInk);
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
    if (run([&] { tamblor::chooseFramePicture(doc_, position); }))
        binder_.refresh({QStringLiteral("Edit9"), QStringLiteral("UpDown1"), QStringLiteral("SpinEdit10"),
                         QStringLiteral("CheckBox14"), QStringLiteral("CheckBox15"), QStringLiteral("CheckBox16")});
    refresh();
}

void PictureReactions::stepThickness(int direction)
{
    run([&] { stepFrameThickness(doc_, direction); });
    binder_.refresh(QStringLiteral("Edit9"));
}

// Loading pauses the demonstration tick; after a failed load it stays paused.
void PictureReactions::loadCentrePicture()
{
    const QString name = askFileName(&window_, {FileQuestion::Mode::Open, pictureFilter()});
    if (name.isEmpty())
        return;
    QTimer *timer = window_.timer();
    const bool wasActive = timer->isActive();
    timer->stop();
    const bool ok = run([&] { openCentrePicture(doc_, name, window_.progress()); });
    refresh();
    if (ok && wasActive)
        timer->start();
}

} // namespace tamblor
