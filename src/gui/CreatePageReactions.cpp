#include "gui/CreatePageReactions.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/output/FullScreenView.h"
#include "core/output/Printing.h"
#include "core/raster/Canvas.h"
#include "core/raster/InkColour.h"
#include "core/session/ImageEdits.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>

namespace tamblor {

namespace {

const QStringList kSliders = {QStringLiteral("TrackBar2"), QStringLiteral("TrackBar3"), QStringLiteral("TrackBar4")};

void paintWith(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    if (!w)
        return;
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

CreatePageReactions::CreatePageReactions(SealDocument &doc, ControlBinder &binder, MainWindow &window)
    : QObject(&window), doc_(doc), binder_(binder), window_(window),
      sheet_(window.findChild<QWidget *>(QStringLiteral("Panel1")))
{
    for (int number = 18; number <= 26; ++number)
        connect(control<QAbstractButton>(QStringLiteral("SpeedButton%1").arg(number)), &QAbstractButton::clicked, this,
                [this, number] { setSmudgeDirection(doc_, directionOfButton(number)); });
    connectEffect(27, smear);
    connectEffect(28, inexact);
    connectEffect(29, autoAge);
    connectEffect(30, spoil);

    connect(&binder_, &ControlBinder::changed, this, &CreatePageReactions::sliderMoved);
    connect(control<QAbstractButton>(QStringLiteral("SpeedButton16")), &QAbstractButton::clicked, this,
            &CreatePageReactions::colourDialog);
    connect(control<QAbstractButton>(QStringLiteral("Button1")), &QAbstractButton::clicked, this,
            &CreatePageReactions::negativeCommand);

    sheet_->installEventFilter(this);
    connect(control<QAbstractButton>(QStringLiteral("SpeedButton32")), &QAbstractButton::clicked, this,
            [this] { run([this] { printSeal(doc_, &window_); }); });
    connect(control<QAbstractButton>(QStringLiteral("SpeedButton36")), &QAbstractButton::clicked, this,
            [this] { window_.fullScreenView()->open(doc_.workImage, window_.screen()); });
}

template <typename T> T *CreatePageReactions::control(const QString &name) const
{
    return window_.findChild<T *>(name);
}

bool CreatePageReactions::run(const std::function<void()> &command)
{
    return runReported(&window_, command);
}

void CreatePageReactions::connectEffect(int number, Effect effect)
{
    connect(control<QAbstractButton>(QStringLiteral("SpeedButton%1").arg(number)), &QAbstractButton::clicked, this,
            [this, effect] { runEffect(effect); });
}

// The demonstration tick pauses while an effect works.
void CreatePageReactions::runEffect(Effect effect)
{
    QTimer *timer = window_.timer();
    timer->stop();
    run([&] { effect(doc_, window_.progress()); });
    window_.showImage();
    window_.syncSealControls();
    timer->start();
}

void CreatePageReactions::sliderMoved(const QString &name)
{
    if (kSliders.contains(name) && setInkFromTrackBars(doc_))
        showInkColour();
}

void CreatePageReactions::colourDialog()
{
    if (const std::optional<QColor> colour = askColour(&window_, QColor(toQRgb(doc_.inkColour))))
        chooseColour(*colour);
}

void CreatePageReactions::chooseColour(const QColor &colour)
{
    // The sliders move as if dragged; settingColour keeps their change from
    // replacing the exact colour by the limited slider positions.
    setInkFromDialog(doc_, fromQRgb(colour.rgb()), [this] {
        const int positions[] = {doc_.settings.trackRed, doc_.settings.trackGreen, doc_.settings.trackBlue};
        for (int i = 0; i < 3; ++i)
            control<QSlider>(kSliders[i])->setValue(positions[i]);
    });
    showInkColour();
}

// The swatch's fill and the cross on the sheet take the ink colour.
void CreatePageReactions::showInkColour()
{
    const QColor ink(toQRgb(doc_.inkColour));
    paintWith(control<QWidget>(QStringLiteral("Shape1")), QPalette::Window, ink);
    paintWith(control<QWidget>(QStringLiteral("Shape6")), QPalette::Window, ink);
    paintWith(control<QWidget>(QStringLiteral("Shape7")), QPalette::Window, ink);
}

void CreatePageReactions::showPrintMarker()
{
    const PrintMarker marker = printMarker(doc_.printPosX, doc_.printPosY);
    control<QWidget>(QStringLiteral("Shape6"))->setGeometry(marker.vertical);
    control<QWidget>(QStringLiteral("Shape7"))->setGeometry(marker.horizontal);
}

void CreatePageReactions::showDirection()
{
    const int number = buttonOfDirection({doc_.smudgeDx, doc_.smudgeDy});
    control<QAbstractButton>(QStringLiteral("SpeedButton%1").arg(number))->setChecked(true);
}

void CreatePageReactions::refresh()
{
    showInkColour();
    showPrintMarker();
    showDirection();
}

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
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            placeFromPanel(doc_, at.x(), at.y());
            showPrintMarker();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tamblor
