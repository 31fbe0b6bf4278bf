/*
 * Reacts to the commands of the colour, print and ageing page by changing the document through
 * core functions and then redrawing. Direction buttons, the four ageing effects and the negative
 * command edit the image; effects run with the demonstration timer stopped and end by showing the
 * image and syncing the seal controls. The RGB sliders reach this object through
 * ControlBinder::changed, so their fields are already written when sliderMoved recomputes the ink.
 * The colour dialog sets the ink exactly and moves the sliders, and a release over the print sheet
 * places the seal; refresh redraws the swatch, print marker and chosen direction from the
 * document.
 */
#include "gui/CreatePageReactions.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/output/FullScreenView.h"
#include "core/output/Printing.h"
#include "core/raster/Canvas.h"
#include "core/editor/AgeingDirectionButtons.h"
#include "core/editor/InkColour.h"
#include "core/session/ImageEdits.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>

namespace tamblor {

namespace {

// The red, green, blue order matches the positions array in chooseColour.
const QStringList kSliders = {control::kRedSlider, control::kGreenSlider, control::kBlueSlider};

void paintWith(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    // A missing widget is skipped, so the other colour targets are still painted.
    if (!w)
        return;
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

// With the window as parent, this object lives as long as the window.
CreatePageReactions::CreatePageReactions(SealDocument &doc, ControlBinder &binder, MainWindow &window)
    : QObject(&window), doc_(doc), binder_(binder), window_(window),
      sheet_(window.findChild<QWidget *>(control::kPrintSheet))
{
    // Numbers 18 to 26 are the 3 x 3 grid; each lambda keeps its own number, and directionOfButton
    // turns it into the direction stored in the document.
    for (int number = 18; number <= 26; ++number)
        connect(findControl<QAbstractButton>(control::smudgeDirectionButton(number)), &QAbstractButton::clicked, this,
                [this, number] { setSmudgeDirection(doc_, directionOfButton(number)); });
    connectEffect(control::kSmudgeButton, smear);
    connectEffect(control::kInexactButton, inexact);
    connectEffect(control::kAutoAgeingButton, autoAge);
    connectEffect(control::kSpoilButton, spoil);

    // changed fires for every bound control; sliderMoved acts only on the three sliders.
    connect(&binder_, &ControlBinder::changed, this, &CreatePageReactions::sliderMoved);
    connect(findControl<QAbstractButton>(control::kColourButton), &QAbstractButton::clicked, this,
            &CreatePageReactions::colourDialog);
    connect(findControl<QAbstractButton>(control::kNegativeButton), &QAbstractButton::clicked, this,
            &CreatePageReactions::negativeCommand);

    // The filter lets clicks on the sheet place the seal (eventFilter).
    sheet_->installEventFilter(this);
    connect(findControl<QAbstractButton>(control::kPrintButton), &QAbstractButton::clicked, this,
            [this] { run([this] { printSeal(doc_, &window_); }); });
    connect(findControl<QAbstractButton>(control::kFullScreenButton), &QAbstractButton::clicked, this,
            [this] { window_.fullScreenView()->open(doc_.image.workImage, window_.screen()); });
}

template <typename T> T *CreatePageReactions::findControl(const QString &name) const
{
    return window_.findChild<T *>(name);
}

// The result of runReported is passed back; the callers in this file do not use it.
bool CreatePageReactions::run(const std::function<void()> &command)
{
    return runReported(&window_, command);
}

void CreatePageReactions::connectEffect(const QString &button, Effect effect)
{
    connect(findControl<QAbstractButton>(button), &QAbstractButton::clicked, this,
            [this, effect] { runEffect(effect); });
}

// The demonstration tick pauses while an effect works.
void CreatePageReactions::runEffect(Effect effect)
{
    // The timer is started again after the redraw whatever run returned, so the demonstration goes
    // on even after a failed effect.
    QTimer *timer = window_.timer();
    timer->stop();
    // Capturing by reference is enough because run calls the command before returning.
    run([&] { effect(doc_, window_.progress()); });
    window_.showImage();
    window_.syncSealControls();
    timer->start();
}

void CreatePageReactions::sliderMoved(const QString &name)
{
    // The swatch is repainted only when setInkFromTrackBars reports true.
    if (kSliders.contains(name) && setInkFromTrackBars(doc_))
        showInkColour();
}

void CreatePageReactions::colourDialog()
{
    // The dialog opens on the current ink; a cancelled dialog gives no colour and nothing changes.
    if (const std::optional<QColor> colour = askColour(&window_, QColor(toQRgb(doc_.design.inkColour))))
        chooseColour(*colour);
}

void CreatePageReactions::chooseColour(const QColor &colour)
{
    // The sliders move as if dragged; settingColour keeps their change from
    // replacing the exact colour by the limited slider positions.
    setInkFromDialog(doc_, fromQRgb(colour.rgb()), [this] {
        // The slider positions are read from settings after setInkFromDialog has set them; each
        // setValue goes through the binder like a drag.
        const int positions[] = {doc_.design.settings.trackRed, doc_.design.settings.trackGreen, doc_.design.settings.trackBlue};
        for (int i = 0; i < 3; ++i)
            findControl<QSlider>(kSliders[i])->setValue(positions[i]);
    });
    showInkColour();
    window_.noteEdited(); // the exact colour, beyond what the sliders hold
}

// The swatch's fill and the cross on the sheet take the ink colour.
void CreatePageReactions::showInkColour()
{
    const QColor ink(toQRgb(doc_.design.inkColour));
    paintWith(findControl<QWidget>(control::kInkSwatch), QPalette::Window, ink);
    paintWith(findControl<QWidget>(control::kPrintMarkerVertical), QPalette::Window, ink);
    paintWith(findControl<QWidget>(control::kPrintMarkerHorizontal), QPalette::Window, ink);
}

void CreatePageReactions::showPrintMarker()
{
    // printMarker turns the stored print position into the two rectangles that form the cross on
    // the sheet.
    const PrintMarker marker = printMarker(doc_.design.printPosX, doc_.design.printPosY);
    findControl<QWidget>(control::kPrintMarkerVertical)->setGeometry(marker.vertical);
    findControl<QWidget>(control::kPrintMarkerHorizontal)->setGeometry(marker.horizontal);
}

void CreatePageReactions::showDirection()
{
    const int number = buttonOfDirection({doc_.design.smudgeDx, doc_.design.smudgeDy});
    // buttonOfDirection is the inverse of directionOfButton; setChecked does not emit clicked, so
    // the direction is not written again.
    findControl<QAbstractButton>(control::smudgeDirectionButton(number))->setChecked(true);
}

void CreatePageReactions::refresh()
{
    showInkColour();
    showPrintMarker();
    showDirection();
}

// Unlike runEffect, the demonstration timer keeps running here.
void CreatePageReactions::negativeCommand()
{
    run([this] { negative(doc_, window_.progress()); });
    window_.showImage();
    window_.syncSealControls();
}

// A button released over the sheet (any button) places the seal there.
bool CreatePageReactions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sheet_) {
        // The press is swallowed so the sheet does nothing of its own; only the release acts.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            // The event is delivered for the sheet, so the point is in the sheet's coordinates, as
            // placeFromPanel takes them.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            placeFromPanel(doc_, at.x(), at.y());
            showPrintMarker();
            return true;
        }
    }
    // Events of other watched objects, and other events of the sheet, go on as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace tamblor
