/*
 * Shows a PDF page scaled to pixelsPerMm_, with a prepared seal picture multiplied over it at a
 * place kept in millimetres from the page's top-left corner. The seal picture is redrawn only when
 * zoom, turn, density or seal change; a change of place alone only repaints. Dragging with the
 * left button moves the place and emits dragged. The wheel, Ctrl+wheel and Page keys only emit
 * signals, so the owner decides what a turn, zoom or page step does.
 */
#include "gui/output/StampPreview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace tamblor {

namespace {
// Integer division by this gives whole notches: a delta of 240 is 2 steps, anything under 120 is 0
// and is ignored.
constexpr int kWheelNotch = 120; // angleDelta of one notch
}

StampPreview::StampPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StampPreview"));
    // Strong focus lets Page Up and Page Down reach keyPressEvent after a click or Tab.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    // No page yet, so this gives the 200 by 280 pixel blank.
    resizeToPage();
}

void StampPreview::setSeal(const QImage &seal, QSizeF sealMm)
{
    // Converted once here, so makeSealPicture draws from the same format at every zoom and turn.
    seal_ = seal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    sealMm_ = sealMm;
    makeSealPicture();
    update();
}

void StampPreview::setPage(const QImage &page, QSizeF pageMm)
{
    page_ = page;
    pageMm_ = pageMm;
    resizeToPage();
    update();
}

void StampPreview::setImpression(QPointF placeMm, double turnDeg, double opacity)
{
    // Compared before the fields are overwritten; a move alone keeps the prepared seal picture.
    const bool pictureChanged = turnDeg != turnDeg_ || opacity != opacity_;
    placeMm_ = placeMm;
    turnDeg_ = turnDeg;
    opacity_ = opacity;
    if (pictureChanged)
        makeSealPicture();
    update();
}

void StampPreview::setStripLeftMm(std::optional<double> leftMm)
{
    stripLeftMm_ = leftMm;
    update();
}

void StampPreview::setPixelsPerMm(double pixelsPerMm)
{
    pixelsPerMm_ = pixelsPerMm;
    // Both the page size and the seal picture depend on the zoom.
    resizeToPage();
    makeSealPicture();
    update();
}

QPointF StampPreview::pointOf(QPointF mm) const
{
    // No offset: the widget's origin is the page's top-left corner.
    return mm * pixelsPerMm_;
}

void StampPreview::resizeToPage()
{
    // Example: an A4 page, 210 by 297 mm, at 2 pixels per mm gives 420 by 594 pixels.
    const QSize size = !hasPage() ? QSize(200, 280)
                                  : QSize(static_cast<int>(std::lround(pageMm_.width() * pixelsPerMm_)),
                                          static_cast<int>(std::lround(pageMm_.height() * pixelsPerMm_)));
    // Scaled once per size, so paintEvent only copies; a null page gives a null picture, painted
    // as white paper.
    shownPage_ =
        page_.isNull()
            ? QImage()
            : page_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    // A fixed size lets the surrounding scroll area scroll a page larger than its view.
    setFixedSize(size);
}

// The seal drawn once for the zoom, turn and density: a drag only moves it.
void StampPreview::makeSealPicture()
{
    if (seal_.isNull()) {
        sealPicture_ = {};
        return;
    }
    // The square's side is the diagonal plus 2, so the seal fits at any turn. Example: 40 by 40 mm
    // at 2 px/mm is 80 by 80, diagonal 113.1, side 116.
    const QSizeF size = sealMm_ * pixelsPerMm_;
    const double diagonal = std::hypot(size.width(), size.height());
    const int side = static_cast<int>(std::ceil(diagonal)) + 2;
    sealPicture_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    sealPicture_.fill(Qt::white); // white multiplies to nothing
    QPainter painter(&sealPicture_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Turned about the square's centre, which paintEvent puts on placeMm_.
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(turnDeg_);
    painter.setOpacity(opacity_);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), seal_);
}

void StampPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!hasPage()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    if (shownPage_.isNull())
        painter.fillRect(rect(), Qt::white); // the picture is still on its way, or cannot be made
    else
        painter.drawImage(0, 0, shownPage_);
    if (sealPicture_.isNull())
        return;
    // The clip runs from the strip's left edge to the widget's right edge, so only that part of
    // the seal shows.
    if (stripLeftMm_)
        painter.setClipRect(QRectF(QPointF(*stripLeftMm_ * pixelsPerMm_, 0), QPointF(width(), height())));
    // Multiply darkens the page with the ink and leaves text under the seal visible.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    const QPointF centre = pointOf(placeMm_);
    painter.drawImage(centre - QPointF(sealPicture_.width() / 2.0, sealPicture_.height() / 2.0), sealPicture_);
}

void StampPreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !hasPage())
        return QWidget::mousePressEvent(event);
    // The offset between pointer and seal centre, in mm, so the seal does not jump to the pointer.
    // Example: pointer at 100,100 px at 2 px/mm is 50,50 mm; seal at 45,48 gives 5,2.
    dragStart_ = event->position() / pixelsPerMm_ - placeMm_;
    setCursor(Qt::ClosedHandCursor);
}

void StampPreview::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragStart_)
        return QWidget::mouseMoveEvent(event);
    placeMm_ = event->position() / pixelsPerMm_ - *dragStart_;
    update();
    // Emitted on every move, without limiting the place to the page.
    emit dragged(placeMm_);
}

void StampPreview::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragStart_)
        return QWidget::mouseReleaseEvent(event);
    dragStart_.reset();
    setCursor(Qt::OpenHandCursor);
}

void StampPreview::wheelEvent(QWheelEvent *event)
{
    // Negative when the wheel turns down, giving negative steps.
    const int steps = event->angleDelta().y() / kWheelNotch;
    if (steps == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier)
        emit zoomed(steps);
    else
        emit turned(steps);
    // Accepted only when a whole notch was turned; smaller deltas go on to the parent.
    event->accept();
}

void StampPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageDown)
        emit pageStepped(1);
    else if (event->key() == Qt::Key_PageUp)
        emit pageStepped(-1);
    else
        QWidget::keyPressEvent(event);
}

} // namespace tamblor
