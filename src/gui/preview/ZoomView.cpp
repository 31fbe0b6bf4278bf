/*
 * Draws one image inside a widget at a zoom measured in device pixels per image pixel, either
 * fitted to the widget or at a free factor. origin_ places the image's top-left corner in view
 * coordinates, and keepInView or centre recomputes it after each change of zoom, size or image.
 * Every zoom goes through zoomBy, which keeps the image point under an anchor fixed and emits
 * zoomChanged. When painting, a zoom below 1 uses a smooth-scaled copy cached by image key and
 * size; a larger zoom scales the image without smoothing. Dragging with the left button moves
 * origin_, held in bounds by keepInView.
 */
#include "gui/preview/ZoomView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tamblor {

ZoomView::ZoomView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rectangle each time, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(120, 120);
}

void ZoomView::setImage(const QImage &image)
{
    const bool sameSize = image.size() == image_.size();
    image_ = image;
    // A fitted view recentres for any image. An unfitted one keeps its place for an image of the
    // same size and only re-clamps for a new size.
    if (fitted_ || !sameSize) {
        if (!fitted_)
            keepInView();
        else
            centre();
    }
    update();
}

double ZoomView::fitZoom() const
{
    if (image_.isNull())
        return 1.0;
    const double dpr = devicePixelRatioF();
    // For example, a 400x300 view at device ratio 2 with a 1000x1000 image gives min(0.8, 0.6) =
    // 0.6.
    return std::min(width() * dpr / image_.width(), height() * dpr / image_.height());
}

double ZoomView::zoom() const
{
    // In fit mode the zoom depends on the current widget size, not on factor_.
    return fitted_ ? fitZoom() : factor_;
}

double ZoomView::logicalScale() const
{
    // Divides device pixels per image pixel by the ratio of device pixels to logical pixels to
    // give logical pixels per image pixel.
    return zoom() / devicePixelRatioF();
}

QSizeF ZoomView::shownSize() const
{
    return QSizeF(image_.size()) * logicalScale();
}

QPointF ZoomView::imagePointAt(QPointF viewPoint) const
{
    return (viewPoint - origin_) / logicalScale();
}

void ZoomView::fitToWindow()
{
    fitted_ = true;
    centre();
    update();
    emit zoomChanged(zoom());
}

void ZoomView::setZoom(double factor)
{
    // Zero, negative, NaN and infinite factors are ignored.
    if (!std::isfinite(factor) || factor <= 0)
        return; // keeps the zoom it has
    const QPointF middle(width() / 2.0, height() / 2.0);
    // The requested factor becomes a ratio to the current zoom: going from 0.5 to 2 is a step of
    // 4.
    zoomBy(factor / zoom(), middle);
}

void ZoomView::zoomBy(double step, QPointF anchor)
{
    const QPointF under = imagePointAt(anchor);
    // The result is clamped: at 30 a step of 1.25 would give 37.5 but yields 32. Any zoomBy ends
    // fit mode.
    factor_ = std::clamp(zoom() * step, kMinZoom, kMaxZoom);
    fitted_ = false;
    // Moves the origin so the image point that was under the anchor is under it again at the new
    // scale.
    origin_ = anchor - under * logicalScale();
    keepInView();
    update();
    emit zoomChanged(factor_);
}

// Along each axis: an image narrower than the view is centred; a wider one
// cannot leave a gap at either side.
void ZoomView::keepInView()
{
    const QSizeF shown = shownSize();
    auto place = [](double origin, double extent, double view) {
        if (extent <= view)
            return (view - extent) / 2.0;
        // For example, a 1000-pixel-wide image in a 400-pixel view with origin 50 is clamped to 0,
        // so no gap opens on the left.
        return std::clamp(origin, view - extent, 0.0);
    };
    origin_ = QPointF(place(origin_.x(), shown.width(), width()), place(origin_.y(), shown.height(), height()));
}

void ZoomView::centre()
{
    const QSizeF shown = shownSize();
    origin_ = QPointF((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0);
}

// The image averaged down to the size shown, in device pixels; made again only
// when the image or the zoom changed.
const QImage &ZoomView::shrunk()
{
    const QSizeF device = QSizeF(image_.size()) * zoom();
    // Each side is at least 1 pixel, so a very small zoom still gives a valid image.
    const QSize size(std::max(1, static_cast<int>(std::lround(device.width()))),
                     std::max(1, static_cast<int>(std::lround(device.height()))));
    if (shrunkKey_ != image_.cacheKey() || shrunkSize_ != size) {
        shrunk_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The device pixel ratio makes the copy's logical size equal shownSize, so it is drawn at
        // a point without further scaling.
        shrunk_.setDevicePixelRatio(devicePixelRatioF());
        shrunkKey_ = image_.cacheKey();
        shrunkSize_ = size;
    }
    return shrunk_;
}

void ZoomView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (image_.isNull())
        return;
    const QRectF target(origin_, shownSize());
    if (zoom() < 1.0) {
        painter.drawImage(target.topLeft().toPoint(), shrunk());
    } else {
        // One image pixel per device pixel or more: each pixel a sharp square.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, image_);
    }
}

void ZoomView::resizeEvent(QResizeEvent *)
{
    if (fitted_) {
        centre();
        // The fitted zoom changes with the widget's size, so listeners are told even though no
        // zoom was requested.
        emit zoomChanged(zoom());
    } else {
        keepInView();
    }
}

void ZoomView::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units of angleDelta: -240 gives two notches out, a step of 1 / 1.5625 =
    // 0.64.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0.0)
        return;
    zoomBy(std::pow(kZoomStep, notches), event->position());
    event->accept();
}

// The keys zoom about the pointer when it is over the view, else about the middle.
QPointF ZoomView::keyAnchor() const
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (rect().contains(pointer))
        return pointer;
    return QPointF(width() / 2.0, height() / 2.0);
}

void ZoomView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    // The = key is accepted as well as + (it carries + on common keyboards).
    case Qt::Key_Equal: zoomBy(kZoomStep, keyAnchor()); return;
    case Qt::Key_Minus: zoomBy(1.0 / kZoomStep, keyAnchor()); return;
    default: QWidget::keyPressEvent(event);
    }
}

void ZoomView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void ZoomView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return;
    origin_ += event->position() - dragFrom_;
    // The drag start is moved to each new position, so each move adds only its own change;
    // keepInView stops the image from being dragged out of bounds.
    dragFrom_ = event->position();
    keepInView();
    update();
}

void ZoomView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

} // namespace tamblor
