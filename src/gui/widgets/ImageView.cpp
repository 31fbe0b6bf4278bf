#include "gui/widgets/ImageView.h"

#include <QPainter>

namespace tamblor {

ImageView::ImageView(const QString &name, QSize logicalSize, int zoom, QWidget *parent)
    : QWidget(parent), logicalSize_(logicalSize), zoom_(zoom < 1 ? 1 : zoom)
{
    setObjectName(name);
    setFixedSize(logicalSize_ * zoom_);
}

void ImageView::setImage(const QImage &image)
{
    image_ = image;
    update();
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (image_.isNull()) {
        // Nothing loaded: a thin outline shows where the picture goes.
        painter.setPen(QColor(0xa0, 0xa0, 0xa0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Pixels beyond the logical size are not shown; a smaller image stays at the top left.
    const QSize shown = image_.size().boundedTo(logicalSize_);
    painter.drawImage(QRect(QPoint(0, 0), shown * zoom_), image_, QRect(QPoint(0, 0), shown));
}

} // namespace tamblor
