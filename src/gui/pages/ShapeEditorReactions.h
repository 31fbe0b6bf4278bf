#pragma once
// The shape editor of the page "Форма печати" in the window: the five tool
// buttons, the mouse over the model view, the radius boxes and their steppers,
// and the size boxes. Each event calls the shape editor of the core with
// the one model-view canvas of the session (its pen mode carries from one event
// to the next) and announces the contour; the controls of the current tool
// follow the contour announced.

#include "core/editor/ShapeEditor.h"
#include "core/raster/Canvas.h"

#include <QObject>
#include <functional>

class QAbstractButton;
class QLineEdit;

namespace tamblor {

class UpDown;
struct SealDocument;
class ControlBinder;
class ParamsPage;
class ShapePage;
class WindowServices;

class ShapeEditorReactions : public QObject {
    Q_OBJECT
public:
    // The sides' options of the contour tools are shown on shape and params.
    ShapeEditorReactions(WindowServices &window, ControlBinder &binder, ShapePage &shape, ParamsPage &params);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectTool(QAbstractButton *button, int shapeType);
    void connectStepper(UpDown *stepper, RadiusBox box);
    // The radius, polygon and sides' controls the current tool shows.
    void showToolControls();
    void mouseMoved(int x, int y);
    void mouseReleased(int x, int y, Qt::MouseButton button);
    void radiusBoxLeft(QLineEdit *box);
    void sizeChanged(const QString &name);
    // Runs a handler; a core error goes to a message box. Then the contour is
    // announced: the model view, the radius boxes and the tool's controls follow.
    void run(const std::function<void()> &handler);

    SealDocument &doc_;
    ControlBinder &binder_;
    WindowServices &window_;
    ShapePage &shape_;
    ParamsPage &params_;
    Canvas model_;
    QLineEdit *radiusX_;
    QLineEdit *radiusY_;
    bool leavingRadiusBox_ = false;
};

} // namespace tamblor
