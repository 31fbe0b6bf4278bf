#pragma once
// Page "Форма печати": the contour's shape tools, the model view, sizes and radii,
// and the frame of tiled pictures.

#include <QWidget>
#include <array>

class QCheckBox;
class QImage;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace tamblor {

class ImageView;
class ModelViewWidget;
class UpDown;

class ShapePage : public QWidget {
    Q_OBJECT
public:
    // modelImage is the document's 133 x 133 model image (shown by the model view).
    ShapePage(const QImage *modelImage, QWidget *parent = nullptr);

    // The five shape tools: broken line, polygon, ellipse, circle, rectangle.
    std::array<QToolButton *, 5> tools{};
    ModelViewWidget *modelView = nullptr;
    // "Радиус X:" and "Радиус Y:", each a box, its caption and its stepper.
    struct Radius {
        QLabel *label;
        QLineEdit *box;
        UpDown *stepper;
    };
    Radius radiusX{};
    Radius radiusY{};
    QLabel *polygonSidesLabel = nullptr; // "Число сторон:"
    QSpinBox *polygonSides = nullptr;
    // The frame: its thumbnail, the chooser of the supplied pictures, "Загрузить", the thickness stepper.
    ImageView *frameThumbnail = nullptr;
    UpDown *framePictureChooser = nullptr;
    QToolButton *loadFramePicture = nullptr;
    UpDown *frameThicknessStepper = nullptr;
    // Shown only for the contours made of sides.
    QCheckBox *frameEven = nullptr;   // "Равномерность"
    QCheckBox *frameBySide = nullptr; // "Распр-ние по стороне"
};

} // namespace tamblor
