/*
 * Connects the create page's controls to core commands on the open seal document and keeps the
 * page's swatch, print cross and direction buttons in step with it. A click calls a core function
 * through run, which reports failures in the window. The handler then announces the changed aspect
 * through the window's DocumentChanges, and the subscriptions made in the constructor repaint what
 * depends on it. Commands that change the image also redraw it and resync the seal controls.
 */
#include "gui/pages/CreatePageReactions.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/Dialogs.h"
#include "gui/DocumentChanges.h"
#include "gui/WindowServices.h"
#include "gui/pages/CreatePage.h"
#include "gui/MessageReport.h"
#include "gui/output/FullScreenView.h"
#include "core/output/Printing.h"
#include "core/raster/Canvas.h"
#include "core/editor/AgeingDirectionButtons.h"
#include "core/editor/InkColour.h"
#include "core/session/ImageEdits.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QFrame>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTimer>

namespace tamblor {

namespace {

// Names of the three ink sliders; sliderMoved ignores any other control the binder reports.
const QStringList kSliders = {control::kRedSlider, control::kGreenSlider, control::kBlueSlider};

void paintWith(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    // A null widget is skipped rather than dereferenced.
    if (!w)
        return;
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

// The object is a child of the window's dialog owner, so Qt deletes it together with the window.
CreatePageReactions::CreatePageReactions(WindowServices &window, ControlBinder &binder, CreatePage &page)
    : QObject(window.dialogOwner()), doc_(window.document()), binder_(binder), window_(window), page_(page)
{
    for (std::size_t i = 0; i < page.directions.size(); ++i) {
        const int number = 18 + static_cast<int>(i);
        // Each button captures its own number from 18 to 26; directionOfButton turns it into the
        // smudge direction stored in the document, and announcing Editing runs showPrintMarker and
        // showDirection.
        connect(page.directions[i], &QAbstractButton::clicked, this, [this, number] {
            setSmudgeDirection(doc_, directionOfButton(number));
            window_.changes()->announce(Aspect::Editing);
        });
    }
    connectEffect(page.smudge, smear);
    connectEffect(page.inexact, inexact);
    connectEffect(page.autoAgeing, autoAge);
    connectEffect(page.spoil, spoil);

    connect(&binder_, &ControlBinder::changed, this, &CreatePageReactions::sliderMoved);
    connect(page.colour, &QAbstractButton::clicked, this, &CreatePageReactions::colourDialog);
    connect(page.negative, &QAbstractButton::clicked, this, &CreatePageReactions::negativeCommand);

    sheet_ = page.sheet;
    sheet_->installEventFilter(this);
    // Printing goes through run, so a failure is reported in the window.
    connect(page.print, &QAbstractButton::clicked, this,
            [this] { run([this] { printSeal(doc_, window_.dialogOwner()); }); });
    connect(page.fullScreen, &QAbstractButton::clicked, this,
            [this] { window_.fullScreenView()->open(doc_.image.workImage, window_.dialogOwner()->screen()); });

    // The swatch and the cross take the ink; the cross's place and the direction follow the editing settings.
    window.changes()->subscribe(Aspect::Ink, this, [this] { showInkColour(); });
    window.changes()->subscribe(Aspect::Editing, this, [this] {
        showPrintMarker();
        showDirection();
    });
}

bool CreatePageReactions::run(const std::function<void()> &command)
{
    return runReported(window_.dialogOwner(), command);
}

void CreatePageReactions::connectEffect(QAbstractButton *button, Effect effect)
{
    connect(button, &QAbstractButton::clicked, this, [this, effect] { runEffect(effect); });
}

// The demonstration tick pauses while an effect works.
void CreatePageReactions::runEffect(Effect effect)
{
    // The timer is stopped before the effect and restarted after it whether or not the effect
    // failed, because run's result is not checked; the image and seal controls are refreshed in
    // either case.
    QTimer *timer = window_.timer();
    timer->stop();
    run([&] { effect(doc_, window_.progress()); });
    window_.showImage();
    window_.syncSealControls();
    timer->start();
}

void CreatePageReactions::sliderMoved(const QString &name)
{
    if (kSliders.contains(name))
        setInkFromTrackBars(doc_); // the sliders announce the ink
}

void CreatePageReactions::colourDialog()
{
    // The dialog opens on the current ink; a cancelled dialog yields no colour and changes
    // nothing.
    if (const std::optional<QColor> colour = askColour(window_.dialogOwner(), QColor(toQRgb(doc_.design.inkColour))))
        chooseColour(*colour);
}

void CreatePageReactions::chooseColour(const QColor &colour)
{
    // The sliders move as if dragged; settingColour keeps their change from
    // replacing the exact colour by the limited slider positions.
    setInkFromDialog(doc_, fromQRgb(colour.rgb()), [this] {
        const int positions[] = {doc_.design.settings.trackRed, doc_.design.settings.trackGreen,
                                 doc_.design.settings.trackBlue};
        // Slider i takes red, green and blue in turn, matching the order in which colourGroup
        // filled page_.sliders.
        for (std::size_t i = 0; i < page_.sliders.size(); ++i)
            page_.sliders[i]->setValue(positions[i]);
    });
    window_.changes()->announce(Aspect::Ink); // the exact colour, beyond what the sliders hold
}

// The swatch's fill and the cross on the sheet take the ink colour.
void CreatePageReactions::showInkColour()
{
    const QColor ink(toQRgb(doc_.design.inkColour));
    for (QWidget *w : std::initializer_list<QWidget *>{page_.inkSwatch, page_.markerVertical, page_.markerHorizontal})
        paintWith(w, QPalette::Window, ink);
}

void CreatePageReactions::showPrintMarker()
{
    const PrintMarker marker = printMarker(doc_.design.printPosX, doc_.design.printPosY);
    page_.markerVertical->setGeometry(marker.vertical);
    page_.markerHorizontal->setGeometry(marker.horizontal);
}

void CreatePageReactions::showDirection()
{
    // Subtracting 18 from the button number gives the index into directions; a number outside
    // 18..26 makes at() throw. setChecked emits no clicked signal, so this does not announce
    // Editing again.
    const int number = buttonOfDirection({doc_.design.smudgeDx, doc_.design.smudgeDy});
    page_.directions.at(static_cast<std::size_t>(number - 18))->setChecked(true);
}

void CreatePageReactions::negativeCommand()
{
    // Unlike runEffect, the negative does not pause the demonstration timer.
    run([this] { negative(doc_, window_.progress()); });
    window_.showImage();
    window_.syncSealControls();
}

// A button released over the sheet (any button) places the seal there.
bool CreatePageReactions::eventFilter(QObject *watched, QEvent *event)
{
    // Only the sheet is handled here; events of any other watched object go to the base filter.
    if (watched == sheet_) {
        // The press is swallowed so that the sheet does nothing with it, and the seal moves on the
        // release alone.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            // The position is in sheet coordinates, which for the 63 x 82 sheet run from 0 to 62
            // across and 0 to 81 down; placeFromPanel turns them into the seal's place.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            placeFromPanel(doc_, at.x(), at.y());
            window_.changes()->announce(Aspect::Editing);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tamblor
