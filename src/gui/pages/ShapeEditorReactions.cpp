/*
 * Connects the shape page's controls to the core shape editor: the tool buttons, mouse moves and
 * releases over the model view, the radius boxes with their steppers, and the size boxes reported
 * by the binder. Each of these calls a core function through run, which reports a core error in a
 * message box and then announces Aspect::Contour. The constructor subscribes showToolControls to
 * that aspect, so every handled event also refreshes which radius, polygon and side options are
 * visible. The one canvas model_ is passed to every call, so what it holds carries from event to
 * event.
 */
#include "gui/pages/ShapeEditorReactions.h"

#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/DocumentChanges.h"
#include "gui/WindowServices.h"
#include "gui/pages/ParamsPage.h"
#include "gui/pages/ShapePage.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace tamblor {

namespace {

// Left and Right map one to one; any other Qt button, NoButton included, is passed on as Middle.
MouseButton modelButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Middle;
    }
}

} // namespace

ShapeEditorReactions::ShapeEditorReactions(WindowServices &window, ControlBinder &binder, ShapePage &shape,
                                           ParamsPage &params)
    : QObject(window.dialogOwner()), doc_(window.document()), binder_(binder), window_(window), shape_(shape),
      params_(params), model_(doc_.editor.modelView), radiusX_(shape.radiusX.box), radiusY_(shape.radiusY.box)
{
    // tools[i] and shapeTypes[i] are paired by position, so this order must match the order in
    // which ShapePage creates the five buttons.
    const int shapeTypes[] = {ShapePolyline, ShapePolygon, ShapeEllipse, ShapeCircle, ShapeRectangle};
    for (std::size_t i = 0; i < shape.tools.size(); ++i)
        connectTool(shape.tools[i], shapeTypes[i]);

    ModelViewWidget *view = shape.modelView;
    connect(view, &ModelViewWidget::modelMouseMoved, this, [this](int x, int y) { mouseMoved(x, y); });
    connect(view, &ModelViewWidget::modelMouseReleased, this,
            [this](int x, int y, Qt::MouseButton button) { mouseReleased(x, y, button); });

    // Leaving a radius box or pressing Enter in it applies the typed radius.
    for (QLineEdit *box : {radiusX_, radiusY_}) {
        // Enter takes the same path as focus leaving the box, so the leavingRadiusBox_ guard
        // covers both.
        connect(box, &QLineEdit::returnPressed, this, [this, box] { radiusBoxLeft(box); });
        // Focus leaving the box is caught by eventFilter below, not through a signal.
        box->installEventFilter(this);
    }
    connectStepper(shape.radiusX.stepper, RadiusBox::X);
    connectStepper(shape.radiusY.stepper, RadiusBox::Y);

    connect(&binder_, &ControlBinder::changed, this, &ShapeEditorReactions::sizeChanged);
    // Since run announces Contour after every handler, the visible tool controls are refreshed
    // after each click, mouse event or size change.
    window.changes()->subscribe(Aspect::Contour, this, [this] { showToolControls(); });
}

void ShapeEditorReactions::connectTool(QAbstractButton *button, int shapeType)
{
    // The reference capture is sound because run calls the handler before it returns.
    connect(button, &QAbstractButton::clicked, this,
            [this, shapeType] { run([&] { chooseContourTool(doc_, model_, shapeType); }); });
}

void ShapeEditorReactions::connectStepper(UpDown *stepper, RadiusBox box)
{
    connect(stepper, &UpDown::clicked, this, [this, box](UpDown::Button button) {
        // The box's text as typed is the one stepped.
        doc_.design.settings.radiusXText = radiusX_->text();
        doc_.design.settings.radiusYText = radiusY_->text();
        // Up steps by +1 and Down by −1.
        run([&] { stepRadius(doc_, box, button == UpDown::Button::Up ? +1 : -1, model_); });
    });
}

void ShapeEditorReactions::showToolControls()
{
    const ShapeToolControls controls = shapeToolControls(doc_.design.shapeType);
    const auto setVisible = [](std::initializer_list<QWidget *> widgets, bool visible) {
        for (QWidget *w : widgets)
            w->setVisible(visible);
    };
    const ShapePage::Radius &x = shape_.radiusX, &y = shape_.radiusY;
    // The box, caption and stepper of each radius are shown or hidden together.
    setVisible({x.box, y.box, x.label, y.label, x.stepper, y.stepper}, controls.radiusGroup);
    setVisible({shape_.polygonSides, shape_.polygonSidesLabel}, controls.polygonGroup);
    // The segment options span two pages: splitBySides and cornerStars on params, frameEven and
    // frameBySide on shape.
    setVisible({params_.splitBySides, params_.cornerStars, shape_.frameEven, shape_.frameBySide},
               controls.segmentOptions);
}

void ShapeEditorReactions::mouseMoved(int x, int y)
{
    QString status;
    // If the handler fails, status stays empty and that empty text is still passed to setStatus.
    run([&] { status = followPointerOnModel(doc_, model_, x, y); });
    window_.setStatus(status);
}

void ShapeEditorReactions::mouseReleased(int x, int y, Qt::MouseButton button)
{
    QString refusal;
    run([&] { refusal = releaseOnModel(doc_, model_, modelButton(button), x, y); });
    // Only a non-empty refusal replaces the status; a release that succeeds leaves the status bar
    // as it was.
    if (!refusal.isEmpty())
        window_.setStatus(refusal);
}

void ShapeEditorReactions::radiusBoxLeft(QLineEdit *box)
{
    if (leavingRadiusBox_)
        return; // the message box of a failure takes the focus away once more
    // The flag is set before run, because a message box shown inside run can fire FocusOut on this
    // box again.
    leavingRadiusBox_ = true;
    doc_.design.settings.radiusXText = radiusX_->text();
    doc_.design.settings.radiusYText = radiusY_->text();
    // The box that was left picks the radius; Enter in the Y box applies Y.
    run([&] { applyTypedRadius(doc_, box == radiusX_ ? RadiusBox::X : RadiusBox::Y, model_); });
    leavingRadiusBox_ = false;
}

// Focus leaving a radius box for another control of the window; the window
// itself losing the focus (another program, a message box) is not a leave.
bool ShapeEditorReactions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == radiusX_ || watched == radiusY_)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A popup, such as a context menu, taking the focus is not a leave either.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            radiusBoxLeft(static_cast<QLineEdit *>(watched));
    }
    // The event is never consumed, so the box still handles its own FocusOut.
    return QObject::eventFilter(watched, event);
}

// The binder has written the box's value into the settings; the handler takes it from there.
void ShapeEditorReactions::sizeChanged(const QString &name)
{
    const Settings &s = doc_.design.settings;
    // Names other than these three boxes are ignored.
    if (name == control::kSealSizeBox) {
        run([&] { setSealSize(doc_, s.sealSizeMmControl); });
    } else if (name == control::kImageSizeBox) {
        run([&] { setImageSize(doc_, s.imageSizeControl); });
        // The other seal controls are refreshed only after the pixel size changes.
        window_.syncSealControls();
    } else if (name == control::kPolygonSidesBox) {
        run([&] { setPolygonSides(doc_, model_, s.polygonSides); });
    }
}

void ShapeEditorReactions::run(const std::function<void()> &handler)
{
    runReported(window_.dialogOwner(), handler);
    // The announce comes after the handler even when the handler failed, so the views show the
    // contour as it is.
    window_.changes()->announce(Aspect::Contour); // the model view and the radius boxes follow
}

} // namespace tamblor
