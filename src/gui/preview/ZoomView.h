#pragma once
// Shows one image at any zoom: fitted to the view, or at a factor of device
// pixels per image pixel. A shrunk image is averaged over the pixels each
// screen pixel covers (smooth, so thin strokes stay thin and grey rather than
// bold); a magnified one shows each image pixel as a sharp square. The wheel
// and the keys + and - zoom about the pointer; dragging pans.

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace tamblor {

class ZoomView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMinZoom = 0.05;
    static constexpr double kMaxZoom = 32.0;
    static constexpr double kZoomStep = 1.25; // one wheel notch or key press

    explicit ZoomView(QWidget *parent = nullptr);

    // A new image of the same size keeps the zoom and the place shown.
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }

    // The whole image in the view, centred; it follows the view's size.
    void fitToWindow();
    // factor device pixels per image pixel, about the view's centre.
    void setZoom(double factor);
    // Multiplies the zoom by step, keeping the image point under anchor (view coordinates) in place.
    void zoomBy(double step, QPointF anchor);
    bool fitted() const { return fitted_; }
    // Device pixels per image pixel now shown.
    double zoom() const;

    // The image pixel under a point of the view (for tests and the pointer).
    QPointF imagePointAt(QPointF viewPoint) const;

signals:
    void zoomChanged(double factor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double logicalScale() const; // view (logical) pixels per image pixel
    double fitZoom() const;
    QSizeF shownSize() const;
    void keepInView();
    void centre();
    QPointF keyAnchor() const;
    const QImage &shrunk();

    QImage image_;
    bool fitted_ = true;
    double factor_ = 1.0;
    QPointF origin_; // where the image's top-left corner is, in view coordinates
    QPointF dragFrom_;
    bool dragging_ = false;
    QImage shrunk_; // image_ averaged down to the zoom shown, made when needed
    qint64 shrunkKey_ = 0;
    QSize shrunkSize_;
};

} // namespace tamblor
