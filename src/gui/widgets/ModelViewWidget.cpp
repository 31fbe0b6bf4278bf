/*
 * Shows the model image scaled by a whole zoom factor and converts each mouse event to model units
 * before re-emitting it. The widget does not own the image: setImage only swaps the pointer and
 * repaints, and a null pointer or null image leaves a white square.
 */
#include "gui/widgets/ModelViewWidget.h"

#include "gui/ControlNames.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tamblor {

ModelViewWidget::ModelViewWidget(const QImage *image, int zoom, QWidget *parent)
    : QWidget(parent), image_(image), zoom_(zoom < 1 ? 1 : zoom)
{
    setObjectName(control::kModelView);
    // The fixed size is 133 * zoom per side; for example, zoom 4 gives 532 x 532.
    setFixedSize(kModelSize * zoom_, kModelSize * zoom_);
    setMouseTracking(true); // moves are reported without a button too
    setCursor(Qt::CrossCursor);
}

void ModelViewWidget::setImage(const QImage *image)
{
    image_ = image;
    update();
}

QPoint ModelViewWidget::toModel(QPointF widgetPos) const
{
    // With zoom 4, x 10.9 gives floor(2.725) = 2, and x -3 gives floor(-0.75) = -1, clamped to 0.
    // A drag past the right edge reports 132.
    auto unit = [this](double v) { return std::clamp(static_cast<int>(std::floor(v / zoom_)), 0, kModelSize - 1); };
    return {unit(widgetPos.x()), unit(widgetPos.y())};
}

void ModelViewWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (image_ && !image_->isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The whole image is stretched to the widget rectangle without smoothing, so an image that
        // is not 133 x 133 is distorted.
        painter.drawImage(rect(), *image_);
    }
}

void ModelViewWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = toModel(event->position());
    emit modelMousePressed(p.x(), p.y(), event->button(), event->modifiers());
}

void ModelViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = toModel(event->position());
    // A move has no single triggering button, so the set of held buttons is sent.
    emit modelMouseMoved(p.x(), p.y(), event->buttons(), event->modifiers());
}

void ModelViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = toModel(event->position());
    emit modelMouseReleased(p.x(), p.y(), event->button(), event->modifiers());
}

} // namespace tamblor
