#pragma once
// The page of the stamp dialog: the chosen PDF page as a reader shows it, with the
// seal laid on it where it will land, at its true size, turned, and multiplied over
// the page as the ink will be. Dragging the seal moves it, the wheel turns it
// (Ctrl+wheel zooms), Page Up and Page Down ask for the other pages.

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

namespace tamblor {

class StampPreview : public QWidget {
    Q_OBJECT
public:
    explicit StampPreview(QWidget *parent = nullptr);

    // The seal's picture (paper white) and its size on paper.
    void setSeal(const QImage &seal, QSizeF sealMm);
    // The page rendered (at any resolution) and its size as shown; a null image
    // shows blank paper of that size (the picture comes later, or not at all), an
    // empty size no page.
    void setPage(const QImage &page, QSizeF pageMm);
    bool hasPage() const { return !pageMm_.isEmpty(); }
    // Where the seal's centre is, from the page's top-left corner; its turn
    // (clockwise, degrees) and the ink's density.
    void setImpression(QPointF placeMm, double turnDeg, double opacity);
    // The strip of the page the seal may show (the joint); none: the whole page.
    void setStripLeftMm(std::optional<double> leftMm);

    double pixelsPerMm() const { return pixelsPerMm_; }
    void setPixelsPerMm(double pixelsPerMm);
    QSizeF pageMm() const { return pageMm_; }
    QPointF placeMm() const { return placeMm_; }
    // The widget's point showing mm of the page.
    QPointF pointOf(QPointF mm) const;

signals:
    void dragged(QPointF placeMm); // the seal dragged to a new place
    void turned(int steps);        // the wheel turned, a step a notch (up: clockwise)
    void zoomed(int steps);        // Ctrl+wheel, up: nearer
    void pageStepped(int steps);   // Page Down: +1, Page Up: -1

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void resizeToPage();
    void makeSealPicture();

    QImage seal_;
    QSizeF sealMm_;
    QImage page_;
    QImage shownPage_; // page_ at the current zoom
    QSizeF pageMm_;
    QPointF placeMm_;
    double turnDeg_ = 0;
    double opacity_ = 1;
    std::optional<double> stripLeftMm_;
    double pixelsPerMm_ = 2;
    QImage sealPicture_;               // the seal at the current zoom, turn and density
    std::optional<QPointF> dragStart_; // the pointer's place in mm, less the seal's
};

} // namespace tamblor
