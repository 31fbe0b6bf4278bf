#pragma once
// Page "Форма печати": the contour's shape tools, the model view, sizes and radii,
// and the frame of tiled pictures.

#include <QWidget>

class QImage;

namespace tamblor {

class ShapePage : public QWidget {
    Q_OBJECT
public:
    // modelView is the document's 133 x 133 model image (shown by the model view).
    ShapePage(const QImage *modelView, QWidget *parent = nullptr);
};

} // namespace tamblor
