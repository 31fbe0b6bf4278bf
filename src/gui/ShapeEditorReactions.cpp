#include "gui/ShapeEditorReactions.h"

#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ModelViewWidget.h"
#include "gui/widgets/UpDown.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>

namespace tamblor {

namespace {

const QStringList kRadiusBoxes = {QStringLiteral("Edit7"), QStringLiteral("Edit8")};
const QStringList kToolButtons = {QStringLiteral("SpeedButton3"), QStringLiteral("SpeedButton4"),
                                  QStringLiteral("SpeedButton5"), QStringLiteral("SpeedButton6"),
                                  QStringLiteral("SpeedButton7")};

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
    : QObject(&window), doc_(doc), binder_(binder), window_(window), model_(doc.modelView),
      view_(window.findChild<ModelViewWidget *>(QStringLiteral("Image2"))),
      radiusX_(window.findChild<QLineEdit *>(QStringLiteral("Edit7"))),
      radiusY_(window.findChild<QLineEdit *>(QStringLiteral("Edit8")))
{
    connectTool(3, ShapePolyline);
    connectTool(4, ShapePolygon);
    connectTool(5, ShapeEllipse);
    connectTool(6, ShapeCircle);
    connectTool(7, ShapeRectangle);

    connect(view_, &ModelViewWidget::modelMouseMoved, this, [this](int x, int y) { mouseMoved(x, y); });
    connect(view_, &ModelViewWidget::modelMouseReleased, this,
            [this](int x, int y, Qt::MouseButton button) { mouseReleased(x, y, button); });

    // Leaving a radius box or pressing Enter in it applies the typed radius.
    for (QLineEdit *box : {radiusX_, radiusY_}) {
        connect(box, &QLineEdit::returnPressed, this, [this, box] { radiusBoxLeft(box); });
        box->installEventFilter(this);
    }
    connectStepper(QStringLiteral("SpinButton1"), RadiusBox::X);
    connectStepper(QStringLiteral("SpinButton2"), RadiusBox::Y);

    connect(&binder_, &ControlBinder::changed, this, &ShapeEditorReactions::sizeChanged);
}

void ShapeEditorReactions::connectTool(int number, int shapeType)
{
    auto *button = window_.findChild<QAbstractButton *>(QStringLiteral("SpeedButton%1").arg(number));
    connect(button, &QAbstractButton::clicked, this, [this, shapeType] {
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
        doc_.settings.radiusXText = radiusX_->text();
        doc_.settings.radiusYText = radiusY_->text();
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
    setVisible({QStringLiteral("Edit7"), QStringLiteral("Edit8"), QStringLiteral("Label19"), QStringLiteral("Label20"),
                QStringLiteral("SpinButton1"), QStringLiteral("SpinButton2")},
               controls.radiusGroup);
    setVisible({QStringLiteral("SpinEdit9"), QStringLiteral("Label18")}, controls.polygonGroup);
    setVisible({QStringLiteral("CheckBox1"), QStringLiteral("CheckBox30"), QStringLiteral("CheckBox15"),
                QStringLiteral("CheckBox16")},
               controls.segmentOptions);
}

void ShapeEditorReactions::refresh()
{
    showToolControls(shapeToolControls(doc_.shapeType));
    binder_.refresh(kToolButtons);
    binder_.refresh(kRadiusBoxes);
    view_->update();
}

void ShapeEditorReactions::mouseMoved(int x, int y)
{
    QString status;
    run([&] { status = followPointerOnModel(doc_, model_, x, y); });
    window_.setStatus(status);
}

void ShapeEditorReactions::mouseReleased(int x, int y, Qt::MouseButton button)
{
    QString refusal;
    run([&] { refusal = releaseOnModel(doc_, model_, modelButton(button), x, y); });
    if (!refusal.isEmpty())
        window_.setStatus(refusal);
}

void ShapeEditorReactions::radiusBoxLeft(QLineEdit *box)
{
    if (leavingRadiusBox_)
        return; // the message box of a failure takes the focus away once more
    leavingRadiusBox_ = true;
    doc_.settings.radiusXText = radiusX_->text();
    doc_.settings.radiusYText = radiusY_->text();
    run([&] { applyTypedRadius(doc_, box == radiusX_ ? RadiusBox::X : RadiusBox::Y, model_); });
    leavingRadiusBox_ = false;
}

// Focus leaving a radius box for another control of the window; the window
// itself losing the focus (another program, a message box) is not a leave.
bool ShapeEditorReactions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == radiusX_ || watched == radiusY_)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            radiusBoxLeft(static_cast<QLineEdit *>(watched));
    }
    return QObject::eventFilter(watched, event);
}

// The binder has written the box's value into the settings; the handler takes it from there.
void ShapeEditorReactions::sizeChanged(const QString &name)
{
    const Settings &s = doc_.settings;
    if (name == QLatin1String("SpinEdit7")) {
        run([&] { setSealSize(doc_, s.sealSizeMmControl); });
    } else if (name == QLatin1String("SpinEdit8")) {
        run([&] { setImageSize(doc_, s.imageSizeControl); });
        window_.syncSealControls();
    } else if (name == QLatin1String("SpinEdit9")) {
        run([&] { setPolygonSides(doc_, model_, s.polygonSides); });
    }
}

void ShapeEditorReactions::run(const std::function<void()> &handler)
{
    runReported(&window_, handler);
    view_->update();
    binder_.refresh(kRadiusBoxes);
}

} // namespace tamblor
