/*
 * Connects the contour page of the main window to core editing functions that work on the document
 * and its model view state. The page's parts are the shape tool buttons, the model view's mouse
 * signals, the two radius boxes with their steppers, and the binder's change signal. Every handler
 * goes through run, which reports any error and then announces a contour change. Both radius texts
 * are copied into the settings before stepping or applying. showToolControls shows or hides groups
 * of controls according to what the chosen tool needs.
 */
#include "gui/ShapeEditorReactions.h"

#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/DocumentChanges.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>

namespace tamblor {

namespace {

const QStringList kRadiusBoxes = {control::kRadiusXBox, control::kRadiusYBox};
const QStringList kToolButtons = {control::kBrokenLineTool, control::kPolygonTool,
                                  control::kEllipseTool, control::kCircleTool,
                                  control::kRectangleTool};

// Any button other than left or right counts as middle.
MouseButton modelButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Middle;
    }
}

} // namespace

ShapeEditorReactions::ShapeEditorReactions(SealDocument &doc, ControlBinder &binder, MainWindow &window)
    : QObject(&window), doc_(doc), binder_(binder), window_(window), model_(doc.editor.modelView),
      view_(window.findChild<ModelViewWidget *>(control::kModelView)),
      radiusX_(window.findChild<QLineEdit *>(control::kRadiusXBox)),
      radiusY_(window.findChild<QLineEdit *>(control::kRadiusYBox))
{
    connectTool(control::kBrokenLineTool, ShapePolyline);
    connectTool(control::kPolygonTool, ShapePolygon);
    connectTool(control::kEllipseTool, ShapeEllipse);
    connectTool(control::kCircleTool, ShapeCircle);
    connectTool(control::kRectangleTool, ShapeRectangle);

    connect(view_, &ModelViewWidget::modelMouseMoved, this, [this](int x, int y) { mouseMoved(x, y); });
    connect(view_, &ModelViewWidget::modelMouseReleased, this,
            [this](int x, int y, Qt::MouseButton button) { mouseReleased(x, y, button); });

    // Leaving a radius box or pressing Enter in it applies the typed radius.
    for (QLineEdit *box : {radiusX_, radiusY_}) {
        connect(box, &QLineEdit::returnPressed, this, [this, box] { radiusBoxLeft(box); });
        // The box's events now pass through eventFilter below, which catches focus leaving it.
        box->installEventFilter(this);
    }
    connectStepper(control::kRadiusXStepper, RadiusBox::X);
    connectStepper(control::kRadiusYStepper, RadiusBox::Y);

    // sizeChanged receives every binder change by control name and acts only on the seal size,
    // image size and polygon sides boxes.
    connect(&binder_, &ControlBinder::changed, this, &ShapeEditorReactions::sizeChanged);
}

void ShapeEditorReactions::connectTool(const QString &name, int shapeType)
{
    auto *button = window_.findChild<QAbstractButton *>(name);
    connect(button, &QAbstractButton::clicked, this, [this, shapeType] {
        // If choosing throws, controls stays default-built; the tool buttons are refreshed anyway,
        // so they show the tool the document really holds.
        ShapeToolControls controls;
        run([&] { controls = chooseContourTool(doc_, model_, shapeType); });
        binder_.refresh(kToolButtons);
        showToolControls(controls);
    });
}

void ShapeEditorReactions::connectStepper(const QString &name, RadiusBox box)
{
    auto *stepper = window_.findChild<UpDown *>(name);
    connect(stepper, &UpDown::clicked, this, [this, box](UpDown::Button button) {
        // The box's text as typed is the one stepped.
        doc_.design.settings.radiusXText = radiusX_->text();
        doc_.design.settings.radiusYText = radiusY_->text();
        run([&] { stepRadius(doc_, box, button == UpDown::Button::Up ? +1 : -1, model_); });
    });
}

void ShapeEditorReactions::setVisible(const QStringList &names, bool visible)
{
    for (const QString &name : names)
        if (auto *w = window_.findChild<QWidget *>(name))
            w->setVisible(visible);
}

void ShapeEditorReactions::showToolControls(const ShapeToolControls &controls)
{
    setVisible({control::kRadiusXBox, control::kRadiusYBox, control::kRadiusXLabel, control::kRadiusYLabel,
                control::kRadiusXStepper, control::kRadiusYStepper},
               controls.radiusGroup);
    setVisible({control::kPolygonSidesBox, control::kPolygonSidesLabel}, controls.polygonGroup);
    setVisible({control::kSplitBySidesBox, control::kCornerStarsBox, control::kFrameEvenBox,
                control::kFrameBySideBox},
               controls.segmentOptions);
}

void ShapeEditorReactions::refresh()
{
    // Visibility is recomputed from the shape type stored in the document, not from the last tool
    // clicked.
    showToolControls(shapeToolControls(doc_.design.shapeType));
    binder_.refresh(kToolButtons);
    binder_.refresh(kRadiusBoxes);
    view_->update();
}

void ShapeEditorReactions::mouseMoved(int x, int y)
{
    QString status;
    run([&] { status = followPointerOnModel(doc_, model_, x, y); });
    // status stays empty when the handler throws, so a failure clears the status bar.
    window_.setStatus(status);
}

void ShapeEditorReactions::mouseReleased(int x, int y, Qt::MouseButton button)
{
    QString refusal;
    run([&] { refusal = releaseOnModel(doc_, model_, modelButton(button), x, y); });
    // An empty refusal leaves the status bar as it was, whereas mouseMoved always writes to it.
    if (!refusal.isEmpty())
        window_.setStatus(refusal);
}

void ShapeEditorReactions::radiusBoxLeft(QLineEdit *box)
{
    if (leavingRadiusBox_)
        return; // the message box of a failure takes the focus away once more
    // While the flag is set, a second call returns at once, so one failed apply shows one message
    // box.
    leavingRadiusBox_ = true;
    doc_.design.settings.radiusXText = radiusX_->text();
    doc_.design.settings.radiusYText = radiusY_->text();
    run([&] { applyTypedRadius(doc_, box == radiusX_ ? RadiusBox::X : RadiusBox::Y, model_); });
    leavingRadiusBox_ = false;
}

// Focus leaving a radius box for another control of the window; the window
// itself losing the focus (another program, a message box) is not a leave.
bool ShapeEditorReactions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == radiusX_ || watched == radiusY_)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // ActiveWindowFocusReason and PopupFocusReason cover the whole window losing focus and a
        // popup opening; any other reason, such as Tab or a click on another control, applies the
        // radius.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            radiusBoxLeft(static_cast<QLineEdit *>(watched));
    }
    return QObject::eventFilter(watched, event);
}

// The binder has written the box's value into the settings; the handler takes it from there.
void ShapeEditorReactions::sizeChanged(const QString &name)
{
    const Settings &s = doc_.design.settings;
    if (name == control::kSealSizeBox) {
        run([&] { setSealSize(doc_, s.sealSizeMmControl); });
    } else if (name == control::kImageSizeBox) {
        run([&] { setImageSize(doc_, s.imageSizeControl); });
        // After the image size changes, the window re-checks the commands that need a seal or
        // Undo.
        window_.syncSealControls();
    } else if (name == control::kPolygonSidesBox) {
        run([&] { setPolygonSides(doc_, model_, s.polygonSides); });
    }
}

void ShapeEditorReactions::run(const std::function<void()> &handler)
{
    runReported(&window_, handler);
    window_.changes()->announce(Aspect::Contour); // the model view and the radius boxes follow
}

} // namespace tamblor
